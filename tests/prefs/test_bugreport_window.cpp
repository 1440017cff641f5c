// The bug report as the main window runs it: the dialog (address check, the typed text kept),
// the archive built from an allow-list, and the report end to end with Debian's aiosmtpd over
// implicit TLS (test CA), every outcome shown -- sent, failed with the reason, not configured,
// refused while another report is being sent.
#include "PrefsFixture.h"

#include "mainservices.h"
#include "option.h"
#include "reportarchive.h"

#include "AiosmtpdServer.h"
#include "ScriptedSmtpPeer.h"
#include "Plist.h"
#include "ServicesConfig.h"
#include "appguide.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTextEdit>

using namespace prefstest;
using melodrix::test::AiosmtpdServer;

namespace {

const QString kUser = QStringLiteral("reports@example.org");
const QString kPassword = QStringLiteral("mail-secret-42");
const QString kRecipient = QStringLiteral("support@example.org");

// The members of a .tgz as Python's tarfile reads them: name -> bytes.
QMap<QString, QByteArray> tarMembers(const QString& path)
{
    QByteArray out;
    const int rc = melodrix::test::runProgram(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import base64, json, sys, tarfile\n"
                        "t = tarfile.open(sys.argv[1], 'r:gz')\n"
                        "print(json.dumps({m.name: base64.b64encode(t.extractfile(m).read()).decode()"
                        " for m in t.getmembers() if m.isfile()}))"),
         path},
        &out);
    EXPECT_EQ(rc, 0) << out.toStdString();
    QMap<QString, QByteArray> members;
    const QJsonObject o = QJsonDocument::fromJson(out).object();
    for (auto it = o.begin(); it != o.end(); ++it)
        members.insert(it.key(), QByteArray::fromBase64(it.value().toString().toLatin1()));
    return members;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QStringList archivesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("vornik_log_*")}, QDir::Files);
}

// Enters the description as the user does (focus first, so the hint goes), then types.
void typeDescription(CBugReport* dialog, const QString& text)
{
    auto* description = child<QTextEdit>(dialog, "BugReportDes");
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(description, &in);
    description->insertPlainText(text);
}

void fillAndReport(CBugReport* dialog, const QString& name, const QString& email, const QString& description)
{
    child<QLineEdit>(dialog, "BugReportName")->setText(name);
    child<QLineEdit>(dialog, "BugReportEmail")->setText(email);
    typeDescription(dialog, description);
    child<QPushButton>(dialog, "ReportButton")->click();
}

