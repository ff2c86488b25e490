#pragma once
#include <QFont>
#include <QPainterPath>

namespace orvane::EditorFonts {

// The application's interface font at a size in image pixels (the editor draws into bitmaps of one
// pixel a unit), semibold for text marks and bold for the numbers of callouts.
QFont markFont(double pixels, QFont::Weight weight);

// The paint device fonts are measured against: the bitmaps the editor draws into have its
// resolution, so a measured width is the drawn one.
QPaintDevice* measuringDevice();

// The glyph outlines of one line of text, shaped on the measuring device, with the start of the
// baseline at the origin and y down. Outlines scale exactly with a painter, so the canvas at any
// zoom and the saved bitmap show the same letters, whatever resolution the screen reports.
QPainterPath textOutline(const QString& text, const QFont& font);

} // namespace orvane::EditorFonts
