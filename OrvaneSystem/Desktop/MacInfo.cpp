/*
 * Gathers version texts from os-release, uname, the DMI files and the Debian package database. The
 * functions that take no path pick the system's sources and pass them to the overloads that do the
 * work. An application's version takes two dpkg-query runs, first for the package that owns its
 * desktop entry and then for that package's version, whose text is split and put together again by
 * versionText. What cannot be read ends in an empty result or a fallback, not an exception of its
 * own.
 */
#include "OrvaneSystem/Desktop/MacInfo.h"

#include "OrvaneSystem/Desktop/DesktopEntries.h"

#include <QProcess>
#include <QStringList>

#include <sys/utsname.h>

#include <fstream>
#include <map>

namespace orvane::MacInfo {

namespace fs = std::filesystem;

namespace {

// Text of nothing but blanks gives an empty string; the early return also keeps npos out of the
// arithmetic below.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// os-release lines are shell-style assignments: quotes and backslash escapes, no expansion.
std::map<std::string, std::string> readOsRelease(const fs::path& path) {
    std::map<std::string, std::string> values;
    std::ifstream file(path);
    // A file that cannot be opened yields no lines and so an empty map. When a key comes twice,
    // the later line wins.
    for (std::string line; std::getline(file, line);) {
        line = trimmed(line);
        const auto equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string::npos) continue;
        const std::string raw = line.substr(equals + 1);
        std::string value;
        char quote = 0;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const char c = raw[i];
            // A quote opens only outside quotes and closes only on its own kind, so the apostrophe
            // in "Ann's" stays in the value. A backslash takes the next character literally except
            // within single quotes, where it is ordinary text.
            if (quote == 0 && (c == '"' || c == '\'')) quote = c;
            else if (c == quote) quote = 0;
            else if (c == '\\' && quote != '\'' && i + 1 < raw.size()) value += raw[++i];
            else value += c;
        }
        values[line.substr(0, equals)] = value;
    }
    return values;
}

std::optional<std::string> kernelRelease() {
    utsname name{};
    if (uname(&name) != 0) return std::nullopt;
    const std::string release = trimmed(name.release);
    return release.empty() ? std::nullopt : std::optional<std::string>(release);
}

std::optional<std::string> run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Looking a file up in the package database reads every package's file list, which
    // takes seconds on a busy machine; a bug report can wait that long.
    if (!process.waitForFinished(30000)) {
        process.kill();
        // Gives the killed process a moment to end before the QProcess is destroyed.
        process.waitForFinished(1000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
    return process.readAllStandardOutput().toStdString();
}

} // namespace

std::string osVersion(const fs::path& osRelease, const std::optional<std::string>& kernel) {
    auto values = readOsRelease(osRelease);
    std::string system = trimmed(values["PRETTY_NAME"]);
    // The outer trim removes the joining space when either part is missing: a NAME of Debian
    // without a VERSION_ID gives "Debian".
    if (system.empty()) system = trimmed(trimmed(values["NAME"]) + " " + trimmed(values["VERSION_ID"]));
    if (system.empty()) system = "Linux";
    if (kernel && !kernel->empty()) system += ", Linux " + *kernel;
    return system;
}

std::string osVersion() {
    const fs::path primary = "/etc/os-release";
    std::error_code error;
    // The error code keeps exists() from throwing; a failed check simply leads to the second path.
    return osVersion(fs::exists(primary, error) ? primary : fs::path("/usr/lib/os-release"), kernelRelease());
}

std::string hardwareModel(const fs::path& productNameFile) {
    std::ifstream file(productNameFile);
    std::string text;
    // Reads up to a NUL byte or the end, not just one line; a file that cannot be opened leaves
    // the text empty.
    std::getline(file, text, '\0');
    return trimmed(text);
}

std::string hardwareModel() { return hardwareModel("/sys/class/dmi/id/product_name"); }

std::optional<std::string> versionText(const std::optional<std::string>& shortVersion,
                                       const std::optional<std::string>& build) {
    if (shortVersion) {
        // A build of 12 characters is still shown, one of 13 is dropped.
        if (build && *build != *shortVersion && build->size() < 13) return *shortVersion + " (" + *build + ")";
        return shortVersion;
    }
    return build;
}

std::optional<std::string> packageVersionText(const std::string& debianVersion) {
    std::string version = trimmed(debianVersion);
    if (version.empty()) return std::nullopt;
    // The epoch ends at the first colon and the revision starts after the last dash: "1:2.0-rc1-3"
    // becomes "2.0-rc1 (3)". A version without a dash is returned whole.
    if (const auto colon = version.find(':'); colon != std::string::npos) version = version.substr(colon + 1);
    const auto dash = version.rfind('-');
    if (dash == std::string::npos || dash == 0) return versionText(version, std::nullopt);
    return versionText(version.substr(0, dash), version.substr(dash + 1));
}

std::optional<std::string> appVersion(const std::string& desktopID, const DesktopEntries& entries) {
    const auto entry = entries.entry(desktopID);
    if (!entry) return std::nullopt;
    // The package that installed the entry: "package: /path" (or "pkg1, pkg2: /path").
    const auto owner = run("dpkg-query", {"-S", QString::fromStdString(entry->path.string())});
    if (!owner) return std::nullopt;
    const auto colon = owner->find(':');
    if (colon == std::string::npos) return std::nullopt;
    // Cuts at the first comma or colon: "a, b: /path" gives "a", and "libfoo:amd64: /path" gives
    // "libfoo" without its architecture.
    const std::string package = trimmed(owner->substr(0, owner->find_first_of(",:")));
    if (package.empty()) return std::nullopt;
    const auto version = run("dpkg-query", {"-W", "-f=${Version}", QString::fromStdString(package)});
    if (!version) return std::nullopt;
    return packageVersionText(*version);
}

} // namespace orvane::MacInfo
