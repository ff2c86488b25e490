#pragma once
#include "Orvane/Automation/StripMode.h"
#include "Orvane/Hub/LanternVisual.h"
#include "Orvane/Layers/LanternLayer.h"
#include "Orvane/Layers/LayerView.h"
#include "Orvane/Strip/OneShot.h"
#include "Orvane/Strip/StripMetrics.h"
#include "Orvane/Strip/StripTheme.h"
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Layers/LanternPill.h"
#include "OrvaneCore/Layers/Season.h"
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Privacy/VeilLevel.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace layerkit {
class GradientLayer;
class Layer;
class ShapeLayer;
} // namespace layerkit

namespace orvane {

class BasketTagLayer;
class ClipCardLayer;
class StripViewDelegate;

// The strip itself, filling the strip panel under the menu bar: a wire that sags across the
// screen and the cards hung from it, lanterns and the basket tag in the images mode, copied texts
// in the clipboard mode. It arranges the cards along the wire (keeping gaps while the pointer is
// over the strip), scrolls them with a fade at the left edge, slides cards that move, puts
// lanterns out, sets idle lanterns swinging, drops in from above and rises out again. Positions
// are in points, y downward; a card hangs by its top centre from the wire. The hub pushes state
// in; the view decides nothing about which lanterns show. Main thread only.
class StripView final : public LayerView {
    Q_OBJECT

public:
    // One place on the wire: a lantern, or the room kept where one left.
    struct Slot {
        enum class Kind { lantern, gap };
        Kind kind = Kind::lantern;
        LanternID id;
        double width = 0;

        static Slot lantern(const LanternID& id) { return {Kind::lantern, id, 0}; }
        static Slot gap(const LanternID& id, double width) { return {Kind::gap, id, width}; }
        // Lantern slots compare by their lantern; gaps by their lantern and width.
        friend bool operator==(const Slot& a, const Slot& b) {
            return a.kind == b.kind && a.id == b.id && (a.kind == Kind::lantern || a.width == b.width);
        }
    };

    // A wheel or touchpad scroll as the edge pull reads it. X11 reports no phases: whoever feeds
    // the view ends a gesture after a short pause without scrolling.
    struct Scroll {
        enum class Phase { none, began, changed, ended, cancelled };
        Phase phase = Phase::none;
        bool momentum = false;
    };

    // Where the pull arms the basket, and how far the rubber band can stretch.
    static constexpr double pullToOpenBasket = 110;
    static constexpr int mostClipCards = 60;

    explicit StripView(QWidget* parent = nullptr);
    ~StripView() override;

    void setDelegate(StripViewDelegate* delegate) { delegate_ = delegate; }

    // What the hub pushes in.
    void setLanterns(const std::vector<LanternVisual>& visuals, const std::unordered_set<LanternID>& hidden);
    void extinguish(const LanternID& id);
    void breeze();
    void setClips(const std::vector<ClipText>& clips);
    void setMode(StripMode mode);
    void applyAppearance(const StripMetrics& metrics, bool isDark, std::optional<Season> season);
    void applyScale(double scale);

    const StripMetrics& metrics() const { return metrics_; }
    const StripTheme& theme() const { return theme_; }
    const std::optional<Season>& season() const { return season_; }
    StripMode mode() const { return mode_; }
    int basketCount() const { return basketCount_; }
    void setBasketCount(int count) { basketCount_ = count; }
    BasketTagLayer& basketTag() const { return *basketTag_; }
    bool holdsGaps() const { return holdsGaps_; }
    void setHoldsGaps(bool holds) { holdsGaps_ = holds; }
    VeilLevel clipVeil() const { return clipVeil_; }
    // The one level of every copied-text card: the cards shown take it and redraw their veil, and
    // cards made later start with it.
    void setClipVeil(VeilLevel veil);
    const std::unordered_set<LanternID>& selection() const { return selection_; }
    // Rings the lantern cards the set holds.
    void setSelection(std::unordered_set<LanternID> selection);
    const std::unordered_set<Uuid>& clipSelection() const { return clipSelection_; }
    // Rings the copied-text cards whose item the set holds.
    void setClipSelection(std::unordered_set<Uuid> selection);
    // Stacked clusters, each ending with its top lantern; forgets an open cluster no cluster holds.
    const std::vector<std::vector<LanternID>>& clusters() const { return clusters_; }
    void setClusters(std::vector<std::vector<LanternID>> clusters);
    const std::optional<LanternID>& openClusterMember() const { return openClusterMember_; }

