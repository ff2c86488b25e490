/*
 * Builds the layers of a card's glass look and works out how strongly its light shows. The
 * constructor sets the resting look, but frames come only from layout and the body and highlight
 * colours only from applyTheme, so both must run before the glass is complete. setHovered switches
 * a few values between rest and hover, while styleHook and lightOpacities are static and touch no
 * layer of the object.
 */
#include "Orvane/Layers/LanternGlass.h"

#include "LayerKit/Geometry/RoundedRect.h"
#include "LayerKit/Layers/GradientLayer.h"
#include "Orvane/Layers/Colours.h"
#include "Orvane/Strip/StripTheme.h"

#include <algorithm>

namespace orvane {

namespace {

void applyShadow(layerkit::Layer& layer, const LanternGlass::ShadowSpec& spec) {
    layer.setShadowColor(Qt::black);
    layer.setShadowOffset(spec.offset);
    layer.setShadowRadius(spec.radius);
    layer.setShadowOpacity(spec.opacity);
}

} // namespace

LanternGlass::LanternGlass(double scale)
    : shadowFar(layerkit::Layer::make()), shadowNear(layerkit::Layer::make()), glass(layerkit::Layer::make()),
      highlight(layerkit::GradientLayer::make()), wash(layerkit::Layer::make()) {
    // The highlight is cast because a braced list needs one pointer type throughout.
    for (layerkit::Layer* layer : {shadowFar.get(), shadowNear.get(), glass.get(),
                                   static_cast<layerkit::Layer*>(highlight.get()), wash.get()})
        layer->setContentsScale(scale);
    applyShadow(*shadowFar, shadowSpecs[0]);
    applyShadow(*shadowNear, shadowSpecs[1]);
    glass->setMasksToBounds(true);
    glass->setBorderWidth(0.5);
    glass->setBorderColor(grey(1, 0.45));
    highlight->setLocations({0, 0.6});
    highlight->setStartPoint({0.5, 0});
    highlight->setEndPoint({0.5, 1});
    glass->addSublayer(highlight);
    wash->setContentsGravity(layerkit::ContentsGravity::resize);
    glass->addSublayer(wash);
}

void LanternGlass::layout(double width, double height, double cornerRadius) {
    const QRectF card(0, 0, width, height);
    const QPainterPath outline = layerkit::roundedRectPath(card, cornerRadius);
    // The shadow layers have no fill or contents of their own, so the path gives each shadow its
    // shape and must follow every change of size.
    for (layerkit::Layer* shadow : {shadowFar.get(), shadowNear.get()}) {
        shadow->setFrame(card);
        shadow->setShadowPath(outline);
    }
    glass->setFrame(card);
    glass->setCornerRadius(cornerRadius);
    highlight->setFrame(card);
    wash->setFrame(card);
}

void LanternGlass::applyTheme(bool isDark) {
    glass->setBackgroundColor(isDark ? QColor::fromRgbF(70 / 255.f, 64 / 255.f, 96 / 255.f, 0.5f) : grey(1, 0.58));
    highlight->setColors({grey(1, isDark ? 0.16 : 0.4), grey(1, 0)});
}

// Only the far shadow and the border react. Rest values come from shadowSpecs, but the border's
// 0.45 is repeated from the constructor, so the two must change together.
void LanternGlass::setHovered(bool hovered) {
    const ShadowSpec& rest = shadowSpecs[0];
    shadowFar->setShadowOpacity(hovered ? 0.32 : rest.opacity);
    shadowFar->setShadowRadius(hovered ? 16 : rest.radius);
    shadowFar->setShadowOffset(hovered ? QPointF(0, 16) : rest.offset);
    glass->setBorderColor(grey(1, hovered ? 0.5 : 0.45));
}

void LanternGlass::styleHook(layerkit::Layer& hook, bool isDark, bool lit) {
    hook.setCornerRadius(2.5);
    hook.setBorderWidth(0.5);
    hook.setShadowOffset({0, 1});
    hook.setZPosition(3);
    hook.setBackgroundColor(lit ? StripTheme::warmLight() : grey(1, isDark ? 0.78 : 0.95));
    hook.setBorderColor(lit ? QColor::fromRgbF(120 / 255.f, 60 / 255.f, 0, 0.4f) : grey(0, 0.25));
    hook.setShadowColor(lit ? StripTheme::warmLight() : QColor(Qt::black));
    hook.setShadowOpacity(lit ? 0.85 : 0.25);
    hook.setShadowRadius(lit ? 4 : 1);
}

LanternGlass::LightOpacities LanternGlass::lightOpacities(bool isDark, double level, double warmth) {
    const double glowScale = isDark ? 1 : 0.45;
    const double washScale = isDark ? 1 : 0.7;
    // Full glow is reached at level 1.4, which leaves room for flares: level 1 gives 1 / 1.4 ≈
    // 0.71 in the dark theme and 0.45 / 1.4 ≈ 0.32 in the light one.
    const double glow = std::min(std::min(level, 1.4) * glowScale / 1.4, 1.0);
    // Warmth weakens the wash a little: in the dark theme at level 1 it is 1 / 1.2 ≈ 0.83 at
    // warmth 0 and 0.865 / 1.2 ≈ 0.72 at warmth 1.
    const double wash = std::min(((1 - 0.3 * warmth) * 0.45 + 0.55) * std::min(level, 1.2) * washScale / 1.2, 1.0);
    // Level 0 gives 0.55, level 0.5 gives 0.275, and from level 1 up there is no dimming.
    const double dim = (1 - std::min(level, 1.0)) * 0.55;
    return {float(glow), float(wash), float(dim)};
}

} // namespace orvane
