#include "OrvaneCore/Privacy/RedactorStyle.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(RedactorStyle, RawValuesMatchExactly) {
    EXPECT_EQ(fromRaw<Redactor::Style>("blur"), Redactor::Style::blur);
    EXPECT_EQ(fromRaw<Redactor::Style>("black"), Redactor::Style::black);
    EXPECT_EQ(fromRaw<Redactor::Style>("Black"), std::nullopt);
    EXPECT_EQ(toRaw(Redactor::Style::black), "black");
}
