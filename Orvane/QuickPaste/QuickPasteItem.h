#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <QImage>

#include <optional>

namespace orvane {

// One card of the quick-paste picker.
struct QuickPasteItem {
    LanternID id;
    // The picture shown: the veil picture of a veiled or sealed capture, else its thumbnail.
    std::optional<QImage> image;
    // The unveiled thumbnail of a veiled capture, shown while the pointer rests on its card.
    std::optional<QImage> reveal;
    // Width over height; sets the card's width.
    double aspect = 1.3;
};

} // namespace orvane
