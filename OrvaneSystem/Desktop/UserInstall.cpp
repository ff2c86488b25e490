#include "OrvaneSystem/Desktop/UserInstall.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <system_error>

namespace orvane {

namespace fs = std::filesystem;

namespace {

void moveToTrash(const fs::path& path) {
    // Qt finds the Trash only under a data folder that exists; without one it would make its
    // own in the current folder.
    std::error_code ignored;
    fs::create_directories(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString(), ignored);
    if (!QFile::moveToTrash(QString::fromStdString(path.string())))
        throw fs::filesystem_error("cannot move to the Trash", path, std::make_error_code(std::errc::io_error));
}

} // namespace

fs::path UserInstall::destination(const fs::path& executable, const fs::path& home) {
    return home / ".local" / "bin" / executable.filename();
}

void UserInstall::install(const fs::path& executable, const fs::path& destination) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(destination, error))) moveToTrash(destination);
    fs::create_directories(destination.parent_path());
    std::string hidden = ".";
    hidden += destination.filename().string();
    hidden += ".partial";
    const fs::path partial = destination.parent_path() / hidden;
    try {
        fs::copy_file(executable, partial, fs::copy_options::overwrite_existing);
        fs::permissions(partial, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
        fs::rename(partial, destination);
    } catch (...) {
        fs::remove(partial, error);
        throw;
    }
    moveToTrash(executable);
}

} // namespace orvane
