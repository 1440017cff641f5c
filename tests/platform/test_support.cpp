// The fixtures every other test builds on: an isolated home, generated audio, a test PKI, the
// process starter.
#include "ChildProcess.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>

#include <taglib/fileref.h>
#include <taglib/tag.h>

using namespace melodrix::test;

TEST(TempHomeTest, RedirectsHomeAndXdgFoldersAndRestoresThem)
{
    const QByteArray before = qgetenv("HOME");
    {
        // The inner scope ends this object's life before the last check, so its destructor has to
        // put HOME back.
        TempHome home;
        EXPECT_EQ(QDir::homePath(), home.root());
        EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                        .startsWith(home.root()));
        // Music and Pictures can be moved by the user's XDG user-dirs file, so they are checked
        // apart from HOME itself.
        EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::MusicLocation)
                        .startsWith(home.root()));
        EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                        .startsWith(home.root()));
    }
    EXPECT_EQ(qgetenv("HOME"), before);
}

struct FormatCase {
    AudioFormat format;
    const char* suffix;
};

// GoogleTest builds a new fixture object for each format, so each case gets a home folder of its
// own.
class AudioFixtureTest : public ::testing::TestWithParam<FormatCase> {
protected:
    TempHome home;
};

TEST_P(AudioFixtureTest, MakesTaggedFileWithExpectedLength)
{
    const FormatCase c = GetParam();
    // TagLib's FileRef goes by the file extension first, so the name has to match the format being
    // made.
    const QString path = home.path(QStringLiteral("melody.") + QLatin1String(c.suffix));
    AudioClip clip;
    clip.format = c.format;
    clip.seconds = 3;
    ASSERT_TRUE(makeAudio(path, clip));
    ASSERT_TRUE(writeTags(path, {QStringLiteral("Title é"), QStringLiteral("Artist"),
                                 QStringLiteral("Album"), QStringLiteral("Rock"), 2001}));
    TagLib::FileRef f(QFile::encodeName(path).constData());
    ASSERT_FALSE(f.isNull());
    // to8Bit(true) yields UTF-8, which fromStdString expects; without the argument the é would
    // come out as Latin-1.
    EXPECT_EQ(QString::fromStdString(f.tag()->title().to8Bit(true)), QStringLiteral("Title é"));
    EXPECT_EQ(f.tag()->year(), 2001u);
    ASSERT_NE(f.audioProperties(), nullptr);
    // Lossy formats store whole frames and may add padding, so 2850 to 3150 ms is accepted.
    EXPECT_NEAR(f.audioProperties()->lengthInMilliseconds(), 3000, 150);
}

// The last argument names each case after its suffix, so a failure reads .../mp3 instead of .../1.
INSTANTIATE_TEST_SUITE_P(Formats, AudioFixtureTest,
                         ::testing::Values(FormatCase{AudioFormat::Wav, "wav"},
                                           FormatCase{AudioFormat::Mp3, "mp3"},
                                           FormatCase{AudioFormat::M4a, "m4a"},
                                           FormatCase{AudioFormat::Flac, "flac"}),
                         [](const ::testing::TestParamInfo<FormatCase>& p) { return std::string(p.param.suffix); });

TEST(TestPkiTest, ServerCertificateVerifiesOnlyAgainstItsCa)
{
    TempHome home;
    TestPki pki;
    ASSERT_TRUE(makeTestPki(home.root(), pki));
    EXPECT_EQ(runProgram(QStringLiteral("openssl"),
                         {QStringLiteral("verify"), QStringLiteral("-CAfile"), pki.caCert,
                          pki.serverCert}),
              0);
    // A program that can't be started also gives a nonzero result, but the check above has already
    // shown that openssl runs and accepts the right certificate.
    EXPECT_NE(runProgram(QStringLiteral("openssl"),
                         {QStringLiteral("verify"), QStringLiteral("-CAfile"), pki.caCert,
                          pki.otherServerCert}),
              0);
}

