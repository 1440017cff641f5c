// The decoder layer: whole files to interleaved 16-bit samples, callback order and abort, and
// refusal of anything that is not one local audio file.
#include "ConvertLimits.h"
#include "TestSupport.h"
#include "convert.h"

#include <QFile>

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace melodrix::test;

namespace {

// Both callbacks are static and get this object back through the user pointer. They only record
// what arrived, so the tests judge it once decoding has returned. Counters add up across decodes,
// so each run that checks totals needs a fresh one.
struct Collector {
    int formatCalls = 0;
    int dataCalls = 0;
    bool dataBeforeFormat = false;
    bool oddBlock = false;
    int rate = 0, channels = 0, bits = 0;
    int64_t bytes = 0;
    int failFormat = 0;  // returned by the format callback
    // Indexes start at 0, so the default of -1 matches no call and lets the whole file through.
    int failDataAt = -1; // the data call (0-based) that returns 1

    static int onFormat(void* user, int rate, int channels, int format)
    {
        auto* c = static_cast<Collector*>(user);
        ++c->formatCalls;
        c->rate = rate;
        c->channels = channels;
        c->bits = format;
        return c->failFormat;
    }
    static int onData(void* user, const void* data, int bytes)
    {
        auto* c = static_cast<Collector*>(user);
        if (c->formatCalls == 0)
            c->dataBeforeFormat = true;
        // A block must hold whole frames of 2-byte samples: in stereo 4096 bytes pass, while 4098
        // set the flag. The channel check comes before the modulo, which would otherwise divide by
        // zero when no format has arrived.
        if (!data || bytes <= 0 || c->channels <= 0 || bytes % (2 * c->channels) != 0)
            c->oddBlock = true;
        // The refused block is counted too, in calls and in bytes, so failDataAt = 0 ends with
        // dataCalls at 1.
        const int index = c->dataCalls++;
        c->bytes += bytes;
        return index == c->failDataAt ? 1 : 0;
    }
    // 176400 bytes in stereo make 44100 frames. Without a format call channels is still 0, and the
    // result is 0 instead of a division by zero.
    int64_t frames() const { return channels > 0 ? bytes / (2 * channels) : 0; }
};

// Takes one task through its whole life: create, set the output, decode, destroy. The default 0, 0
// is also passed to SetConvertOutput, which must accept it as "keep the source's". The checks are
// EXPECT because ASSERT cannot be used in a function that returns a value.
int decode(const QString& path, Collector& c, int outRate = 0, int outChannels = 0)
{
    CONVERT_HANDLE task = CreateConverTask(1, 0);
    EXPECT_NE(task, nullptr);
    EXPECT_EQ(SetConvertOutput(task, outRate, outChannels), CONVERT_OK);
    // The string needs a name of its own: c_str() points into it and must stay valid throughout
    // the decode.
    const std::string utf8 = path.toStdString();
    const int rc = DecoderAudio(&task, utf8.c_str(), &Collector::onFormat, &Collector::onData, &c);
    // Destroying takes the handle's address because it must also reset the caller's variable to
    // null, as the next line checks.
    DestroyConvertTask(&task);
    EXPECT_EQ(task, nullptr);
    return rc;
}

// A failed ASSERT leaves only this helper, not the calling test. The file is flushed and closed
// when f goes out of scope, so a decoder opened afterwards sees the full content.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(content), content.size());
}

struct FormatRow {
    AudioFormat format;
    const char* suffix;
    int sampleRate;
    int channels;
};

class ConvertFormatTest : public ::testing::TestWithParam<FormatRow> {
protected:
    TempHome home;
};

