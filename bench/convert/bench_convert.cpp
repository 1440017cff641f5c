// Prints decode time per audio minute for MP3, M4A and FLAC, alone and with the Chromaprint
// fingerprint fed, beside fpcalc -length 0 (same decoding, same fingerprint) on the same files.
#include "convert.h"

#include "TestSupport.h"

#include <chromaprint.h>

#include <chrono>
#include <cstdio>
#include <string>

using namespace melodrix::test;
using Clock = std::chrono::steady_clock;

namespace {

double secondsSince(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// State handed to both decoder callbacks through their user pointer. A null ctx means decoding
// alone: the callbacks then skip Chromaprint and report success.
struct Sink {
    ChromaprintContext* ctx = nullptr;
    long long bytes = 0;
};

// Starts the fingerprint with the stream's own rate and channel count, so it has to come before
// the first chromaprint_feed. Returns 0 on success and 1 when Chromaprint refuses the format.
int onFormat(void* user, int rate, int channels, int)
{
    auto* s = static_cast<Sink*>(user);
    return (!s->ctx || chromaprint_start(s->ctx, rate, channels)) ? 0 : 1;
}

int onData(void* user, const void* data, int bytes)
{
    auto* s = static_cast<Sink*>(user);
    s->bytes += bytes;
    // The feed takes a count of 16-bit samples over all channels, not bytes: a block of 4096 bytes
    // is passed as 2048.
    return (!s->ctx || chromaprint_feed(s->ctx, static_cast<const int16_t*>(data), bytes / 2)) ? 0
                                                                                               : 1;
}

// Best of three runs, in seconds.
double decodeOnce(const std::string& path, bool fingerprint)
{
    // Higher than any real run, so the first time measured replaces it.
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        Sink sink;
        if (fingerprint)
            sink.ctx = chromaprint_new(CHROMAPRINT_ALGORITHM_DEFAULT);
        CONVERT_HANDLE task = CreateConverTask(1, 0);
        const auto t0 = Clock::now();
        const int rc = DecoderAudio(&task, path.c_str(), onFormat, onData, &sink);
        // Finishing the fingerprint belongs to the time measured, since fpcalc's time includes it
        // too; creating and freeing the context do not.
        if (sink.ctx)
            chromaprint_finish(sink.ctx);
        best = std::min(best, secondsSince(t0));
        DestroyConvertTask(&task);
        if (sink.ctx)
            chromaprint_free(sink.ctx);
        if (rc != 0) {
            fprintf(stderr, "decode failed: %s (%d)\n", path.c_str(), rc);
            return -1;
        }
    }
    return best;
}

// Times the whole child process, its start included, which the in-process figures do not have.
// *exitCode is that of the last of the three runs.
double fpcalcOnce(const QString& path, int* exitCode)
{
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto t0 = Clock::now();
        *exitCode = runProgram(QStringLiteral("fpcalc"),
                               {QStringLiteral("-length"), QStringLiteral("0"), path});
        best = std::min(best, secondsSince(t0));
    }
    return best;
}

} // namespace

int main()
{
    TempHome home;
    const double seconds = 180;
    struct Row {
        AudioFormat format;
        const char* name;
    } rows[] = {{AudioFormat::Mp3, "mp3"}, {AudioFormat::M4a, "m4a"}, {AudioFormat::Flac, "flac"}};
    printf("ms per audio minute (best of 3, %.0f s files)\n", seconds);
    for (const Row& row : rows) {
        const QString path = home.path(QStringLiteral("bench.") + QLatin1String(row.name));
        AudioClip clip;
        clip.melody = 4;
        clip.seconds = seconds;
        clip.format = row.format;
        if (!makeAudio(path, clip))
            return 1;
        const std::string p = path.toStdString();
        const double decode = decodeOnce(p, false);
        const double withFp = decodeOnce(p, true);
        int exitCode = -1;
        const double fp = fpcalcOnce(path, &exitCode);
        // Turns seconds per file into milliseconds per audio minute: with 180 s files the factor
        // is 333.3, so a decode of 0.9 s prints as 300.0.
        const double perMinute = 60.0 / seconds * 1e3;
        // The ratio needs no such factor, as both times are for the same file.
        printf("%-4s: decode %6.1f, decode+fingerprint %6.1f, fpcalc %6.1f (exit %d%s); "
               "ratio to fpcalc %.2f\n",
               row.name, decode * perMinute, withFp * perMinute, fp * perMinute, exitCode,
               (exitCode == 0 || exitCode == 3) ? "" : ", FAILED", withFp / fp);
    }
    return 0;
}
