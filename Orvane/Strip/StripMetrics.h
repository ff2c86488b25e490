#pragma once
#include "OrvaneCore/Model/LanternSize.h"

#include <QSizeF>

#include <optional>

namespace orvane {

// Card sizes of the strip for one lantern size, in points.
struct StripMetrics {
    // A card at the base shape.
    QSizeF cardSize{128, 99};
    // The frame between a card's edge and its picture.
    double padding = 6;
    double cornerRadius = 14;
    double imageCornerRadius = 9;

    static StripMetrics forSize(LanternSize size);

    // Rounded halves away from zero, like every strip measure.
    double narrowestCard() const;
    double widestCard() const;
    // The gap after a card: a plain card's pitch is its width + spacing.
    double slotSpacing() const;
    // The card for a picture of this shape: the card keeps its height and takes the picture's
    // shape within the narrowest and widest card; a shape that is missing or not a positive
    // finite number gets the base card.
    QSizeF cardSizeFor(std::optional<double> aspect) const;
    // The larger side, in pixels, asked of the thumbnailer.
    int thumbnailPixelSize() const;

    friend bool operator==(const StripMetrics&, const StripMetrics&) = default;
};

} // namespace orvane
