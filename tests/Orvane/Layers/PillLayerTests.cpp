#include "LayerKit/Layers/TextLayer.h"
#include "Orvane/Layers/PillLayer.h"
#include "OrvaneSystem/GuiApplication.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;

TEST(PillLayer, SizesItselfToItsText) {
    orvane::test::ensureGuiApplication();
    const auto empty = PillLayer::make();
    EXPECT_EQ(empty->fontSize(), 11);
    empty->configure("", 11, 2);
    EXPECT_EQ(empty->bounds(), QRectF(0, 0, 20, 21));
    EXPECT_EQ(empty->cornerRadius(), 10.5);

    const auto copied = PillLayer::make();
    copied->configure("Copied", 11.5, 2);
    EXPECT_EQ(copied->bounds().height(), 22);
    // 11 points of room each side of the text above 11 points, 10 at 11.
    EXPECT_EQ(copied->bounds().width(),
              std::ceil(layerkit::TextLayer::textWidth("Copied", copied->label()->font(), 11.5)) + 22);
    EXPECT_EQ(copied->label()->frame(), QRectF(0, (22 - 1.25 * 11.5) / 2, copied->bounds().width(), 1.3 * 11.5));
    EXPECT_EQ(copied->label()->alignment(), layerkit::TextLayer::Alignment::center);
}

TEST(PillLayer, TheSameTextAgainChangesNothingButAnUnsizedPillIsSized) {
    orvane::test::ensureGuiApplication();
    const auto pill = PillLayer::make();
    pill->configure("Pin", 11, 1);
    pill->setPosition({40, 10});
    const auto version = pill->version();
    pill->setText("Pin");
    EXPECT_EQ(pill->version(), version);
    pill->setText("Unpin");
    EXPECT_GT(pill->bounds().width(), 0);
    EXPECT_EQ(pill->position(), QPointF(40, 10));  // it grows about its anchor

    // A label already showing the text, on a pill never sized, still sizes the pill.
    const auto fresh = PillLayer::make();
    fresh->label()->setText("Put out");
    fresh->setText("Put out");
    EXPECT_GT(fresh->bounds().width(), 20);
}
