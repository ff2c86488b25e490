#include "OrvaneSystem/Assistant/ModelServerTest.h"

#include "OrvaneCore/Assistant/OnDeviceEventDrafter.h"

namespace orvane {
namespace {

using EventDrafter = test::ModelServerTest;
using Draft = OnDeviceEventDrafter::Draft;

// The place is in capitals and without accents, so that the tests can offer it in other spellings.
const std::string invitation = "  Dinner with Lan\nCAFE CENTRAL\n12 Nguyen Hue, District 1\nTable for 2, code R-4471\n";

TEST_F(EventDrafter, AsksWithItsInstructionsAndPromptAndCleansTheDraft) {
    // The title must lose its curly quotes, while the accent and the double space in the location
    // are there to test the matching.
    server.answerContent(R"({"title":"“Dinner with Lan”","location":"Café  Central","notes":"Table for 2\nCode R-4471"})");
    auto draft = OnDeviceEventDrafter::draft(*model, invitation, "Friday, 14 June at 19:30");
    // Case, accents and white space do not decide whether the place is written there; the draft
    // keeps it as generated, and the notes keep their inner line break.
    EXPECT_EQ(draft, (Draft{"Dinner with Lan", "Café  Central", "Table for 2\nCode R-4471"}));
    ASSERT_EQ(server.requests().size(), 1u);
    expectGolden(0, "event-draft");
}

// A placeholder title such as "N/A" or "none" discards the whole draft, even beside a valid place.
// In the location or notes it empties that field alone, as does a place like "Rex Hotel" that the
// invitation does not mention.
TEST_F(EventDrafter, PlaceholdersAndPlacesNotInTheTextAreDropped) {
    struct Case {
        std::string content;
        std::optional<Draft> expected;
    } cases[] = {
        {R"({"title":"“N/A”","location":"Cafe Central","notes":"Table for 2"})", std::nullopt},
        {R"({"title":" none ","location":"","notes":""})", std::nullopt},
        {R"({"title":"Dinner","location":"Rex Hotel","notes":"Table for 2"})", Draft{"Dinner", std::nullopt, "Table for 2"}},
        {R"({"title":"Dinner","location":"NULL","notes":"-"})", Draft{"Dinner", std::nullopt, std::nullopt}},
        {R"({"title":"Dinner","location":"12 nguyen  hue","notes":"Unknown"})", Draft{"Dinner", "12 nguyen  hue", std::nullopt}},
        // Outside the schema: not used.
        {R"({"title":"Dinner","location":"Cafe Central"})", std::nullopt},
    };
    for (const Case& c : cases) {
        server.answerContent(c.content);
        EXPECT_EQ(OnDeviceEventDrafter::draft(*model, invitation, "14 June"), c.expected) << c.content;
    }
}

TEST_F(EventDrafter, TooLittleTextOrNoModelAsksNothing) {
    server.answerContent(R"({"title":"Dinner","location":"","notes":""})");
    // Seven characters remain after trimming, one too few; the eight in the call further down are
    // enough.
    EXPECT_FALSE(OnDeviceEventDrafter::draft(*model, "  1234567 \n", "14 June"));
    EXPECT_FALSE(OnDeviceEventDrafter::draft(unconfigured, invitation, "14 June"));
    EXPECT_TRUE(server.requests().empty());
    // Empty location and notes do not stop a draft that has a title.
    EXPECT_TRUE(OnDeviceEventDrafter::draft(*model, "  12345678 \n", "14 June"));
    EXPECT_EQ(server.requests().size(), 1u);
}

} // namespace
} // namespace orvane
