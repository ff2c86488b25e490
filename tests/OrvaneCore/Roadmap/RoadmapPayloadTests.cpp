/*
 * Exercises the roadmap reply decoder, the local vote update and the length rule for suggestions,
 * using plain values and literal JSON. Decoding is all or nothing: a well-formed reply gives a
 * payload with features, posts, suggestions and the number of suggestions left, while a malformed
 * member gives an empty optional. The decoding tests go from a full reply to single deviations
 * from a valid one, most of them built by the helpers below. The vote and length tests need no
 * reply and share no state with the others.
 */
#include "OrvaneCore/Roadmap/RoadmapPayload.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvane;

namespace {

// A reply holding one feature, one post and one suggestion, with `feature` spliced in as the
// feature's members so each case changes only what it is about.
std::string reply(const std::string& feature, const std::string& post = R"("id":1,"text":"p","at":0)",
                  const std::string& suggestion = R"("id":1,"text":"s","state":"new","at":0)") {
    // The arguments go inside braces that are already written here, so callers pass bare members,
    // without the braces around them. The default post and suggestion are valid, which leaves the
    // argument a case passes as the only possible cause of a failure.
    return R"({"features":[{)" + feature + R"(}],"posts":[{)" + post + R"(}],"suggestions":[{)" + suggestion +
           R"(}],"suggestionsLeft":4})";
}

// A valid feature without its optional members. Cases add one by appending text that starts with a
// comma, and the status test relies on "planned" occurring in it.
const std::string base = R"("id":42,"title":"Tabs","body":"","status":"planned","heat":2,"voted":false)";

} // namespace

