#include "Orvane/Studio/StudioStyle.h"

#include <QGuiApplication>
#include <QWidget>

#include <cmath>

namespace orvane::StudioStyle {

QFont font(double points, QFont::Weight weight) {
    QFont f = QGuiApplication::font();
    f.setPixelSize(std::max(1, int(std::lround(points))));
    f.setWeight(weight);
    return f;
}

QColor accent(const QWidget& widget) { return widget.palette().color(QPalette::Highlight); }

QColor primary(const QWidget& widget, double opacity) {
    QColor c = widget.palette().color(QPalette::WindowText);
    c.setAlphaF(float(c.alphaF() * opacity));
    return c;
}

QColor secondary(const QWidget& widget) { return primary(widget, 0.55); }

} // namespace orvane::StudioStyle
