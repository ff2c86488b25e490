/*
 * Reads whole files in two ways: readFileIfPresent goes through system calls, whose errno tells a
 * missing file from an unreadable one, while readFileOrEmpty folds both into an empty string.
 */
#include "OrvaneSystem/Support/FileContents.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace orvane {

std::optional<std::string> readFileIfPresent(const std::filesystem::path& path) {
    const auto fail = [&](int error) {
        throw std::filesystem::filesystem_error("cannot read", path, std::error_code(error, std::generic_category()));
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only ENOENT means absent; a path that leads through a regular file (ENOTDIR) throws.
        if (errno == ENOENT) return std::nullopt;
        fail(errno);
    }
    std::string content;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // close may change errno, so the read's error is saved first.
            const int error = errno;
            ::close(fd);
            fail(error);
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

std::string readFileOrEmpty(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace orvane
