// Records the finder's progress calls and lets a test wait for them with a time-out, so a
// deadlock fails the test instead of hanging it.
#pragma once

#include "twinseek.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct ScanCall {
    int value;
    int step;
    std::string path;
};

class ScanProbe {
public:
    static constexpr auto kTimeout = std::chrono::seconds(60);

    static int callback(const void* value, int step, const char* path, void* user)
    {
        auto* self = static_cast<ScanProbe*>(user);
        std::function<void(int)> hook;
        {
            std::lock_guard lk(self->m_mutex);
            self->m_calls.push_back({*static_cast<const int*>(value), step, path ? path : "?"});
            hook = self->onStep;
        }
        if (hook)
            hook(step);
        self->m_cv.notify_all();
        return 0;
    }

    // Waits until a call with this step arrived; false on time-out.
    bool waitForStep(int step)
    {
        std::unique_lock lk(m_mutex);
        // System clock: see pollDeadline in the finder (ThreadSanitizer and clockwait).
        return m_cv.wait_until(lk, std::chrono::system_clock::now() + kTimeout, [&] {
            for (const auto& c : m_calls)
                if (c.step == step)
                    return true;
            return false;
        });
    }

    std::vector<ScanCall> calls()
    {
        std::lock_guard lk(m_mutex);
        return m_calls;
    }

    std::function<void(int)> onStep; // runs on the worker after each call is recorded

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<ScanCall> m_calls;
};
