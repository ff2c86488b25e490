/*
 * Builds the layers of a hanging text card and changes its look as it is hovered, selected, veiled
 * or revealed. The constructor creates the layer tree, draws the text picture into it and then
 * sets the light from season, brightness and warmth. After that the setters change only state and
 * layer properties, and the hover, selection and veil setters return early when nothing changes.
 * The veil and the lock are made when first needed, and showText is the one place that switches
 * between text and veil.
 */
#include "Orvane/Layers/ClipCardLayer.h"

#include "LayerKit/Animation/BasicAnimation.h"
#include "LayerKit/Animation/Transaction.h"
#include "Orvane/Layers/Colours.h"
#include "Orvane/Layers/GlowBitmaps.h"
#include "Orvane/Layers/HangHeight.h"
#include "Orvane/Layers/LanternGlass.h"
#include "Orvane/Layers/LanternLayer.h"
#include "Orvane/Strip/Springs.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneCore/Layers/ClipCardText.h"
#include "OrvaneSystem/Desktop/DesktopEntries.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"
#include "OrvaneSystem/Imaging/VeilRenderer.h"

#include <cmath>

namespace orvane {

namespace {

// The pin of pinned texts: white, 8.5 points, drawn at twice its size.
const QImage& pinImage() {
    // Drawn on first use and then shared by the pinned cards.
    static const QImage image = Symbols::image("pin.fill", QSize(17, 17), Qt::white);
    return image;
}

} // namespace

ClipCardLayer::Context ClipCardLayer::Context::current() {
    // Static, so the desktop entries are set up once, and the lambda can use them without a
    // capture after this function has returned. The time, by contrast, is read on each call.
    static const DesktopEntries applications = DesktopEntries::fromEnvironment();
    return {SystemClock().now(), Calendar::current(), [](const std::string& id) -> std::optional<std::string> {
                const auto entry = applications.entry(id);
                if (!entry) return std::nullopt;
                return DesktopEntries::displayName(*entry);
            }};
}

// With a base card 128 wide, 1.52 times that is 194.56, so the card is 195 wide. The order of the
// calls matters: renderText needs the sheet's bounds and frame from build.
ClipCardLayer::ClipCardLayer(const ClipText& item, const StripMetrics& metrics, const StripTheme& theme,
                             std::optional<Season> season, double brightness, double warmth, double scale,
                             const Context& context)
    : item_(item), size_(std::round(1.52 * metrics.cardSize.width()), metrics.cardSize.height()),
      frameGlass_(std::make_shared<LanternGlass>(scale)), hang_(Layer::make()), thread_(Layer::make()),
      hook_(Layer::make()), glow_(Layer::make()), card_(Layer::make()), sheet_(Layer::make()), text_(Layer::make()),
      dim_(Layer::make()), ring_(Layer::make()), veilLayer_(Layer::make()) {
    build(metrics, theme.isDark, scale);
    renderText(metrics, theme.isDark, sheet_->bounds().size(), scale, context);
    light(season, brightness, warmth, theme.isDark);
}

ClipCardLayer::~ClipCardLayer() = default;

// Sublayers are added from back to front: the glow and thread lie behind the card, and within the
// card the shadows come before the glass and the sheet.
void ClipCardLayer::build(const StripMetrics& metrics, bool isDark, double scale) {
    const double w = size_.width(), h = size_.height();
    const double baseWidth = metrics.cardSize.width(), padding = metrics.padding;
    const double glowSize = 280 * baseWidth / 128;

    setContentsScale(scale);
    setAnchorPoint({0.5, 0});
    setBounds({0, 0, w, h + hangHeight + 20});
    hang_->setFrame(bounds());
    addSublayer(hang_);
    // Widened with the card so that it reaches equally far past both sides. For a base width of
    // 128 and a card of 195, it is 347 wide and starts at -76, ending 76 beyond the right edge.
    glow_->setFrame({(baseWidth - glowSize) / 2, h / 2 + 5.5 - glowSize / 2, w + glowSize - baseWidth, glowSize});
    hang_->addSublayer(glow_);
    thread_->setFrame({w / 2 - 0.5, 0, 1, 9});
    thread_->setBackgroundColor(isDark ? grey(1, 0.4) : rgb255(30, 30, 40, 0.32));
    hang_->addSublayer(thread_);
    // Anchored at its top centre, so the hover scale grows the card downward and sideways while
    // its top stays at the hook.
    card_->setAnchorPoint({0.5, 0});
    card_->setBounds({0, 0, w, h});
    card_->setPosition({w / 2, hangHeight});
    hang_->addSublayer(card_);
    card_->addSublayer(frameGlass_->shadowFar);
    card_->addSublayer(frameGlass_->shadowNear);
    card_->addSublayer(frameGlass_->glass);
    frameGlass_->layout(w, h, metrics.cornerRadius);
    frameGlass_->applyTheme(isDark);

    const QRectF sheet = QRectF(0, 0, w, h).adjusted(padding, padding, -padding, -padding);
    sheet_->setFrame(sheet);
    sheet_->setCornerRadius(metrics.imageCornerRadius);
    // Clips the text and the veil, both children of the sheet, to its rounded corners.
    sheet_->setMasksToBounds(true);
    sheet_->setBackgroundColor(isDark ? rgb255(40, 36, 56, 0.88) : grey(1, 0.94));
    sheet_->setBorderWidth(0.5);
    sheet_->setBorderColor(grey(0, isDark ? 0.3 : 0.1));
    card_->addSublayer(sheet_);
    text_->setFrame(QRectF(QPointF(), sheet.size()));
    sheet_->addSublayer(text_);
    veilLayer_->setFrame(QRectF(QPointF(), sheet.size()));
    veilLayer_->setOpacity(0);
    sheet_->addSublayer(veilLayer_);
    // Covers the sheet from outside it, as a child of card_; light sets how strongly it darkens.
    dim_->setFrame(sheet);
    dim_->setCornerRadius(metrics.imageCornerRadius);
    dim_->setBackgroundColor(rgb255(10, 8, 6));
    card_->addSublayer(dim_);
    ring_->setFrame({0, 0, w, h});
    ring_->setCornerRadius(metrics.cornerRadius);
    ring_->setBorderWidth(2);
    ring_->setBorderColor(StripTheme::warmLight());
    ring_->setOpacity(0);
    // The swatch and the lock are added to card_ after the ring, so the order of adding alone
    // would put them over it. The pin goes one step higher still.
    ring_->setZPosition(2);
    card_->addSublayer(ring_);
    if (item_.isPinned) {
        pinBadge_ = Layer::make();
        // On a card 195 wide it spans 173 to 189, leaving 6 at the right as at the top.
        pinBadge_->setFrame({w - 22, 6, 16, 16});
        pinBadge_->setCornerRadius(8);
        pinBadge_->setBackgroundColor(StripTheme::warmLight());
        pinBadge_->setContents(pinImage());
        pinBadge_->setContentsGravity(layerkit::ContentsGravity::center);
        // Its picture is drawn at twice its size, like the lock's.
        pinBadge_->setContentsScale(2);
        pinBadge_->setZPosition(3);
        card_->addSublayer(pinBadge_);
    }
    // Starts at 9, where the thread ends.
    hook_->setFrame({(w - 16) / 2, 9, 16, 5});
    LanternGlass::styleHook(*hook_, isDark, false);
    hang_->addSublayer(hook_);
    // text_ needs the scale that renderText draws its picture at, so that the picture appears at
    // its intended size. The pin keeps its own scale of 2.
    for (Layer* layer : {hang_.get(), thread_.get(), hook_.get(), glow_.get(), card_.get(), sheet_.get(), text_.get(),
                         dim_.get()})
        layer->setContentsScale(scale);
}

// The glow and the glass's wash share one colour. If either bitmap is missing, its layer is simply
// left without a picture.
void ClipCardLayer::light(std::optional<Season> season, double brightness, double warmth, bool isDark) {
    const QColor colour = StripTheme::glowColor(warmth, season);
    glow_->setContents(GlowBitmaps::glowImage(colour).value_or(QImage()));
    frameGlass_->wash->setContents(GlowBitmaps::washImage(colour).value_or(QImage()));
    const auto opacities = LanternGlass::lightOpacities(isDark, brightness, warmth);
    glow_->setOpacity(opacities.glow);
    frameGlass_->wash->setOpacity(opacities.wash);
    dim_->setOpacity(opacities.dim);
}

QRectF ClipCardLayer::pointingArea() const { return {0, hangHeight, size_.width(), size_.height()}; }

void ClipCardLayer::setHovered(bool hovered) {
    if (hovered == isHovered_) return;
    isHovered_ = hovered;
    applyHover();
}

void ClipCardLayer::applyHover() {
    const double target = isHovered_ ? 1.035 : 1;
    // Holds no double until a scale has been set, in which case the card counts as unscaled.
    const layerkit::Value model = card_->value("transform.scale");
    const double current = std::holds_alternative<double>(model) ? std::get<double>(model) : 1;
    card_->setValue("transform.scale", target);
    if (!MotionPreferences::shared().reduceMotion() && std::abs(current - target) > 0.0001)
        card_->addAnimation(makeSpringAnimation("transform.scale", current - target, 0.0, 170, 22, 1), springKey("hover"));
    frameGlass_->setHovered(isHovered_);
}

void ClipCardLayer::setSelected(bool selected) {
    if (selected == isSelected_) return;
    isSelected_ = selected;
    ring_->setOpacity(selected ? 1 : 0);
}

void ClipCardLayer::setVeil(VeilLevel veil) {
    if (veil == veil_) return;
    veil_ = veil;
    updateVeil();
}

void ClipCardLayer::updateVeil() {
    // Leaving the veiled level forgets a reveal, so a card veiled again starts hidden.
    if (veil_ != VeilLevel::veiled) isRevealed_ = false;
    // The text shrunk tenfold and stretched back over the sheet reads as a blur of it.
    if (veil_ != VeilLevel::clear && veilLayer_->contents().isNull() && textImage_)
        if (const auto small = VeilRenderer::downsample(*textImage_, 10)) veilLayer_->setContents(*small);
    // A sealed card never shows its text, whatever isRevealed_ was. The zero duration makes a
    // change of level immediate.
    showText(veil_ == VeilLevel::clear || (veil_ == VeilLevel::veiled && isRevealed_), 0);
    if (veil_ == VeilLevel::sealed && !lockBadge_) {
        const QRectF sheet = sheet_->frame();
        lockBadge_ = Layer::make();
        lockBadge_->setFrame({sheet.center().x() - 13, sheet.center().y() - 13, 26, 26});
        lockBadge_->setCornerRadius(13);
        lockBadge_->setBackgroundColor(grey(0, 0.5));
        lockBadge_->setBorderWidth(0.5);
        lockBadge_->setBorderColor(grey(1, 0.35));
        lockBadge_->setContents(LanternLayer::lockImage());
        lockBadge_->setContentsGravity(layerkit::ContentsGravity::center);
        lockBadge_->setContentsScale(2);
        card_->addSublayer(lockBadge_);
    }
    // Once made, the lock is kept and only hidden or shown as the level changes.
    if (lockBadge_) lockBadge_->setHidden(veil_ != VeilLevel::sealed);
}

void ClipCardLayer::setRevealed(bool revealed) {
    if (veil_ != VeilLevel::veiled || revealed == isRevealed_) return;
    isRevealed_ = revealed;
    showText(revealed, revealed ? 0.12 : 0.08);
}

// The text, or the veil with the swatch faded behind it; eased from where each stands on screen
// when a duration is given.
void ClipCardLayer::showText(bool shows, double duration) {
    const std::pair<Layer*, double> targets[] = {
        {text_.get(), shows ? 1 : 0}, {veilLayer_.get(), shows ? 0 : 1}, {swatch_.get(), shows ? 1 : 0.3}};
    for (const auto& [layer, target] : targets) {
        // There is no swatch unless the text is a colour that parsed.
        if (!layer) continue;
        if (duration > 0) {
            // Starting from the opacity on screen avoids a jump when the pointer leaves midway: a
            // reveal stopped at 0.4 fades from 0.4 to 0. The shared key lets the new fade replace
            // the running one.
            layerkit::BasicAnimation fade(layerkit::KeyPath("opacity"), layer->presentation().opacity, target, duration);
            layer->addAnimation(fade, "reveal");
        } else {
            // A fade still running would go on covering the opacity set below.
            layer->removeAnimation("reveal");
        }
        // The layer itself takes the final value, so it holds once the fade has ended.
        layer->setOpacity(target);
    }
}

} // namespace orvane
