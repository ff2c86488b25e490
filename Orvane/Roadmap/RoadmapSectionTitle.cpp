/*
 * Shows a section title in a label and paints the dot beside it by hand. The constructor keeps a
 * left margin free for the dot, and paintEvent picks its colour and shape from kind_.
 */
#include "Orvane/Roadmap/RoadmapSectionTitle.h"

#include "Orvane/Roadmap/RoadmapStyle.h"
#include "Orvane/Settings/Window/SettingsStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace orvane {
namespace {

constexpr int dotDiameter = 8, dotGlow = 3;

} // namespace

RoadmapSectionTitle::RoadmapSectionTitle(RoadmapSection::Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    auto* row = new QHBoxLayout(this);
    // 3 for the glow, 8 for the dot and 8 of space put the title at 19.
    row->setContentsMargins(dotGlow + dotDiameter + 8, 0, 0, 0);
    auto* title = SettingsStyle::label(RoadmapStyle::sectionTitle(kind), SettingsStyle::font(13, QFont::DemiBold),
                                       SettingsStyle::primaryText(), this);
    title->setObjectName("RoadmapSectionTitle");
    row->addWidget(title);
    row->addStretch(1);
    setAccessibleName(title->text());
}

void RoadmapSectionTitle::paintEvent(QPaintEvent*) {
    using Kind = RoadmapSection::Kind;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = kind_ == Kind::newForYou || kind_ == Kind::shipped ? RoadmapStyle::green() : RoadmapStyle::amber();
    const QRectF circle(dotGlow, (height() - dotDiameter) / 2.0, dotDiameter, dotDiameter);
    // The halo is 14 across and starts at 0, which is why the dot is set in by dotGlow. It goes
    // first, so the solid dot covers its middle.
    if (kind_ == Kind::newForYou || kind_ == Kind::building) {
        QColor halo = colour;
        halo.setAlphaF(0.3f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawEllipse(circle.adjusted(-dotGlow, -dotGlow, dotGlow, dotGlow));
    }
    if (kind_ == Kind::planned || kind_ == Kind::idea) {
        painter.setPen(QPen(colour, 1.5));
        painter.setBrush(Qt::NoBrush);
        // Half of the 1.5 pen lies outside its path, so moving the path in by 0.75 keeps the ring
        // 8 across, like the filled dot.
        painter.drawEllipse(circle.adjusted(0.75, 0.75, -0.75, -0.75));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(circle);
    }
}

} // namespace orvane
