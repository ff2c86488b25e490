/*
 * Checks how a light level turns into glow, wash and dim opacities, how a glass arranges its
 * layers once it is laid out and themed, and how a hook takes on and loses its warm light. The
 * opacities are plain arithmetic, while the glass test depends on the order layout(),
 * applyTheme(), then hovering.
 */
#include "LayerKit/Layers/GradientLayer.h"
#include "Orvane/Layers/LanternGlass.h"
#include "Orvane/Strip/StripTheme.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(LanternGlass, LightLevelsMapToGlowWashAndDim) {
    struct Case {
        bool dark;
        double level, warmth;
        float glow, wash, dim;
    };
    // Traced for the fourth row, level 0.5 and warmth 0.5: the glow is 0.5 / 1.4 = 0.357, the wash
    // weight lies midway between 1 and 0.865, so 0.9325 * 0.5 / 1.2 = 0.389, and the dim is 0.55 *
    // (1 - 0.5) = 0.275.
    const Case cases[] = {
        {true, 1, 0, 1 / 1.4f, 1 / 1.2f, 0},
        {true, 1, 1, 1 / 1.4f, 0.865f / 1.2f, 0},  // the warmer light washes weaker: 0.865 against 1
        {true, 0, 0, 0, 0, 0.55f},
        {true, 0.5, 0.5, 0.5f / 1.4f, 0.9325f * 0.5f / 1.2f, 0.275f},
        {true, 1.4, 0, 1, 1, 0},
        {true, 3, 0, 1, 1, 0},      // nothing grows past 1.4
        {false, 1, 0, 0.45f / 1.4f, 0.7f / 1.2f, 0},
        {false, 5, 0, 0.45f, 0.7f, 0},  // a light strip never passes 0.45 and 0.7
    };
    for (const Case& c : cases) {
        const auto o = LanternGlass::lightOpacities(c.dark, c.level, c.warmth);
        EXPECT_NEAR(o.glow, c.glow, 1e-6) << c.level;
        EXPECT_NEAR(o.wash, c.wash, 1e-6) << c.level;
        EXPECT_NEAR(o.dim, c.dim, 1e-6) << c.level;
    }
}

TEST(LanternGlass, MakesFiveLayersThatHoverAndRestAlike) {
    LanternGlass glass(2);
    glass.layout(128, 99, 14);
    glass.applyTheme(true);
    ASSERT_EQ(glass.glass->sublayers().size(), 2u);
    EXPECT_EQ(glass.glass->sublayers()[0].get(), glass.highlight.get());
    EXPECT_EQ(glass.glass->sublayers()[1].get(), glass.wash.get());
    EXPECT_TRUE(glass.glass->masksToBounds());
    EXPECT_EQ(glass.glass->cornerRadius(), 14);
    EXPECT_EQ(glass.shadowFar->frame(), QRectF(0, 0, 128, 99));
    EXPECT_TRUE(glass.shadowNear->shadowPath().has_value());
    EXPECT_EQ(glass.wash->contentsScale(), 2);
    // rgb() drops the alpha, so this compares the tint alone.
    EXPECT_EQ(glass.glass->backgroundColor().rgb(), QColor(70, 64, 96).rgb());

    // A copy by value, so the hover below cannot change what the resting state is compared with.
    const layerkit::LayerState rest = glass.shadowFar->model();
    const QColor restBorder = glass.glass->borderColor();
    glass.setHovered(true);
    EXPECT_EQ(glass.shadowFar->shadowRadius(), 16);
    EXPECT_EQ(glass.shadowFar->shadowOffset(), QPointF(0, 16));
    EXPECT_NEAR(glass.shadowFar->shadowOpacity(), 0.32, 1e-12);
    glass.setHovered(false);
    EXPECT_EQ(glass.shadowFar->model(), rest);
    EXPECT_EQ(glass.glass->borderColor(), restBorder);

    glass.applyTheme(false);
    EXPECT_NEAR(glass.glass->backgroundColor().alphaF(), 0.58, 1e-3);
    EXPECT_NEAR(glass.highlight->colors().front().alphaF(), 0.4, 1e-3);
}

TEST(LanternGlass, AHookGlowsWarmOnlyWhenLit) {
    const auto hook = layerkit::Layer::make();
    LanternGlass::styleHook(*hook, true, true);
    EXPECT_EQ(hook->backgroundColor(), StripTheme::warmLight());
    EXPECT_EQ(hook->shadowColor(), StripTheme::warmLight());
    EXPECT_NEAR(hook->shadowOpacity(), 0.85, 1e-12);
    EXPECT_EQ(hook->zPosition(), 3);
    // Styling the same layer again shows that the unlit look overwrites the warm one instead of
    // adding to it.
    LanternGlass::styleHook(*hook, false, false);
    EXPECT_NEAR(hook->backgroundColor().alphaF(), 0.95, 1e-3);
    EXPECT_EQ(hook->shadowRadius(), 1);
    EXPECT_EQ(hook->cornerRadius(), 2.5);
}
