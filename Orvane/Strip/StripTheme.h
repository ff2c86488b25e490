#pragma once
#include "OrvaneCore/Layers/Season.h"

#include <QColor>

#include <optional>

namespace orvane {

// Whether the strip is drawn for a dark menu bar, and the strip's shared colours.
struct StripTheme {
    bool isDark = true;

    // The warm lantern light of hooks, rings, badges and marks: rgb(255, 196, 128).
    static const QColor& warmLight();
    // Behind and on the pills: rgb(30, 30, 34) at 0.84, text rgb(245, 245, 247).
    static const QColor& pillBackground();
    static const QColor& pillText();
    // A lantern's light for its warmth (0 whitest … 1 deepest amber) in six steps, tinted by the season.
    static QColor glowColor(double warmth, std::optional<Season> season);

    friend bool operator==(const StripTheme&, const StripTheme&) = default;
};

} // namespace orvane
