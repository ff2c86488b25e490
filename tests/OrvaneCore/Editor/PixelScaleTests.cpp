/*
 * Checks how a resolution in dots per inch becomes a pixel scale.
 */
#include "OrvaneCore/Editor/PixelScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;

TEST(PixelScale, PixelsPerPointFromAResolutionToTheNearestHalfAboveOne) {
    // The resolution is divided by 72 and rounded to the nearest half: 100 / 72 = 1.39 gives 1.5.
    // 80 / 72 = 1.11 rounds to 1, and a result not above 1 counts as no scale.
    const std::pair<std::optional<double>, std::optional<double>> cases[] = {
        {144, 2},           {216, 3},           {100, 1.5},          {108, 1.5},          {96, 1.5},
        {73, std::nullopt}, {72, std::nullopt},
        {80, std::nullopt}, {72.5, std::nullopt}, {std::nullopt, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt}, {std::nan(""), std::nullopt}};
    for (const auto& [dpi, scale] : cases) EXPECT_EQ(PixelScale::pixelsPerPoint(dpi), scale) << dpi.value_or(-1);
}
