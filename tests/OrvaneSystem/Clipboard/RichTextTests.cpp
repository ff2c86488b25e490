/*
 * Checks how copied RTF and HTML are turned into styled text worth keeping, and when they are
 * refused as plain. RTF goes through RichText, which drops styling without meaning, and is read
 * back with RtfDocument so that runs can be inspected. HTML is first cleaned by sanitizeHTML and
 * reduced by boundedHTML, each tested on exact strings, and then converted as a whole. Other tests
 * hold the writer and reader to each other over round trips. Conversions from HTML are made only
 * after the GUI application exists.
 */
#include "OrvaneSystem/Clipboard/RichText.h"

#include "OrvaneCore/Clipboard/RtfDocument.h"

#include "GuiApplication.h"
#include "TextBytes.h"

#include <gtest/gtest.h>

using namespace orvane;
using orvane::testing::bytes;
using Color = InkCleaner::Color;

namespace {


// Wraps a body in a fixed header, so cases can refer to fonts and colours by number. The colour
// table opens with an empty entry for the default colour, so \cf1 is black, \cf2 white, \cf3
// yellow, \cf4 dark red, \cf5 near black and \cf6 dark blue. \f1 is the second typeface.
std::string rtf(const std::string& body) {
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Helvetica;}{\\f1\\fmodern Courier;}}"
           "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red255\\green255\\blue0;"
           "\\red139\\green0\\blue0;\\red5\\green5\\blue5;\\red0\\green0\\blue128;}\\pard " +
           body + "}";
}

// Gives nothing when the document is refused as plain; otherwise the kept RTF is parsed again, so
// callers see what was really written.
std::optional<StyledText> richRead(const std::string& document) {
    auto rich = RichText::richRTFFromRTF(bytes(document));
    if (!rich) return std::nullopt;
    return RtfDocument::read(*rich);
}

} // namespace

TEST(RichText, KeepsOnlyMeaningfulStyling) {
    struct Case {
        const char* name;
        std::string body;
        bool rich;
    };
    // White and near-black ink count as plain, as does a dark highlight, while a coloured ink or a
    // light highlight is kept. A document is rich as soon as one part of it is.
    const std::vector<Case> cases{
        {"plain black text", "\\cf1 Plain black text\\par", false},
        {"one bold word", "Plain {\\b bold} text", true},
        {"a link", "See {\\field{\\*\\fldinst{HYPERLINK \"https://example.com\"}}{\\fldrslt here}}", true},
        {"an underline", "Plain {\\ul under} text", true},
        {"a second typeface", "Plain {\\f1 code} text", true},
        {"white text", "{\\cf2 white} text", false},
        {"light yellow text", "{\\cf3 yellow} text", true},
        {"dark red text", "{\\cf4 dark red} text", true},
        {"near-black text", "{\\cf5 near black} text", false},
        {"a dark highlight", "{\\cb6 dark} text", false},
        {"a light yellow highlight", "{\\highlight3 marked} text", true},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::richRTFFromRTF(bytes(rtf(c.body))).has_value(), c.rich) << c.name;

    const auto yellow = richRead(rtf("{\\cf3 yellow} text"));
    ASSERT_TRUE(yellow);
    // Pure yellow has a luminance of about 0.93, so it must have been darkened to pass. The dark
    // red below, at about 0.05, is dark enough already and must come back unchanged.
    EXPECT_LT(InkCleaner::relativeLuminance(*yellow->runs.front().style.foreground), 0.18);
    const auto red = richRead(rtf("{\\cf4 dark red} text"));
    ASSERT_TRUE(red);
    EXPECT_NEAR(red->runs.front().style.foreground->red, 139 / 255.0, 1e-9);
}

TEST(RichText, NormalizingDropsTrailingLineFeedsAndInvisibleHighlights) {
    StyledText text;
    TextStyle faint;
    // An opacity of 0.04 is too faint to see, so the highlight is to be dropped.
    faint.background = Color{1, 1, 0, 0.04};
    TextStyle white;
    white.foreground = Color{1, 1, 1, 1};
    text.append("faint ", faint);
    text.append("white\n\n", white);
    // The trailing line feeds span two runs with different styles, so trimming has to go on across
    // the border between them.
    text.append("\n", TextStyle{});
    const StyledText clean = RichText::normalize(text);
    EXPECT_EQ(clean.plainText(), "faint white");
    EXPECT_FALSE(clean.runs[0].style.background);
    EXPECT_FALSE(clean.runs[1].style.foreground);
    EXPECT_FALSE(RichText::isStyled(clean));
    // Nothing is left of a document made of empty paragraphs, so it yields no rich text.
    EXPECT_FALSE(RichText::richRTFFromRTF(bytes(rtf("\\par\\par"))));
}

