/*
 * Asks the window manager, over X11, which application is in front and which have task-bar
 * windows, and turns window classes into desktop-entry ids. Activations come from a socket
 * notifier on the same connection that carries the queries. Waiting for a query's reply can
 * therefore move events into xcb's queue, so both the notifier and frontmost() drain events
 * through takeActivations().
 */
#include "OrvaneSystem/Desktop/EwmhFrontApplication.h"

#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Desktop/X11Windows.h"

#include <QSocketNotifier>

#include <cstdlib>

namespace orvane {

EwmhFrontApplication::EwmhFrontApplication(std::shared_ptr<X11Display> display, DesktopEntries entries,
                                           pid_t ownProcess, std::string ownID)
    : display_(std::move(display)), entries_(std::move(entries)), ownProcess_(ownProcess), ownID_(std::move(ownID)) {}

EwmhFrontApplication::~EwmhFrontApplication() = default;

std::optional<std::string> EwmhFrontApplication::frontmost() {
    if (!display_ || display_->hasFailed()) return std::nullopt;
    const auto window = display_->activeWindow();
    if (!window || *window == XCB_NONE) return std::nullopt;
    // The process id is compared before the class, so this process's windows answer ownID_
    // whatever their class. A window without a process id goes on to the class lookup.
    if (const auto pid = display_->cardinal(*window, "_NET_WM_PID"); pid && static_cast<pid_t>(*pid) == ownProcess_)
        return ownID_;
    auto id = entries_.idForWindowClass(display_->windowClass(*window));
    // Waiting for the replies above may have pulled activation events off the socket into
    // xcb's own queue, where the socket notifier never sees them: hand them on from here.
    if (notifier_ && takeActivations(false))
        QMetaObject::invokeMethod(notifier_.get(), [this] { if (handler_) handler_(frontmost()); }, Qt::QueuedConnection);
    return id;
}

std::vector<std::pair<std::uint32_t, std::string>> EwmhFrontApplication::taskBarWindows() {
    std::vector<std::pair<std::uint32_t, std::string>> windows;
    if (!display_ || display_->hasFailed()) return windows;
    for (const xcb_window_t window : display_->clientsFrontToBack()) {
        if (display_->hasState(window, "_NET_WM_STATE_SKIP_TASKBAR")) continue;
        if (const auto pid = display_->cardinal(window, "_NET_WM_PID"); pid && static_cast<pid_t>(*pid) == ownProcess_)
            continue;
        if (auto id = entries_.idForWindowClass(display_->windowClass(window))) windows.emplace_back(window, std::move(*id));
    }
    return windows;
}

std::vector<std::string> EwmhFrontApplication::runningApplications() {
    std::vector<std::string> ids;
    for (auto& [window, id] : taskBarWindows()) ids.push_back(std::move(id));
    return ids;
}

bool EwmhFrontApplication::activate(const std::string& id) {
    // The list runs front-most first, so the first match is the application's front-most window.
    for (const auto& [window, owner] : taskBarWindows())
        if (owner == id) {
            X11Windows::activate(window);
            return true;
        }
    return false;
}

void EwmhFrontApplication::observeActivations(std::function<void(std::optional<std::string>)> handler) {
    // A new handler replaces the old one while an existing notifier stays in use; an empty handler
    // ends the observation.
    handler_ = std::move(handler);
    if (!handler_) {
        notifier_.reset();
        return;
    }
    if (notifier_ || !display_ || display_->hasFailed()) return;
    xcb_connection_t* c = display_->connection();
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // The server reports property changes on the root window only to connections that selected
    // them. The flush sends the request now, as xcb otherwise keeps it buffered.
    xcb_change_window_attributes(c, display_->root(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
}

// With readSocket false only events already in xcb's queue are taken and the socket is left alone.
// The queue is emptied either way, and events of other kinds are discarded.
bool EwmhFrontApplication::takeActivations(bool readSocket) {
    const xcb_atom_t active = display_->atom("_NET_ACTIVE_WINDOW");
    xcb_connection_t* c = display_->connection();
    bool activated = false;
    while (xcb_generic_event_t* event = readSocket ? xcb_poll_for_event(c) : xcb_poll_for_queued_event(c)) {
        // The mask removes the bit that marks events sent by another client: 0x9C becomes 0x1C,
        // which is 28, XCB_PROPERTY_NOTIFY.
        if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == active)
            activated = true;
        // xcb hands over each event as malloc'd memory that the receiver must free.
        std::free(event);
    }
    return activated;
}

void EwmhFrontApplication::readEvents() {
    // Several changes read in one go lead to one handler call, with the application in front by
    // then.
    if (takeActivations(true) && handler_) handler_(frontmost());
}

} // namespace orvane
