#pragma once

namespace orvane {

// A card's light: how strongly it is lit, how warm its colour is, and whether it breathes.
struct Glow {
    double brightness = 0;
    double warmth = 0; // 0 is the whitest light, 1 the deepest amber
    bool breathes = false;

    friend bool operator==(const Glow&, const Glow&) = default;
};

} // namespace orvane
