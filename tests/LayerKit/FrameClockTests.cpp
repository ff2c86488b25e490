#include "LayerKit/Animation/BasicAnimation.h"
#include "LayerKit/Layers/Layer.h"
#include "LayerKit/Render/FrameClock.h"
#include "Support/ManualMediaClock.h"

#include <gtest/gtest.h>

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
