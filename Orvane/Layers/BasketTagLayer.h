#pragma once
#include "LayerKit/Layers/Layer.h"
#include "Orvane/Strip/StripTheme.h"

#include <memory>

namespace layerkit {
class TextLayer;
}

namespace orvane {

// The small tag at the old end of the wire that counts the images put out to the basket: a thread
// and a hook like a lantern's, and a rounded card with a tray symbol and "Basket · " with the
// number. It brightens under the pointer and as the user pulls the strip's edge towards it, lights
// in the warm light colour when the pull is complete, and swings on its thread. Hangs by its top
// centre; y grows downward. Main thread only.
class BasketTagLayer : public layerkit::Layer {
public:
    BasketTagLayer();
    ~BasketTagLayer() override;
    static std::shared_ptr<BasketTagLayer> make() { return std::make_shared<BasketTagLayer>(); }

    const StripTheme& theme() const { return theme_; }
    // Stores the theme and the contents scale, then recolours.
    void applyTheme(bool isDark, double scale);
    int count() const { return count_; }
    // Lays the tag out for the count's text when needed; answers whether its width changed, so
    // the strip knows to lay itself out again.
    bool setCount(int count);
    bool isHovered() const { return isHovered_; }
    void setHovered(bool hovered) { isHovered_ = hovered; }
    // 0 at rest, 1 when the pull towards the basket is complete.
    double pullProgress() const { return pullProgress_; }
    void setPullProgress(double progress) { pullProgress_ = progress; }
    // Recolours for the theme, the hover and the pull.
    void updateColors();
    // Swings on the thread from rest at `velocity` degrees per second and settles upright; nothing
    // under Reduce Motion.
    void swing(double velocity);

    const std::shared_ptr<layerkit::Layer>& hang() const { return hang_; }
    const std::shared_ptr<layerkit::Layer>& thread() const { return thread_; }
    const std::shared_ptr<layerkit::Layer>& hook() const { return hook_; }
    const std::shared_ptr<layerkit::Layer>& card() const { return card_; }
    const std::shared_ptr<layerkit::Layer>& icon() const { return icon_; }
    const std::shared_ptr<layerkit::TextLayer>& label() const { return label_; }

private:
    std::shared_ptr<layerkit::Layer> hang_;
    std::shared_ptr<layerkit::Layer> thread_;
    std::shared_ptr<layerkit::Layer> hook_;
    std::shared_ptr<layerkit::Layer> card_;
    std::shared_ptr<layerkit::Layer> icon_;
    std::shared_ptr<layerkit::Layer> iconMask_;
    std::shared_ptr<layerkit::TextLayer> label_;
    StripTheme theme_;
    int count_ = 0;
    bool isHovered_ = false;
    double pullProgress_ = 0;
};

} // namespace orvane
