#pragma once

namespace orvane {

// Background work gives way to the threads a person waits on. QThread's priorities mean nothing
// to Linux's ordinary scheduling class; a nice value does, and each thread has its own. Values are
// counted from the application's own, so an application started niced never has helpers that
// outrank it, and stay within the weakest value there is.
int nicenessBelow(int application, int steps);

// Work a person waits to see (a thumbnail, a search's answer, a burst's save) runs this many steps
// below the main thread, which answers every key, click and frame: on a machine of two cores the
// hub's own workers otherwise take their fair half of the main thread's core whenever it wakes.
// Still above the work nobody watches.
constexpr int interfaceSteps = 2;

// Work a window asks for but nobody watches happen (what the editor's tools find in a picture)
// runs this many steps below the main thread; reading screenshots further still.
constexpr int backgroundSteps = 3;

// Sets the calling thread `steps` weaker than the process's main thread, once per thread and
// value: pool threads outlive the jobs that ask.
void lowerCallingThread(int steps);

} // namespace orvane
