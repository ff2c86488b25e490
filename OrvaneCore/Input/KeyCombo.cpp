/*
 * Turns key presses into shortcuts, names their keys for display and for menus, and stores them as
 * JSON. A name comes from the fixed table first, then from the US layout character found through
 * the keysym. Decoding checks field types and ranges, not the rule for key presses.
 */
#include "OrvaneCore/Input/KeyCombo.h"

#include "OrvaneCore/Input/MacKeyCodes.h"
#include "OrvaneCore/Support/Json.h"

#include <cctype>
#include <limits>
#include <utility>

namespace orvane {
namespace {

constexpr std::pair<std::uint32_t, std::string_view> specialNames[] = {
    {49, "Space"}, {36, "↩"},  {48, "⇥"},  {51, "⌫"},  {117, "⌦"}, {53, "⎋"},  {123, "←"},
    {124, "→"},    {126, "↑"}, {125, "↓"}, {115, "↖"}, {119, "↘"}, {116, "⇞"}, {121, "⇟"},
    {122, "F1"},   {120, "F2"}, {99, "F3"}, {118, "F4"}, {96, "F5"}, {97, "F6"}, {98, "F7"},
    {100, "F8"},   {101, "F9"}, {109, "F10"}, {103, "F11"}, {111, "F12"},
};

constexpr std::uint32_t knownModifiers = KeyCombo::command | KeyCombo::shift | KeyCombo::option | KeyCombo::control;

// The key's character on the US layout, when it has a printable one.
std::optional<char> character(std::uint32_t keyCode) {
    auto sym = keysymForMacKeyCode(keyCode);
    // In this range a keysym equals its ASCII code. Return (0xff0d) and the section sign of key 10
    // (0xa7) fall outside, so key 10 is named "?".
    if (!sym || *sym < 0x21 || *sym > 0x7e) return std::nullopt;
    return static_cast<char>(*sym);
}

// None when the field is missing, not an integer or outside 32 bits.
std::optional<std::uint32_t> uint32Field(const json::Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    if (it->is_number_unsigned()) {
        // Read at 64 bits before the range check, so 4294967296 is refused instead of wrapping to
        // 0.
        auto v = it->get<std::uint64_t>();
        if (v > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        return static_cast<std::uint32_t>(v);
    }
    auto v = it->get<std::int64_t>();
    if (v < 0 || v > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(v);
}

} // namespace

std::optional<KeyCombo> KeyCombo::fromKeyPress(std::uint32_t keyCode, std::uint32_t modifiers) {
    // Masked first, so stray bits cannot make two presses of one shortcut compare unequal.
    modifiers &= knownModifiers;
    bool standsAlone = keyCode >= 96 && keyCode <= 122;
    // Shift alone does not count: shift with L (37) is refused, while F5 (96) passes bare.
    bool hasCommandKey = (modifiers & (command | option | control)) != 0;
    if (!standsAlone && !hasCommandKey) return std::nullopt;
    return KeyCombo{keyCode, modifiers};
}

std::optional<std::string_view> KeyCombo::specialKeyName(std::uint32_t keyCode) {
    for (const auto& [code, name] : specialNames)
        if (code == keyCode) return name;
    return std::nullopt;
}

std::string KeyCombo::keyName(std::uint32_t keyCode) {
    if (auto special = specialKeyName(keyCode)) return std::string(*special);
    if (auto c = character(keyCode)) return std::string(1, static_cast<char>(std::toupper(*c)));
    return "?";
}

std::string KeyCombo::keyEquivalent() const {
    if (specialKeyName(keyCode)) return {};
    if (auto c = character(keyCode)) return std::string(1, static_cast<char>(std::tolower(*c)));
    return {};
}

std::string KeyCombo::json() const { return json::write(json::Json{{"keyCode", keyCode}, {"modifiers", modifiers}}); }

std::optional<KeyCombo> KeyCombo::fromJson(std::string_view text) {
    auto parsed = json::parse(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    auto code = uint32Field(*parsed, "keyCode");
    auto mods = uint32Field(*parsed, "modifiers");
    if (!code || !mods) return std::nullopt;
    return KeyCombo{*code, *mods};
}

} // namespace orvane
