// The preview player over the audio queue, with a sound device stand-in that plays as fast as it
// is fed: buffer arithmetic, result codes, the end reported once and after the queued audio,
// a stop that reports nothing.
#include "FastOutput.h"
#include "playunit.h"

#include "AudioTemplates.h"
#include "TestSupport.h"

#include <QAudioFormat>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTimer>

#include <gtest/gtest.h>

using namespace melodrix::test;

namespace {

// What the end callback saw. The fixture owns it and passes its address as the user pointer, so a
// test can check both the number of reports and the pointer that came back.
struct Ends {
    int count = 0;
    void* user = nullptr;
};

int OnEnd(tagPlayUnitState state, void* user)
{
    auto* e = static_cast<Ends*>(user);
    EXPECT_EQ(state, PLAYUNIT_STATE_OVER);
    ++e->count;
    e->user = user;
    return 0;
}

class PlayUnitTest : public HomeTest {
protected:
    void SetUp() override
    {
        // Installed before PlayUnit_Create(), so no test opens a real sound device. The counters
        // below are static and carry over between tests unless zeroed.
        melodrix::audio::SetAudioOutputFactory(
            [](const QAudioFormat& f) { return std::make_unique<FastOutput>(f); });
        FastOutput::starts = 0;
        FastOutput::totalPlayed = 0;
        PlayUnit_Create(OnEnd, &ends);
    }
    void TearDown() override
    {
        // The order matters: destroy the player, let the event loop run for 20 ms, and only then
        // remove the factory. The condition never holds, so waitUntil() serves as a plain delay
        // that keeps events moving.
        PlayUnit_Destroy();
        // Queues are released from the event loop.
        waitUntil([] { return false; }, 20);
        melodrix::audio::SetAudioOutputFactory({});
    }
    // Copies a ready-made template with these properties into the test's home folder and returns
    // its full path.
    QString Clip(const QString& name, double seconds, int rate = 44100, int channels = 2,
                 AudioFormat format = AudioFormat::Wav)
    {
        AudioClip desc;
        desc.seconds = seconds;
        desc.sampleRate = rate;
        desc.channels = channels;
        desc.format = format;
        const QString path = home.path(name);
        EXPECT_TRUE(copyAudioTemplate(desc, path));
        return path;
    }
    Ends ends;
};

TEST(PlayUnitBuffers, SizesFollowTheFormat)
{
    // Half a second of packets, held between 16384 and 65536 bytes. Row one: 44100 / 1024 * 0.5 *
    // 1536 = 33075 bytes, or 21 whole packets. Row two would need 88200 and is cut to 65536; row
    // three needs only 4000 and is raised. With no frames per packet the size is the upper limit,
    // and 65536 / 100 gives 655.
    struct Row {
        double rate;
        uint32_t framesPerPacket, maxPacket, size, packets;
    } rows[] = {
        {44100, 1024, 1536, uint32_t(44100.0 / 1024 * 0.5 * 1536), 21},   // compressed, 21.5 packets
        {44100, 1, 4, 65536, 16384},                                        // 16-bit stereo, capped
        {8000, 1, 1, 16384, 16384},                                         // 8-bit mono, raised
        {44100, 0, 100, 65536, 655},                                        // no frames per packet
    };
    for (const Row& r : rows) {
        CAStreamBasicDescription f;
        f.mSampleRate = r.rate;
        f.mFramesPerPacket = r.framesPerPacket;
        uint32_t size = 0, packets = 0;
        CalculateBytesForTime(f, r.maxPacket, 0.5, &size, &packets);
        EXPECT_EQ(size, r.size) << r.rate << " " << r.maxPacket;
        EXPECT_EQ(packets, r.packets) << r.rate << " " << r.maxPacket;
    }
}

TEST_F(PlayUnitTest, ResultCodes)
{
    const QString text = home.path(QStringLiteral("notes.mp3"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not audio at all, only words\n");
    // Closed here so that the text is on disk before the player opens the file.
    f.close();

    // A null or empty path gives -1, a relative path or a folder -2. For a file that can't be
    // opened or decoded, only a nonzero result is required.
    EXPECT_EQ(PlayUnit_SetMediaFile(nullptr), -1);
    EXPECT_EQ(PlayUnit_SetMediaFile(""), -1);
    EXPECT_EQ(PlayUnit_SetMediaFile("relative/song.mp3"), -2);
    EXPECT_EQ(PlayUnit_SetMediaFile(home.root().toUtf8().constData()), -2);
    EXPECT_NE(PlayUnit_SetMediaFile(text.toUtf8().constData()), 0);
    EXPECT_NE(PlayUnit_SetMediaFile(home.path(QStringLiteral("missing.mp3")).toUtf8().constData()), 0);
    // None of the calls above left a file open, so there is nothing to start or pause.
    EXPECT_EQ(PlayUnit_Start(), -1);
    EXPECT_EQ(PlayUnit_Pause(), -1);
    EXPECT_FALSE(PlayUnit_Probe().open);
}

TEST_F(PlayUnitTest, RefusedPathLeavesThePlayingFilePlaying)
{
    const QString clip = Clip(QStringLiteral("a.wav"), 3);
    ASSERT_EQ(PlayUnit_SetMediaFile(clip.toUtf8().constData()), 0);
    ASSERT_EQ(PlayUnit_Start(), 0);
    // A path refused with -1 or -2 must be turned down before the current file is closed,
    // otherwise the end awaited below would never be reported.
    EXPECT_EQ(PlayUnit_SetMediaFile(""), -1);
    EXPECT_EQ(PlayUnit_SetMediaFile("song.mp3"), -2);
    EXPECT_TRUE(PlayUnit_Probe().open);
    EXPECT_TRUE(waitUntil([&] { return ends.count == 1; }, 10000));
}

TEST_F(PlayUnitTest, PlaysToTheEndAndReportsOnce)
{
    const QString clip = Clip(QStringLiteral("b.wav"), 4, 22050, 1);
    ASSERT_EQ(PlayUnit_SetMediaFile(clip.toUtf8().constData()), 0);
    const PlayUnitProbe p = PlayUnit_Probe();
    EXPECT_EQ(p.format.mFormatID, kAudioFormatLinearPCM);
    EXPECT_EQ(p.format.mSampleRate, 22050);
    EXPECT_EQ(p.format.mChannelsPerFrame, 1u);
    EXPECT_EQ(p.bufferSize, 22050u);   // half a second of 2-byte frames
    EXPECT_FALSE(p.packetDescs);       // constant packet size
    ASSERT_EQ(PlayUnit_Start(), 0);
    // Waits for more than zero, not exactly one, so a double report is left to the count check
    // after the further 100 ms.
    ASSERT_TRUE(waitUntil([&] { return ends.count > 0; }, 10000));
    EXPECT_EQ(ends.user, &ends);
    // Every sample was played before the end was reported.
    EXPECT_EQ(FastOutput::totalPlayed, 4 * 22050 * 2);
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(ends.count, 1);
    // Reaching the end closes the file: playing again takes a new PlayUnit_SetMediaFile().
    EXPECT_EQ(PlayUnit_Start(), -1);
}

TEST_F(PlayUnitTest, ShortFilePlays)
{
    // At 0.4 seconds the whole clip is shorter than one half-second buffer, so the end of the file
    // comes during the first fill.
    const QString clip = Clip(QStringLiteral("short.mp3"), 0.4, 44100, 2, AudioFormat::Mp3);
    ASSERT_EQ(PlayUnit_SetMediaFile(clip.toUtf8().constData()), 0);
    ASSERT_EQ(PlayUnit_Start(), 0);
    ASSERT_TRUE(waitUntil([&] { return ends.count == 1; }, 10000));
    // A lower bound, since MP3 decoding needn't return the exact length: 0.35 s is 15435 frames of
    // 4 bytes, about 61740 bytes, against 70560 for the full 0.4 s.
    EXPECT_GE(FastOutput::totalPlayed, qint64(0.35 * 44100) * 4);
}

TEST_F(PlayUnitTest, StopCreateAndNewFileReportNothing)
{
    const QString clip = Clip(QStringLiteral("c.wav"), 3);
    const QString other = Clip(QStringLiteral("d.wav"), 1, 8000, 1);
    // Stop, a new registration and a second file each end the playing file silently.
    for (int way = 0; way < 3; ++way) {
        ASSERT_EQ(PlayUnit_SetMediaFile(clip.toUtf8().constData()), 0);
        ASSERT_EQ(PlayUnit_Start(), 0);
        // Gives playback time to get going, so that each way interrupts a running file.
        waitUntil([] { return false; }, 30);
        if (way == 0)
            PlayUnit_Stop();
        else if (way == 1)
            PlayUnit_Create(OnEnd, &ends);
        else
            ASSERT_EQ(PlayUnit_SetMediaFile(other.toUtf8().constData()), 0);
        waitUntil([] { return false; }, 100);
        EXPECT_EQ(ends.count, 0) << way;
    }
    // Only the second file plays, and its end is reported.
    const qint64 before = FastOutput::totalPlayed;
    // The last pass left the second file open but not started. The total still includes what the
    // first file played, so the difference is taken: one second of 8000 two-byte samples.
    ASSERT_EQ(PlayUnit_Start(), 0);
    ASSERT_TRUE(waitUntil([&] { return ends.count == 1; }, 10000));
    EXPECT_EQ(FastOutput::totalPlayed - before, 8000 * 2);
}

TEST_F(PlayUnitTest, PauseHoldsThePlayback)
{
    const QString clip = Clip(QStringLiteral("e.wav"), 2, 8000, 1);
    ASSERT_EQ(PlayUnit_SetMediaFile(clip.toUtf8().constData()), 0);
    ASSERT_EQ(PlayUnit_Start(), 0);
    // Pausing directly after the start, before the event loop runs, keeps the two-second clip from
    // finishing first.
    ASSERT_EQ(PlayUnit_Pause(), 0);
    const qint64 held = FastOutput::totalPlayed;
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(FastOutput::totalPlayed, held);
    EXPECT_EQ(ends.count, 0);
    ASSERT_EQ(PlayUnit_Start(), 0);
    EXPECT_TRUE(waitUntil([&] { return ends.count == 1; }, 10000));
    // The second PlayUnit_Start() resumed the output already there; a restart would have counted
    // 2.
    EXPECT_EQ(FastOutput::starts, 1);
}

} // namespace
