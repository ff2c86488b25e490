#pragma once
#include <QImage>

// The bitmaps the application draws into and hands between its renderers: sRGB, 8 bits a channel,
// alpha premultiplied, in RGBA order.
namespace orvane::SRGBBitmap {

// A transparent bitmap of that size (at least 1 × 1); null when it cannot be made.
QImage blank(int width, int height);

// The image's pixels in that form, converted from its own colour space when it has another; a
// shallow copy when it already is in it.
QImage of(const QImage& image);

} // namespace orvane::SRGBBitmap