    double scrollOffset() const { return scrollOffset_; }
    void setScrollOffset(double offset) { scrollOffset_ = offset; }
    double contentWidth() const { return contentWidth_; }
    void setContentWidth(double width) { contentWidth_ = width; }
    double edgePull() const { return edgePull_; }
    bool clipsAtNewest() const { return clipsAtNewest_; }
    double appliedScale() const { return appliedScale_; }
    const std::vector<LanternID>& order() const { return order_; }
    const std::vector<Slot>& arrangement() const { return arrangement_; }
    const std::unordered_map<LanternID, double>& slotWidths() const { return slotWidths_; }
    const std::unordered_map<LanternID, std::shared_ptr<LanternLayer>>& lanternLayers() const { return lanternLayers_; }
    const std::vector<std::shared_ptr<ClipCardLayer>>& clipLayers() const { return clipLayers_; }
    const std::shared_ptr<layerkit::Layer>& dropLayer() const { return dropLayer_; }
    const std::shared_ptr<layerkit::Layer>& content() const { return content_; }
    const std::shared_ptr<layerkit::ShapeLayer>& wire() const { return wire_; }
    const std::shared_ptr<layerkit::ShapeLayer>& wireGlow() const { return wireGlow_; }
    const std::shared_ptr<layerkit::GradientLayer>& fadeMask() const { return fadeMask_; }

    // Layout.
    void layoutSlots(bool animated);
    void layoutClips();
    void updateFadeMask();
    void layoutWire();
    // The centres of a row of cards of these widths with `gap` between them after `leading`
    // points; sets the content width and centres a row that fits or clamps the scroll of one
    // that does not. Content coordinates, before scrolling.
    std::vector<double> slotCenters(const std::vector<double>& widths, double gap, double leading);
    // The space between two lantern cards, and where the wire hangs at x.
    double cardSpacing() const;
    double wireHeight(double x) const;

    // Pointing, in the view's coordinates.
    std::optional<LanternID> lantern(QPointF point) const;
    ClipCardLayer* clipLayer(QPointF point) const;
    ClipCardLayer* clipLayer(const Uuid& id) const;
    // Where the strip answers the pointer; the panel lets it through everywhere else.
    std::vector<QRectF> hitRects() const;

    // Drop-in: the strip slides down into view or up out of it on a spring, from wherever it is.
    bool isDropped() const { return isDropped_; }
    // Without animation (or under Reduce Motion) it stands at once, ending a slide in progress.
    void setDropped(bool down, bool animated, std::function<void()> completion = {});
    QPointF dropPosition() const;

    // Slots (StripView+Slots).
    std::vector<Slot> arrangementFor(const std::vector<LanternID>& order) const;
    void closeGaps();
    std::vector<Slot> visibleSlots() const;
    std::vector<double> visibleSlotWidths() const;
    void scrollToLantern(const LanternID& id);
    LanternLayer* lanternLayer(const LanternID& id) const;
    // The text of the lantern under the pointer when a tooltip is asked for; none shows none.
    void setToolTips(std::function<std::optional<std::string>(const LanternID&)> text) { toolTips_ = std::move(text); }
    void placeBasketTag(double x, bool animated);
    // Pulling the images strip past its start opens the basket; true when it took the scroll.
    bool handleEdgePull(Scroll scroll, double delta);
    // Each cluster's top and the members stacked behind it; none for an open cluster's members.
    std::unordered_map<LanternID, LanternLayer::ClusterRole> clusterRoles() const;

    static void applyContentsScale(double scale, layerkit::Layer& layer);

    // Pointer input (StripView+Pointer). A press held this long edits; whether the left button
    // is still down is the desktop's answer unless a test gives its own.
    static constexpr double longPressSeconds = 0.45;
    void setLeftButtonDown(std::function<bool()> isDown) { leftButtonDown_ = std::move(isDown); }
    const std::optional<LanternID>& pressed() const { return pressed_; }
    bool longPressFired() const { return longPressFired_; }
    // A single click waiting out the double-click interval.
    bool clickPending() const { return clickTimer_.isActive(); }
    // A scroll of `delta` points toward the start of the row (the wheel's or touchpad's sense).
    void scrollBy(Scroll scroll, double delta);
    // Drag distance the pointer must pass before a press becomes a drag.
    static double dragDistance();

    // Hover (StripView+Hover): the pointer's place in the view, or that it left.
    void updateHover(QPointF point, bool exited);
    const std::optional<LanternID>& hovered() const { return hovered_; }
    ClipCardLayer* hoveredClip() const { return hoveredClip_.get(); }

    // Clusters (StripView+Clusters).
    void openCluster(const LanternID& id);
    void closeCluster();
    // The members of the closed cluster this lantern tops; none for a single or open one.
    std::optional<std::vector<LanternID>> closedCluster(const LanternID& top) const;
    void updateClusterHover(const std::optional<LanternID>& hovered, QPointF point, bool exited);
    // Where the pointer may go without closing the open cluster (its margin included).
    std::optional<QRectF> openClusterRegion() const;
    const std::optional<LanternID>& pendingClusterTop() const { return pendingClusterTop_; }
    static constexpr double clusterDwellSeconds = 0.3;
    static constexpr double openClusterMargin = 14;

