/*
 * Builds the strip's layer tree, takes in what the hub pushes and turns it into card positions
 * along a sagging wire. New lanterns, clusters or modes change stored state first; layoutSlots or
 * layoutClips then has slotCenters work out row width and scroll offset and hangs each card at
 * wireHeight of its x. The pointing methods read the same layers and cluster roles, so what can be
 * hit follows the last layout. One outer layer holds wire and cards together, and setDropped moves
 * it in and out of sight.
 */
#include "Orvane/Strip/StripView.h"

#include "LayerKit/Animation/AnimationEngine.h"
#include "LayerKit/Animation/AnimationGroup.h"
#include "LayerKit/Animation/BasicAnimation.h"
#include "LayerKit/Animation/Transaction.h"
#include "LayerKit/Layers/GradientLayer.h"
#include "LayerKit/Layers/ShapeLayer.h"
#include "Orvane/Layers/BasketTagLayer.h"
#include "Orvane/Layers/ClipCardLayer.h"
#include "Orvane/Layers/Colours.h"
#include "Orvane/Layers/HangHeight.h"
#include "Orvane/Strip/Springs.h"
#include "OrvaneCore/Layers/GlowPolicy.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"

#include <QPainterPathStroker>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

constexpr double clipGap = 21;        // between two copied-text cards
constexpr double rowMargin = 14;      // before a row wider than the view, and half the end margin
// Shared by sliding cards and the drop-in. Critical damping would be 2 * sqrt(170 * 1), about 26,
// so 22 overshoots slightly before it settles.
constexpr double springStiffness = 170, springDamping = 22, springMass = 1;

// Runs from left to right; the colours and their stops are given by whoever uses it as a mask.
std::shared_ptr<layerkit::GradientLayer> horizontalFade() {
    auto fade = layerkit::GradientLayer::make();
    fade->setStartPoint({0, 0.5});
    fade->setEndPoint({1, 0.5});
    return fade;
}

} // namespace

StripView::StripView(QWidget* parent)
    : LayerView(parent), wireGlow_(layerkit::ShapeLayer::make()), wire_(layerkit::ShapeLayer::make()),
      wireHolder_(layerkit::Layer::make()), wireFade_(horizontalFade()), dropLayer_(layerkit::Layer::make()),
      content_(layerkit::Layer::make()), fadeMask_(horizontalFade()), basketTag_(BasketTagLayer::make()) {
    setObjectName(QStringLiteral("strip"));
    // Keys reach the strip once its panel may take the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    // The pointer is followed without a button down, and files from elsewhere may be dropped.
    setMouseTracking(true);
    setAcceptDrops(true);
    layerkit::Transaction transaction;
    // The drop layer carries everything, so the whole strip can be moved as one. Wire and cards
    // are siblings below it: the wire's fade doesn't touch the cards, and the cards' fade and pull
    // don't touch the wire.
    rootLayer()->addSublayer(dropLayer_);
    dropLayer_->addSublayer(wireHolder_);
    dropLayer_->addSublayer(content_);
    wireHolder_->addSublayer(wireGlow_);
    wireHolder_->addSublayer(wire_);
    wireHolder_->setMask(wireFade_);
    // The wire is an open curve of which only the stroke may show, not the area under it.
    for (auto* line : {wireGlow_.get(), wire_.get()}) line->setFillColor(Qt::transparent);
    wireGlow_->setLineWidth(1.5);
    wireGlow_->setShadowOpacity(1);
    wireGlow_->setShadowRadius(1.5);
    wireGlow_->setShadowOffset({0, 0});
    wire_->setLineWidth(0.5);
    // In a mask black shows and clear hides. Four colours here match the four stops layoutWire
    // sets, and the two of fadeMask_ match those in updateFadeMask.
    wireFade_->setColors({QColor(0, 0, 0, 0), Qt::black, Qt::black, QColor(0, 0, 0, 0)});
    fadeMask_->setColors({QColor(0, 0, 0, 0), Qt::black});
    // Stays hidden until the basket count is above 0 and a layout or a mode change shows it.
    basketTag_->setHidden(true);
    content_->addSublayer(basketTag_);
    applyWireColours();
    basketTag_->applyTheme(theme_.isDark, backingScale());
    layoutWire();
}

