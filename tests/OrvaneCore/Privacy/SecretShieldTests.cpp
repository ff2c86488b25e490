#include "OrvaneCore/Privacy/SecretShield.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <sstream>

using namespace orvane;

namespace {

// Byte offset of a character position; the test texts have one code point per character.
std::size_t byteOffset(const std::string& text, std::size_t character) {
    std::size_t i = 0;
    for (; i < text.size() && character > 0; ++i)
        if ((static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) --character;
    return i;
}

// The secret values the shield reports for a text, as texts.
std::vector<std::string> secrets(const std::string& text) {
    std::vector<std::string> out;
    for (auto r : SecretShield::secretRanges(text)) {
        auto from = byteOffset(text, r.start), to = byteOffset(text, r.end);
        out.push_back(text.substr(from, to - from));
    }
    return out;
}

std::vector<TextLine> linesOf(const std::string& text) {
    std::vector<TextLine> lines;
    std::istringstream in(text);
    double y = 0.9;
    for (std::string l; std::getline(in, l); y -= 0.02) lines.push_back({l, {0.1, y, 0.8, 0.02}});
    return lines;
}

// A private key in PEM armour made by libcrypto, as `openssl genpkey` writes it.
std::string pemOf(EVP_PKEY* key) {
    EXPECT_NE(key, nullptr);
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    EVP_PKEY_free(key);
    char* data = nullptr;
    long n = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(n));
}

} // namespace

