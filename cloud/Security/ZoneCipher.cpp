/*
 * Seals entries and files with libsodium and opens them again. A sealed entry is one string of
 * nonce, ciphertext and tag; a sealed file is a stream header followed by boxes with no lengths
 * between them, so sealFile and openFile must cut at the same chunkSize. The place is not stored
 * in either form: whoever opens has to pass the same one again. The helpers on top turn partial
 * reads and writes into full ones, which the box boundaries depend on.
 */
#include "cloud/Security/ZoneCipher.h"

#include "cloud/Security/Sodium.h"

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace orvane {

namespace {

// One zone key serves both entries and files, so both constructions must take the same size.
static_assert(ZoneCipher::keySize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(ZoneCipher::keySize == crypto_secretstream_xchacha20poly1305_KEYBYTES);

const unsigned char* bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Takes its reason from errno, so it must follow the failed system call directly.
[[noreturn]] void fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

// As many bytes as fit, fewer only at the end of the file.
std::size_t readFull(int fd, unsigned char* buffer, std::size_t size) {
    // A single read may bring less than was asked in the middle of a file; sealFile would take
    // that for the end.
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buffer + got, size - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("Could not read a file to seal");
        }
        if (n == 0) break;
        got += std::size_t(n);
    }
    return got;
}

void writeFull(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("Could not write an opened file");
        }
        data += n;
        size -= std::size_t(n);
    }
}

// Closes the descriptor on each way out of openFile, exceptions included; a failed open holds -1
// and closes nothing.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

// Starting the library here lets the other methods call libsodium directly.
ZoneCipher::ZoneCipher(std::string key) : key_(std::move(key)) {
    if (key_.size() != keySize) throw std::invalid_argument("A zone key has 32 bytes");
    Sodium::ready();
}

std::string ZoneCipher::newKey() { return Sodium::random(keySize); }

std::string ZoneCipher::seal(std::string_view place, std::string_view plain) const {
    constexpr std::size_t nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    // A fresh random nonce goes in front, so sealing the same entry twice gives different bytes.
    // The result is 24 + plain + 16 bytes: 50 for an entry of 10.
    std::string sealed = Sodium::random(nonceSize);
    sealed.resize(nonceSize + plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES);
    unsigned long long length = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(reinterpret_cast<unsigned char*>(sealed.data()) + nonceSize, &length,
                                               bytes(plain), plain.size(), bytes(place), place.size(), nullptr,
                                               bytes(sealed), bytes(key_));
    sealed.resize(nonceSize + length);
    return sealed;
}

std::optional<std::string> ZoneCipher::open(std::string_view place, std::string_view sealed) const {
    constexpr std::size_t nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    // An empty entry seals to 40 bytes. Anything shorter is no box, and the subtraction below
    // would wrap around.
    if (sealed.size() < nonceSize + crypto_aead_xchacha20poly1305_ietf_ABYTES) return std::nullopt;
    std::string plain(sealed.size() - nonceSize - crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    unsigned long long length = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()), &length, nullptr,
                                                   bytes(sealed) + nonceSize, sealed.size() - nonceSize, bytes(place),
                                                   place.size(), bytes(sealed), bytes(key_)) != 0)
        return std::nullopt;
    plain.resize(length);
    return plain;
}

void ZoneCipher::sealFile(int in, std::string_view place, const std::function<void(const char*, std::size_t)>& write) const {
    crypto_secretstream_xchacha20poly1305_state state;
    unsigned char header[crypto_secretstream_xchacha20poly1305_HEADERBYTES];
    crypto_secretstream_xchacha20poly1305_init_push(&state, header, bytes(key_));
    write(reinterpret_cast<const char*>(header), sizeof header);
    // One box ahead, so the last one is known to be the last and says so.
    std::vector<unsigned char> current(chunkSize), next(chunkSize);
    std::vector<unsigned char> box(chunkSize + crypto_secretstream_xchacha20poly1305_ABYTES);
    std::size_t have = readFull(in, current.data(), chunkSize);
    while (true) {
        // A short chunk already is the end. A file of exactly 65,536 bytes fills the first chunk
        // and reads 0 next, so it becomes one final box; 65,546 bytes become a full box and a
        // final one of 10. An empty file still gets a final box, with nothing in it.
        const std::size_t following = have == chunkSize ? readFull(in, next.data(), chunkSize) : 0;
        const bool last = following == 0;
        unsigned long long length = 0;
        crypto_secretstream_xchacha20poly1305_push(&state, box.data(), &length, current.data(), have, bytes(place),
                                                   place.size(),
                                                   last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL : 0);
        write(reinterpret_cast<const char*>(box.data()), std::size_t(length));
        if (last) break;
        current.swap(next);
        have = following;
    }
}

bool ZoneCipher::openFile(const std::filesystem::path& sealed, std::string_view place,
                          const std::filesystem::path& destination) const {
    const Descriptor in{::open(sealed.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW)};
    if (in.fd < 0) fail("Could not read a sealed file");
    unsigned char header[crypto_secretstream_xchacha20poly1305_HEADERBYTES];
    crypto_secretstream_xchacha20poly1305_state state;
    if (readFull(in.fd, header, sizeof header) != sizeof header ||
        crypto_secretstream_xchacha20poly1305_init_pull(&state, header, bytes(key_)) != 0)
        return false;
    ::unlink(destination.c_str());
    // With O_EXCL the open fails if something took the name again since the unlink, so the plain
    // bytes go into a file this call created.
    const Descriptor out{::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600)};
    if (out.fd < 0) fail("Could not write an opened file");
    std::vector<unsigned char> box(chunkSize + crypto_secretstream_xchacha20poly1305_ABYTES), plain(chunkSize);
    bool whole = false;
    try {
        while (!whole) {
            const std::size_t got = readFull(in.fd, box.data(), box.size());
            unsigned long long length = 0;
            unsigned char tag = 0;
            // A box is at least 17 bytes. A stream cut off between two boxes reads 0 here and ends
            // with whole still false, because no final box was seen.
            if (got < crypto_secretstream_xchacha20poly1305_ABYTES ||
                crypto_secretstream_xchacha20poly1305_pull(&state, plain.data(), &length, &tag, box.data(), got,
                                                           bytes(place), place.size()) != 0)
                break;
            // Each box is written once it verifies, before the rest is known to be intact; the
            // file counts only when true is returned.
            writeFull(out.fd, plain.data(), std::size_t(length));
            if (tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL) {
                // Whatever follows the last box was added to it.
                unsigned char extra;
                whole = readFull(in.fd, &extra, 1) == 0;
                break;
            }
            // A short box that is not marked final means the end is missing.
            if (got < box.size()) break;
        }
    } catch (...) {
        ::unlink(destination.c_str());
        throw;
    }
    if (!whole) ::unlink(destination.c_str());
    return whole;
}

} // namespace orvane