TEST(RichText, RtfRoundTripsWhatItKeeps) {
    StyledText text;
    TextStyle link;
    // The quotes matter: the address stands between quotes in an RTF field, so they come back as
    // %22.
    link.link = "https://example.com/?q=\"x\"";
    link.underline = 1;
    TextStyle styled;
    styled.fontFamily = "DejaVu Sans";
    styled.pointSize = 13;
    styled.bold = styled.italic = true;
    styled.strikethrough = 1;
    styled.foreground = Color{0.2, 0.4, 0.6, 1};
    styled.background = Color{1, 1, 0.6, 1};
    text.append("Tiếng Việt {braces} \\ 😀\ttab\n", styled);
    text.append("link", link);
    const auto back = RtfDocument::read(RtfDocument::write(text));
    ASSERT_TRUE(back);
    // The line feed stays at the end of the first run; a split there would give three.
    ASSERT_EQ(back->runs.size(), 2u);
    // A run without styling gains no blank in front.
    StyledText mixed;
    mixed.append("bold", styled);
    mixed.append("plain", TextStyle{});
    EXPECT_EQ(RtfDocument::read(RtfDocument::write(mixed))->plainText(), "boldplain");
    EXPECT_EQ(back->runs[0].text, text.runs[0].text);
    EXPECT_EQ(back->runs[0].style.fontFamily, "DejaVu Sans");
    EXPECT_EQ(back->runs[0].style.pointSize, 13);
    EXPECT_TRUE(back->runs[0].style.bold && back->runs[0].style.italic);
    EXPECT_EQ(back->runs[0].style.strikethrough, 1);
    // RTF keeps each colour channel as a whole number from 0 to 255, so the tolerance is just
    // under one step of about 0.0039.
    EXPECT_NEAR(back->runs[0].style.foreground->blue, 0.6, 0.003);
    EXPECT_TRUE(back->runs[0].style.background);
    EXPECT_EQ(back->runs[1].style.link, "https://example.com/?q=%22x%22");
    EXPECT_FALSE(RtfDocument::read(bytes("plain text")));
    EXPECT_EQ(RtfDocument::read(bytes("{\\rtf1\\ansi caf\\'e9 \\u8364? \\'80}"))->plainText(), "café € €");
}

// What the reader takes from a copied document, the writer gives back whole: a text kept with its
// styling reads the same after any number of round trips. The bodies are documents a fuzzer found
// changing on their first trip, control characters among their text.
TEST(RichText, ATextReadFromRtfSurvivesEveryRoundTrip) {
    const std::vector<std::string> bodies{
        "\x1d\\'63\\'d3\\u61641?\x03\x1dG[\\u63672?\\'1c\\u16409?\x05K",
        "{\\b \\}IK\x0c\\'ac",
        "\x10\\u68064?\x1a\x11\\\\\\{\\u64133?",
        "\\_g\x08\x07\x0f\x1b-a\\par 1\\}\\'c3",
        "is5\x1e-l\\par \\\\{\\b \\u68978?\x19",
        "K\\u13762?d\\'ce\\u23043?\\u27848?\\u59026?\x7f\x17\\u10456?\x19\"\\'22R",
        "tab\\tab \\u13?\\u0?end",
    };
    for (const std::string& body : bodies) {
        // The first reading is the reference, not the body itself: the reader may drop or change
        // characters, but from then on nothing may.
        const auto first = RtfDocument::read(bytes("{\\rtf1\\ansi " + body + "}"));
        ASSERT_TRUE(first) << body;
        const auto second = RtfDocument::read(RtfDocument::write(*first));
        ASSERT_TRUE(second) << body;
        EXPECT_EQ(second->plainText(), first->plainText()) << body;
        // A second trip catches text that settles only later or keeps drifting, which one trip
        // would miss.
        const auto third = RtfDocument::read(RtfDocument::write(*second));
        ASSERT_TRUE(third) << body;
        EXPECT_EQ(third->plainText(), first->plainText()) << body;
    }
}

