#include "OrvaneCore/Analysis/SensitiveDataDetector.h"

#include <gtest/gtest.h>

#include <thread>

using namespace orvane;

namespace {

const std::set<SensitiveKind> all(allSensitiveKinds.begin(), allSensitiveKinds.end());

TextLine textLine(std::string text, Rect box = {0.1, 0.5, 0.8, 0.03}) { return {std::move(text), box}; }

// Kind and text of each finding, in order.
std::vector<std::pair<SensitiveKind, std::string>> found(const std::vector<TextLine>& lines,
                                                         const std::set<SensitiveKind>& wanted = all) {
    std::vector<std::pair<SensitiveKind, std::string>> out;
    for (const auto& r : SensitiveDataDetector::detect(lines, wanted)) out.emplace_back(r.kind, r.text.value_or("?"));
    return out;
}

using K = SensitiveKind;

} // namespace

TEST(SensitiveDataDetector, TableOfLines) {
    struct Case { std::string text; std::vector<std::pair<SensitiveKind, std::string>> expected; };
    const std::vector<Case> cases = {
        {"Card 4111 1111 1111 1111 exp 12/29", {{K::cardNumber, "4111 1111 1111 1111"}}},
        // Fails Luhn: no card, but the phone row still finds a part of 9 digits or more.
        {"ref 4111 1111 1111 1112", {{K::phone, "4111 1111 1111"}}},
        {"call 12 345 678", {}},                        // 8 digits
        {"call 12 345 6789", {{K::phone, "12 345 6789"}}}, // 9 digits
        {"mail sk-live-abcdefghijklmnop@example.com", {{K::token, "sk-live-abcdefghijklmnop"}}},
        {"write to an.nguyen@example.com.vn", {{K::email, "an.nguyen@example.com.vn"}}},
        {"ghp_abcdefghijklmnopqrstuvwxyz0123", {{K::token, "ghp_abcdefghijklmnopqrstuvwxyz0123"}}},
        {"github_pat_11ABCDEFG_abcdefghijklmnop", {{K::token, "github_pat_11ABCDEFG_abcdefghijklmnop"}}},
        {"xoxb-1234567890-abcdef", {{K::token, "xoxb-1234567890-abcdef"}}},
        {"AKIAIOSFODNN7EXAMPLE", {{K::token, "AKIAIOSFODNN7EXAMPLE"}}},
        {"AIzaSyA1234567890abcdefghijklmnopqrs", {{K::token, "AIzaSyA1234567890abcdefghijklmnopqrs"}}},
        {"eyJhbGciOiJIUzI1.eyJzdWIiOiIxMjM0.SflKxwRJSMeKKF2QT4", {{K::token, "eyJhbGciOiJIUzI1.eyJzdWIiOiIxMjM0.SflKxwRJSMeKKF2QT4"}}},
        // A task name is no key: the prefix must start a word.
        {"task-management-system-overview", {}},
        // Tokens first, then keyed secrets that do not overlap them, then the rest.
        {"token: ghp_abcdefghijklmnopqrstuvwxyz0123 password: hunter22 +84 90 123 4567",
         {{K::token, "ghp_abcdefghijklmnopqrstuvwxyz0123"}, {K::secret, "hunter22"}, {K::phone, "+84 90 123 4567"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(found({textLine(c.text)}), c.expected) << c.text;
}

TEST(SensitiveDataDetector, KeysTheTextEngineReadWithSpacesInsideAreFoundWholeAndCoveredWhole) {
    struct Case { std::string text; std::vector<std::pair<SensitiveKind, std::string>> expected; };
    const std::vector<Case> cases = {
        // A monospaced terminal's key, read with room around its hyphens.
        {"export OPENAI_API_KEY=sk- proj -4f9Kx7Yb2LmQ9vR3tZ8wP1sD", {{K::token, "sk-proj-4f9Kx7Yb2LmQ9vR3tZ8wP1sD"}}},
        {"sk -proj-4f9Kx7Yb2LmQ9vR3tZ8wP1sD", {{K::token, "sk-proj-4f9Kx7Yb2LmQ9vR3tZ8wP1sD"}}},
        // As the text engine read a terminal's line: its first piece alone would pass for the
        // setting's whole value.
        {"$ export OPENAI_API_KEY=sk-proj -4f9Kx7Yb2LmQ9vR3tZ8wP1sDqE6", {{K::token, "sk-proj-4f9Kx7Yb2LmQ9vR3tZ8wP1sDqE6"}}},
        {"GH_TOKEN=ghp _abcdefghijklmnopqrstuvwxyz0123", {{K::token, "ghp_abcdefghijklmnopqrstuvwxyz0123"}}},
        {"whsec_ abcdefghijklmnop1234", {{K::secret, "whsec_abcdefghijklmnop1234"}}},
        // Words that only look like a part of a prefix stay apart.
        {"risk- proj -4f9Kx7Yb2LmQ9vR3tZ8wP1sD", {}},
        {"ask - proj -", {}},
        {"sk- is not a key", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(found({textLine(c.text)}), c.expected) << c.text;

    // The cover spans the pieces and the spaces between them: from the "s" to the key's end.
    const TextLine line = textLine("KEY=sk- proj -4f9Kx7Yb2LmQ9vR3tZ8wP1sD", {0, 0.5, 1, 0.03});
    const auto regions = SensitiveDataDetector::detect({line}, {K::token, K::secret});
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].box, SensitiveDataDetector::rangeBox(line, {4, line.text.size()}));
}

TEST(SensitiveDataDetector, WantedKindsDecideWhatIsLookedFor) {
    const std::vector<TextLine> lines{textLine("a@b.co 4111 1111 1111 1111 password: hunter22")};
    EXPECT_TRUE(found(lines, {}).empty());
    EXPECT_TRUE(found(lines, {K::face}).empty());
    EXPECT_EQ(found(lines, {K::email}), (std::vector<std::pair<K, std::string>>{{K::email, "a@b.co"}}));
    EXPECT_EQ(found(lines, {K::secret}), (std::vector<std::pair<K, std::string>>{{K::secret, "hunter22"}}));
}

TEST(SensitiveDataDetector, KeyBlockLinesComeFirstAndWhole) {
    const std::vector<TextLine> lines{textLine("mail me: a@b.co"), textLine("-----BEGIN PRIVATE KEY-----", {0.1, 0.4, 0.5, 0.02}),
                                      textLine("MIIEvQIBADANBgkqhkiG9w0BAQEFAASC"), textLine("-----END PRIVATE KEY-----")};
    auto regions = SensitiveDataDetector::detect(lines, all);
    ASSERT_EQ(regions.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(regions[i].kind, K::secret);
        EXPECT_EQ(regions[i].text, lines[i + 1].text);
        EXPECT_EQ(regions[i].box, lines[i + 1].box);
    }
    EXPECT_EQ(regions[3].kind, K::email);
    // Without `secret`, the block's lines are scanned like any other.
    EXPECT_EQ(found(lines, {K::email}).size(), 1u);
}

TEST(SensitiveDataDetector, LuhnCheck) {
    EXPECT_TRUE(SensitiveDataDetector::passesLuhn("4111-1111-1111-1111"));
    EXPECT_TRUE(SensitiveDataDetector::passesLuhn("378282246310005")); // 15 digits
    EXPECT_FALSE(SensitiveDataDetector::passesLuhn("4111111111111112"));
    EXPECT_FALSE(SensitiveDataDetector::passesLuhn("4222222222223")); // 13 digits, bad sum
    EXPECT_TRUE(SensitiveDataDetector::passesLuhn("4222222222222"));
    EXPECT_FALSE(SensitiveDataDetector::passesLuhn("000000000000"));  // 12 digits
    EXPECT_FALSE(SensitiveDataDetector::passesLuhn("00000000000000000000")); // 20 digits
}

TEST(SensitiveDataDetector, RangeBoxesPadAndStayInsideTheImage) {
    // 10 characters over a width of 0.5: one character is 0.05 wide.
    const TextLine l = textLine("0123456789", {0.2, 0.3, 0.5, 0.04});
    Rect middle = SensitiveDataDetector::rangeBox(l, {2, 5});
    EXPECT_DOUBLE_EQ(middle.x, 0.2 + 2 * 0.05 - 0.03);
    EXPECT_DOUBLE_EQ(middle.width, 3 * 0.05 + 0.06);
    EXPECT_DOUBLE_EQ(middle.y, 0.3);
    EXPECT_DOUBLE_EQ(middle.height, 0.04);

    Rect atStart = SensitiveDataDetector::rangeBox(textLine("0123456789", {0, 0, 1, 0.1}), {0, 10});
    EXPECT_DOUBLE_EQ(atStart.x, 0);
    EXPECT_DOUBLE_EQ(atStart.width, 1);

    Rect single = SensitiveDataDetector::rangeBox(textLine("7", {0.5, 0.5, 0.1, 0.1}), {0, 1});
    EXPECT_DOUBLE_EQ(single.x, 0.5 - 0.06);
    EXPECT_DOUBLE_EQ(single.width, 0.1 + 0.12);

    // A flipped box measures like its standardized form.
    Rect flipped = SensitiveDataDetector::rangeBox(textLine("0123456789", {0.7, 0.34, -0.5, -0.04}), {2, 5});
    EXPECT_NEAR(flipped.x, middle.x, 1e-12);
    EXPECT_NEAR(flipped.y, middle.y, 1e-12);
    EXPECT_NEAR(flipped.width, middle.width, 1e-12);
    EXPECT_NEAR(flipped.height, middle.height, 1e-12);
}

// Characters differ in width and the recognizer reads spaces that are not there: a line with the
// boxes of its words places each range by them, each word's characters spread evenly over its box.
TEST(SensitiveDataDetector, RangesLieWhereTheirWordsWereRead) {
    // "Contact:" reads wide, the address narrow: spread over the line, the address would start
    // within "Contact:" and end short of its last letters.
    const TextLine l{"Contact: jane@x.io", {0.1, 0.5, 0.8, 0.03}, {{0.1, 0.5, 0.5, 0.03}, {0.62, 0.5, 0.27, 0.03}}};
    const auto regions = SensitiveDataDetector::detect({l}, {K::email});
    ASSERT_EQ(regions.size(), 1u);
    const double c = 0.27 / 9; // one character of the address
    EXPECT_NEAR(regions[0].box.x, 0.62 - 0.6 * c, 1e-12);
    EXPECT_NEAR(regions[0].box.width, 0.27 + 1.2 * c, 1e-12);
    EXPECT_EQ(regions[0].box, SensitiveDataDetector::rangeBox(l, {9, 18}));

    // Inside a word, from a character of one word to one of the next.
    const Rect inside = SensitiveDataDetector::rangeBox(l, {3, 13});
    EXPECT_NEAR(inside.x, 0.1 + 3 * (0.5 / 8) - 0.6 * (0.5 / 8), 1e-12);
    EXPECT_NEAR(inside.x + inside.width, 0.62 + 4 * c + 0.6 * c, 1e-12);

    // Words that do not match the text's runs are no guide: the characters are spread evenly.
    const TextLine unmatched{l.text, l.box, {l.words[0]}};
    EXPECT_EQ(SensitiveDataDetector::rangeBox(unmatched, {9, 18}), SensitiveDataDetector::rangeBox(textLine(l.text, l.box), {9, 18}));
}

TEST(SensitiveDataDetector, BoxesCountUserPerceivedCharacters) {
    // "Số " is three characters whatever its bytes; the address starts at character 3 of 9.
    const TextLine l = textLine("Số a@b.co", {0, 0, 0.9, 0.1});
    auto regions = SensitiveDataDetector::detect({l}, {K::email});
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_NEAR(regions[0].box.x, 3 * 0.1 - 0.06, 1e-12);
}

TEST(SensitiveDataDetector, ThreadsShareTheCompiledTablesSafely) {
    const std::vector<TextLine> lines{textLine("Mật khẩu: hunter22 an@example.com"), textLine("ghp_abcdefghijklmnopqrstuvwxyz0123"),
                                      textLine("Card 4111 1111 1111 1111, call +84 90 123 4567")};
    const auto expected = SensitiveDataDetector::detect(lines, all);
    ASSERT_EQ(expected.size(), 5u);
    std::vector<std::thread> threads;
    std::vector<int> mismatches(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i)
                if (SensitiveDataDetector::detect(lines, all) != expected) ++mismatches[std::size_t(t)];
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}
