#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// Starts desktop applications by their desktop-entry id through GIO, which reads the entry's Exec
// line into an argument vector itself: nothing goes through a shell.
namespace ApplicationLauncher {

// The entry file of an installed application; none when the desktop does not know it.
std::optional<std::filesystem::path> location(const std::string& desktopID);
// Starts the application with these addresses (none: on its own); false when it cannot be started.
bool launch(const std::string& desktopID, const std::vector<std::string>& uris);

} // namespace ApplicationLauncher

} // namespace orvane
