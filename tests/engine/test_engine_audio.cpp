// Setup of the engine's tests under CTest: makes the audio they copy (AudioTemplates.h) into
// MELODRIX_TEST_AUDIO_DIR before any of them starts.
#include "AudioTemplates.h"

using namespace melodrix::test;

TEST(EngineAudio, MakeTemplates)
{
    const QString dir = qEnvironmentVariable("MELODRIX_TEST_AUDIO_DIR");
    ASSERT_FALSE(dir.isEmpty());
    ASSERT_TRUE(makeAudioTemplates(dir));
    for (const AudioClip& clip : engineAudioClips())
        EXPECT_GT(QFileInfo(dir + QLatin1Char('/') + audioTemplateName(clip)).size(), 0);
}
