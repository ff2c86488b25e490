/*
 * Finds and starts the executables of one folder, fixed at construction. Listing and running apply
 * the same test, a regular file this user may execute, but running repeats it, since the folder
 * can change after a name was listed.
 */
#include "OrvaneSystem/Desktop/ShortcutRunner.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <unistd.h>

namespace orvane {
namespace fs = std::filesystem;

ShortcutRunner::ShortcutRunner(fs::path folder) : folder_(std::move(folder)) {}

fs::path ShortcutRunner::defaultFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the base directory specification asks, so the folder
    // never depends on where the process was started.
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "Orvane" / "Shortcuts";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "/") / ".local" / "share" / "Orvane" / "Shortcuts";
}

// Without a slash the name stays one path component, so "../tool" is refused; a NUL would cut the
// path short when it reaches the system as a C string.
bool ShortcutRunner::isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::vector<std::string> ShortcutRunner::names() const {
    std::vector<std::string> found;
    std::error_code error;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        const fs::path& program = it->path();
        // Kept apart from the loop's error, so one entry that cannot be examined is passed over
        // instead of ending the listing.
        std::error_code ignored;
        if (fs::is_regular_file(program, ignored) && ::access(program.c_str(), X_OK) == 0)
            found.push_back(program.filename().string());
    }
    return found;
}

bool ShortcutRunner::run(const std::string& name, const fs::path& file) const {
    if (!isPlainName(name)) return false;
    fs::path program = folder_ / name;
    std::error_code error;
    if (!fs::is_regular_file(program, error) || ::access(program.c_str(), X_OK) != 0) return false;
    // Detached: the shortcut may run for as long as it likes, and its end is not ours to collect.
    return QProcess::startDetached(QString::fromStdString(program.string()),
                                   {"--input-path", QString::fromStdString(file.string())},
                                   QString::fromStdString(folder_.string()));
}

} // namespace orvane
