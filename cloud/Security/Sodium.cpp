/*
 * Wraps libsodium's start, its random bytes and its Base64 in functions that work on strings.
 */
#include "cloud/Security/Sodium.h"

#include <sodium.h>

#include <stdexcept>

namespace orvane {

void Sodium::ready() {
    // sodium_init gives 1 when the library already runs, so only a negative result is a failure.
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("The cryptography library could not start");
}

std::string Sodium::random(std::size_t size) {
    ready();
    std::string bytes(size, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

std::string Sodium::text(std::string_view bytes) {
    constexpr int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    // The length counts a closing NUL, cut off below: 32 bytes need a buffer of 44 and leave 43
    // characters.
    std::string text(sodium_base64_encoded_len(bytes.size(), variant), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), variant);
    text.resize(text.size() - 1);
    return text;
}

std::optional<std::string> Sodium::bytes(std::string_view text, std::optional<std::size_t> size) {
    // Four characters carry three bytes: 43 give 43 * 3 / 4 + 1 = 33, enough for 32.
    std::string bytes(text.size() * 3 / 4 + 1, '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    // Decoding stops at the first foreign character without failing, hence the check that it
    // reached the end.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(), nullptr,
                          &length, &end, sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0 ||
        end != text.data() + text.size())
        return std::nullopt;
    if (size && length != *size) return std::nullopt;
    bytes.resize(length);
    return bytes;
}

} // namespace orvane
