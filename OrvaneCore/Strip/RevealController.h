#pragma once
#include "OrvaneCore/Strip/CursorZone.h"
#include "OrvaneCore/Strip/RevealInput.h"
#include "OrvaneCore/Strip/RevealSettings.h"

namespace orvane {

// When the strip drops, peeks and goes away. A plain value with no clock: the hub feeds it every
// input with the current time (seconds of a monotonic clock), so a dwell or a peek ends on the
// first input after it falls due, and shows or hides the strip by `isVisible` after each one.
class RevealController {
public:
    // How long the pointer rests in the menu bar before the strip drops.
    static constexpr double dwell = 0.25;
    // How long a new capture shows the strip.
    static constexpr double peekDuration = 2.5;

    struct Phase {
        enum class Kind {
            hidden,
            dwelling,  // the pointer rests in the menu bar since `time`
            peeking,   // shown for a new capture until `time`
            hovering,  // shown for the pointer at the menu bar or on the strip, or an open share picker
            summoned,  // shown on request; `visited`: the pointer has been on the strip since
            blocked,   // put away with the pointer in the menu bar: no hover reveal until it leaves the band
        };
        Kind kind = Kind::hidden;
        double time = 0;
        bool visited = false;

        static Phase hidden() { return {Kind::hidden}; }
        static Phase dwelling(double since) { return {Kind::dwelling, since}; }
        static Phase peeking(double until) { return {Kind::peeking, until}; }
        static Phase hovering() { return {Kind::hovering}; }
        static Phase summoned(bool visited) { return {Kind::summoned, 0, visited}; }
        static Phase blocked() { return {Kind::blocked}; }

        bool isVisible() const { return kind == Kind::peeking || kind == Kind::hovering || kind == Kind::summoned; }

        friend bool operator==(const Phase&, const Phase&) = default;
    };

    explicit RevealController(RevealSettings settings) : settings_(settings) {}

    const RevealSettings& settings() const { return settings_; }
    // Turning hover reveal off ends a running dwell at once.
    void setSettings(RevealSettings settings);

    void handle(const RevealInput& input, double now);

    const Phase& phase() const { return phase_; }
    bool isVisible() const { return phase_.isVisible(); }
    CursorZone cursor() const { return cursor_; }
    bool menuIsOpen() const { return menuIsOpen_; }
    bool isSharing() const { return isSharing_; }
    bool isFullScreen() const { return isFullScreen_; }
    bool isEmpty() const { return isEmpty_; }
    bool emptyWasPutAway() const { return emptyWasPutAway_; }

private:
    void evaluate(double now);
    bool hoverMayReveal() const;
    bool fullScreenForbids() const { return isFullScreen_ && !settings_.revealOverFullScreen; }
    bool nothingHolds() const { return !menuIsOpen_ && !isSharing_; }
    void putAway();
    bool applyFullScreen(bool isFullScreen);
    void applySharing(bool isActive, double now);
    void applyLanternLit(double now);

    RevealSettings settings_;
    Phase phase_;
    CursorZone cursor_ = CursorZone::elsewhere;
    bool menuIsOpen_ = false;
    bool isSharing_ = false;
    bool isFullScreen_ = false;
    bool isEmpty_ = false;
    // The user put the empty strip away: hover leaves it away until it has lanterns again.
    bool emptyWasPutAway_ = false;
};

} // namespace orvane