TEST(RichText, RtfParagraphsKeepTheirAlignmentIndentsAndSpacingUntilPard) {
    const auto read = RtfDocument::read(bytes("{\\rtf1\\ansi\\qc\\sb240 Middle\\par\\pard\\li720\\fi-360\\ri180\\sa120 "
                                              "Hanging\\par{\\qr inner}\\par\\pard Plain}"));
    ASSERT_TRUE(read);
    using Alignment = ParagraphStyle::Alignment;
    // RTF measures in twentieths of a point: \sb240 is 12 points, \li720 is 36, \fi-360 is -18,
    // \ri180 is 9 and \sa120 is 6.
    ParagraphStyle middle;
    middle.alignment = Alignment::center;
    middle.spaceBefore = 12;
    ParagraphStyle hanging;
    hanging.leftIndent = 36;
    hanging.firstLineIndent = -18;
    hanging.rightIndent = 9;
    hanging.spaceAfter = 6;
    // A group inherits the paragraph settings around it, so only the alignment differs. The \par
    // stands after the closing brace, which is why its line feed is a run of its own in the outer
    // style.
    ParagraphStyle inner = hanging;
    inner.alignment = Alignment::right;
    std::vector<std::pair<std::string, std::optional<ParagraphStyle>>> runs;
    for (const StyledRun& run : read->runs) runs.emplace_back(run.text, run.style.paragraph);
    // A group's settings end with it; \pard starts over.
    EXPECT_EQ(runs, (std::vector<std::pair<std::string, std::optional<ParagraphStyle>>>{
                        {"Middle\n", middle}, {"Hanging\n", hanging}, {"inner", inner}, {"\n", hanging}, {"Plain", std::nullopt}}));
    // Written and read again, nothing of them is lost.
    EXPECT_EQ(RtfDocument::read(RtfDocument::write(*read)), read);
}

TEST(RichText, SizeLimitsHoldAtTheirEdges) {
    std::string exact = rtf("{\\b bold}");
    // The blanks follow the closing brace, so the document stays complete and only its size
    // changes. One byte past the limit it is refused, not cut.
    exact.resize(RichText::maxRTFBytes, ' ');
    EXPECT_TRUE(RichText::richRTFFromRTF(bytes(exact)));
    exact.push_back(' ');
    EXPECT_FALSE(RichText::richRTFFromRTF(bytes(exact)));

    ASSERT_TRUE(orvane::testing::guiApplication());
    std::string html = "<b>bold</b>";
    html.resize(RichText::maxHTMLBytes, ' ');
    EXPECT_TRUE(RichText::richRTFFromHTML(bytes(html)));
    html.push_back(' ');
    EXPECT_FALSE(RichText::richRTFFromHTML(bytes(html)));
}

TEST(RichText, HtmlLosesEverythingThatCouldFetch) {
    const std::string html =
        "<html><head><link rel=\"stylesheet\" href=\"https://evil.example/a.css\"><meta http-equiv=refresh>"
        "<style>p{color:red}</style></head><body background='https://evil.example/bg.png'>"
        "<script type=\"text/javascript\">\nalert(1)\n</script><p style=\"background-image: url(https://evil.example/t.png)\">"
        "Hello <img src=\"https://evil.example/pixel.gif\"> <b>world</b></p>"
        "<video poster=x.png><source src=a.mp4></video><svg><image href=x.png/></svg></body></html>";
    const std::string clean = RichText::sanitizeHTML(html);
    // The markup that names a remote address or runs has to be gone from the text itself, before
    // any reader sees it.
    for (const char* gone : {"<script", "alert", "<img", "<link", "<meta", "<style", "url(", "background=", "poster",
                             "<source", "<svg", "evil.example/bg", "evil.example/pixel"})
        EXPECT_EQ(clean.find(gone), std::string::npos) << gone;
    // Only the url(...) is replaced; the declaration around it stays valid CSS.
    EXPECT_NE(clean.find("background-image: none"), std::string::npos);

    ASSERT_TRUE(orvane::testing::guiApplication());
    const auto rich = RichText::richRTFFromHTML(bytes(html));
    ASSERT_TRUE(rich);
    const auto text = RtfDocument::read(*rich);
    ASSERT_TRUE(text);
    const std::string plain = text->plainText();
    EXPECT_NE(plain.find("Hello"), std::string::npos);
    EXPECT_NE(plain.find("world"), std::string::npos);
    // The contents of script and style must go with their tags, or they would show up as words.
    // "color" occurs only in the style rule.
    EXPECT_EQ(plain.find("alert"), std::string::npos);
    EXPECT_EQ(plain.find("color"), std::string::npos);
    EXPECT_FALSE(RichText::richRTFFromHTML(bytes("<p>just plain words</p>")));
    // The bytes FF and FE never occur in UTF-8, so the input is refused although it holds bold
    // text.
    EXPECT_FALSE(RichText::richRTFFromHTML(bytes("\xff\xfe<b>bad bytes</b>")));
}

