/*
 * Checks both directions of the roadmap's JSON exchange: the request body built from fields, key
 * and language, and the count read out of a reply that may be malformed.
 */
#include "OrvaneCore/Roadmap/RoadmapWire.h"

#include "OrvaneCore/Support/Json.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(RoadmapWire, ABodyCarriesItsFieldsWithTheirJsonTypesAndTheKeyAndLanguage) {
    // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992; the forged key
    // must give way to the key argument.
    const auto body = json::parse(RoadmapWire::body(
        {{"feature", std::int64_t{9007199254740993}}, {"vote", true}, {"key", std::string("forged")}}, "k", "fr"));
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, (json::Json{{"feature", 9007199254740993}, {"vote", true}, {"key", "k"}, {"language", "fr"}}))
        << "ids stay exact beyond a double's 53 bits, and the client's own key wins";
}

TEST(RoadmapWire, OnlyAWholeNumberOfSuggestionsLeftCountsAndAnythingElseIsZero) {
    // 3.0 counts because its value is whole, while 2.5, the string "3", null, a non-object and
    // unparsable text all fall back to 0 without an error.
    const std::pair<const char*, std::int64_t> cases[] = {
        {R"({"suggestionsLeft":3})", 3}, {R"({"suggestionsLeft":3.0})", 3}, {"{}", 0},
        {"[]", 0},                       {"not json", 0},                  {R"({"suggestionsLeft":"3"})", 0},
        {R"({"suggestionsLeft":2.5})", 0}, {R"({"suggestionsLeft":null})", 0}, {"", 0},
    };
    for (const auto& [reply, left] : cases) EXPECT_EQ(RoadmapWire::suggestionsLeft(reply), left) << reply;
}
