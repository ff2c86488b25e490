/*
 * Pins how the analysis records behave as values and as JSON. The first tests build records in
 * memory and check text joining, equality, hashing and the raw names of the enums. The JSON tests
 * then fix the exact written text, read it back through the matching parser and feed in malformed
 * input, which has to yield an empty result instead of a partial one. Both halves lean on
 * equality, so a change to how boxes or tags compare also changes what a round trip proves.
 */
#include "OrvaneCore/Analysis/DetectedItem.h"
#include "OrvaneCore/Analysis/LanternAnalysis.h"
#include "OrvaneCore/Analysis/SensitiveRegion.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

TextLine line(std::string text, Rect box = {0.1, 0.2, 0.3, 0.04}) { return TextLine{std::move(text), box}; }

// The id and date are constant, so two records made here differ only in what a test sets. The half
// second gives the whole-record round trip a fraction to preserve.
LanternAnalysis analysisOfLines(std::vector<TextLine> lines) {
    return LanternAnalysis{LanternID{*Uuid::parse("3F2504E0-4F89-11D3-9A0C-0305E82C3301")}, std::move(lines), {}, {},
                           Date{1700000000.5}};
}

} // namespace

TEST(AnalysisModel, TextJoinsLinesAndSpacedTextTrimsBlanksOnly) {
    EXPECT_EQ(analysisOfLines({}).text(), "");
    EXPECT_EQ(analysisOfLines({}).spacedText(), "");
    auto a = analysisOfLines({line("  Hello "), line("World")});
    EXPECT_EQ(a.text(), "  Hello \nWorld");
    EXPECT_EQ(a.spacedText(), "Hello World");
    // Each line is trimmed first and then joined with one blank. A line of blanks becomes empty
    // but keeps its place, so "a", "" and "b" give two blanks in a row.
    EXPECT_EQ(analysisOfLines({line("a"), line("   "), line("b")}).spacedText(), "a  b");
    // A tab and a no-break space are trimmed; a line break is not.
    EXPECT_EQ(analysisOfLines({line("\t\u00A0x\u3000"), line("\ny\n")}).spacedText(), "x \ny\n");
}

TEST(AnalysisModel, BoxesCompareAndHashThroughTheirStandardizedForm) {
    // A negative size means the box extends back from its origin: 0.5 - 0.2 = 0.3 and 0.5 - 0.1 =
    // 0.4, with size 0.2 by 0.1, which is the plain box below. Equal values must also hash alike,
    // or hashed containers would hold both.
    TextLine flipped = line("same", {0.5, 0.5, -0.2, -0.1});
    TextLine plain = line("same", {0.3, 0.4, 0.2, 0.1});
    EXPECT_EQ(flipped, plain);
    EXPECT_EQ(std::hash<TextLine>{}(flipped), std::hash<TextLine>{}(plain));
    EXPECT_NE(line("same", {0.3, 0.4, 0.2, 0.1}), line("Same", {0.3, 0.4, 0.2, 0.1}));
    SensitiveRegion a{SensitiveKind::email, {1, 1, -1, -1}, "x"}, b{SensitiveKind::email, {0, 0, 1, 1}, "x"};
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<SensitiveRegion>{}(a), std::hash<SensitiveRegion>{}(b));
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_NE(a, (SensitiveRegion{SensitiveKind::email, {0, 0, 1, 1}, std::nullopt}));
    Rect r{0.5, 0.5, -0.2, -0.1};
    EXPECT_DOUBLE_EQ(r.minX(), 0.3);
    EXPECT_DOUBLE_EQ(r.maxY(), 0.5);
    EXPECT_DOUBLE_EQ(r.midY(), 0.45);
}

TEST(AnalysisModel, TagsAreAnUnorderedSetInEquality) {
    auto a = analysisOfLines({});
    auto b = a;
    a.tags = {ContentTag::photo, ContentTag::code};
    b.tags = {ContentTag::code, ContentTag::photo};
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<LanternAnalysis>{}(a), std::hash<LanternAnalysis>{}(b));
}

TEST(AnalysisModel, RawEnumsTakeOnlyExactTexts) {
    EXPECT_EQ(fromRaw<ContentTag>("code"), ContentTag::code);
    EXPECT_FALSE(fromRaw<ContentTag>("Code"));
    // Indexing the list pins its order as well as the name, so inserting a value ahead of this one
    // fails here.
    EXPECT_EQ(toRaw(allContentTags[3]), "document");
    EXPECT_EQ(fromRaw<SensitiveKind>("cardNumber"), SensitiveKind::cardNumber);
    EXPECT_FALSE(fromRaw<SensitiveKind>("cardnumber"));
    EXPECT_EQ(toRaw(allSensitiveKinds[5]), "face");
    EXPECT_EQ(fromRaw<DetectedItem::Kind>("phone"), DetectedItem::Kind::phone);
    EXPECT_EQ(toJson(ContentTag::chart), "\"chart\"");
    EXPECT_EQ(contentTagFromJson("\"photo\""), ContentTag::photo);
    EXPECT_FALSE(contentTagFromJson("\"Photo\""));
    EXPECT_EQ(toJson(SensitiveKind::token), "\"token\"");
    EXPECT_EQ(sensitiveKindFromJson("\"secret\""), SensitiveKind::secret);
}

