/*
 * Paints a fixed picture of three lanterns on a cord, back to front: background, cord, lanterns
 * from left to right, then the label. The sizes are constants and only the centre follows the
 * width, so a wider pane shows more background around the same lanterns. The painting itself is
 * static and works on any painter; the widget adds the rounded clip around it.
 */
#include "Orvane/Settings/Panes/StripPreview.h"

#include "Orvane/Layers/Colours.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace orvane {

namespace {

constexpr int previewHeight = 120;
constexpr double cornerRadius = 12;
constexpr double lanternSpacing = 74;
const QColor glowColor(255, 196, 128);

struct PreviewLantern {
    double offset; // from the middle
    double glowOpacity;
    QColor card;
};

// Glow and card both grow dimmer from left to right. In a pane 400 wide the centres lie at 126,
// 200 and 274.
const std::array<PreviewLantern, 3> lanterns{{{-lanternSpacing, 0.5, QColor(255, 240, 220)},
                                       {0, 0.35, QColor(230, 210, 195)},
                                       {lanternSpacing, 0.2, QColor(180, 170, 175)}}};

void paintBackground(QPainter& painter, double width) {
    QLinearGradient background(0, 0, width, previewHeight);
    background.setColorAt(0, QColor(35, 38, 74));
    background.setColorAt(0.5, QColor(11, 16, 48));
    background.setColorAt(1, QColor(122, 62, 110));
    painter.fillRect(QRectF(0, 0, width, previewHeight), background);
}

// Sags towards the middle and fades out at both ends.
void paintCord(QPainter& painter, double width) {
    QPainterPath cord(QPointF(0, 14));
    // The curve does not reach its control point: halfway along it is at 0.25 * 14 + 0.5 * 34 +
    // 0.25 * 14 = 24, which is 10 above the cards.
    cord.quadTo(QPointF(width * 0.5, 34), QPointF(width, 14));
    QLinearGradient fade(0, 0, width, 0);
    fade.setColorAt(0, white(0));
    fade.setColorAt(0.18, white(0.4));
    fade.setColorAt(0.82, white(0.4));
    fade.setColorAt(1, white(0));
    painter.strokePath(cord, QPen(QBrush(fade), 0.5));
}

// Each lantern whole before the next, so a glow lies over the lantern to its left.
void paintLantern(QPainter& painter, double centre, const PreviewLantern& lantern) {
    const QRectF card(centre - 32, 34, 64, 48);
    QRadialGradient glow(card.center(), 60);
    QColor inner = glowColor;
    inner.setAlphaF(float(lantern.glowOpacity));
    // The same colour with no opacity, so only the strength of the glow changes towards its edge.
    QColor clear = glowColor;
    clear.setAlpha(0);
    glow.setColorAt(0, inner);
    glow.setColorAt(1, clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    // The ellipse reaches 62 to each side of the centre, while the next card begins at 74 - 32 =
    // 42, so neighbouring glows and cards overlap by 20.
    painter.drawEllipse(card.adjusted(-30, -30, 30, 30));
    painter.setBrush(white(0.2));
    painter.drawRoundedRect(card.adjusted(-4, -4, 4, 4), 9, 9);
    painter.setBrush(lantern.card);
    painter.drawRoundedRect(card, 6, 6);
}

void paintLabel(QPainter& painter, double width) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(white(0.7));
    painter.drawText(QRectF(10, 10, width - 20, previewHeight - 20), Qt::AlignRight | Qt::AlignBottom,
                     StripPreview::tr("Preview"));
}

} // namespace

StripPreview::StripPreview(QWidget* parent) : QWidget(parent) {
    setObjectName("StripPreview");
    setFixedHeight(previewHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StripPreview::paint(QPainter& painter, double width) {
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(painter, width);
    paintCord(painter, width);
    for (const PreviewLantern& lantern : lanterns) paintLantern(painter, width * 0.5 + lantern.offset, lantern);
    paintLabel(painter, width);
}

void StripPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPainterPath clip;
    // The clip is set here and not in paint, so other callers get square corners.
    clip.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(clip);
    paint(painter, width());
}

} // namespace orvane
