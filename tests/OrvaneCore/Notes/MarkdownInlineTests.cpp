/*
 * Feeds short pieces of markdown to the inline parser and compares the flat list of styled spans
 * it returns. Nesting does not survive as a tree: each span carries its own flags and link. The
 * small builder functions make the expected spans, and PrintTo makes a mismatch readable.
 */
#include "OrvaneCore/Notes/MarkdownInline.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace orvane;

namespace orvane {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MarkdownSpan. Elsewhere it would not be found and failures would print in a less useful form.
void PrintTo(const MarkdownSpan& span, std::ostream* os) {
    *os << "\"" << span.text << "\"" << (span.emphasized ? " em" : "") << (span.strong ? " strong" : "")
        << (span.code ? " code" : "") << (span.strikethrough ? " strike" : "")
        << (span.link ? " link=" + *span.link : "");
}
} // namespace orvane

namespace {

// The flags are positional and follow the member order of MarkdownSpan: emphasis, strong, code,
// strikethrough, then link. A new member placed among them would shift the values here.
MarkdownSpan span(std::string text, bool em, bool strong, bool code, bool strike = false,
                  std::optional<std::string> link = std::nullopt) {
    return {std::move(text), em, strong, code, strike, std::move(link)};
}
MarkdownSpan plain(std::string text) { return span(std::move(text), false, false, false); }
MarkdownSpan em(std::string text) { return span(std::move(text), true, false, false); }
MarkdownSpan strong(std::string text) { return span(std::move(text), false, true, false); }
MarkdownSpan both(std::string text) { return span(std::move(text), true, true, false); }
MarkdownSpan code(std::string text) { return span(std::move(text), false, false, true); }
MarkdownSpan struck(std::string text) { return span(std::move(text), false, false, false, true); }
MarkdownSpan linked(std::string text, std::string to) { return span(std::move(text), false, false, false, false, std::move(to)); }

struct Case {
    const char* markdown;
    std::vector<MarkdownSpan> spans;
};

} // namespace

TEST(MarkdownInline, ReadsEmphasisCodeStrikethroughAndLinks) {
    // Styles add up on a span: "*a **b** c*" gives an emphasized "a ", a "b" with both flags, and
    // an emphasized " c". A link spreads the same way, so "[*em* link]" becomes two spans with one
    // address, and its title is dropped. Neighbouring text of equal style is joined, as in
    // "snake_case_name and a".
    const Case cases[] = {
        {"plain words", {plain("plain words")}},
        {"*a* and _b_", {em("a"), plain(" and "), em("b")}},
        {"**bold** __too__", {strong("bold"), plain(" "), strong("too")}},
        {"***both***", {both("both")}},
        {"*a **b** c*", {em("a "), both("b"), em(" c")}},
        {"**a*", {plain("*"), em("a")}},
        // Intraword underscores are text; intraword stars are emphasis.
        {"snake_case_name and a*b*c", {plain("snake_case_name and a"), em("b"), plain("c")}},
        // A star followed by white space opens nothing.
        {"a * b * c", {plain("a * b * c")}},
        // The rule of three: "*foo**bar*" is one emphasis holding "foo**bar".
        {"*foo**bar*", {em("foo**bar")}},
        {"~~gone~~ and ~one~ but ~~~three~~~", {struck("gone"), plain(" and "), struck("one"), plain(" but ~~~three~~~")}},
        {"~~unequal~", {plain("~~unequal~")}},
        {"call `f(*x*)` now", {plain("call "), code("f(*x*)"), plain(" now")}},
        {"`` a `tick` ``", {code("a `tick`")}},
        {"`open only", {plain("`open only")}},
        {"**`bold code`**", {span("bold code", false, true, true)}},
        {"[site](https://example.com) next", {linked("site", "https://example.com"), plain(" next")}},
        {"[*em* link](<a b> \"title\")", {span("em", true, false, false, false, "a b"), linked(" link", "a b")}},
        {"[x](url(with)parens)", {linked("x", "url(with)parens")}},
        {"[not a link] [also](", {plain("[not a link] [also](")}},
        {"[outer [inner](i)](o)", {plain("[outer "), linked("inner", "i"), plain("](o)")}},
        {"![a picture](p.png)", {plain("a picture")}},
        {"<https://orvane.app/x> <me@example.com>",
         {linked("https://orvane.app/x", "https://orvane.app/x"), plain(" "), linked("me@example.com", "mailto:me@example.com")}},
        {"<not a link> a<b", {plain("<not a link> a<b")}},
        {R"(\*not em\* and \\ and \q)", {plain(R"(*not em* and \ and \q)")}},
        {"&amp; &copy; &#35; &#x1F600; &nosuch;", {plain("& © # 😀 &nosuch;")}},
        // Breaks, hard and soft, are line breaks; a line's indent and the spaces that break it go.
        {"line one  \n   line *two*\\\nthree", {plain("line one\nline "), em("two"), plain("\nthree")}},
        // Blocks follow one another a line apart, their marks gone.
        {"# a heading\n- an item\n\n| a | b |\n|---|---|\n| 1 | *2* |",
         {plain("a heading\nan item\na b\n1 "), em("2")}},
    };
    for (const Case& c : cases) {
        const auto spans = MarkdownInline::parse(c.markdown);
        // A null result ends the test here, because the next line dereferences it.
        ASSERT_TRUE(spans) << c.markdown;
        EXPECT_EQ(*spans, c.spans) << c.markdown;
    }
}

TEST(MarkdownInline, RejectsTextThatIsNotUtf8) {
    // The byte C3 announces a two-byte character, but "(" cannot be its second byte, so the whole
    // text is refused.
    EXPECT_FALSE(MarkdownInline::parse("bad \xC3( byte"));
    // Empty text is valid and gives an empty list, which is distinct from the null result above.
    EXPECT_EQ(MarkdownInline::parse(""), std::vector<MarkdownSpan>{});
}
