/*
 * Turns a process id into the title and document of that application's front window. The
 * asynchronous and the direct entry point both check the display first, then run the same free
 * function, which picks a window, reads its title and asks the document reader if there is one. A
 * started task copies both shared pointers and the process id, so it needs nothing else from the
 * reader.
 */
#include "OrvaneSystem/Desktop/AccessibilityContextReader.h"

#include "OrvaneSystem/Desktop/AtspiDocuments.h"
#include "OrvaneSystem/Desktop/X11Display.h"

namespace orvane {

namespace {

bool belongsTo(X11Display& display, xcb_window_t window, pid_t process) {
    const auto pid = display.cardinal(window, "_NET_WM_PID");
    return pid && static_cast<pid_t>(*pid) == process;
}

// The application's focused window: the active one when it is theirs, else their
// front-most window on screen.
std::optional<xcb_window_t> focusedWindow(X11Display& display, pid_t process) {
    if (auto active = display.activeWindow(); active && belongsTo(display, *active, process)) return active;
    for (xcb_window_t window : display.clientsFrontToBack())
        if (belongsTo(display, window, process) && display.isViewable(window)) return window;
    return std::nullopt;
}

std::optional<WindowContext> readContext(X11Display& display, const AtspiDocuments* documents, pid_t process) {
    // Asked again here because the display may have failed between the caller's check and the
    // start of the task.
    if (display.hasFailed()) return std::nullopt;
    const auto window = focusedWindow(display, process);
    if (!window) return std::nullopt;
    WindowContext context;
    // An empty _NET_WM_NAME still wins over WM_NAME, which is read in either case because its
    // value_or argument is evaluated first.
    context.windowTitle = display.text(*window, "_NET_WM_NAME").value_or(display.text(*window, "WM_NAME").value_or(""));
    if (documents) context.document = documents->document(process);
    if (context.windowTitle.empty() && context.document.empty()) return std::nullopt;
    return context;
}

} // namespace

AccessibilityContextReader::AccessibilityContextReader(std::shared_ptr<X11Display> display,
                                                       std::shared_ptr<const AtspiDocuments> documents)
    : display_(std::move(display)), documents_(std::move(documents)) {}

bool AccessibilityContextReader::isTrusted() const { return display_ && !display_->hasFailed(); }

// A future from std::async waits in its destructor, so a caller that drops it blocks until the
// read ends.
std::future<std::optional<WindowContext>> AccessibilityContextReader::context(pid_t process) const {
    if (!isTrusted()) {
        // An already fulfilled promise makes the future ready at once, with no thread started.
        std::promise<std::optional<WindowContext>> none;
        none.set_value(std::nullopt);
        return none.get_future();
    }
    // The task holds the display itself, so it may outlive this reader.
    return std::async(std::launch::async, [display = display_, documents = documents_, process] {
        return readContext(*display, documents.get(), process);
    });
}

std::optional<WindowContext> AccessibilityContextReader::read(pid_t process) const {
    if (!isTrusted()) return std::nullopt;
    return readContext(*display_, documents_.get(), process);
}

} // namespace orvane