// The four cuts act as their patterns read, including where a closer is missing.
TEST(RichText, SanitizingCutsWhatItsPatternsMatch) {
    struct Case {
        std::string html, clean;
    };
    // A script without its closer stays, while a lone audio tag is cut. Names must match in full,
    // so "scripts" survives, but url( is matched inside a word: "curl(y)" becomes "cnone". A value
    // with an unclosed quote runs up to the ">", and an attribute without a value stays.
    const std::vector<Case> cases{
        {"<script>a</script>b", "b"},
        {"<SCRIPT type=x>a</script\n>b", "b"},
        {"<script>a</style></script>b<style>c</style>", "b"},
        {"<scripts>a</scripts>", "<scripts>a</scripts>"},
        {"<script>unclosed <b>x</b>", "<script>unclosed <b>x</b>"},
        {"<svg><image href=x.png/></svg>after", "after"},
        {"<IMG alt=x>t<img", "t<img"},
        {"<video controls>v</video>", ""},
        {"<audio>", ""},
        {"a url( x ) b curl(y) url(z", "a none b cnone url(z"},
        {"<p src = 'a b' x>", "<p x>"},
        {"<p src=\"a>", "<p>"},
        {"<p\tSRCSET=a,b c>", "<p c>"},
        {"<p srcx=a src=>", "<p srcx=a src=>"},
        {"<td background=\"bg.png\">", "<td>"},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::sanitizeHTML(c.html), c.clean) << c.html;
}

// A cut joins what stood on either side of it; whatever that forms is cut too, so sanitizing
// what came out changes nothing. Markup built to need cut after cut ends as inert text.
TEST(RichText, SanitizingTwiceChangesNothing) {
    struct Case {
        std::string html, clean;
    };
    // In the first row, cutting "<img>" joins "<scr" and "ipt>" into a script, which is then cut
    // as well. In the last, four cuts leave two "<im" and two "g>"; the "<" that remain are
    // escaped, so no further tag can form.
    const std::vector<Case> cases{
        {"<scr<img>ipt>alert(1)</script>b", "b"},
        {"<sty<audio>le>p{}</style>", ""},
        {"<p sr src='x'c=y>", "<p>"},
        {"<p a='x' sr src='y'c='z'>", "<p a='x'>"},
        {"<im src='x'g src=y>", ""},
        {"<script>a</script src=x>b", "b"},
        {"ur src='x'l(y)", "none"},
        {"<img<img>>", ">"},
        {"<im<im<im<im<im<img>g>g>g>g>g>x", "&lt;im&lt;img>g>x"},
    };
    for (const auto& c : cases) {
        const std::string once = RichText::sanitizeHTML(c.html);
        EXPECT_EQ(once, c.clean) << c.html;
        // The output is fed back in, so an escaped "&lt;" must also be left as it is.
        EXPECT_EQ(RichText::sanitizeHTML(once), once) << c.html;
    }
}

// What Qt's reader is given: styling kept and nested at most 64 deep, blocks one after another,
// list and table frames gone, titles and comments dropped.
TEST(RichText, HtmlReachesTheReaderFlatAndBounded) {
    struct Case {
        std::string html, bounded;
    };
    // An outer block is closed before an inner one opens, which leaves an empty div. In the
    // crossed case, closing the i closes the b inside it first, and the late b closer is dropped,
    // so "c" has no styling. An unclosed comment takes the rest with it, and tags still open at
    // the end are left open.
    const std::vector<Case> cases{
        {"<b style=\"color:red\">x</b> <a href=\"https://e.x/\">l</a>", "<b style=\"color:red\">x</b> <a href=\"https://e.x/\">l</a>"},
        {"<div><p>a</p><h1>b</h1></div>", "<div></div><p>a</p><h1>b</h1>"},
        {"<ul><li>a</li><li>b</li></ul>", "<div>a</div><div>b</div>"},
        {"<table><tr><td colspan=99999>x</td></tr></table>", "<div></div><div>x</div>"},
        {"<i>a<b>b</i>c</b>", "<i>a<b>b</b></i>c"},
        {"<title>T</title><!-- c --><!DOCTYPE html>x<br/>y", "x<br>y"},
        {"a < b <3", "a &lt; b &lt;3"},
        {"<body bgcolor=red><p>x</body>", "<p>x"},
        {"<p><!-- unclosed", "<p>"},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::boundedHTML(c.html), c.bounded) << c.html;

    // Of 70 nested tags the last six are dropped, but the text inside them is kept.
    std::string deep, expected;
    for (int i = 0; i < 70; ++i) deep += "<b>";
    for (int i = 0; i < 64; ++i) expected += "<b>";
    EXPECT_EQ(RichText::boundedHTML(deep + "x"), expected + "x");

    // Lists and tables still give their text and styling.
    ASSERT_TRUE(orvane::testing::guiApplication());
    const auto rich = RichText::richRTFFromHTML(
        bytes("<ul><li><b>one</b></li><li>two</li></ul><table><tr><td colspan=9><i>cell</i></td><td>x</td></tr></table>"));
    ASSERT_TRUE(rich);
    const auto text = RtfDocument::read(*rich);
    ASSERT_TRUE(text);
    // List items and cells have become blocks, so each stands on its own line, even two cells of
    // one row.
    EXPECT_EQ(text->plainText(), "one\ntwo\ncell\nx");
    EXPECT_TRUE(text->runs.front().style.bold);
}
