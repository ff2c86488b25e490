/*
 * Checks that detect picks links, email addresses and phone numbers out of free text, each with
 * the value as written and a URL to open it. The region passed along decides how numbers without a
 * country code are read. webURL is the separate gate that accepts a whole string only as a web
 * address. Malformed input is repaired first, so results refer to the repaired text.
 */
#include "OrvaneCore/Analysis/TextItemDetector.h"

#include <gtest/gtest.h>

using namespace orvane;
using ItemKind = DetectedItem::Kind;

TEST(TextItemDetector, FindsLinksAddressesAndPhonesInOrder) {
    // Five matches give four items because the repeated link is reported once. The comma and the
    // full stop after the links belong to the sentence and are dropped.
    auto items = TextItemDetector::detect(
        "See https://example.com/a?b=1, mail an.nguyen@example.com.vn or call +84 (90) 123-4567. "
        "Again https://example.com/a?b=1 and docs.github.com/en.",
        "US");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0], (DetectedItem{ItemKind::link, "https://example.com/a?b=1", "https://example.com/a?b=1"}));
    EXPECT_EQ(items[1], (DetectedItem{ItemKind::email, "an.nguyen@example.com.vn", "mailto:an.nguyen@example.com.vn"}));
    EXPECT_EQ(items[2], (DetectedItem{ItemKind::phone, "+84 (90) 123-4567", "tel:+84901234567"}));
    EXPECT_EQ(items[3], (DetectedItem{ItemKind::link, "docs.github.com/en", "http://docs.github.com/en"}));
}

TEST(TextItemDetector, LocalNumbersUseTheRegion) {
    auto items = TextItemDetector::detect("Hotline: 028 3822 9999", "VN");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, ItemKind::phone);
    // The URL keeps the national form with its leading 0, without a country code.
    EXPECT_EQ(items[0].url, "tel:02838229999");
}

TEST(TextItemDetector, NothingToFind) {
    EXPECT_TRUE(TextItemDetector::detect("", "US").empty());
    // "2.1" and "12" have the digits and dots of numbers and domains, but are neither.
    EXPECT_TRUE(TextItemDetector::detect("Quarterly report, version 2.1, page 12", "US").empty());
}

TEST(TextItemDetector, KeepsBracketsTheLinkOpened) {
    // Two brackets close at the end. The first matches the one opened inside the link and stays;
    // the second closes the sentence's own bracket and goes.
    auto items = TextItemDetector::detect("(see https://en.wikipedia.org/wiki/Lantern_(disambiguation))", "US");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].value, "https://en.wikipedia.org/wiki/Lantern_(disambiguation)");
}

TEST(TextItemDetector, WebURLTakesOnlyWebSchemes) {
    EXPECT_EQ(TextItemDetector::webURL("https://example.com"), "https://example.com");
    // The scheme is compared without regard to case, yet the string comes back unchanged.
    EXPECT_EQ(TextItemDetector::webURL("HTTP://EXAMPLE.COM/x"), "HTTP://EXAMPLE.COM/x");
    for (const char* refused : {"ftp://example.com", "mailto:a@b.co", "example.com", "", "https://exa mple.com",
                                "javascript:alert(1)", "://x"})
        EXPECT_FALSE(TextItemDetector::webURL(refused)) << refused;
}

// Copied and recognised text is not always well-formed UTF-8: bad bytes read as U+FFFD, and the
// items found are those of the repaired text.
TEST(TextItemDetector, MalformedUTF8NeverThrows) {
    const std::string bad(40, '\xFF');
    // The length 13 is given explicitly because the text holds a null byte, at which a plain C
    // string would end.
    const std::string cases[] = {bad + " www.example.com " + bad + " an@example.org",
                                 "\xC3 example.com \xE2\x82 +1 415 555 0100 \xF0\x9F",
                                 std::string("a.com\0\xFF b.com", 13), bad};
    for (const std::string& text : cases) {
        std::vector<DetectedItem> items;
        // The size labels a failure, since the text itself may not be printable.
        ASSERT_NO_THROW(items = TextItemDetector::detect(text, "US")) << text.size();
        for (const auto& item : items) {
            const std::string_view value = item.value;
            EXPECT_EQ(value.find('\xFF'), std::string_view::npos) << item.value;
        }
    }
    // Each bad byte grows to the three bytes of U+FFFD, so 40 become 120. Offsets taken in the
    // repaired text would cut the wrong piece from the original.
    const auto items = TextItemDetector::detect(bad + " www.example.com " + bad + " an@example.org", "US");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], (DetectedItem{ItemKind::link, "www.example.com", "http://www.example.com"}));
    EXPECT_EQ(items[1], (DetectedItem{ItemKind::email, "an@example.org", "mailto:an@example.org"}));
}
