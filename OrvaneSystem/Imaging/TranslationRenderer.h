#pragma once
#include "OrvaneCore/Support/Rect.h"

#include <optional>
#include <string>
#include <vector>

class QImage;

namespace orvane {

// One recognised line and its translation. `box` is normalised to the image with the origin at
// the bottom left, as text recognition reports it.
struct TranslatedLine {
    Rect box;
    std::string original;
    std::string text;

    friend bool operator==(const TranslatedLine&, const TranslatedLine&) = default;
};

// Draws each translated line over its source line on a small plate in the colour around it, in
// a colour taken from the source text, sized to the line's box (QPainter and QTextLayout, the
// desktop's interface font). Lines whose translation is blank or unchanged are left as they are.
namespace TranslationRenderer {

// A new image of the same pixel size; none when the image has no pixels.
std::optional<QImage> render(const std::vector<TranslatedLine>& lines, const QImage& image);

} // namespace TranslationRenderer

} // namespace orvane
