#pragma once
#include <QImage>
#include <QSize>

#include <optional>

namespace orvane {

// A small picture of a lantern's file.
struct Thumbnail {
    QImage image;
    // What the picture shows at full size: an image's stored pixel size, a recording's track
    // size, or the rectangle a file icon was drawn into.
    QSize originalSize;
    std::optional<double> duration; // seconds; recordings only
};

} // namespace orvane
