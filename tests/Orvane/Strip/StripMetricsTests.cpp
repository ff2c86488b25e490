/*
 * Checks the strip's measures and colours as plain values, without an application or a window. The
 * metrics tests cover the fixed numbers of each lantern size and the way a picture's aspect ratio
 * becomes a card width at a fixed height. The theme test covers the glow colour over warmth and
 * season, and the fixed colours.
 */
#include "Orvane/Strip/StripMetrics.h"
#include "Orvane/Strip/StripTheme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;

TEST(StripMetrics, EachLanternSizeHasItsMeasures) {
    EXPECT_EQ(StripMetrics::forSize(LanternSize::small), (StripMetrics{{100, 77}, 5, 12, 8}));
    EXPECT_EQ(StripMetrics::forSize(LanternSize::medium), (StripMetrics{{128, 99}, 6, 14, 9}));
    EXPECT_EQ(StripMetrics::forSize(LanternSize::large), (StripMetrics{{168, 130}, 7, 16, 10}));
    EXPECT_EQ(StripMetrics{}, StripMetrics::forSize(LanternSize::medium));
}

TEST(StripMetrics, ACardTakesThePicturesShapeWithinItsBounds) {
    const StripMetrics medium = StripMetrics::forSize(LanternSize::medium);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // No ratio, zero, a negative, infinity and NaN can't give a width, so each falls back to the
    // base card.
    for (std::optional<double> odd : {std::optional<double>{}, std::optional(0.0), std::optional(-2.0),
                                      std::optional(inf), std::optional(nan)})
        EXPECT_EQ(medium.cardSizeFor(odd), QSizeF(128, 99));
    struct Case {
        double aspect;
        double width;
    };
    // The widths fit a picture 11 points smaller than the card each way: 88 × 1.5 + 11 = 143 and
    // 88 × 1 + 11 = 99. Ratio 4 would give 363 and is held at 200; ratio 0.1 would give about 20
    // and is raised to 50.
    for (const Case& c : {Case{4, 200}, Case{0.1, 50}, Case{1.5, 143}, Case{1, 99}})
        EXPECT_EQ(medium.cardSizeFor(c.aspect), QSizeF(c.width, 99)) << c.aspect;
    // Small cards: bounds round(100 × 50 / 128) = 39 and round(100 × 200 / 128) = 156.
    const StripMetrics small = StripMetrics::forSize(LanternSize::small);
    EXPECT_EQ(small.cardSizeFor(0.01).width(), 39);
    EXPECT_EQ(small.cardSizeFor(100).width(), 156);
}

TEST(StripTheme, TheGlowColourStepsWithWarmthAndShiftsWithTheSeason) {
    struct Case {
        double warmth;
        std::optional<Season> season;
        int green, blue;
    };
    // Warmth outside 0 to 1 acts as the nearer end: 7 gives the colour of 1, and -3 that of 0. Tet
    // takes 50 off green and 40 off blue at both ends (226 to 176, 46 to 6), while midAutumn moves
    // the two ends by different amounts.
    const Case cases[] = {
        {0, {}, 226, 170},    {1, {}, 136, 46},   {7, {}, 136, 46},   {0.5, {}, 164, 86},
        {-3, {}, 226, 170},   {0.2, {}, 192, 126}, {0.8, {}, 150, 66},
        {0, Season::midAutumn, 236, 150}, {1, Season::midAutumn, 150, 110},
        {0, Season::tet, 176, 130},       {1, Season::tet, 86, 6},
    };
    for (const Case& c : cases) {
        const QColor colour = StripTheme::glowColor(c.warmth, c.season);
        EXPECT_EQ(colour, QColor(255, c.green, c.blue)) << c.warmth;
        EXPECT_EQ(colour.alpha(), 255);
    }
    EXPECT_EQ(StripTheme::warmLight(), QColor(255, 196, 128));
    EXPECT_EQ(StripTheme::pillText(), QColor(245, 245, 247));
    // rgb() drops the alpha, so the colour is compared here and the opacity on the next line, with
    // a tolerance because QColor stores it as a rounded integer.
    EXPECT_EQ(StripTheme::pillBackground().rgb(), QColor(30, 30, 34).rgb());
    EXPECT_NEAR(StripTheme::pillBackground().alphaF(), 0.84, 1e-4);
    // Equal addresses show that the colour is one lasting object handed out by reference.
    EXPECT_EQ(&StripTheme::warmLight(), &StripTheme::warmLight());
}