TEST_P(ConvertFormatTest, DecodesWholeFileAtSourceRateAndChannels)
{
    const FormatRow row = GetParam();
    // The suffix may hold a dot itself: "mono22k.mp3" gives "tune.mono22k.mp3".
    const QString path = home.path(QStringLiteral("tune.") + QLatin1String(row.suffix));
    AudioClip clip;
    clip.format = row.format;
    clip.seconds = 3;
    clip.sampleRate = row.sampleRate;
    clip.channels = row.channels;
    ASSERT_TRUE(makeAudio(path, clip));

    Collector c;
    ASSERT_EQ(decode(path, c), CONVERT_OK);
    EXPECT_EQ(c.formatCalls, 1);
    EXPECT_FALSE(c.dataBeforeFormat);
    EXPECT_FALSE(c.oddBlock);
    EXPECT_EQ(c.rate, row.sampleRate);
    EXPECT_EQ(c.channels, row.channels);
    EXPECT_EQ(c.bits, 16);
    // Lossy codecs may keep a frame of priming or padding: allow 60 ms.
    EXPECT_NEAR(static_cast<double>(c.frames()), 3.0 * row.sampleRate, 0.06 * row.sampleRate);
}

INSTANTIATE_TEST_SUITE_P(Formats, ConvertFormatTest,
                         ::testing::Values(FormatRow{AudioFormat::Wav, "wav", 44100, 2},
                                           FormatRow{AudioFormat::Mp3, "mp3", 44100, 2},
                                           FormatRow{AudioFormat::M4a, "m4a", 44100, 2},
                                           FormatRow{AudioFormat::Flac, "flac", 44100, 2},
                                           FormatRow{AudioFormat::Mp3, "mono22k.mp3", 22050, 1}),
                         [](const auto& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "mono22k.mp3" becomes "mono22k_mp3".
                             std::string name = param.param.suffix;
                             for (char& ch : name)
                                 if (ch == '.')
                                     ch = '_';
                             return name;
                         });

// Source, request and result stand apart because a 0 in the request has to be resolved from the
// source: "upmix" asks for 0 and 2 on a 22050 Hz mono file and expects 22050 and 2.
struct OutputRow {
    const char* name;
    int sourceRate, sourceChannels; // the file
    int askRate, askChannels;       // SetConvertOutput (0: the source's)
    int rate, channels;             // delivered
};

class ConvertOutputTest : public ::testing::TestWithParam<OutputRow> {
protected:
    TempHome home;
};

TEST_P(ConvertOutputTest, DeliversTheAskedRateAndChannels)
{
    const OutputRow row = GetParam();
    const QString path = home.path(QStringLiteral("tune.mp3"));
    AudioClip clip;
    clip.format = AudioFormat::Mp3;
    clip.seconds = 3;
    clip.sampleRate = row.sourceRate;
    clip.channels = row.sourceChannels;
    ASSERT_TRUE(makeAudio(path, clip));

    Collector c;
    ASSERT_EQ(decode(path, c, row.askRate, row.askChannels), CONVERT_OK);
    EXPECT_EQ(c.formatCalls, 1);
    EXPECT_FALSE(c.oddBlock);
    EXPECT_EQ(c.rate, row.rate);
    EXPECT_EQ(c.channels, row.channels);
    // The length is measured at the delivered rate, so resampling must keep the duration: at 8000
    // Hz, 3 s are 24000 frames, give or take 480.
    EXPECT_NEAR(static_cast<double>(c.frames()), 3.0 * row.rate, 0.06 * row.rate);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, ConvertOutputTest,
    ::testing::Values(OutputRow{"fingerprint", 44100, 2, 11025, 1, 11025, 1},
                      OutputRow{"excerpt", 48000, 2, 8000, 1, 8000, 1},
                      OutputRow{"monoOnly", 44100, 2, 0, 1, 44100, 1},
                      OutputRow{"upmix", 22050, 1, 0, 2, 22050, 2},
                      OutputRow{"rateOnly", 22050, 1, 44100, 0, 44100, 1}),
    [](const auto& param) { return std::string(param.param.name); });

class ConvertTest : public HomeTest {
protected:
    // Made on the first call and reused within the test. The name matters: the relative playlist
    // entries below refer to "other.wav" in the same folder.
    QString wav()
    {
        const QString path = home.path(QStringLiteral("other.wav"));
        if (!QFile::exists(path)) {
            AudioClip clip;
            clip.format = AudioFormat::Wav;
            clip.seconds = 2;
            EXPECT_TRUE(makeAudio(path, clip));
        }
        return path;
    }
};

