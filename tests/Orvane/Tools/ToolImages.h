#pragma once
#include <QColor>
#include <QImage>

namespace orvane::testing {

// A picture of one colour, as the tools read captures: 8-bit RGBA, premultiplied.
inline QImage solidImage(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
    image.fill(colour);
    return image;
}

} // namespace orvane::testing
