#pragma once
// The machine's load average as /proc/loadavg gives it, printed beside a benchmark's figures.
#include <cstdio>
#include <fstream>
#include <string>

namespace orvane::bench {

inline std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    file >> one >> five >> fifteen;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", one, five, fifteen);
    return text;
}

} // namespace orvane::bench