StripView::~StripView() = default;

// --- Layout -------------------------------------------------------------------------------

double StripView::cardSpacing() const {
    const double w = metrics_.cardSize.width();
    // Rounds card and gap together, so the step from card to card is a whole number for cards of
    // standard width: 128 gives 152 - 128 = 24.
    return std::round(1.1875 * w) - w;
}

// A parabola over the view: 800 wide, x at 200 gives t = -0.5 and a height of 11.5. Past the edges
// it goes on upward, so x at -200 gives -8.5 and cards scrolled out hang higher. A view without
// width gets 4, which avoids dividing by 0.
double StripView::wireHeight(double x) const {
    const double w = width();
    if (w <= 0) return 4;
    const double t = 2 * x / w - 1;
    return 4 + 10 * (1 - t * t);
}

void StripView::layoutWire() {
    layerkit::Transaction transaction;
    fitRootLayer();
    const double w = width();
    const QRectF bounds(0, 0, w, height());
    // A quadratic curve through the ends with its control point 20 points lower is exactly the
    // wire height everywhere: 4 at the ends, 14 in the middle.
    QPainterPath path(QPointF(0, 4));
    path.quadTo(QPointF(w / 2, 24), QPointF(w, 4));
    wire_->setPath(path);
    wireGlow_->setPath(path);
    QPainterPathStroker stroke;
    stroke.setWidth(wireGlow_->lineWidth());
    // The outline of the stroke serves as shadow path, so the glow follows the line and not the
    // area the curve encloses.
    wireGlow_->setShadowPath(stroke.createStroke(path));
    wireHolder_->setFrame(bounds);
    wireFade_->setFrame(bounds);
    // The wire fades over 240 points at each end, but over no more than 18 percent of the width:
    // 2000 points give 0.12, 1000 points are held at 0.18.
    const double e = w > 0 ? std::min(240 / w, 0.18) : 0.18;
    wireFade_->setLocations({0, e, 1 - e, 1});
    content_->setFrame(bounds);
    dropLayer_->setBounds(bounds);
    // Taken from dropPosition, so a resize while the strip is raised leaves it out of sight.
    dropLayer_->setPosition(dropPosition());
}

void StripView::applyWireColours() {
    layerkit::Transaction transaction;
    wire_->setStrokeColor(theme_.isDark ? grey(1, 0.4) : rgb255(30, 30, 40, 0.32));
    const QColor glow = theme_.isDark ? rgb255(255, 196, 128, 0.32) : rgb255(255, 170, 90, 0.22);
    wireGlow_->setStrokeColor(glow);
    wireGlow_->setShadowColor(glow);
}

// Besides the centres this sets contentWidth_ and brings scrollOffset_ into range, so callers read
// the offset only after the call. Two cards of 160 with a gap of 30 and no leading make 380, or
// 408 with margins; in a view of 800 the row starts at 210 and the centres are 305 and 495.
std::vector<double> StripView::slotCenters(const std::vector<double>& widths, double gap, double leading) {
    double total = 0;
    for (double w : widths) total += w + gap;
    contentWidth_ = total + leading + 2 * rowMargin;
    const double viewWidth = width();
    double start = rowMargin;
    if (contentWidth_ <= viewWidth) {
        // A row that fits is centred without its margins and can't stay scrolled.
        start = (viewWidth - (total + leading)) / 2;
        scrollOffset_ = 0;
    } else {
        scrollOffset_ = std::clamp(scrollOffset_, 0.0, contentWidth_ - viewWidth);
    }
    std::vector<double> centers;
    centers.reserve(widths.size());
    // Each card has half a gap on either side, so the first one starts half a gap into the row.
    double x = start + leading + gap / 2;
    for (double w : widths) {
        centers.push_back(x + w / 2);
        x += w + gap;
    }
    return centers;
}

