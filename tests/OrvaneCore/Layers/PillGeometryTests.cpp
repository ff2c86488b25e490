/*
 * Checks the size of a pill and the place of its label, both worked out from the text width and
 * the font size.
 */
#include "OrvaneCore/Layers/PillGeometry.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(PillGeometry, SizedToTheTextWithRoundEnds) {
    // An 11-point pill has 10 points each side of its text; the 11.5-point confirmation pill 11.
    const PillGeometry pin = PillGeometry::forText(18.2, 11);
    EXPECT_EQ(pin.width, 39);
    EXPECT_EQ(pin.height, 21);
    EXPECT_EQ(pin.cornerRadius, 10.5);
    EXPECT_EQ(pin.labelFrame.x, 0);
    EXPECT_DOUBLE_EQ(pin.labelFrame.y, 3.625);
    EXPECT_EQ(pin.labelFrame.width, 39);
    EXPECT_DOUBLE_EQ(pin.labelFrame.height, 14.3);

    const PillGeometry copied = PillGeometry::forText(40, 11.5);
    EXPECT_EQ(copied.width, 62);
    EXPECT_EQ(copied.height, 22);
    EXPECT_EQ(copied.cornerRadius, 11);

    // Empty text leaves just the padding, 2 * 10.
    const PillGeometry empty = PillGeometry::forText(0, PillGeometry::defaultFontSize);
    EXPECT_EQ(empty.width, 20);
    EXPECT_EQ(empty.height, 21);
}
