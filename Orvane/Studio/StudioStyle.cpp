/*
 * Supplies the studio's fonts and colours and two drawing helpers built on them. Colours come from
 * the palette of the widget passed in at the time of the call, so nothing is cached between
 * themes.
 */
#include "Orvane/Studio/StudioStyle.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace orvane::StudioStyle {

QFont font(double points, QFont::Weight weight) {
    QFont f = QGuiApplication::font();
    // Rounded to whole pixels and kept at 1 or more, since Qt does not accept a pixel size of zero
    // or less.
    f.setPixelSize(std::max(1, int(std::lround(points))));
    f.setWeight(weight);
    return f;
}

QColor accent(const QWidget& widget) { return widget.palette().color(QPalette::Highlight); }

QColor primary(const QWidget& widget, double opacity) {
    QColor c = widget.palette().color(QPalette::WindowText);
    // Scales the alpha the theme's colour already has: 0.8 at an opacity of 0.55 becomes 0.44.
    c.setAlphaF(float(c.alphaF() * opacity));
    return c;
}

QColor secondary(const QWidget& widget) { return primary(widget, 0.55); }

void drawChoicePlate(QPainter& painter, const QWidget& widget, bool chosen, double radius) {
    QColor fill = chosen ? accent(widget) : primary(widget);
    // Replaces the alpha outright, unlike primary(), so the plate's strength does not depend on
    // the theme's own alpha.
    fill.setAlphaF(chosen ? 0.22f : 0.05f);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(widget.rect()), radius, radius);
    painter.restore();
}

void drawFittedLine(QPainter& painter, const QRectF& room, const QString& text, QFont font, double smallest) {
    const double wide = QFontMetricsF(font).horizontalAdvance(text);
    // In a room 90 wide with `smallest` at 0.7, text 120 wide at size 12 shrinks by 0.75 to 9.
    // Text 200 wide would need 0.45, is held at 0.7 and gets size 8, rounded down. A font sized in
    // points reports a pixel size of -1 and is not shrunk.
    if (wide > room.width() && font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(font.pixelSize() * std::max(smallest, room.width() / wide))));
    painter.setFont(font);
    // Measured with the font just set; text that still does not fit ends in an ellipsis.
    painter.drawText(room, Qt::AlignCenter, painter.fontMetrics().elidedText(text, Qt::ElideRight, int(room.width())));
}

} // namespace orvane::StudioStyle
