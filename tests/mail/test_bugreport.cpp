// The bug-report thread end to end: against a real SMTP server (aiosmtpd, implicit TLS and
// STARTTLS) the report arrives intact; against the scripted peer the failure, stop and
// one-at-a-time rules hold. The account and the test CA come from services.conf.
#include "AiosmtpdServer.h"
#include "TestSupport.h"
#include "ScriptedSmtpPeer.h"

#include "emailaddress.h"
#include "mimeattachment.h"
#include "mimemessage.h"
#include "mimetext.h"
#include "smtpclient.h"

#include "ServicesConfig.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QTcpServer>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using melodrix::ServicesConfig;
using melodrix::test::PeerScript;
using melodrix::test::ScriptedSmtpPeer;
using melodrix::test::TestPki;

namespace {

const QString kUser = QStringLiteral("reports@example.org");
// The colon and the space check that the password survives the quoted value in services.conf and
// the login.
const QString kPassword = QStringLiteral("pa:ss word");
const QString kRecipient = QStringLiteral("support@example.org");

using AiosmtpdServer = melodrix::test::AiosmtpdServer;

QByteArray partData(const QJsonObject& part)
{
    return AiosmtpdServer::partData(part);
}

QStringList stringList(const QJsonValue& v)
{
    return AiosmtpdServer::stringList(v);
}

using melodrix::test::waitUntil;

// What one run of the thread reported through its signals. result starts as true, so a test that
// expects a failure cannot pass on the default value when no result signal came.
struct Outcome {
    bool finished = false;
    bool result = true;
    QString path;
    void* op = nullptr;
    QList<QPair<qint64, qint64>> progress;
    int limitStops = 0;
};

} // namespace

// Fixture for the thread tests. The usual order is: start a server or peer, write its port with
// writeServices(), fill a report(), load the account() and run() the thread.
class BugreportTest : public melodrix::test::HomeTest {
protected:
    // The certificates are static and made once for the suite; the flag skips the work when they
    // already exist.
    static void SetUpTestSuite()
    {
        if (!s_pkiOk)
            s_pkiOk = melodrix::test::sharedTestPki(s_pki);
    }
    // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test here runs without
    // certificates.
    void SetUp() override { ASSERT_TRUE(s_pkiOk); }

