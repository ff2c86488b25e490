#pragma once

class QPainterPath;
class QWidget;

namespace orvane {

// Where no compositing manager makes a window's clear parts clear, they show black around what it
// draws: the window is then cut to `shape` (its own coordinates). With one, the whole window stays,
// so soft edges and shadows blend with what lies behind it.
void cutToShapeWithoutCompositor(QWidget& window, const QPainterPath& shape);
// The same for a window that draws a rounded rectangle over its whole frame.
void cutToRoundedRectWithoutCompositor(QWidget& window, double radius);

} // namespace orvane
