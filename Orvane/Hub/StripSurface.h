#pragma once
#include "Orvane/Automation/StripMode.h"
#include "Orvane/Hub/LanternVisual.h"
#include "Orvane/Strip/StripMetrics.h"
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Layers/Season.h"
#include "OrvaneCore/Model/CaptureOrigin.h"
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Privacy/VeilLevel.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class QScreen;

namespace layerkit {
class Animation;
}

namespace orvane {

class LanternLayer;
class StripOverlayModel;
class StripViewDelegate;

// Everything the hub hands to the strip window. The hub keeps its own copy of the strip and of the
// overlay's values; the surface only draws them, so the hub never reads state back from it except
// what the window alone knows (its mode, whether it is out and the screen it was placed on).
class StripSurface {
public:
    virtual ~StripSurface() = default;

    // The hub's overlay model, which the window's controls show, and the hub as the one the strip
    // view hands the user's actions to; both outlive the surface's use of them.
    virtual void attach(StripOverlayModel& overlay, StripViewDelegate& delegate) = 0;

    virtual StripMode mode() const = 0;
    // The width, in points, of the screen the strip was placed on; none before it was placed.
    virtual std::optional<double> screenWidth() const = 0;

    virtual void applyAppearance(const StripMetrics& metrics, bool isDark, std::optional<Season> season) = 0;
    // Redraws the lantern side from these visuals, in strip order; the held ones keep their place
    // unseen.
    virtual void reloadLanterns(const std::vector<LanternVisual>& visuals,
                                const std::unordered_set<LanternID>& held) = 0;
    virtual void refreshLantern(const LanternVisual& visual) = 0;
    // Lanterns not on the strip are skipped by these three.
    virtual void extinguishLantern(const LanternID& id) = 0;
    virtual void igniteLantern(const LanternID& id, bool fadeIn) = 0;
    // Ends a lantern's landing: shows it, hands it the flight's last motion when there is one,
    // lights it and, with a sway other than 0, sets it swinging. False when it is not on the strip.
    virtual bool landLantern(const LanternID& id, const layerkit::Animation* landing, double sway) = 0;
    // Answers whether the basket tag's width changed.
    virtual bool setBasketCount(int count) = 0;
    virtual void layoutSlots(bool animated) = 0;
    // Brings the far end of the images strip into view and lays its slots out again.
    virtual void layoutImages(bool animated) = 0;

    // The overlay's values: called only when a value changes.
    virtual void setClipboardPaused(bool paused) = 0;
    virtual void setSkippedSecrets(int count) = 0;
    virtual void setOffersTextTab(bool offers) = 0;

    // The search's side of the window: which side the strip shows, the copied-text cards it
    // draws, laying the controls under the strip out again.
    virtual void setMode(StripMode mode) = 0;
    virtual void setClips(const std::vector<ClipText>& clips) = 0;
    virtual void layoutOverlay() = 0;
    // The stacked clusters of the strip's lanterns, each ending with its top.
    virtual void setClusters(std::vector<std::vector<LanternID>>) {}

    // Presence: the hub decides when the strip is out and on which screen; the window readies
    // itself there, drops in, rises out, and takes the keyboard when allowed.
    virtual bool isShown() const = 0;
    virtual void prepare(QScreen& screen, bool offersModeSwitch) = 0;
    virtual void show(QScreen& screen, bool animated) = 0;
    virtual void hide(bool animated) = 0;
    virtual void setAllowsKey(bool allows) = 0;
    // Whether the strip's window has the keyboard now.
    virtual bool hasKeyboard() const { return false; }
    // A strip shown where the desktop in view does not show it gets a new window.
    virtual void rebuildPanelIfOffSpace() = 0;