TEST(SecretShield, KeyedValuesAndPlaceholders) {
    struct Case { std::string text; std::vector<std::string> found; };
    const std::vector<Case> cases = {
        {"password: ****", {}},
        {"password: 4821", {"4821"}},
        {"Mật khẩu：hunter22", {"hunter22"}},
        {"mat khau = \"abc123\"", {"abc123"}},
        {"token: 123456789012", {}},
        {"secret: abcdefghijk", {}},
        {"secret: abcdefghijkl", {"abcdefghijkl"}},
        {"db.password=s3cretValue", {"s3cretValue"}},
        {"password: <your password>", {}},
        {"password=$DB_PASS", {}},
        {"password={{pw}}", {}},
        {"api_key=process.env.KEY", {}},
        {"token: os.environ['X']", {}},
        {"password: env(DB)", {}},
        {"password: null", {}},
        {"postgres://admin:Tr0ub4dor@db.local/app", {"Tr0ub4dor"}},
        {"postgres://admin:***@db.local/app", {}},
        {"Authorization: Bearer abcdefghijklmnopqrstuvwx==", {"abcdefghijklmnopqrstuvwx=="}},
        {"hook https://hooks.slack.com/services/T000/B000/XXXXabcd", {"https://hooks.slack.com/services/T000/B000/XXXXabcd"}},
        {"https://discord.com/api/webhooks/123/abcdefgh_ij", {"https://discord.com/api/webhooks/123/abcdefgh_ij"}},
        {"key sk_live_abcdefghijklmnop1234 here", {"sk_live_abcdefghijklmnop1234"}},
        {"whsec_ABCDEFGHijklmnop1234", {"whsec_ABCDEFGHijklmnop1234"}},
        {"sk-ant-api03-abcdefghijklmnopqrst", {"sk-ant-api03-abcdefghijklmnopqrst"}},
        {"sk-proj-abcdefghijklmnopqrstuv", {"sk-proj-abcdefghijklmnopqrstuv"}},
        {"sk-abcdefghijklmnopqrstuvwxyz012345", {"sk-abcdefghijklmnopqrstuvwxyz012345"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(secrets(c.text), c.found) << c.text;
}

TEST(SecretShield, LongRandomRunsOfExactlyFortyCharacters) {
    const std::string forty = "wJalrXUtnFEMIK7MDENGbPxRfiCYEXAMPLEKEY12";
    ASSERT_EQ(forty.size(), 40u);
    EXPECT_EQ(secrets("aws_secret " + forty), std::vector<std::string>{forty});
    EXPECT_TRUE(secrets("aws_secret " + forty + "Z").empty());
    EXPECT_TRUE(secrets(std::string(20, 'a') + std::string(20, '1')).empty()); // no upper case
}

TEST(SecretShield, RangesAreSortedDisjointAndCountCharacters) {
    // The keyed row's value and a later long run: sorted by start whatever row found them.
    const std::string run = "AbCdEfGhIjKlMnOpQrStUvWxYz0123456789abcd";
    auto ranges = SecretShield::secretRanges(run + " password: hunter22");
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].start, 0u);
    EXPECT_EQ(ranges[1].start, 51u);
    // Characters, not bytes: "ả" is two bytes but one character.
    auto accented = SecretShield::secretRanges("Mật khẩu: ab12");
    ASSERT_EQ(accented.size(), 1u);
    EXPECT_EQ(accented[0], (CharacterRange{10, 14}));
}

TEST(SecretShield, PlaceholderAndRandomnessTests) {
    EXPECT_TRUE(SecretShield::isPlaceholder("", false));
    EXPECT_TRUE(SecretShield::isPlaceholder("\u2022\u2022\u2022", false));
    EXPECT_TRUE(SecretShield::isPlaceholder("xXx-_", false));
    EXPECT_TRUE(SecretShield::isPlaceholder("UNDEFINED", false));
    EXPECT_TRUE(SecretShield::isPlaceholder("123", true));
    EXPECT_FALSE(SecretShield::isPlaceholder("123", false));
    EXPECT_FALSE(SecretShield::isPlaceholder("hunter2", false));
    EXPECT_TRUE(SecretShield::looksRandom("aB3"));
    EXPECT_FALSE(SecretShield::looksRandom("ab3"));
    EXPECT_TRUE(SecretShield::looksRandom("ÄbÇ٣")); // Unicode letters and an Arabic-Indic digit
}

TEST(SecretShield, PrivateKeyBlocks) {
    const std::string body = "MIIEvQIBADANBgkqhkiG9w0BAQEFAASC";
    auto idx = [](std::initializer_list<std::size_t> l) { return std::set<std::size_t>(l); };
    EXPECT_EQ(SecretShield::privateKeyLines(linesOf("-----BEGIN PRIVATE KEY-----\n" + body + "\n" + body + "\n" + body +
                                                    "\n-----END PRIVATE KEY-----")),
              idx({0, 1, 2, 3, 4}));
    EXPECT_EQ(SecretShield::privateKeyLines(linesOf("-----BEGIN RSA PRIVATE KEY-----\nhello, world!\nmore")), idx({0}));
    EXPECT_TRUE(SecretShield::privateKeyLines(linesOf(body + "\n" + body)).empty());
    EXPECT_TRUE(SecretShield::privateKeyLines({}).empty());
    // A broken block lets its breaking line open the next one.
    EXPECT_EQ(SecretShield::privateKeyLines(linesOf("-- begin ec private key\nnot base64!\n-----BEGIN PRIVATE KEY-----\n" +
                                                    body)),
              idx({0, 2, 3}));
    EXPECT_TRUE(SecretShield::privateKeyLines(linesOf("-----BEGIN PUBLIC KEY-----\n" + body)).empty());
}

TEST(SecretShield, GeneratedKeysAreMarkedLineByLine) {
    // RSA keys of 512 and 1536 bits end in a body line shorter than 16 characters; that line
    // and the end marker belong to the block as much as the rest.
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"RSA 2048", pemOf(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t{2048}))},
        {"RSA 512", pemOf(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t{512}))},
        {"RSA 1536", pemOf(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t{1536}))},
        {"EC P-256", pemOf(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"))},
        {"Ed25519", pemOf(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"))},
    };
    for (const auto& [name, pem] : keys) {
        auto lines = linesOf("Here is the key:\n" + pem + "Thanks");
        std::set<std::size_t> expected;
        for (std::size_t i = 1; i + 1 < lines.size(); ++i) expected.insert(i);
        EXPECT_EQ(SecretShield::privateKeyLines(lines), expected) << name;
    }
}
