// Whole finder scans in fingerprint mode over a real-music set (bench/musicset), beside the floor
// for this work: fpcalc -raw -length 0 run as one process per core over the same files, measured
// in the same run. Prints wall times, the ratio, the group count, a checksum of the groups (equal
// checksums: equal results) and the peak memory of the process, then a projection for 10,000 files
// from the CPU per file of the largest run and the grouping CPU per pair of unrelated files.
//
// The "compare" column is the share of the scan's wall time its worker spent comparing newcomers
// with the groups (the pairwise part, spread over the cores; decoding goes on beside it).
//
// Usage: bench_scan SETDIR [percent] [n ...]   (default percent 50; n 35 200 1000 2000)
//        bench_scan --grouping N [percent]      grouping alone (no decoding) of N unrelated
//                                               random fingerprints of a four-minute track
#include "dedupe_engine.h"
#include "twinseek.h"

#include "MusicSet.h"

#include <algorithm>
#include <memory>
#include <random>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace musicset;

uint64_t mix(uint64_t h, const char* s)
{
    for (; *s; ++s)
        h = (h ^ static_cast<unsigned char>(*s)) * 1099511628211ULL;
    return (h ^ 0xff) * 1099511628211ULL;
}

} // namespace

struct GroupingFigures {
    double wall = 0, cpu = 0, usPerPair = 0, peakMb = 0;
    size_t groups = 0;
};

