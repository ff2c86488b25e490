#include "OrvaneSystem/Inbox/SignalRestorer.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace orvane {

namespace {

// A thread that did not block the signals (one started before the restorer) may still receive one;
// its handler only forwards the number to the restorer's thread, which is async-signal-safe.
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
    sigset_t set;
    sigemptyset(&set);
    for (int number : signals_) sigaddset(&set, number);
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
    // Non-blocking: a thread that does not block these signals may take one between the poll and the
    // read (its handler forwards it through the pipe), and a blocking read would then wait for ever.
    signalDescriptor_ = ::signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (::pipe2(wakePipe_, O_CLOEXEC | O_NONBLOCK) == 0) forwardDescriptor = wakePipe_[1];
    struct sigaction action {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : signals_) ::sigaction(number, &action, nullptr);
    thread_ = std::thread([this] { run(); });
}

SignalRestorer::~SignalRestorer() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int number : signals_) ::sigaction(number, &ignore, nullptr);
    forwardDescriptor = -1;
    // A zero byte is no signal number: it only wakes the thread so it can end.
    unsigned char stop = 0;
    [[maybe_unused]] auto written = ::write(wakePipe_[1], &stop, 1);
    if (thread_.joinable()) thread_.join();
    for (int fd : {signalDescriptor_, wakePipe_[0], wakePipe_[1]})
        if (fd >= 0) ::close(fd);
}

void SignalRestorer::run() {
    sigset_t all;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, nullptr);
    pollfd descriptors[2] = {{signalDescriptor_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
    for (;;) {
        if (::poll(descriptors, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        bool caught = false;
        if (descriptors[0].revents & POLLIN) {
            signalfd_siginfo info {};
            caught = ::read(signalDescriptor_, &info, sizeof info) == static_cast<ssize_t>(sizeof info);
        }
        if (!caught && (descriptors[1].revents & POLLIN)) {
            unsigned char byte = 0;
            if (::read(wakePipe_[0], &byte, 1) == 1 && byte == 0) return;
            caught = byte != 0;
        }
        if (!caught) continue;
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
