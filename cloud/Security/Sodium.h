#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The few libsodium services every sealed zone needs: random bytes and the text form of keys,
// nonces and signatures. Bytes travel as std::string.
struct Sodium {
    // Initialises the library once per process; throws std::runtime_error when it cannot start.
    static void ready();
    static std::string random(std::size_t size);
    // URL-safe Base64 without padding: it stands in links and JSON as it is.
    static std::string text(std::string_view bytes);
    // None for anything but that form, or bytes of another size than `size` when one is asked.
    static std::optional<std::string> bytes(std::string_view text, std::optional<std::size_t> size = std::nullopt);
};

} // namespace orvane
