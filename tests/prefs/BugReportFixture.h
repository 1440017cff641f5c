// Shared set-up of the bug-report tests: the mail account, the typing helpers and a fixture with
// the shared test PKI and a recorded reveal.
#pragma once

#include "PrefsFixture.h"

#include "mainservices.h"
#include "option.h"
#include "reportarchive.h"

#include "ServicesConfig.h"
#include "appguide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace prefstest {

// The user and password go both into the services file and to the test mail server, so the two
// sides must agree. The delivery test also searches the archive for the password.
const QString kUser = QStringLiteral("reports@example.org");
const QString kPassword = QStringLiteral("mail-secret-42");
const QString kRecipient = QStringLiteral("support@example.org");

// The folder must exist already. QFile closes the file when it goes out of scope, so the bytes are
// written out by the time this returns.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Gives bare file names without the folder; an empty list means that no archive was left behind.
inline QStringList archivesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("vornik_log_*")}, QDir::Files);
}

// Enters the description as the user does (focus first, so the hint goes), then types.
inline void typeDescription(CBugReport* dialog, const QString& text)
{
    auto* description = child<QTextEdit>(dialog, "BugReportDes");
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    // sendEvent runs the handler before it returns, so the hint is gone before the text goes in,
    // and it doesn't take ownership, so the event may live on the stack.
    QCoreApplication::sendEvent(description, &in);
    description->insertPlainText(text);
}

inline void fillAndReport(CBugReport* dialog, const QString& name, const QString& email, const QString& description)
{
    child<QLineEdit>(dialog, "BugReportName")->setText(name);
    child<QLineEdit>(dialog, "BugReportEmail")->setText(email);
    typeDescription(dialog, description);
    // click() runs the connected slots before it returns. If they open a modal window, a
    // ModalScript step that called this helper is still on the stack, and the following steps
    // answer that window.
    child<QPushButton>(dialog, "ReportButton")->click();
}

class BugReportTest : public PrefsTest {
protected:
    static void SetUpTestSuite()
    {
        // The flag is shared by all suites built on this class, so a finished PKI is reused and a
        // failed one is tried again.
        if (!s_pkiOk)
            s_pkiOk = melodrix::test::sharedTestPki(s_pki);
    }
    void SetUp() override
    {
        // The base class installs the memory credential store and must do so before
        // CConfig::instance() below creates the settings.
        PrefsTest::SetUp();
        ASSERT_TRUE(s_pkiOk);
        g_strAppName = QStringLiteral("Melodrix");
        CConfig::instance();   // makes the data folder
        // Records the path in place of a real reveal. The hook captures this fixture, so TearDown
        // has to clear it before the object goes.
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
        // The port fills %1 first; the second arg() call fills %2 to %5 in one pass, so a password
        // containing something like %4 stays as it is.
        writeFile(path, QStringLiteral("[mail]\nhost=127.0.0.1\nport=%1\nuser=%2\npassword=%3\n"
                                       "recipient=%4\n[tls]\nca_file=%5\n")
                            .arg(port)
                            .arg(kUser, password, kRecipient, s_pki.caCert)
                            .toUtf8());
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    static inline melodrix::test::TestPki s_pki;
    static inline bool s_pkiOk = false;
    QWidget mainWindow;
    QStringList revealed;
};

} // namespace prefstest
