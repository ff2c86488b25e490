#pragma once
#include <cstdint>
#include <optional>

namespace orvane {

// Stored shortcuts keep the Mac's virtual key codes (key positions on an ANSI keyboard); the X
// server speaks keysyms. This is the one table between the two, built on the US layout, where
// each position's unshifted keysym is well known. Keysyms below 0x100 are Latin-1 characters.
std::optional<std::uint32_t> keysymForMacKeyCode(std::uint32_t keyCode);
std::optional<std::uint32_t> macKeyCodeForKeysym(std::uint32_t keysym);

} // namespace orvane
