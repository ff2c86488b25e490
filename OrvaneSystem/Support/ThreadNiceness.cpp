/*
 * Weakens the calling thread relative to the main thread, remembering per thread the step count
 * last set so that repeating it makes no system call.
 */
#include "OrvaneSystem/Support/ThreadNiceness.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace orvane {

int nicenessBelow(int application, int steps) {
    constexpr int weakest = 19;
    // With the application at 18 and 3 steps, 21 is capped to 19.
    return std::min(application + steps, weakest);
}

void lowerCallingThread(int steps) {
    thread_local int lowered = 0;
    if (lowered == steps) return;
    // -1 is also a valid nice value, so only errno, cleared beforehand, tells a failure.
    errno = 0;
    // The main thread's id is the process's.
    const int main = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::getpid()));
    if (main == -1 && errno != 0) return;
    if (::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), nicenessBelow(main, steps)) == 0) lowered = steps;
}

} // namespace orvane
