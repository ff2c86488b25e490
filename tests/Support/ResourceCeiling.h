#pragma once
// A ceiling of processor time and memory over the rest of this process: for work on hostile
// input, run in a death-test child, so a parser that loops or swells is stopped there (by
// SIGXCPU or a failed allocation) and the test fails instead of hanging or exhausting the machine.
// The ceilings are far above what the work needs; they catch a change in kind, not in speed.
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

namespace orvane::testing {

inline void limitProcess(rlim_t cpuSeconds, std::size_t extraMemoryBytes) {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t memory = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + extraMemoryBytes;
    const rlimit cpu{cpuSeconds, cpuSeconds + 1};
    const rlimit address{memory, memory};
    ::setrlimit(RLIMIT_CPU, &cpu);
    ::setrlimit(RLIMIT_AS, &address);
}

} // namespace orvane::testing
