/*
 * Runs short texts through the language detector's two readings: dominantLanguage, a best guess,
 * and certainLanguage, which gives no answer where the guess is doubtful. Text without words must
 * yield no language, and broken UTF-8 must still be read.
 */
#include "OrvaneSystem/Assistant/LanguageDetector.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(LanguageDetector, NamesTheDominantLanguageOrNoneWhenThereIsNoWordToGoBy) {
    const struct {
        const char* text;
        std::optional<std::string> language;
    } cases[] = {
        {"Xin chào các bạn", "vi"},
        {"The meeting moved to Thursday afternoon, so please bring the quarterly figures and the draft "
         "of the budget proposal with you.",
         "en"},
        {"Die Besprechung wurde auf Donnerstag verschoben, bitte bringen Sie die Zahlen mit.", "de"},
        {"0123456789 42 2026", std::nullopt},
        {"", std::nullopt},
        {"  \n\t ", std::nullopt},
        {"!?… --- ***", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageDetector::dominantLanguage(c.text), c.language) << c.text;
}

// In each case the certain reading either repeats the guess or is empty. One Spanish line is
// guessed as "en" and so must have no certain language; with a second Spanish line both readings
// say "es".
TEST(LanguageDetector, ACertainLanguageIsNeverTheGuessOfAShortLine) {
    const struct {
        const char* text;
        std::optional<std::string> guessed, certain;
    } cases[] = {
        // The guess reads this Spanish line as English.
        {"El perro come pan en la casa grande", "en", std::nullopt},
        {"El perro come pan en la casa grande\nLa casa es muy bonita", "es", "es"},
        {"The weather is lovely today", "en", "en"},
        {"Hôm nay trời rất đẹp và chúng tôi đi chơi", "vi", "vi"},
        {"0123456789", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageDetector::dominantLanguage(c.text), c.guessed) << c.text;
        EXPECT_EQ(LanguageDetector::certainLanguage(c.text), c.certain) << c.text;
    }
}

TEST(LanguageDetector, ReadsMalformedUtf8WithoutFailing) {
    // The bytes 0xFF and 0xFE never occur in valid UTF-8, so the text is malformed in the middle
    // of otherwise plain English.
    const std::string broken = "Good morning everyone, the report is ready \xff\xfe for review today";
    EXPECT_EQ(LanguageDetector::dominantLanguage(broken), "en");
}
