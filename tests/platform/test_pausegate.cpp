/*
 * Tests the gate that lets worker threads run, holds them while paused and turns them away after a
 * stop. One table applies steps to a gate and checks its state without threads; a second starts
 * real waiters and checks whether they hold and what wait() returns. The last test covers a waiter
 * let go by its own exit flag while the gate stays paused.
 */
#include "PauseGate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

using melodrix::PauseGate;
using namespace std::chrono_literals;

namespace {

// A hold is seen as a waiter that has not returned within this time; a release must come well
// within the second one (a deadlock fails the test instead of hanging it).
constexpr auto kHeld = 150ms;
constexpr auto kReleased = 10s;

using Step = std::function<void(PauseGate&)>;

// Each call is wrapped as a value so that the tables can list sequences of steps as data.
const Step kStart = [](PauseGate& g) { g.start(); };
const Step kPause = [](PauseGate& g) { g.pause(); };
const Step kResume = [](PauseGate& g) { g.resume(); };
const Step kStop = [](PauseGate& g) { g.stop(); };
const Step kFinish = [](PauseGate& g) { g.finish(); };

struct StateRow {
    const char* name;
    std::vector<Step> steps;
    PauseGate::State state;
    bool mayProceed;
};

class PauseGateStates : public ::testing::TestWithParam<StateRow> {};

TEST_P(PauseGateStates, EndsInItsState)
{
    PauseGate gate;
    for (const Step& s : GetParam().steps)
        s(gate);
    EXPECT_EQ(gate.state(), GetParam().state);
    EXPECT_EQ(gate.mayProceed(), GetParam().mayProceed);
}

// A stop outlasts resume and pause, but a new start clears it: stop, start ends in Run. Idle lets
// callers proceed just as Run does.
INSTANTIATE_TEST_SUITE_P(
    Rows, PauseGateStates,
    ::testing::Values(
        StateRow{"NewIsIdle", {}, PauseGate::Idle, true},
        StateRow{"StartRuns", {kStart}, PauseGate::Run, true},
        StateRow{"PauseHoldsARun", {kStart, kPause}, PauseGate::Pause, false},
        StateRow{"ContinueResumes", {kStart, kPause, kResume}, PauseGate::Run, true},
        StateRow{"PauseWhileIdleChangesNothing", {kPause}, PauseGate::Idle, true},
        StateRow{"StopIsFinal", {kStart, kStop, kResume, kPause}, PauseGate::Stop, false},
        StateRow{"StopBeforeStartThenStartRuns", {kStop, kStart}, PauseGate::Run, true},
        StateRow{"StopOfAPausedRun", {kStart, kPause, kStop}, PauseGate::Stop, false},
        StateRow{"FinishIsIdle", {kStart, kPause, kFinish}, PauseGate::Idle, true}),
    [](const auto& p) { return std::string(p.param.name); });

struct WaitRow {
    const char* name;
    std::vector<Step> before;   // before the waiters start
    int waiters;
    bool held;                  // the waiters hold until `release`
    // Null in rows that do not hold. Calling an empty std::function throws, so it is used only
    // when held is true.
    Step release;
    bool result;                // what every wait() returns
};

class PauseGateWaits : public ::testing::TestWithParam<WaitRow> {};

TEST_P(PauseGateWaits, ReturnsAsTheRunAllows)
{
    const WaitRow& row = GetParam();
    // Declared before the futures so that it is destroyed after them: the waiters use it by
    // reference, and a future from std::async waits for its thread when destroyed.
    PauseGate gate;
    for (const Step& s : row.before)
        s(gate);
    std::vector<std::future<bool>> waits;
    // The async policy forces a thread per waiter; a deferred call would not run until get(), and
    // wait_for would never report a timeout.
    for (int i = 0; i < row.waiters; ++i)
        waits.push_back(std::async(std::launch::async, [&gate] { return gate.wait(); }));
    if (row.held) {
        // Every waiter is seen holding before the single release, which must then wake them all;
        // waking just one would fail the rows with two.
        for (auto& w : waits)
            EXPECT_EQ(w.wait_for(kHeld), std::future_status::timeout);
        row.release(gate);
    }
    for (auto& w : waits) {
        ASSERT_EQ(w.wait_for(kReleased), std::future_status::ready);
        EXPECT_EQ(w.get(), row.result);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PauseGateWaits,
    ::testing::Values(
        WaitRow{"RunningPassesAtOnce", {kStart}, 1, false, nullptr, true},
        WaitRow{"PauseHoldsContinueResumes", {kStart, kPause}, 1, true, kResume, true},
        WaitRow{"StopWakesAPausedWaiter", {kStart, kPause}, 1, true, kStop, false},
        WaitRow{"StopBeforeTheFirstWait", {kStart, kStop}, 1, false, nullptr, false},
        WaitRow{"StopBeforeStartIsForgotten", {kStop, kStart}, 1, false, nullptr, true},
        WaitRow{"TwoWaitersBothResume", {kStart, kPause}, 2, true, kResume, true},
        WaitRow{"TwoWaitersBothStop", {kStart, kPause}, 2, true, kStop, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PauseGate, AnExitFlagReleasesAPausedWaiterOnWake)
{
    PauseGate gate;
    std::atomic<bool> exit{false};
    gate.start();
    gate.pause();
    auto w = std::async(std::launch::async, [&] { return gate.wait(&exit); });
    EXPECT_EQ(w.wait_for(kHeld), std::future_status::timeout);
    // The flag is set before the wake. In the other order the waiter could wake, find it still
    // false and go back to sleep with nothing left to wake it.
    exit = true;
    gate.wake();
    ASSERT_EQ(w.wait_for(kReleased), std::future_status::ready);
    EXPECT_TRUE(w.get());   // still paused, not stopped: the owner reads its exit flag
    EXPECT_EQ(gate.state(), PauseGate::Pause);
}

} // namespace
