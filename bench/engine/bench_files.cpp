// The files road: the engine's load of N chosen music files against one bare TagLib thread
// reading the same tags of the same files (goal: at most 0.2 of it on 8 cores).
//
// Both sides are whole processes started by this program, interleaved A B A B over several
// rounds after one warm-up run of each: A is bench_files_program (the engine's function interface
// as the program calls it, a fresh working database each run), B is bench_files_bare (one TagLib
// thread). Each run is timed from its start to its exit; the figure is the median of the rounds'
// ratios A/B with their range. Beside it: each side's own time for its work (without process
// start and exit) and its CPU time, and, run in each round after B, bare TagLib on one thread per
// core (C): C/B is the most that the machine's free cores allowed during the run (on a busy
// machine it stays far above 1/cores).
//
// The music is made by FFmpeg: a few hundred distinct files (MP3 and M4A, tagged, every third with
// a 300 x 300 JPEG cover), then copied to N files (each copy a file of its own).
// Usage: bench_files [--files N] [--distinct K] [--rounds R] [--dir DIR]
//   --dir keeps the made files in DIR and takes them from there on the next run.
#include "ChildRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using bench::runProcess;
using Clock = std::chrono::steady_clock;

// "name value" lines of a run's output.
std::map<std::string, double> figures(const std::string& path)
{
    std::map<std::string, double> out;
    std::ifstream in(path);
    std::string name;
    double value = 0;
    while (in >> name >> value)
        out[name] = value;
    return out;
}

// Distinct file k: MP3 three times in four, else M4A; every third with the cover.
std::string distinctName(int k)
{
    char name[32];
    std::snprintf(name, sizeof name, "s%04d.%s", k, k % 4 == 3 ? "m4a" : "mp3");
    return name;
}

bool makeDistinct(const fs::path& dir, int k, const fs::path& cover)
{
    const fs::path target = dir / distinctName(k);
    if (fs::exists(target))
        return true;
    const fs::path part = dir / ("part-" + distinctName(k));
    const bool m4a = k % 4 == 3;
    const bool withCover = k % 3 == 0;
    std::vector<std::string> a = {"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                                  "sine=frequency=" + std::to_string(220 + (k * 37) % 900)
                                      + ":duration=" + std::to_string(6 + k % 5)};
    if (withCover)
        a.insert(a.end(), {"-i", cover.string(), "-map", "0:a", "-map", "1:v", "-c:v", "copy",
                           "-disposition:v", "attached_pic"});
    a.insert(a.end(), {"-c:a", m4a ? "aac" : "libmp3lame", "-b:a", k % 2 ? "192k" : "128k"});
    if (!m4a)
        a.insert(a.end(), {"-id3v2_version", "3"});
    a.insert(a.end(), {"-metadata", "title=Song number " + std::to_string(k), "-metadata",
                       "artist=Artist " + std::to_string(k % 37), "-metadata",
                       "album=Album " + std::to_string(k % 53), "-metadata", "genre=Rock",
                       "-metadata", "date=" + std::to_string(1970 + k % 50), "-metadata",
                       "track=" + std::to_string(1 + k % 12), "-f", m4a ? "ipod" : "mp3",
                       part.string()});
    if (runProcess(a, "", "") != 0)
        return false;
    fs::rename(part, target);
    return true;
}

