#pragma once
// Helper processes a test starts itself (a private session bus, a keyring, an X server) and ends
// by their own process id when the test is over.
#include <cerrno>
#include <csignal>
#include <optional>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace orvane::testing {

class ChildProcess {
public:
    // Runs argv with the test's environment. When `input` is given it is written to the child's
    // standard input, which is then closed; when `output` is given the child's standard output
    // is a pipe whose read end it receives; when `errors` is given the child's standard error
    // goes to the end of that file.
    ChildProcess(const std::vector<std::string>& argv, std::optional<std::string> input = std::nullopt,
                 int* output = nullptr, const char* errors = nullptr) {
        int in[2] = {-1, -1}, out[2] = {-1, -1};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (input) {
            if (::pipe(in) != 0) throw std::runtime_error("pipe");
            posix_spawn_file_actions_adddup2(&actions, in[0], 0);
            posix_spawn_file_actions_addclose(&actions, in[1]);
        }
        if (output) {
            if (::pipe(out) != 0) throw std::runtime_error("pipe");
            posix_spawn_file_actions_adddup2(&actions, out[1], 1);
            posix_spawn_file_actions_addclose(&actions, out[0]);
        }
        if (errors) posix_spawn_file_actions_addopen(&actions, 2, errors, O_WRONLY | O_CREAT | O_APPEND, 0600);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        int rc = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);
        if (input) {
            ::close(in[0]);
            (void)!::write(in[1], input->data(), input->size());
            ::close(in[1]);
        }
        if (output) {
            ::close(out[1]);
            *output = out[0];
        }
    }
    ~ChildProcess() { stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    // Waits for the child to end by itself; its exit status, or -1 when it was killed.
    int wait() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Whether the child has ended by itself (it is then reaped).
    bool finished() {
        if (pid_ <= 0) return true;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
        pid_ = -1;
        return true;
    }

    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        wait();
    }

private:
    pid_t pid_ = -1;
};

// Reads one line (without its line feed) from a descriptor, as a server prints its address.
inline std::string readLine(int fd) {
    std::string line;
    char c;
    while (::read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

} // namespace orvane::testing
