// Asks the owner of the CLIPBOARD selection for its TARGETS every 10 ms for a number of seconds
// and prints how long each answer took: a stand-in for any application that pastes, and so a
// measure of how long the owner's main thread could not answer. Requests while nobody owns the
// clipboard are answered by the X server and left out.
// Usage: orvane_bench_clipboard_answer <seconds>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

double milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    const xcb_atom_t clipboard = atom(connection, "CLIPBOARD");
    const xcb_atom_t targets = atom(connection, "TARGETS");
    const xcb_atom_t property = atom(connection, "ORVANE_BENCH_TARGETS");

    std::vector<double> answers;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        const auto asked = std::chrono::steady_clock::now();
        xcb_convert_selection(connection, window, clipboard, targets, property, XCB_CURRENT_TIME);
        xcb_flush(connection);
        bool answered = false;
        while (auto* event = xcb_wait_for_event(connection)) {
            const bool notify = (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
            if (notify) answered = reinterpret_cast<xcb_selection_notify_event_t*>(event)->property != XCB_ATOM_NONE;
            std::free(event);
            if (notify) break;
        }
        if (answered) {
            answers.push_back(milliseconds(std::chrono::steady_clock::now() - asked));
            xcb_delete_property(connection, window, property);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    xcb_disconnect(connection);
    if (answers.empty()) {
        std::printf("no answers: nobody owned the clipboard\n");
        return 0;
    }
    std::sort(answers.begin(), answers.end());
    const auto at = [&](double share) { return answers[std::min(answers.size() - 1, std::size_t(share * answers.size()))]; };
    std::printf("%zu answers, median %.1f ms, p99 %.1f ms, slowest %.1f ms\n", answers.size(), at(0.5), at(0.99),
                answers.back());
    return 0;
}
