// The library document, whole processes: the agent (bench_librarybridge_agent: CreateAgent_kvt
// through liblibrarybridge, every Music-playlist track's Name and Location read through the
// exports) against a bare SAX2 pass of libxml2 over the same file (bench_librarybridge_sax:
// xmlSAXUserParseFile with empty handlers, linked with libxml2 alone). Each side is a separate
// process, timed from its start to its exit; the two run interleaved (the order alternates every
// round) after one warm-up each. Per document size it prints the median times, the median of the
// rounds' ratios with their range (the CPU times' ratio beside it: steadier on a busy machine),
// and the agent's peak memory against the document's size.
// Goal: agent / bare pass <= 1.3 at 10,000, 50,000 and 200,000 tracks.
//
//   bench_librarybridge [--rounds N] [tracks ...]      (default: 7 rounds; 10000 50000 200000)
//   bench_librarybridge --write TRACKS FILE            writes the generated document
#include "LibraryDocument.h"
#include "RoundFigures.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

using bench::highest;
using bench::loadAverage;
using bench::lowest;
using bench::median;

struct Run {
    bool ok = false;
    double wallS = 0;
    double cpuS = 0;
    long peakKiB = 0;
};

std::string g_home; // the sides' HOME: the agent's default player never sees the real one

// Runs program with one argument, its output discarded; the wall clock spans start to exit.
Run runSide(const std::string& program, const std::string& file)
{
    Run r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env = {"HOME=" + g_home, "LC_ALL=C"};
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (v.rfind("PATH=", 0) == 0 || v.rfind("LD_LIBRARY_PATH=", 0) == 0)
            env.emplace_back(v);
    }
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = program, arg1 = file;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return r;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return r;
    r.wallS = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.cpuS = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
             + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    r.peakKiB = usage.ru_maxrss;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--write") == 0)
        return melodrix::bench::writeLibrary(argv[3], std::atoi(argv[2])) ? 0 : 1;
    int rounds = 7;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty())
        sizes = {10000, 50000, 200000};

    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string agent = (self.parent_path() / "bench_librarybridge_agent").string();
    const std::string sax = (self.parent_path() / "bench_librarybridge_sax").string();
    std::string dir = (std::filesystem::temp_directory_path() / "bench_librarybridge.XXXXXX").string();
    if (!mkdtemp(dir.data()))
        return 1;
    g_home = dir + "/home";
    std::filesystem::create_directories(g_home);

    bool allOk = true;
    bool allMet = true;
    std::printf("library document, whole processes: agent (parse and Name, Location of every Music "
                "track through the exports) / bare libxml2 SAX pass (xmlSAXUserParseFile); %d "
                "interleaved rounds after one warm-up; load %s\n",
                rounds, loadAverage().c_str());
    for (const int tracks : sizes) {
        const std::string path = dir + "/library-" + std::to_string(tracks) + ".xml";
        if (!melodrix::bench::writeLibrary(path, tracks))
            return 1;
        const double megabytes = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
        bool ok = runSide(agent, path).ok && runSide(sax, path).ok; // warm-up: the page cache
        std::vector<double> a, s, ratios, aCpu, sCpu, cpuRatios;
        long peak = 0;
        for (int r = 0; r < rounds && ok; ++r) {
            Run ra, rs;
            if (r % 2 == 0) {
                ra = runSide(agent, path);
                rs = runSide(sax, path);
            } else {
                rs = runSide(sax, path);
                ra = runSide(agent, path);
            }
            ok = ra.ok && rs.ok;
            a.push_back(ra.wallS);
            s.push_back(rs.wallS);
            aCpu.push_back(ra.cpuS);
            sCpu.push_back(rs.cpuS);
            ratios.push_back(ra.wallS / rs.wallS);
            cpuRatios.push_back(rs.cpuS > 0 ? ra.cpuS / rs.cpuS : 0);
            peak = std::max(peak, ra.peakKiB);
        }
        if (!ok) {
            std::printf("%7d tracks: a side failed\n", tracks);
            allOk = false;
            continue;
        }
        const double ratio = median(ratios);
        allMet = allMet && ratio <= 1.3;
        std::printf("%7d tracks (%.1f MB): agent %.1f ms (CPU %.1f), bare pass %.1f ms (CPU %.1f); "
                    "ratio median %.2f, range %.2f-%.2f (goal <= 1.3); CPU ratio median %.2f; agent peak "
                    "memory %.1f MiB = %.2fx the document\n",
                    tracks, megabytes, median(a) * 1e3, median(aCpu) * 1e3, median(s) * 1e3,
                    median(sCpu) * 1e3, ratio, lowest(ratios), highest(ratios), median(cpuRatios), peak / 1024.0,
                    peak * 1024.0 / (megabytes * 1e6));
        std::filesystem::remove(path);
    }
    std::filesystem::remove_all(dir);
    std::printf("goal %s\n", allMet && allOk ? "met" : "not met");
    return allOk ? 0 : 1;
}
