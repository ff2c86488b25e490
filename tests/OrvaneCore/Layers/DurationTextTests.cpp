/*
 * Checks the text formatDuration makes from a number of seconds, from zero up to ten hours and for
 * input that is no usable length.
 */
#include "OrvaneCore/Layers/DurationText.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

using namespace orvane;

TEST(DurationText, MinutesBelowAnHourThenHours) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Rounding comes before the choice of form: 3599.5 becomes 3600 and reads "1:00:00", not
    // "60:00".
    const std::vector<std::pair<double, std::string>> cases{
        {0, "0:00"},         {0.4, "0:00"},       {0.5, "0:01"},    {65.4, "1:05"},     {95, "1:35"},
        {59.5, "1:00"},      {3599.4, "59:59"},   {3599.5, "1:00:00"}, {3600, "1:00:00"}, {3725, "1:02:05"},
        {36000, "10:00:00"}, {nan, "0:00"},       {inf, "0:00"},    {-inf, "0:00"},     {-5, "0:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(formatDuration(seconds), text) << seconds;
}
