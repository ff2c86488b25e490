#pragma once
#include "OrvaneCore/Security/TextCipher.h"

namespace orvane {

// AES-GCM under a 128-, 192- or 256-bit key. A blob is the 12-byte nonce, the ciphertext (as long
// as the plaintext) and the 16-byte tag, with no version byte and no additional data; every
// sealing draws a fresh random nonce.
class AesGcmCipher final : public TextCipher {
public:
    static constexpr std::size_t nonceSize = 12;
    static constexpr std::size_t tagSize = 16;
    static constexpr std::size_t keySize = 32; // the size of every key this application makes

    // Throws TextCipherError(incorrectParameterSize) for a key of any other length than 16, 24 or 32.
    explicit AesGcmCipher(Bytes key);

    // A new 256-bit key from the system's cryptographic random source.
    static Bytes makeKey();

    Bytes seal(std::span<const std::uint8_t> plaintext) const override;
    Bytes open(std::span<const std::uint8_t> blob) const override;

private:
    Bytes key_;
};

} // namespace orvane
