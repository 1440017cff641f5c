// The SMTP client against a scripted peer on 127.0.0.1: replies, time-outs, authentication, TLS
// (test CA made here, trusted through services.conf), stops and progress.
#include "TestSupport.h"
#include "ScriptedSmtpPeer.h"

#include "emailaddress.h"
#include "mimemessage.h"
#include "mimetext.h"
#include "smtpclient.h"

#include "ServicesConfig.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

using melodrix::ServicesConfig;
using melodrix::test::PeerScript;
using melodrix::test::ScriptedSmtpPeer;
using melodrix::test::TestPki;

namespace {

// Reduces each received line to its first word, so that a test can compare the order of commands
// without their arguments. A line with a space is cut there; one without loses its last two bytes,
// taken to be the CRLF: "QUIT\r\n" has six bytes and gives "QUIT", and the end-of-data line gives
// ".". Lines must therefore still carry their line ends.
QList<QByteArray> verbs(const QList<QByteArray>& lines)
{
    QList<QByteArray> out;
    for (const QByteArray& l : lines)
        out.append(l.left(l.indexOf(' ') < 0 ? l.size() - 2 : l.indexOf(' ')));
    return out;
}

// Undoes SMTP dot stuffing on the receiving side. Splitting at '\n' leaves the '\r' on each piece,
// and a '\n' is put back after every piece, including the one behind the last break, so the final
// chop removes the one too many: "a\r\n..\r\n" comes back as "a\r\n.\r\n".
QByteArray unstuffed(const QByteArray& data)
{
    QByteArray out;
    for (const QByteArray& line : data.split('\n'))
        out += (line.startsWith("..") ? line.mid(1) : line) + '\n';
    out.chop(1);
    return out;
}

} // namespace

// Fixture for all tests here, used directly or as a base. A test takes script(), changes what it
// needs, starts the peer, and passes the peer's port to client(). Whatever the client signals
// lands in errors, progress and limitStops, to be checked after the blocking calls return.
class SmtpClientTest : public melodrix::test::HomeTest {
protected:
    // Runs once for this suite and again for each derived one, since they inherit it. The static
    // flag lets them share one set of certificates; after a failure the next suite tries again.
    static void SetUpTestSuite()
    {
        if (!s_pkiOk)
            s_pkiOk = melodrix::test::sharedTestPki(s_pki);
    }
    // A suite-level set-up only stores its result, so the failure is raised here, where a fatal
    // assertion keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(s_pkiOk); }

    // The test CA reaches the client the way it reaches the program: through services.conf.
    QSslConfiguration trusted() const
    {
        const QString path = ServicesConfig::defaultPath();
        // Opening a file for writing does not create missing directories.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[tls]\nca_file=" + QFile::encodeName(s_pki.caCert) + "\n");
        // Closing flushes the buffered text to disk, which load() needs because it reads the file
        // by itself.
        f.close();
        return ServicesConfig::load().sslConfiguration();
    }

    // The server certificate is filled in for plain scripts too, because STARTTLS needs it later
    // in the same connection. The caller gets its own copy and may change any field before the
    // peer starts.
    PeerScript script(bool implicitTls = false) const
    {
        PeerScript s;
        s.implicitTls = implicitTls;
        s.certFile = s_pki.serverCert;
        s.keyFile = s_pki.serverKey;
        return s;
    }

    // Builds a client that is configured but not yet connected; the TLS settings have to be in
    // place before connectToHost(). The lambdas have no receiver object, so Qt calls them directly
    // in the emitting thread and no event loop is needed. They capture the fixture, which outlives
    // a client held in the test body.
    std::unique_ptr<SmtpClient> client(quint16 port, SmtpClient::ConnectionType type)
    {
        auto c = std::make_unique<SmtpClient>(QStringLiteral("127.0.0.1"), port, type);
        c->setSslConfiguration(trusted());
        c->setUser(QStringLiteral("alice"));
        c->setPassword(QStringLiteral("s3cret"));
        c->setResponseTimeout(2000);
        QObject::connect(c.get(), &SmtpClient::smtpError,
                         [this](SmtpClient::SmtpError e) { errors.push_back(e); });
        QObject::connect(c.get(), &SmtpClient::progress,
                         [this](qint64 a, qint64 b) { progress.emplace_back(a, b); });
        QObject::connect(c.get(), &SmtpClient::limitStop, [this] { ++limitStops; });
        return c;
    }