TEST_F(ConvertTest, NonZeroDataCallbackStopsDecoding)
{
    Collector c;
    c.failDataAt = 0;
    EXPECT_EQ(decode(wav(), c), CONVERT_ERR_CALLBACK);
    EXPECT_EQ(c.dataCalls, 1);
}

// The format callback comes first, so refusing there must end the run with no data call at all.
TEST_F(ConvertTest, NonZeroFormatCallbackStopsBeforeAnyData)
{
    Collector c;
    c.failFormat = 1;
    EXPECT_EQ(decode(wav(), c), CONVERT_ERR_CALLBACK);
    EXPECT_EQ(c.formatCalls, 1);
    EXPECT_EQ(c.dataCalls, 0);
}

TEST_F(ConvertTest, CapOnDecodedAudioStopsLongFiles)
{
    const QString path = wav(); // 2 s
    // The cap is set without a task, so it outlives this decode. It is put back before the checks,
    // and 0 means the default, as the last line confirms; left at 0.5 it would cut short later
    // tests in the same process.
    melodrix::convert::setMaxDecodedSeconds(0.5);
    Collector c;
    const int rc = decode(path, c);
    melodrix::convert::setMaxDecodedSeconds(0);
    EXPECT_EQ(rc, CONVERT_ERR_TOO_LONG);
    // Half a second at 44100 Hz is 22050 frames. Audio up to the cap may already have been
    // delivered when the error comes back.
    EXPECT_LE(c.frames(), 44100 / 2);
    EXPECT_EQ(melodrix::convert::maxDecodedSeconds(), melodrix::convert::kDefaultMaxDecodedSeconds);
}

TEST_F(ConvertTest, RefusesBadArguments)
{
    EXPECT_EQ(CreateConverTask(0, 0), nullptr);
    EXPECT_EQ(CreateConverTask(1, 1), nullptr);
    // Both a null address and the address of a null handle must be accepted and do nothing.
    DestroyConvertTask(nullptr);
    CONVERT_HANDLE none = nullptr;
    DestroyConvertTask(&none);

    const std::string path = wav().toStdString();
    CONVERT_HANDLE task = CreateConverTask(1, 0);
    ASSERT_NE(task, nullptr);
    Collector c;
    auto* fmt = &Collector::onFormat;
    auto* data = &Collector::onData;
    EXPECT_EQ(DecoderAudio(nullptr, path.c_str(), fmt, data, &c), CONVERT_ERR_ARGUMENT);
    EXPECT_EQ(DecoderAudio(&none, path.c_str(), fmt, data, &c), CONVERT_ERR_ARGUMENT);
    EXPECT_EQ(DecoderAudio(&task, nullptr, fmt, data, &c), CONVERT_ERR_ARGUMENT);
    EXPECT_EQ(DecoderAudio(&task, path.c_str(), nullptr, data, &c), CONVERT_ERR_ARGUMENT);
    EXPECT_EQ(DecoderAudio(&task, path.c_str(), fmt, nullptr, &c), CONVERT_ERR_ARGUMENT);
    // The file name is that of a real WAV, but a relative path is refused as an argument, with or
    // without the "file:" prefix, before anything is opened.
    EXPECT_EQ(DecoderAudio(&task, "other.wav", fmt, data, &c), CONVERT_ERR_ARGUMENT);
    EXPECT_EQ(DecoderAudio(&task, "file:other.wav", fmt, data, &c), CONVERT_ERR_ARGUMENT);
    EXPECT_EQ(DecoderAudio(&task, "", fmt, data, &c), CONVERT_ERR_ARGUMENT);
    EXPECT_EQ(SetConvertOutput(nullptr, 11025, 1), CONVERT_ERR_ARGUMENT);
    // A rate of 0 is valid and means the source's, so the refused values are -1, 999 and 384001;
    // for channels they are -1 and 9.
    EXPECT_EQ(SetConvertOutput(task, 999, 1), CONVERT_ERR_ARGUMENT);
    EXPECT_EQ(SetConvertOutput(task, 384001, 1), CONVERT_ERR_ARGUMENT);
    EXPECT_EQ(SetConvertOutput(task, -1, 1), CONVERT_ERR_ARGUMENT);
    EXPECT_EQ(SetConvertOutput(task, 11025, 9), CONVERT_ERR_ARGUMENT);
    EXPECT_EQ(SetConvertOutput(task, 11025, -1), CONVERT_ERR_ARGUMENT);
    // Neither counter can be negative, so a sum of 0 proves that no refused call reached a
    // callback.
    EXPECT_EQ(c.formatCalls + c.dataCalls, 0);
    // The task stays usable after refused calls.
    EXPECT_EQ(DecoderAudio(&task, path.c_str(), fmt, data, &c), CONVERT_OK);
    DestroyConvertTask(&task);
}

