/*
 * Draws the two onboarding pictures purely from shapes and gradients, with no image files. The
 * widget only keeps its kind and warm colour; its paint event hands them to the static paint,
 * which clips to rounded corners and picks the desktop or the strip. Both pictures build their
 * objects from the same pair of helpers, a shadow first and the box over it.
 */
#include "Orvane/App/OnboardingScene.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

constexpr double sceneHeight = 70;

QColor rgb(int r, int g, int b, double alpha = 1) {
    QColor colour(r, g, b);
    colour.setAlphaF(float(alpha));
    return colour;
}

// A soft shadow under a rounded rectangle: a few widening outlines, fading out.
void shadow(QPainter& painter, const QRectF& rect, double radius, QColor colour, double blur, QPointF offset) {
    painter.setPen(Qt::NoPen);
    const int steps = std::max(1, int(std::ceil(blur)));
    const float alpha = colour.alphaF();
    // Stacked, the rings reach the shadow's full strength under the shape and fade outwards.
    QColor ring = colour;
    // Each ring gets an equal share of the strength: a blur of 4 at alpha 0.25 gives four rings of
    // 0.0625, grown by 4, 3, 2 and 1. At least one ring is drawn, so the division never meets
    // zero.
    ring.setAlphaF(alpha / float(steps));
    painter.setBrush(ring);
    for (int i = steps; i >= 1; --i) {
        const double grow = blur * i / steps;
        // The corner radius grows with the outline, which keeps every ring's corners concentric
        // with those of the shape.
        painter.drawRoundedRect(rect.translated(offset).adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
    }
}

void roundedBox(QPainter& painter, const QRectF& rect, double radius, QColor fill) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect, radius, radius);
}

void paintDesktop(QPainter& painter, QSizeF size) {
    QLinearGradient ground(0, 0, size.width(), size.height());
    ground.setColorAt(0, rgb(199, 213, 242));
    ground.setColorAt(1, rgb(234, 217, 208));
    painter.fillRect(QRectF(QPointF(0, 0), size), ground);
    painter.fillRect(QRectF(0, 0, size.width(), 6), rgb(255, 255, 255, 0.6));
    const QPointF files[] = {{10, 14}, {10, 30}, {10, 46}, {28, 14}};
    for (const QPointF& at : files) {
        const QRectF file(at, QSizeF(14, 11));
        shadow(painter, file, 2, rgb(0, 0, 0, 0.33), 1, {0, 0});
        roundedBox(painter, file, 2, Qt::white);
    }
    // Anchored 8 points from the right and bottom edges, so it follows the card's width: in a 200
    // by 70 picture it starts at 152, 34.
    const QRectF thumbnail(size.width() - 8 - 40, size.height() - 8 - 28, 40, 28);
    shadow(painter, thumbnail, 4, rgb(0, 0, 0, 0.25), 4, {0, 3});
    roundedBox(painter, thumbnail, 4, Qt::white);
}

void paintStrip(QPainter& painter, QSizeF size, QColor warm) {
    QLinearGradient ground(0, 0, size.width(), size.height());
    ground.setColorAt(0, rgb(35, 38, 74));
    ground.setColorAt(1, rgb(59, 43, 107));
    painter.fillRect(QRectF(QPointF(0, 0), size), ground);
    painter.fillRect(QRectF(0, 0, size.width(), 6), rgb(255, 255, 255, 0.25));
    painter.fillRect(QRectF(0, 10, size.width(), 1), rgb(255, 255, 255, 0.4));
    // Lanterns start at 14, 46 and 78, leaving 6 points between them, and fade to the right: the
    // glow's alpha goes 0.8, 0.62, 0.44, its blur 6, 5, 4, and the body's alpha 0.9, 0.75, 0.6.
    for (int i = 0; i < 3; ++i) {
        const QRectF lantern(14 + 32 * i, 14, 26, 20);
        QColor glow = warm;
        glow.setAlphaF(float(0.8 - 0.18 * i));
        shadow(painter, lantern, 4, glow, 6 - i, {0, 0});
        roundedBox(painter, lantern, 4, rgb(255, 240, 220, 0.9 - 0.15 * i));
    }
}

} // namespace

OnboardingScene::OnboardingScene(Kind kind, QColor warm, QWidget* parent)
    : QWidget(parent), kind_(kind), warm_(warm) {
    // Only the width is left to the layout; the drawing places its shapes for this height.
    setFixedHeight(int(sceneHeight));
    setMinimumWidth(80);
}

void OnboardingScene::paint(QPainter& painter, Kind kind, QSizeF size, QColor warm) {
    // The painter belongs to the caller, so the clip and the antialiasing hint set here are undone
    // by the restore at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath corners;
    corners.addRoundedRect(QRectF(QPointF(0, 0), size), 6, 6);
    painter.setClipPath(corners);
    if (kind == Kind::desktop) paintDesktop(painter, size);
    else paintStrip(painter, size, warm);
    painter.restore();
}

void OnboardingScene::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, kind_, size(), warm_);
}

} // namespace orvane
