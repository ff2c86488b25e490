#include "OrvaneSystem/Desktop/CompositingManager.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace orvane {

namespace {

// The screen's selection; none when it does not exist yet and may not be made.
xcb_atom_t selectionAtom(xcb_connection_t* connection, int screen, bool onlyIfExists) {
    const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, onlyIfExists ? 1 : 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
        nullptr);
    if (!atom) return XCB_ATOM_NONE;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    return selection;
}

} // namespace

bool compositingManagerRuns(xcb_connection_t* connection, int screen) {
    if (!connection || xcb_connection_has_error(connection)) return false;
    // An atom nobody ever made has no owner either.
    const xcb_atom_t selection = selectionAtom(connection, screen, true);
    if (selection == XCB_ATOM_NONE) return false;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!owner) return false;
    const bool owned = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}

namespace {

// Follows the owner of the screen's selection through the X server's news of it, asked once: every
// glass, panel and strip asks whether to be see-through as it is made, a dozen times as the
// application starts, and each question was two round trips that waited out whatever the X server
// was busy with (up to 45 ms each on a busy start).
class CompositingWatch final : public QAbstractNativeEventFilter {
public:
    static std::unique_ptr<CompositingWatch> make(xcb_connection_t* connection, int screen) {
        if (!connection || xcb_connection_has_error(connection)) return nullptr;
        const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
        if (!fixes || !fixes->present) return nullptr;
        xcb_xfixes_query_version_reply_t* version =
            xcb_xfixes_query_version_reply(connection, xcb_xfixes_query_version(connection, 1, 0), nullptr);
        if (!version) return nullptr;
        std::free(version);
        // Made if need be: a compositing manager may start later and take it.
        const xcb_atom_t selection = selectionAtom(connection, screen, false);
        xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screen && roots.rem; ++i) xcb_screen_next(&roots);
        if (selection == XCB_ATOM_NONE || !roots.rem) return nullptr;
        auto watch = std::unique_ptr<CompositingWatch>(new CompositingWatch(selection, fixes->first_event));
        // Told of every change from here on, then asked once: no change can fall between the two.
        xcb_xfixes_select_selection_input(connection, roots.data->root, selection,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        watch->owned_ = compositingManagerRuns(connection, screen);
        QCoreApplication::instance()->installNativeEventFilter(watch.get());
        return watch;
    }
    ~CompositingWatch() override {
        if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
    }

    bool owned() const { return owned_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != firstEvent_ + XCB_XFIXES_SELECTION_NOTIFY) return false;
        const auto* notice = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
        // A window destroyed or a client gone leaves the selection without an owner.
        if (notice->selection == selection_)
            owned_ = notice->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER && notice->owner != XCB_WINDOW_NONE;
        return false;
    }

private:
    CompositingWatch(xcb_atom_t selection, std::uint8_t firstEvent) : selection_(selection), firstEvent_(firstEvent) {}

    xcb_atom_t selection_;
    std::uint8_t firstEvent_;
    bool owned_ = false;
};

} // namespace

bool compositingManagerRuns() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11) return false;
    int screen = 0;
    // Qt keeps the default screen's number to itself; DISPLAY names it (":0.1" is screen 1).
    const std::string display = qEnvironmentVariable("DISPLAY").toStdString();
    if (const auto dot = display.rfind('.'); dot != std::string::npos && dot > display.rfind(':'))
        screen = std::atoi(display.c_str() + dot + 1);
    // The X server's news reaches the main thread only; elsewhere it is asked.
    if (QThread::currentThread() != qGuiApp->thread()) return compositingManagerRuns(x11->connection(), screen);
    static const std::unique_ptr<CompositingWatch> watch = CompositingWatch::make(x11->connection(), screen);
    return watch ? watch->owned() : compositingManagerRuns(x11->connection(), screen);
}

} // namespace orvane
