// The duplicate finder against fpcalc, whole processes: a Deep Scan of the first N files of a
// real-music set (bench/musicset) as the program runs it (bench_scan_program: the finder's
// exports, fingerprint mode, a progress callback, every group read) against fpcalc -raw -length 0
// over the same files, one process per core at a time (bench_scan_fpcalc). Both sides are
// processes started the same way by this one and timed from their start to their exit; per size
// one warm-up run of each, then R rounds with the two interleaved (the order alternates every
// round). Per size it prints each round's times and ratio, the median ratio with its range, each
// side's own time for its work (without process start and exit) and CPU time, the share of the
// finder's scan its worker spent comparing newcomers with the groups (the pairwise part, spread
// over the cores; decoding goes on beside it), the groups and checksums of the groups (members,
// order and scores; members only: equal in every run, else it says so), the finder's peak
// memory; then a projection for 10,000 files from the CPU per file of the largest size and the
// grouping CPU per pair of unrelated files. Goal: finder / fpcalc <= 1.1 at every size.
//
// The threshold defaults to 75 %, what the program hands the finder for the default match level.
// Measure in a build without sanitizers: fpcalc is never instrumented, the finder would be.
//
// Usage: bench_scan SETDIR [percent] [n ...] [--rounds R]   (default 75 %; n 1000 2000; R 3)
//        bench_scan --grouping N [percent]      grouping alone, in this process (no decoding),
//                                               of N unrelated random fingerprints of a
//                                               four-minute track (default 50 %)
#include "dedupe_engine.h"
#include "twinseek.h"

#include "ChildRun.h"
#include "MusicSet.h"
#include "RoundFigures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace musicset;
using bench::highest;
using bench::loadAverage;
using bench::lowest;
using bench::median;

std::vector<std::string> g_env; // the sides' environment: HOME and XDG folders of their own

