// The pause, continue and stop of one worker's run, shared by every worker that pauses (the
// engine's load and analysis, the duplicate finder's scan, the windows' apply passes).
//
// The worker calls wait() before each item: it returns at once while running, holds while
// paused, and returns false once stopped. Any other thread calls pause(), resume() and stop();
// each change wakes every waiter, and a waiter also wakes for wake() to look at an exit flag of
// its owner (passed to wait()).
//
// States and their numbers are the engine's run states: 0 idle, 1 run, 2 pause, 3 stop.
// Pause only holds a running run; stop is final until the next start(); a pause or resume
// given while idle or stopped changes nothing.
//
// Thread: any. The state is atomic for readers that do not wait; changes and waits go through
// one mutex and one condition variable (standard types, which the thread checker follows).
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace melodrix {

class PauseGate {
public:
    enum State : int { Idle = 0, Run = 1, Pause = 2, Stop = 3 };

    // A new run: running, whatever the last run left.
    void start() { set(Run); }
    // Idle again once the run has ended.
    void finish() { set(Idle); }
    void pause() { change(Run, Pause); }
    void resume() { change(Pause, Run); }
    void stop() { set(Stop); }
    // Wakes the waiters so they look at their exit flag.
    void wake()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_changed.notify_all();
    }

    State state() const { return m_state.load(); }
    // Neither paused nor stopped (for work that may start only then, such as a read-ahead).
    bool mayProceed() const
    {
        const State s = m_state.load();
        return s == Run || s == Idle;
    }

    // Holds while paused and *exit (when given) is false. False when stopped.
    bool wait(const std::atomic<bool>* exit = nullptr)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (m_state.load() == Pause && !(exit && exit->load()))
            m_changed.wait(lock);
        return m_state.load() != Stop;
    }

private:
    void set(State s)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state = s;
        m_changed.notify_all();
    }
    void change(State from, State to)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state.load() == from) {
            m_state = to;
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::atomic<State> m_state{Idle};
};

} // namespace melodrix
