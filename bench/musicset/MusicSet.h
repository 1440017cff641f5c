// What the real-music benchmarks share: the files of a set (make-music-set.sh) in set order, the
// floor for fingerprint work (fpcalc -raw -length 0, one process per core over the same files),
// wall and CPU clocks.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace musicset {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// CPU seconds of the whole process (user + system).
inline double cpuSeconds()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
        + static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The set's finished MP3 files, absolute (the decoder takes absolute paths only), in set order;
// empty when the folder does not exist.
inline std::vector<std::string> listSet(const char* folder)
{
    std::vector<std::string> files;
    char* root = realpath(folder, nullptr);
    if (!root)
        return files;
    const std::string dir = root;
    std::free(root);
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".mp3") == 0
                && name.find(".part") == std::string::npos)
                files.push_back(dir + "/" + name);
        }
        closedir(d);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// fpcalc over the files, `procs` processes at a time: wall seconds. *failures counts the runs
// that did not end well (Debian 12's fpcalc ends with 3 after a whole file).
inline double fpcalcWall(const std::vector<std::string>& files, unsigned procs,
                         int* failures = nullptr)
{
    std::atomic<size_t> next{0};
    std::atomic<int> failed{0};
    const auto t0 = Clock::now();
    std::vector<std::thread> runners;
    for (unsigned p = 0; p < procs; ++p)
        runners.emplace_back([&] {
            for (size_t i; (i = next++) < files.size();) {
                posix_spawn_file_actions_t fa;
                posix_spawn_file_actions_init(&fa);
                posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
                posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
                const char* argv[] = {"fpcalc", "-raw", "-length", "0", files[i].c_str(), nullptr};
                pid_t pid = 0;
                int status = 0;
                if (posix_spawnp(&pid, "fpcalc", &fa, nullptr, const_cast<char**>(argv),
                                 environ) != 0
                    || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)
                    || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 3))
                    ++failed;
                posix_spawn_file_actions_destroy(&fa);
            }
        });
    for (auto& t : runners)
        t.join();
    if (failures)
        *failures = failed;
    return secondsSince(t0);
}

} // namespace musicset
