#include "OrvaneSystem/ExclusiveCopy.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace orvane {

namespace fs = std::filesystem;

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, answering the close's error.
    int close() {
        int error = ::close(fd_) == 0 ? 0 : errno;
        fd_ = -1;
        return error;
    }

private:
    int fd_;
};

// The names of an open item's extended attributes, each ending in a zero byte.
int attributeNames(int fd, std::vector<char>& names) {
    for (;;) {
        ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) return errno == ENOTSUP ? 0 : errno;
        names.resize(static_cast<std::size_t>(size));
        if (size == 0) return 0;
        size = ::flistxattr(fd, names.data(), names.size());
        if (size >= 0) {
            names.resize(static_cast<std::size_t>(size));
            return 0;
        }
        if (errno != ERANGE) return errno; // grew in between: ask again
    }
}

// The "user." attributes of one open item onto another. Other namespaces belong to the system
// or need privileges, and a copy never had them.
int copyAttributes(int from, int to) {
    std::vector<char> names;
    if (int error = attributeNames(from, names)) return error;
    std::vector<char> value;
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
        const char* name = names.data() + at;
        if (!std::string_view(name).starts_with("user.")) continue;
        ssize_t size = ::fgetxattr(from, name, nullptr, 0);
        if (size < 0) return errno;
        value.resize(static_cast<std::size_t>(size));
        size = ::fgetxattr(from, name, value.data(), value.size());
        if (size < 0) return errno;
        if (::fsetxattr(to, name, value.data(), static_cast<std::size_t>(size), 0) != 0)
            return errno == ENOTSUP ? 0 : errno;
    }
    return 0;
}

int copyTimes(const struct stat& info, int to) {
    const timespec times[2] = {info.st_atim, info.st_mtim};
    return ::futimens(to, times) == 0 ? 0 : errno;
}

int copyBytes(int in, int out) {
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return 0;
        for (ssize_t done = 0; done < n;) {
            ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            done += w;
        }
    }
}

// Each copy below sets `made` once it created the destination, so a failure knows whether there is
// something of its own to remove.
int copyFile(const fs::path& from, const fs::path& to, const struct stat& info, bool& made) {
    Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) return errno;
    Descriptor out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 07777));
    if (out.get() < 0) return errno;
    made = true;
    int error = copyBytes(in.get(), out.get());
    if (!error) error = copyAttributes(in.get(), out.get());
    // The times go last: writing the attributes would not change them, but writing bytes would.
    if (!error) error = copyTimes(info, out.get());
    int closing = out.close();
    return error ? error : closing;
}

int copyLink(const fs::path& from, const fs::path& to, const struct stat& info, bool& made) {
    std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : PATH_MAX), '\0');
    ssize_t n = ::readlink(from.c_str(), target.data(), target.size());
    if (n < 0) return errno;
    target.resize(static_cast<std::size_t>(n));
    if (::symlink(target.c_str(), to.c_str()) != 0) return errno;
    made = true;
    const timespec times[2] = {info.st_atim, info.st_mtim};
    return ::utimensat(AT_FDCWD, to.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

int copyItem(const fs::path& from, const fs::path& to, bool& made);

int copyFolder(const fs::path& from, const fs::path& to, const struct stat& info, bool& made) {
    if (::mkdir(to.c_str(), 0700) != 0) return errno;
    made = true;
    std::error_code ec;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        bool inner = false;
        if (int error = copyItem(it->path(), to / it->path().filename(), inner)) return error;
    }
    if (ec) return ec.value();
    Descriptor in(::open(from.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Descriptor out(::open(to.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (in.get() < 0 || out.get() < 0) return errno;
    if (int error = copyAttributes(in.get(), out.get())) return error;
    // Its own mode only now: a folder without write permission could not have been filled.
    if (::fchmod(out.get(), info.st_mode & 07777) != 0) return errno;
    return copyTimes(info, out.get());
}

int copyItem(const fs::path& from, const fs::path& to, bool& made) {
    struct stat info {};
    if (::lstat(from.c_str(), &info) != 0) return errno;
    if (S_ISREG(info.st_mode)) return copyFile(from, to, info, made);
    if (S_ISDIR(info.st_mode)) return copyFolder(from, to, info, made);
    if (S_ISLNK(info.st_mode)) return copyLink(from, to, info, made);
    return ENOTSUP;
}

} // namespace

int copyExclusively(const fs::path& from, const fs::path& to) {
    bool made = false;
    int error = copyItem(from, to, made);
    if (error && made) {
        std::error_code ignored;
        fs::remove_all(to, ignored);
    }
    return error;
}

} // namespace orvane