// Places the images row: slots to centres, centres to positions, then the cards behind closed
// clusters, the tag and the fade. In clipboard mode it hands over to layoutClips, so callers
// needn't ask for the mode.
void StripView::layoutSlots(bool animated) {
    fitToSize();
    if (mode_ == StripMode::clipboard) {
        layoutClips();
        return;
    }
    const auto roles = clusterRoles();
    const std::vector<Slot> places = visibleSlots();
    const std::vector<double> widths = visibleSlotWidths();
    const double gap = cardSpacing();
    // Room at the start of the row for the tag and one spacing, kept only while the basket holds
    // something.
    const double leading = basketCount_ >= 1 ? gap + basketTag_->bounds().width() : 0;
    const std::vector<double> centers = slotCenters(widths, gap, leading);

    // Written anew on each layout and read by the next arrangementFor, which gives a vanished
    // lantern's gap this width.
    slotWidths_.clear();
    std::unordered_map<LanternID, QPointF> positions;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // A gap uses up its centre, which keeps its neighbours apart, but has nothing to place.
        if (places[i].kind != Slot::Kind::lantern) continue;
        const double x = centers[i] - scrollOffset_;
        positions[places[i].id] = {x, wireHeight(x)};
        slotWidths_[places[i].id] = widths[i];
    }
    // Members stacked behind a closed cluster's top stand where it stands.
    for (const auto& cluster : clusters_) {
        if (cluster.empty()) continue;
        const auto top = positions.find(cluster.back());
        if (top == positions.end()) continue;
        const QPointF place = top->second;
        // try_emplace leaves members that have a slot alone: the top itself and the cards of an
        // open cluster, which are spread out.
        for (const LanternID& member : cluster) positions.try_emplace(member, place);
    }

    const bool slide = animated && !MotionPreferences::shared().reduceMotion();
    {
        layerkit::Transaction transaction;
        placeBasketTag(places.empty() ? width() / 2 - 230 : centers[0] - widths[0] / 2 - gap / 2 - scrollOffset_,
                       animated);
        for (const LanternID& id : order_) {
            const auto position = positions.find(id);
            const auto layer = lanternLayers_.find(id);
            if (position == positions.end() || layer == lanternLayers_.end()) continue;
            LanternLayer& card = *layer->second;
            const auto role = roles.find(id);
            card.setClusterRole(role == roles.end() ? LanternLayer::ClusterRole::none() : role->second);
            const QPointF old = card.position();
            const QPointF now = position->second;
            card.setPosition(now);
            // A card slides only if an earlier layout placed it; a new one appears at its slot
            // instead of flying in from wherever its layer began.
            if (slide && placed_.contains(id) && std::abs(now.x() - old.x()) > 0.5) {
                card.addAnimation(makeSpringAnimation("position", old - now, QPointF(0, 0), springStiffness,
                                                      springDamping, springMass),
                                  springKey("slide"));
                // Sliding sets the card swinging in proportion to the distance: 50 points give 11,
                // and from about 82 points on it stays at 18. The target is passed on as it was,
                // so a lean toward the pointer survives.
                card.sway(card.swayStart().target, std::clamp((now.x() - old.x()) * 0.22, -18.0, 18.0));
            }
            placed_.insert(id);
        }
    }
    // Comes after slotCenters has settled the scroll offset, which decides whether there is a
    // fade.
    updateFadeMask();
    emit laidOut();
}

void StripView::layoutClips() {
    fitToSize();
    std::vector<double> widths;
    for (const auto& card : clipLayers_) widths.push_back(card->size().width());
    const std::vector<double> centers = slotCenters(widths, clipGap, 0);
    // Needs the width slotCenters has just computed and must precede the positions. It keeps the
    // right end in view when texts are added, until scrollBy notes that the user has scrolled away
    // from it.
    if (clipsAtNewest_) scrollOffset_ = std::max(contentWidth_ - width(), 0.0);
    {
        layerkit::Transaction transaction;
        for (std::size_t i = 0; i < clipLayers_.size(); ++i) {
            const double x = centers[i] - scrollOffset_;
            clipLayers_[i]->setPosition({x, wireHeight(x)});
        }
    }
    updateFadeMask();
    emit laidOut();
}

