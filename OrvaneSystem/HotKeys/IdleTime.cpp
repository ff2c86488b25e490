/*
 * Asks an X server's screen-saver extension how long the user has been idle, over a connection
 * cached per display name and opened again once it has failed.
 */
#include "OrvaneSystem/HotKeys/IdleTime.h"

#include "OrvaneSystem/Desktop/X11Display.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <xcb/screensaver.h>

namespace orvane::IdleTime {

std::optional<double> seconds(const std::string& display) {
    // One connection per display for the life of the process: the privacy lock asks often.
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<X11Display>> connections;
    // Held until the reply has been read, so callers wait their turn here even when they ask about
    // different displays.
    std::lock_guard lock(mutex);
    auto& connection = connections[display];
    if (!connection || connection->hasFailed()) connection = X11Display::open(display);
    if (!connection) return std::nullopt;
    auto* c = connection->connection();
    auto cookie = xcb_screensaver_query_info(c, connection->root());
    xcb_screensaver_query_info_reply_t* reply = xcb_screensaver_query_info_reply(c, cookie, nullptr);
    if (!reply) return std::nullopt;
    // 1500 ms becomes 1.5.
    double idle = reply->ms_since_user_input / 1000.0;
    std::free(reply);
    return idle;
}

} // namespace orvane::IdleTime
