/*
 * Lays out text and keeps it as a picture that painting copies. Setters drop what they make out of
 * date; prepareContent then rebuilds the picture, through the cached layout, when it is stale or
 * the size or scale differs. drawContent reads just the finished picture and its scale, so
 * prepareContent has to run first, and not while another thread is painting. Measuring and layout
 * share one device and one font conversion, which keeps their widths in agreement.
 */
#include "LayerKit/Layers/TextLayer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QThread>

#include <cmath>

namespace layerkit {

namespace {

Qt::TextElideMode elideMode(TextLayer::Truncation truncation) {
    switch (truncation) {
    case TextLayer::Truncation::start: return Qt::ElideLeft;
    case TextLayer::Truncation::middle: return Qt::ElideMiddle;
    case TextLayer::Truncation::end: return Qt::ElideRight;
    case TextLayer::Truncation::none: break;
    }
    return Qt::ElideNone;
}

Qt::Alignment horizontal(TextLayer::Alignment alignment) {
    switch (alignment) {
    case TextLayer::Alignment::right: return Qt::AlignRight;
    case TextLayer::Alignment::center: return Qt::AlignHCenter;
    case TextLayer::Alignment::justified: return Qt::AlignJustify;
    case TextLayer::Alignment::left: return Qt::AlignLeft | Qt::AlignAbsolute;
    case TextLayer::Alignment::natural: break;
    }
    return Qt::AlignLeft;
}

} // namespace

// Text is laid out against one 96-per-inch device whatever the screen says, so that a point of
// text is a point of the layer space everywhere, and measuring agrees with drawing.
QPaintDevice* TextLayer::layoutDevice() {
    // One pixel is enough, as only the resolution is used: 96 / 0.0254 is about 3780 dots per
    // metre.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return &device;
}

TextLayer::TextLayer() = default;

double TextLayer::textWidth(const QString& text, const QFont& font, double points) {
    return QFontMetricsF(fontOfSize(font, points), layoutDevice()).horizontalAdvance(text);
}
TextLayer::~TextLayer() = default;

QFont TextLayer::fontOfSize(QFont font, double points) {
    // A size of 36 becomes 27 typographic points, which at 96 per inch come to 36 pixels, one per
    // layer point.
    font.setPointSizeF(points * 72.0 / 96.0);
    return font;
}

QFont TextLayer::sizedFont() const { return fontOfSize(font_, fontSize_); }

// For changes that can move glyphs: both the layout and the picture go, and are made again at the
// next prepareContent.
void TextLayer::textChanged() {
    layout_.reset();
    pictureStale_ = true;
    changed();
}

void TextLayer::setText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    textChanged();
}

void TextLayer::setFont(const QFont& font) {
    if (font_ == font) return;
    font_ = font;
    textChanged();
}

void TextLayer::setFontSize(double points) {
    if (fontSize_ == points) return;
    fontSize_ = points;
    textChanged();
}

void TextLayer::setForegroundColor(const QColor& color) {
    if (foregroundColor_ == color) return;
    foregroundColor_ = color;
    // The colour enters only as the painter's pen, so the layout stays valid and just the picture
    // is redrawn.
    pictureStale_ = true;
    changed();
}

void TextLayer::setAlignment(Alignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    textChanged();
}

void TextLayer::setTruncation(Truncation truncation) {
    if (truncation_ == truncation) return;
    truncation_ = truncation;
    textChanged();
}

void TextLayer::setWrapped(bool wrapped) {
    if (wrapped_ == wrapped) return;
    wrapped_ = wrapped;
    textChanged();
}

const QTextLayout& TextLayer::layout(double width) const {
    // The thread is part of the cache key because a layout holds fonts of the thread that made it.
    // The width is compared exactly, so any change of width lays the text out again.
    if (layout_ && layoutWidth_ == width && layoutThread_ == QThread::currentThread()) return *layout_;
    const QFont font = sizedFont();
    QString shown = text_;
    // Eliding shortens a single line to the width; wrapped text ignores the truncation setting.
    // The text itself stays whole, so a wider layout can show more again.
    if (!wrapped_ && truncation_ != Truncation::none)
        shown = QFontMetricsF(font, layoutDevice()).elidedText(text_, elideMode(truncation_), width);
    layout_ = std::make_unique<QTextLayout>(shown, font, layoutDevice());
    layoutWidth_ = width;
    layoutThread_ = QThread::currentThread();
    QTextOption option(horizontal(alignment_));
    option.setWrapMode(wrapped_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    double y = 0;
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout_->endLayout();
    return *layout_;
}

void TextLayer::prepareContent(const LayerState& state, double pixelsPerPoint) const {
    const QSizeF size = state.bounds.size();
    // The tolerance is relative, so a picture made at 2 pixels per point still serves 2.001.
    const bool sameScale = std::abs(pictureScale_ - pixelsPerPoint) <= 1e-3 * pixelsPerPoint;
    if (!pictureStale_ && pictureSize_ == size && sameScale) return;
    // Recorded before the early return below, so that an empty result is remembered too and not
    // worked out again at every frame.
    pictureStale_ = false;
    pictureSize_ = size;
    pictureScale_ = pixelsPerPoint;
    // Rounded up so that a fraction of a pixel at the edge is kept: 100.2 points at 1.5 need 151
    // pixels, not 150.
    const QSize pixels(int(std::ceil(size.width() * pixelsPerPoint)), int(std::ceil(size.height() * pixelsPerPoint)));
    if (text_.isEmpty() || pixels.isEmpty() || !(pixelsPerPoint > 0)) {
        picture_ = QImage();
        return;
    }
    const QTextLayout& lines = layout(size.width());
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Drawn against the same 96-per-inch measure it was laid out with.
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    painter.setPen(foregroundColor_);
    // Lines past the bottom are not drawn, as the bounds end there.
    lines.draw(&painter, QPointF(0, 0));
    painter.end();
    picture_ = std::move(picture);
}

void TextLayer::drawContent(QPainter& painter, const LayerState& state) const {
    if (picture_.isNull()) return;
    // A picture that is not null was made with a scale above zero, so the division holds. The
    // target can exceed the bounds by part of a pixel, from the rounding up.
    const QRectF target(state.bounds.topLeft(), QSizeF(picture_.size()) / pictureScale_);
    const QTransform device = painter.deviceTransform();
    painter.save();
    // Turned and mirrored painters fail this test: the first by the transform's type, the second
    // by a negative factor.
    if (device.type() <= QTransform::TxScale && std::abs(device.m11() - pictureScale_) < 1e-3 &&
        std::abs(device.m22() - pictureScale_) < 1e-3) {
        // Made for this scale: copied pixel for pixel, on whole device pixels.
        const QPointF at = device.map(target.topLeft());
        const double ratio = painter.device()->devicePixelRatioF();
        // The device's own pixel ratio still applies beneath the world transform; at ratio 2 the
        // scale of 0.5 cancels it, so one unit is one device pixel and the rounded position is
        // exact.
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.drawImage(QPointF(std::round(at.x()), std::round(at.y())), picture_);
    } else {
        // Turned, or scaled past what it was made for until it is prepared afresh.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, picture_);
    }
    painter.restore();
}

} // namespace layerkit
