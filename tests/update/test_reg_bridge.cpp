// The Qt bridge: configuration from services.conf and the settings, waiting in a local event loop
// or handing the result to a callback, one job at a time, and the texts handed out.
#include "Reg.h"
#include "RegClient.h"
#include "RegImpl.h"
#include "RegSetup.h"
#include "common.h"
#include "config.h"
#include "credentialstore.h"

#include "ServicesConfig.h"
#include "UpdateFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

using namespace updtest;

namespace {

class BridgeTest : public UpdateTest {
protected:
    void SetUp() override
    {
        UpdateTest::SetUp();
        g_UnitReg();
        g_reghandle.Net().SetTimeouts(shortTimeouts());
        g_SetRegProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }
    void TearDown() override { g_UnitReg(); }

    void writeServices(const QString& url) { writeUpdateServices(url, pki.caCert); }

    static tagInfo info()
    {
        tagInfo i;
        i.productName = i.updateName = QStringLiteral("Melodrix");
        i.currentVersion = QStringLiteral("2.0.9.9");
        i.language = QStringLiteral("en");
        i.companyName = QStringLiteral("Vornik");
        return i;
    }

    void configureFor(const HttpsServer& server)
    {
        writeServices(server.baseUrl());
        g_InitReg(info());
    }
};

const QByteArray kNewer = answerXml("  2.1.0.5 \n", "P1", "\n https://dl.example/get", "IEFCQyA=");   // " ABC "

TEST_F(BridgeTest, UnconfiguredOrEmptyListSendsNothing)
{
    auto server = serveBody(kNewer);
    writeServices(server->baseUrl());
    EXPECT_EQ(g_Update({QStringLiteral("Melodrix")}, nullptr, nullptr), -1);   // before g_InitReg
    g_InitReg(info());
    EXPECT_EQ(g_Update({}, nullptr, nullptr), -1);
    EXPECT_TRUE(server->requests().isEmpty());
    EXPECT_FALSE(g_IsUpdateRunning());
}

TEST_F(BridgeTest, WaitsInLocalLoopAndHandsOutTrimmedTexts)
{
    auto server = serveBody(kNewer);
    configureFor(*server);
    EXPECT_EQ(g_Update({QStringLiteral("Melodrix")}, nullptr, nullptr), 12);
    EXPECT_EQ(g_UpdateNewVersion(), QStringLiteral("2.1.0.5"));
    EXPECT_EQ(g_UpdateDescription(), QStringLiteral("ABC"));
    EXPECT_EQ(g_UpdateDownloadUrl(), QStringLiteral("https://dl.example/get?product=P1&lang=en"));
    ASSERT_EQ(server->requests().size(), 1);
    EXPECT_TRUE(server->requests().at(0).target.contains("&versioncur=2.0.9.9&lang=en"));
}

TEST_F(BridgeTest, DownloadUrlOnlyWhenOfferedAndHttps)
{
    auto server = serve([](const Request&, int index) {
        return Reply::answer(index == 0 ? answerXml("1.0", "P1", "https://d") : answerXml("9", "P1", "http://plain.example/"));
    });
    configureFor(*server);
    EXPECT_EQ(g_Update({QStringLiteral("Melodrix")}, nullptr, nullptr), 13);
    EXPECT_EQ(g_UpdateDownloadUrl(), QString());
    EXPECT_EQ(g_Update({QStringLiteral("Melodrix")}, nullptr, nullptr), 12);
    EXPECT_EQ(g_UpdateDownloadUrl(), QString());
}

struct CallbackProbe {
    std::atomic<int> calls {0};
    std::atomic<int> mode {0};
    std::atomic<int> result {0};
    std::atomic<bool> onWorker {false};
    Qt::HANDLE mainThread = QThread::currentThreadId();
};

void probeCallback(RegMode mode, int result, void* user)
{
    auto* p = static_cast<CallbackProbe*>(user);
    p->mode = mode;
    p->result = result;
    p->onWorker = QThread::currentThreadId() != p->mainThread;
    ++p->calls;
}

TEST_F(BridgeTest, CallbackGetsModeAndResultOnTheWorker)
{
    auto server = serveBody(kNewer);
    configureFor(*server);
    CallbackProbe probe;
    EXPECT_EQ(g_Update({QStringLiteral("Melodrix")}, &probe, &probeCallback), -1);
    QDeadlineTimer deadline(20000);
    while (probe.calls == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.mode, REG_MODE_UPDATE);
    EXPECT_EQ(probe.result, 12);
    EXPECT_TRUE(probe.onWorker);
}

TEST_F(BridgeTest, SecondCheckIsRefusedAndUnitStopsTheRunningOne)
{
    // The first request stalls, and only a time-out far away could end it: the job is surely
    // still running, and only the stop can end it early.
    CRegNet::Timeouts slow = shortTimeouts();
    slow.connectMs = slow.firstTotalMs = slow.retryTotalMs = 30000;
    g_reghandle.Net().SetTimeouts(slow);
    auto server = serve([](const Request&, int index) {
        return index == 0 ? Reply::stall() : Reply::answer(kNewer);
    });
    configureFor(*server);
    CallbackProbe probe;
    EXPECT_EQ(g_Update({QStringLiteral("Melodrix")}, &probe, &probeCallback), -1);
    EXPECT_TRUE(g_IsUpdateRunning());
    EXPECT_EQ(g_Update({QStringLiteral("Melodrix")}, nullptr, nullptr), -1);

    // A proxy passed now is held back for the next job (the running one keeps its handle).
    ConnectProxy proxy;
    QNetworkProxy p(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port());
    g_SetRegProxy(p);
    ASSERT_TRUE(melodrix::test::waitUntil([&] { return !server->requests().isEmpty(); }, 10000));

    QElapsedTimer clock;
    clock.start();
    {
        Watchdog watchdog(30);
        g_UnitReg();
    }
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_FALSE(g_IsUpdateRunning());
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.result, REG_STATE_GET_FAILED);
    EXPECT_EQ(server->requests().size(), 1);   // stopped: no retry
    EXPECT_TRUE(proxy.connects().isEmpty());

