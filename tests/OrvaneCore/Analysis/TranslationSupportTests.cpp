/*
 * Checks three helpers for drawing a translation over an image: TranslationTarget picks a language
 * the text is not already in, TextFit sizes the text for its box, and PatchColors estimates
 * background and text colour from sampled pixels.
 */
#include "OrvaneCore/Analysis/PatchColors.h"
#include "OrvaneCore/Analysis/TextFit.h"
#include "OrvaneCore/Analysis/TranslationTarget.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(TranslationTarget, LanguageCodes) {
    struct Case { const char* id; const char* code; };
    // Case and the choice of hyphen or underscore do not matter, and empty parts are skipped, as
    // in "__vi__VN". Regions are dropped except for Chinese, where TW and MO select the
    // traditional script and a bare "zh" means the simplified one.
    const Case cases[] = {{"", ""},           {"-", ""},           {"ZH-TW", "zh-hant"}, {"zh_Hant", "zh-hant"},
                          {"zh-Hans-CN", "zh-hans"}, {"zh", "zh-hans"}, {"zh-MO", "zh-hant"}, {"en-US", "en"},
                          {"pt_BR", "pt"},    {"sr-Latn", "sr"},  {"__vi__VN", "vi"}};
    for (const auto& c : cases) EXPECT_EQ(TranslationTarget::languageCode(c.id), c.code) << c.id;
    EXPECT_TRUE(TranslationTarget::sameLanguage("pt-BR", "pt_PT"));
    EXPECT_FALSE(TranslationTarget::sameLanguage("zh-TW", "zh-CN"));
}

TEST(TranslationTarget, ChoosesALanguageTheTextIsNotIn) {
    using TranslationTarget::target;
    // The first choice wins unless the text is already in it, then the second does. If neither is
    // usable, there is no target.
    EXPECT_EQ(target("de", "en", std::string("fr")), "de");
    EXPECT_EQ(target("de", "en", std::string("de-AT")), "en");
    EXPECT_EQ(target("", "en", std::string("en")), std::nullopt);
    EXPECT_EQ(target("en", "vi", std::string("en-GB")), "vi");
    // The choice is returned as it was given, not reduced to the code used for comparing.
    EXPECT_EQ(target("pt-BR", "en", std::nullopt), "pt-BR");
    EXPECT_EQ(target("", "vi-VN", std::string("ja")), "vi-VN");
    // A French text with French chosen goes into English; Chinese scripts are languages apart.
    EXPECT_EQ(target("fr", "en", std::string("fr")), "en");
    EXPECT_EQ(target("zh-Hant", "en", std::string("zh-Hans")), "zh-Hant");
    EXPECT_EQ(target("zh-TW", "en", std::string("zh-Hant")), "en");
}

TEST(TextFit, ShrinksToTheBoxButNotBelowTheFloor) {
    // The natural size is 0.86 of the height: 20 gives 17.2. The text then takes only 8.6, and the
    // width stays that of the box.
    auto fits = TextFit::fit(0.5, 100, 20, 6, 0.5);
    EXPECT_DOUBLE_EQ(fits.fontSize, 17.2);
    EXPECT_DOUBLE_EQ(fits.width, 100);
    // Fitting needs 100 / 20 = 5, below the floor of half of 17.2. The size stops at 8.6 and the
    // width grows to 20 × 8.6 = 172.
    auto wide = TextFit::fit(20, 100, 20, 6, 0.5);
    EXPECT_DOUBLE_EQ(wide.fontSize, 8.6);
    EXPECT_DOUBLE_EQ(wide.width, 172);
    // The natural 4.3 is lifted to the minimum of 6.
    EXPECT_DOUBLE_EQ(TextFit::fit(0.5, 100, 5, 6, 0.5).fontSize, 6);
    EXPECT_EQ(TextFit::fit(0, 50, 10, 6, 0.5), (TextFit::Result{8.6, 50}));
    auto shrunk = TextFit::fit(10, 100, 20, 6, 0.5); // fits at 10, above the floor 8.6
    EXPECT_EQ(shrunk, (TextFit::Result{10, 100}));
}

TEST(PatchColors, BackgroundIsThePerChannelMedian) {
    EXPECT_EQ(PatchColors::background({}), SRGBColor::white());
    // The reds sort to 0.1, 0.2, 0.9. A mean would give 0.4, so one stray sample would shift the
    // background.
    auto bg = PatchColors::background({{0.1, 0.5, 0.5}, {0.9, 0.5, 0.5}, {0.2, 0.5, 0.5}});
    EXPECT_DOUBLE_EQ(bg.red, 0.2);
}

TEST(PatchColors, TextAveragesTheSamplesThatStandOut) {
    // Neither sample differs enough from white, so the contrasting fallback is used.
    EXPECT_EQ(PatchColors::text({{0.97, 0.97, 0.97}, {0.95, 0.95, 0.95}}, SRGBColor::white()), SRGBColor::black());
    EXPECT_EQ(PatchColors::text({}, SRGBColor::black()), SRGBColor::white());
    // Ten samples: only the one farthest from the background counts.
    std::vector<SRGBColor> ten(9, SRGBColor{0.9, 0.9, 0.9});
    ten.push_back({0.2, 0.0, 0.0});
    EXPECT_EQ(PatchColors::text(ten, SRGBColor::white()), (SRGBColor{0.2, 0.0, 0.0}));
    // Forty samples: six are averaged.
    std::vector<SRGBColor> forty(34, SRGBColor{0.95, 0.95, 0.95});
    // The six dark samples are averaged together: blue is (3 × 0 + 3 × 0.3) / 6 = 0.15. Counting
    // any of the 34 light ones would raise every channel.
    for (int i = 0; i < 3; ++i) forty.push_back({0, 0, 0});
    for (int i = 0; i < 3; ++i) forty.push_back({0, 0, 0.3});
    EXPECT_EQ(PatchColors::text(forty, SRGBColor::white()), (SRGBColor{0, 0, 0.15}));
}
