/*
 * Checks how pick chooses the line that best answers a question: lines are scored by the keywords
 * they hold and, if a number is wanted, by an amount or number on the line or just below it.
 * hasAmount decides what counts as money.
 */
#include "OrvaneCore/Assistant/AskBestLine.h"

#include <gtest/gtest.h>

using namespace orvane;

using Lines = std::vector<std::string>;

TEST(AskBestLine, PicksTheLineThatAnswersAndJoinsALabelWithTheValueBelowIt) {
    struct Case {
        const char* name;
        Lines lines;
        Lines keywords;
        bool wantsNumber;
        std::optional<std::string> answer;
    };
    // A label is joined with the line below by one space after both are trimmed. Only the very
    // next line is considered: an empty one, or one holding a keyword itself, ends the search for
    // a value. Equal scores go to the earlier line, and without a matching keyword no amount makes
    // a line an answer.
    const Case cases[] = {
        {"label over amount", {"Total", "$45.00"}, {"Total"}, true, "Total $45.00"},
        {"label over amount, trimmed", {"  Total\t", "\t$45.00 "}, {"Total"}, true, "Total $45.00"},
        {"amount on the line wins over a label with a bare number below",
         {"Total", "45", "Total due 45,000 VND"}, {"Total"}, true, "Total due 45,000 VND"},
        {"the first of equal lines", {"Total due 45,000 VND", "Total", "$45.00"}, {"Total"}, true,
         "Total due 45,000 VND"},
        {"a bare number below counts half", {"Fare", "12"}, {"fare"}, true, "Fare 12"},
        {"the next line holding a keyword is no value", {"Total", "Total 12"}, {"total"}, true, "Total 12"},
        {"a number on the line itself", {"Invoice 17", "Invoice $5"}, {"invoice"}, true, "Invoice $5"},
        {"an empty line below is no value", {"Total", "", "$45.00"}, {"Total"}, true, "Total"},
        {"without wanting a number, most keywords win", {"taxi", "taxi fare 45 $"}, {"taxi", "fare"}, false,
         "taxi fare 45 $"},
        {"first of equally good lines", {"taxi one", "taxi two"}, {"taxi"}, false, "taxi one"},
        {"folded and by prefix", {"HÓA ĐƠN số 3"}, {"hoa", "don"}, false, "HÓA ĐƠN số 3"},
        {"no keywords, no line", {"Total $45.00"}, {}, true, std::nullopt},
        {"no line holds a keyword, however rich", {"$45.00", "€12", "99 VND"}, {"fare"}, true, std::nullopt},
        {"no lines", {}, {"fare"}, true, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(AskBestLine::pick(c.lines, c.keywords, c.wantsNumber), c.answer) << c.name;
}

TEST(AskBestLine, AmountsHaveACurrencyOnEitherSideOfTheNumber) {
    // The currency must be a whole word or sign next to a number: "20k" counts, "20kg" does not,
    // and a currency or a number alone is no amount. Groups may be split by dots, commas or
    // spaces.
    const std::pair<const char*, bool> cases[] = {
        {"$45.00", true},         {"45 USD", true},   {"1.250.000đ", true}, {"1 250 000 ₫", true}, {"20k", true},
        {"€ 12", true},           {"vnd 50", true},   {"12 eur", true},     {"45,000 VND", true},  {"45", false},
        {"20kg", false},          {"USD", false},     {"$", false},         {"Total", false},      {"45 dollars", false},
    };
    for (const auto& [text, amount] : cases) EXPECT_EQ(AskBestLine::hasAmount(text), amount) << text;
}
