/*
 * Pins down the basket tag's layout, colours and swing in numbers. A count sets the text and, from
 * its width, the frames of the parts; hover and pull feed one brightness that updateColors() turns
 * into border and opacity; a swing becomes a keyframe animation on the hanging layer. Expected
 * widths are computed from the tag's own font and icon, so they hold whatever font is installed.
 */
#include "LayerKit/Animation/KeyframeAnimation.h"
#include "LayerKit/Layers/TextLayer.h"
#include "Orvane/Layers/BasketTagLayer.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Support/FakeMotionPreferences.h"
#include "Support/ManualMediaClock.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

QColor grey(double white, double alpha) { return QColor::fromRgbF(float(white), float(white), float(white), float(alpha)); }

class BasketTags : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApplication(); }
    ManualAnimationTime time_;
    SharedMotionPreferences motion_;
};

} // namespace

TEST_F(BasketTags, TheFirstCountLaysOutAndALongerNumberWidensTheTag) {
    const auto tag = BasketTagLayer::make();
    EXPECT_TRUE(tag->bounds().isEmpty());
    // setCount() reports whether the bounds changed, not whether the text did.
    EXPECT_TRUE(tag->setCount(0)); // the bounds start empty
    EXPECT_EQ(tag->label()->text(), QString::fromUtf8("Basket · 0"));
    const auto version = tag->version();
    EXPECT_FALSE(tag->setCount(0));
    EXPECT_EQ(tag->version(), version);

    const double textWidth = std::ceil(layerkit::TextLayer::textWidth(QString::fromUtf8("Basket · 0"), tag->label()->font(), 12));
    const double iconWidth = tag->icon()->bounds().width();
    // The 17 lies before the text and includes the icon's left margin, the 12 after it. The height
    // is the card's 30 below an offset of 11.5.
    EXPECT_EQ(tag->bounds(), QRectF(0, 0, textWidth + iconWidth + 17 + 12, 41.5));
    EXPECT_EQ(tag->card()->frame(), QRectF(0, 11.5, tag->bounds().width(), 30));
    EXPECT_EQ(tag->label()->frame(), QRectF(iconWidth + 17, 7.5, textWidth + 2, 15.600000000000001));
    EXPECT_EQ(tag->icon()->position(), QPointF(iconWidth / 2 + 11, 15));

    tag->setCount(9);
    EXPECT_TRUE(tag->setCount(10));
    // Digits are all one width, so 10 to 11 keeps the width though the text changes.
    EXPECT_FALSE(tag->setCount(11));
    EXPECT_EQ(tag->label()->text(), QString::fromUtf8("Basket · 11"));
}

TEST_F(BasketTags, HoverAndPullBrightenItAndAFullPullLightsItWarm) {
    const auto tag = BasketTagLayer::make();
    tag->applyTheme(true, 2);
    tag->setCount(3);
    EXPECT_EQ(tag->card()->borderColor(), grey(1, 0.2));
    EXPECT_NEAR(tag->card()->opacity(), 0.62, 1e-9);
    tag->setHovered(true);
    tag->updateColors();
    EXPECT_EQ(tag->card()->borderColor(), grey(1, 0.35));
    // Hover counts as 0.6 of the way from rest to full: 0.62 + 0.6 × 0.38 = 0.848, and for the
    // border 0.2 + 0.6 × 0.25 = 0.35. The larger of hover and pull decides, they don't add up.
    EXPECT_NEAR(tag->card()->opacity(), 0.848, 1e-9);
    tag->setPullProgress(0.3); // the hover's 0.6 wins
    tag->updateColors();
    EXPECT_NEAR(tag->card()->opacity(), 0.848, 1e-9);
    // Kept from the hovered state to show that a full pull warms the hook and the icon but leaves
    // the text's colour alone.
    const QColor text = tag->label()->foregroundColor();
    tag->setPullProgress(1);
    tag->updateColors();
    EXPECT_EQ(tag->card()->borderColor(), grey(1, 0.45));
    EXPECT_NEAR(tag->card()->opacity(), 1, 1e-9);
    EXPECT_EQ(tag->hook()->backgroundColor(), StripTheme::warmLight());
    EXPECT_EQ(tag->icon()->backgroundColor(), StripTheme::warmLight());
    EXPECT_EQ(tag->label()->foregroundColor(), text);
}

TEST_F(BasketTags, ASwingLastsAsItsSpringComputesAndRestsUpright) {
    const auto tag = BasketTagLayer::make();
    tag->setCount(1);
    const auto swingOf = [&](double velocity) {
        tag->swing(velocity);
        return dynamic_cast<const layerkit::KeyframeAnimation*>(tag->hang()->animation("sway"));
    };
    // Both directions and both strengths give exactly 4, so the length no longer grows with
    // velocity here. The values are 60 a second plus the starting one: 4 × 60 + 1 = 241.
    for (double velocity : {25.0, -40.0}) {
        const auto* swing = swingOf(velocity);
        ASSERT_TRUE(swing);
        EXPECT_EQ(swing->duration, 4);
        EXPECT_EQ(swing->values.size(), 241u);
    }
    const auto* gentle = swingOf(1);
    EXPECT_NEAR(gentle->duration, 2.7, 0.01);
    EXPECT_EQ(gentle->values.size(), 162u);
    // Zero velocity still adds an animation, a short one of 0.3 × 60 + 1 = 19 zeros.
    const auto* still = swingOf(0);
    EXPECT_NEAR(still->duration, 0.3, 1e-12);
    EXPECT_EQ(still->values.size(), 19u);
    for (const auto& value : still->values) EXPECT_EQ(std::get<double>(value), 0);
    // The swing lives in the animation alone; the layer's own rotation stays 0, which is where it
    // rests afterwards.
    EXPECT_EQ(tag->hang()->transform().rotation, 0);

    // Clears the earlier swings first, or hasAnimations() could not tell whether the one under
    // reduced motion added anything.
    tag->hang()->removeAllAnimations();
    motion_.fake().setReduceMotion(true);
    tag->swing(-40);
    EXPECT_FALSE(tag->hang()->hasAnimations());
}
