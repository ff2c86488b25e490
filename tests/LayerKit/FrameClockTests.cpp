#include "LayerKit/Animation/BasicAnimation.h"
#include "LayerKit/Animation/KeyframeAnimation.h"
#include "LayerKit/Layers/Layer.h"
#include "LayerKit/Render/FrameClock.h"
#include "Support/ManualMediaClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>

using namespace layerkit;

TEST(FrameClock, AsksForFramesOnlyForChangesAndWhileAnimationsRun) {
    orvane::test::ManualAnimationTime time;
    int asked = 0;
    FrameClock clock([&] { ++asked; });
    const auto root = Layer::make();
    const auto card = Layer::make();
    root->addSublayer(card);
    clock.attach(root);
    EXPECT_EQ(asked, 1);  // the first picture
    clock.beginFrame();
    clock.endFrame();
    EXPECT_EQ(asked, 1);  // idle: nothing more

    card->setOpacity(0.5);
    card->setPosition({3, 4});  // one frame for both changes
    EXPECT_EQ(asked, 2);
    clock.beginFrame();
    clock.endFrame();
    EXPECT_EQ(asked, 2);

    card->addAnimation(BasicAnimation("opacity", 0.0, 1.0, 1), "fade");
    EXPECT_EQ(asked, 3);
    time.clock().advance(0.1);
    clock.beginFrame();
    time.clock().advance(0.02);  // a slow frame: the next is asked for at once
    clock.endFrame();
    EXPECT_EQ(asked, 4);
    time.clock().advance(1);  // the animation ends and leaves the layer: one last frame
    EXPECT_EQ(asked, 4);      // already pending
    clock.beginFrame();
    clock.endFrame();
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(clock.framesRequested(), 4);
}

TEST(FrameClock, AWindowThatCannotDrawHearsOfEveryChangeButNotOfRunningAnimations) {
    orvane::test::ManualAnimationTime time;
    int asked = 0;
    FrameClock clock([&] { ++asked; });
    const auto root = Layer::make();
    const auto card = Layer::make();
    root->addSublayer(card);
    clock.attach(root);
    EXPECT_EQ(asked, 1);
    clock.skipFrame();
    card->addAnimation(BasicAnimation("opacity", 0.0, 1.0, 1), "fade");
    EXPECT_EQ(asked, 2);
    clock.skipFrame();
    time.clock().advance(0.5);  // the fade runs on, unseen: no frame is asked for it
    EXPECT_EQ(asked, 2);
    card->setPosition({3, 4});  // every later change is heard, so the hidden window can make it ready
    EXPECT_EQ(asked, 3);
    clock.skipFrame();
    card->setOpacity(0.5);
    EXPECT_EQ(asked, 4);
}

TEST(FrameClock, PacesFramesAtTheRateTheRunningAnimationsNeed) {
    orvane::test::ManualAnimationTime time;
    FrameClock clock([] {});
    const auto root = Layer::make();
    const auto glow = Layer::make(), card = Layer::make(), inner = Layer::make();
    root->addSublayer(glow);
    root->addSublayer(card);
    card->addSublayer(inner);
    clock.attach(root);
    const double now = time.clock().now();
    EXPECT_FALSE(clock.pace(now));

    // A slow light curve alone: its own rate; one faster than the clock: the clock's.
    BasicAnimation breathe("opacity", 0.2, 0.6, 1.7);
    breathe.repeatCount = Animation::endless;
    breathe.framesPerSecond = 20;
    glow->addAnimation(breathe, "breathe");
    EXPECT_DOUBLE_EQ(*clock.pace(now), 1.0 / 20);
    BasicAnimation flicker("opacity", 0.0, 1.0, 0.5);
    flicker.framesPerSecond = 240;
    inner->addAnimation(flicker, "flicker");
    EXPECT_DOUBLE_EQ(*clock.pace(now), 1.0 / 60);
    inner->removeAnimation("flicker");
    EXPECT_DOUBLE_EQ(*clock.pace(now), 1.0 / 20);

    // A motion that asks for every frame sets the pace while it runs, deep in the tree or not.
    inner->addAnimation(BasicAnimation("position.x", 0.0, 10.0, 0.3), "slide");
    EXPECT_DOUBLE_EQ(*clock.pace(now), 1.0 / 60);
    time.clock().advance(0.5);
    EXPECT_DOUBLE_EQ(*clock.pace(time.clock().now()), 1.0 / 20);

    // Gone with the layer that holds it.
    glow->removeFromSuperlayer();
    EXPECT_FALSE(clock.pace(time.clock().now()));
    card->addSublayer(glow);
    EXPECT_DOUBLE_EQ(*clock.pace(time.clock().now()), 1.0 / 20);
    glow->removeAllAnimations();
    EXPECT_FALSE(clock.pace(time.clock().now()));
}

