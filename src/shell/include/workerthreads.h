// The main window's three worker threads and the holder that owns each of them.
//
// CReadyLoadThread prepares a run (opens the library or lists the chosen files), CAnalyzeThread
// scores the analysed tracks and has the report filled, CApplyThread writes the results back or
// removes duplicates. Each is a child of the main window and reaches it through queued signals;
// what their run() does belongs to the run controller (an empty run() ends at once).
//
// Every signal carries the run id the thread was started with, so the window drops what an
// abandoned run hands over late. CAnalyzeThread hands its items to the views in batches, and its
// signals, through the window's hand-over queue (CMainUI::HandOver) in loop order, never by a
// blocking call: the window may be waiting for g_mutex.
// The analysis pause: iPauseThread and bAnalyzeQuit change under g_mutex, g_mycond is woken
// after each change, and the thread waits in a loop on the flag. Standard types: the thread
// checker follows their wait (QWaitCondition releases and retakes the mutex out of its sight).
//
// CThreadHolder owns one thread for the window: StopAndWait() first runs the owner's stop
// (raise the abort flags, wake a paused loop), then asks the thread to end and waits for it; the
// holder's destructor does the same, so the window's destruction never meets a running thread.
//
// Thread: the objects live on the GUI thread; run() on their own thread.
#pragma once

#include "musiclink.h"

#include <QDeadlineTimer>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CMainUI;
class CMusicLink;
class CAnalyReportBase;
class CDuplicateBase;

// The analysis pause and quit (written by the GUI thread under g_mutex, read by the thread).
extern std::mutex g_mutex;
extern std::condition_variable g_mycond;
extern std::atomic<int> iPauseThread;
extern std::atomic<int> bAnalyzeQuit;

// One row handed from the analysis thread to a view: a report item, a duplicate of the engine
// or a folder duplicate run's record (owned by the window once handed over).
struct tagRunItem {
    enum EKind { eReport, eDuplicate, eRecord };
    EKind kind = eReport;
    void* track = nullptr;
    int absence = 0;
    int state = 0;
    long long groupId = 0;
    int index = 0;
    int joins = 0;
    std::shared_ptr<tagMMusicInfo> record;
};

// A worker whose end the window can join: run() takes m_mutexDone last, Join() waits and takes
// it after, so thread checkers (which do not see inside Qt's wait) see what run() did. A Join
// with a deadline returns false, having joined nothing, when the thread still runs at it.
class CJoinableThread : public QThread {
public:
    using QThread::QThread;
    bool Join(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever))
    {
        if (!wait(deadline))
            return false;
        std::lock_guard<std::mutex> done(m_mutexDone);
        return true;
    }

protected:
    std::mutex m_mutexDone;
};

class CReadyLoadThread : public CJoinableThread {
    Q_OBJECT
public:
    explicit CReadyLoadThread(CMainUI* window);
    // Set before start (GUI thread).
    void SetRunId(int id) { m_iRunId = id; }

Q_SIGNALS:
    void ReadyToLoadingOK(bool bOK, int iRunId);

protected:
    void run() override;

private:
    CMainUI* m_pWindow;
    int m_iRunId = 0;
};

class CAnalyzeThread : public CJoinableThread {
    Q_OBJECT
public:
    CAnalyzeThread(CMainUI* window, CMusicLink* link);
    // Set before start (GUI thread): the run, whether this pass groups a folder duplicate run's
    // finder results instead of scoring the engine's tracks, and the report view it clears and
    // counts into (the window builds it on first use, so it is handed over here).
    void Prepare(int runId, bool group, CAnalyReportBase* report)
    {
        m_iRunId = runId;
        m_bGroup = group;
        m_pReport = report;
    }

    // Items per queued hand-over; the scoring's progress at most once per interval (and for its
    // first and last track).
    static constexpr size_t kBatch = 256;
    static constexpr int kProgressIntervalMs = 16;

Q_SIGNALS:
    void UpdateProcess(int iProgress, int iRunId);
    void SandUpdataReport(int iRunId);
    void StartFixAll(const QString& strName, const QString& fisrtStr, int secondNum, int thirdNum,
                     int iRunId);

protected:
    void run() override;

private:
    // Scoring of the engine's analysed tracks.
    void Score();
    // The folder duplicate run: the finder's groups become records and rows, with the score.
    void Run();
    void Flush(std::vector<tagRunItem>& batch);

    CMainUI* m_pWindow;
    CAnalyReportBase* m_pReport = nullptr;
    CMusicLink* m_pLink;
    int m_iRunId = 0;
    bool m_bGroup = false;
};

class CApplyThread : public CJoinableThread {
    Q_OBJECT
public:
    explicit CApplyThread(CMainUI* window);
    // Set before start (GUI thread): the run, and the view whose loop runs: the report's apply,
    // or the duplicates view's removal when duplicate is given.
    void Prepare(int runId, CAnalyReportBase* report, CDuplicateBase* duplicate)
    {
        m_iRunId = runId;
        m_bRemoval = duplicate != nullptr;
        m_pReport = report;
        m_pDuplicate = duplicate;
    }

Q_SIGNALS:
    void SendApplyOK(int iRunId);

protected:
    void run() override;

private:
    CMainUI* m_pWindow;
    CAnalyReportBase* m_pReport = nullptr;
    CDuplicateBase* m_pDuplicate = nullptr;
    int m_iRunId = 0;
    bool m_bRemoval = false;
};

template <class T>
class CThreadHolder {
public:
    CThreadHolder() = default;
    CThreadHolder(const CThreadHolder&) = delete;
    CThreadHolder& operator=(const CThreadHolder&) = delete;
    ~CThreadHolder() { reset(); }

    // Takes the thread; stop is what makes its run() return soon (may be empty).
    void set(T* thread, std::function<void()> stop = {})
    {
        reset();
        m_pThread = thread;
        m_stop = std::move(stop);
    }
    T* get() const { return m_pThread; }
    T* operator->() const { return m_pThread; }

    void StopAndWait()
    {
        if (!m_pThread)
            return;
        if (m_pThread->isRunning() && m_stop)
            m_stop();
        m_pThread->requestInterruption();
        m_pThread->quit();
        m_pThread->Join();
    }
    // Stops, waits and deletes the thread.
    void reset()
    {
        StopAndWait();
        delete m_pThread;
        m_pThread = nullptr;
        m_stop = nullptr;
    }

private:
    T* m_pThread = nullptr;
    std::function<void()> m_stop;
};
