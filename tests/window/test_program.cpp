// The program as a whole: the real binary starts offscreen, shows its window and ends with 0 when
// closed; without a display it says so and ends without a crash; and closing the window while
// the start-up update check hangs on a stalled update service ends the program in time.
#include "MainUITest.h"
#include "startup.h"

#include "ChildProcess.h"
#include "LoopbackPeers.h"
#include "UpdateFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "Reg.h"
#include "ProgramParts.h"
#include "ServicesConfig.h"

#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral(MELODRIX_PROGRAM);

class ProgramTest : public updtest::UpdateTest {
protected:
    void SetUp() override
    {
        UpdateTest::SetUp();
        CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
    }
    void TearDown() override
    {
        CConfig::Destroy();
        CConfig::SetCredentialStore(nullptr);
    }

    // The update service at url, trusted through the test CA, and a check due at every start.
    void configureUpdate(const QString& url)
    {
        const QString path = melodrix::ServicesConfig::defaultPath();
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[update]\nurl=" + url.toUtf8() + "\n[tls]\nca_file=" + pki.caCert.toUtf8() + "\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        CConfig::instance()->SetAutoUpdate(2);
        CConfig::instance()->SetLanguage(QStringLiteral("en"));
        CConfig::instance()->Save();
        CConfig::Destroy();
    }
};

TEST_F(ProgramTest, TheProgramShowsItsWindowAndEndsWithZeroWhenClosed)
{
    auto server = serve([](const updtest::Request&, int) { return updtest::Reply::stall(); });
    configureUpdate(server->baseUrl());
    melodrix::test::ChildProcess program;
    program.setOutput(melodrix::test::ChildProcess::Output::Separate);
    program.setEnv(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ASSERT_TRUE(program.start(kProgram, {})) << program.errorString().toStdString();
    QByteArray err;
    QElapsedTimer clock;
    clock.start();
    while (!err.contains("Running on") && clock.elapsed() < 60000 && !program.waitForFinished(100))
        err = program.errorOutput();
    err = program.errorOutput();
    ASSERT_TRUE(err.contains("Running on")) << err.toStdString();
    QThread::msleep(300);   // shown, and the start-up check under way against the stalled server
    program.terminate();
    ASSERT_TRUE(program.finish(30000));
    err = program.errorOutput();
    EXPECT_TRUE(program.exitedNormally()) << err.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << err.toStdString();
    EXPECT_LT(clock.elapsed(), 30000);
}

TEST_F(ProgramTest, WithoutADisplayTheProgramSaysSoAndEndsWithoutACrash)
{
    const struct {
        const char* platform;   // null: none set
        const char* display;
    } rows[] = {{nullptr, nullptr}, {"xcb", ":97"}};
    for (const auto& row : rows) {
        melodrix::test::ChildProcess program;
        program.setOutput(melodrix::test::ChildProcess::Output::Separate);
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            program.unsetEnv(QString::fromLatin1(name));
        if (row.platform)
            program.setEnv(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(row.platform));
        if (row.display)
            program.setEnv(QStringLiteral("DISPLAY"), QString::fromLatin1(row.display));
        ASSERT_TRUE(program.start(kProgram, {})) << program.errorString().toStdString();
        ASSERT_TRUE(program.finish(30000));
        const QByteArray err = program.errorOutput();
        EXPECT_TRUE(program.exitedNormally()) << err.toStdString();
        EXPECT_EQ(program.exitCode(), 1) << err.toStdString();
        EXPECT_TRUE(err.contains("needs a graphical desktop")) << err.toStdString();
    }
}

// In this process: start-up as the program runs it, the window closed while the due check
// waits on a stalled server.
TEST_F(ProgramTest, ClosingDuringTheStartupUpdateCheckEndsTheProgram)
{
    auto server = serve([](const updtest::Request&, int) { return updtest::Reply::stall(); });
    configureUpdate(server->baseUrl());
    updtest::Watchdog watchdog(60);

    bool closedWhileChecking = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!g_IsUpdateRunning() || server->requests().isEmpty())
            return;
        poll.stop();
        closedWhileChecking = true;
        QApplication::closeAllWindows();
    });
    poll.start(20);
    QElapsedTimer clock;
    clock.start();
    // The program's own parts: its services run the due check.
    const int code = melodrix::startup::RunProgram(*qApp, ProgramParts());
    EXPECT_TRUE(closedWhileChecking);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(g_IsUpdateRunning());
    EXPECT_LT(clock.elapsed(), 30000);
    qApp->setStyleSheet(QString());
}

} // namespace
