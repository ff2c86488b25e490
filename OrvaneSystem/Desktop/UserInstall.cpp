#include "OrvaneSystem/Desktop/UserInstall.h"

#include "OrvaneSystem/Desktop/OrvanePrograms.h"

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

bool UserInstall::runsFromBuildFolder(const fs::path& executable) {
    std::error_code error;
    const fs::path folder = fs::absolute(executable, error).parent_path();
    return fs::is_regular_file(folder / "CMakeCache.txt", error) ||
           fs::is_regular_file(folder.parent_path() / "CMakeCache.txt", error);
}

namespace {

// Copies beside the destination, then renames over it, so a failed copy never leaves half a program.
void copyProgram(const fs::path& program, const fs::path& destination) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(destination, error))) moveToTrash(destination);
    fs::create_directories(destination.parent_path());
    std::string hidden = ".";
    hidden += destination.filename().string();
    hidden += ".partial";
    const fs::path partial = destination.parent_path() / hidden;
    try {
        fs::copy_file(program, partial, fs::copy_options::overwrite_existing);
        fs::permissions(partial, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
        fs::rename(partial, destination);
    } catch (...) {
        fs::remove(partial, error);
        throw;
    }
}

} // namespace

void UserInstall::install(const fs::path& executable, const fs::path& destination) {
    // The launcher goes with the application it starts, and the application first: a launcher
    // in place without it could start nothing.
    const fs::path application = OrvanePrograms::application(executable);
    std::error_code error;
    const bool paired = executable.filename() == OrvanePrograms::launcherName && fs::is_regular_file(application, error);
    // So do the engines the application opens on first use: without them it would run, but read
    // no text and play no recording.
    const fs::path engines = OrvanePrograms::enginesModule(executable);
    const bool withEngines = fs::is_regular_file(engines, error);
    // And the program it reads screenshots in: without it no screenshot's text would be read.
    const fs::path reader = OrvanePrograms::reader(executable);
    const bool withReader = fs::is_regular_file(reader, error);
    if (withEngines) copyProgram(engines, OrvanePrograms::enginesModule(destination));
    if (withReader) copyProgram(reader, OrvanePrograms::reader(destination));
    if (paired) copyProgram(application, OrvanePrograms::application(destination));
    copyProgram(executable, destination);
    if (runsFromBuildFolder(executable)) return;
    if (paired) moveToTrash(application);
    moveToTrash(executable);
    if (withEngines) moveToTrash(engines);
    if (withReader) moveToTrash(reader);
}

} // namespace orvane
