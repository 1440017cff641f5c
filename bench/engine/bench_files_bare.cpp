// The anchor of the files benchmark: one bare TagLib thread reading the same tags of the same
// files as the engine's load (title, artist, album, genre, year; length and bit rate at average
// accuracy), nothing else. Usage: bench_files_bare LIST [THREADS] (one path per line).
// With THREADS (0: one per core) the files are shared out among that many bare threads instead:
// what the machine gives at the moment of the run, printed beside the figure.
// Prints "read_s", "cpu_s" and "tracks" lines for bench_files.
#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

double cpuSeconds()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
        + static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

} // namespace

struct Totals {
    int tracks = 0;
    unsigned long checksum = 0;
};

void readOne(const std::string& path, Totals& totals)
{
    TagLib::FileRef f(path.c_str(), true, TagLib::AudioProperties::Average);
    if (f.isNull())
        return;
    if (const TagLib::AudioProperties* p = f.audioProperties())
        totals.checksum += static_cast<unsigned long>(p->lengthInSeconds() + p->bitrate());
    if (const TagLib::Tag* t = f.tag()) {
        totals.checksum += t->title().to8Bit(true).size() + t->artist().to8Bit(true).size()
            + t->album().to8Bit(true).size() + t->genre().to8Bit(true).size() + t->year();
        ++totals.tracks;
    }
}

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: bench_files_bare LIST [THREADS]\n");
        return 2;
    }
    unsigned threads = 1;
    if (argc == 3) {
        threads = static_cast<unsigned>(std::atoi(argv[2]));
        if (threads == 0)
            threads = std::max(1u, std::thread::hardware_concurrency());
    }
    std::vector<std::string> paths;
    std::ifstream list(argv[1]);
    for (std::string line; std::getline(list, line);)
        if (!line.empty())
            paths.push_back(line);

    const auto start = std::chrono::steady_clock::now();
    Totals all;
    if (threads == 1) {
        for (const std::string& path : paths)
            readOne(path, all);
    } else {
        std::atomic<size_t> next{0};
        std::vector<Totals> each(threads);
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back([&, t] {
                for (size_t i; (i = next++) < paths.size();)
                    readOne(paths[i], each[t]);
            });
        for (std::thread& t : pool)
            t.join();
        for (const Totals& t : each) {
            all.tracks += t.tracks;
            all.checksum += t.checksum;
        }
    }
    const int tracks = all.tracks;
    const unsigned long checksum = all.checksum;
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("read_s %.6f\ncpu_s %.6f\ntracks %d\nchecksum %lu\n", seconds, cpuSeconds(), tracks,
                checksum);
    return 0;
}