// A breath asks for frames as its curve moves: the full rate on its flanks, a third or less at its
// crest and trough, and no frame moves the opacity by much more than the visible step.
TEST(FrameClock, ASlowCurveAsksForFewerFramesWhereItTurns) {
    orvane::test::ManualAnimationTime time;
    FrameClock clock([] {});
    const auto root = Layer::make(), glow = Layer::make();
    root->addSublayer(glow);
    clock.attach(root);
    const double period = 1.7, step = 2.0 / 255;
    const auto opacityAt = [&](double t) { return 0.4 + 0.07 * std::sin(2 * std::numbers::pi * t / period); };
    KeyframeAnimation breath{KeyPath("opacity")};
    for (int j = 0; j <= 51; ++j) breath.values.emplace_back(opacityAt(j * period / 51));
    breath.duration = period;
    breath.repeatCount = Animation::endless;
    breath.framesPerSecond = 30;
    const double start = time.clock().now();
    const auto framesOverAPeriod = [&](double& largestChange) {
        int frames = 0;
        largestChange = 0;
        for (double t = start; t < start + period; ++frames) {
            const double next = t + *clock.pace(t);
            largestChange = std::max(largestChange, std::abs(opacityAt(next - start) - opacityAt(t - start)));
            t = next;
        }
        return frames;
    };

    // Without a visible step: the full rate throughout.
    glow->addAnimation(breath, "breathe");
    double largest = 0;
    EXPECT_NEAR(framesOverAPeriod(largest), 51, 1);

    breath.visibleStep = step;
    glow->addAnimation(breath, "breathe");
    EXPECT_NEAR(*clock.pace(start), 1.0 / 30, 1e-9);                  // the steepest point
    EXPECT_GE(*clock.pace(start + period / 4), 1.0 / 10);     // the crest
    EXPECT_GE(*clock.pace(start + 3 * period / 4), 1.0 / 10); // the trough
    const int frames = framesOverAPeriod(largest);
    EXPECT_LE(frames, 40);
    EXPECT_GE(frames, 25);
    EXPECT_LE(largest, 1.5 * step);
}

// A swing that dies away over seconds: frames come while it moves the far end by more than the
// step, never more than one a step, and its long tail, which moves it less than that in a second,
// asks for next to none.
TEST(FrameClock, ASwingDyingAwayAsksForFramesOnlyWhileItMovesByAStep) {
    orvane::test::ManualAnimationTime time;
    FrameClock clock([] {});
    const auto root = Layer::make(), hang = Layer::make();
    root->addSublayer(hang);
    clock.attach(root);
    const double duration = 4, step = 0.003;
    const auto angleAt = [](double t) { return 0.03 * std::exp(-1.8 * t) * std::sin(5.5 * t); };
    KeyframeAnimation swing{KeyPath("transform.rotation.z")};
    for (int j = 0; j <= 240; ++j) swing.values.emplace_back(angleAt(j * duration / 240));
    swing.duration = duration;
    swing.framesPerSecond = 60;
    swing.visibleStep = step;
    hang->addAnimation(swing, "sway");
    const double start = time.clock().now();
    int frames = 0, tail = 0;
    double largest = 0;
    for (double t = start; t < start + duration; ++frames) {
        const double next = t + *clock.pace(t);
        largest = std::max(largest, std::abs(angleAt(next - start) - angleAt(t - start)));
        if (t - start > 2) ++tail;
        t = next;
    }
    EXPECT_LT(*clock.pace(start), 1.0 / 50);  // swinging fastest
    EXPECT_LE(largest, 1.05 * step);
    EXPECT_LE(frames, 40);  // 240 at the full rate
    EXPECT_LE(tail, 3);
}

