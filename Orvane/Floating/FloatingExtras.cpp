/*
 * Places the translate and microphone pills to the left of a floating panel's Copy pill, draws the
 * microphone's picture and joins translated lines into one text. The layout is plain arithmetic on
 * the sizes handed in and touches no layer, so it can be worked out afresh for each width of the
 * panel.
 */
#include "Orvane/Floating/FloatingExtras.h"

#include "LayerKit/Layers/Layer.h"
#include "Orvane/Layers/PillLayer.h"
#include "OrvaneSystem/Assistant/LineTranslator.h"

#include <QPainter>
#include <QPainterPath>

namespace orvane {

namespace {

// Nothing of the row may reach the close button, which ends here.
constexpr double pillsLeftmost = 34;
constexpr double pillsGap = 6;

} // namespace

std::string TranslatedImage::joinedText() const {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i].text;
    }
    return text;
}

FloatingExtras::FloatingExtras() = default;
// Defined here, where LineTranslator is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
FloatingExtras::~FloatingExtras() = default;

ExtraPillsLayout ExtraPillsLayout::of(const QRectF& copyPill, QSizeF translateSize, bool canTranslate,
                                      QSizeF microphoneSize, bool showsMicrophone) {
    ExtraPillsLayout layout;
    double x = copyPill.left();
    // Its bottom edge on the Copy pill's.
    layout.translate =
        QRectF(QPointF(x - pillsGap - translateSize.width(), copyPill.bottom() - translateSize.height()),
               translateSize);
    layout.translateHidden = !canTranslate;
    // A translate pill that isn't offered takes no room. With Copy starting at 120 and pills 30
    // and 24 wide, translate starts at 84 and the microphone at 54; without translate the
    // microphone starts at 90.
    if (canTranslate) x = layout.translate.left();
    layout.microphone = QRectF(
        QPointF(x - pillsGap - microphoneSize.width(), copyPill.center().y() - microphoneSize.height() / 2),
        microphoneSize);
    layout.microphoneHidden = !showsMicrophone || layout.microphone.left() < pillsLeftmost;
    // Tested after the microphone is placed, so hiding translate for want of room doesn't move the
    // microphone into its place.
    if (canTranslate && layout.translate.left() < pillsLeftmost) layout.translateHidden = true;
    return layout;
}

QImage microphoneGlyph(double points, double scale) {
    const int side = std::max(1, int(std::lround(points * scale)));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Set before the painter begins, so that it draws in points: 12 points at scale 2 fill 24
    // pixels.
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 12-unit square: the capsule, the cradle around its lower half, the stand.
    painter.scale(points / 12.0, points / 12.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(3.9, 0.4, 4.2, 7.4), 2.1, 2.1);
    QPen pen(Qt::white, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath cradle;
    cradle.moveTo(2.0, 5.4);
    cradle.cubicTo(2.0, 10.0, 10.0, 10.0, 10.0, 5.4);
    painter.drawPath(cradle);
    painter.drawLine(QPointF(6, 8.9), QPointF(6, 11.0));
    painter.drawLine(QPointF(4.2, 11.2), QPointF(7.8, 11.2));
    painter.end();
    return image;
}

} // namespace orvane
