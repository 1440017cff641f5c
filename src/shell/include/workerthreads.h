// The main window's three worker threads and the holder that owns each of them.
//
// CReadyLoadThread prepares a run (opens the library or lists the chosen files), CAnalyzeThread
// scores the analysed tracks and has the report filled, CApplyThread writes the results back or
// removes duplicates. Each is a child of the main window and reaches it through queued signals;
// what their run() does belongs to the run controller (an empty run() ends at once).
//
// CThreadHolder owns one thread for the window: StopAndWait() first runs the owner's stop
// (raise the abort flags, wake a paused loop), then asks the thread to end and waits for it; the
// holder's destructor does the same, so the window's destruction never meets a running thread.
//
// Thread: the objects live on the GUI thread; run() on their own thread.
#pragma once

#include <QString>
#include <QThread>

#include <functional>

class CMainUI;
class CMusicLink;
class CAnalyReportBase;
class CDuplicateBase;

class CReadyLoadThread : public QThread {
    Q_OBJECT
public:
    explicit CReadyLoadThread(CMainUI* window);

Q_SIGNALS:
    void ReadyToLoadingOK(bool bOK);

protected:
    void run() override;

private:
    CMainUI* m_pWindow;
};

class CAnalyzeThread : public QThread {
    Q_OBJECT
public:
    CAnalyzeThread(CMainUI* window, CAnalyReportBase* report, CDuplicateBase* duplicate,
                   CMusicLink* link);

Q_SIGNALS:
    void UpdateProcess(int iProgress);
    void SandUpdataReport();
    void StartFixAll(const QString& strName, const QString& fisrtStr, int secondNum, int thirdNum);

protected:
    void run() override;

private:
    CMainUI* m_pWindow;
    CAnalyReportBase* m_pReport;
    CDuplicateBase* m_pDuplicate;
    CMusicLink* m_pLink;
};

class CApplyThread : public QThread {
    Q_OBJECT
public:
    CApplyThread(CMainUI* window, CAnalyReportBase* report, CDuplicateBase* duplicate);

Q_SIGNALS:
    void SendApplyOK();

protected:
    void run() override;

private:
    CMainUI* m_pWindow;
    CAnalyReportBase* m_pReport;
    CDuplicateBase* m_pDuplicate;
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
        m_pThread->wait();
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
