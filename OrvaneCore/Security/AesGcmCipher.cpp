/*
 * Seals and opens byte strings with AES-GCM through OpenSSL. The constructor accepts only a key
 * whose length has a matching cipher, and both operations pick the cipher from that length again.
 * Sealing writes nonce, ciphertext and tag into one buffer; opening takes them apart by the same
 * sizes. Each call makes its own context and only reads the key, and the context is freed on a
 * throw as well.
 */
#include "OrvaneCore/Security/AesGcmCipher.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace orvane {
namespace {

using CipherErrorKind = TextCipherError::Kind;
using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Null marks a length AES does not have. The constructor relies on this to refuse the key before
// it can be used.
const EVP_CIPHER* algorithm(std::size_t keyBytes) {
    switch (keyBytes) {
    case 16: return EVP_aes_128_gcm();
    case 24: return EVP_aes_192_gcm();
    case 32: return EVP_aes_256_gcm();
    default: return nullptr;
    }
}

// OpenSSL reports success as 1, and some calls report failure with a negative number, so anything
// but 1 counts as failure.
void check(int ok, const char* what) {
    if (ok != 1) throw TextCipherError(CipherErrorKind::cryptoFailure, what);
}

Context newContext() {
    Context ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw TextCipherError(CipherErrorKind::cryptoFailure, "cannot make a cipher context");
    return ctx;
}

Bytes randomBytes(std::size_t count) {
    Bytes out(count);
    check(RAND_bytes(out.data(), static_cast<int>(count)), "the random source failed");
    return out;
}

} // namespace

AesGcmCipher::AesGcmCipher(Bytes key) : key_(std::move(key)) {
    if (!algorithm(key_.size()))
        throw TextCipherError(CipherErrorKind::incorrectParameterSize, "an AES key must be 16, 24 or 32 bytes long");
}

Bytes AesGcmCipher::makeKey() { return randomBytes(keySize); }

Bytes AesGcmCipher::seal(std::span<const std::uint8_t> plaintext) const {
    // The nonce sits at the front of the blob, where opening finds it. It must be new for each
    // sealing: repeating one under the same key breaks both the secrecy and the authentication of
    // GCM.
    Bytes blob = randomBytes(nonceSize);
    // Growing the buffer keeps the nonce bytes. A 5-byte text gives 12 + 5 + 16 = 33 bytes.
    blob.resize(nonceSize + plaintext.size() + tagSize);
    auto ctx = newContext();
    // The cipher is set alone first, then the nonce length, and only then the key and nonce,
    // because the length has to be known before the nonce is read.
    check(EVP_EncryptInit_ex(ctx.get(), algorithm(key_.size()), nullptr, nullptr, nullptr), "encrypt init");
    check(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, nonceSize, nullptr), "nonce length");
    check(EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key_.data(), blob.data()), "encrypt key");
    int written = 0;
    // An empty text skips this step and seals to 28 bytes, just nonce and tag.
    if (!plaintext.empty())
        check(EVP_EncryptUpdate(ctx.get(), blob.data() + nonceSize, &written, plaintext.data(),
                                static_cast<int>(plaintext.size())),
              "encrypt");
    int tail = 0;
    // GCM adds no padding, so nothing more is written here, but this call completes the tag and
    // has to precede reading it.
    check(EVP_EncryptFinal_ex(ctx.get(), blob.data() + nonceSize + written, &tail), "encrypt final");
    check(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, tagSize, blob.data() + nonceSize + plaintext.size()),
          "tag");
    return blob;
}

Bytes AesGcmCipher::open(std::span<const std::uint8_t> blob) const {
    // Exactly 28 bytes is a sealed empty text. The check also keeps the unsigned subtraction below
    // from wrapping round.
    if (blob.size() < nonceSize + tagSize)
        throw TextCipherError(CipherErrorKind::incorrectParameterSize, "a sealed blob holds at least 28 bytes");
    const std::size_t length = blob.size() - nonceSize - tagSize;
    Bytes plain(length);
    // Copied out because the control call that takes the tag wants a pointer to non-const data,
    // while the blob is read-only.
    Bytes tag(blob.end() - tagSize, blob.end());
    auto ctx = newContext();
    check(EVP_DecryptInit_ex(ctx.get(), algorithm(key_.size()), nullptr, nullptr, nullptr), "decrypt init");
    check(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, nonceSize, nullptr), "nonce length");
    check(EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key_.data(), blob.data()), "decrypt key");
    int written = 0;
    if (length > 0)
        check(EVP_DecryptUpdate(ctx.get(), plain.data(), &written, blob.data() + nonceSize, static_cast<int>(length)),
              "decrypt");
    // The expected tag has to be in place before the final step, which compares it with the
    // computed one.
    check(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()), "tag");
    int tail = 0;
    // Until this succeeds the decrypted bytes are unverified; the throw discards them. It does not
    // go through check(), so that a failed tag gets its own error kind.
    if (EVP_DecryptFinal_ex(ctx.get(), plain.data() + written, &tail) != 1)
        throw TextCipherError(CipherErrorKind::authenticationFailure, "the sealed text does not authenticate");
    return plain;
}

} // namespace orvane