// Nothing below a layer that shows nothing is seen: what moves there asks for no frame, while the
// layer's own fade back in does.
TEST(FrameClock, NothingMovingBelowALayerThatShowsNothingAsksForAFrame) {
    orvane::test::ManualAnimationTime time;
    FrameClock clock([] {});
    const auto root = Layer::make(), behind = Layer::make(), glow = Layer::make();
    root->addSublayer(behind);
    behind->addSublayer(glow);
    clock.attach(root);
    BasicAnimation breathe("opacity", 0.2, 0.6, 1.7);
    breathe.repeatCount = Animation::endless;
    breathe.framesPerSecond = 20;
    glow->addAnimation(breathe, "breathe");
    const double now = time.clock().now();
    EXPECT_TRUE(clock.pace(now));
    behind->setOpacity(0);
    EXPECT_FALSE(clock.pace(now));
    behind->setOpacity(1);
    behind->setHidden(true);
    EXPECT_FALSE(clock.pace(now));
    behind->setHidden(false);
    behind->setOpacity(0);
    behind->addAnimation(BasicAnimation("opacity", 0.0, 1.0, 0.2), "cluster");
    EXPECT_NEAR(*clock.pace(now), 1.0 / 60, 1e-9);
}

// The count of animated layers below each layer lets a still subtree be passed over: it follows
// animations as they come, end and go, and layers as they move between superlayers and masks.
TEST(FrameClock, EachLayerKnowsHowManyLayersBelowItAnimate) {
    orvane::test::ManualAnimationTime time;
    const auto root = Layer::make(), card = Layer::make(), badge = Layer::make(), mask = Layer::make();
    root->addSublayer(card);
    card->addSublayer(badge);
    const auto counts = [&] {
        return std::tuple(root->animatedLayersBelow(), card->animatedLayersBelow(), badge->animatedLayersBelow(),
                          mask->animatedLayersBelow());
    };
    EXPECT_EQ(counts(), std::tuple(0u, 0u, 0u, 0u));
    badge->addAnimation(BasicAnimation("opacity", 0.0, 1.0, 1), "fade");
    badge->addAnimation(BasicAnimation("position.x", 0.0, 1.0, 2), "slide");
    EXPECT_EQ(counts(), std::tuple(1u, 1u, 1u, 0u));
    mask->addAnimation(BasicAnimation("opacity", 0.0, 1.0, 3), "fade");
    card->setMask(mask);
    EXPECT_EQ(counts(), std::tuple(2u, 2u, 1u, 1u));
    card->addAnimation(BasicAnimation("opacity", 0.0, 1.0, 1));
    EXPECT_EQ(counts(), std::tuple(3u, 3u, 1u, 1u));

    // Ended and retired; one that stays past its end no longer counts.
    time.clock().advance(1.5);
    EXPECT_EQ(counts(), std::tuple(2u, 2u, 1u, 1u));
    BasicAnimation held("opacity", 0.0, 1.0, 0.5);
    held.fillMode = FillMode::forwards;
    held.removedOnCompletion = false;
    card->addAnimation(held, "held");
    EXPECT_EQ(counts(), std::tuple(3u, 3u, 1u, 1u));
    time.clock().advance(1);
    EXPECT_EQ(counts(), std::tuple(1u, 1u, 0u, 1u));

    // Moved out, replaced as mask, put back elsewhere.
    badge->addAnimation(BasicAnimation("opacity", 0.0, 1.0, 5), "fade");
    badge->removeFromSuperlayer();
    EXPECT_EQ(counts(), std::tuple(1u, 1u, 1u, 1u));
    card->setMask(nullptr);
    EXPECT_EQ(counts(), std::tuple(0u, 0u, 1u, 1u));
    root->addSublayer(badge);
    card->setMask(mask);
    EXPECT_EQ(counts(), std::tuple(2u, 1u, 1u, 1u));
    card->addSublayer(badge);  // from the root to the card
    EXPECT_EQ(counts(), std::tuple(2u, 2u, 1u, 1u));
    badge->removeAllAnimations();
    mask->removeAnimation("fade");
    EXPECT_EQ(counts(), std::tuple(0u, 0u, 0u, 0u));
}
