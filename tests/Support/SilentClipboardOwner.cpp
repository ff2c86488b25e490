// An application that takes the clipboard and then answers nothing: every request to convert it
// waits unanswered until the program ends.
//   SilentClipboardOwner SECONDS [READY]
// Once the X server names it the clipboard's owner it prints "owning" (and makes the file READY,
// when given), then sleeps SECONDS without reading a single event.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 15;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const char* name = "CLIPBOARD";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr), &std::free);
    if (!atom) return 1;
    xcb_set_selection_owner(connection, window, atom->atom, XCB_CURRENT_TIME);
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr), &std::free);
    if (!owner || owner->owner != window) return 1;
    std::printf("owning\n");
    std::fflush(stdout);
    if (argc > 2)
        if (std::FILE* ready = std::fopen(argv[2], "w")) std::fclose(ready);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    xcb_disconnect(connection);
    return 0;
}