// The process starter every test uses for outside tools.
TEST(ChildProcessTest, PassesArgumentsAsTheyStandAndReportsTheExit)
{
    ChildProcess child;
    // With sh -c the first argument after the script becomes $0, so "$@" covers the three that
    // follow. "$HOME;x" must come back unexpanded, which shows that no other shell reads the
    // arguments on the way.
    ASSERT_TRUE(child.start(QStringLiteral("sh"),
                            {QStringLiteral("-c"),
                             QStringLiteral("printf '%s|' \"$@\"; echo err >&2; exit 3"),
                             QStringLiteral("sh"), QStringLiteral("a b"), QStringLiteral("$HOME;x"),
                             QStringLiteral("\u00e9")}));
    ASSERT_TRUE(child.finish(10000));
    EXPECT_TRUE(child.exitedNormally());
    EXPECT_EQ(child.exitCode(), 3);
    // The err line is in output() because, unless told otherwise, both streams are collected
    // together. The é arrives as its two UTF-8 bytes.
    EXPECT_EQ(child.output(), QByteArray("a b|$HOME;x|\xc3\xa9|err\n"));

    QByteArray out;
    EXPECT_EQ(runProgram(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo ok")}, &out), 0);
    EXPECT_EQ(out, QByteArray("ok\n"));
    // A program that isn't found gives -1, which no exit status can be, so it can't be mistaken
    // for a result of the program.
    EXPECT_EQ(runProgram(QStringLiteral("no-such-program-here"), {}, &out), -1);
    ChildProcess missing;
    // A failed launch shows up in start() itself, not later as an exit code.
    EXPECT_FALSE(missing.start(QStringLiteral("/nonexistent/program"), {}));
    EXPECT_FALSE(missing.errorString().isEmpty());
}

TEST(ChildProcessTest, GivesTheChangedEnvironmentFolderAndSeparateOutputs)
{
    TempHome home;
    // B is set here and removed for the child alone, C is left untouched, and A exists just in the
    // child: together they show that the child gets this process's environment plus the requested
    // changes.
    qputenv("MELODRIX_CHILD_B", "from-test");
    qputenv("MELODRIX_CHILD_C", "kept");
    ChildProcess child;
    child.setOutput(ChildProcess::Output::Separate);
    child.setEnv(QStringLiteral("MELODRIX_CHILD_A"), QStringLiteral("set"));
    child.unsetEnv(QStringLiteral("MELODRIX_CHILD_B"));
    child.setWorkingDirectory(home.root());
    // ${NAME-unset} prints "unset" only if the variable is absent; an empty one would print
    // nothing.
    ASSERT_TRUE(child.start(QStringLiteral("sh"),
                            {QStringLiteral("-c"),
                             QStringLiteral("echo \"$MELODRIX_CHILD_A ${MELODRIX_CHILD_B-unset} "
                                            "$MELODRIX_CHILD_C\"; pwd -P >&2")}));
    ASSERT_TRUE(child.finish(10000));
    // The variables belong to the whole test process, so they are removed before later tests can
    // inherit them.
    qunsetenv("MELODRIX_CHILD_B");
    qunsetenv("MELODRIX_CHILD_C");
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_EQ(child.output(), QByteArray("set unset kept\n"));
    // pwd -P resolves symbolic links, hence the canonical path on the other side.
    EXPECT_EQ(child.errorOutput().trimmed(), QDir(home.root()).canonicalPath().toLocal8Bit());
}

TEST(ChildProcessTest, InputPipeHoldsTheChildUntilClosed)
{
    ChildProcess child;
    child.setInput(ChildProcess::Input::Pipe);
    ASSERT_TRUE(child.start(QStringLiteral("cat"), {}));
    // cat runs until its input ends, so this wait has to time out. Unlike finish(),
    // waitForFinished() leaves the child alive after that.
    EXPECT_FALSE(child.waitForFinished(300));
    EXPECT_TRUE(child.running());
    child.closeInput();
    ASSERT_TRUE(child.finish(10000));
    EXPECT_EQ(child.exitCode(), 0);

    ChildProcess nullInput;   // without a pipe the child reads an empty input
    ASSERT_TRUE(nullInput.start(QStringLiteral("cat"), {}));
    EXPECT_TRUE(nullInput.finish(10000));
}

TEST(ChildProcessTest, TimeOutAndDestructionEndTheChild)
{
    ChildProcess child;
    ASSERT_TRUE(child.start(QStringLiteral("sleep"), {QStringLiteral("60")}));
    QElapsedTimer clock;
    clock.start();
    // When its time is up, finish() kills the child, so there is an exit signal and no exit code,
    // which reads as -1.
    EXPECT_FALSE(child.finish(200));
    // The bound is loose for slow machines but far below the 60 seconds of the sleep.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_FALSE(child.running());
    EXPECT_FALSE(child.exitedNormally());
    EXPECT_EQ(child.exitSignal(), SIGKILL);
    EXPECT_EQ(child.exitCode(), -1);
    EXPECT_EQ(runProgram(QStringLiteral("sleep"), {QStringLiteral("60")}, nullptr, 200), -1);

    pid_t pid = -1;
    {
        ChildProcess left;
        ASSERT_TRUE(left.start(QStringLiteral("sleep"), {QStringLiteral("60")}));
        // Copied out because the object is gone by the time the pid is checked.
        pid = left.pid();
        ASSERT_GT(pid, 0);
    }
    // Signal 0 sends nothing and just tests whether the process exists. A killed child that nobody
    // has waited for still counts as existing, so ESRCH shows that the destructor reaped it too.
    errno = 0;
    EXPECT_EQ(::kill(pid, 0), -1);   // killed and reaped: no such process any more
    EXPECT_EQ(errno, ESRCH);
}
