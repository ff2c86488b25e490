/*
 * Turns a line's normalised box into the pixel geometry for drawing its translation, taking the
 * text's size and width from the fit.
 */
#include "OrvaneCore/Analysis/TranslationPlate.h"

#include "OrvaneCore/Analysis/TextFit.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {
constexpr double smallestLine = 2;
constexpr double padFraction = 0.14;
constexpr double bandFraction = 0.2;
constexpr double smallestBand = 2;
constexpr double smallestFont = 6;
constexpr double shrinkFloor = 0.5;
} // namespace

std::optional<TranslationPlate> TranslationPlate::make(const Rect& box, double imageWidth, double imageHeight,
                                                       double unitWidth) {
    const Rect b = box.standardized();
    // The y axis flips here: in an image 1000 pixels high, a box at y 0.7 with height 0.1 has its
    // upper edge at 0.8 and so starts 200 pixels from the top.
    const Rect line{b.x * imageWidth, (1 - b.maxY()) * imageHeight, b.width * imageWidth, b.height * imageHeight};
    if (line.width < smallestLine || line.height < smallestLine) return std::nullopt;
    TranslationPlate p;
    p.line = line;
    p.pad = std::max(1.0, std::round(line.height * padFraction));
    p.band = std::max(smallestBand, bandFraction * line.height);
    const auto fit = TextFit::fit(unitWidth, line.width, line.height, smallestFont, shrinkFloor);
    p.fontSize = fit.fontSize;
    const double width = fit.width + 2 * p.pad;
    double x = line.x - p.pad;
    // In an image 1000 wide, a plate of 300 that would start at 800 moves to 700.
    if (x + width > imageWidth) x = std::max(0.0, imageWidth - width);
    p.plate = Rect{x, line.y - 0.6 * p.pad, width, line.height + 1.2 * p.pad};
    return p;
}

} // namespace orvane
