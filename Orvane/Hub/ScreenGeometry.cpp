/*
 * Estimates where on the desktop a capture was taken from its size in pixels and the pointer's
 * place. refresh copies Qt's screens into frames whose y grows upward and stores them through set;
 * captureOrigin works on that copy under a lock and asks Qt nothing. Until screens are set, the
 * answer is unknown.
 */
#include "Orvane/Hub/ScreenGeometry.h"

#include "OrvaneSystem/Desktop/X11Display.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <memory>

namespace orvane {

namespace {

// xcb connections may be used from any thread, so the folder sources can ask on their own queue.
ScreenGeometry::PointerReader x11Pointer() {
    auto display = X11Display::open();
    // A reader is returned even when no display opens, so refresh does not try again and
    // captureOrigin answers unknown.
    if (!display) return [] { return std::optional<std::pair<double, double>>(); };
    return [display]() -> std::optional<std::pair<double, double>> {
        auto cookie = xcb_query_pointer(display->connection(), display->root());
        std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
            xcb_query_pointer_reply(display->connection(), cookie, nullptr), &std::free);
        if (!reply) return std::nullopt;
        return std::pair<double, double>(reply->root_x, reply->root_y);
    };
}

// The right and top edges are left out, so a point where two screens meet belongs to one of them.
bool contains(const Rect& frame, double x, double y) {
    return x >= frame.minX() && x < frame.maxX() && y >= frame.minY() && y < frame.maxY();
}

} // namespace

ScreenGeometry::ScreenGeometry() = default;

ScreenGeometry::ScreenGeometry(PointerReader pointer) : pointer_(std::move(pointer)) {}

void ScreenGeometry::refresh() {
    const auto all = QGuiApplication::screens();
    const double top = all.isEmpty() ? 0 : all.first()->geometry().height();
    std::vector<Screen> screens;
    for (const QScreen* screen : all) {
        const QRect g = screen->geometry();
        // Turns y over against the first screen's height: with 1080, a screen 900 high at y 1080
        // gets its bottom at 1080 - 1980 = -900.
        screens.push_back({Rect{double(g.x()), top - (g.y() + g.height()), double(g.width()), double(g.height())},
                           screen->devicePixelRatio()});
    }
    set(top, std::move(screens));
    std::lock_guard guard(lock_);
    if (!pointer_ && QGuiApplication::platformName() == "xcb") pointer_ = x11Pointer();
}

void ScreenGeometry::set(double height, std::vector<Screen> screens) {
    std::lock_guard guard(lock_);
    height_ = height;
    screens_ = std::move(screens);
}

double ScreenGeometry::height() const {
    std::lock_guard guard(lock_);
    return height_;
}

CaptureOrigin ScreenGeometry::captureOrigin(double pw, double ph) const {
    double height;
    std::vector<Screen> screens;
    PointerReader pointer;
    {
        // Copied out so that the pointer is asked without the lock, and a slow display holds up no
        // other caller.
        std::lock_guard guard(lock_);
        height = height_;
        screens = screens_;
        pointer = pointer_;
    }
    const auto position = pointer ? pointer() : std::nullopt;
    if (!position) return CaptureOrigin::unknown();
    const double x = position->first;
    const double y = height - position->second;
    // A capture as large as a whole screen is taken as that screen: 1440 by 900 at scale 2 matches
    // 2880 by 1800, give or take less than 2 pixels.
    for (const auto& s : screens)
        if (std::fabs(s.frame.absWidth() * s.scale - pw) < 2 && std::fabs(s.frame.absHeight() * s.scale - ph) < 2)
            return CaptureOrigin{s.frame};
    if (screens.empty()) return CaptureOrigin::unknown();
    const auto under = std::find_if(screens.begin(), screens.end(), [&](const Screen& s) { return contains(s.frame, x, y); });
    const Screen& screen = under == screens.end() ? screens.front() : *under;
    const double w = pw / screen.scale, h = ph / screen.scale;
    const Rect& f = screen.frame;
    // The pointer is taken as the region's lower right corner, then the region is pushed into the
    // frame. On a 1920 by 1080 frame at 0, 0, a 400 by 200 region with x 300 and y 1000 moves from
    // left -100 to 0 and from bottom 1000 to 880.
    const double left = std::min(std::max(x - w, f.minX()), f.maxX() - w);
    const double bottom = std::min(std::max(y, f.minY()), f.maxY() - h);
    return CaptureOrigin::region(left, bottom, w, h);
}

} // namespace orvane
