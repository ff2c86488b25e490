#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace orvane {

class DesktopEntries;

// Version texts for the environment lines of a bug report: the system, the machine and
// an installed application.
namespace MacInfo {

// The distribution and kernel, as "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64".
std::string osVersion();
// The machine's DMI product name; empty when it cannot be read.
std::string hardwareModel();
// An installed application's package version, as "379 (1)"; none when the application
// or its package is unknown.
std::optional<std::string> appVersion(const std::string& desktopID, const DesktopEntries& entries);

// The readers above, over given files and values, for their tests and for each other.
std::string osVersion(const std::filesystem::path& osRelease, const std::optional<std::string>& kernelRelease);
std::string hardwareModel(const std::filesystem::path& productNameFile);
// A short version and a build: "short (build)" when the build differs and is shorter
// than 13 characters, else the short version; the build alone without a short version.
std::optional<std::string> versionText(const std::optional<std::string>& shortVersion,
                                       const std::optional<std::string>& build);
// A Debian package version split into its upstream part and its revision, epoch dropped.
std::optional<std::string> packageVersionText(const std::string& debianVersion);

} // namespace MacInfo
} // namespace orvane
