/*
 * Draws a clickable swatch whose picture comes from a function given by the caller, with a ring
 * while selected and an optional caption below. The layout of the parts rests on swatchRect(): the
 * content, the outline, the ring and the caption are all placed from it, and sizeHint() reserves
 * the matching room. A click runs the action passed to the constructor.
 */
#include "Orvane/Studio/SwatchButton.h"

#include "Orvane/Studio/StudioStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace orvane {

namespace {

constexpr double swatchCaptionPoints = 10;
constexpr double swatchCaptionGap = 3;

} // namespace

SwatchButton::SwatchButton(bool selected, std::optional<QString> title, double height, Content content,
                           std::function<void()> action, QWidget* parent)
    : StudioButton(parent), title_(std::move(title)), height_(height), content_(std::move(content)) {
    setSelected(selected);
    if (title_) setText(*title_);
    setAccessibleName(title_.value_or(QString()));
    // Takes the width its layout offers but keeps the height from sizeHint().
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
}

QRectF SwatchButton::swatchRect() const {
    // The margin on the left, right and top is where the ring is drawn. A widget narrower than
    // both margins gets a width of zero, not a negative one.
    return QRectF(ringRoom, ringRoom, std::max(0, width() - 2 * ringRoom), height_);
}

// Room for two lines is kept even for a one-line title, so captioned swatches of equal height line
// up in a row.
constexpr int captionLines = 2;

QSize SwatchButton::sizeHint() const {
    // The ring's room below the swatch is the gap over the caption when there is one.
    int h = ringRoom + int(std::ceil(height_));
    const QFontMetrics caption(StudioStyle::font(swatchCaptionPoints));
    // A capital with an accent and a letter with a descender measure the full height a line may
    // need.
    const QString lines = QStringList(captionLines, QStringLiteral("Ág")).join('\n');
    // The large rectangle is just space to measure in. Without a title, a swatch 62 high needs 62
    // plus ringRoom above and below.
    h += title_ ? int(swatchCaptionGap) + caption.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignTop, lines).height() : ringRoom;
    return {10 + 2 * ringRoom, h};
}

QSize SwatchButton::minimumSizeHint() const { return sizeHint(); }

// Uses the full width of the widget, wider than the swatch by the ring's margins, and all the
// height left below the gap.
QRectF SwatchButton::captionRect() const {
    const double top = swatchRect().bottom() + swatchCaptionGap;
    return QRectF(0, top, width(), height() - top);
}

int SwatchButton::captionFlags() const { return Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap; }

void SwatchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF swatch = swatchRect();
    QPainterPath shape;
    shape.addRoundedRect(swatch, 7, 7);
    painter.save();
    // The content may paint beyond the swatch, as a picture scaled to cover it does. The clip is
    // lifted by restore() before the ring, which lies outside this shape.
    painter.setClipPath(shape);
    if (content_) content_(painter, swatch);
    painter.restore();
    // Strokes lie inside their edge: half the width in from the path.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(StudioStyle::primary(*this, 0.12), 0.5));
    // For a stroke 0.5 wide the path moves in by 0.25, and the corner radius shrinks with it from
    // 7 to 6.75.
    painter.drawRoundedRect(swatch.adjusted(0.25, 0.25, -0.25, -0.25), 6.75, 6.75);
    if (isSelected()) {
        painter.setPen(QPen(StudioStyle::accent(*this), 2));
        // The path stops 1 short of the margin's outer edge; half of the stroke of 2 fills that
        // last unit, so the ring is not cut off by the widget's edge.
        const QRectF ring = swatch.adjusted(-ringRoom + 1, -ringRoom + 1, ringRoom - 1, ringRoom - 1);
        painter.drawRoundedRect(ring, 8, 8);
    }
    if (title_) {
        painter.setFont(StudioStyle::font(swatchCaptionPoints));
        painter.setPen(StudioStyle::secondary(*this));
        painter.drawText(captionRect(), captionFlags(), *title_);
    }
}

} // namespace orvane
