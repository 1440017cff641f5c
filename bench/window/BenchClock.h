// What the window benchmark's programs print: the monotonic clock (shared by every process of
// the machine), the process's CPU time (steadier than the clock on a busy machine) and the peak
// resident memory.
#pragma once

#include <cstdio>
#include <cstring>
#include <ctime>
#include <link.h>

inline long long monotonicNs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

inline long long cpuNs()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

inline long peakRssKiB()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            std::sscanf(line + 6, "%ld", &kib);
    std::fclose(f);
    return kib;
}

// The shared objects mapped into the process now (the vDSO left out).
inline int sharedObjects()
{
    int n = 0;
    dl_iterate_phdr([](dl_phdr_info* info, size_t, void* count) {
        if (info->dlpi_name && info->dlpi_name[0] == '/')
            ++*static_cast<int*>(count);
        return 0;
    }, &n);
    return n;
}