    // Passes addresses of fixture members, so the message can be sent at any time during the test
    // body. Call it once per test, as each call adds a recipient and a part.
    void fillMessage(const QString& body = QStringLiteral("Hello"))
    {
        message.setSender(&sender);
        message.addTo(&to);
        message.setSubject(QStringLiteral("Report"));
        text.setText(body);
        message.addPart(&text);
    }

    static TestPki s_pki;
    static bool s_pkiOk;

    // Kept in order of arrival and as plain int, so that expectations can be written either as
    // numbers or as enumerators.
    std::vector<int> errors;
    std::vector<std::pair<qint64, qint64>> progress;
    int limitStops = 0;
    EmailAddress sender{QStringLiteral("alice@example.org"), QStringLiteral("bug")};
    EmailAddress to{QStringLiteral("support@example.org"), QStringLiteral("support")};
    MimeText text;
    // Declared after the addresses and the text it is given pointers to, and so destroyed before
    // them.
    MimeMessage message{true};
};

TestPki SmtpClientTest::s_pki;
bool SmtpClientTest::s_pkiOk = false;

// ---- Replies ------------------------------------------------------------------------------

struct GreetingRow {
    const char* name;
    QByteArray greeting;
    // The full expected sequence: an additional, missing or reordered signal fails the row.
    std::vector<int> errors;
    int code;
    // A peer that answers gets time to do so on a loaded machine; silence is waited out quickly.
    int timeoutMs = 2000;
};

class GreetingFailures : public SmtpClientTest,
                         public ::testing::WithParamInterface<GreetingRow> {};

// A failed greeting must end the attempt before EHLO, hence the empty command list. The client is
// destroyed before join() so that its side of the connection is closed when the test waits for the
// peer.
TEST_P(GreetingFailures, ConnectFailsWithTheReadersErrorsThenFour)
{
    PeerScript s = script();
    s.greeting = GetParam().greeting;
    ScriptedSmtpPeer peer(s);
    auto c = client(peer.port(), SmtpClient::TcpConnection);
    c->setResponseTimeout(GetParam().timeoutMs);
    EXPECT_FALSE(c->connectToHost());
    EXPECT_EQ(errors, GetParam().errors);
    EXPECT_EQ(c->getResponseCode(), GetParam().code);
    c.reset();
    peer.join();
    EXPECT_TRUE(peer.commands().isEmpty());
}