// Rows with null content are either left missing or made by the test body according to their name,
// as a folder or a pipe.
struct RefusedRow {
    const char* name;
    const char* file;    // created under the home; empty: not created
    const char* content; // "%1" is replaced by the absolute path of a real WAV file
};

// ConvertTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ConvertRefusalTest : public ConvertTest, public ::testing::WithParamInterface<RefusedRow> {};

TEST_P(ConvertRefusalTest, RefusesWithoutDeliveringAudio)
{
    const RefusedRow row = GetParam();
    // The WAV must exist before the playlists are tried. Otherwise a decoder that follows their
    // entries would fail on a missing file, and the test would pass for the wrong reason.
    const QString target = wav();
    const QString path = home.path(QString::fromUtf8(row.file));
    // Opening a pipe for reading normally blocks until a writer appears, and here none ever does,
    // so the decoder has to refuse it without waiting.
    if (QString::fromUtf8(row.name) == QLatin1String("fifo"))
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (QString::fromUtf8(row.name) == QLatin1String("folder"))
        ASSERT_EQ(::mkdir(QFile::encodeName(path).constData(), 0700), 0);
    else if (row.content)
        writeFile(path,
                  QString::fromUtf8(row.content).replace(QLatin1String("%1"), target).toUtf8());

    Collector c;
    const int rc = decode(path, c);
    // Either code will do, since a refusal may come on opening the file or on finding no audio in
    // it.
    EXPECT_TRUE(rc == CONVERT_ERR_OPEN || rc == CONVERT_ERR_NO_AUDIO) << rc;
    EXPECT_EQ(c.dataCalls, 0);

    // The file the playlists point at is itself fine.
    Collector direct;
    EXPECT_EQ(decode(target, direct), CONVERT_OK);
}

// The playlists are all named list.mp3, so the extension promises audio while the content only
// points to another file. Relative and absolute entries are both tried, because each could lead to
// the real WAV.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertRefusalTest,
    ::testing::Values(
        RefusedRow{"missing", "absent.mp3", nullptr},
        RefusedRow{"text", "notes.mp3", "just some words, not audio at all\n"},
        RefusedRow{"folder", "folder.mp3", nullptr}, RefusedRow{"fifo", "pipe.mp3", nullptr},
        RefusedRow{"ffconcat_relative", "list.mp3", "ffconcat version 1.0\nfile other.wav\n"},
        RefusedRow{"ffconcat_absolute", "list.mp3", "ffconcat version 1.0\nfile 'file:%1'\n"},
        RefusedRow{"hls", "list.mp3",
                   "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n"
                   "#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:2.0,\nother.wav\n#EXT-X-ENDLIST\n"},
        RefusedRow{"hls_absolute", "list.mp3",
                   "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\nfile://%1\n"
                   "#EXT-X-ENDLIST\n"},
        RefusedRow{"m3u", "list.mp3", "#EXTM3U\n#EXTINF:2,Other\n%1\n"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
