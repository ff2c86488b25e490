/*
 * Draws a small tag that hangs on a thread and hook and shows a tray symbol with the basket's
 * count. The constructor builds the layer tree once; setCount writes the text and lays the tag out
 * around its width, so the tag has no size before the first call. Colours come from one place,
 * updateColors, which reads the theme, the hover state and the pull progress. A swing turns the
 * inner hanging layer and leaves the tag's own layer and its layout alone.
 */
#include "Orvane/Layers/BasketTagLayer.h"

#include "LayerKit/Animation/KeyframeAnimation.h"
#include "LayerKit/Animation/Transaction.h"
#include "LayerKit/Layers/TextLayer.h"
#include "Orvane/Layers/Colours.h"
#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane {

namespace {

constexpr double labelSize = 12;
// The tray symbol, 14 points square, drawn at twice its size; only its shape is used.
constexpr double iconPoints = 14;

// Drawn at the first call and shared by later ones. Black is as good as any colour, since the
// image serves as a mask.
const QImage& trayImage() {
    static const QImage image = Symbols::image("tray.full", QSize(int(2 * iconPoints), int(2 * iconPoints)), Qt::black);
    return image;
}

} // namespace

BasketTagLayer::BasketTagLayer()
    : hang_(Layer::make()), thread_(Layer::make()), hook_(Layer::make()), card_(Layer::make()), icon_(Layer::make()),
      iconMask_(Layer::make()), label_(layerkit::TextLayer::make()) {
    setAnchorPoint({0.5, 0});
    // Anchored at the middle of the top edge, so a rotation turns the tag about the upper end of
    // its thread.
    hang_->setAnchorPoint({0.5, 0});
    addSublayer(hang_);
    hang_->addSublayer(thread_);
    card_->setBorderWidth(0.5);
    card_->setCornerRadius(10);
    hang_->addSublayer(card_);
    // Added after the card to lie over it: the hook reaches from 9 to 14, and the card begins at
    // 11.5.
    hang_->addSublayer(hook_);
    iconMask_->setContents(trayImage());
    iconMask_->setContentsGravity(layerkit::ContentsGravity::resizeAspect);
    // Set here because setCount reads this width to place the text.
    icon_->setBounds({0, 0, iconPoints, iconPoints});
    // The symbol is the layer's background colour seen through the mask, so a new colour needs no
    // new image.
    icon_->setMask(iconMask_);
    card_->addSublayer(icon_);
    label_->setFont(SystemFonts::regular(labelSize, QFont::DemiBold));
    label_->setFontSize(labelSize);
    label_->setAlignment(layerkit::TextLayer::Alignment::left);
    card_->addSublayer(label_);
}

BasketTagLayer::~BasketTagLayer() = default;

void BasketTagLayer::applyTheme(bool isDark, double scale) {
    theme_.isDark = isDark;
    // The layers are listed by hand, the mask included; one added to the tag has to be added here
    // to be drawn at the right scale.
    for (Layer* layer : {static_cast<Layer*>(this), hang_.get(), thread_.get(), hook_.get(), card_.get(), icon_.get(),
                         iconMask_.get(), static_cast<Layer*>(label_.get())})
        layer->setContentsScale(scale);
    updateColors();
}

