#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

using Bytes = std::vector<std::uint8_t>;

// Why sealing or opening failed. Every failure throws; neither operation returns partial data.
class TextCipherError : public std::runtime_error {
public:
    enum class Kind {
        incorrectParameterSize, // a blob too short to hold the nonce and the tag, or a key of a bad length
        authenticationFailure,  // the tag does not verify: the blob was changed or sealed under another key
        cryptoFailure,          // the crypto library itself failed
    };
    TextCipherError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// Seals and opens the copied texts that are kept on disk. Implementations hold only immutable
// key material, so both operations may run on any thread at once.
class TextCipher {
public:
    virtual ~TextCipher() = default;
    virtual Bytes seal(std::span<const std::uint8_t> plaintext) const = 0;
    virtual Bytes open(std::span<const std::uint8_t> blob) const = 0;

    Bytes sealText(std::string_view text) const {
        return seal({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }
    std::string openText(std::span<const std::uint8_t> blob) const {
        Bytes plain = open(blob);
        return {plain.begin(), plain.end()};
    }
};

} // namespace orvane
