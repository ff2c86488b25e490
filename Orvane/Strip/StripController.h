#pragma once
#include "Orvane/Hub/StripSurface.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

class QScreen;

namespace orvane {

class EmptyStripView;
class StripControlsView;
class StripOverlayModel;
class StripPanel;
class StripView;

// The strip's window: the panel that hangs under the menu bar of a screen, the strip view in it
// and the views laid over the strip (the empty-strip message), all following the hub's overlay
// model. It does not decide when the strip shows: the hub prepares, shows and hides it on a
// screen. It places and sizes the panel, drops the strip in and raises it out, lays out the
// views over it, lets the pointer through everywhere but over cards and those views, keeps the
// panel on the desktop in view, and tells where a card is on the screen. It is the hub's strip
// surface. Main thread only.
class StripController final : public QObject, public StripSurface {
    Q_OBJECT

public:
    StripController();
    ~StripController() override;

    StripPanel& panel() const { return *panel_; }
    StripView& view() const { return *view_; }
    EmptyStripView& emptyHost() const { return *emptyHost_; }
    StripControlsView& controlsHost() const { return *controlsHost_; }
    // The panel's content: the strip view, then the views over it.
    QWidget& container() const { return *container_; }
    // The state of the views over the strip: the hub's once attached.
    StripOverlayModel& overlay() const;

    bool isShown() const override { return isShown_; }
    QScreen* screen() const;
    int transitionID() const { return transitionID_; }
    // The name of the screen the hidden panel was readied on.
    const std::optional<QString>& preparedDisplay() const { return preparedDisplay_; }
    const std::optional<double>& heldDepth() const { return heldDepth_; }

    void prepare(QScreen& screen, bool offersModeSwitch) override;
    void unprepare() override;
    void show(QScreen& screen, bool animated) override;
    void hide(bool animated) override;
    void placePanel(QScreen& screen) override;
    void layoutOverlay() override;
    void setAllowsKey(bool allows) override;
    bool hasKeyboard() const override;
    void rebuildPanelIfOffSpace() override;
    // At every pointer-tracking tick: lets go of a held depth the pointer left, offers the mode
    // switch while the pointer is over the strip or the menu bar above it, and while another
    // application drags files over the keep-open area, takes the pointer all over that area so
    // that the files can be dropped anywhere on the strip.
    void trackMouse(QPointF pointer) override;
    // Whether another application is dragging files now; the desktop's answer unless a test
    // gives its own.
    std::function<bool()> outsideFileDrag;
    bool takesOutsideDrop() const { return takesOutsideDrop_; }

    // Depths below the menu bar, in points.
    double cardDepth() const;
    double openDepth() const;
    // The panel's height: the hang, the card and the room below, or down to the controls when they reach further.
    int panelHeight() const;
    // The screen area that keeps the shown strip open; none while it is not shown.
    std::optional<QRectF> keepOpenRect() const override;
    // The keep-open area and the menu bar above it, where the pointer is on its way to the strip.
    std::optional<QRectF> keepOpenRectWithMenuBar() const;
    // Where a card is on the screen; none without one.
    std::optional<QRectF> lanternScreenRect(const LanternID& id) const override;
    std::optional<QRectF> clipScreenRect(const Uuid& id) const override;
    LanternLayer* lanternLayer(const LanternID& id) const override;

    // StripSurface.
    void attach(StripOverlayModel& overlay, StripViewDelegate& delegate) override;
    StripMode mode() const override;
    std::optional<double> screenWidth() const override;
    void applyAppearance(const StripMetrics& metrics, bool isDark, std::optional<Season> season) override;
    void reloadLanterns(const std::vector<LanternVisual>& visuals, const std::unordered_set<LanternID>& held) override;
    void refreshLantern(const LanternVisual& visual) override;
    void extinguishLantern(const LanternID& id) override;
    void igniteLantern(const LanternID& id, bool fadeIn) override;
    bool landLantern(const LanternID& id, const layerkit::Animation* landing, double sway) override;
    void beginLanding(const LanternID& id) override;
    void hangLantern(const LanternID& id) override;
    void appearLantern(const LanternID& id) override;
    bool setBasketCount(int count) override;
    void layoutSlots(bool animated) override;
    void layoutImages(bool animated) override;
    void setClipboardPaused(bool paused) override;
    void setSkippedSecrets(int count) override;
    void setOffersTextTab(bool offers) override;
    void setMode(StripMode mode) override;
    void setClips(const std::vector<ClipText>& clips) override;
    void setClipVeil(VeilLevel level) override;
    std::vector<LanternID> draggedLanterns() const override;
    std::unordered_set<LanternID> selection() const override;
    void setClusters(std::vector<std::vector<LanternID>> clusters) override;
    // What the reveal drives (StripController+Presence.cpp).
    QScreen* placedScreen() const override { return screen(); }
    void setHoldsGaps(bool holds) override;
    bool holdsGaps() const override;
    void closeGaps() override;
    void breeze() override;
    void scrollToLantern(const LanternID& id) override;
    // The card's confirmation of a copy (StripController+Copied.cpp).
    void showCopied(const LanternID& id) override;
    void setToolTips(ToolTips text) override;

protected:
    // Drops on the views over the strip (the empty strip's card) go to the strip view.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildEmptyHost();
    void fadeIn(QWidget& widget, double duration);
    void holdDepth(double previous);
    // The pointer passes through everywhere but the cards and the views over the strip.
    void updateInputRegion();
    void recomputeContentWidth();
    QRectF screenRect(const QRectF& inView) const;
    void withdrawWhenStill(int transition);
    void updateModeSwitch(QPointF pointer);
    // Without a compositing manager the panel is opaque: it covers only the band the strip uses.
    void updateOpaqueBand();
    // The controls follow the overlay model they were made with: a new model gets new controls.
    void rebuildControls();
    void placeControls();
    bool controlsVisible() const;

    std::unique_ptr<StripPanel> panel_;
    QPointer<QWidget> container_;
    StripView* view_ = nullptr;
    EmptyStripView* emptyHost_ = nullptr;
    StripControlsView* controlsHost_ = nullptr;
    // Until the hub attaches its own.
    std::unique_ptr<StripOverlayModel> ownOverlay_;
    StripOverlayModel* overlay_ = nullptr;
    bool isShown_ = false;
    QPointer<QScreen> screen_;
    int transitionID_ = 0;
    std::optional<QString> preparedDisplay_;
    std::optional<bool> emptyIsDark_;
    std::optional<double> heldDepth_;
    // The open depth the last layout left while shown: what the pointer may be resting in.
    std::optional<double> laidOutDepth_;
    bool takesOutsideDrop_ = false;
};

} // namespace orvane
