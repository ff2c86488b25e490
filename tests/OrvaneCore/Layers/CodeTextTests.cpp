/*
 * Checks how CodeText treats text that may be code: scoring it, tidying it for display and
 * splitting it into coloured runs. The three functions are tested apart from one another with
 * plain strings, and whole results are compared, so a shifted indent or run boundary fails a test.
 */
#include "OrvaneCore/Layers/CodeText.h"

#include <gtest/gtest.h>

using namespace orvane;
using CodeText::Role;
using Runs = std::vector<CodeText::Run>;

TEST(CodeText, ACallAndTheMarkersScoreTwoPointsForCode) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"let total = 3", true},              // "let " and " = "
        {"print(value)", false},              // the call alone
        {"setUp(a); tearDown()", true},       // the call, ";" and "()"
        {"Meet at 10 (maybe)", false},        // a space before the parenthesis is no call
        {"x => y", false},
        {"if (a) { b }", true},               // "{" and "}"
        {"See you tomorrow", false},
    };
    for (const auto& [text, code] : cases) EXPECT_EQ(CodeText::looksLikeCode(text), code) << text;
}

TEST(CodeText, PreparationKeepsTwelveLinesFlushLeft) {
    EXPECT_EQ(CodeText::prepare("\n\n        let a = 1\n\n        let b = 2\n\n"), "let a = 1\n\nlet b = 2");
    EXPECT_EQ(CodeText::prepare("\tif x {\n\t\treturn\n\t}"), "if x {\n    return\n}");
    // The smallest indent comes off each line: 2, 1 and 3 leading spaces become 1, 0 and 2.
    EXPECT_EQ(CodeText::prepare("  a\n b\n   c"), " a\nb\n  c");
    std::string thirteen;
    for (int i = 1; i <= 13; ++i) thirteen += "line" + std::to_string(i) + "\n";
    EXPECT_EQ(CodeText::prepare(thirteen).find("line13"), std::string::npos);
    EXPECT_NE(CodeText::prepare(thirteen).find("line12"), std::string::npos);
    EXPECT_EQ(CodeText::prepare(" \n\t\n"), "");
    // The line holding one no-break space counts as blank, so it does not pull the shared indent
    // down from 4.
    EXPECT_EQ(CodeText::prepare("    x\n\u00a0\n    y"), "x\n\ny") << "a short blank line empties whole";
}

TEST(CodeText, HighlightColoursKeywordsTypesAndStrings) {
    // The "let" inside the quotes stays part of the string, and the comment gets no role of its
    // own but shares a plain run with the space before it.
    EXPECT_EQ(CodeText::highlight("let name: String = \"let it be\" // ok"),
              (Runs{{"let", Role::keyword},
                                {" name: ", Role::text},
                                {"String", Role::typeName},
                                {" = ", Role::text},
                                {"\"let it be\"", Role::string},
                                {" // ok", Role::text}}));
    EXPECT_EQ(CodeText::highlight("x = 'a\\'b' + None"),
              (Runs{{"x = ", Role::text}, {"'a\\'b'", Role::string}, {" + ", Role::text}, {"None", Role::keyword}}));
    // A keyword has to be a whole word, so the "let" in "letter" is not coloured.
    EXPECT_EQ(CodeText::highlight("letter"), (Runs{{"letter", Role::text}}));
    EXPECT_TRUE(CodeText::highlight("").empty());
}
