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

// Built with the address and undefined-behaviour checkers (make check-sanitized), the same work
// takes several times the processor time, and memory also holds the checkers' red zones and the
// freed blocks they keep back: the ceilings grow by as much, and stay a change in kind away.
#ifdef ORVANE_SANITIZED
inline constexpr rlim_t checkedSlowdown = 6;
inline constexpr std::size_t checkedMemoryFactor = 3;
inline constexpr std::size_t checkedQuarantineBytes = std::size_t(512) << 20;
#else
inline constexpr rlim_t checkedSlowdown = 1;
inline constexpr std::size_t checkedMemoryFactor = 1;
inline constexpr std::size_t checkedQuarantineBytes = 0;
#endif

inline void limitProcess(rlim_t cpuSeconds, std::size_t extraMemoryBytes) {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t memory = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) +
                          extraMemoryBytes * checkedMemoryFactor + checkedQuarantineBytes;
    const rlim_t seconds = cpuSeconds * checkedSlowdown;
    const rlimit cpu{seconds, seconds + 1};
    const rlimit address{memory, memory};
    ::setrlimit(RLIMIT_CPU, &cpu);
    ::setrlimit(RLIMIT_AS, &address);
}

} // namespace orvane::testing
