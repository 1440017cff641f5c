// The Fix All pool's hand-offs under load, with a stand-in recognizer on the pool threads (the
// online one is tested against loopback servers in test_fixallpass): every answer is handled
// once on the GUI thread, none while paused, none after stop; at most five at once; the overall
// time-out; close waits for the pool without running the GUI's event loop; the work prepared
// ahead reaches the item it was made for, and pause drops it and prepares nothing.
#include "config.h"
#include "credentialstore.h"
#include "fixallpass.h"

#include <TestSupport.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include "ServicesConfig.h"

#include <atomic>

using namespace melodrix::test;

namespace {

struct Load {
    std::atomic<int> inFlight {0};
    std::atomic<int> maxInFlight {0};
    std::atomic<int> identified {0};
    std::atomic<int> prepared {0};       // Prepare calls
    std::atomic<int> usedPrepared {0};   // items handed their path's prepared work
    std::atomic<int> wrongPrepared {0};  // items handed another path's
};

QByteArray preparedFor(const QString& path)
{
    return "ahead:" + path.toUtf8();
}

// Answers after delayMs on the calling thread's event loop (never, with -1; at once, with 0).
// Its request counts as out waitingMs after Identify (at once, with 0).
class StandIn : public CFixRecognizer {
public:
    StandIn(Load& load, int delayMs, int waitingMs = 0)
        : m_load(load), m_delayMs(delayMs), m_waitingMs(waitingMs)
    {
    }
    ~StandIn() override { --m_load.inFlight; }
    std::optional<QByteArray> Prepare(const QString& path) override
    {
        ++m_load.prepared;
        return preparedFor(path);
    }
    void UsePrepared(const QByteArray& prepared) override { m_prepared = prepared; }
    void WhenWaiting(std::function<void()> call) override
    {
        if (m_waitingMs == 0)
            call();
        else
            QTimer::singleShot(m_waitingMs, &m_context, std::move(call));
    }
    void Identify(const QString& path, int ident, Answer answer) override
    {
        if (m_prepared)
            ++(*m_prepared == preparedFor(path) ? m_load.usedPrepared : m_load.wrongPrepared);
        const int now = ++m_load.inFlight;
        int seen = m_load.maxInFlight.load();
        while (now > seen && !m_load.maxInFlight.compare_exchange_weak(seen, now)) {
        }
        ++m_load.identified;
        QMap<QString, QVariant> result{{QStringLiteral("identify"), ident},
                                       {QStringLiteral("message"), QStringLiteral("Success")},
                                       {QStringLiteral("artist"), QStringLiteral("A%1").arg(ident)}};
        if (m_delayMs == 0)
            answer(result);
        else if (m_delayMs > 0)
            QTimer::singleShot(m_delayMs, &m_context, [answer, result] { answer(result); });
    }

private:
    Load& m_load;
    int m_delayMs;
    int m_waitingMs;
    std::optional<QByteArray> m_prepared;
    QObject m_context;   // lives on the pool thread
};

class FixAllThreads : public HomeTest {
protected:
    void SetUp() override
    {
        CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
        const QString path = melodrix::ServicesConfig::defaultPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[recognition]\nhost=127.0.0.1:9\naccess_key=k\naccess_secret=s\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QObject::connect(&pass, &CFixAllPass::PullSuccessSignal,
                         [this](const QMap<QString, QVariant>& a, const CFixValues&) {
                             offGui |= QThread::currentThread() != qApp->thread();
                             ++handled[a.value(QStringLiteral("identify")).toInt()];
                         });
        QObject::connect(&pass, &CFixAllPass::PullFailSignal, [this](int ident) {
            offGui |= QThread::currentThread() != qApp->thread();
            ++failed[ident];
        });
        QObject::connect(&pass, &CFixAllPass::PullCompleteSignal, [this] { ++completed; });
    }
    void TearDown() override
    {
        pass.Stop();
        EXPECT_TRUE(pass.WaitForFinished(20000));
    }
    void useStandIn(int delayMs, int waitingMs = 0)
    {
        pass.SetRecognizerFactory([this, delayMs, waitingMs](const melodrix::ServicesConfig&,
                                                             const QNetworkProxy&) {
            return std::make_unique<StandIn>(load, delayMs, waitingMs);
        });
    }
    static QMap<int, QString> sources(int n, int first = 0)
    {
        QMap<int, QString> out;
        for (int i = first; i < first + n; ++i)
            out.insert(i, QStringLiteral("/music/%1.mp3").arg(i));
        return out;
    }
    int handledCount() const
    {
        int n = 0;
        for (int v : handled)
            n += v;
        return n;
    }