    // services.conf as the user writes it: the account, the recipient and the test CA.
    void writeServices(quint16 port, const QString& password = kPassword)
    {
        const QString path = ServicesConfig::defaultPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The four strings go into one arg() call, which replaces them together. With chained
        // calls, a "%4" inside the user name or password would be taken for a placeholder.
        const QString text = QStringLiteral("[mail]\nhost=127.0.0.1\nport=%1\nuser=%2\n"
                                            "password=\"%3\"\nrecipient=%4\n[tls]\nca_file=%5\n")
                                 .arg(port)
                                 .arg(kUser, password, kRecipient, s_pki.caCert);
        f.write(text.toUtf8());
        f.close();
        // The file holds a password, so only its owner may read or write it.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Only names the log file and does not create it; a test that wants an attachment calls
    // writeLog() with that path. The description holds bare line feeds, a line with a single dot,
    // which SMTP would take for the end of the message unless it is stuffed, and letters outside
    // ASCII.
    tagBugReporterInfo report()
    {
        tagBugReporterInfo info;
        info.pOperator = &m_operator;
        info.strLogFile = home.path(QStringLiteral("report.zip"));
        info.strName = QStringLiteral("Ann");
        info.strEmail = QStringLiteral("ann@example.net");
        info.strDescription = QStringLiteral("It stopped.\n.\nПривет, 音楽\n");
        info.strAppName = QStringLiteral("Melodrix");
        return info;
    }

    // Reads the account back from services.conf, so writeServices() must come first. It also fills
    // the recipient, info.strToEmail, as a side effect.
    tagSmtpServerInfo account(tagBugReporterInfo& info)
    {
        tagSmtpServerInfo server;
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions need a function that
        // returns void.
        EXPECT_TRUE(smtpServerInfoFromConfig(ServicesConfig::load(), server, info.strToEmail));
        return server;
    }

    QByteArray writeLog(const QString& path)
    {
        QByteArray bytes;
        // 31 is odd, so each run of 256 bytes holds every byte value once, among them NUL, CR and
        // LF; for i = 9 the product 279 is cut to 23. Any text conversion on the way would change
        // the log.
        for (int i = 0; i < 5000; ++i)
            bytes += static_cast<char>((i * 31) & 0xff);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return bytes;
    }

    // Runs the thread to its end and collects its signals. The lambdas have no receiver object, so
    // Qt calls them directly in the emitting thread. A time-out is not reported here: callers
    // check out.finished before they look at the rest.
    Outcome run(BugreportThread& thread, int waitMs = 20000)
    {
        Outcome out;
        QObject::connect(&thread, &BugreportThread::updateResultUI,
                         [&out](bool r, const QString& p, void* op) {
                             out.finished = true;
                             out.result = r;
                             out.path = p;
                             out.op = op;
                         });
        QObject::connect(&thread, &BugreportThread::progress,
                         [&out](qint64 a, qint64 b, void*) { out.progress.append({a, b}); });
        QObject::connect(&thread, &BugreportThread::limitStop,
                         [&out](void*) { ++out.limitStops; });
        thread.start();
        waitUntil([&out] { return out.finished; }, waitMs);
        // The result signal can arrive while the thread is still running, so its end is awaited
        // separately, for up to waitMs again.
        thread.wait(QDeadlineTimer(waitMs));
        return out;
    }

    static TestPki s_pki;
    static bool s_pkiOk;
    // Only the address matters: it goes in as pOperator and has to come back unchanged with the
    // result.
    int m_operator = 0;
};

TestPki BugreportTest::s_pki;
bool BugreportTest::s_pkiOk = false;

// ---- Against a real server ---------------------------------------------------------------------

TEST_F(BugreportTest, ReportArrivesIntactOverImplicitTls)
{
    AiosmtpdServer server(QStringLiteral("implicit"), s_pki, kUser, kPassword);
    ASSERT_NE(server.port(), 0);
    writeServices(server.port());
    tagBugReporterInfo info = report();
    const QByteArray log = writeLog(info.strLogFile);
    BugreportThread thread(info, account(info));
    const Outcome out = run(thread);

    ASSERT_TRUE(out.finished);
    EXPECT_TRUE(out.result);
    // -1 is what lastError() gives when no error was recorded.
    EXPECT_EQ(thread.lastError(), -1);
    EXPECT_EQ(out.path, info.strLogFile);
    EXPECT_EQ(out.op, &m_operator);
    ASSERT_FALSE(out.progress.isEmpty());
    // The last progress pair has to show the whole amount as sent, so the total measured
    // beforehand must match the bytes really written.
    EXPECT_EQ(out.progress.last().first, out.progress.last().second);
    EXPECT_EQ(out.limitStops, 1);

    const QList<QJsonObject> mails = server.messages();
    ASSERT_EQ(mails.size(), 1);
    const QJsonObject m = mails.first();
    EXPECT_EQ(m.value(QStringLiteral("mail_from")).toString(), kUser);
    EXPECT_EQ(stringList(m.value(QStringLiteral("rcpt_tos"))), QStringList{kRecipient});
    EXPECT_EQ(m.value(QStringLiteral("subject")).toString(),
              QStringLiteral("Ann - ann@example.net -> Melodrix( MAC WEB)"));
    EXPECT_EQ(m.value(QStringLiteral("from")).toString(), QStringLiteral("bug <") + kUser + QLatin1Char('>'));
    EXPECT_EQ(m.value(QStringLiteral("to")).toString(), QStringLiteral("support <") + kRecipient + QLatin1Char('>'));
    // The reporter's address appears in the subject only; replies go to the account that sent the
    // mail.
    EXPECT_FALSE(stringList(m.value(QStringLiteral("header_names"))).contains(QStringLiteral("Reply-To")));
    EXPECT_EQ(m.value(QStringLiteral("content_type")).toString(), QStringLiteral("multipart/related"));
    const QJsonArray parts = m.value(QStringLiteral("parts")).toArray();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts.at(0).toObject().value(QStringLiteral("content_type")).toString(),
              QStringLiteral("text/plain"));
    // The builder sends each line feed as CRLF, so the expected text is converted the same way.
    // The line with the single dot has to come back as one dot, neither doubled nor taken for the
    // end.
    QString sentText = info.strDescription;
    sentText.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    EXPECT_EQ(QString::fromUtf8(partData(parts.at(0).toObject())), sentText);
    const QJsonObject attachment = parts.at(1).toObject();
    EXPECT_EQ(attachment.value(QStringLiteral("filename")).toString(), QStringLiteral("report.zip"));
    EXPECT_EQ(attachment.value(QStringLiteral("disposition")).toString(), QStringLiteral("attachment"));
    EXPECT_EQ(partData(attachment), log);
}