bool makeFiles(const fs::path& root, int distinct, int files, std::vector<std::string>& paths)
{
    const fs::path src = root / "distinct";
    const fs::path music = root / "music";
    fs::create_directories(src);
    fs::create_directories(music);
    const fs::path cover = root / "cover.jpg";
    if (!fs::exists(cover)
        && runProcess({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                       "testsrc=size=300x300:rate=1", "-frames:v", "1", cover.string()},
                      "", "")
            != 0)
        return false;
    std::vector<std::thread> makers;
    std::vector<char> ok(4, 1);
    for (int m = 0; m < 4; ++m)
        makers.emplace_back([&, m] {
            for (int k = m; k < distinct; k += 4)
                if (!makeDistinct(src, k, cover))
                    ok[m] = 0;
        });
    for (std::thread& t : makers)
        t.join();
    if (std::count(ok.begin(), ok.end(), 0) != 0)
        return false;
    for (int i = 0; i < files; ++i) {
        const int k = i % distinct;
        char sub[16];
        std::snprintf(sub, sizeof sub, "f%d", i / 500);
        const fs::path folder = music / sub;
        fs::create_directories(folder);
        char name[48];
        std::snprintf(name, sizeof name, "t%06d-%s", i, distinctName(k).c_str());
        const fs::path target = folder / name;
        if (!fs::exists(target))
            fs::copy_file(src / distinctName(k), target);
        paths.push_back(target.string());
    }
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    if (v.empty())
        return -1;
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string sibling(const char* self, const char* name)
{
    return (fs::path(self).parent_path() / name).string();
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int files = 3000, distinct = 300, rounds = 7;
    std::string keep;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        if (opt == "--files")
            files = std::atoi(argv[i + 1]);
        else if (opt == "--distinct")
            distinct = std::atoi(argv[i + 1]);
        else if (opt == "--rounds")
            rounds = std::atoi(argv[i + 1]);
        else if (opt == "--dir")
            keep = argv[i + 1];
    }
    if (files <= 0 || distinct <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: bench_files [--files N] [--distinct K] [--rounds R] [--dir DIR]\n");
        return 2;
    }
    char tmpl[] = "/tmp/bench_files-XXXXXX";
    const fs::path work = mkdtemp(tmpl);
    const fs::path root = keep.empty() ? work : fs::path(keep);

    const auto t0 = Clock::now();
    std::vector<std::string> paths;
    if (!makeFiles(root, distinct, files, paths)) {
        std::fprintf(stderr, "making the files with ffmpeg failed\n");
        return 1;
    }
    const fs::path list = work / "list.txt";
    {
        std::ofstream out(list);
        for (const std::string& p : paths)
            out << p << '\n';
    }
    std::printf("Files road: the engine's load of %d files (%d distinct, MP3 and M4A, made by FFmpeg "
                "in %.1f s) against one bare TagLib thread\n",
                files, distinct, std::chrono::duration<double>(Clock::now() - t0).count());
    std::printf("  %u hardware threads; machine load at start: ", std::thread::hardware_concurrency());
    {
        std::ifstream load("/proc/loadavg");
        std::string one;
        load >> one;
        std::printf("%s\n", one.c_str());
    }

    const std::string program = sibling(argv[0], "bench_files_program");
    const std::string bare = sibling(argv[0], "bench_files_bare");
    const fs::path home = work / "home";
    const std::string outA = (work / "a.out").string(), outB = (work / "b.out").string();

    struct Run {
        double wall = 0;
        std::map<std::string, double> f;
    };
    auto runProgram = [&](Run& r) {
        fs::remove_all(home);
        fs::create_directories(home);
        return runProcess({program, list.string(), home.string()}, outA, "", &r.wall) == 0
            && (r.f = figures(outA), r.f["tracks"] == files);
    };
    auto runBare = [&](Run& r, bool allCores = false) {
        std::vector<std::string> args = {bare, list.string()};
        if (allCores)
            args.push_back("0");
        return runProcess(args, outB, "", &r.wall) == 0
            && (r.f = figures(outB), r.f["tracks"] == files);
    };

    Run warmA, warmB;
    if (!runProgram(warmA) || !runBare(warmB)) {
        std::fprintf(stderr, "a warm-up run failed or did not load every file (%g and %g tracks)\n",
                     warmA.f["tracks"], warmB.f["tracks"]);
        return 1;
    }
    std::vector<double> wallA, wallB, ratio, innerRatio, cpuA, cpuB, innerA, innerB, floorRatio;
    for (int r = 0; r < rounds; ++r) {
        Run a, b, c;
        if (!runProgram(a) || !runBare(b) || !runBare(c, true)) {
            std::fprintf(stderr, "round %d failed\n", r + 1);
            return 1;
        }
        wallA.push_back(a.wall);
        wallB.push_back(b.wall);
        ratio.push_back(a.wall / b.wall);
        innerA.push_back(a.f["load_s"]);
        innerB.push_back(b.f["read_s"]);
        innerRatio.push_back(a.f["load_s"] / b.f["read_s"]);
        cpuA.push_back(a.f["cpu_s"]);
        cpuB.push_back(b.f["cpu_s"]);
        floorRatio.push_back(c.wall / b.wall);
        std::printf("  round %d: engine %.3f s, bare TagLib %.3f s, ratio %.3f (bare TagLib on every "
                    "core %.3f s, %.3f)\n",
                    r + 1, a.wall, b.wall, a.wall / b.wall, c.wall, c.wall / b.wall);
    }
    std::printf("  whole processes, median of %d rounds: engine %.3f s, bare TagLib %.3f s\n", rounds,
                median(wallA), median(wallB));
    std::printf("  RATIO engine / bare TagLib: median %.3f (range %.3f - %.3f; goal <= 0.2)\n",
                median(ratio), *std::min_element(ratio.begin(), ratio.end()),
                *std::max_element(ratio.begin(), ratio.end()));
    std::printf("  inside the processes (load start to closing record / first to last read): "
                "%.3f s / %.3f s, ratio median %.3f (range %.3f - %.3f)\n",
                median(innerA), median(innerB), median(innerRatio),
                *std::min_element(innerRatio.begin(), innerRatio.end()),
                *std::max_element(innerRatio.begin(), innerRatio.end()));
    std::printf("  CPU time: engine %.3f s, bare TagLib %.3f s (%.2fx)\n", median(cpuA), median(cpuB),
                median(cpuA) / median(cpuB));
    std::printf("  what the machine allowed: bare TagLib on every core / on one thread, median %.3f "
                "(range %.3f - %.3f)\n",
                median(floorRatio), *std::min_element(floorRatio.begin(), floorRatio.end()),
                *std::max_element(floorRatio.begin(), floorRatio.end()));
    fs::remove_all(work);
    return 0;
}
