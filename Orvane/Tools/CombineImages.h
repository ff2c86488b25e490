#pragma once
#include "Orvane/Tools/CombineLayout.h"

#include <QColor>
#include <QImage>

#include <optional>
#include <vector>

namespace orvane {

// The images joined into one picture: one above the other (the first on top, each scaled to the
// widest), side by side (each scaled to the tallest) or in a grid of equal cells (each image fitted
// and centred in its cell), `spacing` pixels of background around and between them. 8-bit RGBA with
// premultiplied alpha. None for no image or when the picture cannot be allocated. Pure; any thread.
std::optional<QImage> combineImages(const std::vector<QImage>& images, CombineLayout layout, const QColor& background,
                                    double spacing);

} // namespace orvane
