#pragma once
#include "OrvaneCore/Brand/BrandLayout.h"
#include "OrvaneCore/Editor/ContentPreparation.h"

#include <QRectF>
#include <QTransform>

namespace orvane {

// Where the edited image sits inside a look, for the canvas to draw the look around it and map
// the marks onto it. Canvas coordinates are the layout's: pixels, origin bottom-left, y up.
struct StudioGeometry {
    BrandLayout layout;
    ContentPreparation preparation;
    // A point of the opened image (pixels, origin bottom-left) to its place on the canvas.
    QTransform contentTransform;
    // The part of the canvas that shows the kept part of the edited image.
    QRectF keptRect;
    // The crop in force, in the opened image's pixels.
    QRectF cropRect;
};

} // namespace orvane
