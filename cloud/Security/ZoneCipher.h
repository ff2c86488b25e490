#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// Seals what a shared zone holds under the zone's key, XChaCha20-Poly1305: an entry as one box, a
// file as a stream of boxes (libsodium's secretstream), each bound to `place` (the zone, the
// writer and the counter), so no sealed thing reads anywhere but where it was written. Opening
// fails on any change, on another key and on another place. Holds only the key: any thread.
class ZoneCipher {
public:
    static constexpr std::size_t keySize = 32;
    // Plain bytes per box of a sealed file.
    static constexpr std::size_t chunkSize = 64 * 1024;

    // The key must be keySize bytes (std::invalid_argument otherwise).
    explicit ZoneCipher(std::string key);
    static std::string newKey();

    std::string seal(std::string_view place, std::string_view plain) const;
    std::optional<std::string> open(std::string_view place, std::string_view sealed) const;

    // Reads the whole descriptor and hands the sealed stream to `write` in pieces; a read error
    // throws std::system_error.
    void sealFile(int in, std::string_view place, const std::function<void(const char*, std::size_t)>& write) const;
    // Writes the plain file at `destination` (0600); false, with nothing left there, when the
    // sealed file does not open whole. Throws std::system_error when a file cannot be read or written.
    bool openFile(const std::filesystem::path& sealed, std::string_view place, const std::filesystem::path& destination) const;

private:
    std::string key_;
};

} // namespace orvane
