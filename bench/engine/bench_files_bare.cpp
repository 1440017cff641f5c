// The anchor of the files benchmark: one bare TagLib thread reading the same tags of the same
// files as the engine's load (title, artist, album, genre, year; length and bit rate at average
// accuracy), nothing else. Usage: bench_files_bare LIST (one path per line).
// Prints "read_s", "cpu_s" and "tracks" lines for bench_files.
#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>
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

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_files_bare LIST\n");
        return 2;
    }
    std::vector<std::string> paths;
    std::ifstream list(argv[1]);
    for (std::string line; std::getline(list, line);)
        if (!line.empty())
            paths.push_back(line);

    const auto start = std::chrono::steady_clock::now();
    int tracks = 0;
    unsigned long checksum = 0;
    for (const std::string& path : paths) {
        TagLib::FileRef f(path.c_str(), true, TagLib::AudioProperties::Average);
        if (f.isNull())
            continue;
        if (const TagLib::AudioProperties* p = f.audioProperties())
            checksum += static_cast<unsigned long>(p->lengthInSeconds() + p->bitrate());
        if (const TagLib::Tag* t = f.tag()) {
            checksum += t->title().to8Bit(true).size() + t->artist().to8Bit(true).size()
                + t->album().to8Bit(true).size() + t->genre().to8Bit(true).size() + t->year();
            ++tracks;
        }
    }
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("read_s %.6f\ncpu_s %.6f\ntracks %d\nchecksum %lu\n", seconds, cpuSeconds(), tracks,
                checksum);
    return 0;
}
