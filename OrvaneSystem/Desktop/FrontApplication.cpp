/*
 * Finds the application in front by passing the active window's class to the desktop entries,
 * giving up with no id at the first step that has nothing to offer.
 */
#include "OrvaneSystem/Desktop/FrontApplication.h"

#include "OrvaneSystem/Desktop/X11Display.h"

namespace orvane {

FrontApplication::FrontApplication(std::shared_ptr<X11Display> display, DesktopEntries entries)
    : display_(std::move(display)), entries_(std::move(entries)) {}

std::optional<std::string> FrontApplication::bundleID() const {
    if (!display_ || display_->hasFailed()) return std::nullopt;
    const auto window = display_->activeWindow();
    // The window manager may report no window at all or the explicit id 0; both mean nothing is in
    // front.
    if (!window || *window == XCB_WINDOW_NONE) return std::nullopt;
    return entries_.idForWindowClass(display_->windowClass(*window));
}

} // namespace orvane
