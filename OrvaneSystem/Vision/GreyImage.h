#pragma once
#include <QImage>

namespace orvane {

// The grey copies the recognisers read. Codes, faces and text all read brightness alone, so one
// grey copy of a decoded image serves the three passes and the colours are converted once.
namespace GreyImage {

// An 8-bit grey copy (Format_Grayscale8, the image's resolution kept); transparent parts read
// as white paper, as they are shown. A grey image is returned as it is.
QImage onWhite(const QImage& image);

// The grey image with every area whose background is dark turned over and stretched so that
// its background is white, so all of its text is dark on white paper. Dark-mode windows,
// terminals and coloured buttons then read like a page, which the text engine reads best and at
// once: light text on dark it finds poorly and reads a second time turned over, and on a grey
// background it loses accents. An image with no dark area is returned as it is.
QImage darkTextOnLight(const QImage& grey);

// The grey image with each solid block one character in size turned over, and each hollow box of
// that size around a glyph taken away: a terminal's or an editor's block cursor draws the
// character under it in reverse video, or boxed where the window has not the keyboard, which the
// text engine reads as some other letter or a mark. Changed in place.
void turnCursorBlocks(QImage& grey);

} // namespace GreyImage

} // namespace orvane
