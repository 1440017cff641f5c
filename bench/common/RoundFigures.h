// What the benchmarks print about their rounds: the median and range of a figure, and the
// machine's load beside them (a busy machine explains a wide range).
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

// The middle value, or the mean of the two middle ones; 0 when there is none.
inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

inline double lowest(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

inline double highest(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// The load averages over 1, 5 and 15 minutes, "?" when unknown.
inline std::string loadAverage()
{
    double l[3] = {};
    if (getloadavg(l, 3) != 3)
        return "?";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f %.1f %.1f", l[0], l[1], l[2]);
    return buf;
}

} // namespace bench
