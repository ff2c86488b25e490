#pragma once
#include "OrvaneCore/Input/KeyCombo.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSocketNotifier;

namespace orvane {

class X11Display;

// The one registry of system-wide hot keys: each id holds at most one combination, grabbed on
// the X server's root window, and its action runs on the main thread when the combination is
// pressed anywhere. Used on the main thread only. Without an X server nothing can be grabbed,
// and every registration of a combination answers false.
class HotKeyCenter {
public:
    using Action = std::function<void()>;

    // The process's center on $DISPLAY, made on first use.
    static HotKeyCenter& shared();
    // A center on the named display (empty: $DISPLAY).
    explicit HotKeyCenter(const std::string& display = {});
    ~HotKeyCenter();
    HotKeyCenter(const HotKeyCenter&) = delete;
    HotKeyCenter& operator=(const HotKeyCenter&) = delete;

    bool isAvailable() const { return display_ != nullptr; }

    // Drops the id's old combination first. True when the combination is grabbed under the id,
    // or when none was given and the id was only cleared; false when it cannot be grabbed: it is
    // held by another client (or another id here), its key is not on this keyboard, or no X
    // server answers. The id then has no hot key and no action.
    bool registerHotKey(const std::optional<KeyCombo>& combo, std::uint32_t id, Action action);
    void unregisterHotKey(std::uint32_t id);
    // Runs the id's action, if it has one.
    void fire(std::uint32_t id);

private:
    struct Grab {
        std::uint8_t keycode;
        std::uint16_t modifiers;
        KeyCombo combo;
    };
    void ungrab(const Grab& grab);
    void readEvents();
    void followKeyboardMapping();

    std::shared_ptr<X11Display> display_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::map<std::uint32_t, Grab> references_;
    std::map<std::uint32_t, Action> handlers_;
};

} // namespace orvane
