/*
 * Derives the strip's card widths, gaps and thumbnail size from one base card per lantern size.
 */
#include "Orvane/Strip/StripMetrics.h"

#include <algorithm>
#include <cmath>

namespace orvane {

StripMetrics StripMetrics::forSize(LanternSize size) {
    switch (size) {
    case LanternSize::small: return {{100, 77}, 5, 12, 8};
    case LanternSize::large: return {{168, 130}, 7, 16, 10};
    case LanternSize::medium: break;
    }
    return {{128, 99}, 6, 14, 9};
}

double StripMetrics::narrowestCard() const { return std::round(cardSize.width() * 50 / 128); }

double StripMetrics::widestCard() const { return std::round(cardSize.width() * 200 / 128); }

// For the 128 wide card 1.1875 gives a pitch of 152, so the gap is 24.
double StripMetrics::slotSpacing() const { return std::round(1.1875 * cardSize.width()) - cardSize.width(); }

QSizeF StripMetrics::cardSizeFor(std::optional<double> aspect) const {
    if (!aspect || !std::isfinite(*aspect) || *aspect <= 0) return cardSize;
    // The frame is taken off before scaling and added back after: at 128 by 99, an aspect of 1.5
    // gives 87 * 1.5 + 12 = 142.5, rounded to 143.
    const double fitted = std::round((cardSize.height() - 2 * padding) * *aspect + 2 * padding);
    return {std::min(widestCard(), std::max(narrowestCard(), fitted)), cardSize.height()};
}

int StripMetrics::thumbnailPixelSize() const {
    const double side = (std::max(widestCard(), cardSize.height()) - 2 * padding) * 2.6;
    return std::max(320, static_cast<int>(std::floor(side)));
}

} // namespace orvane
