// Calls handed from worker threads to the application's thread: every call runs once, on the
// application's thread, in each thread's own order; none runs after its inbox is gone.
#include "guiinbox.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

namespace {

using melodrix::test::waitUntil;

// Worker threads post lambdas while the test's own thread, which counts as the application's
// thread, processes events so they can run. The lambdas change captured locals without a lock,
// which holds only because they run on the thread that later reads those locals. Those locals must
// therefore outlive every call still pending.
class GuiInbox : public melodrix::test::HomeTest {};

TEST_F(GuiInbox, CallsFromManyThreadsRunOnTheAppThreadInEachThreadsOrder)
{
    constexpr int kThreads = 4;
    constexpr int kCalls = 2000;
    CGuiInbox inbox;
    // Touched only by the calls, which run on this thread.
    std::map<int, std::vector<int>> seen;
    int offThread = 0;
    int total = 0;
    QThread* const app = QThread::currentThread();

    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kCalls; ++i)
                inbox.Post([&, t, i] {
                    if (QThread::currentThread() != app)
                        ++offThread;
                    seen[t].push_back(i);
                    ++total;
                });
        });
    }
    // Waiting before the join lets calls be delivered while workers are still posting; the target
    // is 4 * 2000 = 8000.
    ASSERT_TRUE(waitUntil([&] { return total == kThreads * kCalls; }, 20000));
    for (auto& w : workers)
        w.join();
    // One more pass lets a call delivered twice push the total past 8000.
    QCoreApplication::processEvents();

    EXPECT_EQ(offThread, 0);
    EXPECT_EQ(total, kThreads * kCalls);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), size_t(kCalls));
        for (int i = 0; i < kCalls; ++i)
            ASSERT_EQ(seen[t][size_t(i)], i) << "thread " << t;
    }
}

TEST_F(GuiInbox, NoCallRunsAfterTheInboxIsGone)
{
    int runs = 0;
    {
        CGuiInbox inbox;
        // Joining inside the block leaves all 100 calls posted, with no events processed here,
        // when the inbox is destroyed.
        std::thread([&] {
            for (int i = 0; i < 100; ++i)
                inbox.Post([&] { ++runs; });
        }).join();
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
}

TEST_F(GuiInbox, PostToGuiFromAWorkerRunsOnTheAppThread)
{
    bool ran = false;
    bool onApp = false;
    QThread* const app = QThread::currentThread();
    std::thread([&] {
        PostToGui([&] {
            onApp = QThread::currentThread() == app;
            ran = true;
        });
    }).join();
    // The join only proves that the call was posted; running it takes this thread's event loop.
    ASSERT_TRUE(waitUntil([&] { return ran; }, 20000));
    EXPECT_TRUE(onApp);
}

} // namespace
