#pragma once
// The real orvane binary in a world of its own: a temporary HOME with its own XDG folders, on the
// display and session bus the test runs under (xvfb-run and dbus-run-session around it).
#include "Support/ScratchFolder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace orvane::e2e {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Polls an outside process's visible effect until it shows or the time is up.
inline bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

// The first-run offers already made, so a test that is not about them meets none of their windows.
inline constexpr const char* firstRunDone = "inboxPrompted=true\ncopyOfferedVersion=0\nmovePrompted=true\n";

class World {
public:
    World() {
        for (auto [variable, folder] : std::vector<std::pair<const char*, std::string>>{
                 {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"},
                 {"XDG_STATE_HOME", "state"}, {"XDG_RUNTIME_DIR", "run"}}) {
            fs::create_directories(home_ / folder);
            ::setenv(variable, (home_ / folder).c_str(), 1);
        }
        fs::permissions(home_ / "run", fs::perms::owner_all, fs::perm_options::replace);
        ::setenv("HOME", home_.path().c_str(), 1);
        ::unsetenv("XDG_DATA_DIRS");
        // The copied-text history in memory unless a test asks for the sealed one: reaching for the
        // Secret Service would have the bus start a keyring daemon that outlives the test and holds
        // its output open.
        fs::create_directories(home_ / "config" / "Orvane");
        std::ofstream(home_ / "config" / "Orvane" / "Orvane.conf") << "[General]\nclipboardStorage=memory\n" << firstRunDone;
    }

    fs::path home() const { return home_.path(); }
    fs::path support() const { return home_ / "data" / "Orvane"; }
    fs::path logFile() const { return home_ / "state" / "Orvane" / "Orvane.log"; }
    std::vector<std::string> log() const { return lines(readFile(logFile())); }

private:
    orvane::testing::ScratchFolder home_;
};

// One started process; ended with SIGKILL at the end of the test when still running.
class Process {
public:
    explicit Process(const std::vector<std::string>& argv, bool captureErrors = false) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        int errors[2] = {-1, -1};
        if (captureErrors && ::pipe(errors) == 0) {
            posix_spawn_file_actions_adddup2(&actions, errors[1], 2);
            posix_spawn_file_actions_addclose(&actions, errors[0]);
        }
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        if (errors[1] >= 0) ::close(errors[1]);
        errors_ = errors[0];
    }
    ~Process() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (errors_ >= 0) ::close(errors_);
    }

    pid_t pid() const { return pid_; }
    void signal(int number) const { ::kill(pid_, number); }

    // The exit status, or none when it did not end in time (or died of a signal).
    std::optional<int> wait(std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        int status = 0;
        bool ended = waitUntil([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, limit);
        if (!ended) return std::nullopt;
        pid_ = -1;
        if (!WIFEXITED(status)) return std::nullopt;
        return WEXITSTATUS(status);
    }

    std::string errors() const {
        std::string text;
        char buffer[512];
        ssize_t n;
        while (errors_ >= 0 && (n = ::read(errors_, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
        return text;
    }

private:
    pid_t pid_ = -1;
    int errors_ = -1;
};

// What a command prints on its standard output, once it ended; none when it could not be started.
inline std::optional<std::string> outputOf(const std::vector<std::string>& argv) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const bool started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; started && (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    ::close(pipeEnds[0]);
    if (!started) return std::nullopt;
    ::waitpid(pid, nullptr, 0);
    return text;
}

// Starts openbox for the test.
inline bool openWindowManager(std::unique_ptr<Process>& manager) {
    manager = std::make_unique<Process>(std::vector<std::string>{"openbox"});
    // Ready once it has taken in the windows already there and lists them: a window mapped before
    // then, after openbox has named itself on the root, would never be shown.
    return waitUntil([] { return outputOf({"xprop", "-root", "_NET_CLIENT_LIST"}).value_or("").find("window id") != std::string::npos; });
}

inline std::vector<std::string> orvaneCommand(std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), ORVANE_BINARY);
    return arguments;
}

// Runs orvane with a link, as the desktop does; true when it exits cleanly.
inline bool run(const std::string& url) { return Process(orvaneCommand({url})).wait() == 0; }

// The types the clipboard's owner offers, one a line.
inline std::string clipboardTargets() {
    return outputOf({"xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"}).value_or("");
}

// Whether the clipboard offers every one of the types.
inline bool offers(const std::vector<std::string>& types) {
    const std::string targets = clipboardTargets();
    return std::all_of(types.begin(), types.end(),
                       [&](const std::string& type) { return targets.find(type + "\n") != std::string::npos; });
}

// The environment is ready once the search provider's name is on the bus.
inline bool waitForEnvironment() {
    Process wait({"gdbus", "wait", "--session", "--timeout", "20", "app.orvane.Orvane.SearchProvider"});
    return wait.wait(std::chrono::seconds(25)) == 0;
}

} // namespace orvane::e2e
