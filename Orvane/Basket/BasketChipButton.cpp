/*
 * Paints a button by laying a ready-drawn capsule under its focus ring and its symbol or text.
 * Buttons of equal size and pixel ratio share one capsule image, so a repaint copies it rather
 * than filling a path again. A symbol wins over text in both sizeHint and paintEvent, which is why
 * setSymbol asks for a new layout as well as a repaint.
 */
#include "Orvane/Basket/BasketChipButton.h"

#include "Orvane/Basket/BasketCard.h"
#include "LayerKit/Geometry/RoundedRect.h"

#include <QPainter>

#include <map>
#include <tuple>

namespace orvane {

namespace {

// The capsule of a size, drawn once for each size and pixel ratio.
const QImage& capsule(QSize size, qreal ratio) {
    static std::map<std::tuple<int, int, qreal>, QImage> drawn;
    // A first request inserts a null image, which the branch below fills; references into a
    // std::map stay valid as other sizes are added.
    QImage& image = drawn[{size.width(), size.height(), ratio}];
    if (image.isNull()) {
        image = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
        // Set before the painter opens, so drawing is in logical points: at ratio 2 a 70 by 23
        // button gets 140 by 46 pixels.
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter onto(&image);
        onto.setRenderHint(QPainter::Antialiasing);
        onto.fillPath(layerkit::roundedRectPath(QRectF(QPointF(0, 0), size), size.height() / 2.0), BasketCard::chipColor());
    }
    return image;
}

} // namespace

BasketChipButton::BasketChipButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab, never taken by a click: a clicked card keeps the keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
}

void BasketChipButton::setSymbol(const QPixmap& symbol) {
    symbol_ = symbol;
    updateGeometry();
    update();
}

QSize BasketChipButton::sizeHint() const {
    if (!symbol_.isNull()) return {side, side};
    return {fontMetrics().horizontalAdvance(text()) + 2 * textPadding, side};
}

void BasketChipButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(isDown() ? 0.7 : 1);
    painter.drawImage(QPointF(0, 0), capsule(size(), devicePixelRatioF()));
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        // Inset by half the 1.5 pen, so the stroke's outer edge meets the widget's edge and is not
        // clipped.
        const QRectF ring = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
        painter.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
    }
    if (!symbol_.isNull()) {
        const QSizeF shown = QSizeF(symbol_.size()) / symbol_.devicePixelRatio();
        painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), symbol_);
        return;
    }
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace orvane