// The line break in the name is removed, not encoded: "Mallory", CRLF and "Bcc:" join into
// "MalloryBcc:" inside the subject. The exact header list and the single envelope recipient show
// that the text gained no meaning of its own.
TEST_F(BugreportTest, NameWithALineBreakAddsNoHeaderAndNoRecipient)
{
    AiosmtpdServer server(QStringLiteral("implicit"), s_pki, kUser, kPassword);
    ASSERT_NE(server.port(), 0);
    writeServices(server.port());
    tagBugReporterInfo info = report();
    info.strName = QStringLiteral("Mallory\r\nBcc: evil@example.com");
    info.strDescription.clear();   // an empty description still gives a text part
    BugreportThread thread(info, account(info));   // and no log file: no attachment
    const Outcome out = run(thread);
    ASSERT_TRUE(out.finished);
    EXPECT_TRUE(out.result);

    const QList<QJsonObject> mails = server.messages();
    ASSERT_EQ(mails.size(), 1);
    const QJsonObject m = mails.first();
    EXPECT_EQ(stringList(m.value(QStringLiteral("rcpt_tos"))), QStringList{kRecipient});
    const QStringList headers = stringList(m.value(QStringLiteral("header_names")));
    EXPECT_EQ(headers, (QStringList{QStringLiteral("From"), QStringLiteral("To"),
                                    QStringLiteral("Subject"), QStringLiteral("MIME-Version"),
                                    QStringLiteral("Content-Type"),
                                    QStringLiteral("Content-Transfer-Encoding")}));
    EXPECT_EQ(m.value(QStringLiteral("subject")).toString(),
              QStringLiteral("MalloryBcc: evil@example.com - ann@example.net -> Melodrix( MAC WEB)"));
    const QJsonArray parts = m.value(QStringLiteral("parts")).toArray();
    // The thread leaves out an attachment whose file does not exist. MimeAttachment by itself
    // would have given a part with an empty body.
    ASSERT_EQ(parts.size(), 1);
    EXPECT_TRUE(partData(parts.at(0).toObject()).isEmpty());
}

