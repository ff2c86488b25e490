#pragma once
#include "OrvaneCore/Support/HashCombine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// A keyboard shortcut as it is stored: the Mac's virtual key code of the key (a key position)
// and the Carbon modifier bits, so stored shortcuts read the same everywhere. At registration
// control becomes Ctrl, option Alt, shift Shift and command Super.
struct KeyCombo {
    static constexpr std::uint32_t command = 0x100;
    static constexpr std::uint32_t shift = 0x200;
    static constexpr std::uint32_t option = 0x800;
    static constexpr std::uint32_t control = 0x1000;

    std::uint32_t keyCode = 0;
    std::uint32_t modifiers = 0;

    static const KeyCombo defaultToggle;     // ⌃⌥L
    static const KeyCombo defaultClipboard;  // ⌃⌥V
    static const KeyCombo defaultSearch;     // ⌃⌥F
    static const KeyCombo defaultQuickPaste; // ⌃⌥P
    static const KeyCombo defaultVeil;       // ⌃⌥H
    static const KeyCombo defaultWipe;       // ⌃⌥⌘⌫
    static const KeyCombo nextStrip;         // ⌃⌥], fixed

    // The combination of a key press, given its key code and the modifier bits held (bits other
    // than the four above are ignored); none when the press is not acceptable as a shortcut:
    // letters, digits and signs (0 to 95) and the arrows (123 and up) need command, option or
    // control, while the function and navigation keys (96 to 122) stand alone too.
    static std::optional<KeyCombo> fromKeyPress(std::uint32_t keyCode, std::uint32_t modifiers);

    // The menu key equivalent: empty for the named special keys, else the key's character in lower case.
    std::string keyEquivalent() const;
    // A fixed name for the special keys, else the key's character (US layout) in upper case, else "?".
    static std::string keyName(std::uint32_t keyCode);
    static std::optional<std::string_view> specialKeyName(std::uint32_t keyCode);

    // JSON object with the number keys "keyCode" and "modifiers", both required when decoding.
    std::string json() const;
    static std::optional<KeyCombo> fromJson(std::string_view text);

    friend bool operator==(const KeyCombo&, const KeyCombo&) = default;
};

inline constexpr KeyCombo KeyCombo::defaultToggle{37, control | option};
inline constexpr KeyCombo KeyCombo::defaultClipboard{9, control | option};
inline constexpr KeyCombo KeyCombo::defaultSearch{3, control | option};
inline constexpr KeyCombo KeyCombo::defaultQuickPaste{35, control | option};
inline constexpr KeyCombo KeyCombo::defaultVeil{4, control | option};
inline constexpr KeyCombo KeyCombo::defaultWipe{51, control | option | command};
inline constexpr KeyCombo KeyCombo::nextStrip{30, control | option};

} // namespace orvane

template <> struct std::hash<orvane::KeyCombo> {
    std::size_t operator()(const orvane::KeyCombo& k) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, k.keyCode);
        orvane::hashCombine(seed, k.modifiers);
        return seed;
    }
};
