#pragma once
#include <QFont>

namespace orvane {

// The desktop's interface and monospaced fonts at sizes in layer points (one point per
// device-independent pixel), as the strip's cards and notes set their text.
namespace SystemFonts {

QFont regular(double points, QFont::Weight weight = QFont::Normal);
QFont monospaced(double points, QFont::Weight weight = QFont::Normal);
// A font's size in layer points.
double points(const QFont& font);
// The height of one line without added spacing: ascent, descent and leading, rounded up to a
// whole point, measured as layers lay text out.
double lineHeight(const QFont& font);

} // namespace SystemFonts
} // namespace orvane
