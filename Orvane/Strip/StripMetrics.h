#pragma once
#include "OrvaneCore/Model/LanternSize.h"

namespace orvane {

// Card sizes of the strip for one lantern size, in points.
struct StripMetrics {
    double cardWidth = 128;
    double cardHeight = 99;
    double padding = 6;
    double cornerRadius = 14;
    double imageCornerRadius = 9;

    static StripMetrics forSize(LanternSize size);

    // Rounded halves away from zero, like every strip measure.
    double narrowestCard() const;
    double widestCard() const;
    // The gap after a card: a plain card's pitch is cardWidth + spacing.
    double slotSpacing() const;
    // The card width for a picture of this shape; a shape that is not a positive finite number gets the plain width.
    double cardWidthFor(double aspect) const;
    // The larger side, in pixels, asked of the thumbnailer.
    int thumbnailPixelSize() const;

    friend bool operator==(const StripMetrics&, const StripMetrics&) = default;
};

} // namespace orvane
