/*
 * Checks the damped spring behind the strip's movements, first as a plain function of time, then
 * as a layer animation. The solver tests sample `solveDampedSpring` directly, released from 1 or
 * −1 towards a rest at 0, so a position reads as the share of the way still to go. The later tests
 * check that `makeSpringAnimation` carries the same constants and lasts long enough, and that keys
 * from `springKey` let `removeAnimations` take a whole family off a layer.
 */
#include "LayerKit/Animation/BasicAnimation.h"
#include "LayerKit/Layers/Layer.h"
#include "Orvane/Strip/Springs.h"
#include "Support/ManualMediaClock.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;

TEST(Springs, TheSolverStartsWhereItIsReleased) {
    for (auto [x0, v0] : {std::pair{1.0, 0.0}, std::pair{-1.0, 0.0}, std::pair{0.3, -4.0}}) {
        const SpringState s = solveDampedSpring(0, x0, v0, 170, 22, 1);
        EXPECT_DOUBLE_EQ(s.position, x0);
        EXPECT_NEAR(s.velocity, v0, 1e-12);
    }
}

TEST(Springs, TheStripsSpringHardlyOvershootsAndTheSwayRings) {
    // Stiffness 170, damping 22 (ζ ≈ 0.84): never below −0.01 on its way to rest.
    double lowest = 1;
    for (double t = 0; t <= 2; t += 0.001) lowest = std::min(lowest, solveDampedSpring(t, 1, 0, 170, 22, 1).position);
    EXPECT_GT(lowest, -0.01);
    EXPECT_LT(std::abs(solveDampedSpring(1.5, 1, 0, 170, 22, 1).position), 1e-4);
    // The sway (34, 3.6; ζ ≈ 0.31) crosses its rest point several times.
    int crossings = 0;
    double previous = 1;
    for (double t = 0; t <= 3; t += 0.001) {
        const double x = solveDampedSpring(t, 1, 0, 34, 3.6, 1).position;
        // Counts changes of sign between samples 1 ms apart. A half swing takes about 0.57 s and
        // the first crossing comes at about 0.34 s, so five fall within the 3 s.
        if ((x < 0) != (previous < 0)) ++crossings;
        previous = x;
    }
    EXPECT_GE(crossings, 4);
}

TEST(Springs, TheFlyInEndsItsFlightJustPastTheSlot) {
    // Progress is 1 plus the spring released at −1: past 1 at 0.75 s, settled by its envelope time.
    EXPECT_NEAR(1 + solveDampedSpring(0.75, -1, 0, 55, 11.5, 1).position, 1.0184547, 1e-7);
    // The envelope decays at 11.5 / 2 = 5.75 a second, so it is down to a thousandth after
    // ln(1000) / 5.75 ≈ 1.2 s.
    EXPECT_NEAR(1 + solveDampedSpring(std::log(1000) / 5.75, -1, 0, 55, 11.5, 1).position, 1, 2e-3);
}

TEST(Springs, TheAnimationIsAdditiveAndLastsItsSettlingTime) {
    // Being additive, it starts 40 points left of the layer's own position and fades to no offset
    // at all.
    const auto spring = makeSpringAnimation("position", QPointF(-40, 0), QPointF(0, 0), 170, 22, 1);
    EXPECT_TRUE(spring.additive);
    EXPECT_EQ(spring.keyPath.text(), "position");
    EXPECT_DOUBLE_EQ(spring.duration, spring.settlingDuration());
    EXPECT_DOUBLE_EQ(spring.initialVelocity, 0);
    EXPECT_EQ(spring.mass, 1);
    EXPECT_EQ(spring.stiffness, 170);
    EXPECT_EQ(spring.damping, 22);
    // After its settling time the spring is within a thousandth of the change of rest.
    EXPECT_LT(std::abs(solveDampedSpring(spring.duration, 1, 0, 170, 22, 1).position), 1.001e-3);
}

TEST(Springs, AFamilyIsCancelledByItsPrefixAndADotOnly) {
    orvane::test::ManualAnimationTime time;
    const auto layer = layerkit::Layer::make();
    removeAnimations("drop", *layer);  // nothing to remove
    const std::string first = springKey("drop"), second = springKey("drop");
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.starts_with("drop."));
    layer->addAnimation(makeSpringAnimation("position.y", -30.0, 0.0, 170, 22, 1), first);
    layer->addAnimation(makeSpringAnimation("position.y", -10.0, 0.0, 170, 22, 1), second);
    // Shares the letters of the family but has no dot after them, so a bare prefix match would
    // wrongly remove it.
    layer->addAnimation(layerkit::BasicAnimation("opacity", 0.0, 1.0, 1), "dropped");
    layer->addAnimation(layerkit::BasicAnimation("opacity", 0.0, 1.0, 1), "slide.x");
    removeAnimations("drop", *layer);
    EXPECT_EQ(layer->animationKeys(), (std::vector<std::string>{"dropped", "slide.x"}));
}