// The quadratic part of a scan on its own: every newcomer against every group, on every core.
GroupingFigures groupingRun(int n, int percent)
{
    std::mt19937 rng(1);
    std::vector<std::unique_ptr<twinseek::InerMusicDedupInfo>> recs;
    for (int i = 0; i < n; ++i) {
        auto r = std::make_unique<twinseek::InerMusicDedupInfo>();
        std::vector<int32_t> v(1900); // 240 s at about 7.9 items per second
        for (auto& x : v)
            x = static_cast<int32_t>(rng());
        r->pGroupKey.setFinger(std::move(v));
        recs.push_back(std::move(r));
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    twinseek::GroupMap groups;
    twinseek::GroupOrder order;
    twinseek::ParallelSearch search(cores - 1);
    const double cpu0 = cpuSeconds();
    const auto t0 = Clock::now();
    for (auto& r : recs)
        twinseek::AddToReaptList(groups, *r, twinseek::kFingerprint,
                                 static_cast<float>(percent) / 100.0f, &order, &search);
    const double wall = secondsSince(t0);
    const double cpu = cpuSeconds() - cpu0;
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    const double pairs = 0.5 * n * (n - 1.0);
    return {wall, cpu, cpu * 1e6 / pairs, static_cast<double>(u.ru_maxrss) / 1024.0, groups.size()};
}

int groupingAlone(int n, int percent)
{
    const GroupingFigures f = groupingRun(n, percent);
    std::printf("grouping alone, %d random 1,900-item fingerprints at %d %%: %.1f s wall, %.0f s "
                "CPU (%.2f us CPU per pair), %zu groups, peak %.0f MB\n",
                n, percent, f.wall, f.cpu, f.usPerPair, f.groups, f.peakMb);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--grouping") == 0)
        return groupingAlone(std::atoi(argv[2]), argc > 3 ? std::atoi(argv[3]) : 50);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_scan SETDIR [percent] [n ...]\n");
        return 2;
    }
    const std::vector<std::string> all = listSet(argv[1]);
    if (all.empty()) {
        std::fprintf(stderr, "no music set in %s\n", argv[1]);
        return 2;
    }
    const int percent = argc > 2 ? std::atoi(argv[2]) : 50;
    std::vector<size_t> sizes;
    for (int i = 3; i < argc; ++i)
        sizes.push_back(static_cast<size_t>(std::atol(argv[i])));
    if (sizes.empty())
        sizes = {35, 200, 1000, 2000};
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    double cpuPerFile = 0; // of the largest set run: decoding plus its share of grouping
    size_t largest = 0;
    std::printf("set %s: %zu files; %u cores; threshold %d %%\n", argv[1], all.size(), cores,
                percent);
    std::printf("goals: ratio <= 1.1 at every n up to 2,000; 10,000 files in under 30 min, peak "
                "under 300 MB\n");
    std::printf("%6s %10s %10s %7s %8s %7s %18s %18s %9s %9s\n", "n", "fpcalc x", "finder", "ratio",
                "compare", "groups", "result checksum", "members checksum", "cpu s", "peak MB");
    for (size_t n : sizes) {
        if (n > all.size()) {
            std::printf("%6zu: the set holds only %zu files\n", n, all.size());
            continue;
        }
        const std::vector<std::string> files(all.begin(), all.begin() + static_cast<long>(n));
        int fpFailures = 0;
        const double floor = fpcalcWall(files, cores, &fpFailures);

        DedupeDealloc();
        for (size_t i = 0; i < n; ++i)
            AddToDedupeLists(files[i].c_str(), static_cast<int>(i) + 1);
        const double cpu0 = cpuSeconds();
        const int64_t grouping0 = twinseek::GroupingNanoseconds();
        const auto t0 = Clock::now();
        StartDedupeThread(nullptr, nullptr, 0x20000, 60, percent);
        const double wall = secondsSince(t0);
        const double cpu = cpuSeconds() - cpu0;
        const double compareShare
            = wall > 0 ? static_cast<double>(twinseek::GroupingNanoseconds() - grouping0) / 1e9 / wall : 0;
        const int groups = GetGroupIdCounts();
        uint64_t h = 14695981039346656037ULL; // members, order and scores
        uint64_t m = h;                        // members only
        for (int g = 0; g < groups; ++g) {
            int count = 0;
            tagInMusicDedupInfo* rec = nullptr;
            GetGroupRef(g, &rec, &count, 0);
            for (int k = 0; k < count; ++k) {
                GetGroupRef(g, &rec, &count, k);
                const char* slash = std::strrchr(rec->pFilePath, '/');
                h = mix(h, slash ? slash + 1 : rec->pFilePath);
                m = mix(m, slash ? slash + 1 : rec->pFilePath);
                char sim[32];
                std::snprintf(sim, sizeof sim, "%.6f", static_cast<double>(rec->fSimilarity));
                h = mix(h, sim);
            }
            h = mix(h, "|");
            m = mix(m, "|");
        }
        rusage u {};
        getrusage(RUSAGE_SELF, &u);
        std::printf("%6zu %9.1fs %9.1fs %7.2f %7.1f%% %7d %18llx %18llx %9.0f %9.0f%s\n", n, floor, wall,
                    wall / floor, 100.0 * compareShare, groups, static_cast<unsigned long long>(h),
                    static_cast<unsigned long long>(m), cpu,
                    static_cast<double>(u.ru_maxrss) / 1024.0,
                    fpFailures ? "  (fpcalc failed on some files)" : "");
        std::fflush(stdout);
        if (n > largest) {
            largest = n;
            cpuPerFile = cpu / static_cast<double>(n);
        }
    }
    DedupeDealloc();
    if (largest > 0) {
        // Every file decoded once plus, when no file matches (the most groups), every pair
        // compared once: CPU spread over the cores.
        const GroupingFigures g = groupingRun(400, percent);
        const double files = 10000;
        const double cpu = cpuPerFile * files + 0.5 * files * (files - 1) * g.usPerPair / 1e6;
        std::printf("10,000 files, projected from n = %zu (%.3f s CPU per file) and %.1f us CPU per "
                    "pair: %.0f s CPU, %.1f min on %u cores (goal < 30), fingerprints %.0f MB\n",
                    largest, cpuPerFile, g.usPerPair, cpu, cpu / cores / 60.0, cores,
                    files * 1900 * 4 / 1e6);
    }
    return 0;
}