// Each row ends in a 4, whatever came before it. The error in front follows the first digit of the
// reply: 5 for 554, 4 for 421. The Silence row also fixes how often the client reports before it
// gives up, eleven times. OverlongReply sends 700 lines of 102 bytes, 71400 in all, and then a
// valid last line; the client must fail without getting that far, so the code stays at -1 instead
// of 220.
INSTANTIATE_TEST_SUITE_P(
    Mail, GreetingFailures,
    ::testing::Values(GreetingRow{"Refused554", "554 no service\r\n", {5, 4}, 554},
                      GreetingRow{"Busy421", "421 try later\r\n", {4, 4}, 421},
                      GreetingRow{"Silence", "", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4}, -1, 10},
                      // 70 KB of continuation lines stand for a reply that never ends
                      GreetingRow{"OverlongReply",
                                  (QByteArray("220-") + QByteArray(96, 'x') + "\r\n").repeated(700)
                                      + "220 ok\r\n",
                                  {1, 4}, -1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SmtpClientTest, MultiLineEhloIsReadToItsLastLineAndBareCodeEndsAReply)
{
    PeerScript s = script();
    s.mailReply = "250\r\n";   // a reply of the code alone
    ScriptedSmtpPeer peer(s);
    auto c = client(peer.port(), SmtpClient::TcpConnection);
    // A reader that wanted more than the bare code would run into the time-out, and with this
    // short limit it would do so quickly and leave an entry in errors.
    c->setResponseTimeout(200);
    c->setAuthMethod(static_cast<SmtpClient::AuthMethod>(7));   // no authentication
    fillMessage();
    ASSERT_TRUE(c->connectToHost());
    // Only the last line of the EHLO reply is kept as the response text, which shows that the
    // reader went past the continuation lines.
    EXPECT_EQ(c->getResponseText(), QStringLiteral("250 STARTTLS\r\n"));
    // Succeeds without sending anything, as the command list below has no AUTH. With the default
    // method, login() on such an unencrypted connection fails; see
    // NoCredentialsOverAPlainConnection.
    EXPECT_TRUE(c->login());
    EXPECT_TRUE(c->sendMail(message));
    c->quit();
    EXPECT_TRUE(errors.empty());
    c.reset();
    peer.join();
    EXPECT_EQ(verbs(peer.commands()),
              (QList<QByteArray>{"EHLO", "MAIL", "RCPT", "DATA", ".", "QUIT"}));
    EXPECT_EQ(peer.commands().first(), QByteArray("EHLO localhost\r\n"));
}

// ---- TLS and authentication -------------------------------------------------------------------

namespace {
std::mutex g_loggedLock;   // the peer's thread may log too
QStringList g_logged;
// A Qt message handler is a plain function pointer and cannot capture, so the lines go to a global
// list.
void collect(QtMsgType, const QMessageLogContext&, const QString& text)
{
    std::lock_guard lock(g_loggedLock);
    g_logged.append(text);
}
} // namespace

TEST_F(SmtpClientTest, StartTlsUpgradesThenSendsEverythingAndLogsNoCredential)
{
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    ScriptedSmtpPeer peer(script());
    auto c = client(peer.port(), SmtpClient::TlsConnection);
    fillMessage();
    ASSERT_TRUE(c->connectToHost());
    ASSERT_TRUE(c->login());
    EXPECT_TRUE(c->sendMail(message));
    c->quit();
    c.reset();
    peer.join();
    // Restored only after join(), when the peer's thread can no longer log. For the same reason
    // the loop below reads the list without the lock.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(peer.tlsEstablished());
    // EHLO appears twice because the session starts afresh once TLS is up, and AUTH comes only
    // after that.
    EXPECT_EQ(verbs(peer.commands()), (QList<QByteArray>{"EHLO", "STARTTLS", "EHLO", "AUTH",
                                                         "MAIL", "RCPT", "DATA", ".", "QUIT"}));
    for (const QString& line : std::as_const(g_logged)) {
        EXPECT_FALSE(line.contains(QStringLiteral("s3cret")));
        // The token that AuthPlainSendsOneExactLineOverImplicitTls expects, without its padding,
        // so that it is found with or without the '=' signs.
        EXPECT_FALSE(line.contains(QStringLiteral("AGFsaWNlAHMzY3JldA")));
        EXPECT_FALSE(line.contains(QStringLiteral("AUTH")));
    }
}

TEST_F(SmtpClientTest, StartTlsWithBytesAfterItsReplyIsRefused)
{
    PeerScript s = script();
    // The second line arrives in plain text ahead of the handshake. A client that kept it buffered
    // would later take it for a reply received over TLS.
    s.startTlsReply = "220 ready\r\n250 injected by a man in the middle\r\n";
    ScriptedSmtpPeer peer(s);
    auto c = client(peer.port(), SmtpClient::TlsConnection);
    EXPECT_FALSE(c->connectToHost());
    EXPECT_EQ(errors, std::vector<int>{SmtpClient::ServerError});
    c.reset();
    peer.join();
    // Nothing follows STARTTLS: neither a second EHLO nor credentials.
    EXPECT_EQ(verbs(peer.commands()), (QList<QByteArray>{"EHLO", "STARTTLS"}));
}

// Compares whole lines rather than verbs, because the encoding and the line end matter here. No
// method is set, so this also fixes AUTH PLAIN as the default. There is no QUIT, since the client
// is destroyed without quit().
TEST_F(SmtpClientTest, AuthPlainSendsOneExactLineOverImplicitTls)
{
    ScriptedSmtpPeer peer(script(true));
    auto c = client(peer.port(), SmtpClient::SslConnection);
    ASSERT_TRUE(c->connectToHost());
    EXPECT_TRUE(c->login());
    c.reset();
    peer.join();
    EXPECT_EQ(peer.commands(), (QList<QByteArray>{"EHLO localhost\r\n",
                                                  "AUTH PLAIN AGFsaWNlAHMzY3JldA==\r\n"}));
}

// Unlike PLAIN, this method takes a line for the user name and another for the password, each
// after its own reply from the peer.
TEST_F(SmtpClientTest, AuthLoginExchange)
{
    ScriptedSmtpPeer peer(script(true));
    auto c = client(peer.port(), SmtpClient::SslConnection);
    c->setAuthMethod(SmtpClient::AuthLogin);
    ASSERT_TRUE(c->connectToHost());
    EXPECT_TRUE(c->login());
    c.reset();
    peer.join();
    EXPECT_EQ(peer.commands(), (QList<QByteArray>{"EHLO localhost\r\n", "AUTH LOGIN\r\n",
                                                  "YWxpY2U=\r\n", "czNjcmV0\r\n"}));
}

TEST_F(SmtpClientTest, RefusedLoginFailsAndQuitStillGoesOut)
{
    PeerScript s = script(true);
    s.authReply = "535 5.7.8 bad credentials\r\n";
    ScriptedSmtpPeer peer(s);
    auto c = client(peer.port(), SmtpClient::SslConnection);
    ASSERT_TRUE(c->connectToHost());
    EXPECT_FALSE(c->login());
    // Two reports for one refusal: the first for the 5xx reply itself, the second from the login
    // that failed because of it.
    EXPECT_EQ(errors, (std::vector<int>{SmtpClient::ClientError,
                                        SmtpClient::AuthenticationFailedError}));
    // A refused login leaves the connection open, so the session can still be closed in an orderly
    // way.
    c->quit();
    c.reset();
    peer.join();
    EXPECT_TRUE(peer.quitSeen());
}

TEST_F(SmtpClientTest, NoCredentialsOverAPlainConnection)
{
    ScriptedSmtpPeer peer(script());
    auto c = client(peer.port(), SmtpClient::TcpConnection);
    ASSERT_TRUE(c->connectToHost());
    EXPECT_FALSE(c->login());
    // One error only, in contrast to a refused login: the client gives up by itself before sending
    // AUTH, so there is no reply to report.
    EXPECT_EQ(errors, std::vector<int>{SmtpClient::AuthenticationFailedError});
    c->quit();
    c.reset();
    peer.join();
    EXPECT_EQ(verbs(peer.commands()), (QList<QByteArray>{"EHLO", "QUIT"}));
}

struct CertRow {
    const char* name;
    bool implicitTls;
    // Pointers to members rather than paths, because the rows are built when the tests are
    // registered, before SetUpTestSuite() has filled s_pki. The test body applies them to it.
    QString TestPki::*cert;
    QString TestPki::*key;
};
class CertificateFailures : public SmtpClientTest,
                            public ::testing::WithParamInterface<CertRow> {};

TEST_P(CertificateFailures, UnverifiedPeerFailsTheConnection)
{
    PeerScript s = script(GetParam().implicitTls);
    s.certFile = s_pki.*(GetParam().cert);
    s.keyFile = s_pki.*(GetParam().key);
    ScriptedSmtpPeer peer(s);
    auto c = client(peer.port(), GetParam().implicitTls ? SmtpClient::SslConnection
                                                        : SmtpClient::TlsConnection);
    EXPECT_FALSE(c->connectToHost());
    // A failed verification is reported under the same error as a connection that could not be
    // made, and only once.
    EXPECT_EQ(errors, std::vector<int>{SmtpClient::ConnectionTimeoutError});
    c.reset();
    peer.join();
    EXPECT_FALSE(peer.tlsEstablished());
    // With implicit TLS the handshake comes first, so not one command arrives. With STARTTLS the
    // plain part of the exchange is seen, and the session ends before the second EHLO, so no
    // credentials are sent in either case.
    if (GetParam().implicitTls)
        EXPECT_TRUE(peer.commands().isEmpty());
    else
        EXPECT_EQ(verbs(peer.commands()), (QList<QByteArray>{"EHLO", "STARTTLS"}));
}

INSTANTIATE_TEST_SUITE_P(
    Mail, CertificateFailures,
    ::testing::Values(
        CertRow{"UntrustedCaImplicit", true, &TestPki::otherServerCert, &TestPki::otherServerKey},
        CertRow{"WrongHostImplicit", true, &TestPki::wrongHostCert, &TestPki::wrongHostKey},
        CertRow{"UntrustedCaStartTls", false, &TestPki::otherServerCert,
                &TestPki::otherServerKey}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- Data, stops and progress ------------------------------------------------------------------

TEST_F(SmtpClientTest, DotLinesAreStuffedSoTheDataDoesNotEndEarly)
{
    ScriptedSmtpPeer peer(script(true));
    auto c = client(peer.port(), SmtpClient::SslConnection);
    fillMessage(QStringLiteral("first\n.\nlast\n..x"));
    ASSERT_TRUE(c->connectToHost());
    ASSERT_TRUE(c->login());
    EXPECT_TRUE(c->sendMail(message));
    c.reset();
    peer.join();
    const QByteArray data = peer.data();
    // The lone dot in the body becomes "..", and "..x" becomes "...x": every line that starts with
    // a dot gains one. The line breaks go out as CRLF although the body was written with '\n'.
    EXPECT_TRUE(data.contains("\r\n..\r\n"));
    EXPECT_TRUE(data.contains("\r\n...x\r\n"));
    // Apart from the stuffing, the data is the message text plus the CRLF that must precede the
    // final dot.
    EXPECT_EQ(unstuffed(data), message.toString().toUtf8() + "\r\n");
}

TEST_F(SmtpClientTest, StopBeforeTheFinalPhaseEndsTheExchange)
{
    PeerScript s = script(true);
    // The script has to be complete before the peer starts, and the client needs the peer's port,
    // so the callback reaches the client through a pointer set later. It is atomic because the
    // callback and the test body may run on different threads.
    std::atomic<SmtpClient*> target{nullptr};
    // Starts at -1 so that a callback that never ran differs from a refused stop (0) and an
    // accepted one (1).
    std::atomic<int> stopResult{-1};
    s.beforeReply = [&](const QByteArray& line) {
        // The stop comes while the client is waiting for the reply to MAIL, which is before any
        // message data has gone out.
        if (line.startsWith("MAIL"))
            stopResult = target.load()->StopSocket() ? 1 : 0;
    };
    ScriptedSmtpPeer peer(s);
    auto c = client(peer.port(), SmtpClient::SslConnection);
    target = c.get();
    fillMessage();
    ASSERT_TRUE(c->connectToHost());
    ASSERT_TRUE(c->login());
    EXPECT_FALSE(c->sendMail(message));
    EXPECT_EQ(stopResult.load(), 1);
    EXPECT_EQ(c->getResponseCode(), -1);
    EXPECT_EQ(limitStops, 0);
    c->quit();
    c.reset();
    peer.join();
    // No RCPT follows, and the later quit() sends nothing because the connection is already gone.
    EXPECT_EQ(verbs(peer.commands()), (QList<QByteArray>{"EHLO", "AUTH", "MAIL"}));
}

TEST_F(SmtpClientTest, StopDuringTheFinalPhaseIsRefusedAndTheMessageCompletes)
{
    PeerScript s = script(true);
    std::atomic<SmtpClient*> target{nullptr};
    std::atomic<int> stopResult{-1};
    s.beforeReply = [&](const QByteArray& line) {
        // Once the end-of-data line is out, the peer may accept the message whatever the client
        // does. StopSocket() therefore returns false, limitStop is signalled once, and sendMail()
        // goes on to success.
        if (line == ".\r\n")
            stopResult = target.load()->StopSocket() ? 1 : 0;
    };
    ScriptedSmtpPeer peer(s);
    auto c = client(peer.port(), SmtpClient::SslConnection);
    target = c.get();
    fillMessage();
    ASSERT_TRUE(c->connectToHost());
    ASSERT_TRUE(c->login());
    EXPECT_TRUE(c->sendMail(message));
    EXPECT_EQ(stopResult.load(), 0);
    EXPECT_EQ(limitStops, 1);
    c->quit();
    c.reset();
    peer.join();
    EXPECT_TRUE(peer.quitSeen());
}

class LastProgress : public SmtpClientTest, public ::testing::WithParamInterface<QByteArray> {};

TEST_P(LastProgress, IsTotalOfTotalOnceQuitIsReached)
{
    PeerScript s = script(true);
    s.endReply = GetParam();
    ScriptedSmtpPeer peer(s);
    auto c = client(peer.port(), SmtpClient::SslConnection);
    fillMessage(QString(2000, QLatin1Char('m')));
    // Called before sending, as the total it works out is the second value of every progress
    // report.
    c->CaculateTotalBytes(message);
    ASSERT_TRUE(c->connectToHost());
    ASSERT_TRUE(c->login());
    EXPECT_EQ(c->sendMail(message), GetParam().startsWith("250"));
    // Part of what is tested: the last report must be total of total after quit(), even when the
    // peer rejected the message and sendMail() returned false.
    c->quit();
    // Must be fatal, since back() on an empty vector is undefined.
    ASSERT_FALSE(progress.empty());
    const qint64 total = progress.back().second;
    // The body alone has 2000 characters, and the headers count as well.
    EXPECT_GT(total, 2000);
    EXPECT_EQ(progress.back(), std::make_pair(total, total));
    for (const auto& [value, all] : progress) {
        EXPECT_EQ(all, total);
        EXPECT_LE(value, total);
        EXPECT_GE(value, 0);
    }
}

// The replies contain spaces and line ends, which are not allowed in test names, so the rows are
// named by their code.
INSTANTIATE_TEST_SUITE_P(Mail, LastProgress,
                         ::testing::Values(QByteArray("250 queued\r\n"),
                                           QByteArray("554 rejected\r\n")),
                         [](const auto& row) { return row.param.left(3).toStdString() == "250"
                                                          ? std::string("Accepted")
                                                          : std::string("Refused"); });