    // Drag out (StripView+Drag).
    const std::vector<LanternID>& dragging() const { return dragging_; }
    // The lanterns a drag from this pressed one carries, in strip order.
    std::vector<LanternID> dragList(const LanternID& pressed) const;
    // What a card looks like under the pointer while dragged, and the pile of several.
    QImage dragImage(const LanternLayer& card) const;
    QImage pileImage(const std::vector<const LanternLayer*>& cards, double scale) const;
    // Shift asks the delegate for beautified copies of the pictures.
    void beginDrag(const LanternID& id, Qt::KeyboardModifiers modifiers);

    // A drag or drop that reached a view laid over the strip, in this view's coordinates: taken as
    // one over the strip itself.
    void receiveDrop(QDropEvent& event);

    // Copied-text presses (StripView+Clips).
    void pressClip(QPointF point);
    // True when it ended a press on a copied-text card.
    bool releaseClip(QPointF point, int clickCount, Qt::KeyboardModifiers modifiers);
    void clickClip(const ClipText& text, int clickCount, Qt::KeyboardModifiers modifiers);

signals:
    // After every layout pass: the places that take the pointer may have moved.
    void laidOut();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void backingScaleChanged(double scale) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    std::function<std::optional<std::string>(const LanternID&)> toolTips_;
    void press(QPointF point, int clickCount);
    void pressRight(QPointF point, QPoint global);
    void drag(QPointF point, Qt::KeyboardModifiers modifiers);
    void release(QPointF point, Qt::KeyboardModifiers modifiers);
    void fireLongPress();
    void setPressedLook(const LanternID& id, bool pressed);
    bool isLeftButtonDown() const;
    // Refuses what is not a drop the strip takes; answers the action it would take.
    std::optional<Qt::DropAction> dropAction(const QDropEvent& event) const;
    bool performDrop(const QDropEvent& event);
    void scheduleReveal();
    void leanToward(std::optional<QPointF> pointer);
    void hoverBasketTag(std::optional<QPointF> pointer);
    void hoverClip(std::optional<QPointF> pointer);

    // The wire and the layers that span the view follow its size, even before it first shows.
    void fitToSize();
    void applyWireColours();
    void applyEdgePull();
    void releaseEdgePull();

    StripViewDelegate* delegate_ = nullptr;
    StripMetrics metrics_;
    StripTheme theme_;
    std::optional<Season> season_;
    StripMode mode_ = StripMode::images;
    std::shared_ptr<layerkit::ShapeLayer> wireGlow_;
    std::shared_ptr<layerkit::ShapeLayer> wire_;
    std::shared_ptr<layerkit::Layer> wireHolder_;
    std::shared_ptr<layerkit::GradientLayer> wireFade_;
    std::shared_ptr<layerkit::Layer> dropLayer_;
    bool isDropped_ = false;
    std::shared_ptr<layerkit::Layer> content_;
    std::shared_ptr<layerkit::GradientLayer> fadeMask_;
    std::unordered_map<LanternID, std::shared_ptr<LanternLayer>> lanternLayers_;
    std::vector<LanternID> order_;
    std::vector<Slot> arrangement_;
    std::unordered_map<LanternID, double> slotWidths_;
    bool holdsGaps_ = false;
    std::vector<std::shared_ptr<ClipCardLayer>> clipLayers_;
    std::vector<ClipText> clipItems_;
    bool clipsAtNewest_ = true;
    double scrollOffset_ = 0;
    double contentWidth_ = 0;
    std::shared_ptr<BasketTagLayer> basketTag_;
    int basketCount_ = 0;
    double edgePull_ = 0;
    std::unordered_set<LanternID> placed_;
    VeilLevel clipVeil_ = VeilLevel::clear;
    std::unordered_set<LanternID> selection_;
    std::unordered_set<Uuid> clipSelection_;
    std::vector<std::vector<LanternID>> clusters_;
    std::optional<LanternID> openClusterMember_;
    double appliedScale_ = 0;

    // One press, from the button going down to its release.
    std::function<bool()> leftButtonDown_;
    QPointF pressLocation_;
    std::optional<LanternID> pressed_;
    std::optional<std::pair<LanternPill, LanternID>> pressedPill_;
    bool pressedBasketTag_ = false;
    std::optional<ClipText> pressedClip_;
    int clickCount_ = 1;
    OneShot longPressTimer_;
    bool longPressFired_ = false;
    OneShot clickTimer_;
    // X11 reports no scroll phases: a gesture ends after a pause without wheel events.
    OneShot scrollEnd_;
    bool scrolling_ = false;

    std::optional<LanternID> hovered_;
    std::shared_ptr<ClipCardLayer> hoveredClip_;
    OneShot revealTimer_;

    std::optional<QRectF> openClusterAnchor_;
    std::optional<LanternID> pendingClusterTop_;
    OneShot clusterTimer_;

    std::vector<LanternID> dragging_;
    // The key and time of the last press the strip took before the shortcuts.
    std::optional<std::pair<int, quint64>> keyTakenEarly_;
};

} // namespace orvane
