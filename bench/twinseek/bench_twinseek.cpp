// Prints the duplicate finder's figures. Audio is generated at start (ffmpeg) in a temporary home.
#include "acoustid_compare.h"
#include "dedupe_engine.h"
#include "twinseek.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace melodrix::test;
using Clock = std::chrono::steady_clock;

namespace {

double secondsSince(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// The caller's generator supplies every bit, so with the fixed seeds used below the prints are the
// same in each run. Two prints drawn one after the other are unrelated: on average half of their
// bits agree.
std::vector<int32_t> randomPrint(std::mt19937& rng, int n)
{
    std::vector<int32_t> v(static_cast<size_t>(n));
    for (auto& x : v)
        x = static_cast<int32_t>(rng());
    return v;
}

// Flips one or two of the 32 bits in each item. Two bit positions are drawn; when both draws give
// the same one, the OR leaves a single bit set, so no item stays unchanged. The copy still agrees
// with its source in at least 30 bits of 32 per item, which makes it the matching case of
// comparisons().
std::vector<int32_t> noisyCopy(std::mt19937& rng, const std::vector<int32_t>& a)
{
    std::vector<int32_t> b = a;
    for (auto& x : b)
        x ^= static_cast<int32_t>((1u << (rng() % 32)) | (1u << (rng() % 32)));
    return b;
}

// Counts the pairs (i, j) with i - maxoffset <= j < i + maxoffset that lie inside both prints,
// without comparing anything. For na = nb = 4 and maxoffset = 1 the rows give 1, 2, 2 and 2, so 7.
// The outer max keeps a row that lies wholly past the end of a shorter b from counting as
// negative.
long long pairsIn(int na, int nb, int maxoffset)
{
    long long pairs = 0;
    for (int i = 0; i < na; ++i)
        pairs += std::max(0, std::min(nb, i + maxoffset) - std::max(0, i - maxoffset));
    return pairs;
}

// Generates the files on three threads (ffmpeg is single-threaded per file).
bool generate(const std::vector<std::pair<QString, AudioClip>>& jobs)
{
    // The workers share one job counter: the post-increment hands each index to a single thread,
    // and a thread ends once its index is past the list. A failed file clears ok, but the rest are
    // still made; the result is read after the joins.
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    std::vector<std::thread> workers;
    for (int w = 0; w < 3; ++w)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < jobs.size();)
                if (!makeAudio(jobs[i].first, jobs[i].second))
                    ok = false;
        });
    for (auto& t : workers)
        t.join();
    return ok;
}

int fingerprintCount(const std::string& path)
{
    twinseek::InerMusicDedupInfo rec;
    rec.strPath = path;
    return twinseek::GetDeepKey(rec, 60) == 0 ? rec.pGroupKey.iFingerCount : -1;
}

void comparisons(const char* label, int items)
{
    std::mt19937 rng(11);
    const auto a = randomPrint(rng, items);
    const auto other = randomPrint(rng, items);
    const auto copy = noisyCopy(rng, a);
    const int maxoffset = items / 3;
    // Runs fn at least once and then until half a second has passed. The clock is read after each
    // call, so its cost is part of the rate.
    auto rate = [&](auto&& fn) {
        int reps = 0;
        const auto t0 = Clock::now();
        do {
            fn();
            ++reps;
        } while (secondsSince(t0) < 0.5);
        return reps / secondsSince(t0);
    };
    // Writes to a volatile must happen, so the compiler cannot drop the comparisons as unused
    // work.
    volatile float sink = 0;
    const double full = rate([&] {
        sink = twinseek::match_fingerprints3(a.data(), items, other.data(), items, maxoffset);
    });
    const double rejectAt50 = rate([&] {
        float s = 0;
        sink = twinseek::match_above(a.data(), items, other.data(), items, maxoffset, 0.5f, &s);
    });
    const double rejectAt75 = rate([&] {
        float s = 0;
        sink = twinseek::match_above(a.data(), items, other.data(), items, maxoffset, 0.75f, &s);
    });
    const double matchAt50 = rate([&] {
        float s = 0;
        sink = twinseek::match_above(a.data(), items, copy.data(), items, maxoffset, 0.5f, &s);
    });
    (void)sink;
    printf("%-5s track (%4d items): full score %9.0f/s; decision: no match at 50%% %9.0f/s, "
           "at 75%% %9.0f/s; match at 50%% %9.0f/s\n",
           label, items, full, rejectAt50, rejectAt75, matchAt50);
}

double timeFpcalc(const QString& path, int* exitCode)
{
    const auto t0 = Clock::now();
    *exitCode =
        runProgram(QStringLiteral("fpcalc"),
                   {QStringLiteral("-raw"), QStringLiteral("-length"), QStringLiteral("0"), path});
    return secondsSince(t0);
}

} // namespace

