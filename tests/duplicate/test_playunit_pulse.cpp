// The preview player on a real sound server: a PulseAudio of the test's own (own runtime folder,
// a null sink, stopped afterwards) plays a generated MP3 to the end through Qt Multimedia.
#include "playunit.h"

#include "ChildProcess.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace melodrix::test;

namespace {

// Counts every end report in the int passed as user, so the test can tell one report from a
// repeated one. The state argument is ignored.
int OnEnd(tagPlayUnitState, void* user)
{
    ++*static_cast<int*>(user);
    return 0;
}

TEST(PlayUnitPulse, PlaysAFileToTheEndOnANullSink)
{
    const QString pulse = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (pulse.isEmpty())
        GTEST_SKIP() << "pulseaudio is not installed (tools/install-deps.sh)";
    TempHome home;
    const QString runtime = home.path(QStringLiteral("pulse-run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    const QString socket = runtime + QStringLiteral("/native");
    // Set before the server starts and before the player first opens its output. The child and the
    // sound client in this process then meet at the test's own socket, not at a server the user
    // already runs.
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("PULSE_RUNTIME_PATH", runtime.toUtf8());
    qputenv("PULSE_SERVER", QByteArray("unix:") + socket.toUtf8());

    ChildProcess server;
    // With -n the server reads no start script, so it has just the two modules given here. An idle
    // time of -1 keeps it alive while no client is connected.
    ASSERT_TRUE(server.start(pulse, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                     QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                                     QStringLiteral("--disable-shm=yes"), QStringLiteral("-L"),
                                     QStringLiteral("module-null-sink sink_name=melodrix_null"), QStringLiteral("-L"),
                                     QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket}))
        << server.errorString().toStdString();
    // Declared after server, so it is destroyed first. An ASSERT that fails further down returns
    // from the test and still ends the child process.
    struct Stop {
        ChildProcess& p;
        ~Stop()
        {
            p.terminate();
            p.finish(5000);
        }
    } stop{server};
    // The server starts in the background. The socket file is the sign that clients can connect,
    // and the player must not be started before it.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(socket); }, 10000)) << server.output().constData();

    AudioClip desc;
    desc.seconds = 2.0;
    desc.format = AudioFormat::Mp3;
    const QString clip = home.path(QStringLiteral("clip.mp3"));
    ASSERT_TRUE(makeAudio(clip, desc));

    int ends = 0;
    PlayUnit_Create(OnEnd, &ends);
    ASSERT_EQ(PlayUnit_SetMediaFile(clip.toUtf8().constData()), 0);
    QElapsedTimer played;
    played.start();
    ASSERT_EQ(PlayUnit_Start(), 0);
    ASSERT_TRUE(waitUntil([&] { return ends > 0; }, 15000));
    // The end comes after the audio has played, not when the decoder ran dry.
    EXPECT_GE(played.elapsed(), 1800);
    // The clip lasts 2.0 s, so 1.8 to 8 s leaves room for buffering at the low end and a slow
    // machine at the high end.
    EXPECT_LT(played.elapsed(), 8000);
    // The condition is never true, so this is a plain 200 ms pause in which a second end report
    // would be counted.
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(ends, 1);
    PlayUnit_Destroy();
    waitUntil([] { return false; }, 20);
}

} // namespace