// Runs argv with stdout to outPath, stderr to errPath, in the sides' environment; true when it
// exited with 0. *seconds: from its start to its exit.
bool runSide(const std::vector<std::string>& argv, const std::string& outPath,
             const std::string& errPath, double* seconds)
{
    std::vector<char*> envp;
    for (std::string& e : g_env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    return bench::runProcess(argv, outPath, errPath, seconds, envp.data()) == 0;
}

// "name value" lines of a side's output.
std::map<std::string, std::string> figures(const std::string& path)
{
    std::map<std::string, std::string> out;
    std::ifstream in(path);
    std::string name, value;
    while (in >> name >> value)
        out[name] = value;
    return out;
}

double number(const std::map<std::string, std::string>& f, const char* name)
{
    const auto it = f.find(name);
    return it == f.end() ? 0.0 : std::atof(it->second.c_str());
}

std::string text(const std::map<std::string, std::string>& f, const char* name)
{
    const auto it = f.find(name);
    return it == f.end() ? std::string("?") : it->second;
}

void showStderr(const std::string& path)
{
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        std::fprintf(stderr, "    | %s\n", line.c_str());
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
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc >= 3 && std::strcmp(argv[1], "--grouping") == 0)
        return groupingAlone(std::atoi(argv[2]), argc > 3 ? std::atoi(argv[3]) : 50);
    int rounds = 3;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else
            positional.push_back(argv[i]);
    }
    if (positional.empty()) {
        std::fprintf(stderr, "usage: bench_scan SETDIR [percent] [n ...] [--rounds R]\n"
                             "       bench_scan --grouping N [percent]\n");
        return 2;
    }
    const std::string setDir = positional[0];
    const std::vector<std::string> all = listSet(setDir.c_str());
    if (all.empty()) {
        std::fprintf(stderr, "no music set in %s\n", setDir.c_str());
        return 2;
    }
    const int percent = positional.size() > 1 ? std::atoi(positional[1].c_str()) : 75;
    std::vector<size_t> sizes;
    for (size_t i = 2; i < positional.size(); ++i)
        sizes.push_back(static_cast<size_t>(std::atol(positional[i].c_str())));
    if (sizes.empty())
        sizes = {1000, 2000};

    const fs::path self = fs::read_symlink("/proc/self/exe");
    const std::string program = (self.parent_path() / "bench_scan_program").string();
    const std::string anchor = (self.parent_path() / "bench_scan_fpcalc").string();
    std::string work = (fs::temp_directory_path() / "bench_scan.XXXXXX").string();
    if (!mkdtemp(work.data()))
        return 1;
    const std::string home = work + "/home";
    for (const char* sub : {"", "/.config", "/.cache", "/.local/share"})
        fs::create_directories(home + sub);
    g_env = {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config",
             "XDG_CACHE_HOME=" + home + "/.cache", "XDG_DATA_HOME=" + home + "/.local/share"};
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (v.rfind("HOME=", 0) != 0 && v.rfind("XDG_", 0) != 0)
            g_env.emplace_back(v);
    }
    const std::string outA = work + "/finder.out", errA = work + "/finder.err";
    const std::string outB = work + "/fpcalc.out", errB = work + "/fpcalc.err";

    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::printf("duplicate finder, whole processes: a Deep Scan through the finder's exports "
                "(bench_scan_program) / fpcalc -raw -length 0, one process per core "
                "(bench_scan_fpcalc)\n");
    std::printf("set %s: %zu files; %u cores; threshold %d %%; %d interleaved round(s) after one "
                "warm-up; load %s\n",
                setDir.c_str(), all.size(), cores, percent, rounds, loadAverage().c_str());
    std::printf("goals: ratio <= 1.1 at every n up to 2,000; 10,000 files in under 30 min, peak "
                "under 300 MB\n");

    struct Run {
        double wall = 0;
        std::map<std::string, std::string> f;
    };
    bool allOk = true, allMet = true;
    double cpuPerFile = 0; // of the largest size: decoding plus its share of grouping
    size_t largest = 0;
    for (const size_t n : sizes) {
        if (n == 0 || n > all.size()) {
            std::printf("%zu: the set holds only %zu files\n", n, all.size());
            allOk = false;
            continue;
        }
        const std::string count = std::to_string(n);
        auto runFinder = [&](Run& r) {
            const bool ok = runSide({program, setDir, count, std::to_string(percent)}, outA, errA,
                                    &r.wall);
            r.f = figures(outA);
            if (!ok) {
                std::fprintf(stderr, "  the finder's side failed at n = %zu:\n", n);
                showStderr(errA);
            }
            return ok;
        };
        auto runAnchor = [&](Run& r) {
            const bool ok = runSide({anchor, setDir, count}, outB, errB, &r.wall);
            r.f = figures(outB);
            if (!ok) {
                std::fprintf(stderr, "  the fpcalc side failed at n = %zu (%s failed runs):\n", n,
                             text(r.f, "failures").c_str());
                showStderr(errB);
            }
            return ok;
        };
        std::printf("n = %zu (load %s)\n", n, loadAverage().c_str());
        Run warmA, warmB;
        if (!runFinder(warmA) || !runAnchor(warmB)) {
            allOk = false;
            continue;
        }
        const std::string groups = text(warmA.f, "groups"), result = text(warmA.f, "result"),
                          members = text(warmA.f, "members");
        bool same = true, ok = true;
        std::vector<double> wallA, wallB, ratio, insideA, insideB, insideRatio, share, cpuA, cpuB,
            peakA, peakB;
        for (int r = 0; r < rounds && ok; ++r) {
            Run a, b;
            ok = r % 2 == 0 ? runFinder(a) && runAnchor(b) : runAnchor(b) && runFinder(a);
            if (!ok)
                break;
            wallA.push_back(a.wall);
            wallB.push_back(b.wall);
            ratio.push_back(a.wall / b.wall);
            insideA.push_back(number(a.f, "inside_s"));
            insideB.push_back(number(b.f, "inside_s"));
            insideRatio.push_back(insideA.back() / insideB.back());
            const double scan = number(a.f, "scan_s");
            share.push_back(scan > 0 ? number(a.f, "compare_s") / scan : 0);
            cpuA.push_back(number(a.f, "cpu_s"));
            cpuB.push_back(number(b.f, "cpu_s"));
            peakA.push_back(number(a.f, "peak_mb"));
            peakB.push_back(number(b.f, "peak_mb"));
            const bool equal = text(a.f, "groups") == groups && text(a.f, "result") == result
                && text(a.f, "members") == members;
            same = same && equal;
            std::printf("  round %d: finder %.2f s, fpcalc %.2f s, ratio %.3f (inside %.2f s / "
                        "%.2f s; comparing %.1f %% of the scan)%s\n",
                        r + 1, a.wall, b.wall, ratio.back(), insideA.back(), insideB.back(),
                        100.0 * share.back(),
                        equal ? "" : "  RESULT DIFFERS FROM THE WARM-UP RUN");
        }
        if (!ok) {
            allOk = false;
            continue;
        }
        const double med = median(ratio);
        allMet = allMet && med <= 1.1;
        std::printf("  whole processes, median of %d round(s): finder %.2f s, fpcalc %.2f s\n", rounds,
                    median(wallA), median(wallB));
        std::printf("  RATIO finder / fpcalc: median %.3f (range %.3f - %.3f; goal <= 1.1) %s\n",
                    med, lowest(ratio), highest(ratio), med <= 1.1 ? "met" : "NOT MET");
        std::printf("  inside the processes (listing to the last group read / first fpcalc start "
                    "to last exit): %.2f s / %.2f s, ratio median %.3f (range %.3f - %.3f)\n",
                    median(insideA), median(insideB), median(insideRatio), lowest(insideRatio),
                    highest(insideRatio));
        std::printf("  comparing newcomers with the groups: median %.1f %% of the finder's scan "
                    "(range %.1f - %.1f %%)\n",
                    100.0 * median(share), 100.0 * lowest(share), 100.0 * highest(share));
        std::printf("  CPU time: finder %.1f s, fpcalc %.1f s (%.2fx)\n", median(cpuA),
                    median(cpuB), median(cpuB) > 0 ? median(cpuA) / median(cpuB) : 0.0);
        std::printf("  peak memory: finder %.0f MB, largest fpcalc run %.0f MB\n", highest(peakA),
                    highest(peakB));
        if (same)
            std::printf("  groups %s, result checksum %s, members checksum %s: the same in every "
                        "run\n",
                        groups.c_str(), result.c_str(), members.c_str());
        else
            std::printf("  RESULTS DIFFER BETWEEN RUNS (warm-up: groups %s, result checksum %s, "
                        "members checksum %s)\n",
                        groups.c_str(), result.c_str(), members.c_str());
        allOk = allOk && same;
        if (n > largest) {
            largest = n;
            cpuPerFile = median(cpuA) / static_cast<double>(n);
        }
    }
    fs::remove_all(work);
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
    std::printf("goal %s\n", allOk && allMet ? "met" : "not met");
    return allOk ? 0 : 1;
}
