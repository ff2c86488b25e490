/*
 * Reads a key file whole and writes one through a temporary file in the same folder. A write first
 * prepares the folder, then fills and syncs the temporary file, and only then gives it the final
 * name, by rename to replace or by link to create. System failures reach the caller as one
 * exception type.
 */
#include "OrvaneSystem/Security/KeyFile.h"

#include "OrvaneSystem/Security/KeychainCipher.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane::keyfile {
namespace {

[[noreturn]] void fail(const std::string& what, int error) {
    throw KeychainCipherError(KeychainCipherError::Kind::keyFileFailed, what + ": " + std::strerror(error));
}

// Closes the descriptor on each way out, including when fail throws. A copy would close it twice.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

void prepareFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        if (ec) fail("cannot create the key folder " + folder.string(), ec.value());
    }
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) fail("cannot inspect the key folder", errno);
    // Mode 0755 has the bits 055 for group and others, so it is narrowed; 0700 has none and is
    // left alone. Another user's folder is not changed.
    if (st.st_uid == ::geteuid() && (st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0)
        fail("cannot make the key folder private", errno);
}

} // namespace

std::optional<Bytes> read(const std::filesystem::path& file) {
    Fd f{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (f.fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        fail("cannot open the key file " + file.string(), errno);
    }
    Bytes bytes;
    std::uint8_t buffer[256];
    for (;;) {
        ssize_t n = ::read(f.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot read the key file " + file.string(), errno);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
        // Checked after each block, so full blocks stop at 17 × 256 = 4352 bytes.
        if (bytes.size() > 4096) break; // no key is that long; the length check rejects it
    }
    return bytes;
}

Bytes write(const std::filesystem::path& file, const Bytes& key, bool replace) {
    prepareFolder(file.parent_path());
    std::string temp = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    // Replaces the X's in `temp` itself, so later steps use the real name.
    Fd f{::mkstemp(temp.data())}; // mkstemp creates the file exclusively with mode 0600
    if (f.fd < 0) fail("cannot create the key file", errno);
    auto discard = [&] { ::unlink(temp.c_str()); };
    if (::fchmod(f.fd, 0600) != 0 || ::write(f.fd, key.data(), key.size()) != static_cast<ssize_t>(key.size()) ||
        ::fsync(f.fd) != 0) {
        int error = errno;
        discard();
        fail("cannot write the key file", error);
    }
    if (replace) {
        if (::rename(temp.c_str(), file.c_str()) != 0) {
            int error = errno;
            discard();
            fail("cannot replace the key file", error);
        }
        return key;
    }
    // link() refuses to overwrite, so two processes starting together keep one key.
    int linked = ::link(temp.c_str(), file.c_str());
    // Saved first, because the unlink in discard can overwrite errno.
    int error = errno;
    discard();
    if (linked == 0) return key;
    if (error == EEXIST) {
        // The other key is returned without a length check, which is left to the caller. If that
        // file has vanished again, the error below is thrown.
        if (auto existing = read(file)) return *existing;
    }
    fail("cannot create the key file " + file.string(), error);
}

} // namespace orvane::keyfile
