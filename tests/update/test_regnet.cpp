// The update HTTP client against real peers on loopback: retries and their bodies, TLS trust,
// proxies (credentials, switching, none while the environment names one), escaping, size limit,
// and a stop that cuts a transfer short.
#include "RegNet.h"

#include "UpdateFixture.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace updtest;

namespace {

class RegNetTest : public UpdateTest {
protected:
    void SetUp() override
    {
        UpdateTest::SetUp();
        net.SetTimeouts(shortTimeouts());
        net.SetCaFile(ca());
    }
    std::string url(const HttpsServer& s) const { return s.baseUrl().toStdString() + "/x"; }
    CRegNet net;
};

TEST_F(RegNetTest, StalledFirstAttemptThenGoodSecondGivesOnlyTheSecondBody)
{
    auto server = serve([](const Request&, int index) {
        if (index == 0)
            return Reply {Reply::PartialThenStall, 200, "<partial"};
        return Reply::answer("GOOD");
    });
    ASSERT_EQ(net.Init(), 0);
    std::string body = "stale";
    EXPECT_EQ(net.HttpGet(url(*server), body), 0);
    EXPECT_EQ(body, "GOOD");
    EXPECT_EQ(server->requests().size(), 2);
}

TEST_F(RegNetTest, ThreeAttemptsThenTheLastCodeUnlessTheFirstWasSlow)
{
    // A failed first attempt is retried twice, unless it alone took longer than the slow limit.
    const struct { uint32_t slowFirstMs; qsizetype attempts; } rows[] = {{20999, 3}, {100, 1}};
    for (const auto& row : rows) {
        CRegNet::Timeouts t = shortTimeouts();
        t.retryTotalMs = 400;
        t.slowFirstMs = row.slowFirstMs;
        net.SetTimeouts(t);
        auto server = serve([](const Request&, int) { return Reply::stall(); });
        ASSERT_EQ(net.Init(), 0);
        std::string body;
        EXPECT_EQ(net.HttpGet(url(*server), body), CURLE_OPERATION_TIMEDOUT);
        EXPECT_EQ(server->requests().size(), row.attempts) << row.slowFirstMs;
        EXPECT_TRUE(body.empty());
    }
    EXPECT_FALSE(CRegNet::GetErrInfo(CURLE_OPERATION_TIMEDOUT).empty());
}

TEST_F(RegNetTest, StopEndsAStalledTransferWithoutRetryUntilReset)
{
    // Time-outs far away: only the stop can end the stalled request early.
    CRegNet::Timeouts t = shortTimeouts();
    t.connectMs = t.firstTotalMs = t.retryTotalMs = 30000;
    net.SetTimeouts(t);
    auto server = serve([](const Request&, int index) {
        return index == 0 ? Reply::stall() : Reply::answer("GOOD");
    });
    ASSERT_EQ(net.Init(), 0);
    std::string body = "stale";
    std::atomic<int> rc {-1};
    std::atomic<bool> ended {false};
    QElapsedTimer clock;
    {
        Watchdog watchdog(30);
        std::thread worker([&] {
            rc = net.HttpGet(url(*server), body);
            ended = true;
        });
        const bool asked = melodrix::test::waitUntil([&] { return !server->requests().isEmpty(); }, 10000);
        clock.start();
        net.RequestStop();
        worker.join();
        ASSERT_TRUE(asked);
    }
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(ended);
    EXPECT_EQ(rc, CURLE_ABORTED_BY_CALLBACK);
    EXPECT_TRUE(body.empty());
    EXPECT_EQ(server->requests().size(), 1);

    // Still stopped: nothing is sent. Reset: the next request works as ever.
    EXPECT_EQ(net.HttpGet(url(*server), body), CURLE_ABORTED_BY_CALLBACK);
    EXPECT_EQ(server->requests().size(), 1);
    net.ResetStop();
    EXPECT_EQ(net.HttpGet(url(*server), body), 0);
    EXPECT_EQ(body, "GOOD");
}

TEST_F(RegNetTest, PeerMustBeTrustedAndMatchTheHost)
{
    const struct { QString cert, key; } rows[] = {
        {pki.otherServerCert, pki.otherServerKey},   // unknown CA
        {pki.wrongHostCert, pki.wrongHostKey},       // trusted CA, other host name
    };
    ASSERT_EQ(net.Init(), 0);
    for (const auto& row : rows) {
        HttpsServer server(row.cert, row.key, [](const Request&, int) { return Reply::answer("x"); });
        std::string body;
        EXPECT_EQ(net.HttpGet(url(server), body), CURLE_PEER_FAILED_VERIFICATION);
        EXPECT_TRUE(server.requests().isEmpty());
    }
    // Without the extra CA the test CA is not trusted either.
    auto server = serveBody("x");
    net.SetCaFile({});
    std::string body;
    EXPECT_EQ(net.HttpGet(url(*server), body), CURLE_PEER_FAILED_VERIFICATION);
}

TEST_F(RegNetTest, ProxyGetsEscapedCredentialsAndLosesThemOnChange)
{
    auto server = serveBody("OK");
    ConnectProxy proxy;
    // Set before the handle exists: takes effect on the first request.
    net.SetProxy(3, "127.0.0.1", proxy.port(), "a b", "p:q");
    ASSERT_EQ(net.Init(), 0);
    std::string body;
    ASSERT_EQ(net.HttpGet(url(*server), body), 0);
    EXPECT_EQ(body, "OK");
    ASSERT_EQ(proxy.connects().size(), 1);
    const Request first = proxy.connects().at(0);
    EXPECT_EQ(first.method, "CONNECT");
    EXPECT_EQ(first.target, "localhost:" + QByteArray::number(server->port()));
    EXPECT_EQ(first.header("Proxy-Authorization"), "Basic " + QByteArray("a b:p:q").toBase64());

    // Same proxy, no user: the old credentials must not be sent again. Fresh handle so the
    // tunnel is not simply reused.
    net.SetProxy(3, "127.0.0.1", proxy.port(), nullptr, nullptr);
    ASSERT_EQ(net.Clear(), 0);
    ASSERT_EQ(net.HttpGet(url(*server), body), 0);
    ASSERT_EQ(proxy.connects().size(), 2);
    EXPECT_FALSE(proxy.connects().at(1).hasHeader("Proxy-Authorization"));
    EXPECT_EQ(net.Proxy().user, "");
}

TEST_F(RegNetTest, NoProxyMeansNoneEvenWhenTheEnvironmentNamesOne)
{
    DeadEnvironmentProxy env;
    auto server = serveBody("DIRECT");
    ASSERT_EQ(net.Init(), 0);
    for (int type : {2, 0, 4}) {   // anything but 1 and 3 is "no proxy"
        net.SetProxy(3, "127.0.0.1", deadPort(), "u", "p");
        net.SetProxy(type, "127.0.0.1", 1, "u", "p");
        EXPECT_EQ(net.Proxy().type, 2);
        EXPECT_TRUE(net.Proxy().host.empty());
        std::string body;
        EXPECT_EQ(net.HttpGet(url(*server), body), 0) << "type " << type;
        EXPECT_EQ(body, "DIRECT");
    }
}

TEST_F(RegNetTest, BodyIsCappedInSize)
{
    auto server = serveBody(QByteArray(static_cast<qsizetype>(CRegNet::kMaxBody) + 1, 'x'));
    ASSERT_EQ(net.Init(), 0);
    std::string body;
    EXPECT_EQ(net.HttpGet(url(*server), body), CURLE_WRITE_ERROR);
    EXPECT_TRUE(body.empty());
}

TEST(RegNetPlain, OnlyHttpsIsSpoken)
{
    CRegNet net;
    ASSERT_EQ(net.Init(), 0);
    std::string body;
    EXPECT_EQ(net.HttpGet("http://127.0.0.1:" + std::to_string(deadPort()) + "/", body),
              CURLE_UNSUPPORTED_PROTOCOL);
}

TEST(RegNetPlain, NoHandleNoRequest)
{
    CRegNet net;
    std::string body;
    EXPECT_EQ(net.HttpGet("https://localhost/", body), CURLE_FAILED_INIT);
    net.SetProxy(3, "h", 1, "u", "p");   // stored only
    EXPECT_EQ(net.Proxy().type, 3);
    EXPECT_EQ(net.Proxy().user, "u");
}

TEST(RegNetEscape, PercentUrl)
{
    CRegNet net;
    const struct { const char* in; const char* out; } rows[] = {
        {"1.0.2", "1.0.2"}, {"a b", "a%20b"}, {"a/b", "a%2Fb"}, {"p:q", "p%3Aq"},
        {"-._~", "-._~"}, {"", ""}, {"\xc3\xa9", "%C3%A9"}};
    for (const auto& r : rows)
        EXPECT_EQ(net.PercentUrl(r.in), r.out) << r.in;
}

TEST(RegNetWrite, CallbackAppendsWithinTheLimit)
{
    std::string body;
    CRegNet::WriteTarget target {&body, 6};
    char data[] = "abcd";
    EXPECT_EQ(Curl_Write_Func(data, 1, 4, &target), 4u);
    EXPECT_EQ(Curl_Write_Func(data, 2, 2, &target), 0u);   // would pass the limit
    EXPECT_EQ(Curl_Write_Func(nullptr, 1, 4, &target), 4u);
    EXPECT_EQ(Curl_Write_Func(data, 1, 4, nullptr), 4u);
    EXPECT_EQ(body, "abcd");
}

} // namespace