TEST(ReportArchive, HoldsOnlyTheAllowList)
{
    melodrix::test::TempHome home;
    const QString folder = home.path(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + QStringLiteral("/UI.log"), "ui line\n");
    writeFile(folder + QStringLiteral("/UI_0.log"), "older ui line\n");
    QByteArray big(3 * 1024 * 1024, 'x');
    big.append("END");
    writeFile(folder + QStringLiteral("/MM.log"), big);
    writeFile(folder + QStringLiteral("/services.conf"), "[mail]\npassword=mail-secret-42\n");
    writeFile(folder + QStringLiteral("/MusicLibrary.db"), "SQLite format 3");
    writeFile(folder + QStringLiteral("/other.dat"), "data");
    writeFile(folder + QStringLiteral("/notes.log"), "not ours");
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/services.conf"), folder + QStringLiteral("/UI_1.log")));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/UI_2.log")));
    QVariantMap settings;
    settings.insert(QStringLiteral("Language"), QStringLiteral("de"));
    settings.insert(QStringLiteral("Genernal"), 5);
    settings.insert(QStringLiteral("Proxy_pass"), QStringLiteral("proxy-secret"));
    settings.insert(QStringLiteral("Proxy_host"), QStringLiteral("proxy.internal"));
    settings.insert(QStringLiteral("Proxy_name"), QStringLiteral("bob"));
    ASSERT_TRUE(melodrix::plist::writeFile(folder + QStringLiteral("/melodrix.plist"), settings));

    const QString path = melodrix::prefs::BuildReportArchive(folder);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).absolutePath(), folder);
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    const QString second = melodrix::prefs::BuildReportArchive(folder);
    EXPECT_NE(second, path);   // a new file each time

    const QMap<QString, QByteArray> members = tarMembers(path);
    EXPECT_EQ(members.keys(), (QStringList{QStringLiteral("MM.log"), QStringLiteral("UI.log"),
                                           QStringLiteral("UI_0.log"), QStringLiteral("melodrix.plist")}));
    EXPECT_EQ(members.value(QStringLiteral("UI.log")), QByteArray("ui line\n"));
    EXPECT_EQ(members.value(QStringLiteral("MM.log")).size(), melodrix::prefs::kMaxFileBytes);
    EXPECT_TRUE(members.value(QStringLiteral("MM.log")).endsWith("END"));   // the newest part
    const QVariantMap kept = melodrix::plist::parse(members.value(QStringLiteral("melodrix.plist"))).toMap();
    EXPECT_EQ(kept.value(QStringLiteral("Language")).toString(), QStringLiteral("de"));
    EXPECT_EQ(kept.value(QStringLiteral("Genernal")).toInt(), 5);
    for (const char* key : {"Proxy_pass", "Proxy_host", "Proxy_name"})
        EXPECT_FALSE(kept.contains(QLatin1String(key))) << key;
    for (const QByteArray& bytes : members)
        EXPECT_FALSE(bytes.contains("secret"));
}

class BugReportTest : public PrefsTest {
protected:
    static void SetUpTestSuite()
    {
        if (!s_pkiOk)
            s_pkiOk = melodrix::test::sharedTestPki(s_pki);
    }
    void SetUp() override
    {
        PrefsTest::SetUp();
        ASSERT_TRUE(s_pkiOk);
        g_strAppName = QStringLiteral("Melodrix");
        CConfig::instance();   // makes the data folder
        melodrix::SetRevealHooks({[this](const QUrl& item) {
                                      revealed.append(item.toLocalFile());
                                      return true;
                                  },
                                  {}});
    }
    void TearDown() override
    {
        melodrix::SetRevealHooks({});
        PrefsTest::TearDown();
    }

