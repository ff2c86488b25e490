/*
 * Runs the translator against the installed Apertium pairs and checks what its completion
 * receives. A translation in progress delivers later, so those tests wait with serveUntil, while
 * refusals, empty input and cancellation are answered before the call returns. One translator runs
 * one translation at a time: starting another ends the first.
 */
#include "OrvaneSystem/Assistant/LineTranslator.h"

#include "OrvaneSystem/GuiApplication.h"
#include "Support/ServeUntil.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace orvane;
using LineTranslation::Error;

namespace {

// What one translation delivered, and how often.
struct Answer {
    // Counts deliveries, so that a second call or a missing one shows up as well as a wrong
    // result.
    int calls = 0;
    std::vector<std::string> lines;
    std::optional<Error> error;

    // The callback holds a pointer to this Answer, which therefore has to stay in place and
    // outlive any translation that may still call back.
    LineTranslator::Completion completion() {
        return [this](std::vector<std::string> l, std::optional<Error> e) {
            ++calls;
            lines = std::move(l);
            error = e;
        };
    }
};

} // namespace

TEST(LineTranslator, EnglishLinesComeBackInSpanishInTheirOrder) {
    test::ensureGuiApplication();
    LineTranslator translator;
    Answer answer;
    // The third line is full of characters that the Apertium stream format uses itself, such as ^,
    // $, < and [.
    translator.translate({"The cat is black.", "Good morning", "Price: $5 <b>^new^</b> [sale] 100%"}, "en", "es",
                         answer.completion());
    ASSERT_TRUE(test::serveUntil([&] { return answer.calls > 0; }, 60000));
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.error, std::nullopt);
    ASSERT_EQ(answer.lines.size(), 3u);
    EXPECT_EQ(answer.lines[0], "El gato es negro.");
    EXPECT_EQ(answer.lines[1], "Buenos días");
    // Apertium's own marks in a line are text, not instructions to the pipeline.
    EXPECT_NE(answer.lines[2].find("$5"), std::string::npos) << answer.lines[2];
    EXPECT_NE(answer.lines[2].find("^"), std::string::npos) << answer.lines[2];
    EXPECT_NE(answer.lines[2].find("<b>"), std::string::npos) << answer.lines[2];
}

TEST(LineTranslator, WithoutASourceTheLinesOwnLanguageIsDetected) {
    test::ensureGuiApplication();
    LineTranslator translator;
    Answer answer;
    translator.translate({"The weather is very good today", "and the children are playing in the garden"},
                         std::nullopt, "es", answer.completion());
    ASSERT_TRUE(test::serveUntil([&] { return answer.calls > 0; }, 60000));
    ASSERT_EQ(answer.error, std::nullopt);
    // A Spanish word in the result shows that English was detected from the lines, since no source
    // was given.
    EXPECT_NE(answer.lines[1].find("niños"), std::string::npos) << answer.lines[1];
}

TEST(LineTranslator, OffersTheTargetsOfTheInstalledPairsEachOnce) {
    test::ensureGuiApplication();
    // apertium-eng-spa installs eng-spa, spa-eng and spa-eng_US.
    EXPECT_EQ(LineTranslator().supportedLanguageCodes(), (std::vector<std::string>{"es", "en"}));
    // With the program missing, no target is offered, although the pair directory is the same.
    EXPECT_TRUE(LineTranslator("/usr/share/apertium", "no-such-apertium").supportedLanguageCodes().empty());
}

TEST(LineTranslator, APairThatIsNotInstalledIsUnavailableAtOnce) {
    test::ensureGuiApplication();
    LineTranslator translator;
    Answer running, german, vietnamese, noProgram, none;
    // Started first and left running, so that the refusals below can be seen not to disturb it.
    translator.translate({"The cat is black."}, "en", "es", running.completion());
    translator.translate({"The cat is black."}, "en", "de", german.completion());
    // The source is detected as Vietnamese, for which no pair into English is installed.
    translator.translate({"Xin chào các bạn"}, std::nullopt, "en", vietnamese.completion());
    // No events have been processed yet, so both refusals must have been delivered inside
    // translate itself.
    for (const Answer* a : {&german, &vietnamese}) {
        EXPECT_EQ(a->calls, 1);
        EXPECT_EQ(a->error, Error::unsupportedPair);
    }
    LineTranslator("/usr/share/apertium", "no-such-apertium")
        .translate({"The cat is black."}, "en", "es", noProgram.completion());
    EXPECT_EQ(noProgram.error, Error::unsupportedPair);
    // Empty input succeeds even with the missing German pair, so it is settled before the pair
    // matters.
    translator.translate({}, "en", "de", none.completion());
    EXPECT_EQ(none.calls, 1) << "no lines ask for no translation";
    EXPECT_EQ(none.error, std::nullopt);

    ASSERT_TRUE(test::serveUntil([&] { return running.calls > 0; }, 60000));
    EXPECT_EQ(running.error, std::nullopt) << "an unavailable pair leaves the translation in progress alone";
    EXPECT_EQ(running.lines, std::vector<std::string>{"El gato es negro."});
}

// An ended translation does call back, once, with Error::cancelled and no lines; what must never
// arrive is its text.
TEST(LineTranslator, ACancelledOrReplacedTranslationNeverDelivers) {
    test::ensureGuiApplication();
    LineTranslator translator;
    Answer cancelled, replaced, latest;
    translator.cancel(); // nothing in progress
    translator.translate({"The cat is black."}, "en", "es", cancelled.completion());
    translator.cancel();
    // cancel() reports to the completion before it returns.
    EXPECT_EQ(cancelled.calls, 1);
    EXPECT_EQ(cancelled.error, Error::cancelled);

    translator.translate({"The dog is white."}, "en", "es", replaced.completion());
    // Starting this one cancels the translation still in progress, with the same report as
    // cancel().
    translator.translate({"Good morning"}, "en", "es", latest.completion());
    EXPECT_EQ(replaced.calls, 1);
    EXPECT_EQ(replaced.error, Error::cancelled);

    ASSERT_TRUE(test::serveUntil([&] { return latest.calls > 0; }, 60000));
    EXPECT_EQ(latest.lines, std::vector<std::string>{"Buenos días"});
    // Whatever the ended runs still print goes nowhere.
    QCoreApplication::processEvents();
    // The counts are checked again after events have run, since late output could have caused a
    // second call.
    EXPECT_EQ(cancelled.calls, 1);
    EXPECT_TRUE(cancelled.lines.empty());
    EXPECT_EQ(replaced.calls, 1);
    EXPECT_TRUE(replaced.lines.empty());
    EXPECT_EQ(latest.calls, 1);
}

TEST(LineTranslator, ATranslatorGoneMidwayCallsNoOneBack) {
    test::ensureGuiApplication();
    // Declared outside the block so that it outlives the translator, whose callback would point to
    // it.
    Answer answer;
    {
        LineTranslator translator;
        translator.translate({"The cat is black."}, "en", "es", answer.completion());
    }
    QCoreApplication::processEvents();
    // Unlike cancel(), destruction reports nothing, not even Error::cancelled.
    EXPECT_EQ(answer.calls, 0);
}
