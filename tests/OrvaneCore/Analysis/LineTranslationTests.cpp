#include "OrvaneCore/Analysis/ApertiumPairs.h"
#include "OrvaneCore/Analysis/ApertiumStream.h"
#include "OrvaneCore/Analysis/LineTranslation.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace std::string_literals;
using LineTranslation::Response;
using Lines = std::vector<std::string>;

namespace {

LineTranslation::Error mergeError(const Lines& lines, const std::vector<Response>& responses) {
    try {
        LineTranslation::merge(lines, responses);
    } catch (const LineTranslation::LineTranslationError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no error";
    return LineTranslation::Error::cancelled;
}

} // namespace

TEST(LineTranslation, ResponsesGoBackToTheirLinesByIdentifier) {
    const Lines lines{"one", "two", "three"};
    EXPECT_EQ(LineTranslation::merge(lines, {{"2", "tres"}, {"0", "uno"}, {"1", "dos"}}), (Lines{"uno", "dos", "tres"}));
    // Unanswered lines keep their text; a signed index still names its line.
    EXPECT_EQ(LineTranslation::merge(lines, {{"+0", "uno"}, {"x", "?"}, {"7", "?"}, {std::nullopt, "?"}, {"-1", "?"}}),
              (Lines{"uno", "two", "three"}));
    for (const auto& lone : {Response{std::nullopt, "a"}, Response{"x", "a"}, Response{"7", "a"}, Response{"1 ", "a"}})
        EXPECT_EQ(mergeError(lines, {lone}), LineTranslation::Error::incomplete) << lone.clientIdentifier.value_or("none");
    EXPECT_EQ(mergeError(lines, {}), LineTranslation::Error::incomplete);
}

TEST(LineTranslation, OffersEachLanguageOnceInTheEnginesOrder) {
    EXPECT_EQ(LineTranslation::distinctLanguages({"en-US", "es", "en-GB", "zh-Hans", "zh-Hant", "", "zh"}),
              (Lines{"en-US", "es", "zh-Hans", "zh-Hant"}));
}

TEST(ApertiumPairs, ModeNamesArePairsOfLanguages) {
    EXPECT_EQ(ApertiumPairs::pair("eng-spa"), (ApertiumPairs::Pair{"eng-spa", "en", "es"}));
    EXPECT_EQ(ApertiumPairs::pair("spa-eng_US"), (ApertiumPairs::Pair{"spa-eng_US", "es", "en-US"}));
    EXPECT_EQ(ApertiumPairs::pair("en-es"), (ApertiumPairs::Pair{"en-es", "en", "es"}));
    for (const char* other : {"eng-spa-tagger", "README", "eng", "-spa", "eng-", "eng-sp4", "ENG-spa", "eng-spa_"})
        EXPECT_FALSE(ApertiumPairs::pair(other)) << other;
}

TEST(ApertiumPairs, FindsThePairBetweenTwoLanguagesPlainVariantFirst) {
    const std::vector<ApertiumPairs::Pair> pairs{*ApertiumPairs::pair("spa-eng_US"), *ApertiumPairs::pair("eng-spa"),
                                                 *ApertiumPairs::pair("spa-eng")};
    EXPECT_EQ(ApertiumPairs::find(pairs, "en-GB", "es")->mode, "eng-spa");
    EXPECT_EQ(ApertiumPairs::find(pairs, "es", "en")->mode, "spa-eng");
    EXPECT_EQ(ApertiumPairs::find({pairs[0]}, "es", "en")->mode, "spa-eng_US");
    EXPECT_FALSE(ApertiumPairs::find(pairs, "en", "vi"));
    EXPECT_EQ(ApertiumPairs::targets(pairs), (Lines{"en-US", "es"}));
}

TEST(ApertiumPairs, ATextOfUnknownLanguageGoesThroughTheOnlyLanguageThatHasAPairIntoTheTarget) {
    std::vector<ApertiumPairs::Pair> pairs{*ApertiumPairs::pair("spa-eng_US"), *ApertiumPairs::pair("eng-spa"),
                                           *ApertiumPairs::pair("spa-eng")};
    EXPECT_EQ(ApertiumPairs::onlyPairInto(pairs, "en")->mode, "spa-eng");
    EXPECT_EQ(ApertiumPairs::onlyPairInto(pairs, "es")->mode, "eng-spa");
    EXPECT_FALSE(ApertiumPairs::onlyPairInto(pairs, "vi"));
    pairs.push_back(*ApertiumPairs::pair("cat-eng"));
    EXPECT_FALSE(ApertiumPairs::onlyPairInto(pairs, "en")) << "Catalan or Spanish would be a guess";
}

TEST(ApertiumStream, EachLineIsOneEscapedSentenceAndComesBackPlain) {
    const Lines lines{"5$ a/b <tag> [x] {y} @z \\ ^", "tab\there", "~"};
    const std::string stream = ApertiumStream::encode(lines);
    EXPECT_EQ(stream, "5\\$ a\\/b \\<tag\\> \\[x\\] \\{y\\} \\@z \\\\ \\^.[]\0tab here.[]\0[~].[]\0"s);
    // Apertium hands the segments back in order, the sentence mark kept, and ends with spare NULs.
    const auto responses = ApertiumStream::decode(stream + std::string(4, '\0'), lines.size());
    ASSERT_EQ(responses.size(), 3u);
    EXPECT_EQ(responses[0], (Response{"0", "5$ a/b <tag> [x] {y} @z \\ ^"}));
    EXPECT_EQ(responses[1], (Response{"1", "tab here"}));
    EXPECT_EQ(responses[2], (Response{"2", "~"}));
    EXPECT_EQ(ApertiumStream::decode("Hola Mundo..[][\n]\0cut off"s, 2),
              (std::vector<Response>{{"0", "Hola Mundo."}}));
}
