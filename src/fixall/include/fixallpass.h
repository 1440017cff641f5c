// CFixAllPass: the Fix All recognition road below the report view. A pass identifies every
// track of a source snapshot (source ident -> file path) online, one AcrMediaInfoRunnable per
// track on a pool of at most five threads, and hands each answer to the report on the GUI
// thread as PullStartSignal / PullSuccessSignal / PullFailSignal, then PullCompleteSignal once
// every item of the pass has answered.
//
// What the report relies on:
// - Start reads services.conf once; when recognition is not configured it emits NotConfigured
//   (the report says so once) and starts nothing.
// - While paused, answers are held in a queue, not handled; Resume hands them on in arrival
//   order. No nested event loop: the GUI thread never waits for the pool.
// - Every item has an overall time-out that yields a failure answer.
// - Stop (Home, close) drops every answer of the stopped pass, also the held ones; answers carry
//   their pass id, so a new pass started right away never sees a late answer of the old one.
// - A success answer is turned into the values to write (ValuesFromAnswer): non-empty texts,
//   the release date as its four-digit year, the cover saved under a unique new file in the
//   downloaded-covers folder. An answer that supplies nothing arrives as a failure.
//
// Thread: GUI thread for every member; the items run on the pool and reach this object only
// through Post (its inbox, under m_inboxMutex, drained by one queued call per burst). Ownership: owns the pool; Stop then WaitForFinished before destruction
// (the destructor does both). The pool is the pass's own, not the application-wide one.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QVariant>

#include "fixpool.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class CMusicLink;

namespace melodrix {
class ServicesConfig;
}

// What one identified track gets written: the mask of attribute bits and one UTF-8 value per
// bit in the engine's order (name, artist, album, year, genre, picture path).
struct CFixValues {
    int mask = 0;
    QList<QByteArray> values;
    QString coverPath;   // the saved cover, empty when none was saved
    bool empty() const { return mask == 0; }
};

// Shared by a pass and its items (defined in the source).
struct CFixPassState;

// One identification on the calling pool thread. Identify calls answer exactly once, on this
// thread: before it returns or from this thread's event loop. The program's is the online
// recognizer (CACRrecognize); tests of the pool's hand-offs use their own.
//
// While an answer is awaited, the item prepares the next track's local work (the online
// recognizer's audio excerpt) with Prepare, and that track's item hands it over with
// UsePrepared before its Identify; the answer must be the same as without it.
class CFixRecognizer {
public:
    using Answer = std::function<void(const QMap<QString, QVariant>&)>;
    virtual ~CFixRecognizer() = default;
    virtual void Identify(const QString& path, int ident, Answer answer) = 0;
    // The work for path that needs no network; nullopt: nothing to prepare. Any pool thread.
    virtual std::optional<QByteArray> Prepare(const QString& path)
    {
        Q_UNUSED(path);
        return std::nullopt;
    }
    // Before Identify: what Prepare made for this item's path.
    virtual void UsePrepared(const QByteArray& prepared) { Q_UNUSED(prepared); }
    // After Identify, with the answer still awaited: call runs once on this thread as soon as
    // other work there no longer holds up the request (by default at once).
    virtual void WhenWaiting(std::function<void()> call) { call(); }
};
using CFixRecognizerFactory = std::function<std::unique_ptr<CFixRecognizer>(
    const melodrix::ServicesConfig& config, const QNetworkProxy& proxy)>;

class CFixAllPass : public QObject {
    Q_OBJECT
public:
    enum EStart { eStarted = 0, eEmpty = 1, eNotConfigured = -1 };

    explicit CFixAllPass(QObject* parent = nullptr);
    ~CFixAllPass() override;

