#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A private X desktop for one test: its own Xvfb on a display number the server picks
// (-displayfd), optionally openbox, and clients started with a temporary HOME and XDG
// folders. It never touches the user's display or files, and ends every process it
// started, by its id.
class DesktopSession {
public:
    struct Options {
        int width = 1280;
        int height = 800;
        bool windowManager = true;
        // Bits per pixel of the screen's depth follow from it: 16 gives a 16-bit server.
        int depth = 24;
    };

    explicit DesktopSession(Options options);
    DesktopSession() : DesktopSession(Options{}) {}
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Empty when the server could not be started.
    const std::string& display() const { return display_; }
    const std::filesystem::path& folder() const { return folder_; }

    // Starts a program on this desktop; -1 when it cannot be started.
    pid_t start(const std::vector<std::string>& arguments);
    void end(pid_t process);
    // Ends the X server itself, as when a display goes away under its clients.
    void endServer();

    // Polls until the condition holds or the time is up; for outside processes (a server
    // or window manager getting ready), never for the code under test's timers.
    static bool waitUntil(const std::function<bool()>& condition,
                          std::chrono::milliseconds limit = std::chrono::seconds(30));

private:
    pid_t spawn(const std::vector<std::string>& arguments);

    std::filesystem::path folder_;
    std::string display_;
    pid_t server_ = -1;
    std::vector<pid_t> clients_;
};
