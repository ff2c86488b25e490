#pragma once
#include <functional>
#include <thread>
#include <vector>

namespace orvane {

// Gives the system back what the application changed when a termination signal ends it: the first
// caught signal runs the restore action on the restorer's own thread (never inside a signal handler)
// and the process then exits with status 0. Make it on the main thread, early: the signals are
// blocked there so that threads started afterwards leave them to the restorer.
class SignalRestorer {
public:
    SignalRestorer(std::vector<int> signalNumbers, std::function<void()> restore);
    // Stops listening; the signals are ignored from then on.
    ~SignalRestorer();
    SignalRestorer(const SignalRestorer&) = delete;
    SignalRestorer& operator=(const SignalRestorer&) = delete;

private:
    void run();

    std::vector<int> signals_;
    std::function<void()> restore_;
    int signalDescriptor_ = -1;
    int wakePipe_[2] = {-1, -1};
    std::thread thread_;
};

} // namespace orvane
