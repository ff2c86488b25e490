#include "OrvaneSystem/FileManagerLanternFileSystem.h"

#include "OrvaneSystem/UniqueFileName.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const char* what, const fs::path& a, int error) {
    throw fs::filesystem_error(what, a, std::error_code(error, std::generic_category()));
}

[[noreturn]] void fail(const char* what, const fs::path& a, const fs::path& b, int error) {
    throw fs::filesystem_error(what, a, b, std::error_code(error, std::generic_category()));
}

// Renames without ever replacing what is at the destination: EEXIST when the name is taken.
int renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // File systems without RENAME_NOREPLACE: a hard link is just as exclusive, for regular files.
    std::error_code ec;
    if (fs::is_regular_file(fs::symlink_status(from, ec))) {
        if (::link(from.c_str(), to.c_str()) != 0) return errno;
        if (::unlink(from.c_str()) != 0) {
            int error = errno;
            ::unlink(to.c_str());
            return error;
        }
        return 0;
    }
    if (fs::exists(fs::symlink_status(to, ec))) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Copies a regular file into a destination that must not exist yet: EEXIST when it does. A partial
// copy is removed, so a failure leaves nothing behind.
int copyFileExclusively(const fs::path& from, const fs::path& to) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    struct stat info {};
    if (::fstat(in, &info) != 0) {
        int error = errno;
        ::close(in);
        return error;
    }
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 07777);
    if (out < 0) {
        int error = errno;
        ::close(in);
        return error;
    }
    int error = 0;
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        if (n == 0) break;
        for (ssize_t done = 0; done < n;) {
            ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                error = errno;
                break;
            }
            done += w;
        }
        if (error) break;
    }
    if (::close(out) != 0 && !error) error = errno;
    ::close(in);
    if (error) ::unlink(to.c_str());
    return error;
}

// Copies any item (a folder recursively) to a destination that must not exist yet.
int copyExclusively(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    auto status = fs::status(from, ec);
    if (ec) return ec.value();
    if (!fs::is_directory(status)) return copyFileExclusively(from, to);
    if (::mkdir(to.c_str(), 0777) != 0) return errno;
    fs::copy(from, to, fs::copy_options::recursive, ec);
    if (ec) {
        fs::remove_all(to);
        return ec.value();
    }
    return 0;
}

// Moves across file systems as a copy followed by removing the source.
int moveExclusively(const fs::path& from, const fs::path& to) {
    int error = renameNoReplace(from, to);
    if (error != EXDEV) return error;
    if ((error = copyExclusively(from, to)) != 0) return error;
    std::error_code ec;
    fs::remove_all(from, ec);
    return 0;
}

void makeFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) fail("cannot create folder", folder, ec.value());
}

template <class Operation>
fs::path intoFolder(const fs::path& url, const fs::path& folder, Operation operation, const char* what) {
    makeFolder(folder);
    const std::string name = url.filename().string();
    for (;;) {
        fs::path target = UniqueFileName::url(name, folder);
        int error = operation(url, target);
        if (error == 0) return target;
        // Another writer took the name after we picked it: take the next free one.
        if (error != EEXIST) fail(what, url, target, error);
    }
}

} // namespace

bool FileManagerLanternFileSystem::fileExists(const fs::path& url) const {
    std::error_code ec;
    return fs::exists(url, ec);
}

std::optional<fs::path> FileManagerLanternFileSystem::trash(const fs::path& url) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(url, ec))) fail("cannot move to the trash", url, ENOENT);
    QString inTrash;
    if (!QFile::moveToTrash(QString::fromStdString(url.string()), &inTrash))
        fail("cannot move to the trash", url, EIO);
    if (inTrash.isEmpty()) return std::nullopt;
    return fs::path(inTrash.toStdString());
}

void FileManagerLanternFileSystem::move(const fs::path& url, const fs::path& destination) {
    makeFolder(destination.parent_path());
    if (int error = moveExclusively(url, destination)) fail("cannot move", url, destination, error);
}

fs::path FileManagerLanternFileSystem::copyInto(const fs::path& url, const fs::path& folder) {
    return intoFolder(url, folder, copyExclusively, "cannot copy");
}

fs::path FileManagerLanternFileSystem::moveInto(const fs::path& url, const fs::path& folder) {
    return intoFolder(url, folder, moveExclusively, "cannot move");
}

void FileManagerLanternFileSystem::remove(const fs::path& url) {
    std::error_code ec;
    auto status = fs::symlink_status(url, ec);
    if (!fs::exists(status)) fail("cannot remove", url, ENOENT);
    if (fs::is_directory(status)) fs::remove_all(url, ec);
    else fs::remove(url, ec);
    if (ec) fail("cannot remove", url, ec.value());
}

} // namespace orvane
