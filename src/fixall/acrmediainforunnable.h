// AcrMediaInfoRunnable: one track's identification, run on the Fix All pool.
//
// The item creates its CACRrecognize on its pool thread (the recognizer's replies and time-outs
// are delivered to the event loop it runs there), waits for the one answer or for its overall
// time-out (a failure answer), hands the answer to its pass on the GUI thread through a queued
// call, and keeps its pool thread until the GUI thread has handled or dropped that answer or the
// pass is stopped. It never touches a widget and never dereferences its pass object: the only
// shared data is the pass state (atomic stop flag; the hand-off under the state's mutex; the
// work prepared ahead under its own mutex).
//
// Prepared ahead: while its request waits, an item prepares the local work (the excerpt) of the
// first item of the pass neither started nor prepared, so the item that takes it finds it ready.
// At most as many prepared items wait as the pool has threads; none is prepared while the pass
// is paused, and pause and stop drop what is ready.
//
// Thread: constructed on the GUI thread, run() and destroyed on a pool thread (auto-delete).
#pragma once

#include "ServicesConfig.h"
#include "fixallpass.h"

#include <QNetworkProxy>
#include <QRunnable>
#include <QString>

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

class CFixAllPass;

// One pass, shared by the pass object and its items.
struct CFixPassState {
    CFixPassState(int id, melodrix::ServicesConfig c, QNetworkProxy p, int timeoutMs,
                  CFixRecognizerFactory f, std::vector<QString> itemPaths, int limit)
        : passId(id), config(std::move(c)), proxy(std::move(p)), itemTimeoutMs(timeoutMs),
          factory(std::move(f)), paths(std::move(itemPaths)), aheadLimit(limit),
          begun(paths.size(), 0)
    {
    }

    // The next item to prepare ahead (claimed; StoreAhead must follow), or none.
    std::optional<size_t> ClaimAhead();
    void StoreAhead(size_t item, std::optional<QByteArray> prepared);
    // Marks the item started and takes what was prepared for it, waiting while that is still
    // being made.
    std::optional<QByteArray> TakeAhead(size_t item);
    // Pause (on) drops what is ready and prepares nothing until Resume (off).
    void SetPaused(bool paused);
    // Wakes items waiting in TakeAhead and drops what is ready; after stopped is set.
    void DropAhead();

    const int passId;
    const melodrix::ServicesConfig config;   // read once per pass
    const QNetworkProxy proxy;
    const int itemTimeoutMs;
    const CFixRecognizerFactory factory;   // empty: the online recognizer
    std::atomic<bool> stopped {false};
    std::mutex mutex;                  // guards every CFixHandoff::done of the pass
    std::condition_variable handled;   // an answer was handled or dropped, or the pass stopped

    const std::vector<QString> paths;   // item order
    const int aheadLimit;               // prepared or being prepared at once, at most
    std::atomic<int> usedAhead {0};     // items that found their work prepared
    std::mutex aheadMutex;              // guards everything below
    std::condition_variable aheadDone;  // something prepared was stored, or the pass stopped
    std::vector<char> begun;            // per item: it has started
    size_t nextAhead = 0;               // no item before it is still to be prepared
    std::set<size_t> making;
    std::map<size_t, QByteArray> ready;
    bool aheadPaused = false;
};

// An answer on its way to the GUI thread.
struct CFixHandoff {
    explicit CFixHandoff(std::shared_ptr<CFixPassState> s) : state(std::move(s)) {}
    std::shared_ptr<CFixPassState> state;
    bool done = false;   // guarded by state->mutex
};

class AcrMediaInfoRunnable : public QRunnable {
public:
    AcrMediaInfoRunnable(std::shared_ptr<CFixPassState> state, CFixAllPass* pass, size_t order,
                         int ident, QString path, int total);

    void run() override;

private:
    std::shared_ptr<CFixPassState> m_state;
    CFixAllPass* m_pPass;   // not owned; only the target of queued calls
    size_t m_order;         // its place in the pass
    int m_iSourceIdent;
    QString m_strFilePath;
    int m_iTotal;
};
