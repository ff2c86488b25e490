/*
 * Draws a button for one output shape, stacked from top to bottom: an outline or symbol in a band
 * of fixed height, the title, and a pixel size where the shape has one. sizeHint adds up the same
 * paddings, gaps and font heights that paintEvent steps through, so a change to one needs the same
 * change in the other. previewSize and pixelLine decide, from the shape alone, which optional
 * parts appear.
 */
#include "Orvane/Studio/AspectTile.h"

#include "Orvane/Brand/BrandTitles.h"
#include "Orvane/Studio/StudioStyle.h"
#include "Orvane/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace orvane {

namespace {

constexpr double tilePadding = 6, tileGap = 3, tileTitlePoints = 10, tileLinePoints = 8.5;
constexpr double tileSymbolPoints = 12;

QFont tileTitleFont() { return StudioStyle::font(tileTitlePoints, QFont::Medium); }

} // namespace

AspectTile::AspectTile(BrandAspect aspect, bool selected, std::function<void()> action, QWidget* parent)
    : StudioButton(parent), aspect_(aspect) {
    setSelected(selected);
    const QString title = BrandTitles::title(aspect);
    setText(title);
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // An empty action is allowed and makes the click do nothing here.
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
}

std::optional<QSizeF> AspectTile::previewSize(BrandAspect aspect) {
    const std::optional<double> ratio = aspectRatio(aspect);
    if (!ratio) return std::nullopt;
    // The longer side always fills the band. A ratio of 2 gives 22 by 11, a ratio of 0.5 gives 11
    // by 22, and a square 22 by 22.
    return *ratio >= 1 ? QSizeF(previewBand, previewBand / *ratio) : QSizeF(previewBand * *ratio, previewBand);
}

QString AspectTile::pixelLine(BrandAspect aspect) {
    const std::optional<Size> pixels = aspectPixelSize(aspect);
    return pixels ? BrandTitles::aspectSizeLabel(pixels->width, pixels->height) : QString();
}

QSize AspectTile::sizeHint() const {
    double h = tilePadding + previewBand + tileGap + QFontMetricsF(tileTitleFont()).height() + tilePadding;
    if (!pixelLine(aspect_).isEmpty()) h += tileGap + QFontMetricsF(StudioStyle::font(tileLinePoints)).height();
    // Rounded up so that fractional font heights are not cut: a title 12.4 high with no pixel line
    // needs 6 + 22 + 3 + 12.4 + 6 = 49.4, hence 50.
    return {40, int(std::ceil(h))};
}

// A layout may squeeze the width down to 10, but the height stays whole because the stacked lines
// cannot shrink.
QSize AspectTile::minimumSizeHint() const { return {10, sizeHint().height()}; }

void AspectTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    StudioStyle::drawChoicePlate(painter, *this, isSelected(), 7);

    const double middle = width() / 2.0;
    double y = tilePadding;
    if (const std::optional<QSizeF> size = previewSize(aspect_)) {
        // Centred in the band both ways: an outline 11 high starts 5.5 below the band's top.
        const QRectF outline(middle - size->width() / 2, y + (previewBand - size->height()) / 2, size->width(),
                             size->height());
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(StudioStyle::primary(*this, 0.55), 1.2));
        // Moved in by half the 1.2 pen width, so the stroke stays within the computed outline.
        painter.drawRoundedRect(outline.adjusted(0.6, 0.6, -0.6, -0.6), 2, 2);
    } else {
        const int points = int(tileSymbolPoints);
        const QPixmap symbol = Symbols::tinted("arrow.up.left.and.arrow.down.right", points, StudioStyle::secondary(*this),
                                               devicePixelRatioF());
        painter.drawPixmap(QPointF(middle - points / 2.0, y + (previewBand - points) / 2), symbol);
    }
    // Advances by the whole band, not by the outline's own height, so the title starts at 6 + 22 +
    // 3 = 31 for every shape.
    y += previewBand + tileGap;

    const QFont title = tileTitleFont();
    const QRectF room(4, y, width() - 8, QFontMetricsF(title).height());
    painter.setPen(StudioStyle::primary(*this));
    StudioStyle::drawFittedLine(painter, room, text(), title, 0.7);
    y += room.height();

    const QString line = pixelLine(aspect_);
    if (line.isEmpty()) return;
    const QFont small = StudioStyle::font(tileLinePoints);
    painter.setFont(small);
    painter.setPen(StudioStyle::secondary(*this));
    const QRectF lineRoom(2, y + tileGap, width() - 4, QFontMetricsF(small).height());
    painter.drawText(lineRoom, Qt::AlignCenter, painter.fontMetrics().elidedText(line, Qt::ElideRight, int(lineRoom.width())));
}

} // namespace orvane
