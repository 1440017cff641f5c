// The bug report as the main window runs it: the dialog (address check, the typed text kept) and
// the outcomes against in-process peers -- failed with the reason, not configured, refused while
// another report is being sent. The report end to end with aiosmtpd is in
// test_bugreport_delivery.cpp (it starts processes).
#include "BugReportFixture.h"

#include "ScriptedSmtpPeer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHostAddress>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTextEdit>

using namespace prefstest;

namespace {

// Drives the bug report through its real windows by queuing the answers first: a ModalScript holds
// one step per expected window, and the call that opens the windows then runs against it. The
// first test calls the dialog directly and checks what it returns. The others go through
// CMainWindowServices, where writeServices() has to name the peer's port before BugReport() is
// called. Sending goes on after BugReport() returns, so those outcomes are awaited with
// waitUntil(), and the archives left in the data folder are counted afterwards.
TEST_F(BugReportTest, DialogKeepsWhatWasTypedAndChecksTheAddress)
{
    QString warning, afterWarning;
    const QString typed = QStringLiteral("Stopped at 10:30: no sound");
    // GetBugReportInfo() returns only when the dialog is finished, so the script must exist before
    // the call. The steps run in order: report with a bad address, answer the warning, then find
    // the dialog still open and correct it.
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
            // Read before the address is corrected, so this records what survived both the warning
            // and the focus changes: "Ann: B|ann.example.net|Stopped at 10:30: no sound".
            afterWarning = child<QLineEdit>(d, "BugReportName")->text() + QLatin1Char('|')
                           + child<QLineEdit>(d, "BugReportEmail")->text() + QLatin1Char('|')
                           + description->toPlainText();
            child<QLineEdit>(d, "BugReportEmail")->setText(QStringLiteral("ann@example.net"));
            child<QPushButton>(d, "ReportButton")->click();
        }),
    });
    const std::optional<CBugReport::Info> info = CBugReport::GetBugReportInfo(&mainWindow);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(warning, QStringLiteral("Invalid email address. Please enter a correct one."));
    EXPECT_EQ(afterWarning, QStringLiteral("Ann: B|ann.example.net|") + typed);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->name, QStringLiteral("Ann: B"));
    EXPECT_EQ(info->email, QStringLiteral("ann@example.net"));
    EXPECT_EQ(info->description, typed);

    // Cancel gives nothing; a description never entered is the hint.
    ModalScript cancel({on<CBugReport>([](CBugReport* d) { child<QPushButton>(d, "CancelButton")->click(); })});
    EXPECT_FALSE(CBugReport::GetBugReportInfo(&mainWindow).has_value());
    ModalScript hint({on<CBugReport>([](CBugReport* d) {
        // The name stays untouched and the domain has no dot; neither keeps the report from being
        // accepted.
        child<QLineEdit>(d, "BugReportEmail")->setText(QStringLiteral("a@b"));
        child<QPushButton>(d, "ReportButton")->click();
    })});
    EXPECT_EQ(CBugReport::GetBugReportInfo(&mainWindow)->description, QStringLiteral("Describe the problem here."));
}

TEST_F(BugReportTest, RefusedLoginShowsTheReasonAndOffersTheArchive)
{
    // Shared by both rounds: the second dialog opens only if the first failure has ended the
    // sending state.
    CMainWindowServices services(&mainWindow, nullptr);
    for (const QString& choice : {QStringLiteral("Cancel"), QStringLiteral("Continue")}) {
        melodrix::test::PeerScript refusing;
        refusing.implicitTls = true;
        refusing.certFile = s_pki.serverCert;
        refusing.keyFile = s_pki.serverKey;
        refusing.authReply = "535 5.7.8 no\r\n";
        melodrix::test::ScriptedSmtpPeer peer(refusing);
        // Each round has a new peer with its own port, so the configuration is written again.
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
        EXPECT_EQ(question, QStringLiteral("The bug report could not be sent. Would you like to send it by email yourself?"));
        // The peer has to finish its side of the conversation before its record of QUIT is read.
        peer.join();
        EXPECT_TRUE(peer.quitSeen());
    }
    // Cancel does nothing: its archive stays; Continue revealed the other one and kept it.
    const QStringList left = archivesIn(dataFolder());
    ASSERT_EQ(left.size(), 2);
    ASSERT_EQ(revealed.size(), 1);
    EXPECT_TRUE(left.contains(QFileInfo(revealed.first()).fileName()));
    EXPECT_EQ(QFileInfo(revealed.first()).absolutePath(), dataFolder());
}

TEST_F(BugReportTest, NotConfiguredSaysSoBeforeAnythingIsTyped)
{
    CMainWindowServices services(&mainWindow, nullptr);
    QString box;
    bool dialogShown = false;
    // Accepts whichever window comes up instead of waiting for the message box, so an unexpected
    // report dialog is noticed.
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
    // Port 0 lets the system pick a free one. The listening socket is enough for the TCP
    // connection to succeed, which leaves the client waiting in the handshake.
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
    // The refusal below means something only while the first report is still under way.
    ASSERT_TRUE(services.isReportSending());

    // Two boxes belonging to different reports: the refusal of the second call, then the failure
    // of the first once it gives up.
    ModalScript second({answerBox(&refused), answerBox(&failed, nullptr, QStringLiteral("Cancel"))});
    services.BugReport();   // no dialog: refused at once
    EXPECT_EQ(refused, QStringLiteral("A bug report is still being sent. Please wait until it has finished."));
    ASSERT_TRUE(waitUntil([&] { return second.done(); }, 30000));
    EXPECT_EQ(failed, QStringLiteral("The mail server could not be reached."));
    // A count of one also shows that the refused call created no archive of its own.
    EXPECT_EQ(archivesIn(dataFolder()).size(), 1);   // declining the offer keeps the archive
}

} // namespace