TEST(RoadmapPayload, DecodesEveryRecordWithMillisecondDatesAndOptionalMembers) {
    // The second feature has a null target and no release or shippedAt at all, so null and absent
    // are both covered. The "extra" array is a member the decoder does not know, and it must not
    // make the reply fail.
    const std::string text =
        R"({"features":[{"id":7,"title":"Tabs","body":"More **tabs**","status":"shipped","target":"2.0",
             "release":"2.1","shippedAt":86400000,"heat":3,"voted":true,"extra":[1,2]},
            {"id":8,"title":"Sync","body":"","status":"beta","target":null,"heat":0,"voted":false}],
            "posts":[{"id":1,"text":"Hello","at":1500.5,"feature":{"id":7,"title":"Tabs"}},
                     {"id":2,"text":"Bye","at":0,"feature":null}],
            "suggestions":[{"id":3,"text":"Dark mode","state":"linked","reply":"Soon","feature":{"id":8,"title":"Sync"},"at":86400000},
                           {"id":4,"text":"More","state":"declined","at":0}],
            "suggestionsLeft":2})";
    const auto payload = RoadmapPayload::decode(text);
    ASSERT_TRUE(payload);
    ASSERT_EQ(payload->features.size(), 2u);
    const RoadmapFeature& shipped = payload->features[0];
    EXPECT_EQ(shipped.id, 7);
    EXPECT_EQ(shipped.body, "More **tabs**");
    EXPECT_EQ(shipped.status, RoadmapStatus::shipped);
    EXPECT_EQ(shipped.target, "2.0");
    EXPECT_EQ(shipped.release, "2.1");
    // Milliseconds: one day after the epoch, 2 January 1970 (read as seconds it would be 1972).
    EXPECT_EQ(shipped.shippedAt, Date{86'400});
    EXPECT_EQ(shipped.heat, 3);
    EXPECT_TRUE(shipped.voted);
    EXPECT_EQ(payload->features[1].target, std::nullopt) << "null is none";
    EXPECT_EQ(payload->features[1].shippedAt, std::nullopt);
    // Date counts seconds, so 1500.5 ms becomes 1.5005 s; rounding to whole milliseconds first
    // would lose the last digit.
    EXPECT_EQ(payload->posts[0].date, Date{1.5005}) << "fractions of a millisecond are kept";
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(payload->posts[0].feature, (RoadmapFeatureReference{7, "Tabs"}));
    EXPECT_EQ(payload->posts[1].feature, std::nullopt);
    EXPECT_EQ(payload->suggestions[0].state, RoadmapSuggestion::State::linked);
    EXPECT_EQ(payload->suggestions[0].reply, "Soon");
    EXPECT_EQ(payload->suggestions[0].date, Date{86'400});
    EXPECT_EQ(payload->suggestions[1].state, RoadmapSuggestion::State::declined);
    EXPECT_EQ(payload->suggestions[1].feature, std::nullopt);
    EXPECT_EQ(payload->suggestionsLeft, 2);
}

TEST(RoadmapPayload, UnknownWordsAreNotFailuresButEveryMalformedMemberFailsTheWholeReply) {
    // Unknown status and state strings read as an idea and as new; raw values are exact.
    for (const char* status : {"archived", "Shipped"}) {
        // Works on a fresh copy each turn, since the replacement removes the word the next turn
        // searches for; 7 is the length of "planned".
        std::string feature = base;
        feature.replace(feature.find("planned"), 7, status);
        const auto payload = RoadmapPayload::decode(reply(feature));
        ASSERT_TRUE(payload) << status;
        EXPECT_EQ(payload->features[0].status, RoadmapStatus::idea) << status;
    }
    const auto pending = RoadmapPayload::decode(reply(base, R"("id":1,"text":"p","at":0)",
                                                      R"("id":1,"text":"s","state":"pending","at":0)"));
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->suggestions[0].state, RoadmapSuggestion::State::fresh);

    // Integers: a whole number written as a float counts; 64 bits hold exactly.
    const auto whole = RoadmapPayload::decode(reply(R"("id":9223372036854775807,"title":"T","body":"","status":"idea","heat":3.0,"voted":false)"));
    ASSERT_TRUE(whole);
    // This is the largest signed 64-bit value. A double cannot hold it and would round it up by
    // one, so this fails if ids pass through floating point.
    EXPECT_EQ(whole->features[0].id, 9223372036854775807);
    EXPECT_EQ(whole->features[0].heat, 3);

    struct Case {
        const char* why;
        std::string text;
    };
    // The rows with a missing or mistyped top-level member are written out whole, because reply()
    // always supplies those members correctly.
    const Case broken[] = {
        {"status is a number", reply(R"("id":1,"title":"T","body":"","status":3,"heat":1,"voted":false)")},
        {"heat has a fraction", reply(R"("id":1,"title":"T","body":"","status":"idea","heat":2.5,"voted":false)")},
        {"id beyond 64 bits", reply(R"("id":9223372036854775808,"title":"T","body":"","status":"idea","heat":1,"voted":false)")},
        {"title missing", reply(R"("id":1,"body":"","status":"idea","heat":1,"voted":false)")},
        {"voted is a string", reply(R"("id":1,"title":"T","body":"","status":"idea","heat":1,"voted":"yes")")},
        {"shipping date is text", reply(base + R"(,"shippedAt":"2026-03-10")")},
        {"target is a number", reply(base + R"(,"target":2)")},
        {"post dated under date, not at", reply(base, R"("id":1,"text":"p","date":0)")},
        {"post feature without title", reply(base, R"("id":1,"text":"p","at":0,"feature":{"id":1})")},
        {"suggestion state missing", reply(base, R"("id":1,"text":"p","at":0)", R"("id":1,"text":"s","at":0)")},
        {"features missing", R"({"posts":[],"suggestions":[],"suggestionsLeft":1})"},
        {"suggestionsLeft null", R"({"features":[],"posts":[],"suggestions":[],"suggestionsLeft":null})"},
        {"features not an array", R"({"features":{},"posts":[],"suggestions":[],"suggestionsLeft":1})"},
        {"top level an array", "[]"},
        {"not JSON", "<html>"},
    };
    for (const Case& c : broken) EXPECT_EQ(RoadmapPayload::decode(c.text), std::nullopt) << c.why;
}

TEST(RoadmapPayload, SetVotedChangesOnlyTheFirstFeatureWithTheId) {
    // Id 7 occurs at both ends, so the checks below show that the update stops at the first match.
    std::vector<RoadmapFeature> features(3);
    features[0].id = 7;
    features[0].heat = 2;
    features[1].id = 3;
    features[2].id = 7;
    setVoted(features, true, 7);
    EXPECT_TRUE(features[0].voted);
    EXPECT_EQ(features[0].heat, 2) << "interest is the service's to count";
    EXPECT_FALSE(features[1].voted);
    EXPECT_FALSE(features[2].voted);
    // An id that no feature has must leave the whole list equal to this copy.
    const auto before = features;
    setVoted(features, true, 99);
    EXPECT_EQ(features, before);
}

TEST(RoadmapSuggestion, AcceptsTenToAThousandScalarsOnceTheEndsAreTrimmed) {
    // With eight letters before it this makes 8 + 2 = 10 scalars, just enough. Counting visible
    // characters would give 9 and refuse it.
    const std::string flag = "\U0001F1EB\U0001F1F7"; // one character, two scalars
    struct Case {
        std::string draft;
        std::size_t length;
        bool acceptable;
    };
    // The first draft is 14 characters untrimmed and would pass if the ends counted, but only 9
    // remain. Whitespace inside a draft does count: 4 + 3 + 4 = 11. The accented draft is 9
    // scalars but 10 bytes in UTF-8, so a byte count would wrongly accept it.
    const Case cases[] = {
        {" \n" + std::string(9, 'a') + "\n\t ", 9, false},
        {" \n" + std::string(10, 'a') + "\n ", 10, true},
        {std::string(1000, 'a'), 1000, true},
        {std::string(1001, 'a'), 1001, false},
        {"aaaa \n aaaa", 11, true},
        {"   \n\n  ", 0, false},
        {"", 0, false},
        {std::string(8, 'a') + flag, 10, true},
        {"e\u0301" + std::string(7, 'a'), 9, false}, // a letter and its combining accent count two
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoadmapSuggestion::trimmedLength(c.draft), c.length) << c.draft;
        EXPECT_EQ(RoadmapSuggestion::isAcceptable(c.draft), c.acceptable) << c.draft;
    }
}