TEST(AnalysisModelJson, WritesTheStoredShapeInFieldOrder) {
    EXPECT_EQ(toJson(line("Total", {0.1, 0.25, 0.3, 0.04})), R"({"text":"Total","box":[[0.1,0.25],[0.3,0.04]]})");
    // Whole numbers are written with a decimal part, 1 as 1.0, and the second pair is the size,
    // not the opposite corner.
    EXPECT_EQ(toJson(DetectedCode{"https://a.b/c", "QR", {0, 0, 1, 0.5}}),
              R"({"payload":"https://a.b/c","symbology":"QR","box":[[0.0,0.0],[1.0,0.5]]})");
    EXPECT_EQ(toJson(std::vector<TextLine>{}), "[]");
    // The words' boxes follow when the recognizer gave them.
    EXPECT_EQ(toJson(TextLine{"Total due", {0.1, 0.25, 0.3, 0.04}, {{0.1, 0.25, 0.125, 0.04}, {0.25, 0.25, 0.15, 0.04}}}),
              R"({"text":"Total due","box":[[0.1,0.25],[0.3,0.04]],"words":[[[0.1,0.25],[0.125,0.04]],[[0.25,0.25],[0.15,0.04]]]})");
}

TEST(AnalysisModelJson, ReadsBackWhatItWritesAndAnyValidSpelling) {
    std::vector<TextLine> lines{line("Xin chào \"bạn\"/ok", {0.125, 0.5, 0.25, 0.0625}), line("", {0, 0, 0, 0}),
                                TextLine{"a b", {0, 0, 1, 1}, {{0, 0, 0.25, 1}, {0.5, 0, 0.5, 1}}}};
    EXPECT_EQ(textLinesFromJson(toJson(lines)), lines);
    // These fractions have no exact binary form, so equality after reading holds only if enough
    // digits are written.
    std::vector<DetectedCode> codes{{"p", "EAN-13", {0.1, 0.2, 0.3, 0.4}}};
    EXPECT_EQ(detectedCodesFromJson(toJson(codes)), codes);

    // Key order, extra blanks, integers, an unknown key and an escaped slash are all accepted on
    // reading.
    auto full = textLineFromJson(R"( { "box" : [[0,0],[1,1]], "extra": true, "text": "a\/b" } )");
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, line("a/b", {0, 0, 1, 1}));
}

TEST(AnalysisModelJson, RefusesMissingKeysWrongTypesAndShortBoxes) {
    const char* badLines[] = {
        R"([{"text":"a","box":[[0,0],[1,1]]},{"text":"b"}])", // one line lacks its box
        R"([{"text":1,"box":[[0,0],[1,1]]}])",
        R"([{"text":"a","box":[[0],[1,1]]}])",
        R"([{"text":"a","box":[[0,0]]}])",
        R"([{"text":"a","box":[["0",0],[1,1]]}])",
        R"([{"text":"a","box":{"x":0}}])",
        R"({"text":"a","box":[[0,0],[1,1]]})",
        R"([{"text":"a","box":[[0,0],[1,1]],"words":{}}])",
        R"([{"text":"a","box":[[0,0],[1,1]],"words":[[[0,0]]]}])",
        "[",
    };
    // One bad element refuses the whole list: the first input starts with a valid line and still
    // gives nothing.
    for (const char* bad : badLines) EXPECT_FALSE(textLinesFromJson(bad)) << bad;
    EXPECT_FALSE(detectedCodesFromJson(R"([{"payload":"p","box":[[0,0],[1,1]]}])"));
}

TEST(AnalysisModelJson, WholeRecordRoundTripsAndRefusesUnknownTags) {
    auto a = analysisOfLines({line("one"), line("two")});
    a.codes = {{"x", "QR", {0.1, 0.1, 0.2, 0.2}}};
    a.tags = {ContentTag::chat, ContentTag::document};
    auto text = toJson(a);
    EXPECT_EQ(lanternAnalysisFromJson(text), a);
    auto swapped = text;
    // The 6 covers the four letters and both quotes, so only the tag's case changes and the JSON
    // stays well formed.
    swapped.replace(swapped.find("\"chat\""), 6, "\"Chat\"");
    EXPECT_FALSE(lanternAnalysisFromJson(swapped));
}
