#pragma once
#include <cstdint>
#include <optional>

class QKeyEvent;

namespace orvane {

// The Mac key codes of the keys the strip's own shortcuts are written with.
inline constexpr std::uint32_t macFKey = 3, macEscapeKey = 53;

// A key press in the terms the strip's key tables are written in: the Mac key code of the key's
// position and KeyCombo's modifier bits (Ctrl is the Mac's Command, Alt its Option, the Super key
// its Control). Backspace is the Mac's Delete key; the keypad flag plays no part.
struct MacKeyPress {
    std::uint32_t keyCode = 0;
    std::uint32_t modifiers = 0;
    // Caps Lock is on: only tables that compare the whole modifier state (a floating lantern's)
    // let it defeat a combination.
    bool capsLock = false;

    // None for a key the tables know no code for.
    static std::optional<MacKeyPress> of(const QKeyEvent& event);
};

} // namespace orvane
