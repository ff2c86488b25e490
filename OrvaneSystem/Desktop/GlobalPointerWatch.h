#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace orvane {

class X11Display;

// One scroll step seen anywhere on the desktop, as a trackpad gesture reads it: its phase, whether
// it came from a smooth (precise) scroll axis rather than a wheel's button, and its travel in points,
// positive when the content would move down or right (the direction of a traditional wheel turned
// away from the user).
struct GlobalScroll {
    enum class Phase { began, changed, ended };
    Phase phase = Phase::changed;
    bool precise = false;
    // X carries no inverted-direction flag and no momentum phase.
    bool invertedFromDevice = false;
    double deltaY = 0;
    double deltaX = 0;
};

// Left and right button presses, scrolling and pointer motion anywhere on the desktop, read as
// XInput2 raw events on the root window: they are seen without being taken from the window under
// the pointer, and through any grab. A scroll comes either from a device's smooth-scroll axes or,
// from a mouse without them (and from XTEST), as presses of buttons 4 to 7, one wheel click each;
// what X makes up from one for the other (presses from smooth axes for older clients, axis motion
// from a wheel's presses) is not counted again. X has no scroll phases, so a gesture begins with
// its first step and ends after `gestureGap` without one. It also tells when the desktop's
// workspace in view changes (_NET_CURRENT_DESKTOP). Main thread only. Without an X server or
// XInput 2.2 it reports nothing and says so.
//
// A program that warps the pointer (XWarpPointer, as xdotool does) makes no raw motion, and the
// only event that would report it on the root (XI_Motion) takes the core motion of the root from
// every other client that asked for it. The watch reports what it can see without that: raw
// motion, and the pointer's events on this application's own windows, where Qt hears of a warp
// too. A warp across another application's window is seen by none of these: whoever follows the
// pointer still reads it now and then.
class GlobalPointerWatch {
public:
    static constexpr std::chrono::milliseconds gestureGap{150};
    // The travel of one wheel click (one scroll increment of the X server), in points.
    static constexpr double pointsPerStep = 10;

    // `onMotion` hears of every raw motion, whatever moved (a scroll step moves too).
    GlobalPointerWatch(std::function<void()> onClick, std::function<void(const GlobalScroll&)> onScroll,
                       std::function<void()> onMotion, std::function<void()> onWorkspaceChange,
                       const std::string& display = {});
    ~GlobalPointerWatch();
    GlobalPointerWatch(const GlobalPointerWatch&) = delete;
    GlobalPointerWatch& operator=(const GlobalPointerWatch&) = delete;

    bool isAvailable() const { return notifier_ != nullptr; }
    // Hands every change of whether any button of any pointing device is held, from the raw
    // presses and releases (a button already held when the watch began counts from its release).
    void setOnButtons(std::function<void(bool held)> onButtons) { onButtons_ = std::move(onButtons); }

private:
    struct ScrollAxis {
        int valuator = 0;
        double increment = 1;
        bool horizontal = false;
    };
    bool selectRawEvents();
    void learnScrollAxes();
    void readEvents();
    void rawMotion(const void* event);
    void buttonPressed(const void* event);
    void rawButton(const void* event, bool pressed);
    void followOwnWindows();
    void scrolled(double pointsY, double pointsX, bool precise);

    std::shared_ptr<X11Display> display_;
    std::uint8_t opcode_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QTimer> gestureEnd_;
    // The smooth-scroll axes of each device that has them.
    std::map<int, std::vector<ScrollAxis>> axes_;
    bool gesturePrecise_ = true;
    std::function<void()> onClick_;
    std::function<void(const GlobalScroll&)> onScroll_;
    std::function<void()> onMotion_;
    std::function<void()> onWorkspaceChange_;
    std::function<void(bool)> onButtons_;
    // The buttons held, as (device, button): several devices may hold the same button.
    std::set<std::pair<int, int>> held_;
    std::shared_ptr<void> ownWindows_;
    std::uint32_t currentDesktopAtom_ = 0;
};

} // namespace orvane