    // The one veil level of every copied-text card, called only when it changes; each card whose
    // own level differs takes it and redraws its veil. A surface without copied-text cards ignores it.
    virtual void setClipVeil(VeilLevel) {}
    // The landing of a new lantern; lanterns not on the strip are skipped.
    // Where the lantern's card is on the screen; none without one.
    virtual std::optional<QRectF> lanternScreenRect(const LanternID&) const { return std::nullopt; }
    virtual std::optional<QRectF> clipScreenRect(const Uuid&) const { return std::nullopt; }
    // The lantern's card as drawn; none when it is not on the strip.
    virtual LanternLayer* lanternLayer(const LanternID&) const { return nullptr; }
    // The card, thread, hook and glow turn clear while the fly-in carries the capture in.
    virtual void beginLanding(const LanternID&) {}
    // The thread and hook fade in as the flight sets off.
    virtual void hangLantern(const LanternID&) {}
    // The lantern hangs and fades in where it is, when nothing flies.
    virtual void appearLantern(const LanternID&) {}
    // What the reveal reads and drives at every pointer tick (all in global screen points). The
    // defaults suit a surface with no window.
    // The screen the strip was last placed on; none before.
    virtual QScreen* placedScreen() const { return nullptr; }
    // The screen area that keeps the shown strip open; none while it is not shown.
    virtual std::optional<QRectF> keepOpenRect() const { return std::nullopt; }
    // Lets go of a panel readied during a dwell that did not drop the strip.
    virtual void unprepare() {}
    virtual void placePanel(QScreen&) {}
    virtual void trackMouse(QPointF) {}
    // Gaps of lanterns that went out under the pointer stay until it leaves the strip.
    virtual void setHoldsGaps(bool) {}
    virtual bool holdsGaps() const { return false; }
    virtual void closeGaps() {}
    // A gust that sways some lanterns; the view skips it where motion is unwelcome.
    virtual void breeze() {}
    virtual void scrollToLantern(const LanternID&) {}
    // The lanterns being dragged out of the strip, in order; empty when no drag runs.
    virtual std::vector<LanternID> draggedLanterns() const { return {}; }
    // The lanterns selected on the strip, drawn as such.
    virtual std::unordered_set<LanternID> selection() const { return {}; }
    // The card's confirmation of a copy (pulse, "Copied" pill, sway); lanterns not on the strip get none.
    virtual void showCopied(const LanternID&) {}
    // The tooltip of the lantern under the pointer, also while another application is active; none
    // (or no text for a lantern) shows no tooltip.
    using ToolTips = std::function<std::optional<std::string>(const LanternID&)>;
    virtual void setToolTips(ToolTips) {}
};

// The surface where no strip window exists: draws nothing, shows images, is placed on no screen.
class NullStripSurface final : public StripSurface {
public:
    void attach(StripOverlayModel&, StripViewDelegate&) override {}
    StripMode mode() const override { return StripMode::images; }
    std::optional<double> screenWidth() const override { return std::nullopt; }
    void applyAppearance(const StripMetrics&, bool, std::optional<Season>) override {}
    void reloadLanterns(const std::vector<LanternVisual>&, const std::unordered_set<LanternID>&) override {}
    void refreshLantern(const LanternVisual&) override {}
    void extinguishLantern(const LanternID&) override {}
    void igniteLantern(const LanternID&, bool) override {}
    bool landLantern(const LanternID&, const layerkit::Animation*, double) override { return false; }
    bool setBasketCount(int) override { return false; }
    void layoutSlots(bool) override {}
    void layoutImages(bool) override {}
    void setClipboardPaused(bool) override {}
    void setSkippedSecrets(int) override {}
    void setOffersTextTab(bool) override {}
    void setMode(StripMode) override {}
    void setClips(const std::vector<ClipText>&) override {}
    void layoutOverlay() override {}
    bool isShown() const override { return false; }
    void prepare(QScreen&, bool) override {}
    void show(QScreen&, bool) override {}
    void hide(bool) override {}
    void setAllowsKey(bool) override {}
    void rebuildPanelIfOffSpace() override {}
};

} // namespace orvane