// Drives SmtpClient directly, without the thread, to cover the connection type that starts in
// clear and is upgraded to TLS.
TEST_F(BugreportTest, StartTlsClientDeliversTheAttachmentIntact)
{
    AiosmtpdServer server(QStringLiteral("starttls"), s_pki, kUser, kPassword);
    ASSERT_NE(server.port(), 0);
    writeServices(server.port());

    MimeMessage message(true);
    EmailAddress from(kUser, QStringLiteral("bug"));
    EmailAddress to(kRecipient, QStringLiteral("support"));
    message.setSender(&from);
    message.addTo(&to);
    message.setSubject(QStringLiteral("Ann - ann@example.net -> Melodrix( MAC WEB)"));
    MimeText text(QStringLiteral("attached"));
    QByteArray bytes;
    // Counts down from 255 to 0 again and again: 3000 bytes are 11 full rounds of 256 and 184
    // bytes more, so each byte value occurs.
    for (int i = 0; i < 3000; ++i)
        bytes += static_cast<char>(255 - (i & 0xff));
    MimeAttachment attachment(bytes, QStringLiteral("log.bin"));
    message.addPart(&text);
    message.addPart(&attachment);

    SmtpClient client(QStringLiteral("127.0.0.1"), server.port(), SmtpClient::TlsConnection);
    // This configuration comes from services.conf, whose ca_file names the test CA, and is set
    // before connecting so that the handshake can use it.
    client.setSslConfiguration(ServicesConfig::load().sslConfiguration());
    client.setAuthMethod(SmtpClient::AuthLogin);
    client.setUser(kUser);
    client.setPassword(kPassword);
    client.CaculateTotalBytes(message);
    // Connecting and logging in are fatal when they fail, since sending makes no sense then. A
    // failed sendMail() is not, so quit() still ends the session.
    ASSERT_TRUE(client.connectToHost());
    ASSERT_TRUE(client.login());
    EXPECT_TRUE(client.sendMail(message));
    client.quit();

    const QList<QJsonObject> mails = server.messages();
    ASSERT_EQ(mails.size(), 1);
    const QJsonObject m = mails.first();
    EXPECT_EQ(m.value(QStringLiteral("mail_from")).toString(), kUser);
    EXPECT_EQ(stringList(m.value(QStringLiteral("rcpt_tos"))), QStringList{kRecipient});
    EXPECT_EQ(m.value(QStringLiteral("subject")).toString(), message.getSubject());
    const QJsonArray parts = m.value(QStringLiteral("parts")).toArray();
    ASSERT_EQ(parts.size(), 2);
    // No line break follows the text: in MIME the CRLF before a boundary belongs to the boundary,
    // not to the part.
    EXPECT_EQ(partData(parts.at(0).toObject()), QByteArray("attached"));
    EXPECT_EQ(parts.at(1).toObject().value(QStringLiteral("filename")).toString(),
              QStringLiteral("log.bin"));
    EXPECT_EQ(partData(parts.at(1).toObject()), bytes);
}

// A long name, address and attachment name: every line is folded within 78 characters (nothing
// near mail's 998-octet limit) and the server reads each value back intact.
TEST_F(BugreportTest, LongHeaderValuesAreFoldedAndArriveIntact)
{
    AiosmtpdServer server(QStringLiteral("implicit"), s_pki, kUser, kPassword);
    ASSERT_NE(server.port(), 0);
    writeServices(server.port());
    tagBugReporterInfo info = report();
    // The 700 letters without a space cannot be folded at a word, and the 40 characters of three
    // UTF-8 bytes each need encoding. With the address of 212 characters and the fixed text, the
    // subject comes to 982 characters.
    info.strName = QString(700, QLatin1Char('N')) + QStringLiteral(" Ann ") + QString(40, QChar(0x97F3));
    info.strEmail = QString(200, QLatin1Char('a')) + QStringLiteral("@example.net");
    // The file name has 102 characters, or 132 bytes in UTF-8, which stays below the usual limit
    // of 255 bytes for a name on disk.
    info.strLogFile = home.path(QString(60, QLatin1Char('r')) + QStringLiteral(" report ")
                                + QString(30, QChar(0x00E9)) + QStringLiteral(".zip"));
    const QByteArray log = writeLog(info.strLogFile);
    BugreportThread thread(info, account(info));
    const Outcome out = run(thread);
    ASSERT_TRUE(out.finished);
    EXPECT_TRUE(out.result);

    const QList<QJsonObject> mails = server.messages();
    ASSERT_EQ(mails.size(), 1);
    const QJsonObject m = mails.first();
    EXPECT_EQ(m.value(QStringLiteral("subject")).toString(),
              info.strName + QStringLiteral(" - ") + info.strEmail
                  + QStringLiteral(" -> Melodrix( MAC WEB)"));
    const QJsonArray parts = m.value(QStringLiteral("parts")).toArray();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts.at(1).toObject().value(QStringLiteral("filename")).toString(),
              QFileInfo(info.strLogFile).fileName());
    EXPECT_EQ(partData(parts.at(1).toObject()), log);
    // The server hands the raw message over as Base64 inside its JSON, so the line ends can be
    // checked as they were received.
    const QByteArray raw = QByteArray::fromBase64(m.value(QStringLiteral("raw")).toString().toLatin1());
    for (const QByteArray& line : raw.split('\n'))
        EXPECT_LE(line.size(), 79) << line.toStdString();   // 78 and the CR
}

