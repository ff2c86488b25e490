/*
 * Checks that sealed text opens to itself, that damaged, short or wrongly keyed blobs are refused,
 * and that key lengths are enforced on construction. Each test seals and opens with ciphers it
 * makes itself, so the tests share no state. Failures arrive as TextCipherError, whose kind tells
 * a wrong size from a failed authentication.
 */
#include "OrvaneCore/Security/AesGcmCipher.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

TextCipherError::Kind openFailure(const TextCipher& cipher, const Bytes& blob) {
    try {
        cipher.open(blob);
    } catch (const TextCipherError& e) {
        return e.kind();
    }
    // Reached when opening wrongly succeeds. No caller expects the cryptoFailure returned next, so
    // the caller's own comparison fails as well.
    ADD_FAILURE() << "opening did not throw";
    return TextCipherError::Kind::cryptoFailure;
}

} // namespace

TEST(AesGcmCipher, SealsWithAFreshNonceAndOpensToThePlaintext) {
    AesGcmCipher cipher(AesGcmCipher::makeKey());
    for (const std::string& text : std::vector<std::string>{"", "a", "Mật khẩu: hunter2 🔑", std::string(100000, 'x')}) {
        Bytes blob = cipher.sealText(text);
        // Even an empty text grows by 28 bytes, so 28 is the shortest well-formed blob: in the
        // next test 27 bytes fail on size, 28 on authentication.
        EXPECT_EQ(blob.size(), text.size() + 28);
        EXPECT_EQ(cipher.openText(blob), text);
        EXPECT_NE(cipher.sealText(text), blob) << "every sealing draws a new nonce";
    }
}

TEST(AesGcmCipher, RejectsChangedShortAndForeignBlobs) {
    AesGcmCipher cipher(AesGcmCipher::makeKey());
    Bytes blob = cipher.sealText("copied text");
    for (std::size_t i = 0; i < blob.size(); ++i) {
        Bytes changed = blob;
        changed[i] ^= 0x01;
        EXPECT_EQ(openFailure(cipher, changed), TextCipherError::Kind::authenticationFailure) << "byte " << i;
    }
    EXPECT_EQ(openFailure(cipher, Bytes(27, 0)), TextCipherError::Kind::incorrectParameterSize);
    EXPECT_EQ(openFailure(cipher, Bytes(28, 0)), TextCipherError::Kind::authenticationFailure);
    EXPECT_EQ(openFailure(AesGcmCipher(AesGcmCipher::makeKey()), blob), TextCipherError::Kind::authenticationFailure);
}

TEST(AesGcmCipher, TakesOnlyAesKeyLengths) {
    for (std::size_t n : {16u, 24u, 32u}) {
        AesGcmCipher cipher(Bytes(n, 7));
        EXPECT_EQ(cipher.openText(cipher.sealText("x")), "x");
    }
    for (std::size_t n : {0u, 31u, 33u}) {
        try {
            AesGcmCipher cipher{Bytes(n, 7)};
            ADD_FAILURE() << n;
        } catch (const TextCipherError& e) {
            EXPECT_EQ(e.kind(), TextCipherError::Kind::incorrectParameterSize);
        }
    }
}
