#pragma once
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

// The studio column's type sizes and colours. Sizes are in points (device-independent pixels);
// the chosen options take the desktop's highlight colour, the rest are the widget's text colour
// at a low opacity, so the column follows light and dark themes alike.
namespace orvane::StudioStyle {

QFont font(double points, QFont::Weight weight = QFont::Normal);

QColor accent(const QWidget& widget);
// The text colour at an opacity (0 to 1).
QColor primary(const QWidget& widget, double opacity = 1);
QColor secondary(const QWidget& widget);

// The rounded plate under a choice: the accent at 22 % while chosen, the text colour at 5 % else.
void drawChoicePlate(QPainter& painter, const QWidget& widget, bool chosen, double radius);
// One line of text centred in its room: shrunk down to `smallest` of its size before it is cut.
void drawFittedLine(QPainter& painter, const QRectF& room, const QString& text, QFont font, double smallest);

} // namespace orvane::StudioStyle
