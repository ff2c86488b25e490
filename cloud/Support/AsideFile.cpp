/*
 * Writes files under a temporary name in the destination folder, and gives them their final name
 * only once their bytes are flushed and the descriptor is closed. write and copy prepare such a
 * file and hand its path to the caller, who then owns it; if they fail midway they remove it.
 * place gives it a name that must still be free, while replace does the whole sequence and takes
 * over an existing name. read and sha256 go the other way and answer none for a file that cannot
 * be opened.
 */
#include "cloud/Support/AsideFile.h"

#include "cloud/Database/CloudError.h"
#include "OrvaneCore/Support/Uuid.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace orvane::AsideFile {

namespace fs = std::filesystem;

namespace {

std::string hex(const unsigned char* bytes, unsigned size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned i = 0; i < size; ++i) {
        // High half first, so the byte 0xAF becomes "af".
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0xF];
    }
    return text;
}

// A running SHA-256: add takes the data in pieces, and text ends the calculation, so it is called
// once, after the last piece.
struct Digest {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
    Digest() { EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr); }
    void add(const char* data, std::size_t size) { EVP_DigestUpdate(context.get(), data, size); }
    std::string text() {
        unsigned char bytes[EVP_MAX_MD_SIZE];
        unsigned size = 0;
        EVP_DigestFinal_ex(context.get(), bytes, &size);
        return hex(bytes, size);
    }
};

// A new hidden file beside the final one: no reader takes it for an entry, and no other
// installation ever writes that name.
std::pair<fs::path, Descriptor> createAside(const fs::path& folder) {
    const fs::path temp = folder / (".orvane." + Uuid::random().text() + ".tmp");
    // O_EXCL makes an existing name an error instead of opening that file, and 0600 keeps the new
    // one to its user.
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0) failWriting(temp, errno);
    return {temp, std::move(fd)};
}

void finish(Descriptor& fd, const fs::path& path) {
    if (::fsync(fd.get()) != 0) failWriting(path, errno);
    // Released before closing, so the destructor does not close the same number again; closing
    // here also lets a late write error be reported, which the destructor ignores.
    if (::close(fd.release()) != 0) failWriting(path, errno);
}

void copyPlain(int in, const std::function<void(const char*, std::size_t)>& write) {
    std::vector<char> buffer(1 << 20);
    while (true) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0) {
            // A signal interrupted the read before any data came; it is simply tried again.
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "read");
        }
        if (got == 0) return;
        write(buffer.data(), std::size_t(got));
    }
}

} // namespace

Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

void failWriting(const fs::path& path, int error) {
    throw CloudError(CloudError::internalError,
                     "Could not write to the cloud folder (" + path.filename().string() + "): " + std::strerror(error));
}

void writeAll(int fd, const char* data, std::size_t size, const fs::path& path) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            failWriting(path, errno);
        }
        // A write may take only part: if 4 of 10 bytes went out, the next round starts at the
        // fifth with 6 left.
        data += written;
        size -= std::size_t(written);
    }
}

fs::path write(const fs::path& folder, const std::string& bytes) {
    auto [temp, fd] = createAside(folder);
    try {
        writeAll(fd.get(), bytes.data(), bytes.size(), temp);
        finish(fd, temp);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    return temp;
}

bool place(const fs::path& temp, const fs::path& final) {
    // A hard link fails if the name exists, so of two writers only one gets it, with no gap
    // between check and creation. The temporary name remains after success too.
    if (::link(temp.c_str(), final.c_str()) == 0) return true;
    if (errno == EEXIST) return false;
    failWriting(final, errno);
}

void replace(const fs::path& path, const std::string& bytes) {
    std::error_code made;
    fs::create_directories(path.parent_path(), made);
    if (made) failWriting(path.parent_path(), made.value());
    // Written in the target's own folder because rename cannot cross file systems; within one it
    // swaps the name in a single step.
    const fs::path temp = write(path.parent_path(), bytes);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // Saved first, since unlink may overwrite errno.
        const int error = errno;
        ::unlink(temp.c_str());
        failWriting(path, error);
    }
}

std::optional<std::string> read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

Copied copy(const fs::path& source, const fs::path& folder, const Transform& transform) {
    Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        throw CloudError(CloudError::internalError, "Could not read " + source.filename().string() + ": " + std::strerror(errno));
    auto aside = createAside(folder);
    const fs::path& temp = aside.first;
    Descriptor& out = aside.second;
    Copied copied{temp, 0, {}};
    try {
        Digest digest;
        // Digest and size both count the bytes written out, so with a transform they describe the
        // result, not the source.
        const auto write = [&](const char* data, std::size_t size) {
            digest.add(data, size);
            writeAll(out.get(), data, size, temp);
            copied.size += size;
        };
        // A failed read arrives as a system_error and is reported with the source's name; writeAll
        // reports its own failures against the temporary file.
        try {
            if (transform) transform(in.get(), write);
            else copyPlain(in.get(), write);
        } catch (const std::system_error& error) {
            throw CloudError(CloudError::internalError,
                             "Could not read " + source.filename().string() + ": " + error.code().message());
        }
        finish(out, temp);
        copied.sha256 = digest.text();
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    return copied;
}

std::optional<std::string> sha256(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Digest digest;
    std::vector<char> buffer(1 << 20);
    while (in) {
        // The last read usually comes up short and ends the loop, yet its bytes still count:
        // 1,500,000 bytes arrive as 1,048,576 and then 451,424.
        in.read(buffer.data(), std::streamsize(buffer.size()));
        digest.add(buffer.data(), std::size_t(in.gcount()));
    }
    // Reaching the end also stops the stream, so only bad tells a real read error, for which no
    // digest of partial data is given.
    if (in.bad()) return std::nullopt;
    return digest.text();
}

} // namespace orvane::AsideFile