void StripView::updateFadeMask() {
    layerkit::Transaction transaction;
    // At the start of the row nothing is cut off on the left, so the tag and the first card show
    // without a fade.
    if (scrollOffset_ <= 1) {
        content_->setMask(nullptr);
        return;
    }
    const double w = width();
    fadeMask_->setFrame(QRectF(0, 0, w, height()));
    // The fade takes a third of the view, up to 360 points: 600 wide gives 200 points, 1200 wide
    // gives 360, a stop of 0.3. The max keeps a view without width from dividing by 0.
    fadeMask_->setLocations({0, std::min(w / 3, 360.0) / std::max(1.0, w)});
    content_->setMask(fadeMask_);
}

void StripView::resizeEvent(QResizeEvent* event) {
    LayerView::resizeEvent(event);
    layoutWire();
}

// Lets a layout measure against the present size without waiting for resizeEvent; the wire is
// redrawn only if the root layer had to change.
void StripView::fitToSize() {
    if (fitRootLayer()) layoutWire();
}

// --- What the hub pushes in ----------------------------------------------------------------

void StripView::setLanterns(const std::vector<LanternVisual>& visuals, const std::unordered_set<LanternID>& hidden) {
    // Layers are brought in line with the list first: those no longer listed go, known ones are
    // updated, new ones are made. Order, arrangement and layout follow, since layoutSlots needs a
    // layer for each card it places.
    std::vector<LanternID> ids;
    ids.reserve(visuals.size());
    for (const auto& visual : visuals) ids.push_back(visual.lantern.id);
    const std::unordered_set<LanternID> listed(ids.begin(), ids.end());
    {
        layerkit::Transaction transaction;
        for (auto it = lanternLayers_.begin(); it != lanternLayers_.end();) {
            if (listed.contains(it->first) || it->second->isExtinguishing()) {
                ++it;
                continue;
            }
            it->second->removeFromSuperlayer();
            // Forgotten too, so the same lantern coming back later doesn't slide from an old
            // place.
            placed_.erase(it->first);
            it = lanternLayers_.erase(it);
        }
        for (const auto& visual : visuals) {
            const LanternID& id = visual.lantern.id;
            // For an unknown id operator[] puts in a null pointer, which is how the test below
            // tells new lanterns from known ones.
            auto& layer = lanternLayers_[id];
            if (layer) {
                layer->update(visual);
            } else {
                layer = LanternLayer::make(visual, metrics_, theme_.isDark, season_, backingScale());
                content_->addSublayer(layer);
            }
            layer->setHidden(hidden.contains(id) || mode_ == StripMode::clipboard);
        }
    }
    order_ = ids;
    // Reads the previous arrangement and the slot widths of the last layout, so it has to run
    // before layoutSlots overwrites them.
    arrangement_ = arrangementFor(ids);
    layoutSlots(true);
}

// Takes the card out of lanternLayers_ at once, so layout and pointing no longer see it, while its
// layer stays in the tree to play its end. With reduced motion it just disappears.
void StripView::extinguish(const LanternID& id) {
    const auto found = lanternLayers_.find(id);
    if (found == lanternLayers_.end()) return;
    const std::shared_ptr<LanternLayer> layer = found->second;
    layer->setExtinguishing(true);
    lanternLayers_.erase(found);
    placed_.erase(id);
    if (MotionPreferences::shared().reduceMotion()) {
        layer->removeFromSuperlayer();
        return;
    }
    // The light dies first; then the card rises toward the wire, shrinks and fades.
    layer->extinguish("out", 0.45, layer->lightLevel());
    layerkit::Transaction transaction;
    // Weak, so the completion doesn't keep the card alive and does nothing if it has already gone.
    std::weak_ptr<LanternLayer> weak = layer;
    transaction.setCompletion([weak] {
        if (auto gone = weak.lock()) gone->removeFromSuperlayer();
    });
    const layerkit::TimingFunction pace(0.4, 0, 0.6, 1);
    layerkit::BasicAnimation rise(layerkit::KeyPath("transform"), std::nullopt,
                                  layerkit::Transform{0.86, 0.86, 0, 0, -10}, 0.4);
    layerkit::BasicAnimation fade(layerkit::KeyPath("opacity"), std::nullopt, 0.0, 0.4);
    layerkit::AnimationGroup out;
    out.add(rise);
    out.add(fade);
    // Starts as the light's 0.45 seconds run out, so the whole farewell takes 0.85 seconds.
    out.beginTime = layerkit::mediaTime() + 0.45;
    out.duration = 0.4;
    out.timingFunction = pace;
    // The end state is held after the animation; otherwise the card could flash back at full size
    // before the completion removes it.
    out.fillMode = layerkit::FillMode::forwards;
    out.removedOnCompletion = false;
    layer->addAnimation(out, "extinguish");
}

