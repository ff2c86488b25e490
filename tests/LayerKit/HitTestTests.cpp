#include "LayerKit/Layers/Layer.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace layerkit;

namespace {

std::shared_ptr<Layer> box(QRectF frame) {
    auto layer = Layer::make();
    layer->setFrame(frame);
    return layer;
}

} // namespace

TEST(HitTest, PointsFindTheDeepestLayerThroughScaleAndRotation) {
    const auto root = box({0, 0, 400, 300});
    const auto card = box({100, 100, 100, 50});  // centre (150, 125)
    const auto pill = box({60, 0, 40, 20});
    card->addSublayer(pill);
    root->addSublayer(card);
    card->setTransform(Transform{2, 2, std::numbers::pi / 2, 0, 0});
    // Doubled and turned a quarter about its centre (150, 125): it spans x 100…200 and y 25…225.
    EXPECT_EQ(root->hitTest({150, 40}), card.get());
    EXPECT_EQ(root->hitTest({60, 125}), root.get());  // inside the card doubled but not turned
    // The pill's centre (80, 10) lies (30, −15) from the card's anchor: doubled (60, −30), turned (30, 60).
    const QPointF pillCentre = pill->convertPoint({20, 10}, nullptr);
    EXPECT_NEAR(pillCentre.x(), 180, 1e-9);
    EXPECT_NEAR(pillCentre.y(), 185, 1e-9);
    EXPECT_EQ(root->hitTest({180, 185}), pill.get());
    EXPECT_EQ(root->hitTest({180, 185}), root->hitTest(pillCentre));
}

TEST(HitTest, HiddenMaskedAndCollapsedLayersTakeNoPoints) {
    const auto root = box({0, 0, 100, 100});
    const auto clip = box({10, 10, 20, 20});
    const auto spill = box({15, 0, 30, 10});  // reaches beyond its clipping parent
    clip->addSublayer(spill);
    root->addSublayer(clip);
    EXPECT_EQ(root->hitTest({40, 15}), spill.get());
    clip->setMasksToBounds(true);
    EXPECT_EQ(root->hitTest({40, 15}), root.get());
    clip->setHidden(true);
    EXPECT_EQ(root->hitTest({20, 20}), root.get());
    clip->setHidden(false);
    clip->setTransform(Transform::makeScale(0));
    EXPECT_EQ(root->hitTest({20, 20}), root.get());
    EXPECT_EQ(root->hitTest({200, 200}), nullptr);
}
