#pragma once
#include "OrvaneSystem/Clipboard/FrontApplication.h"
#include "OrvaneSystem/Desktop/DesktopEntries.h"

#include <sys/types.h>

#include <memory>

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

private:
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