void StripView::breeze() {
    if (MotionPreferences::shared().reduceMotion() || MotionPreferences::shared().lowPower() || mode_ == StripMode::clipboard) return;
    // Drawn once, so the lanterns all swing the same way, while each gets its own speed between 5
    // and 9.
    const double direction = QRandomGenerator::global()->bounded(2) ? 1 : -1;
    // A ripple along the wire: each lantern a little after the one before it.
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const LanternID id = order_[i];
        const double speed = 5 + 4 * QRandomGenerator::global()->generateDouble();
        // The first lantern goes at once, the tenth after 720 ms. With this as context the timers
        // end with the view, and the id is looked up late because the card may be gone by then.
        QTimer::singleShot(int(i * 80), this, [this, id, speed, direction] {
            if (LanternLayer* layer = lanternLayer(id)) layer->sway(layer->swayStart().target, direction * speed);
        });
    }
}

void StripView::setClips(const std::vector<ClipText>& clips) {
    // Asked before the old cards are dropped: a row that was empty opens at its newest end, a
    // filled one keeps its place.
    if (clipLayers_.empty()) clipsAtNewest_ = true;
    for (const auto& card : clipLayers_) card->removeFromSuperlayer();
    clipLayers_.clear();
    clipItems_ = clips;
    // The texts are stored in either mode, but cards are made only in clipboard mode, so after a
    // switch to it the cards appear with the next setClips.
    if (mode_ != StripMode::clipboard) return;
    {
        layerkit::Transaction transaction;
        const auto context = ClipCardLayer::Context::current();
        // clips starts with the newest, so the cap drops the oldest. Three texts end up in
        // clipLayers_ as 2, 1, 0, the newest last and at the right.
        const int count = std::min<int>(int(clips.size()), mostClipCards);
        // From the oldest shown to the newest, which burns brightest at the right end.
        for (int rank = count - 1; rank >= 0; --rank) {
            const ClipText& item = clips[std::size_t(rank)];
            const Glow glow = GlowPolicy::glow(rank, false);
            auto card = ClipCardLayer::make(item, metrics_, theme_, season_, glow.brightness, glow.warmth,
                                            backingScale(), context);
            card->setVeil(clipVeil_);
            card->setSelected(clipSelection_.contains(item.id));
            content_->addSublayer(card);
            clipLayers_.push_back(std::move(card));
        }
    }
    layoutClips();
}

void StripView::setMode(StripMode mode) {
    // Set first, because the layout below branches on it.
    mode_ = mode;
    setClipSelection({});
    scrollOffset_ = 0;
    const bool clipboard = mode == StripMode::clipboard;
    {
        layerkit::Transaction transaction;
        basketTag_->setHidden(clipboard || basketCount_ == 0);
        for (const auto& [id, layer] : lanternLayers_) layer->setHidden(clipboard);
    }
    if (clipboard) return;
    for (const auto& card : clipLayers_) card->removeFromSuperlayer();
    clipLayers_.clear();
    // Laid out twice: the first pass finds the row's width, which the offset for its far end
    // depends on, and the second places the cards at that offset.
    layoutSlots(false);
    // The newest end of the row in view.
    scrollOffset_ = std::max(contentWidth_ - width(), 0.0);
    layoutSlots(false);
}