    void writeServices(quint16 port, const QString& password = kPassword)
    {
        const QString path = melodrix::ServicesConfig::defaultPath();
        writeFile(path, QStringLiteral("[mail]\nhost=127.0.0.1\nport=%1\nuser=%2\npassword=%3\n"
                                       "recipient=%4\n[tls]\nca_file=%5\n")
                            .arg(port)
                            .arg(kUser, password, kRecipient, s_pki.caCert)
                            .toUtf8());
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    static melodrix::test::TestPki s_pki;
    static bool s_pkiOk;
    QWidget mainWindow;
    QStringList revealed;
};

melodrix::test::TestPki BugReportTest::s_pki;
bool BugReportTest::s_pkiOk = false;

TEST_F(BugReportTest, DialogKeepsWhatWasTypedAndChecksTheAddress)
{
    QString warning, afterWarning;
    const QString typed = QStringLiteral("Stopped at 10:30: no sound");
    ModalScript script({
        on<CBugReport>([&](CBugReport* d) { fillAndReport(d, QStringLiteral("Ann: B"), QStringLiteral("ann.example.net"), typed); }),
        answerBox(&warning),
        on<CBugReport>([&](CBugReport* d) {
            auto* description = child<QTextEdit>(d, "BugReportDes");
            // The window loses focus and gets it back: the text stays.
            QEvent deactivate(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(d, &deactivate);
            QFocusEvent out(QEvent::FocusOut), in(QEvent::FocusIn);
            QCoreApplication::sendEvent(description, &out);
            QCoreApplication::sendEvent(description, &in);
            afterWarning = child<QLineEdit>(d, "BugReportName")->text() + QLatin1Char('|')
                           + child<QLineEdit>(d, "BugReportEmail")->text() + QLatin1Char('|')
                           + description->toPlainText();
            child<QLineEdit>(d, "BugReportEmail")->setText(QStringLiteral("ann@example.net"));
            child<QPushButton>(d, "ReportButton")->click();
        }),
    });
    const std::optional<CBugReport::Info> info = CBugReport::GetBugReportInfo(&mainWindow);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(warning, QStringLiteral("Invalid e-mail, please enter a correct one."));
    EXPECT_EQ(afterWarning, QStringLiteral("Ann: B|ann.example.net|") + typed);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->name, QStringLiteral("Ann: B"));
    EXPECT_EQ(info->email, QStringLiteral("ann@example.net"));
    EXPECT_EQ(info->description, typed);

    // Cancel gives nothing; a description never entered is the hint.
    ModalScript cancel({on<CBugReport>([](CBugReport* d) { child<QPushButton>(d, "CancelButton")->click(); })});
    EXPECT_FALSE(CBugReport::GetBugReportInfo(&mainWindow).has_value());
    ModalScript hint({on<CBugReport>([](CBugReport* d) {
        child<QLineEdit>(d, "BugReportEmail")->setText(QStringLiteral("a@b"));
        child<QPushButton>(d, "ReportButton")->click();
    })});
    EXPECT_EQ(CBugReport::GetBugReportInfo(&mainWindow)->description, QStringLiteral("~description here!"));
}

TEST_F(BugReportTest, ReportArrivesWithTheTypedFieldsAndTheArchive)
{
    AiosmtpdServer server(QStringLiteral("implicit"), s_pki, kUser, kPassword);
    ASSERT_NE(server.port(), 0);
    writeServices(server.port());
    writeFile(dataFolder() + QStringLiteral("/UI.log"), "ui line\n");
    CConfig::instance()->SetProxyPassword(QStringLiteral("proxy-secret"));
    CConfig::instance()->Save();
    CMainWindowServices services(&mainWindow, nullptr);

    QString sent;
    const QString description = QStringLiteral("It stopped at 10:30.\nNo sound: \u97f3\u697d");
    ModalScript script({
        on<CBugReport>([&](CBugReport* d) {
            fillAndReport(d, QStringLiteral("Ann: B"), QStringLiteral("ann@example.net"), description);
        }),
        answerBox(&sent),
    });
    services.BugReport();
    EXPECT_TRUE(services.isReportSending());
    ASSERT_TRUE(waitUntil([&] { return script.done(); }, 30000));
    EXPECT_EQ(sent, QStringLiteral("Your bug report has been sent. Thank you!"));
    EXPECT_FALSE(services.isReportSending());
    EXPECT_TRUE(archivesIn(dataFolder()).isEmpty());   // removed after sending

    const QList<QJsonObject> mails = server.messages();
    ASSERT_EQ(mails.size(), 1);
    const QJsonObject m = mails.first();
    EXPECT_EQ(m.value(QStringLiteral("subject")).toString(),
              QStringLiteral("Ann: B - ann@example.net -> Melodrix( MAC WEB)"));
    EXPECT_EQ(AiosmtpdServer::stringList(m.value(QStringLiteral("rcpt_tos"))), QStringList{kRecipient});
    const QJsonArray parts = m.value(QStringLiteral("parts")).toArray();
    ASSERT_EQ(parts.size(), 2);
    QString body = description;
    body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    EXPECT_EQ(QString::fromUtf8(AiosmtpdServer::partData(parts.at(0).toObject())), body);
    const QJsonObject attachment = parts.at(1).toObject();
    EXPECT_TRUE(attachment.value(QStringLiteral("filename")).toString().startsWith(QStringLiteral("vornik_log_")));

    const QString copy = home.path(QStringLiteral("received.tgz"));
    writeFile(copy, AiosmtpdServer::partData(attachment));
    const QMap<QString, QByteArray> members = tarMembers(copy);
    EXPECT_EQ(members.keys(), (QStringList{QStringLiteral("UI.log"), QStringLiteral("melodrix.plist")}));
    EXPECT_EQ(members.value(QStringLiteral("UI.log")), QByteArray("ui line\n"));
    for (const QByteArray& bytes : members) {
        EXPECT_FALSE(bytes.contains("proxy-secret"));
        EXPECT_FALSE(bytes.contains(kPassword.toUtf8()));
    }
}

TEST_F(BugReportTest, RefusedLoginShowsTheReasonAndOffersTheArchive)
{
    CMainWindowServices services(&mainWindow, nullptr);
    for (const QString& choice : {QStringLiteral("Cancel"), QStringLiteral("Continue")}) {
        melodrix::test::PeerScript refusing;
        refusing.implicitTls = true;
        refusing.certFile = s_pki.serverCert;
        refusing.keyFile = s_pki.serverKey;
        refusing.authReply = "535 5.7.8 no\r\n";
        melodrix::test::ScriptedSmtpPeer peer(refusing);
        writeServices(peer.port());
        QString reason, question;
        ModalScript script({
            on<CBugReport>([](CBugReport* d) {
                fillAndReport(d, QStringLiteral("Ann"), QStringLiteral("ann@example.net"), QStringLiteral("x"));
            }),
            answerBox(&reason, &question, choice),
        });
        services.BugReport();
        ASSERT_TRUE(waitUntil([&] { return script.done(); }, 30000));
        EXPECT_EQ(reason, QStringLiteral("The mail server refused the login."));
        EXPECT_EQ(question, QStringLiteral("Bug sending failed. Would you like to send the bug via email manually?"));
        peer.join();
        EXPECT_TRUE(peer.quitSeen());
    }
    // Cancel removed its archive; Continue revealed the other one and kept it.
    const QStringList left = archivesIn(dataFolder());
    ASSERT_EQ(left.size(), 1);
    ASSERT_EQ(revealed.size(), 1);
    EXPECT_EQ(revealed.first(), dataFolder() + QLatin1Char('/') + left.first());
}

TEST_F(BugReportTest, NotConfiguredSaysSoBeforeAnythingIsTyped)
{
    CMainWindowServices services(&mainWindow, nullptr);
    QString box;
    bool dialogShown = false;
    ModalScript script({[&](QWidget* modal) {
        dialogShown = dialogShown || qobject_cast<CBugReport*>(modal);
        return answerBox(&box)(modal);
    }});
    services.BugReport();
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(box, QStringLiteral("Bug reports cannot be sent: no mail account is configured in services.conf."));
    EXPECT_FALSE(services.isReportSending());
}

TEST_F(BugReportTest, SecondReportWhileOneIsSendingIsRefused)
{
    // A relay that takes the connection and never answers the TLS handshake.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    writeServices(silent.serverPort());
    CMainWindowServices services(&mainWindow, nullptr);
    QString refused, failed;
    ModalScript first({
        on<CBugReport>([](CBugReport* d) {
            fillAndReport(d, QStringLiteral("Ann"), QStringLiteral("ann@example.net"), QStringLiteral("x"));
        }),
    });
    services.BugReport();
    ASSERT_TRUE(first.done());
    ASSERT_TRUE(services.isReportSending());

    ModalScript second({answerBox(&refused), answerBox(&failed, nullptr, QStringLiteral("Cancel"))});
    services.BugReport();   // no dialog: refused at once
    EXPECT_EQ(refused, QStringLiteral("A bug report is still being sent. Please wait until it has finished."));
    ASSERT_TRUE(waitUntil([&] { return second.done(); }, 30000));
    EXPECT_EQ(failed, QStringLiteral("The mail server could not be reached."));
    EXPECT_TRUE(archivesIn(dataFolder()).isEmpty());
}

} // namespace
