/*
 * Builds the layer tree of one hanging card and keeps it in step with a LanternVisual. The
 * constructor makes the tree once and lays it out; after that update stores each new visual, lays
 * out again if the card's size changed, and applies kind, badges, veil, pills and light. Landing,
 * hover and reveal are held in members that outlast an update, so the apply steps consult them.
 * Thread, hook, glow, sheets and card hang inside hang_ and swing as one, while the pills are
 * children of this layer itself and stay level.
 */
#include "Orvane/Layers/LanternLayer.h"

#include "LayerKit/Animation/BasicAnimation.h"
#include "LayerKit/Animation/Transaction.h"
#include "LayerKit/Geometry/RoundedRect.h"
#include "LayerKit/Layers/ShapeLayer.h"
#include "LayerKit/Layers/TextLayer.h"
#include "Orvane/Layers/Colours.h"
#include "Orvane/Layers/GlowBitmaps.h"
#include "Orvane/Layers/HangHeight.h"
#include "Orvane/Layers/LanternGlass.h"
#include "Orvane/Layers/PillLayer.h"
#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneCore/Layers/DurationText.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"

#include <QCoreApplication>

#include <cmath>

namespace orvane {

namespace {

constexpr double pillRoom = 40; // below the card

// The pin, drawn in a 10 × 10 box.
QPainterPath pinShape() {
    static constexpr QPointF points[] = {{6.333, 1}, {9, 3.667},   {8, 4.167}, {6.583, 5.583}, {6.667, 7.583},
                                         {6, 8.25},  {4.25, 6.5},  {1.75, 9},  {1, 8.25},      {3.5, 5.75},
                                         {1.75, 4},  {2.417, 3.333}, {4.417, 3.417}, {5.833, 2}};
    QPainterPath path;
    path.moveTo(points[0]);
    // The loop visits the first point again, which adds nothing to the shape.
    for (const QPointF& point : points) path.lineTo(point);
    path.closeSubpath();
    return path;
}

QString recordingBadgeText(const std::optional<double>& duration) {
    // The play mark, kept as text, and a space; the time only when it is a real length.
    QString text = QStringLiteral(u"\u25B6\uFE0E ");
    // The checks keep NaN, infinite and negative lengths from reaching formatDuration; the badge
    // then shows the mark alone.
    if (duration && std::isfinite(*duration) && *duration >= 0) text += QString::fromStdString(formatDuration(*duration));
    return text;
}

} // namespace

LanternLayer::LanternLayer(const LanternVisual& visual, const StripMetrics& metrics, bool isDark,
                           std::optional<Season> season, double scale)
    : id_(visual.lantern.id), visual_(visual), metrics_(metrics), theme_{isDark}, season_(season),
      cardSize_(metrics.cardSizeFor(visual.aspect)), scale_(scale), hang_(Layer::make()), thread_(Layer::make()),
      hook_(Layer::make()), glow_(Layer::make()), card_(Layer::make()),
      frameGlass_(std::make_shared<LanternGlass>(scale)), image_(Layer::make()), dim_(Layer::make()),
      ring_(Layer::make()), badge_(Layer::make()), badgeText_(layerkit::TextLayer::make()), pinBadge_(Layer::make()),
      pinGlyph_(layerkit::ShapeLayer::make()), countBadge_(layerkit::TextLayer::make()),
      sheets_{Layer::make(), Layer::make()}, fileName_(layerkit::TextLayer::make()), copiedPill_(PillLayer::make()),
      pinPill_(PillLayer::make()), putOutPill_(PillLayer::make()), extraPill_(PillLayer::make()),
      veilLayer_(Layer::make()), lockBadge_(Layer::make()) {
    // The order matters. cardSize_ is already set from the same visual, so update finds the size
    // unchanged and does not lay out; without the call to layoutParts the layers would have no
    // frames.
    build();
    layoutParts();
    update(visual);
}

LanternLayer::~LanternLayer() = default;

void LanternLayer::build() {
    setAnchorPoint({0.5, 0});
    // Anchored at the top centre, a rotation swings everything from the upper end of the thread.
    hang_->setAnchorPoint({0.5, 0});
    addSublayer(hang_);
    // Added first so that the glow lies behind the thread, the sheets and the card.
    hang_->addSublayer(glow_);
    // A soft round light: a sway of a degree or two turns nothing one could see in it.
    glow_->setContentsTurnFree(true);
    hang_->addSublayer(thread_);
    // The second sheet goes in first, so it lies behind the first, and both lie behind the card.
    // They stay hidden until setClusterRole makes this card the top of a cluster.
    for (int i : {1, 0}) {
        Layer& sheet = *sheets_[std::size_t(i)];
        sheet.setAnchorPoint({0.5, 0});
        sheet.setBorderWidth(0.5);
        sheet.setShadowColor(Qt::black);
        sheet.setShadowOffset({0, 2});
        sheet.setShadowRadius(3);
        sheet.setShadowOpacity(0.22);
        sheet.setHidden(true);
        hang_->addSublayer(sheets_[std::size_t(i)]);
    }
    // The hover scale grows the card from its top centre, so its top edge stays at the hook.
    card_->setAnchorPoint({0.5, 0});
    hang_->addSublayer(card_);
    card_->addSublayer(frameGlass_->shadowFar);
    card_->addSublayer(frameGlass_->shadowNear);
    card_->addSublayer(frameGlass_->glass);

    image_->setMasksToBounds(true);
    image_->setContentsGravity(layerkit::ContentsGravity::resizeAspectFill);
    image_->setBorderWidth(0.5);
    image_->setBorderColor(grey(0, 0.3));
    image_->setBackgroundColor(grey(0.15, 1));
    card_->addSublayer(image_);

    // The z positions order the card's parts whatever order they are added in: veil 1, dim 1.1,
    // ring and corner badges 2, note badge 4, count badge 5. The dimming therefore darkens a
    // veiled picture too but leaves the ring and badges at full strength.
    dim_->setZPosition(1.1);
    dim_->setBackgroundColor(rgb255(10, 8, 6));
    dim_->setOpacity(0);
    card_->addSublayer(dim_);

    ring_->setZPosition(2);
    ring_->setBorderWidth(2);
    ring_->setBorderColor(StripTheme::warmLight());
    ring_->setOpacity(0);
    card_->addSublayer(ring_);

    badge_->setZPosition(2);
    badge_->setBackgroundColor(grey(0, 0.55));
    badge_->setCornerRadius(5);
    // The system font's digits are all one width, as a running time wants.
    badgeText_->setFont(SystemFonts::regular(9.5, QFont::DemiBold));
    badgeText_->setFontSize(9.5);
    badgeText_->setForegroundColor(Qt::white);
    badgeText_->setAlignment(layerkit::TextLayer::Alignment::center);
    badge_->addSublayer(badgeText_);
    card_->addSublayer(badge_);

    pinBadge_->setZPosition(2);
    pinBadge_->setBackgroundColor(StripTheme::warmLight());
    pinBadge_->setShadowColor(Qt::black);
    pinBadge_->setShadowOpacity(0.3);
    pinBadge_->setShadowOffset({0, 1});
    pinBadge_->setShadowRadius(1.5);
    // Centres the 10 × 10 pin in the 18 × 18 badge, with 4 points on each side.
    pinGlyph_->setFrame({4, 4, 10, 10});
    pinGlyph_->setPath(pinShape());
    pinGlyph_->setFillColor(rgb255(58, 34, 0));
    pinBadge_->addSublayer(pinGlyph_);
    card_->addSublayer(pinBadge_);

    veilLayer_->setZPosition(1);
    veilLayer_->setMasksToBounds(true);
    veilLayer_->setContentsGravity(layerkit::ContentsGravity::resizeAspectFill);
    // The opaque grey covers the picture even when the visual brings no veil image.
    veilLayer_->setBackgroundColor(grey(0.22, 1));
    veilLayer_->setOpacity(0);
    card_->addSublayer(veilLayer_);

    lockBadge_->setZPosition(2);
    lockBadge_->setBackgroundColor(grey(0, 0.5));
    lockBadge_->setBorderWidth(0.5);
    lockBadge_->setBorderColor(grey(1, 0.35));
    lockBadge_->setContents(lockImage());
    lockBadge_->setContentsGravity(layerkit::ContentsGravity::center);
    lockBadge_->setHidden(true);
    card_->addSublayer(lockBadge_);

    countBadge_->setZPosition(5);
    countBadge_->setFont(SystemFonts::regular(10.5, QFont::Bold));
    countBadge_->setFontSize(10.5);
    countBadge_->setForegroundColor(StripTheme::pillText());
    countBadge_->setBackgroundColor(StripTheme::pillBackground());
    countBadge_->setAlignment(layerkit::TextLayer::Alignment::center);
    countBadge_->setCornerRadius(9);
    countBadge_->setBorderWidth(1);
    countBadge_->setBorderColor(grey(1, 0.55));
    countBadge_->setShadowColor(Qt::black);
    countBadge_->setShadowOpacity(0.3);
    countBadge_->setShadowRadius(2);
    countBadge_->setShadowOffset({0, 1});
    countBadge_->setHidden(true);
    card_->addSublayer(countBadge_);

    fileName_->setFont(SystemFonts::regular(10, QFont::Medium));
    fileName_->setFontSize(10);
    fileName_->setAlignment(layerkit::TextLayer::Alignment::center);
    fileName_->setTruncation(layerkit::TextLayer::Truncation::middle);
    card_->addSublayer(fileName_);

    hook_->setZPosition(3);
    hang_->addSublayer(hook_);

    //: The confirmation under a lantern after click-to-copy.
    copiedPill_->configure(QCoreApplication::translate("LanternLayer", "Copied"), 11.5, scale_);
    copiedPill_->setOpacity(0);
    addSublayer(copiedPill_);
    // No text yet: applyPillTexts fills it in from the pinned state, and does the same for the
    // extra pill when there is an action.
    pinPill_->configure({}, 11, scale_);
    pinPill_->setOpacity(0);
    addSublayer(pinPill_);
    //: The hover button that sends a lantern to the basket.
    putOutPill_->configure(QCoreApplication::translate("LanternLayer", "Put out"), 11, scale_);
    putOutPill_->setOpacity(0);
    addSublayer(putOutPill_);
    extraPill_->configure({}, 11, scale_);
    QColor warm = StripTheme::warmLight();
    warm.setAlphaF(0.92f);
    extraPill_->setBackgroundColor(warm);
    extraPill_->setOpacity(0);
    addSublayer(extraPill_);

    // The glass layers received their scale in the LanternGlass constructor, and the note badge
    // gets its own when makeNoteBadge builds it.
    for (Layer* layer : {static_cast<Layer*>(this), hang_.get(), thread_.get(), hook_.get(), glow_.get(), card_.get(),
                         image_.get(), dim_.get(), ring_.get(), badge_.get(), static_cast<Layer*>(badgeText_.get()),
                         pinBadge_.get(), static_cast<Layer*>(countBadge_.get()), sheets_[0].get(), sheets_[1].get(),
                         static_cast<Layer*>(fileName_.get()), veilLayer_.get()})
        layer->setContentsScale(scale_);
    // Its picture is drawn at twice its size.
    lockBadge_->setContentsScale(2);
}

void LanternLayer::layoutParts() {
    layerkit::Transaction transaction;
    const double w = cardSize_.width(), h = cardSize_.height();
    const double baseWidth = metrics_.cardSize.width(), baseHeight = metrics_.cardSize.height();
    const double padding = metrics_.padding, corner = metrics_.cornerRadius, imageCorner = metrics_.imageCornerRadius;
    // The glow grows with the base card: 280 points at a base width of 128, 140 at 64.
    const double glowSize = 280 * baseWidth / 128;

    // The height comes from the base card, not from this card's own height, so the pill row sits
    // equally low under cards of different shapes.
    setBounds({0, 0, w, baseHeight + hangHeight + pillRoom});
    hang_->setBounds({0, 0, w, baseHeight + hangHeight});
    hang_->setPosition({w / 2, 0});
    thread_->setFrame({w / 2 - 0.5, 0, 1, 9});
    hook_->setFrame({(w - 16) / 2, 9, 16, 5});
    card_->setBounds({0, 0, w, h});
    card_->setPosition({w / 2, hangHeight});
    // A wider card stretches the glow by the extra width only, so the overhang at the sides stays
    // the same. With a base width of 128 and a card of 200, x is -76 and the width 352, which
    // reaches 76 points past either edge.
    glow_->setFrame({(baseWidth - glowSize) / 2, baseHeight / 2 + 5.5 - glowSize / 2, w + glowSize - baseWidth, glowSize});
    frameGlass_->layout(w, h, corner);

    const QRectF picture = QRectF(0, 0, w, h).adjusted(padding, padding, -padding, -padding);
    for (Layer* layer : {image_.get(), dim_.get(), veilLayer_.get()}) {
        layer->setFrame(picture);
        layer->setCornerRadius(imageCorner);
    }
    lockBadge_->setFrame({picture.center().x() - 13, picture.center().y() - 13, 26, 26});
    lockBadge_->setCornerRadius(13);
    ring_->setFrame({0, 0, w, h});
    ring_->setCornerRadius(corner);
    pinBadge_->setFrame({w - 28, 10, 18, 18});
    pinBadge_->setCornerRadius(9);
    countBadge_->setFrame({w - 13, -7, 20, 18});

    const QPainterPath outline = layerkit::roundedRectPath(QRectF(0, 0, w, h), corner);
    for (int k = 1; k <= 2; ++k) {
        Layer& sheet = *sheets_[std::size_t(k - 1)];
        // The sheets shrink to 0.93 and 0.86 about their top centre, which lifts their bottom
        // edge; the (1 - s) * h in the position brings it back down. For h = 100 and k = 2 the top
        // lies 14 + 10 points below the card's top and the bottom at 24 + 86 = 110, so 10 points
        // show.
        const double s = 1 - 0.07 * k;
        sheet.setBounds({0, 0, w, h});
        sheet.setCornerRadius(corner);
        sheet.setShadowPath(outline);
        // Each sheet shows 5 k points below the card's bottom edge.
        sheet.setPosition({w / 2, hangHeight + (1 - s) * h + 5 * k});
        sheet.setTransform(layerkit::Transform::makeScale(s));
    }
    fileName_->setFrame({picture.left() + 4, picture.bottom() - 16, picture.width() - 8, 14});

    // The x is the pill's centre, but the y is its top edge; showCopiedPill reads it the same way.
    pillCenter_ = {w / 2, baseHeight + hangHeight + 9};
    const QRectF copied = copiedPill_->bounds();
    copiedPill_->setFrame({w / 2 - copied.width() / 2, pillCenter_.y(), copied.width(), copied.height()});
    layoutPills();
}

// Centres the row under the card with gaps of 4 points. Pills of 40 and 60 on a card of 128 take
// 104, so they start at x = 12 and x = 56. A row wider than the card hangs over equally on both
// sides. The widths come from the pills' bounds, so this must run after their texts change. The
// extra pill keeps its place even while the veil hides it, so revealing the card does not shift
// the others.
void LanternLayer::layoutPills() {
    std::vector<PillLayer*> row{pinPill_.get(), putOutPill_.get()};
    if (visual_.extraAction) row.push_back(extraPill_.get());
    double total = 4.0 * double(row.size() - 1);
    for (const PillLayer* pill : row) total += pill->bounds().width();
    const double top = metrics_.cardSize.height() + hangHeight + 11;
    double x = (cardSize_.width() - total) / 2;
    for (PillLayer* pill : row) {
        const QSizeF size = pill->bounds().size();
        pill->setFrame({x, top, size.width(), size.height()});
        x += size.width() + 4;
    }
}

void LanternLayer::update(const LanternVisual& visual) {
    // Stored before any layout, since layoutPills reads the extra action from visual_.
    visual_ = visual;
    if (const QSizeF size = metrics_.cardSizeFor(visual_.aspect); size != cardSize_) {
        cardSize_ = size;
        layoutParts();
    }
    layerkit::Transaction transaction;
    const bool dark = theme_.isDark;
    thread_->setBackgroundColor(dark ? grey(1, 0.4) : rgb255(30, 30, 40, 0.32));
    frameGlass_->applyTheme(dark);
    const bool pinned = visual_.lantern.isPinned();
    LanternGlass::styleHook(*hook_, dark, pinned || visual_.isFloating);
    pinBadge_->setHidden(!pinned);
    image_->setContents(visual_.thumbnail.value_or(QImage()));
    applyKind();
    // Must follow applyKind, because the note badge takes its place from the duration badge's
    // visibility and frame.
    layoutNoteBadge();
    applyVeil();
    ring_->setOpacity(visual_.highlight == LanternHighlight::match || visual_.isSelected ? 1 : 0);
    // An update that arrives during the landing must not show the card early; finishLanding
    // restores its opacity from the visual stored here.
    card_->setOpacity(isLanding_ ? 0 : visual_.highlight == LanternHighlight::miss ? 0.35 : 1);
    applyPillTexts();
    applyLightColour();
    // While the light is going out or the card is landing, the light is left alone. finishLanding
    // applies the stored brightness itself.
    if (isExtinguishing_ || isLanding_) return;
    applyLight(visual_.glow.brightness);
    // Comes after applyLight because a new breath swings around the lightLevel_ set there.
    applyBreathing();
}

// Each case sets the picture's gravity and background and the visibility of name and badge, so
// nothing is left over when the kind changes.
void LanternLayer::applyKind() {
    const double h = cardSize_.height(), padding = metrics_.padding;
    switch (visual_.lantern.kind) {
    case LanternKind::file:
        // The thumbnail is shown whole on a pale ground, where the other kinds crop theirs to fill
        // the frame.
        image_->setContentsGravity(layerkit::ContentsGravity::resizeAspect);
        image_->setBackgroundColor(grey(1, 0.9));
        fileName_->setHidden(false);
        fileName_->setText(QString::fromStdString(visual_.lantern.fileURL.filename().string()));
        fileName_->setForegroundColor(grey(0.15, 1));
        badge_->setHidden(true);
        return;
    case LanternKind::video: {
        image_->setContentsGravity(layerkit::ContentsGravity::resizeAspectFill);
        image_->setBackgroundColor(grey(0.15, 1));
        fileName_->setHidden(true);
        const QString text = recordingBadgeText(visual_.duration);
        // The text is measured at the badge's own 9.5 points; the extra 10 leaves 5 on each side
        // of the centred text.
        const double width = layerkit::TextLayer::textWidth(text, badgeText_->font(), 9.5) + 10;
        badgeText_->setText(text);
        // With a height of 14, the badge ends 6 points above the picture's bottom edge, matching
        // its 6 points from the left.
        badge_->setFrame({padding + 6, h - padding - 20, width, 14});
        badgeText_->setFrame({0, 0.5, width, 13});
        badge_->setHidden(false);
        return;
    }
    case LanternKind::image:
        image_->setContentsGravity(layerkit::ContentsGravity::resizeAspectFill);
        image_->setBackgroundColor(grey(0.15, 1));
        fileName_->setHidden(true);
        badge_->setHidden(true);
        return;
    }
}

void LanternLayer::applyVeil() {
    veilLayer_->setContents(visual_.veilImage.value_or(QImage()));
    // A reveal belongs to the veiled level only. Dropping it here means that a card that becomes
    // veiled again starts covered.
    if (visual_.veil != VeilLevel::veiled) isRevealed_ = false;
    // A clear card always shows its picture, a veiled one only while revealed, and a sealed one
    // not even then.
    const bool shows = visual_.veil == VeilLevel::clear || (visual_.veil == VeilLevel::veiled && isRevealed_);
    veilLayer_->setOpacity(shows ? 0 : 1);
    lockBadge_->setHidden(visual_.veil != VeilLevel::sealed);
    fileName_->setOpacity(shows ? 1 : 0);
}

// Made only when a card first has or records a voice note. Bar i is built from meterPattern[i],
// and updateNoteMeter pairs them by the same index.
void LanternLayer::makeNoteBadge() {
    noteBadge_ = Layer::make();
    noteBadge_->setContentsScale(scale_);
    noteBadge_->setCornerRadius(7);
    noteBadge_->setZPosition(4);
    for (std::size_t i = 0; i < meterPattern.size(); ++i) {
        auto bar = Layer::make();
        const double height = meterPattern[i].height;
        // Bars are 2 wide with centres 3.6 apart, each centred on the middle of the 14-point
        // badge: the first spans x 3.8 to 5.8, the second 7.4 to 9.4.
        bar->setFrame({4.8 + 3.6 * double(i) - 1, 7 - height / 2, 2, height});
        bar->setBackgroundColor(grey(1, 0.95));
        bar->setCornerRadius(1);
        bar->setContentsScale(scale_);
        noteBadge_->addSublayer(bar);
        noteBars_.push_back(std::move(bar));
    }
    card_->addSublayer(noteBadge_);
}

void LanternLayer::layoutNoteBadge() {
    if (!visual_.hasVoiceNote && !visual_.isRecordingNote) {
        // Hidden rather than removed, so the next note reuses the same layers.
        if (noteBadge_) noteBadge_->setHidden(true);
        return;
    }
    if (!noteBadge_) makeNoteBadge();
    // Right of the duration badge when that shows, otherwise in its place.
    const double x = badge_->isHidden() ? metrics_.padding + 6 : badge_->frame().right() + 4;
    noteBadge_->setFrame({x, cardSize_.height() - metrics_.padding - 20, 24, 14});
    noteBadge_->setBackgroundColor(visual_.isRecordingNote ? QColor::fromRgbF(0.93f, 0.33f, 0.24f, 0.95f) : grey(0, 0.55));
    noteBadge_->setHidden(false);
    // During a recording the bars belong to updateNoteMeter, and resetting them here would make
    // the meter jump at every update. Afterwards they return to their resting heights.
    if (visual_.isRecordingNote) return;
    for (const auto& bar : noteBars_) {
        bar->removeAnimation("meter");
        bar->setTransform(layerkit::Transform::identity());
    }
}

void LanternLayer::applyPillTexts() {
    pinPill_->setText(visual_.lantern.isPinned()
                          //: The hover button that unpins a lantern.
                          ? QCoreApplication::translate("LanternLayer", "Unpin")
                          //: The hover button that pins a lantern so it never goes out.
                          : QCoreApplication::translate("LanternLayer", "Pin"));
    if (visual_.extraAction) {
        extraPill_->setText(QString::fromStdString(*visual_.extraAction));
        extraPill_->label()->setForegroundColor(rgb255(58, 34, 0));
    }
    // The new texts can change the pills' widths, so the row is centred again.
    layoutPills();
}

// The bitmaps are cached by colour, so repeated updates mostly just look them up. If one cannot be
// made, an empty image replaces the old contents instead of leaving the previous colour.
void LanternLayer::applyLightColour() {
    const QColor light = StripTheme::glowColor(visual_.glow.warmth, season_);
    glow_->setContents(GlowBitmaps::glowImage(light).value_or(QImage()));
    frameGlass_->wash->setContents(GlowBitmaps::washImage(light).value_or(QImage()));
}

void LanternLayer::applyBreathing() {
    if (!visual_.glow.breathes) {
        stopBreathing();
        return;
    }
    // Low Power as it was when first asked keeps every card still for the rest of the run.
    if (MotionPreferences::shared().lowPowerAtFirstAsk()) {
        stopBreathing();
        return;
    }
    // A breath already running goes on, so frequent updates do not throw it back to its start.
    if (glow_->animation("breathe")) return;
    breathe("breathe", 1.7, lightLevel_, breathPhase(id_), true);
}

// Spreads the cards over phases from 0 to 6.27, just short of a full turn of 2π, so that
// neighbours rarely breathe in step. A hash of 1000 gives 372 and so 3.72. The phase depends on
// the id alone, so a breath that is stopped and started again keeps it.
double LanternLayer::breathPhase(const LanternID& id) {
    return double(std::hash<LanternID>{}(id) % 628) / 100;
}

// Hides the parts until finishLanding brings them back. The flag is what makes an update in
// between leave the card hidden and the light untouched.
void LanternLayer::beginLanding() {
    isLanding_ = true;
    for (Layer* layer : {card_.get(), thread_.get(), hook_.get(), glow_.get()}) layer->setOpacity(0);
}

void LanternLayer::setClusterRole(ClusterRole role) {
    // Without this, setting the same role again could go on to touch every layer for nothing.
    if (role == clusterRole_) return;
    const bool wasBehind = clusterRole_.kind == ClusterRole::Kind::behind;
    clusterRole_ = role;
    const bool behind = role.kind == ClusterRole::Kind::behind;
    {
        layerkit::Transaction transaction;
        for (Layer* part : {thread_.get(), hook_.get(), glow_.get()}) part->setHidden(behind);
        // Cards behind go further back as their number rises (1 lies at -1, 2 at -2), the top card
        // is raised to 1, and other cards stay at 0.
        setZPosition(behind ? -role.number : role.kind == ClusterRole::Kind::top ? 1 : 0);
        setOpacity(behind ? 0 : 1);
        const bool top = role.kind == ClusterRole::Kind::top;
        countBadge_->setHidden(!top);
        if (top) countBadge_->setText(QString::number(role.number));
        colourSheets();
        sheets_[0]->setHidden(!top);
        // A cluster of two shows one sheet; the second appears from three on.
        sheets_[1]->setHidden(!top || role.number < 3);
    }
    // Only a card moving into or out of the back of a cluster fades; a changed count or a switch
    // between the other roles shows at once.
    if (wasBehind == behind) return;
    // Under Reduce Motion the new opacity shows at once, even over a fade still running.
    if (MotionPreferences::shared().reduceMotion()) {
        removeAnimation("cluster");
        return;
    }
    // Starts from 0.4 in both directions and ends at the opacity set above, 0 for a card going
    // behind and 1 for one coming out.
    layerkit::BasicAnimation fade(layerkit::KeyPath("opacity"), 0.4, opacity(), 0.2);
    addAnimation(fade, "cluster");
}

void LanternLayer::colourSheets() {
    for (int i = 0; i < 2; ++i) {
        Layer& sheet = *sheets_[std::size_t(i)];
        // The rear sheet is 0.06 darker in each channel, for example 0.95 against 0.89 in the
        // light theme, which keeps the two apart.
        const double step = 0.06 * i;
        sheet.setBackgroundColor(theme_.isDark ? QColor::fromRgbF(float(0.2275 - step), float(0.2118 - step),
                                                                  float(0.3059 - step), 0.94f)
                                               : grey(0.95 - step, 0.94));
        sheet.setBorderColor(grey(1, theme_.isDark ? 0.28 : 0.6));
    }
}

// Follows the same rule as the picture in applyVeil: the extra action is offered only while the
// content can be seen.
bool LanternLayer::showsExtraPill() const {
    return visual_.extraAction &&
           (visual_.veil == VeilLevel::clear || (visual_.veil == VeilLevel::veiled && isRevealed_));
}

// Takes a point in this layer's own coordinates, the ones the pill frames use. It asks for hover
// and not for the pills' opacity, so a press, which hides them through applyHover, still finds its
// pill.
std::optional<LanternPill> LanternLayer::pillAt(QPointF point) const {
    if (!isHovered_) return std::nullopt;
    // Growing by 2 at the sides uses up the 4-point gap exactly, so neighbouring targets touch
    // without overlapping. On the shared edge the pill tested first wins.
    const auto grown = [](const PillLayer& pill) { return pill.frame().adjusted(-2, -3, 2, 3); };
    if (grown(*pinPill_).contains(point)) return LanternPill::pin;
    if (grown(*putOutPill_).contains(point)) return LanternPill::putOut;
    if (showsExtraPill() && grown(*extraPill_).contains(point)) return LanternPill::extra;
    return std::nullopt;
}

// The area of thread, hook and card, widened by the pill row while hovered. The extra pill counts
// whenever there is an action, just as layoutPills reserves its room.
QRectF LanternLayer::stackFrame() const {
    const double w = cardSize_.width();
    QRectF frame = QRectF(0, 0, w, hangHeight) | QRectF(0, hangHeight, w, cardSize_.height());
    if (isHovered_) {
        frame |= pinPill_->frame();
        frame |= putOutPill_->frame();
        if (visual_.extraAction) frame |= extraPill_->frame();
    }
    return frame;
}

void LanternLayer::setPillsVisible(bool visible) {
    pinPill_->setOpacity(visible ? 1 : 0);
    putOutPill_->setOpacity(visible ? 1 : 0);
    // Depends on the reveal state as well, which is why setRevealed calls this method again on a
    // hovered card.
    extraPill_->setOpacity(visible && showsExtraPill() ? 1 : 0);
    // The confirmation lies almost where the buttons do, its top 9 points below the base card
    // against their 11, so the two must not show together; showCopiedPill hides the buttons for
    // the same reason.
    if (visible) copiedPill_->setOpacity(0);
}

const QImage& LanternLayer::lockImage() {
    // Drawn on the first call and shared by every card from then on.
    static const QImage image = Symbols::image("lock.fill", QSize(22, 22), Qt::white);
    return image;
}

} // namespace orvane
