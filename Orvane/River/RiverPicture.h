#pragma once
#include "OrvaneSystem/Thumbnails/Thumbnail.h"

#include <QImage>

#include <optional>

namespace orvane {

// What a river card draws: the thumbnail (its picture the veil of a veiled or sealed lantern, its
// size and duration the real ones), and the clear picture of a lantern that is veiled but not
// sealed, shown while the card is revealed.
struct RiverPicture {
    Thumbnail thumbnail;
    std::optional<QImage> reveal;
};

} // namespace orvane
