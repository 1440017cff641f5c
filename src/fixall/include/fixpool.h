// CFixPool: the Fix All pass's own pool of at most five named threads ("FixAllPool") running
// queued work items in order (Qt adopts each thread when an item first uses Qt's event loop).
// Its queue and counters sit under a standard mutex and its threads are joined, so the thread
// checker sees every hand-over (Qt's pool keeps its lists under a lock the checker cannot see).
//
// Thread: Start, SetMaxThreads and WaitForDone on the owner's thread; items run on the pool's
// threads and are deleted there after run() (auto-delete items) or never (the others). The
// destructor waits for the running items and drops the queued ones.
#pragma once

#include <QRunnable>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CFixPool {
public:
    explicit CFixPool(int maxThreads);
    ~CFixPool();
    CFixPool(const CFixPool&) = delete;
    CFixPool& operator=(const CFixPool&) = delete;

    void Start(QRunnable* item);
    void SetMaxThreads(int n);
    int MaxThreads() const;
    // True when no item runs or waits within ms (negative: no limit).
    bool WaitForDone(int ms);

    // What an item leaves on its pool thread for the items after it there (the network
    // session whose connections they reuse); destroyed on that thread when the pool ends.
    class ThreadData {
    public:
        virtual ~ThreadData() = default;
    };
    // The calling pool thread's slot; null on any other thread.
    static std::unique_ptr<ThreadData>* CurrentThreadData();

private:
    void Work();
    void RunItems();

    mutable std::mutex m_mutex;   // guards everything below
    std::condition_variable m_wake;   // an item was queued, or the pool ends
    std::condition_variable m_idle;   // an item finished
    std::deque<QRunnable*> m_queue;
    std::vector<std::thread> m_threads;
    int m_iMax;
    int m_iIdleThreads = 0;
    int m_iBusy = 0;
    bool m_bQuit = false;
};
