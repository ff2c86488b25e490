/*
 * Draws a measurement over a picture as one path shared by two stroked layers, plus up to two text
 * labels. configure styles and attaches the parts once they exist; after that showSpan or showRect
 * turns pixel coordinates into overlay coordinates, replaces the path, sets the label texts and
 * unhides the overlay. Both show methods reuse the same layers, so each sets the visibility of
 * both labels rather than relying on what the other left. Pixel ranges include their last pixel,
 * which is why far edges are mapped from one past it.
 */
#include "Orvane/Loupe/RulerOverlayLayer.h"

#include "LayerKit/Animation/Transaction.h"
#include "LayerKit/Layers/ShapeLayer.h"
#include "Orvane/Layers/PillLayer.h"
#include "Orvane/Strip/StripTheme.h"
#include "OrvaneCore/Editor/PixelScale.h"

#include <QPainterPath>

#include <algorithm>

namespace orvane {

namespace {

// Half the length of an end bar: it reaches 4 to either side of the arm, 8 in all.
constexpr double tick = 4;
constexpr double labelGap = 6;
constexpr double labelInset = 4;

QString points(std::int64_t pixels, double pixelsPerPoint) {
    return QString::fromStdString(PixelScale::pointsText(pixels, pixelsPerPoint));
}

// From the capture's pixel coordinates, where whole numbers are pixel edges, to the overlay's.
QPointF viewPoint(const AspectFillMapping& mapping, double x, double y) {
    const Point p = mapping.map({x, y});
    return {p.x, p.y};
}

} // namespace

RulerOverlayLayer::RulerOverlayLayer()
    : halo_(std::make_shared<layerkit::ShapeLayer>()), lines_(std::make_shared<layerkit::ShapeLayer>()),
      widthLabel_(PillLayer::make()), heightLabel_(PillLayer::make()) {}

void RulerOverlayLayer::configure(double scale) {
    // The halo is added before the lines, and both before the labels, so that the lines lie over
    // the halo and the labels over both.
    for (const auto& shape : {halo_, lines_}) {
        shape->setFillColor(Qt::transparent);
        shape->setLineCap(Qt::FlatCap);
        shape->setContentsScale(scale);
        addSublayer(shape);
    }
    halo_->setStrokeColor(QColor(0, 0, 0, 128));
    // Three wide under a line of one, which leaves a dark rim of 1 on each side.
    halo_->setLineWidth(3);
    lines_->setStrokeColor(StripTheme::warmLight());
    lines_->setLineWidth(1);
    for (const auto& label : {widthLabel_, heightLabel_}) {
        label->configure(QStringLiteral(" "), 11, scale);
        label->setHidden(true);
        addSublayer(label);
    }
    setHidden(true);
}

void RulerOverlayLayer::setPath(const QPainterPath& path) {
    halo_->setPath(path);
    lines_->setPath(path);
}

void RulerOverlayLayer::showSpan(std::int64_t x, std::int64_t y, const RulerSpan& span,
                                 std::optional<double> pixelsPerPoint, const AspectFillMapping& mapping) {
    // Half a pixel in from the pixel's corner, so the cross runs through its middle.
    const QPointF centre = viewPoint(mapping, double(x) + 0.5, double(y) + 0.5);
    const double left = viewPoint(mapping, double(span.left), 0).x();
    // One past the last pixel, to reach its far edge: a run from 10 to 12 is three pixels and is
    // drawn from 10 to 13. The 0 fills the coordinate whose result is dropped.
    const double right = viewPoint(mapping, double(span.right + 1), 0).x();
    const double top = viewPoint(mapping, 0, double(span.top)).y();
    const double bottom = viewPoint(mapping, 0, double(span.bottom + 1)).y();
    QPainterPath path;
    path.moveTo(left, centre.y());
    path.lineTo(right, centre.y());
    path.moveTo(centre.x(), top);
    path.lineTo(centre.x(), bottom);
    for (const double end : {left, right}) {
        path.moveTo(end, centre.y() - tick);
        path.lineTo(end, centre.y() + tick);
    }
    for (const double end : {top, bottom}) {
        path.moveTo(centre.x() - tick, end);
        path.lineTo(centre.x() + tick, end);
    }
    // Lives until the function returns, so all the layer changes below fall within it.
    layerkit::Transaction transaction;
    setHidden(false);
    setPath(path);
    widthLabel_->setHidden(false);
    heightLabel_->setHidden(false);
    // The texts go in before the labels' bounds are read, since placement depends on their size.
    widthLabel_->setText(lengthText(span.width(), pixelsPerPoint));
    heightLabel_->setText(lengthText(span.height(), pixelsPerPoint));
    // Right of the vertical arm: the width just above the horizontal one, the height just below it
    // with one label's height to spare.
    const double widthHeight = widthLabel_->bounds().height();
    // With the centre at y = 100 and a label 20 high, the width label spans 74 to 94 and the
    // height label starts at 126.
    placeLabel(*widthLabel_, {centre.x() + 8, centre.y() - labelGap - widthHeight});
    placeLabel(*heightLabel_, {centre.x() + 8, centre.y() + labelGap + widthHeight});
}

void RulerOverlayLayer::showRect(std::int64_t minX, std::int64_t maxX, std::int64_t minY, std::int64_t maxY,
                                 std::optional<double> pixelsPerPoint, const AspectFillMapping& mapping) {
    // Both end pixels covered whole.
    const QPointF topLeft = viewPoint(mapping, double(minX), double(minY));
    // A drag that stays on one pixel has equal ends and still outlines a full pixel, labelled 1 ×
    // 1. The ends must come in order, as nothing here swaps them.
    const QPointF bottomRight = viewPoint(mapping, double(maxX + 1), double(maxY + 1));
    const QRectF outline(topLeft, bottomRight);
    QPainterPath path;
    path.addRect(outline);
    layerkit::Transaction transaction;
    setHidden(false);
    setPath(path);
    widthLabel_->setHidden(false);
    // One label carries both numbers here; showSpan brings the second one back.
    heightLabel_->setHidden(true);
    widthLabel_->setText(sizeText(maxX - minX + 1, maxY - minY + 1, pixelsPerPoint));
    // Centred below the outline. When the rectangle reaches the overlay's bottom, placeLabel pulls
    // the label up over it.
    placeLabel(*widthLabel_, {outline.center().x() - widthLabel_->bounds().width() / 2, outline.bottom() + labelGap});
}

void RulerOverlayLayer::hide() {
    if (!isHidden()) setHidden(true);
}

// The near limit is applied first and the far one last, so the far one wins. In an overlay 200
// wide, a label of 60 may start between 4 and 136: an origin of 180 becomes 136 and one of -10
// becomes 4. In an overlay 50 wide the limit is -14, and the label's start is cut off.
void RulerOverlayLayer::placeLabel(PillLayer& label, QPointF origin) {
    const QSizeF overlay = bounds().size(), size = label.bounds().size();
    // A label larger than the overlay keeps to its far side.
    const double x = std::min(std::max(origin.x(), labelInset), overlay.width() - size.width() - labelInset);
    const double y = std::min(std::max(origin.y(), labelInset), overlay.height() - size.height() - labelInset);
    label.setFrame(QRectF(QPointF(x, y), size));
}

QString RulerOverlayLayer::lengthText(std::int64_t pixels, std::optional<double> pixelsPerPoint) {
    if (!pixelsPerPoint) return tr("%1 px").arg(pixels);
    return tr("%1 px · %2 pt").arg(pixels).arg(points(pixels, *pixelsPerPoint));
}

QString RulerOverlayLayer::sizeText(std::int64_t width, std::int64_t height, std::optional<double> pixelsPerPoint) {
    if (!pixelsPerPoint) return tr("%1 × %2 px").arg(width).arg(height);
    // The two numbers fill %1 and %2; the last call then fills the %3 and %4 that remain.
    return tr("%1 × %2 px · %3 × %4 pt")
        .arg(width)
        .arg(height)
        .arg(points(width, *pixelsPerPoint), points(height, *pixelsPerPoint));
}

} // namespace orvane
