#include "OrvaneCore/Brand/BrandNumberText.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(BrandNumberText, PercentagesAndDegreesAreWholeAndWrittenAsTheLanguageWritesThem) {
    struct Case {
        double value;
        std::string locale, percent;
    };
    // French and German keep the sign on the number's line with a no-break space.
    const std::vector<Case> cases{
        {0.07, "en_US", "7%"},
        {0.6, "en_US", "60%"},
        {0.356, "fr_FR", "36\u00A0%"},
        {1.35, "de_DE", "135\u00A0%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BrandNumberText::percent(c.value, c.locale), c.percent) << c.locale;
    EXPECT_EQ(BrandNumberText::degrees(135, "en_US"), "135°");
    EXPECT_EQ(BrandNumberText::degrees(359.6, "en_US"), "360°");
}
