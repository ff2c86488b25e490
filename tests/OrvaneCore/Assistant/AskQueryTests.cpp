/*
 * Checks how typed text is judged to be a question and reduced to what a search needs: content
 * words, a wish for a number and a span of dates. Relative dates are resolved against a fixed
 * moment and calendar passed in by the tests, so results do not hang on the machine's clock. The
 * last test covers the folding and word splitting by which keywords are compared with recognised
 * text.
 */
#include "OrvaneCore/Assistant/AskQuery.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

using Words = std::vector<std::string>;

// Wednesday 2025-03-12 12:00 UTC.
const Date noon{1741780800};
const Calendar utc{"UTC", "en_US_POSIX", 2};

} // namespace

// The two characters include the mark itself, so "a?" passes and "?" does not. Whitespace around
// the text is ignored, and an accent combined onto the mark, as in the last case, makes it a
// different character.
TEST(AskQuestion, OnlyATrailingQuestionMarkAfterTwoCharactersMakesAQuestion) {
    const std::pair<const char*, bool> cases[] = {
        {"?", false},           {"a?", true},         {"  invoice?  \n", true},   {"invoice", false},
        {"how much is it", false}, {"bao nhiêu？", true}, {"كم؟", true},          {"", false},
        {"   ", false},         {"why? not", false},  {"ab?\u0301", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(AskQuestion::isQuestion(text), expected) << text;
}

// Question words are recognised with their diacritics: "mấy giờ" asks for a number and is dropped,
// while plain "may gio" stays as two keywords. "total" does both, asking for a number and
// remaining a keyword.
TEST(AskQuery, KeepsContentWordsAsTypedAndNoticesNumberQuestions) {
    struct Case { const char* text; const char* question; Words keywords; bool wantsNumber; };
    const Case cases[] = {
        {"How much is the taxi fare?", "How much is the taxi fare", {"taxi", "fare"}, true},
        {"What's on the invoice?", "What's on the invoice", {"invoice"}, false},
        {"Số dư tài khoản là bao nhiêu?", "Số dư tài khoản là bao nhiêu", {"Số", "dư", "tài", "khoản"}, true},
        {"mấy giờ họp?", "mấy giờ họp", {"họp"}, true},
        {"may gio hop?", "may gio hop", {"may", "gio", "hop"}, false},
        {"total?", "total", {"total"}, true},
        {"what is this?", "what is this", {}, false},
        {"  \n", "", {}, false},
        {"  ¿dónde? ？", "¿dónde", {"dónde"}, false},
    };
    for (const auto& c : cases) {
        const AskQuery query = AskQuery::fromText(c.text, noon, utc);
        EXPECT_EQ(query.question, c.question) << c.text;
        EXPECT_EQ(query.keywords, c.keywords) << c.text;
        EXPECT_EQ(query.wantsNumber, c.wantsNumber) << c.text;
        EXPECT_FALSE(query.range) << c.text;
    }
}

TEST(AskQuery, CarriesTheDateSpanAndKeepsDateWordsInTheSearchText) {
    const AskQuery query = AskQuery::fromText("invoice from yesterday?", noon, utc);
    EXPECT_EQ(query.keywords, (Words{"invoice"}));
    ASSERT_TRUE(query.range);
    // Noon less a day and another twelve hours is 2025-03-11 00:00 UTC: the span opens at
    // midnight, not 24 hours before the asking.
    EXPECT_EQ(query.range->start, Date(1741780800 - 86400 - 43200));

    EXPECT_EQ(AskQuery::searchText("invoice from yesterday?", noon, utc), "invoice yesterday");
    EXPECT_EQ(AskQuery::searchText("invoice from Acme?", noon, utc), "invoice Acme");
    // Without a question mark the text passes through unchanged, "from" included.
    EXPECT_EQ(AskQuery::searchText("invoice from Acme", noon, utc), "invoice from Acme");
    EXPECT_EQ(AskQuery::searchText("what is this?", noon, utc), "");
}

TEST(AskText, FoldsBreaksAndMatchesWordsByPrefix) {
    EXPECT_EQ(AskText::fold("Số Tiền"), "so tien");
    EXPECT_EQ(AskText::fold("Đâu"), "dau");
    // Width is folded too: a full-width word typed with an input method finds the recognised one.
    EXPECT_EQ(AskText::fold("ＩＮＶＯＩＣＥ\u3000２０２４"), "invoice 2024");
    EXPECT_EQ(AskText::foldedWords("ﾃｽﾄ"), AskText::foldedWords("テスト"));
    EXPECT_EQ(AskText::words("what's 2,500 e\u0301clair"), (Words{"what", "s", "2", "500", "e\u0301clair"}));
    // Bytes that are not UTF-8 (a cut recognised text) end a word and are never part of one; a mark
    // with nothing before it starts none.
    EXPECT_EQ(AskText::words("ab\xff" "cd \xe2\x82 \u0301x ma\u0301s"), (Words{"ab", "cd", "x", "ma\u0301s"}));
    EXPECT_EQ(AskText::foldedWords("Hóa ĐƠN"), (Words{"hoa", "don"}));

    const Words list{"total", "payment", "due"};
    EXPECT_TRUE(AskText::containsWords(list, "pay"));
    EXPECT_TRUE(AskText::containsWords(list, "pay due"));
    // Order counts: after "due" the list has no further word for "pay" to match.
    EXPECT_FALSE(AskText::containsWords(list, "due pay"));
    EXPECT_FALSE(AskText::containsWords(list, "?!"));
    EXPECT_FALSE(AskText::containsWords({}, "pay"));
    EXPECT_EQ(AskQuery::fromText("Hóa đơn?", noon, utc).foldedKeywords(), (Words{"hoa", "don"}));
}
