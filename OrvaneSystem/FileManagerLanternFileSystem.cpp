#include "OrvaneSystem/FileManagerLanternFileSystem.h"
#include "OrvaneCore/Support/OwnerOnly.h"

#include "OrvaneSystem/ExclusiveCopy.h"
#include "OrvaneSystem/UniqueFileName.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace orvane {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void throwFileError(const char* what, const fs::path& a, int error) {
    throw fs::filesystem_error(what, a, std::error_code(error, std::generic_category()));
}

[[noreturn]] void throwFileError(const char* what, const fs::path& a, const fs::path& b, int error) {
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

// Removes the source of a copy that crossed file systems. A file that cannot be removed fails the
// move; a folder removed only in part does too, though its copy then stays: it is the one whole
// version left.
int removeMovedSource(const fs::path& from) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(from, ec))) return ::unlink(from.c_str()) == 0 ? 0 : errno;
    fs::remove_all(from, ec);
    return ec.value();
}

// Moves across file systems as a copy followed by removing the source. A move whose source cannot
// go fails and leaves no copy behind: reporting it as done would leave the item twice.
int moveExclusively(const fs::path& from, const fs::path& to) {
    int error = renameNoReplace(from, to);
    if (error != EXDEV) return error;
    // The source's folder must let it go; asked first, so nothing is copied in vain.
    const fs::path folder = from.has_parent_path() ? from.parent_path() : fs::path(".");
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return errno;
    if ((error = copyExclusively(from, to)) != 0) return error;
    if ((error = removeMovedSource(from)) != 0) {
        std::error_code ec;
        if (!fs::is_directory(fs::symlink_status(to, ec))) fs::remove(to, ec);
    }
    return error;
}

// The freedesktop Trash keeps "<trash>/info/<name>.trashinfo" beside "<trash>/files/<name>"; an
// item moved out of "files" leaves that record behind unless it goes too.
std::optional<fs::path> trashInfoOf(const fs::path& item) {
    const fs::path files = item.parent_path();
    if (files.filename() != "files") return std::nullopt;
    fs::path info = files.parent_path() / "info" / (item.filename().string() + ".trashinfo");
    std::error_code ec;
    if (!fs::is_regular_file(info, ec)) return std::nullopt;
    return info;
}

void makeFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throwFileError("cannot create folder", folder, ec.value());
}

template <class Operation>
fs::path intoFolder(const fs::path& url, const fs::path& folder, Operation operation, const char* what) {
    // Only the store's own folders are copied and moved into (the pinned lanterns', the river's).
    if (!OwnerOnly::makeFolders(folder)) makeFolder(folder);
    const std::string name = url.filename().string();
    for (;;) {
        fs::path target = UniqueFileName::url(name, folder);
        int error = operation(url, target);
        if (error == 0) return target;
        // Another writer took the name after we picked it: take the next free one.
        if (error != EEXIST) throwFileError(what, url, target, error);
    }
}

} // namespace

bool FileManagerLanternFileSystem::fileExists(const fs::path& url) const {
    std::error_code ec;
    return fs::exists(url, ec);
}

std::optional<fs::path> FileManagerLanternFileSystem::trash(const fs::path& url) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(url, ec))) throwFileError("cannot move to the trash", url, ENOENT);
    QString inTrash;
    if (!QFile::moveToTrash(QString::fromStdString(url.string()), &inTrash))
        throwFileError("cannot move to the trash", url, EIO);
    if (inTrash.isEmpty()) return std::nullopt;
    return fs::path(inTrash.toStdString());
}

void FileManagerLanternFileSystem::move(const fs::path& url, const fs::path& destination) {
    makeFolder(destination.parent_path());
    const auto trashInfo = trashInfoOf(url);
    if (int error = moveExclusively(url, destination)) throwFileError("cannot move", url, destination, error);
    std::error_code ignored; // the item is back either way; a stale record only lists it in the trash
    if (trashInfo) fs::remove(*trashInfo, ignored);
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
    if (!fs::exists(status)) throwFileError("cannot remove", url, ENOENT);
    if (fs::is_directory(status)) fs::remove_all(url, ec);
    else fs::remove(url, ec);
    if (ec) throwFileError("cannot remove", url, ec.value());
}

} // namespace orvane
