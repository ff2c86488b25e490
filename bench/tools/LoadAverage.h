#pragma once
// The machine's load average as /proc/loadavg gives it, printed beside a benchmark's figures.
#include <benchmark/benchmark.h>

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

// Runs the registered benchmarks; the load average before and after them, for the closing line.
inline std::string runBenchmarks(int& argc, char** argv) {
    const std::string before = loadAverage();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return "load average " + before + " before, " + loadAverage() + " after";
}

} // namespace orvane::bench