// ---- Failures, stops and the one-at-a-time rule ------------------------------------------------

TEST_F(BugreportTest, RefusedLoginStillQuitsAndFails)
{
    PeerScript s;
    s.implicitTls = true;
    s.certFile = s_pki.serverCert;
    s.keyFile = s_pki.serverKey;
    // Only the login reply differs from the defaults; any other step would succeed, so the failure
    // can come from nowhere else.
    s.authReply = "535 5.7.8 no\r\n";
    ScriptedSmtpPeer peer(s);
    writeServices(peer.port());
    tagBugReporterInfo info = report();
    BugreportThread thread(info, account(info));
    const Outcome out = run(thread);
    ASSERT_TRUE(out.finished);
    EXPECT_FALSE(out.result);
    EXPECT_EQ(thread.lastError(), SmtpClient::AuthenticationFailedError);
    // The thread may be done before the peer has read QUIT; joining first makes the recordings
    // complete.
    peer.join();
    EXPECT_TRUE(peer.quitSeen());
    for (const QByteArray& line : peer.commands())
        EXPECT_FALSE(line.startsWith("MAIL"));
}

TEST_F(BugreportTest, UnreachableRelayReportsFailure)
{
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    writeServices(port);
    tagBugReporterInfo info = report();
    BugreportThread thread(info, account(info));
    thread.setTimeouts({500, 100, 1000});
    const Outcome out = run(thread);
    ASSERT_TRUE(out.finished);
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.path, info.strLogFile);
    EXPECT_EQ(out.op, &m_operator);
    // A port where nothing listens is reported with the same error code as a connection that timed
    // out.
    EXPECT_EQ(thread.lastError(), SmtpClient::ConnectionTimeoutError);
}

TEST_F(BugreportTest, StopBeforeStartSendsNothing)
{
    PeerScript s;
    s.implicitTls = true;
    s.certFile = s_pki.serverCert;
    s.keyFile = s_pki.serverKey;
    // With no client, the peer waits for a connection until this time is up, and join() below
    // waits with it; the default would cost 15 seconds.
    s.overallTimeoutMs = 3000;
    ScriptedSmtpPeer peer(s);
    writeServices(peer.port());
    tagBugReporterInfo info = report();
    BugreportThread thread(info, account(info));
    // The stop request comes before start() and has to be remembered, so the run ends with a
    // failure result and not one command reaches the peer.
    thread.ThreadStop();
    const Outcome out = run(thread);
    ASSERT_TRUE(out.finished);
    EXPECT_FALSE(out.result);
    peer.join();
    EXPECT_TRUE(peer.commands().isEmpty());
}