void StripView::setClipVeil(VeilLevel veil) {
    // Kept for the cards setClips makes later, which ask for it one by one.
    clipVeil_ = veil;
    layerkit::Transaction transaction;
    for (const auto& card : clipLayers_) card->setVeil(veil);
}

void StripView::setSelection(std::unordered_set<LanternID> selection) {
    if (selection == selection_) return;
    selection_ = std::move(selection);
    for (const auto& [id, layer] : lanternLayers_) {
        const bool selected = selection_.contains(id);
        // Only cards whose mark changes are updated, as update takes the whole visual.
        if (layer->visual().isSelected == selected) continue;
        LanternVisual visual = layer->visual();
        visual.isSelected = selected;
        layer->update(visual);
    }
}

void StripView::setClipSelection(std::unordered_set<Uuid> selection) {
    if (selection == clipSelection_) return;
    clipSelection_ = std::move(selection);
    layerkit::Transaction transaction;
    for (const auto& card : clipLayers_) card->setSelected(clipSelection_.contains(card->item().id));
}

void StripView::setClusters(std::vector<std::vector<LanternID>> clusters) {
    clusters_ = std::move(clusters);
    // The open cluster is remembered by one of its members, so it stays open through regrouping
    // while some cluster holds that lantern. Nothing is laid out here; new roles show with the
    // next layoutSlots.
    if (!openClusterMember_) return;
    const bool held = std::any_of(clusters_.begin(), clusters_.end(), [&](const auto& cluster) {
        return std::find(cluster.begin(), cluster.end(), *openClusterMember_) != cluster.end();
    });
    if (!held) openClusterMember_.reset();
}

void StripView::applyAppearance(const StripMetrics& metrics, bool isDark, std::optional<Season> season) {
    // Padding and corners alone leave the cards as they are.
    const bool rebuild = metrics.cardSize != metrics_.cardSize || isDark != theme_.isDark || season != season_;
    metrics_ = metrics;
    theme_.isDark = isDark;
    season_ = season;
    applyWireColours();
    basketTag_->applyTheme(isDark, appliedScale_ > 0 ? appliedScale_ : backingScale());
    if (rebuild) {
        layerkit::Transaction transaction;
        for (const auto& [id, layer] : lanternLayers_) {
            layer->setMetrics(metrics_);
            layer->setTheme(theme_);
            layer->setSeason(season_);
            // Each lantern's width follows its picture's aspect, so it is worked out again from
            // the new metrics before the parts are laid out.
            layer->setCardSize(metrics_.cardSizeFor(layer->visual().aspect));
            layer->layoutParts();
            layer->update(layer->visual());
            layer->colourSheets();
        }
        // Copied-text cards aren't adjusted but made anew from the stored texts.
        if (!clipLayers_.empty()) setClips(clipItems_);
    }
    layoutWire();
}

void StripView::applyScale(double scale) {
    // Spares a walk through the whole tree when the scale is the same.
    if (scale == appliedScale_) return;
    appliedScale_ = scale;
    layerkit::Transaction transaction;
    applyContentsScale(scale, *rootLayer());
}

void StripView::backingScaleChanged(double scale) { applyScale(scale); }

void StripView::applyContentsScale(double scale, layerkit::Layer& layer) {
    // Text and shapes draw themselves again at the new scale when it changes.
    layer.setContentsScale(scale);
    for (const auto& sublayer : layer.sublayers()) applyContentsScale(scale, *sublayer);
    // A mask isn't among the sublayers, so it needs a visit of its own.
    if (layer.mask()) applyContentsScale(scale, *layer.mask());
}

// --- Pointing ------------------------------------------------------------------------------

