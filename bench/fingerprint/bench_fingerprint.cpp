// SimilarCompare calls per second on fingerprints of generated audio, 60 s and 240 s long:
// the same file (identical), the same melody as WAV and as 96 kbit/s MP3 (similar), and two
// different melodies (not similar: every block tries every shift).
#include "fingerprint.h"

#include <TestSupport.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace melodrix::test;
namespace fp = melodrix::fingerprint;

namespace {

// Gives back an empty vector when Obtain returns anything but 0, which is the failure signal that
// make passes on and main tests. The iCount values are copied out of pData before Release is
// called, so the result does not depend on info afterwards.
std::vector<int32_t> fingerprintOf(const QString& path)
{
    tagChromaInfo info {};
    info.iIndex = 1;
    std::vector<int32_t> out;
    if (fp::Obtain(&info, path.toUtf8().constData(), nullptr, -7, -9) == 0)
        out.assign(info.pData, info.pData + info.iCount);
    fp::Release(&info);
    return out;
}

// An empty result means that either the audio could not be made or its fingerprint could not be
// obtained; the caller cannot tell which.
std::vector<int32_t> make(const TempHome& home, const char* name, int melody, double seconds,
                          AudioFormat format, int kbps)
{
    AudioClip clip;
    clip.melody = melody;
    clip.seconds = seconds;
    clip.format = format;
    clip.bitrateKbps = kbps;
    const QString path = home.path(QString::fromLatin1(name));
    if (!makeAudio(path, clip))
        return {};
    return fingerprintOf(path);
}

void measure(const char* label, double seconds, const std::vector<int32_t>& a,
             const std::vector<int32_t>& b)
{
    // The two fingerprints may differ in length, so only the length of the shorter is compared,
    // which keeps the reads of both arrays in range.
    const int n = static_cast<int>(std::min(a.size(), b.size()));
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    long calls = 0;
    int result = 0;
    double elapsed = 0;
    // The clock is read once per batch of 100 calls, so its own cost hardly shows in the figures.
    // The loop ends with the first batch that finishes after one second: 250 batches in 1.003 s
    // give 25000 calls, about 24925 calls/s and 40.12 us/call.
    do {
        for (int i = 0; i < 100; ++i)
            result = SimilarCompare(a.data(), b.data(), n, 0x20000 | 0x20);
        calls += 100;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < 1.0);
    std::printf("%4.0f s  %-12s values %5d  result %2d  %10.0f calls/s  %8.2f us/call\n", seconds,
                label, n, result, static_cast<double>(calls) / elapsed, 1e6 * elapsed / static_cast<double>(calls));
}

} // namespace

int main()
{
    TempHome home;
    std::printf("SimilarCompare, normal level (0x20):\n");
    for (double seconds : {60.0, 240.0}) {
        // The length goes into the file names (60a.wav, 240a.wav), so the second round does not
        // reuse the names of the first in the shared home.
        const std::string tag = std::to_string(static_cast<int>(seconds));
        const auto wav = make(home, (tag + "a.wav").c_str(), 1, seconds, AudioFormat::Wav, 0);
        const auto mp3 = make(home, (tag + "a.mp3").c_str(), 1, seconds, AudioFormat::Mp3, 96);
        const auto other = make(home, (tag + "b.mp3").c_str(), 2, seconds, AudioFormat::Mp3, 96);
        if (wav.empty() || mp3.empty() || other.empty()) {
            std::fprintf(stderr, "could not make the audio\n");
            return 1;
        }
        measure("identical", seconds, wav, wav);
        measure("wav~mp3", seconds, wav, mp3);
        measure("different", seconds, mp3, other);
    }
    return 0;
}
