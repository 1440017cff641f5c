/*
 * Checks that a chosen stretch of an audio file comes back as a small WAV buffer: mono, 8 kHz, 16
 * bits. extract() makes the call, copies the buffer and frees it; wavSamples() and peak() then
 * work on that copy, so length and loudness can be compared with clips generated for the test. For
 * failures the tests read the code that is returned in place of a size. The last test is about
 * initialisation from several threads and counts messages through the process-wide Qt handler.
 */
#include "acrextract.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <atomic>
#include <thread>
#include <vector>

using melodrix::test::AudioFormat;
using melodrix::test::AudioClip;
using melodrix::test::HomeTest;

namespace {

struct Wav {
    // The byte count, or the error code if the call failed; bytes is filled only when this is
    // positive.
    int size = 0;
    QByteArray bytes;
};

// Runs the extraction and takes the buffer over.
Wav extract(const QString& path, int start = 0, int length = 12)
{
    char* buf = nullptr;
    Wav w;
    w.size = create_fingerprint_by_file(QFile::encodeName(path).constData(), start, length, 0,
                                        &buf);
    if (w.size > 0 && buf)
        w.bytes = QByteArray(buf, w.size);
    // Runs on every path, also with a null pointer after a failure. The array above has made its
    // own copy by then.
    acr_free(buf);
    return w;
}

// Reads two bytes at any offset, aligned or not; the caller makes sure they lie inside the array.
quint16 le16(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 le32(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Checks the header of a mono 8 kHz 16-bit WAV and returns its sample count.
int wavSamples(const QByteArray& wav)
{
    // A function that returns a value cannot use the fatal assertions, so a short buffer is
    // recorded here and then left with -1 before the fixed offsets are read.
    EXPECT_GE(wav.size(), 44);
    if (wav.size() < 44)
        return -1;
    EXPECT_EQ(wav.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out the first 8 bytes, and the data size the whole 44-byte header.
    // Twelve seconds make 96000 samples, 192000 data bytes and 192044 bytes in all, so the fields
    // hold 192036 and 192000.
    EXPECT_EQ(le32(wav, 4), quint32(wav.size() - 8));
    EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
    EXPECT_EQ(le16(wav, 20), 1);       // PCM
    EXPECT_EQ(le16(wav, 22), 1);       // mono
    EXPECT_EQ(le32(wav, 24), 8000u);
    EXPECT_EQ(le16(wav, 34), 16);
    EXPECT_EQ(wav.mid(36, 4), QByteArray("data"));
    EXPECT_EQ(le32(wav, 40), quint32(wav.size() - 44));
    return (wav.size() - 44) / 2;
}

double peak(const QByteArray& wav)
{
    int p = 0;
    // Starts behind the header and stops before an odd last byte. Widening to int first keeps the
    // absolute value of -32768 in range.
    for (int i = 44; i + 1 < wav.size(); i += 2)
        p = std::max(p, std::abs(int(qint16(le16(wav, i)))));
    return p;
}

struct FormatRow {
    const char* name;
    AudioClip clip;
    double seconds;   // expected excerpt length
};

void PrintTo(const FormatRow& row, std::ostream* os)
{
    *os << row.name;
}

class AcrExtractFormats : public HomeTest, public ::testing::WithParamInterface<FormatRow> {};

TEST_P(AcrExtractFormats, GivesTheOpeningSecondsAsSmallMonoWav)
{
    const FormatRow& row = GetParam();
    // The row's name serves as the file's suffix and as the test's name.
    const QString file = home.path(QStringLiteral("in.") + QLatin1String(row.name));
    ASSERT_TRUE(melodrix::test::makeAudio(file, row.clip));
    const Wav w = extract(file);
    ASSERT_GT(w.size, 0);
    const int samples = wavSamples(w.bytes);
    // Never more than the 12 seconds asked for; a shorter file gives what it has (an AAC
    // encoder pads a little).
    EXPECT_LE(samples, 12 * 8000);
    // The tolerance of 400 samples is 50 ms.
    EXPECT_NEAR(samples, row.seconds * 8000, 400);
    EXPECT_GT(peak(w.bytes), 1000.0) << "the excerpt carries the melody, not silence";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AcrExtractFormats,
    ::testing::Values(
        FormatRow{"wav", AudioClip{1, 14.0, 44100, 2, 0, AudioFormat::Wav}, 12.0},
        FormatRow{"mp3", AudioClip{2, 13.0, 48000, 1, 0, AudioFormat::Mp3}, 12.0},
        FormatRow{"flac", AudioClip{3, 13.0, 22050, 2, 0, AudioFormat::Flac}, 12.0},
        FormatRow{"m4a", AudioClip{4, 4.0, 44100, 2, 0, AudioFormat::M4a}, 4.0}),
    [](const auto& p) { return std::string(p.param.name); });

// Uses the fixture for its home folder only. A plain test has no row, so GetParam() must not be
// called here.
TEST_F(AcrExtractFormats, StartOffsetAndLengthChooseTheStretch)
{
    const QString file = home.path(QStringLiteral("in.wav"));
    ASSERT_TRUE(melodrix::test::makeAudio(file, AudioClip{1, 6.0, 16000, 1, 0, AudioFormat::Wav}));
    EXPECT_NEAR(wavSamples(extract(file, 2, 3).bytes), 3 * 8000, 64);
    // The clip lasts 6 seconds, so starting at 4 leaves 2, about 16000 samples, although 12
    // seconds were asked for.
    EXPECT_NEAR(wavSamples(extract(file, 4, 12).bytes), 2 * 8000, 64);
    EXPECT_EQ(extract(file, 7, 12).size, ACR_ERR_UNDECODABLE) << "nothing after the end";
}

TEST_F(AcrExtractFormats, FailuresKeepTheirCodes)
{
    const QString text = home.path(QStringLiteral("notes.mp3"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Readable, but not audio despite its suffix: this has to give a different code from a file
    // that cannot be read.
    f.write(QByteArray(4096, 'x'));
    f.close();
    QDir().mkpath(home.path(QStringLiteral("folder.mp3")));

    EXPECT_EQ(extract(home.path(QStringLiteral("missing.mp3"))).size, ACR_ERR_UNREADABLE);
    EXPECT_EQ(extract(home.path(QStringLiteral("folder.mp3"))).size, ACR_ERR_UNREADABLE);
    EXPECT_EQ(extract(QString()).size, ACR_ERR_UNREADABLE);
    EXPECT_EQ(extract(text).size, ACR_ERR_UNDECODABLE);
    EXPECT_EQ(create_fingerprint_by_file("x", 0, 12, 0, nullptr), ACR_ERR_ARGUMENT);
    char* buf = nullptr;
    // The file exists and would be undecodable; getting the argument code shows that the start is
    // checked before the content.
    EXPECT_EQ(create_fingerprint_by_file(QFile::encodeName(text).constData(), -1, 12, 0, &buf),
              ACR_ERR_ARGUMENT);
    EXPECT_EQ(buf, nullptr);
    acr_free(nullptr);
}

// Atomic, because the handler can be called from several threads at once.
std::atomic<int> g_notices{0};

// Counts messages containing one marker text. All others are dropped while this handler is
// installed, so the previous one has to be put back.
void countNotices(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    if (msg.contains(QStringLiteral("stand-in")))
        ++g_notices;
}

TEST(AcrExtractInit, RunsOnceHoweverManyThreadsCallIt)
{
    const QtMessageHandler previous = qInstallMessageHandler(countNotices);
    // Holds the threads back until all eight exist, so that their first calls to acr_init() come
    // as close together as possible.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&go] {
            while (!go.load())
                std::this_thread::yield();
            EXPECT_EQ(acr_init(), 0);
        });
    go = true;
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(acr_init(), 0);
    qInstallMessageHandler(previous);
    // Nine calls were made, eight of them competing, and the message must have come out once.
    EXPECT_EQ(g_notices.load(), 1);
}

} // namespace
