#include "OrvaneSystem/Assistant/ModelServerTest.h"

#include "OrvaneCore/Assistant/OnDeviceAnswerer.h"

namespace orvane {
namespace {

using Answerer = test::ModelServerTest;

// Two numbered blocks, matching the count of 2 that the tests pass along with them.
const std::string blocks = "[1] Flight booking\nTaken: 12 May 2025 at 09:14\nApp: Mail\nText:\nBooking code X7K2P\n"
                           "VN213 Ho Chi Minh City to Hanoi\n\n"
                           "[2] Hotel receipt\nTaken: 13 May 2025 at 18:40\nText:\nTotal 1.250.000 VND";

TEST_F(Answerer, AsksWithItsInstructionsAndPromptAndKeepsTheAnswerItsNumbersAllow) {
    // The spaces and the line break around the answer must go, while the "(1)" inside it stays.
    server.answerContent(R"({"found":true,"answer":"  The booking code is X7K2P (1).\n","sources":[1]})");
    auto answer = OnDeviceAnswerer::answer(*model, "What is my booking code?", blocks, 2);
    EXPECT_EQ(answer, (OnDeviceAnswerer::Answer{"The booking code is X7K2P (1).", true, {1}}));
    ASSERT_EQ(server.requests().size(), 1u);
    expectGolden(0, "answer");
}

// Valid sources run from 1 to the count. With a count of 6, [2,0,7,2,1] loses 0, 7 and the second
// 2, leaving {2, 1}. An answer that is blank after trimming gives no result, whereas a list with
// no valid number still does.
TEST_F(Answerer, SourcesAreCheckedAgainstTheCountAndTheAnswerMustHoldText) {
    struct Case {
        std::string content;
        int count;
        std::optional<OnDeviceAnswerer::Answer> expected;
    } cases[] = {
        // Out of range and repeated numbers go; the model's order stays.
        {R"({"found":true,"answer":"It is X7K2P (2).","sources":[2,0,7,2,1]})", 6,
         OnDeviceAnswerer::Answer{"It is X7K2P (2).", true, {2, 1}}},
        {R"({"found":true,"answer":"It is X7K2P.","sources":[0,-1,9]})", 3, OnDeviceAnswerer::Answer{"It is X7K2P.", true, {}}},
        // The flag and the numbers are not made to agree.
        {R"({"found":false,"answer":"These captures do not show it.","sources":[3]})", 3,
         OnDeviceAnswerer::Answer{"These captures do not show it.", false, {3}}},
        {R"({"found":true,"answer":" \n ","sources":[1]})", 3, std::nullopt},
        // Outside the schema: not used.
        {R"({"found":"yes","answer":"It is X7K2P.","sources":[1]})", 3, std::nullopt},
        {R"({"found":true,"answer":"It is X7K2P.","sources":["1"]})", 3, std::nullopt},
    };
    for (const Case& c : cases) {
        server.answerContent(c.content);
        EXPECT_EQ(OnDeviceAnswerer::answer(*model, "Code?", blocks, c.count), c.expected) << c.content;
    }
    // One request for each case: a reply that cannot be used is not asked for again.
    EXPECT_EQ(server.requests().size(), std::size(cases));
}

TEST_F(Answerer, NoScreenshotsOrNoModelAsksNothing) {
    // A usable reply is waiting, so an empty result below can only come from not asking.
    server.answerContent(R"({"found":true,"answer":"It is X7K2P (1).","sources":[1]})");
    // A count of zero or less means there are no screenshots to answer from, even though the
    // blocks hold text.
    EXPECT_FALSE(OnDeviceAnswerer::answer(*model, "Code?", blocks, 0));
    EXPECT_FALSE(OnDeviceAnswerer::answer(*model, "Code?", blocks, -2));
    EXPECT_FALSE(OnDeviceAnswerer::answer(unconfigured, "Code?", blocks, 2));
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace orvane