    Load load;
    CFixAllPass pass;
    QMap<int, int> handled, failed;
    int completed = 0;
    bool offGui = false;
};

TEST_F(FixAllThreads, EveryAnswerOnceThroughPausesAndResumes)
{
    useStandIn(5);
    ASSERT_EQ(pass.Start(sources(60)), CFixAllPass::eStarted);
    int pauses = 0;
    ASSERT_TRUE(waitUntil([&] {
        if (completed > 0)
            return true;
        if (pass.IsPaused()) {
            if (pass.HeldCount() >= 5 || load.identified >= 60) {
                const int before = handledCount();
                waitUntil([] { return false; }, 30);
                EXPECT_EQ(handledCount(), before);   // nothing handled while paused
                pass.Resume();
            }
        } else if (handledCount() > pauses * 12) {
            pass.Pause();
            ++pauses;
        }
        return false;
    }, 60000));
    EXPECT_GE(pauses, 2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(handled.size(), 60);
    for (auto it = handled.cbegin(); it != handled.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key();
    EXPECT_LE(load.maxInFlight.load(), CFixAllPass::kMaxThreads);
    EXPECT_FALSE(offGui);
    EXPECT_GT(load.usedPrepared.load(), 0);
    EXPECT_EQ(load.usedPrepared.load(), pass.PreparedAheadCount());
    EXPECT_EQ(load.wrongPrepared.load(), 0);
}

// One thread: the first item prepares the second's work while it waits; a pause then drops it,
// so the second item starts without and prepares the third's.
TEST_F(FixAllThreads, PauseDropsWhatWasPreparedAhead)
{
    useStandIn(1000);
    pass.SetMaxThreads(1);
    ASSERT_EQ(pass.Start(sources(3)), CFixAllPass::eStarted);
    ASSERT_TRUE(waitUntil([&] { return load.prepared == 1; }, 20000));
    pass.Pause();
    ASSERT_TRUE(waitUntil([&] { return pass.HeldCount() == 1; }, 20000));
    pass.Resume();
    ASSERT_TRUE(waitUntil([&] { return completed > 0; }, 20000));
    EXPECT_EQ(handledCount(), 3);
    EXPECT_EQ(load.prepared.load(), 2);
    EXPECT_EQ(pass.PreparedAheadCount(), 1);
    EXPECT_EQ(load.usedPrepared.load(), 1);
    EXPECT_EQ(load.wrongPrepared.load(), 0);
}

// Requests that go out during a pause prepare nothing ahead, though tracks wait for it.
TEST_F(FixAllThreads, NothingIsPreparedWhilePaused)
{
    useStandIn(1000, 500);
    ASSERT_EQ(pass.Start(sources(8)), CFixAllPass::eStarted);
    pass.Pause();
    ASSERT_TRUE(waitUntil([&] { return pass.HeldCount() == 5; }, 20000));
    EXPECT_EQ(load.prepared.load(), 0);
    pass.Resume();
    ASSERT_TRUE(waitUntil([&] { return completed > 0; }, 20000));
    EXPECT_EQ(handledCount(), 8);
}

TEST_F(FixAllThreads, CloseWaitsForThePoolWithoutTheEventLoop)
{
    useStandIn(0);
    ASSERT_EQ(pass.Start(sources(12)), CFixAllPass::eStarted);
    pass.Pause();
    ASSERT_TRUE(waitUntil([&] { return pass.HeldCount() == 5; }, 20000));
    pass.Stop();
    // No event processing here: items of a stopped pass do not wait for the GUI thread.
    EXPECT_TRUE(pass.WaitForFinished(20000));
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(handledCount(), 0);
    EXPECT_EQ(completed, 0);
    EXPECT_LE(load.identified.load(), 6);   // the queued rest returned at once
}

TEST_F(FixAllThreads, ASilentRecognizerEndsInAFailureAfterTheTimeOut)
{
    useStandIn(-1);
    pass.SetItemTimeoutMs(100);
    ASSERT_EQ(pass.Start(sources(7)), CFixAllPass::eStarted);
    ASSERT_TRUE(waitUntil([&] { return completed > 0; }, 20000));
    EXPECT_EQ(failed.size(), 7);
    EXPECT_EQ(handledCount(), 0);
}

TEST_F(FixAllThreads, ANewPassRightAfterStopSeesNoAnswerOfTheOld)
{
    useStandIn(20);
    ASSERT_EQ(pass.Start(sources(10)), CFixAllPass::eStarted);
    ASSERT_TRUE(waitUntil([&] { return load.identified >= 3; }, 20000));
    pass.Stop();
    handled.clear();   // what the old pass handled before Home counts no more
    const int oldPass = pass.PassId();
    ASSERT_EQ(pass.Start(sources(4, 100)), CFixAllPass::eStarted);
    EXPECT_EQ(pass.PassId(), oldPass + 1);
    ASSERT_TRUE(waitUntil([&] { return completed > 0; }, 20000));
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(handledCount(), 4);
    for (int i = 100; i < 104; ++i)
        EXPECT_EQ(handled.value(i), 1);
}

} // namespace
