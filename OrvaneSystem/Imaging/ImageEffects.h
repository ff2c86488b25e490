#pragma once
#include <QImage>
#include <QRect>

// The treatments of the editor's blur and pixelate marks, computed only around the mark's area so a
// small box on a large capture stays cheap. Stateless; any thread.
namespace orvane::ImageEffects {

// The strength of a blur or pixelate mark on an image: the blur's sigma and the pixel blocks' side,
// max(longer side ÷ 120, 8) pixels.
double amount(QSize image);

// The image's pixels inside `area` (top-down pixel coordinates, already inside the image), blurred
// with a Gaussian of `sigma` whose edges are the image's own edge pixels stretched outward (so the
// border of a blurred corner does not darken). Only the area grown by three sigmas is filtered.
// Premultiplied RGBA, the area's size; null for an empty area.
QImage blurred(const QImage& image, const QRect& area, double sigma);

// The same area made of blocks of `block` × `block` pixels, each the average colour of the image's
// pixels in it, on a grid anchored at the image's bottom-left corner (the same grid for every mark).
QImage pixellated(const QImage& image, const QRect& area, double block);

} // namespace orvane::ImageEffects
