/*
 * Checks how make turns a line's box, in fractions measured from the bottom, into pixels from the
 * top, then picks a font size and a padded plate for the translated text. Text length is given in
 * multiples of the font size.
 */
#include "OrvaneCore/Analysis/TranslationPlate.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(TranslationPlate, ALineFiftyPixelsHighShrinksItsTextToHalfThenWidensThePlate) {
    // 200 × 50 pixels at (100, 50) from the top of a 1000 × 500 image.
    const Rect box{0.1, 0.8, 0.2, 0.1};
    // At the natural 43 this text is 600 wide. Fitting it into 200 would need about 14.3, below
    // the floor of 21.5, so it is set at 21.5 and the plate grows to about 300 plus 7 of padding
    // on each side.
    const double tooLong = 3 * 200 / 43.0; // three times what fits at the natural size
    const auto p = TranslationPlate::make(box, 1000, 500, tooLong);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->line.x, 100, 1e-9);
    EXPECT_NEAR(p->line.y, 50, 1e-9);
    EXPECT_NEAR(p->line.width, 200, 1e-9);
    EXPECT_NEAR(p->line.height, 50, 1e-9);
    EXPECT_EQ(p->pad, 7);
    EXPECT_EQ(p->band, 10);
    EXPECT_DOUBLE_EQ(p->fontSize, 21.5);
    EXPECT_NEAR(p->plate.x, 93, 1e-9);
    EXPECT_NEAR(p->plate.y, 50 - 4.2, 1e-9);
    EXPECT_NEAR(p->plate.width, std::ceil(21.5 * tooLong) + 14, 1e-9);
    EXPECT_NEAR(p->plate.height, 50 + 8.4, 1e-9);
    // A short text keeps the natural size and the box's width.
    EXPECT_NEAR(TranslationPlate::make(box, 1000, 500, 1)->fontSize, 43, 1e-9);
    EXPECT_NEAR(TranslationPlate::make(box, 1000, 500, 0)->plate.width, 214, 1e-9);
}

TEST(TranslationPlate, PlatesStayInsideTheRightEdgeAndTinyLinesAreSkipped) {
    // At 21.5 the text is 215 wide and the plate 229. Starting at 793 it would end at 1022, so it
    // moves left.
    const auto nearEdge = TranslationPlate::make(Rect{0.8, 0.8, 0.15, 0.1}, 1000, 500, 10);
    ASSERT_TRUE(nearEdge);
    EXPECT_NEAR(nearEdge->plate.x + nearEdge->plate.width, 1000, 1e-9);
    EXPECT_EQ(TranslationPlate::make(Rect{0.1, 0.5, 0.5, 0.1}, 100, 50, 1000)->plate.x, 0) << "wider than the image";
    EXPECT_FALSE(TranslationPlate::make(Rect{0.1, 0.5, 0.5, 0.002}, 1000, 500, 1)) << "1 pixel high";
    EXPECT_FALSE(TranslationPlate::make(Rect{0.1, 0.5, 0.001, 0.1}, 1000, 500, 1)) << "1 pixel wide";
}
