#pragma once
#include <QColor>
#include <QPointF>

#include <array>
#include <memory>

namespace layerkit {
class Layer;
class GradientLayer;
} // namespace layerkit

namespace orvane {

// A card's lantern look: two soft shadows under it, a translucent glass body with a white
// highlight running down from its top edge, and a warm wash of light inside. Not a layer itself:
// it makes and styles five layers that its card adds, below everything else, in the order
// shadowFar, shadowNear, glass (which holds highlight, then wash). Main thread only; its functions
// set layer values without transactions of their own.
class LanternGlass {
public:
    struct ShadowSpec {
        QPointF offset;
        double radius;
        double opacity;
    };
    // The far and the near shadow at rest; the fly-in's card copies them.
    static constexpr std::array<ShadowSpec, 2> shadowSpecs{{{{0, 10}, 12, 0.26}, {{0, 2}, 2.5, 0.16}}};

    struct LightOpacities {
        float glow;
        float wash;
        float dim;
    };

    explicit LanternGlass(double scale);

    const std::shared_ptr<layerkit::Layer> shadowFar;
    const std::shared_ptr<layerkit::Layer> shadowNear;
    const std::shared_ptr<layerkit::Layer> glass;
    const std::shared_ptr<layerkit::GradientLayer> highlight;
    const std::shared_ptr<layerkit::Layer> wash;

    void layout(double width, double height, double cornerRadius);
    void applyTheme(bool isDark);
    void setHovered(bool hovered);

    // A card's hook: warm and glowing when lit (a pinned or floating lantern), pale otherwise.
    static void styleHook(layerkit::Layer& hook, bool isDark, bool lit);
    // The opacities of the glow, the wash and the dark overlay that show light level `level`
    // (1 fully lit; flares go above) at warmth 0 … 1.
    static LightOpacities lightOpacities(bool isDark, double level, double warmth);
};

} // namespace orvane
