#include "OrvaneCore/Support/DetectedText.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

std::string utf16LE(const std::u16string& text, bool withMark) {
    std::string bytes = withMark ? std::string("\xFF\xFE", 2) : std::string();
    for (const char16_t unit : text) {
        bytes.push_back(char(unit & 0xFF));
        bytes.push_back(char(unit >> 8));
    }
    return bytes;
}

} // namespace

TEST(DetectedText, UTF8StandsAsItIsAndOtherSetsAreDetectedAndConverted) {
    EXPECT_EQ(decodedText("Grüße aus Köln\n"), "Grüße aus Köln\n");
    EXPECT_EQ(decodedText(""), "");
    // The byte-order mark tells UTF-16 and does not become part of the text.
    EXPECT_EQ(decodedText(utf16LE(u"Notes for Thursday: ça va\n", true)), "Notes for Thursday: ça va\n");
    // Latin-1 French is not UTF-8; its accented letters come through.
    const std::string latin1 = "Le caf\xE9 de la gare est ferm\xE9 le lundi, mais l'\xE9t\xE9 il ouvre t\xF4t le matin.";
    const auto decoded = decodedText(latin1);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, "Le café de la gare est fermé le lundi, mais l'été il ouvre tôt le matin.");
}
