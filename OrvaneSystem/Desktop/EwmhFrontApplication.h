#pragma once
#include "OrvaneSystem/Clipboard/FrontApplication.h"
#include "OrvaneSystem/Desktop/DesktopEntries.h"

#include <sys/types.h>

#include <memory>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QSocketNotifier;

namespace orvane {

class X11Display;

// The front application from the window manager: _NET_ACTIVE_WINDOW, its _NET_WM_PID and WM_CLASS
// mapped to a desktop-entry id. This process's own windows answer `ownID`. Activations are the
// changes of _NET_ACTIVE_WINDOW on the root window, read from the display's event queue: give it a
// display connection of its own.
class EwmhFrontApplication final : public FrontApplication {
public:
    EwmhFrontApplication(std::shared_ptr<X11Display> display, DesktopEntries entries, pid_t ownProcess,
                         std::string ownID);
    ~EwmhFrontApplication() override;

    std::optional<std::string> frontmost() override;
    void observeActivations(std::function<void(std::optional<std::string>)> handler) override;
    // The desktop-entry ids of the applications with a window in the task bar, front-most first,
    // each as often as it has windows; this process's windows and windows of no entry left out.
    std::vector<std::string> runningApplications();
    // Brings the application's front-most task-bar window forward; false when it has none.
    bool activate(const std::string& id);

private:
    // The task-bar windows of known applications, front-most first, with their ids.
    std::vector<std::pair<std::uint32_t, std::string>> taskBarWindows();
    void readEvents();
    bool takeActivations(bool readSocket);

    std::shared_ptr<X11Display> display_;
    DesktopEntries entries_;
    pid_t ownProcess_;
    std::string ownID_;
    std::function<void(std::optional<std::string>)> handler_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace orvane
