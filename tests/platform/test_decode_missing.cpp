// Without the modules (this test is built where no module lies beside it) every feature that
// decodes, plays or checks for updates reports failure and says why; nothing crashes.
#include "acrextract.h"
#include "audioqueue.h"
#include "convert.h"
#include "decodeapi.h"
#include "decodemodule.h"
#include "fingerprint.h"
#include "RegNet.h"
#include "TestSupport.h"

#include <QFile>

using melodrix::test::AudioFormat;
using melodrix::test::AudioClip;
using melodrix::test::HomeTest;

class DecodeMissing : public HomeTest {};

TEST_F(DecodeMissing, EveryDecodingFeatureFails)
{
    const QString file = home.path(QStringLiteral("a.mp3"));
    AudioClip clip;
    clip.seconds = 3;
    ASSERT_TRUE(melodrix::test::makeAudio(file, clip));
    const QByteArray path = QFile::encodeName(file);

    EXPECT_FALSE(melodrix::decode::Available());
    EXPECT_NE(melodrix::decode::Error().find(MELODRIX_DECODE_MODULE), std::string::npos)
        << melodrix::decode::Error();

    // Decoder layer.
    CONVERT_HANDLE task = CreateConverTask(1, 0);
    EXPECT_EQ(task, nullptr);
    EXPECT_EQ(DecoderAudio(&task, path.constData(), [](void*, int, int, int) { return 0; },
                           [](void*, const void*, int) { return 0; }, nullptr),
              CONVERT_ERR_UNAVAILABLE);
    EXPECT_EQ(SetConvertOutput(task, 11025, 1), CONVERT_ERR_ARGUMENT);
    DestroyConvertTask(&task);

    // Fingerprints (engine and duplicate finder), the recognition excerpt, the preview player.
    EXPECT_EQ(melodrix::decode::chromaprintNew(1), nullptr);
    tagChromaInfo info {};
    EXPECT_EQ(melodrix::fingerprint::Obtain(&info, path.constData(), nullptr, -7, -8), -7);
    melodrix::fingerprint::Release(&info);
    char* wav = nullptr;
    EXPECT_EQ(create_fingerprint_by_file(path.constData(), 0, 2, 0, &wav), ACR_ERR_UNDECODABLE);
    EXPECT_EQ(wav, nullptr);
    AudioFileID audio = nullptr;
    EXPECT_NE(AudioFileOpen(file, &audio), 0);
    EXPECT_EQ(audio, nullptr);
}

// Without the audio module the preview's queue cannot start, and says so; it never crashes.
TEST(AudioModuleMissing, QueueCannotStart)
{
    CAStreamBasicDescription format;
    format.mSampleRate = 8000;
    format.mFormatID = kAudioFormatLinearPCM;
    format.mFormatFlags = kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked;
    format.mBytesPerPacket = format.mBytesPerFrame = 2;
    format.mFramesPerPacket = format.mChannelsPerFrame = 1;
    format.mBitsPerChannel = 16;
    AudioQueueRef queue = nullptr;
    ASSERT_EQ(AudioQueueNewOutput(&format, [](void*, AudioQueueRef, AudioQueueBufferRef) {}, nullptr,
                                  &queue),
              0);
    EXPECT_EQ(AudioQueueStart(queue), kAudioQueueErr_CannotStart);
    EXPECT_EQ(AudioQueueDispose(queue, true), 0);
}

// Without the network module the update check's client has no handle and says why.
TEST(NetModuleMissing, UpdateClientFails)
{
    CRegNet net;
    EXPECT_EQ(net.Init(), -1);
    EXPECT_FALSE(net.HasHandle());
    std::string body;
    EXPECT_EQ(net.HttpGet("https://localhost/", body), CURLE_FAILED_INIT);
    EXPECT_NE(CRegNet::GetErrInfo(CURLE_COULDNT_CONNECT).find(MELODRIX_NET_MODULE), std::string::npos);
}
