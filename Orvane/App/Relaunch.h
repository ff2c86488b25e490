#pragma once
#include <functional>

namespace orvane {

// The application's way out through its normal termination path (a pending wipe first). The
// delegate sets it at launch; until then it ends the event loop.
void setTerminationHandler(std::function<void()> handler);
void terminateApp();

// Quits and opens this same executable again once this process has ended: the new copy is
// started at once with its argument vector (no shell), waits for this process id to disappear,
// and only then claims the single instance. A copy that cannot be started is dropped; the
// application quits all the same.
void relaunchApp();

namespace Relaunch {
// The first argument of a copy that waits for the one before it.
inline constexpr const char* afterQuitFlag = "--after-quit";
// In `main`, before anything else: when the arguments ask for it, waits while the named process
// lives, then removes the flag and the process id from the arguments.
void waitIfAsked(int& argc, char** argv);
} // namespace Relaunch

} // namespace orvane