bool BasketTagLayer::setCount(int count) {
    // The width test lets the first call through even when the count equals the one the tag
    // started with.
    if (count == count_ && bounds().width() > 0) return false;
    count_ = count;
    //: The tag at the old end of the strip with the number of images put out to the basket.
    const QString text = QCoreApplication::translate("BasketTagLayer", "Basket · %1").arg(count);
    const double textWidth = std::ceil(layerkit::TextLayer::textWidth(text, label_->font(), labelSize));
    const double iconWidth = icon_->bounds().width();
    // 11 points before the symbol and 6 after it. A text 60 wide starts at 14 + 11 + 6 = 31, and
    // the tag is 60 + 31 + 12 = 103 wide.
    const double textStart = iconWidth + 11 + 6;
    const double width = textWidth + textStart + 12;
    const double oldWidth = bounds().width();

    layerkit::Transaction transaction;
    label_->setText(text);
    // The height is the card's top, 11.5, plus its height, 30.
    setBounds({0, 0, width, 41.5});
    hang_->setBounds(bounds());
    hang_->setPosition({width / 2, 0});
    thread_->setFrame({width / 2 - 0.5, 0, 1, 9});
    hook_->setFrame({(width - 16) / 2, 9, 16, 5});
    hook_->setCornerRadius(2.5);
    card_->setFrame({0, 11.5, width, 30});
    icon_->setPosition({iconWidth / 2 + 11, 15});
    iconMask_->setFrame(icon_->bounds());
    label_->setFrame({textStart, 7.5, textWidth + 2, 12 * 1.3});
    // Tells whether the width changed, not the count: a new number of the same rounded width
    // answers false although the text was replaced.
    return oldWidth != width;
}

void BasketTagLayer::updateColors() {
    layerkit::Transaction transaction;
    const bool dark = theme_.isDark;
    const double hover = isHovered_ ? 0.6 : 0;
    // The stronger of the two counts, they do not add up. Hovering with a pull of 0.3 gives 0.6,
    // so a border alpha of 0.35 and a card opacity of 0.848.
    const double emphasis = std::max(hover, pullProgress_);
    // Taken from the pull itself, so hovering alone does not turn the hook and symbol warm.
    const bool complete = pullProgress_ >= 1;
    thread_->setBackgroundColor(dark ? grey(1, 0.4) : rgb255(30, 30, 40, 0.32));
    hook_->setBackgroundColor(complete ? StripTheme::warmLight() : grey(1, dark ? 0.78 : 0.95));
    card_->setBackgroundColor(dark ? rgb255(70, 64, 96, 0.5) : grey(1, 0.58));
    card_->setBorderColor(grey(1, 0.25 * emphasis + 0.2));
    card_->setOpacity(0.62 + 0.38 * emphasis);
    icon_->setBackgroundColor(complete ? StripTheme::warmLight() : dark ? rgb255(245, 245, 247) : rgb255(29, 29, 31));
    // The text keeps its colour at full pull; only the symbol and the hook turn warm.
    label_->setForegroundColor(dark ? rgb255(245, 245, 247) : rgb255(29, 29, 31));
}

void BasketTagLayer::swing(double velocity) {
    // A velocity that is not finite would spread into each angle below.
    if (MotionPreferences::shared().reduceMotion() || !std::isfinite(velocity)) return;
    constexpr double decay = 1.7999999999999998;
    constexpr double dampedFrequency = 5.546169849544819;
    // The three constants belong together: this one squared is the sum of the squares of the other
    // two, 34 = 3.24 + 30.76. Changing one means working out the others again.
    constexpr double frequency = 5.830951894845301;
    const double size = 1.5 * std::abs(velocity) / frequency;
    // Lasts until the swing has shrunk to about 0.002 degrees, within 0.3 to 4 seconds. A velocity
    // of 5 gives a size of 1.286 and about 3.59 seconds, so 215 frames. A velocity of 0 skips the
    // logarithm and takes the minimum, which also keeps the frame count above zero for the
    // division below.
    const double duration = std::clamp(size > 0.002 ? std::log(size / 0.002) / decay : 0.0, 0.3, 4.0);
    const int frames = int(60 * duration);
    layerkit::KeyframeAnimation swinging{layerkit::KeyPath("transform.rotation.z")};
    for (int j = 0; j <= frames; ++j) {
        const double t = double(j) / frames * duration;
        // A damped sine that starts at angle 0 with the given velocity in degrees per second,
        // turned into radians at the end.
        swinging.values.emplace_back(velocity / dampedFrequency * std::sin(dampedFrequency * t) * std::exp(-decay * t) *
                                     std::numbers::pi / 180);
    }
    swinging.duration = duration;
    swinging.calculationMode = layerkit::KeyframeAnimation::Calculation::linear;
    // The tag's own angle stays 0, so it rests upright when the swing ends.
    hang_->addAnimation(swinging, "sway");
}

} // namespace orvane