    g_InitReg(info());
    EXPECT_EQ(g_Update({QStringLiteral("Melodrix")}, nullptr, nullptr), 12);
    EXPECT_EQ(proxy.connects().size(), 1);
}

// The job's thread still has its exit-time clean-up to run after the callback (thread-local data,
// Qt's per-thread data among it). Here that clean-up holds until the test has seen g_UnitReg
// return (or 1.5 s have passed): g_UnitReg must not return before the thread has ended, or that
// clean-up could still be running while the program ends.
struct ThreadExitGate {
    std::atomic<bool> unitReturned {false};
    std::atomic<bool> exitCleanupDone {false};
};
ThreadExitGate* g_exitGate = nullptr;

struct HeldThreadExit {
    ~HeldThreadExit()
    {
        QDeadlineTimer deadline(1500);
        while (!g_exitGate->unitReturned && !deadline.hasExpired())
            QThread::msleep(5);
        g_exitGate->exitCleanupDone = true;
    }
};

void holdThreadExitCallback(RegMode, int, void*)
{
    static thread_local HeldThreadExit held;
    (void)held;
}

TEST_F(BridgeTest, UnitReturnsOnlyOnceTheJobsThreadHasEnded)
{
    CRegNet::Timeouts slow = shortTimeouts();
    slow.connectMs = slow.firstTotalMs = slow.retryTotalMs = 30000;
    g_reghandle.Net().SetTimeouts(slow);
    auto server = serve([](const Request&, int) { return Reply::stall(); });
    configureFor(*server);
    ThreadExitGate gate;
    g_exitGate = &gate;
    EXPECT_EQ(g_Update({QStringLiteral("Melodrix")}, nullptr, &holdThreadExitCallback), -1);
    ASSERT_TRUE(melodrix::test::waitUntil([&] { return !server->requests().isEmpty(); }, 10000));
    {
        Watchdog watchdog(30);
        g_UnitReg();
    }
    const bool endedAtReturn = gate.exitCleanupDone;
    gate.unitReturned = true;
    EXPECT_TRUE(endedAtReturn);
    ASSERT_TRUE(melodrix::test::waitUntil([&] { return gate.exitCleanupDone.load(); }, 10000));
    g_exitGate = nullptr;
}

