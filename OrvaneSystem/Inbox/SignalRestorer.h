#pragma once
#include <csignal>
#include <functional>
#include <thread>
#include <vector>

namespace orvane {

// Gives the system back what the application changed when a termination signal ends it: the first
// caught signal runs the restore action on the restorer's own thread (never inside a signal handler)
// and the process then exits with status 0. The signals are caught on whichever thread they land,
// never blocked, so the programs the application starts receive them as usual.
class SignalRestorer {
public:
    SignalRestorer(std::vector<int> signalNumbers, std::function<void()> restore);
    // Stops listening; the signals are handled as they were before.
    ~SignalRestorer();
    SignalRestorer(const SignalRestorer&) = delete;
    SignalRestorer& operator=(const SignalRestorer&) = delete;

private:
    void run();

    std::vector<int> signals_;
    std::function<void()> restore_;
    std::vector<struct sigaction> previous_;
    int wakePipe_[2] = {-1, -1};
    std::thread thread_;
};

} // namespace orvane
