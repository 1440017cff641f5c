// The bug report's archive and the report end to end with Debian's aiosmtpd over implicit TLS
// (test CA): the archive holds only the allow-list, the message arrives with the typed fields and
// the archive. Both read the archive with Python's tarfile.
#include "BugReportFixture.h"

#include "AiosmtpdServer.h"
#include "Plist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

using namespace prefstest;
using melodrix::test::AiosmtpdServer;

namespace {

// The members of a .tgz as Python's tarfile reads them: name -> bytes.
QMap<QString, QByteArray> tarMembers(const QString& path)
{
    QByteArray out;
    // The contents travel as base64 because JSON can't carry arbitrary bytes. Entries that aren't
    // regular files are left out of the result.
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
    // QMap sorts by name, so the key lists compared in the tests don't depend on the order inside
    // the archive.
    QMap<QString, QByteArray> members;
    const QJsonObject o = QJsonDocument::fromJson(out).object();
    for (auto it = o.begin(); it != o.end(); ++it)
        members.insert(it.key(), QByteArray::fromBase64(it.value().toString().toLatin1()));
    return members;
}
TEST(ReportArchive, HoldsOnlyTheAllowList)
{
    melodrix::test::TempHome home;
    const QString folder = home.path(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + QStringLiteral("/UI.log"), "ui line\n");
    writeFile(folder + QStringLiteral("/UI_0.log"), "older ui line\n");
    // 3 MiB of filler plus the three letters make 3145731 bytes, more than the archive may keep of
    // one file. The letters at the end show which part was kept.
    QByteArray big(3 * 1024 * 1024, 'x');
    big.append("END");
    writeFile(folder + QStringLiteral("/MM.log"), big);
    // Holds a password with the word "secret" in it, which the last loop looks for in each packed
    // file.
    writeFile(folder + QStringLiteral("/services.conf"), "[mail]\npassword=mail-secret-42\n");
    writeFile(folder + QStringLiteral("/MusicLibrary.db"), "SQLite format 3");
    writeFile(folder + QStringLiteral("/other.dat"), "data");
    // Ends in .log like the wanted files, so the suffix alone must not be enough to get in.
    writeFile(folder + QStringLiteral("/notes.log"), "not ours");
    // This link bears the name of a log but leads to the services file; packing what it points to
    // would put the mail password into the report.
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/services.conf"), folder + QStringLiteral("/UI_1.log")));
    // A folder with a log's name must be passed over as well.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/UI_2.log")));
    QVariantMap settings;
    settings.insert(QStringLiteral("Language"), QStringLiteral("de"));
    settings.insert(QStringLiteral("Genernal"), 5);
    // The password value contains "secret" and would be caught by the byte search; host and name
    // don't, so all three are also checked by key.
    settings.insert(QStringLiteral("Proxy_pass"), QStringLiteral("proxy-secret"));
    settings.insert(QStringLiteral("Proxy_host"), QStringLiteral("proxy.internal"));
    settings.insert(QStringLiteral("Proxy_name"), QStringLiteral("bob"));
    ASSERT_TRUE(melodrix::plist::writeFile(folder + QStringLiteral("/melodrix.plist"), settings));

    const QString path = melodrix::prefs::BuildReportArchive(folder);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).absolutePath(), folder);
    // The mask picks out the read bits of group and others; both must be clear because the archive
    // holds logs and settings.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    // The second archive is built right after the first, in the same folder, so its name has to
    // differ even at that pace. The first one is unpacked below.
    const QString second = melodrix::prefs::BuildReportArchive(folder);
    EXPECT_NE(second, path);   // a new file each time

    const QMap<QString, QByteArray> members = tarMembers(path);
    EXPECT_EQ(members.keys(), (QStringList{QStringLiteral("MM.log"), QStringLiteral("UI.log"),
                                           QStringLiteral("UI_0.log"), QStringLiteral("melodrix.plist")}));
    EXPECT_EQ(members.value(QStringLiteral("UI.log")), QByteArray("ui line\n"));
    // The cut is exact: the oversized log keeps precisely the limit, neither less nor a few bytes
    // more.
    EXPECT_EQ(members.value(QStringLiteral("MM.log")).size(), melodrix::prefs::kMaxFileBytes);
    EXPECT_TRUE(members.value(QStringLiteral("MM.log")).endsWith("END"));   // the newest part
    // The settings are parsed from the bytes inside the archive, not from the file on disk, which
    // still holds the proxy entries.
    const QVariantMap kept = melodrix::plist::parse(members.value(QStringLiteral("melodrix.plist"))).toMap();
    EXPECT_EQ(kept.value(QStringLiteral("Language")).toString(), QStringLiteral("de"));
    EXPECT_EQ(kept.value(QStringLiteral("Genernal")).toInt(), 5);
    for (const char* key : {"Proxy_pass", "Proxy_host", "Proxy_name"})
        EXPECT_FALSE(kept.contains(QLatin1String(key))) << key;
    for (const QByteArray& bytes : members)
        EXPECT_FALSE(bytes.contains("secret"));
}
TEST_F(BugReportTest, ReportArrivesWithTheTypedFieldsAndTheArchive)
{
    // The server comes first because its port is needed for the services file. Port 0 means that
    // there is nothing to connect to, so the test stops there.
    AiosmtpdServer server(QStringLiteral("implicit"), s_pki, kUser, kPassword);
    ASSERT_NE(server.port(), 0);
    writeServices(server.port());
    writeFile(dataFolder() + QStringLiteral("/UI.log"), "ui line\n");
    // Gives the settings a proxy password that must not reach the mail, then saves them so that
    // there is a settings file to pack.
    CConfig::instance()->SetProxyPassword(QStringLiteral("proxy-secret"));
    CConfig::instance()->Save();
    CMainWindowServices services(&mainWindow, nullptr);

    QString sent;
    // The line break and the letters outside Latin-1 test the line ends and the encoding of the
    // mail text.
    const QString description = QStringLiteral("It stopped at 10:30.\nNo sound: \u97f3\u697d");
    // Set up before BugReport() because its timer has to fill in the dialog while that call is
    // still running. The second step stores the text of the result box and closes it.
    ModalScript script({
        on<CBugReport>([&](CBugReport* d) {
            fillAndReport(d, QStringLiteral("Ann: B"), QStringLiteral("ann@example.net"), description);
        }),
        answerBox(&sent),
    });
    services.BugReport();
    // The form has been submitted by the time the call returns, but the mail is still on its way;
    // waitUntil gives the script's timer and the sending time to finish.
    EXPECT_TRUE(services.isReportSending());
    ASSERT_TRUE(waitUntil([&] { return script.done(); }, 30000));
    EXPECT_EQ(sent, QStringLiteral("Your bug report has been sent. Thank you!"));
    EXPECT_FALSE(services.isReportSending());
    EXPECT_TRUE(archivesIn(dataFolder()).isEmpty());   // removed after sending

    const QList<QJsonObject> mails = server.messages();
    ASSERT_EQ(mails.size(), 1);
    const QJsonObject m = mails.first();
    // Put together from the typed name, the typed address and the g_strAppName set by the fixture.
    EXPECT_EQ(m.value(QStringLiteral("subject")).toString(),
              QStringLiteral("Ann: B - ann@example.net -> Melodrix( MAC WEB)"));
    EXPECT_EQ(AiosmtpdServer::stringList(m.value(QStringLiteral("rcpt_tos"))), QStringList{kRecipient});
    const QJsonArray parts = m.value(QStringLiteral("parts")).toArray();
    // One part for the text and one for the archive; the check also guards the two at() calls
    // below.
    ASSERT_EQ(parts.size(), 2);
    QString body = description;
    // Mail text uses CRLF line ends, so the typed line break is expected in that form.
    body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    EXPECT_EQ(QString::fromUtf8(AiosmtpdServer::partData(parts.at(0).toObject())), body);
    const QJsonObject attachment = parts.at(1).toObject();
    EXPECT_TRUE(attachment.value(QStringLiteral("filename")).toString().startsWith(QStringLiteral("vornik_log_")));

    // tarMembers needs a path, so the received bytes go to a file first. This checks the archive
    // as it arrived, not the one that was sent.
    const QString copy = home.path(QStringLiteral("received.tgz"));
    writeFile(copy, AiosmtpdServer::partData(attachment));
    const QMap<QString, QByteArray> members = tarMembers(copy);
    // UI.log is the one log written above; logs that don't exist leave no empty entries.
    EXPECT_EQ(members.keys(), (QStringList{QStringLiteral("UI.log"), QStringLiteral("melodrix.plist")}));
    EXPECT_EQ(members.value(QStringLiteral("UI.log")), QByteArray("ui line\n"));
    // The search runs over unpacked contents, since compressed data would hide the words.
    for (const QByteArray& bytes : members) {
        EXPECT_FALSE(bytes.contains("proxy-secret"));
        EXPECT_FALSE(bytes.contains(kPassword.toUtf8()));
    }
}

} // namespace