TEST_F(BugreportTest, OneReportAtATimeAndExitStopsTheFinalPhaseInTime)
{
    // The peer's callback uses both semaphores on its own thread. They are declared before the
    // peer so that its destructor, which joins the thread, runs while they still exist.
    QSemaphore reached, release;
    PeerScript s;
    s.implicitTls = true;
    s.certFile = s_pki.serverCert;
    s.keyFile = s_pki.serverKey;
    // Holds the reply to the final dot: the client has sent the whole message and waits for the
    // answer. The limit of 10 seconds lets the peer go on when the test fails before it releases.
    s.beforeReply = [&](const QByteArray& line) {
        if (line == ".\r\n") {
            reached.release();
            release.tryAcquire(1, 10000);
        }
    };
    ScriptedSmtpPeer peer(s);
    writeServices(peer.port());
    tagBugReporterInfo info = report();
    const tagSmtpServerInfo server = account(info);

    BugreportThread first(info, server);
    int firstResults = 0;
    bool firstResult = true;
    QObject::connect(&first, &BugreportThread::updateResultUI, [&](bool r, const QString&, void*) {
        // Counted, so that the refused stop and the later exit can be seen to give one result
        // between them.
        ++firstResults;
        firstResult = r;
    });
    first.start();
    ASSERT_TRUE(reached.tryAcquire(1, 15000));   // the first report is in its final phase
    EXPECT_TRUE(BugreportThread::isSending());
    first.ThreadStop();                          // refused there: the message goes on

    BugreportThread second(info, server);
    // The peer takes a single connection, which the first report holds, so this failure has to
    // come from the one-at-a-time rule within the 5 seconds.
    const Outcome out = run(second, 5000);
    ASSERT_TRUE(out.finished);
    EXPECT_FALSE(out.result);
    EXPECT_TRUE(first.isRunning());

    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(first.stopAndWait(5000));        // exit: cut short, well before the 30 s wait
    // Lets the peer's callback return, so that the peer's destructor need not sit out the rest of
    // the 10 seconds.
    release.release();
    EXPECT_TRUE(waitUntil([&] { return firstResults == 1; }, 5000));
    // Reported as failed although the peer has the whole message: without the final reply the
    // client cannot know that it was accepted.
    EXPECT_FALSE(firstResult);
    EXPECT_FALSE(BugreportThread::isSending());
}

TEST(MailAccount, ComesFromServicesConfigOnlyWhenComplete)
{
    melodrix::test::TempHome home;
    tagSmtpServerInfo server;
    QString to;
    // No services.conf has been written in this fresh home yet, which counts as no account.
    EXPECT_FALSE(smtpServerInfoFromConfig(ServicesConfig::load(), server, to));
    const QString path = ServicesConfig::defaultPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Truncates, so each call replaces the whole file and no key from an earlier case is left
    // over.
    auto write = [&](const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    write("[mail]\nhost=smtp.example.org\nuser=u@example.org\npassword=p\nrecipient=r@example.org\n");
    ASSERT_TRUE(smtpServerInfoFromConfig(ServicesConfig::load(), server, to));
    EXPECT_EQ(server.strHost, QStringLiteral("smtp.example.org"));
    // The file names neither port nor TLS: the defaults are 465 and an encrypted connection.
    EXPECT_EQ(server.nPort, 465);
    EXPECT_TRUE(server.bSsl);
    EXPECT_EQ(server.strUser, QStringLiteral("u@example.org"));
    EXPECT_EQ(to, QStringLiteral("r@example.org"));
    // 70000 is above 65535, the highest port. The whole account is refused; the default port does
    // not step in.
    write("[mail]\nhost=h\nuser=u\npassword=p\nrecipient=r\nport=70000\n");
    EXPECT_FALSE(smtpServerInfoFromConfig(ServicesConfig::load(), server, to));
    // The password is missing here; a partly filled section is no account.
    write("[mail]\nhost=h\nuser=u\nrecipient=r\n");
    EXPECT_FALSE(smtpServerInfoFromConfig(ServicesConfig::load(), server, to));
}
