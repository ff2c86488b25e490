/*
 * Supplies the strip's fixed shared colours and works out a lantern's glow from its warmth and the
 * season.
 */
#include "Orvane/Strip/StripTheme.h"

#include <algorithm>
#include <cmath>

namespace orvane {

const QColor& StripTheme::warmLight() {
    static const QColor colour(255, 196, 128);
    return colour;
}

const QColor& StripTheme::pillBackground() {
    static const QColor colour = QColor::fromRgbF(30 / 255.f, 30 / 255.f, 34 / 255.f, 0.84f);
    return colour;
}

const QColor& StripTheme::pillText() {
    static const QColor colour(245, 245, 247);
    return colour;
}

QColor StripTheme::glowColor(double warmth, std::optional<Season> season) {
    // Clamped, then rounded to the nearest step: 0.5 gives step 3, so green 164 and blue 86.
    const int step = warmth < 1 ? static_cast<int>(std::round(std::max(warmth, 0.0) * 5)) : 5;
    int green = step == 0 ? 226 : 206 - 14 * step;
    int blue = step == 0 ? 170 : 146 - 20 * step;
    if (season == Season::midAutumn) {
        green = std::min(green + 14, 236);
        // The floor holds blue at 110 from step 1 on; only step 0 stays above it, at 150.
        blue = std::max(blue - 20, 110);
    } else if (season == Season::tet) {
        green -= 50;
        blue -= 40;
    }
    return QColor::fromRgbF(1.f, std::max(green, 0) / 255.f, std::max(blue, 0) / 255.f, 1.f);
}

} // namespace orvane
