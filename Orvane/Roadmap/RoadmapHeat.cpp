/*
 * Draws a feature's heat as a row of three dots, lit from the left with a soft halo. The heat is
 * kept as given and limited only when the dots are counted for painting, while the tooltip and the
 * accessible name are set once at construction.
 */
#include "Orvane/Roadmap/RoadmapHeat.h"

#include "Orvane/Roadmap/RoadmapStyle.h"

#include <QPainter>

#include <algorithm>

namespace orvane {
namespace {

constexpr int lightCount = 3, lightDiameter = 5, lightGap = 3, lightGlow = 2;

} // namespace

RoadmapHeat::RoadmapHeat(std::int64_t heat, QWidget* parent) : QWidget(parent), heat_(heat) {
    setToolTip(toolTipText(heat));
    setAccessibleName(accessibleText(heat));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Clamping in 64 bits before the cast keeps a huge heat from being cut down to a wrong int: 7
// gives 3 and -2 gives 0.
int RoadmapHeat::litLights(std::int64_t heat) { return static_cast<int>(std::clamp<std::int64_t>(heat, 0, lightCount)); }

QString RoadmapHeat::toolTipText(std::int64_t heat) {
    return heat >= 3 ? tr("Much requested") : tr("Some interest");
}

QString RoadmapHeat::accessibleText(std::int64_t heat) { return tr("Interest: %1 of 3").arg(heat); }

// Three dots of 5, two gaps of 3 and a glow of 2 at each end make 25 by 9, which leaves the outer
// halos unclipped.
QSize RoadmapHeat::sizeHint() const {
    return QSize(lightCount * lightDiameter + (lightCount - 1) * lightGap + 2 * lightGlow, lightDiameter + 2 * lightGlow);
}

void RoadmapHeat::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int lit = litLights(heat_);
    const qreal top = (height() - lightDiameter) / 2.0;
    for (int i = 0; i < lightCount; ++i) {
        // The dots start at x = 2, 10 and 18.
        const QRectF light(lightGlow + i * (lightDiameter + lightGap), top, lightDiameter, lightDiameter);
        if (i < lit) {
            QColor halo = RoadmapStyle::amber();
            halo.setAlphaF(0.35f);
            painter.setBrush(halo);
            painter.drawEllipse(light.adjusted(-lightGlow, -lightGlow, lightGlow, lightGlow));
            painter.setBrush(RoadmapStyle::amber());
        } else {
            painter.setBrush(QColor(255, 255, 255, 31));
        }
        painter.drawEllipse(light);
    }
}

} // namespace orvane
