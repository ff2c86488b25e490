/*
 * Runs a private Xvfb server, with openbox on request, so that desktop tests stay off the user's
 * display. The constructor makes a scratch folder, starts the server, learns its display number
 * through a pipe and then waits for the window manager; if the server or the window manager does
 * not come up, the display name is empty. Children get their home, XDG folders and display from
 * this object instead of from the caller. The destructor ends the clients first, then the server,
 * and removes the folder last.
 */
#include "DesktopSession.h"

#include "OrvaneSystem/Desktop/X11Display.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace {

fs::path makeFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/orvane-desktop-XXXXXX";
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// Reads the display number Xvfb writes once it accepts connections.
std::string readDisplayNumber(int fd) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        // Short waits let the loop look at its deadline; a timeout or an interrupted poll simply
        // tries again.
        if (poll(&p, 1, 200) <= 0) continue;
        char buffer[32];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // End of file means that no process holds the write end any more, so no number can follow.
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    const auto end = text.find('\n');
    // Only a finished line counts, since a 9 without its line break could be the first half of 99.
    return end == std::string::npos ? std::string() : text.substr(0, end);
}

} // namespace

DesktopSession::DesktopSession(Options options) : folder_(makeFolder()) {
    if (folder_.empty()) return;
    for (const char* sub : {"home", "config", "cache", "data", "state"}) fs::create_directories(folder_ / sub);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    // Only the read end is closed in children. The write end must stay open across the start, as
    // Xvfb is told its number on the command line.
    fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
    const std::string screen = std::to_string(options.width) + "x" + std::to_string(options.height) + "x" +
                             std::to_string(options.depth);
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", screen, "-nolisten", "tcp",
                     "-noreset"});
    // While this process held a write end too, a server that died would never show as end of file
    // and the read would last its full twenty seconds.
    close(pipeFds[1]);
    const std::string number = server_ > 0 ? readDisplayNumber(pipeFds[0]) : std::string();
    close(pipeFds[0]);
    if (number.empty()) return;
    // Set only now, because spawn passes DISPLAY on once this is filled: the server starts without
    // one, later clients get for example :99.
    display_ = ":" + number;
    if (!options.windowManager) return;
    start({"openbox", "--sm-disable"});
    auto connection = orvane::X11Display::open(display_);
    // openbox names itself on the root before it takes windows in: a window mapped in between is
    // never managed, nor shown. Its client list comes once it has taken in those already there.
    const bool ready = connection && waitUntil([&] {
        return connection->cardinals(connection->root(), "_NET_CLIENT_LIST").has_value();
    });
    // The server keeps running after this and is ended by the destructor; the empty name is what
    // tells the caller.
    if (!ready) display_.clear();
}

DesktopSession::~DesktopSession() {
    while (!clients_.empty()) end(clients_.back());
    endServer();
    if (!folder_.empty()) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
}

void DesktopSession::endServer() {
    // This also keeps kill from being called with 0 or -1, which would signal a whole group of
    // processes or more.
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    server_ = -1;
}

pid_t DesktopSession::start(const std::vector<std::string>& arguments) {
    const pid_t process = spawn(arguments);
    if (process > 0) clients_.push_back(process);
    return process;
}

void DesktopSession::end(pid_t process) {
    auto found = std::find(clients_.begin(), clients_.end(), process);
    // An ended process is no longer in the list, so a second call does nothing, even if the system
    // has given its number to another process.
    if (found == clients_.end()) return;
    clients_.erase(found);
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
}

pid_t DesktopSession::spawn(const std::vector<std::string>& arguments) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        // These are left out because they would lead to the user's display and files; all but
        // XAUTHORITY are set anew below where there is a value.
        if (name == "DISPLAY" || name == "HOME" || name.rfind("XDG_", 0) == 0 || name == "XAUTHORITY") continue;
        environment.push_back(entry);
    }
    environment.push_back("HOME=" + (folder_ / "home").string());
    environment.push_back("XDG_CONFIG_HOME=" + (folder_ / "config").string());
    environment.push_back("XDG_CACHE_HOME=" + (folder_ / "cache").string());
    environment.push_back("XDG_DATA_HOME=" + (folder_ / "data").string());
    environment.push_back("XDG_STATE_HOME=" + (folder_ / "state").string());
    if (!display_.empty()) environment.push_back("DISPLAY=" + display_);

    std::vector<char*> argv, envp;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The pointers lead into the strings themselves, so both lists must be complete before this
    // and stay unchanged until the child is started.
    for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    // Quiet children: their chatter is not the test's output. The pipe Xvfb reports its
    // display number on is inherited as it is.
    posix_spawn_file_actions_adddup2(&actions, devNull, 1);
    posix_spawn_file_actions_adddup2(&actions, devNull, 2);
    pid_t process = -1;
    const int status = posix_spawnp(&process, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(devNull);
    return status == 0 ? process : -1;
}

bool DesktopSession::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // One last look, for a condition that came true during the final sleep or a limit of zero.
    return condition();
}
