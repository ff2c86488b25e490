#include "OrvaneSystem/Inbox/SignalRestorer.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace orvane {

namespace {

// Whichever thread the signal lands on, its handler only forwards the number to the restorer's
// thread, which is async-signal-safe. The signals are caught, never blocked: a blocked mask is
// inherited by every program the application starts (an opened file's viewer, the mail program,
// its readers), which a logout's SIGTERM or a terminal's Ctrl-C could then never end.
std::atomic<int> forwardDescriptor{-1};

void forwardSignal(int number) {
    int saved = errno;
    int fd = forwardDescriptor.load();
    if (fd >= 0) {
        unsigned char byte = static_cast<unsigned char>(number);
        [[maybe_unused]] auto written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

} // namespace

SignalRestorer::SignalRestorer(std::vector<int> signals, std::function<void()> restore)
    : signals_(std::move(signals)), restore_(std::move(restore)) {
    if (::pipe2(wakePipe_, O_CLOEXEC | O_NONBLOCK) == 0) forwardDescriptor = wakePipe_[1];
    struct sigaction action {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    previous_.resize(signals_.size());
    for (std::size_t i = 0; i < signals_.size(); ++i) ::sigaction(signals_[i], &action, &previous_[i]);
    thread_ = std::thread([this] { run(); });
}

SignalRestorer::~SignalRestorer() {
    // What was there before, not "ignored": an ignored signal stays ignored in every program
    // started afterwards.
    for (std::size_t i = 0; i < signals_.size(); ++i) ::sigaction(signals_[i], &previous_[i], nullptr);
    forwardDescriptor = -1;
    // A zero byte is no signal number: it only wakes the thread so it can end.
    unsigned char stop = 0;
    [[maybe_unused]] auto written = ::write(wakePipe_[1], &stop, 1);
    if (thread_.joinable()) thread_.join();
    for (int fd : {wakePipe_[0], wakePipe_[1]})
        if (fd >= 0) ::close(fd);
}

void SignalRestorer::run() {
    sigset_t all;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, nullptr);
    pollfd descriptor{wakePipe_[0], POLLIN, 0};
    for (;;) {
        if (::poll(&descriptor, 1, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (!(descriptor.revents & POLLIN)) continue;
        unsigned char byte = 0;
        if (::read(wakePipe_[0], &byte, 1) != 1) continue;
        // A zero byte is the destructor's.
        if (byte == 0) return;
        try {
            restore_();
        } catch (...) {
            // The action's errors are its own concern; the process ends all the same.
        }
        std::fflush(nullptr);
        // Exit without running static destructors while the main thread may still be using them.
        std::_Exit(0);
    }
}

} // namespace orvane