    // Starts a pass over the snapshot (ascending ident order). A running pass is stopped first
    // (its answers are dropped). eEmpty: nothing to identify, PullCompleteSignal has been
    // emitted. eNotConfigured: NotConfigured has been emitted, nothing started.
    EStart Start(const QMap<int, QString>& sources);
    void Pause();
    void Resume();
    // Abandons the pass: no completion follows, every later answer of it is dropped.
    void Stop();
    // Waits (bounded) until no item runs; true when the pool is idle. Only after Stop: items of
    // a stopped pass do not wait for the GUI thread.
    bool WaitForFinished(int ms);

    bool IsRunning() const;
    bool IsPaused() const { return m_bPaused; }
    int PassId() const { return m_iPassId; }
    int HeldCount() const { return static_cast<int>(m_held.size()); }
    // Answers handled (success or failure) in the current pass.
    int CurrentCount() const { return m_iCurrentCount; }
    // Items of the current pass that got their local work prepared ahead.
    int PreparedAheadCount() const;

    // For tests and the benchmark.
    void SetItemTimeoutMs(int ms) { m_iItemTimeoutMs = ms; }
    void SetMaxThreads(int n);
    // Empty: the online recognizer. Taken by the next Start.
    void SetRecognizerFactory(CFixRecognizerFactory factory) { m_factory = std::move(factory); }
    int MaxThreads() const { return m_pool.MaxThreads(); }

    // The values of a success answer; the cover, if any, is decoded with an allocation limit
    // and saved as a new JPEG file in folder (never over an existing file).
    static CFixValues ValuesFromAnswer(const QMap<QString, QVariant>& answer,
                                       const QString& folder);
    // "2001-02-03" -> "2001"; text without a leading four-digit year -> empty.
    static QString YearOf(const QString& releaseDate);
    // Writes the values once for the track; true when the engine took them.
    static bool WriteValues(CMusicLink* link, void* track, const CFixValues& values);
    // The user's proxy from the settings store.
    static QNetworkProxy ProxyFromSettings();

    static constexpr int kMaxThreads = 5;
    static constexpr int kItemTimeoutMs = 30000;
    static constexpr int kMaxCoverBytes = 8 * 1024 * 1024;
    static constexpr int kCoverAllocationMb = 64;

signals:
    void PullStartSignal(int ident);
    // A success answer with something to write: the answer map and what to write.
    void PullSuccessSignal(const QMap<QString, QVariant>& answer, const CFixValues& values);
    // unreached: the answer is a network failure (the service was never heard from), not a
    // failed identification.
    void PullFailSignal(int ident, bool unreached);
    void PullCompleteSignal();
    void NotConfigured(const QString& message);

private:
    struct Held {
        int passId;
        std::shared_ptr<struct CFixHandoff> handoff;
        QMap<QString, QVariant> answer;
    };
    friend class AcrMediaInfoRunnable;
    // From a pool thread: call runs on the GUI thread, in posting order.
    void Post(std::function<void()> call);
    // Posted by name: the queued call's data then lives inside Qt only.
    Q_INVOKABLE void Drain();
    // Queued from an item: its identification started / its answer.
    void OnStart(int passId, int ident);
    void OnAnswer(int passId, const std::shared_ptr<CFixHandoff>& handoff,
                  const QMap<QString, QVariant>& answer);
    void Handle(const QMap<QString, QVariant>& answer);
    void Release(const std::shared_ptr<CFixHandoff>& handoff);

    CFixPool m_pool{kMaxThreads};
    std::shared_ptr<CFixPassState> m_state;   // the current pass
    std::deque<Held> m_held;
    int m_iPassId = 0;
    int m_iTotal = 0;
    int m_iCurrentCount = 0;
    bool m_bPaused = false;
    bool m_bCompleted = true;
    int m_iItemTimeoutMs = kItemTimeoutMs;
    QString m_strCoverFolder;
    CFixRecognizerFactory m_factory;
    std::mutex m_inboxMutex;   // guards m_inbox and m_bDrainPosted
    std::deque<std::function<void()>> m_inbox;
    bool m_bDrainPosted = false;
};

Q_DECLARE_METATYPE(CFixValues)
