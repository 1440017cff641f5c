// The program's side of the finder benchmark: a Deep Scan of chosen files as the program runs it,
// as a process of its own. The finder's exports in the program's order: DedupeDealloc, the first
// N files of the set listed one by one (AddToDedupeLists, the file's place as its id), then
// StartDedupeThread in fingerprint mode with a progress callback (it copies each file's path
// under a lock, as the program's link queues it for the window) and a wait for the end call;
// then every group read through GetGroupIdCounts and GetGroupRef, and DedupeDealloc.
//
//   bench_scan_program SETDIR N PERCENT
//
// Prints "name value" lines for bench_scan: inside_s (listing to the last group read), scan_s
// (StartDedupeThread to the end call), cpu_s, compare_s (the worker's time putting files into
// groups), groups, result (members, order and scores) and members (members only) checksums,
// peak_mb. Exit 0 when the scan ran to its end with the decoding module loaded.
#include "decodemodule.h"
#include "dedupe_engine.h"
#include "twinseek.h"

#include "MusicSet.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace musicset;

uint64_t mix(uint64_t h, const char* s)
{
    for (; *s; ++s)
        h = (h ^ static_cast<unsigned char>(*s)) * 1099511628211ULL;
    return (h ^ 0xff) * 1099511628211ULL;
}

struct Receiver {
    std::mutex mutex;
    std::condition_variable done;
    int total = -1;
    int calls = 0;
    std::string paths; // what the window would be handed, one path after another
    bool ended = false;

    static int callback(const void* value, int step, const char* path, void* user)
    {
        auto* self = static_cast<Receiver*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        ++self->calls;
        if (step == -1) {
            self->total = value ? *static_cast<const int*>(value) : 0;
            return 0;
        }
        if (step == self->total + 1) {
            self->ended = true;
            self->done.notify_all();
            return 0;
        }
        if (path)
            self->paths.append(path);
        return 0;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_scan_program SETDIR N PERCENT\n");
        return 2;
    }
    const std::vector<std::string> all = listSet(argv[1]);
    const size_t n = static_cast<size_t>(std::atol(argv[2]));
    const int percent = std::atoi(argv[3]);
    if (n == 0 || n > all.size()) {
        std::fprintf(stderr, "the set in %s holds %zu files, not %zu\n", argv[1], all.size(), n);
        return 2;
    }

    const auto t0 = Clock::now();
    DedupeDealloc();
    for (size_t j = 0; j < n; ++j)
        AddToDedupeLists(all[j].c_str(), static_cast<int>(j));
    Receiver receiver;
    const auto scan0 = Clock::now();
    if (StartDedupeThread(&Receiver::callback, &receiver, twinseek::kFingerprint, 60, percent) != 0) {
        std::fprintf(stderr, "the scan did not start\n");
        return 1;
    }
    {
        std::unique_lock<std::mutex> lock(receiver.mutex);
        receiver.done.wait(lock, [&] { return receiver.ended; });
    }
    const double scan = secondsSince(scan0);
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
    const double inside = secondsSince(t0);
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    std::printf("inside_s %.6f\nscan_s %.6f\ncpu_s %.6f\ncompare_s %.6f\ngroups %d\nresult %016llx\n"
                "members %016llx\npeak_mb %.1f\nfiles %d\ncalls %d\n",
                inside, scan, cpuSeconds(),
                static_cast<double>(twinseek::GroupingNanoseconds()) / 1e9, groups,
                static_cast<unsigned long long>(h), static_cast<unsigned long long>(m),
                static_cast<double>(u.ru_maxrss) / 1024.0, receiver.total, receiver.calls);
    std::fflush(stdout);
    DedupeDealloc();
    // Without the decoding module every file fails its fingerprint and the scan finds nothing.
    if (!melodrix::decode::Available())
        return 1;
    return receiver.total == static_cast<int>(n) && groups >= 0 ? 0 : 1;
}
