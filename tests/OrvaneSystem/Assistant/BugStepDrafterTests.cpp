#include "OrvaneSystem/Assistant/ModelServerTest.h"

#include "OrvaneCore/Assistant/BugStepDrafter.h"

namespace orvane {
namespace {

using BugSteps = test::ModelServerTest;
using Input = BugStepDrafter::Input;

// A region of no size centred at (x, y), top-left origin.
Rect at(double x, double y) { return Rect{x, y, 0, 0}; }

TEST_F(BugSteps, AsksWithItsInstructionsAndPromptAndCleansTheSentence) {
    // The reply carries curly quotes, outer spaces and a line break, all of which the caption must
    // lose.
    server.answerContent(R"({"sentence":" “Click Save in the export dialog” \n"})");
    // The first region's centre is (0.85, 0.9), so its own corner does not decide the word; the
    // golden file holds the prompt built from these regions and the unevenly spaced text.
    Input step{"  Export\nFormat: PNG\nSave   Cancel\n", "Export dialog", "Preview",
               {Rect{0.8, 0.85, 0.1, 0.1}, at(0.1, 0.9), at(0.5, 0.5)}, "I pressed save and nothing happened"};
    EXPECT_EQ(BugStepDrafter::caption(*model, step), "Click Save in the export dialog");
    ASSERT_EQ(server.requests().size(), 1u);
    expectGolden(0, "bug-step");
}

// Each axis has three bands, split at 0.33 and 0.67, and the region's centre is what counts: the
// 0.2 square at the origin has its centre at (0.1, 0.1), so "top left".
TEST(BugStepDrafter, PositionWordsGoByBand) {
    struct Case {
        Rect region;
        std::string word;
    } cases[] = {
        {at(0.5, 0.5), "center"},
        {at(0.1, 0.9), "bottom left"},
        {at(0.5, 0.1), "top center"},
        {at(0.9, 0.5), "middle right"},
        {Rect{0.0, 0.0, 0.2, 0.2}, "top left"},
        // The bands' edges belong to the middle.
        {at(0.33, 0.33), "center"},
        {at(0.67, 0.67), "center"},
        {at(0.67, 0.1), "top center"},
        {at(0.329, 0.671), "bottom left"},
    };
    for (const Case& c : cases) EXPECT_EQ(BugStepDrafter::positionWord(c.region), c.word) << c.region.x << ", " << c.region.y;
}

// The screenshot text heads the prompt even when it is empty, as the last case shows.
TEST(BugStepDrafter, OptionalLinesOfThePrompt) {
    struct Case {
        Input input;
        std::string prompt;
    } cases[] = {
        {{"Saved", std::nullopt, std::nullopt, {}, std::nullopt}, "Text in the screenshot:\nSaved"},
        // An empty title and note add nothing; an empty app name still adds its line.
        {{"Saved", "", "", {}, ""}, "Text in the screenshot:\nSaved\nApp: "},
        // A word that repeats is written again.
        {{"", std::nullopt, std::nullopt, {at(0.1, 0.1), at(0.2, 0.2)}, "It froze"},
         "Text in the screenshot:\n\nChanged since the previous step: top left, top left\nThe user said: It froze"},
    };
    for (const Case& c : cases) EXPECT_EQ(BugStepDrafter::prompt(c.input), c.prompt);
}

TEST_F(BugSteps, ANoteStandsInForMissingTextAndNothingIsAskedWithoutBoth) {
    server.answerContent(R"({"sentence":"Press Save"})");
    // Five characters after trimming are too few without a note; the six in " 123456 " below are
    // enough.
    EXPECT_FALSE(BugStepDrafter::caption(*model, Input{" 12345 ", std::nullopt, std::nullopt, {}, std::nullopt}));
    EXPECT_FALSE(BugStepDrafter::caption(*model, Input{"", std::nullopt, std::nullopt, {}, ""}));
    EXPECT_FALSE(BugStepDrafter::caption(unconfigured, Input{"Export as PNG", std::nullopt, std::nullopt, {}, std::nullopt}));
    // The reply set above was valid, so the empty request list shows that the three refusals came
    // before any question was sent.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(BugStepDrafter::caption(*model, Input{" 123456 ", std::nullopt, std::nullopt, {}, std::nullopt}), "Press Save");
    EXPECT_EQ(BugStepDrafter::caption(*model, Input{"", std::nullopt, std::nullopt, {}, "I pressed save"}), "Press Save");
    EXPECT_EQ(server.requests().size(), 2u);
    // Nothing is left of this reply once quotes and spaces are stripped, so there is no caption.
    server.answerContent(R"({"sentence":"“ ”"})");
    EXPECT_FALSE(BugStepDrafter::caption(*model, Input{"Export as PNG", std::nullopt, std::nullopt, {}, std::nullopt}));
}

} // namespace
} // namespace orvane
