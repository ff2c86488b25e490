// Copies texts one after the other, each from a window of its own named as another application
// would name it, faster than anyone could look at the clipboard now and then:
//   ClipboardCopier INTERVAL_MS SERVE_SECONDS CLASS=TEXT...
// Each window carries WM_CLASS CLASS and this process's _NET_WM_PID, takes the clipboard in turn
// INTERVAL_MS after the one before and answers TARGETS and UTF8_STRING for its own text while it
// owns the clipboard; once a later one takes it over, it answers nothing more, as a program that
// ends would. The last one serves for SERVE_SECONDS, then the program ends.
#include <xcb/xcb.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr), &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

struct Copy {
    xcb_window_t window;
    std::string text;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const auto interval = std::chrono::milliseconds(std::atoi(argv[1]));
    const auto serve = std::chrono::seconds(std::atoi(argv[2]));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t clipboard = atom(connection, "CLIPBOARD"), targets = atom(connection, "TARGETS"),
                     utf8 = atom(connection, "UTF8_STRING"), pid = atom(connection, "_NET_WM_PID");
    std::vector<Copy> copies;
    for (int i = 3; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        if (equals == std::string::npos) return 2;
        const std::string windowClass = argument.substr(0, equals);
        const xcb_window_t window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        // WM_CLASS is the instance name and the class name, each ending in a zero byte.
        const std::string names = windowClass + '\0' + windowClass + '\0';
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            names.size(), names.data());
        const std::uint32_t process = static_cast<std::uint32_t>(::getpid());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, pid, XCB_ATOM_CARDINAL, 32, 1, &process);
        copies.push_back({window, argument.substr(equals + 1)});
    }
    xcb_flush(connection);

    std::map<xcb_window_t, const Copy*> owning;
    auto answer = [&](const xcb_selection_request_event_t& request) {
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = XCB_ATOM_NONE;
        const auto found = owning.find(request.owner);
        if (found != owning.end() && request.property != XCB_ATOM_NONE) {
            if (request.target == targets) {
                const xcb_atom_t offered[] = {targets, utf8};
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                    XCB_ATOM_ATOM, 32, 2, offered);
                notify.property = request.property;
            } else if (request.target == utf8) {
                const std::string& text = found->second->text;
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property, utf8, 8,
                                    text.size(), text.data());
                notify.property = request.property;
            }
        }
        xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
        xcb_flush(connection);
    };
    auto serveUntil = [&](Clock::time_point until) {
        while (Clock::now() < until) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                const int type = event->response_type & 0x7F;
                if (type == XCB_SELECTION_REQUEST)
                    answer(*reinterpret_cast<const xcb_selection_request_event_t*>(event));
                else if (type == XCB_SELECTION_CLEAR)
                    owning.erase(reinterpret_cast<const xcb_selection_clear_event_t*>(event)->owner);
                std::free(event);
            }
            if (xcb_connection_has_error(connection)) return;
            ::usleep(500);
        }
    };
    auto next = Clock::now();
    for (const Copy& copy : copies) {
        serveUntil(next);
        xcb_set_selection_owner(connection, copy.window, clipboard, XCB_CURRENT_TIME);
        owning[copy.window] = &copy;
        xcb_flush(connection);
        next += interval;
    }
    serveUntil(Clock::now() + serve);
    xcb_disconnect(connection);
    return 0;
}
