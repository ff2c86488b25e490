#pragma once
#include "Orvane/Automation/StripMode.h"
#include "Orvane/Hub/LanternVisual.h"
#include "Orvane/Strip/StripMetrics.h"
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Model/CaptureOrigin.h"
#include "OrvaneCore/Model/LanternID.h"

#include <optional>
#include <vector>

namespace orvane {

// Everything the hub hands to the strip window. The hub keeps its own copy of the strip and of the
// overlay's values; the surface only draws them, so the hub never reads state back from it except
// what the window alone knows (its mode and the screen it was placed on).
class StripSurface {
public:
    virtual ~StripSurface() = default;

    virtual StripMode mode() const = 0;
    // The width, in points, of the screen the strip was placed on; none before it was placed.
    virtual std::optional<double> screenWidth() const = 0;

    virtual void applyMetrics(const StripMetrics& metrics) = 0;
    // Redraws the lantern side from these visuals, in strip order.
    virtual void reloadLanterns(const std::vector<LanternVisual>& visuals) = 0;
    virtual void refreshLantern(const LanternVisual& visual) = 0;
    // Lanterns not on the strip are skipped by these three.
    virtual void extinguishLantern(const LanternID& id) = 0;
    virtual void igniteLantern(const LanternID& id, bool fadeIn) = 0;
    virtual void landLantern(const LanternID& id, const CaptureOrigin& origin) = 0;
    virtual void setBasketCount(int count) = 0;
    // Brings the far end of the images strip into view and lays its slots out again.
    virtual void layoutImages(bool animated) = 0;

    // The overlay's values: called only when a value changes.
    virtual void setClipboardPaused(bool paused) = 0;
    virtual void setSkippedSecrets(int count) = 0;
    virtual void setOffersTextTab(bool offers) = 0;

    // The search's side of the window: which side the strip shows, the copied-text cards it
    // draws, laying the controls under the strip out again, and bringing the strip out with the
    // keyboard in its search field.
    virtual void setMode(StripMode mode) = 0;
    virtual void setClips(const std::vector<ClipText>& clips) = 0;
    virtual void layoutOverlay() = 0;
    virtual void presentSearch() = 0;
};

// The surface until the strip window exists: draws nothing, shows images, is placed on no screen.
class NullStripSurface final : public StripSurface {
public:
    StripMode mode() const override { return StripMode::images; }
    std::optional<double> screenWidth() const override { return std::nullopt; }
    void applyMetrics(const StripMetrics&) override {}
    void reloadLanterns(const std::vector<LanternVisual>&) override {}
    void refreshLantern(const LanternVisual&) override {}
    void extinguishLantern(const LanternID&) override {}
    void igniteLantern(const LanternID&, bool) override {}
    void landLantern(const LanternID&, const CaptureOrigin&) override {}
    void setBasketCount(int) override {}
    void layoutImages(bool) override {}
    void setClipboardPaused(bool) override {}
    void setSkippedSecrets(int) override {}
    void setOffersTextTab(bool) override {}
    void setMode(StripMode) override {}
    void setClips(const std::vector<ClipText>&) override {}
    void layoutOverlay() override {}
    void presentSearch() override {}
};

} // namespace orvane
