// The engine's fingerprint duplicate search over a real-music set (bench/musicset), as the
// analysis of a files run drives it: each track against the earlier ones in list order until the
// first match (DuplicateCalculate with a cache file per track), beside the floor for this work:
// fpcalc -raw -length 0 as one process per core over the same files, measured in the same run.
// Prints wall and CPU times, the ratio, the number of tracks that found a match and a checksum of
// every comparison result (equal checksums: equal results).
//
// Usage: bench_dupscan SETDIR [n ...]   (default n 35 200 1000)
//        BENCH_DISK=1 bench_dupscan ...  compares through DuplicateCalculate (cache files) instead
//        of the analysis's in-memory session: the checksums must be equal.
#include "fingerprint.h"
#include "fingerprintsession.h"

#include "MusicSet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

using namespace musicset;

void emptyFolder(const std::string& dir)
{
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                unlink((dir + "/" + e->d_name).c_str());
        closedir(d);
    }
}

struct Outcome {
    double wall = 0, cpu = 0;
    int matched = 0;
    uint64_t checksum = 14695981039346656037ULL;
};

// The search of the analysis: track j against tracks 0 .. j-1 until the first match.
template <typename Compare>
Outcome search(const std::vector<std::string>& files, Compare compare)
{
    Outcome o;
    const double cpu0 = cpuSeconds();
    const auto t0 = Clock::now();
    for (size_t j = 1; j < files.size(); ++j) {
        for (size_t k = 0; k < j; ++k) {
            const int r = compare(j, k);
            o.checksum = (o.checksum ^ static_cast<uint64_t>(r + 100)) * 1099511628211ULL;
            if (r == 1) {
                ++o.matched;
                break;
            }
            if (r == -7 || r == -20)
                break;
        }
    }
    o.wall = secondsSince(t0);
    o.cpu = cpuSeconds() - cpu0;
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_dupscan SETDIR [n ...]\n");
        return 2;
    }
    const std::vector<std::string> all = listSet(argv[1]);
    if (all.empty()) {
        std::fprintf(stderr, "no music set in %s\n", argv[1]);
        return 2;
    }
    std::vector<size_t> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(static_cast<size_t>(std::atol(argv[i])));
    if (sizes.empty())
        sizes = {35, 200, 1000};
    char tmpl[] = "/tmp/bench_dupscan.XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir)
        return 1;
    const std::string cacheDir = dir;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const int options = 0x20000; // fingerprint, normal level
    std::printf("set: %zu files; %u cores\n", all.size(), cores);
    std::printf("goal: ratio <= 1.3 up to 1,000 files\n");
    std::printf("%6s %10s %10s %7s %8s %8s %18s\n", "n", "fpcalc x", "engine", "ratio", "cpu s",
                "matched", "result checksum");
    for (size_t n : sizes) {
        if (n > all.size()) {
            std::printf("%6zu: the set holds only %zu files\n", n, all.size());
            continue;
        }
        const std::vector<std::string> files(all.begin(), all.begin() + static_cast<long>(n));
        std::vector<std::string> caches;
        for (size_t i = 0; i < n; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "/%zXfingerprint.bin", i + 0x1000);
            caches.push_back(cacheDir + name);
        }
        const double floor = fpcalcWall(files, cores);
        emptyFolder(cacheDir);
        Outcome o;
        if (!std::getenv("BENCH_DISK")) {
            std::vector<melodrix::fingerprint::Session::Track> tracks;
            for (size_t i = 0; i < n; ++i)
                tracks.push_back({files[i], caches[i]});
            const double cpu0 = cpuSeconds();
            const auto t0 = Clock::now();
            melodrix::fingerprint::Session session(tracks, [] { return true; }, cores);
            o = search(files, [&](size_t j, size_t k) {
                return session.Calculate(files[j].c_str(), caches[j].c_str(), files[k].c_str(),
                                         caches[k].c_str(), options);
            });
            o.wall = secondsSince(t0);
            o.cpu = cpuSeconds() - cpu0;
        } else {
            o = search(files, [&](size_t j, size_t k) {
                return DuplicateCalculate(files[j].c_str(), caches[j].c_str(), files[k].c_str(),
                                          caches[k].c_str(), options);
            });
        }
        std::printf("%6zu %9.1fs %9.1fs %7.2f %8.0f %8d %18llx\n", n, floor, o.wall,
                    o.wall / floor, o.cpu, o.matched, static_cast<unsigned long long>(o.checksum));
        std::fflush(stdout);
    }
    emptyFolder(cacheDir);
    rmdir(cacheDir.c_str());
    return 0;
}
