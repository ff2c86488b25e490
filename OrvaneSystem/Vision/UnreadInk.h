#pragma once
#include <QImage>
#include <QRect>

#include <vector>

namespace orvane {

// Where a page holds text the engine's layout pass left unread. The pass takes a ruled table (bars
// and dashed rules between short cells) or a few columns of short numbers for a picture and reads
// none of it; the areas of glyph-sized ink outside every word it read are worth reading again as
// plain blocks of text.
namespace UnreadInk {

// Areas of the page (dark text on light, Format_Grayscale8), top first, that hold at least a few
// glyphs of ink outside the `read` word boxes. Pictures (ink too dense or too large to be glyphs)
// and stray marks are left out.
std::vector<QRect> areas(const QImage& page, const std::vector<QRect>& read);

} // namespace UnreadInk

} // namespace orvane