TEST_F(BridgeTest, JobThatEndsAtOnceDoesNotHang)
{
    // Unconfigured: the worker ends before the local loop could start; g_Update must return.
    Watchdog watchdog(20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(g_Update({QStringLiteral("Melodrix")}, nullptr, nullptr), -1);
}

TEST_F(BridgeTest, SetUpFromSettingsUsesTheProxyAndTheLogFolder)
{
    auto server = serveBody(kNewer);
    writeServices(server->baseUrl());
    ConnectProxy proxy;
    CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
    CConfig* config = CConfig::instance();
    config->SetUseProxy(1);
    config->SetProxyHost(QStringLiteral("127.0.0.1"));
    config->SetProxyPort(proxy.port());
    config->SetProxyUserName(QStringLiteral("a b"));
    config->SetProxyPassword(QStringLiteral("p:q"));
    g_strRegName = QStringLiteral("Melodrix");
    g_strVersion = QStringLiteral("2.0.9.9");

    g_ConfigureRegFromSettings();
    EXPECT_EQ(g_regInfo.logFolder, config->GetLogFile() + QDir::separator() + QStringLiteral("reg"));
    EXPECT_TRUE(g_regInfo.logFolder.startsWith(home.root()));
    EXPECT_EQ(g_regInfo.companyName, QStringLiteral("Vornik"));
    EXPECT_EQ(g_regInfo.language, QStringLiteral("en"));
    EXPECT_EQ(g_Update({QStringLiteral("Melodrix")}, nullptr, nullptr), 12);
    ASSERT_EQ(proxy.connects().size(), 1);
    EXPECT_EQ(proxy.connects().at(0).header("Proxy-Authorization"),
              "Basic " + QByteArray("a b:p:q").toBase64());

    // Proxy switched off in the settings: no proxy, even with one in the environment.
    DeadEnvironmentProxy env;
    config->SetUseProxy(0);
    g_ConfigureRegFromSettings();
    EXPECT_EQ(g_Update({QStringLiteral("Melodrix")}, nullptr, nullptr), 12);
    EXPECT_EQ(proxy.connects().size(), 1);
    CConfig::Destroy();
}

} // namespace

namespace {

// The download address from canned answers: lang added through QUrlQuery, the product code kept
// as one query value, anything but an https address with a host refused.
TEST(BridgeDownloadUrl, BuiltWithQueryAndHttpsOnly)
{
    const struct { const char* page; const char* code; const char* expected; } rows[] = {
        {"https://dl.example/get", "P1", "https://dl.example/get?product=P1&lang=en"},
        {"https://dl.example/get", "P1&amp;x=1", "https://dl.example/get?product=P1%26x%3D1&lang=en"},
        {"http://plain.example/get", "P1", ""},
        {"javascript:alert(1)", "P1", ""},
        {"", "P1", ""},
    };
    char block[REG_BLOCK_SIZE] = {};
    std::strcpy(block + REG_OFS_VERSION, "1.0");
    SetRegInfo(block);
    g_regInfo.language = QStringLiteral("en");
    for (const auto& r : rows) {
        g_reghandle.Data().HandleUpdateData(answerXml("2.0", r.code, r.page).toStdString());
        ASSERT_EQ(g_reghandle.Data().GetUpdateState(), 12) << r.page;
        EXPECT_EQ(g_UpdateDownloadUrl().toStdString(), r.expected) << r.page;
    }
}

} // namespace
