/*
 * Checks how free text becomes a full-text match expression. Text is split into words, each word
 * turns into a quoted prefix term, and the terms are joined with AND for typed searches or OR for
 * keyword lists. Text without a letter or number yields no query at all, not an empty one.
 */
#include "OrvaneCore/Database/FullTextQuery.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(FullTextQuery, BuildsOnePrefixTermPerWord) {
    struct Case { const char* typed; std::optional<std::string> query; };
    // Typed operators such as NEAR, OR and NOT come out as quoted lower-case words, so they can't
    // act as query syntax. A plain d also offers đ, but a typed đ stays as it is.
    const Case cases[] = {
        {"Dad", R"(("dad"* OR "đađ"*))"},
        {"e-mail", R"(("e"*) AND ("mail"*))"},
        {"Hello, Sky!", R"(("hello"*) AND ("sky"*))"},
        {"duong 24", R"(("duong"* OR "đuong"*) AND ("24"*))"},
        {"Đường", R"(("đường"*))"},
        {"NEAR(a b) OR NOT x", R"(("near"*) AND ("a"*) AND ("b"*) AND ("or"*) AND ("not"*) AND ("x"*))"},
        {"\"quote\"* (x)", R"(("quote"*) AND ("x"*))"},
        {"½ Ⅻ", R"(("½"*) AND ("ⅻ"*))"},
        {"  ,.;!? -- ** ", std::nullopt},
        {"🙂 ✓", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(fullTextQuery(c.typed), c.query) << c.typed;
}

TEST(FullTextQuery, WordsAreWholeCharactersOfLettersAndNumbers) {
    // The combining accent stays with its letter, while the apostrophe and the full stop split:
    // 3.5kg gives 3 and 5kg.
    EXPECT_EQ(searchWords("Tiê\u0301ng Việt's 3.5kg"),
              (std::vector<std::string>{"Tiê\u0301ng", "Việt", "s", "3", "5kg"}));
    EXPECT_EQ(fullTextTerm("wort"), R"(("wort"*))");
    EXPECT_EQ(fullTextTerm("Dd"), R"(("Dd"* OR "Dđ"*))");
}

TEST(FullTextQuery, KeywordQueryOffersEveryWordInBothSpellingsOfD) {
    struct Case { std::vector<std::string> terms; std::optional<std::string> query; };
    // Here đ also offers d: "đad" yields itself, then "dad" with all plain, then "đađ" with all
    // barred. A word repeated across terms, such as invoice, is listed once.
    const Case cases[] = {
        {{"Hóa"}, R"("hóa"*)"},
        {{"Dad"}, R"("dad"* OR "đađ"*)"},
        {{"Đường"}, R"("đường"* OR "dường"*)"},
        {{"Đổi dữ"}, R"("đổi"* OR "dổi"* OR "dữ"* OR "đữ"*)"},
        {{"đad"}, R"("đad"* OR "dad"* OR "đađ"*)"},
        {{"tax invoice", "Invoice, total"}, R"("tax"* OR "invoice"* OR "total"*)"},
        {{" -- ", "?!"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(keywordQuery(c.terms), c.query);
}

// A letter that joins the character after it, here the Malayalam dot reph before a quote, makes
// a word that holds a double quote: the phrase doubles it, so the expression stays well-formed.
TEST(FullTextQuery, AQuoteInsideAWordIsDoubled) {
    const std::string reph = "\u0D4E\"x";
    ASSERT_EQ(searchWords(reph + " tax"), (std::vector<std::string>{reph, "tax"}));
    EXPECT_EQ(fullTextQuery(reph + " tax"), "(\"\u0D4E\"\"x\"*) AND (\"tax\"*)");
    EXPECT_EQ(keywordQuery({reph, "tax"}), "\"\u0D4E\"\"x\"* OR \"tax\"*");
}
