#pragma once
#include <QByteArray>
#include <QImage>

#include <optional>

// A PNG writer for the large pictures this application makes (a look at its bound is 100
// megapixels): the rows are cut into bands, each band is filtered and deflated on a thread of its
// own, and the streams are joined into one zlib stream, as pigz joins gzip members. Qt's writer
// makes a straight-alpha copy of the whole picture first and deflates it on one core at zlib's
// default level, which took 20 s for a look around an 8000 × 8000 photo. Any thread.
namespace orvane::BandedPng {

// The picture's PNG bytes (8-bit RGBA, or RGB for a picture without alpha; an sRGB chunk for an
// sRGB picture; its resolution), deflated on up to `threads` threads. None for a picture this
// writer does not take (null, of another colour space than sRGB or none, of other than 8-bit
// colour, or with text keys): Qt's writer keeps what those carry.
std::optional<QByteArray> encode(const QImage& image, int threads = 0);

// Whether `encode` takes the picture.
bool takes(const QImage& image);

// The picture's PNG bytes: this writer's when it takes the picture, Qt's otherwise; none when
// neither can write it.
std::optional<QByteArray> pngOf(const QImage& image);

} // namespace orvane::BandedPng