std::optional<LanternID> StripView::lantern(QPointF point) const {
    if (mode_ == StripMode::clipboard) return std::nullopt;
    // Cards behind a closed cluster's top are passed over, so pointing at the pile gives the top
    // card.
    const auto roles = clusterRoles();
    // A later card draws above an earlier one.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        const auto layer = lanternLayers_.find(*it);
        if (layer == lanternLayers_.end() || layer->second->isHidden()) continue;
        if (const auto role = roles.find(*it);
            role != roles.end() && role->second.kind == LanternLayer::ClusterRole::Kind::behind)
            continue;
        const QPointF local = rootLayer()->convertPoint(point, layer->second.get());
        if (layer->second->stackFrame().contains(local)) return *it;
    }
    return std::nullopt;
}

// Tests the whole pointing area, whereas hoverClip tests only the face. The returned pointer is
// borrowed and lasts until setClips or setMode drops the cards.
ClipCardLayer* StripView::clipLayer(QPointF point) const {
    for (auto it = clipLayers_.rbegin(); it != clipLayers_.rend(); ++it) {
        const QPointF local = rootLayer()->convertPoint(point, it->get());
        if ((*it)->pointingArea().contains(local)) return it->get();
    }
    return nullptr;
}

ClipCardLayer* StripView::clipLayer(const Uuid& id) const {
    for (const auto& card : clipLayers_)
        if (card->item().id == id) return card.get();
    return nullptr;
}

// Uses the same areas and the same exclusions as lantern and clipLayer, converted to root
// coordinates. Change them together, or the areas reported here no longer match the cards a point
// finds.
std::vector<QRectF> StripView::hitRects() const {
    std::vector<QRectF> rects;
    const layerkit::Layer* view = rootLayer().get();
    if (mode_ == StripMode::clipboard) {
        for (const auto& card : clipLayers_) rects.push_back(card->convertRect(card->pointingArea(), view));
        return rects;
    }
    const auto roles = clusterRoles();
    for (const LanternID& id : order_) {
        const auto layer = lanternLayers_.find(id);
        if (layer == lanternLayers_.end() || layer->second->isHidden()) continue;
        if (const auto role = roles.find(id);
            role != roles.end() && role->second.kind == LanternLayer::ClusterRole::Kind::behind)
            continue;
        rects.push_back(layer->second->convertRect(layer->second->stackFrame(), view));
    }
    // The open cluster keeps the pointer over its margin, where it may wander without closing.
    if (const auto region = openClusterRegion()) rects.push_back(*region);
    if (!basketTag_->isHidden()) {
        const layerkit::Layer& card = *basketTag_->card();
        rects.push_back(card.convertRect(card.bounds(), view));
    }
    return rects;
}

// --- Drop-in -------------------------------------------------------------------------------

QPointF StripView::dropPosition() const {
    // Gives the centre of the drop layer: the middle of the view when down, or that point moved up
    // by the depth when raised.
    const double w = metrics_.cardSize.width(), h = metrics_.cardSize.height();
    const QPointF middle(width() / 2.0, height() / 2.0);
    if (isDropped_) return middle;
    // Out of sight above the panel: the card and its glow, the wire's sag and a margin.
    const double depth = std::max(h + hangHeight, 140 * w / 128 + h / 2 + 5.5);
    return middle - QPointF(0, depth + 4 + 10 + 20);
}

void StripView::setDropped(bool down, bool animated, std::function<void()> completion) {
    fitToSize();
    // Read before the position changes, as the spring starts from the difference.
    const double oldY = dropLayer_->position().y();
    // Has to be set before dropPosition is asked, which chooses its answer by it.
    isDropped_ = down;
    const QPointF target = dropPosition();
    layerkit::Transaction transaction;
    if (completion) transaction.setCompletion(std::move(completion));
    dropLayer_->setPosition({dropLayer_->position().x(), target.y()});
    if (animated && !MotionPreferences::shared().reduceMotion() && std::abs(oldY - target.y()) > 0.5) {
        dropLayer_->addAnimation(
            makeSpringAnimation("position.y", oldY - target.y(), 0.0, springStiffness, springDamping, springMass),
            springKey("drop"));
    } else {
        // Without this, a spring still running from an earlier drop would go on moving a strip
        // that is meant to stand still.
        removeAnimations("drop", *dropLayer_);
    }
}

} // namespace orvane
