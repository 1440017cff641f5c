/*
 * Runs queued QRunnables in order of arrival on threads created on demand and kept until the pool
 * is destroyed. Start queues an item, RunItems takes and runs it, and WaitForDone watches the
 * queue and the busy count; one mutex guards them all. Each thread also offers its items a slot
 * for data that lasts as long as the thread.
 */
#include "fixpool.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>

namespace {
thread_local std::unique_ptr<CFixPool::ThreadData>* t_threadData = nullptr;
}

CFixPool::CFixPool(int maxThreads) : m_iMax(std::max(1, maxThreads)) {}

// Items being run are finished; those still queued are deleted without running.
CFixPool::~CFixPool()
{
    std::vector<QRunnable*> dropped;
    {
        std::lock_guard lock(m_mutex);
        m_bQuit = true;
        dropped.assign(m_queue.begin(), m_queue.end());
        m_queue.clear();
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads)
        t.join();
    for (QRunnable* item : dropped)
        if (item->autoDelete())
            delete item;
}

void CFixPool::Start(QRunnable* item)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(item);
        // A new thread only when none waits and the limit allows one more busy thread.
        if (m_iIdleThreads == 0 && static_cast<int>(m_threads.size()) < m_iMax)
            m_threads.emplace_back([this] { Work(); });
    }
    m_wake.notify_one();
}

// Lowering the limit ends no existing thread; it only prevents new ones.
void CFixPool::SetMaxThreads(int n)
{
    std::lock_guard lock(m_mutex);
    m_iMax = std::max(1, n);
}

int CFixPool::MaxThreads() const
{
    std::lock_guard lock(m_mutex);
    return m_iMax;
}

bool CFixPool::WaitForDone(int ms)
{
    std::unique_lock lock(m_mutex);
    // Both parts are needed: an item being run has already left the queue.
    const auto done = [this] { return m_queue.empty() && m_iBusy == 0; };
    if (ms < 0) {
        m_idle.wait(lock, done);
        return true;
    }
    return m_idle.wait_for(lock, std::chrono::milliseconds(ms), done);
}

std::unique_ptr<CFixPool::ThreadData>* CFixPool::CurrentThreadData()
{
    return t_threadData;
}

void CFixPool::Work()
{
    pthread_setname_np(pthread_self(), "FixAllPool");
    std::unique_ptr<ThreadData> data;
    t_threadData = &data;
    RunItems();
    // Still a Qt thread here: what the items kept goes before the thread does.
    data.reset();
    t_threadData = nullptr;
}

// The idle count changes only under the mutex, so Start sees exactly the threads that are waiting.
void CFixPool::RunItems()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_iIdleThreads;
        m_wake.wait(lock, [this] { return m_bQuit || !m_queue.empty(); });
        --m_iIdleThreads;
        if (m_bQuit)
            return;
        QRunnable* item = m_queue.front();
        m_queue.pop_front();
        ++m_iBusy;
        lock.unlock();
        // Read before run, after which the item may no longer exist if it manages its own
        // lifetime.
        const bool autoDelete = item->autoDelete();
        item->run();
        if (autoDelete)
            delete item;
        lock.lock();
        --m_iBusy;
        m_idle.notify_all();
    }
}
