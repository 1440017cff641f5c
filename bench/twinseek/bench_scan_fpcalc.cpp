// The anchor of the finder benchmark: fpcalc -raw -length 0 over the first N files of the set,
// one fpcalc process per core at a time, started from this process.
//
//   bench_scan_fpcalc SETDIR N
//
// Prints "name value" lines for bench_scan: inside_s (first start to last exit), cpu_s (this
// process and its fpcalc runs), failures (runs that did not end well), peak_mb (the largest
// fpcalc run). Exit 0 when every run ended well.
#include "MusicSet.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace musicset;
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_scan_fpcalc SETDIR N\n");
        return 2;
    }
    const std::vector<std::string> all = listSet(argv[1]);
    const size_t n = static_cast<size_t>(std::atol(argv[2]));
    if (n == 0 || n > all.size()) {
        std::fprintf(stderr, "the set in %s holds %zu files, not %zu\n", argv[1], all.size(), n);
        return 2;
    }
    const std::vector<std::string> files(all.begin(), all.begin() + static_cast<long>(n));
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    int failures = 0;
    const double inside = fpcalcWall(files, cores, &failures);
    rusage children {};
    getrusage(RUSAGE_CHILDREN, &children);
    const double childCpu = static_cast<double>(children.ru_utime.tv_sec + children.ru_stime.tv_sec)
        + static_cast<double>(children.ru_utime.tv_usec + children.ru_stime.tv_usec) / 1e6;
    std::printf("inside_s %.6f\ncpu_s %.6f\nfailures %d\npeak_mb %.1f\nfiles %zu\n", inside,
                cpuSeconds() + childCpu, failures, static_cast<double>(children.ru_maxrss) / 1024.0,
                n);
    return failures == 0 ? 0 : 1;
}