int main(int argc, char** argv)
{
    const double scanSeconds = argc > 1 ? std::atof(argv[1]) : 30.0;
    TempHome home;

    // 1. Item pairs: the inner loop alone.
    {
        std::mt19937 rng(5);
        const int n = 1900;
        const auto a = randomPrint(rng, n), b = randomPrint(rng, n);
        const int maxoffset = n / 3;
        const long long pairs = pairsIn(n, n, maxoffset);
        int reps = 0;
        volatile float sink = 0;
        const auto t0 = Clock::now();
        do {
            sink = twinseek::match_fingerprints3(a.data(), n, b.data(), n, maxoffset);
            ++reps;
        } while (secondsSince(t0) < 1.0);
        (void)sink;
        // For n = 1900 and maxoffset = 633, pairsIn gives 2,004,711 of the 3,610,000 possible
        // pairs; the time is divided by that count and by the repetitions.
        printf("item pair: %.3f ns (%lld pairs per full comparison of %d items)\n",
               secondsSince(t0) * 1e9 / (static_cast<double>(pairs) * reps), pairs, n);
    }

    // 1b. Grouping alone (no decoding): n unrelated fingerprints of a 60 s track at 50 %.
    for (int n : {50, 100, 200, 400}) {
        // Seeded anew for each n, so a smaller set is the first part of a larger one and the times
        // differ by the count alone.
        std::mt19937 rng(17);
        std::vector<twinseek::InerMusicDedupInfo> recs(static_cast<size_t>(n));
        for (auto& r : recs)
            r.pGroupKey.setFinger(randomPrint(rng, 463));
        twinseek::GroupMap groups;
        const auto t0 = Clock::now();
        for (auto& r : recs)
            twinseek::AddToReaptList(groups, r, twinseek::kFingerprint, 0.5f);
        printf("grouping alone, %3d unrelated 60 s fingerprints: %8.2f ms\n", n,
               secondsSince(t0) * 1e3);
    }

    // 2. Comparisons per second for real fingerprint lengths.
    const QString f60 = home.path(QStringLiteral("track60.mp3"));
    const QString f240 = home.path(QStringLiteral("track240.mp3"));
    AudioClip s60;
    // Outside the 0 to 399 given to the scan files, so these two tracks share no melody number
    // with them.
    s60.melody = 900;
    s60.seconds = 60;
    AudioClip s240 = s60;
    s240.seconds = 240;
    if (!generate({{f60, s60}, {f240, s240}}))
        return 1;
    const int items60 = fingerprintCount(f60.toStdString());
    const int items240 = fingerprintCount(f240.toStdString());
    comparisons("60 s", items60);
    comparisons("240 s", items240);

    // 3. Whole scans of distinct files.
    const int sizes[] = {50, 100, 200, 400};
    QDir(home.root()).mkpath(QStringLiteral("scan"));
    // As many files as the largest size needs; each scan below takes the first n of them.
    std::vector<std::pair<QString, AudioClip>> jobs;
    for (int i = 0; i < 400; ++i) {
        AudioClip s;
        s.melody = i;
        s.seconds = scanSeconds;
        jobs.push_back(
            {home.path(QStringLiteral("scan/f%1.mp3").arg(i, 3, 10, QLatin1Char('0'))), s});
    }
    printf("generating 400 files of %.0f s...\n", scanSeconds);
    fflush(stdout);
    if (!generate(jobs))
        return 1;
    std::vector<double> ns, ts;
    for (int n : sizes) {
        DedupeDealloc();
        for (int i = 0; i < n; ++i)
            AddToDedupeLists(jobs[static_cast<size_t>(i)].first.toUtf8().constData(), i + 1);
        const auto t0 = Clock::now();
        // There is no callback to signal the end, so the time and the group count are read as soon
        // as the call returns. Both figures rest on the call not returning before the scan is
        // over.
        StartDedupeThread(nullptr, nullptr, 0x20000, 60, 50);
        const double t = secondsSince(t0);
        printf("scan of %3d distinct %.0f s files: %7.2f s (%d groups)\n", n, scanSeconds, t,
               GetGroupIdCounts());
        ns.push_back(n);
        ts.push_back(t);
    }
    DedupeDealloc();
    // Least squares for t = a n + b n^2.
    double s22 = 0, s23 = 0, s24 = 0, s1t = 0, s2t = 0;
    // Sums for the two normal equations a*s22 + b*s23 = s1t and a*s23 + b*s24 = s2t. The model has
    // no constant term, so a fixed start-up cost ends up spread over a and b.
    for (size_t i = 0; i < ns.size(); ++i) {
        const double n = ns[i];
        s22 += n * n;
        s23 += n * n * n;
        s24 += n * n * n * n;
        s1t += n * ts[i];
        s2t += n * n * ts[i];
    }
    // Cramer's rule; the determinant is not zero because the sizes differ. Times of exactly 0.1 n
    // would give s1t = 0.1 s22 and s2t = 0.1 s23, hence a = 0.1 and b = 0.
    const double det = s22 * s24 - s23 * s23;
    const double a = (s1t * s24 - s2t * s23) / det;
    const double b = (s22 * s2t - s23 * s1t) / det;
    printf("fit: t = %.4g s * n + %.4g s * n^2\n", a, b);

    // 4. Per file, one thread, beside fpcalc on the same files.
    for (const QString& path : {f60, f240, jobs[0].first}) {
        twinseek::InerMusicDedupInfo rec;
        rec.strPath = path.toStdString();
        const auto t0 = Clock::now();
        const int rc = twinseek::GetDeepKey(rec, 60);
        const double ours = secondsSince(t0);
        int exitCode = -1;
        const double theirs = timeFpcalc(path, &exitCode);
        const bool fpOk = exitCode == 0 || exitCode == 3; // Debian 12's fpcalc ends with 3
        // A ratio under 1 means GetDeepKey took less time than the fpcalc run, whose process start
        // is counted too.
        printf("per file %-12s: ours %7.1f ms (%s), fpcalc -length 0 %7.1f ms (exit %d%s), "
               "ratio %.2f\n",
               QFileInfo(path).fileName().toUtf8().constData(), ours * 1e3,
               rc == 0 ? "ok" : "failed", theirs * 1e3, exitCode, fpOk ? "" : ", FAILED",
               ours / theirs);
    }
    return 0;
}
