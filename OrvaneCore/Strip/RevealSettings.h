#pragma once

namespace orvane {

// The user's choices about when the strip comes by itself.
struct RevealSettings {
    bool revealOnHover = true;         // a pointer resting in the menu bar drops the strip
    bool peekOnNewCapture = true;      // a new capture shows the strip for a moment
    bool revealOverFullScreen = false; // hover and peeks work over full-screen spaces too

    friend bool operator==(const RevealSettings&, const RevealSettings&) = default;
};

} // namespace orvane
