/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, adding the strict checks
 * and length corrections they leave to the caller.
 */
#include "OrvaneCore/Support/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace orvane {

std::string base64Encoded(const std::vector<std::uint8_t>& bytes) {
    // The extra byte holds the NUL that EVP_EncodeBlock appends: 4 bytes need 8 characters plus 1,
    // and the resize drops it.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), int(bytes.size()));
    text.resize(std::size_t(std::max(written, 0)));
    return text;
}

std::optional<std::vector<std::uint8_t>> base64Decoded(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const auto isAlphabet = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    };
    // Needed because EVP_DecodeBlock tolerates surrounding whitespace; an equals sign before the
    // final padding fails here too.
    if (!std::all_of(text.begin(), text.end() - std::ptrdiff_t(padding), isAlphabet)) return std::nullopt;
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    if (text.empty()) return bytes;
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (decoded < 0) return std::nullopt;
    // The decoder counts padding as zero bytes: "QQ==" reports 3, less 2 leaves 1.
    bytes.resize(std::size_t(decoded) - padding);
    return bytes;
}

} // namespace orvane
