/*
 * Checks how a copied text is sorted into colour, link or plain text, how hex colours become
 * channel values, when two clips count as equal, and how an address splits into scheme and host.
 * Most tests run a table of inputs and print the failing one, so a new rule can be covered by
 * adding a row.
 */
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Clipboard/LinkAddress.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(ClipTextClassifier, ClassifiesTheTrimmedText) {
    // A colour has 3, 6 or 8 hex digits after the "#"; 4 digits make plain text. A link needs an
    // accepted scheme and a well-formed address, so an inner blank, a missing host or a broken
    // percent escape makes it text, while file and orvane addresses stay text although they are
    // well formed.
    const std::vector<std::pair<std::string, ClipTextKind>> cases{
        {"#abc", ClipTextKind::color},
        {"#ABCDEF", ClipTextKind::color},
        {"#a1b2c3d4", ClipTextKind::color},
        {"  #abc\n", ClipTextKind::color},
        {"#abcd", ClipTextKind::text},
        {"#ggg", ClipTextKind::text},
        {"# abc", ClipTextKind::text},
        {"abc", ClipTextKind::text},
        {"https://example.com/a b", ClipTextKind::text},
        {"https://example.com/a\nb", ClipTextKind::text},
        {"https://example.com/path?q=1#top", ClipTextKind::link},
        {" HTTPS://Example.com \n", ClipTextKind::link},
        {"http://user@host:8080/x", ClipTextKind::link},
        {"mailto:someone@example.com", ClipTextKind::link},
        {"https:example.com", ClipTextKind::text},
        {"http://", ClipTextKind::text},
        {"ftp://files.example.com/pub", ClipTextKind::link},
        {"file:///etc/hosts", ClipTextKind::text},
        {"orvane://settings", ClipTextKind::text},
        {"example.com", ClipTextKind::text},
        {"https://exa<mple>.com", ClipTextKind::text},
        {"https://example.com/%zz", ClipTextKind::text},
        {"https://例え.jp/パス", ClipTextKind::link},
    };
    for (const auto& [text, kind] : cases) EXPECT_EQ(ClipTextClassifier::classify(text), kind) << text;
}

TEST(ClipTextClassifier, ReadsHexColours) {
    using RGBA = ClipTextClassifier::RGBA;
    // In the short form a single digit fills its whole channel: F gives 1, not 15 / 255.
    EXPECT_EQ(ClipTextClassifier::rgba("#FFF"), (RGBA{1, 1, 1, 1}));
    const auto teal = ClipTextClassifier::rgba(" #33CC99 ");
    ASSERT_TRUE(teal);
    // Each pair of digits is divided by 255: 33 is 51 and gives 0.2, CC is 204 and gives 0.8, 99
    // is 153 and gives 0.6. Without a fourth pair, alpha is 1.
    EXPECT_DOUBLE_EQ(teal->red, 0.2);
    EXPECT_DOUBLE_EQ(teal->green, 0.8);
    EXPECT_DOUBLE_EQ(teal->blue, 0.6);
    EXPECT_EQ(teal->alpha, 1);
    const auto translucent = ClipTextClassifier::rgba("#33CC99C0");
    ASSERT_TRUE(translucent);
    EXPECT_DOUBLE_EQ(translucent->red, 0.2);
    EXPECT_DOUBLE_EQ(translucent->alpha, 192.0 / 255.0);
    for (const char* none : {"#12345", "33CC99", "#abcd", "#ggg", ""}) EXPECT_FALSE(ClipTextClassifier::rgba(none)) << none;
}

TEST(ClipText, EqualityAndHashCoverEveryFieldWithCanonicalText) {
    const Uuid id = Uuid::random();
    const ClipText a = ClipText::make(id, "caf\xC3\xA9", std::nullopt, Date{10}, "org.gnome.TextEditor", std::nullopt, false);
    ClipText decomposed = a;
    // The same word, written with a plain e and a combining accent. Equal values must have equal
    // hashes, so the hash has to treat both forms alike too; hashing the raw bytes would break
    // lookups in unordered containers.
    decomposed.text = "cafe\xCC\x81";
    EXPECT_EQ(a, decomposed);
    EXPECT_EQ(std::hash<ClipText>{}(a), std::hash<ClipText>{}(decomposed));
    EXPECT_EQ(a.kind, ClipTextKind::text);

    ClipText otherID = a;
    otherID.id = Uuid::random();
    ClipText later = a;
    later.createdAt = Date{11};
    ClipText upper = a;
    upper.text = "CAF\xC3\x89";
    ClipText rich = a;
    // Empty style data is not the same as none: the optional holds a value here, which makes the
    // clip a different one.
    rich.rich = std::vector<std::uint8_t>{};
    for (const ClipText* different : {&otherID, &later, &upper, &rich}) {
        EXPECT_NE(a, *different);
        EXPECT_NE(std::hash<ClipText>{}(a), std::hash<ClipText>{}(*different));
    }
    EXPECT_EQ(fromRaw<ClipTextKind>("link"), ClipTextKind::link);
    EXPECT_FALSE(fromRaw<ClipTextKind>("Link"));
}

TEST(LinkAddress, SplitsSchemeAndHost) {
    // The scheme comes back in lower case while the host keeps its spelling. User name, password,
    // port and the brackets of an IPv6 address are cut off, and percent escapes stay undecoded. An
    // address without a host gives no value rather than an empty string.
    const std::vector<std::tuple<std::string, std::string, std::optional<std::string>>> cases{
        {"HTTPS://www.Example.com/a", "https", "www.Example.com"},
        {"http://user:pw@host.example:8080/x?y#z", "http", "host.example"},
        {"http://[::1]:80/", "http", "::1"},
        {"https://caf%C3%A9.example", "https", "caf%C3%A9.example"},
        {"mailto:ana@example.com", "mailto", std::nullopt},
        {"file:///tmp/a", "file", std::nullopt},
    };
    for (const auto& [text, scheme, host] : cases) {
        const auto address = LinkAddress::parse(text);
        ASSERT_TRUE(address) << text;
        EXPECT_EQ(address->scheme, scheme) << text;
        EXPECT_EQ(address->host, host) << text;
    }
    for (const char* none : {"no scheme", "example.com", "1http://x", ":x", "http://a b"}) EXPECT_FALSE(LinkAddress::parse(none)) << none;
}
