#pragma once
#include <filesystem>

namespace orvane {

// The settings file names the cloud folder, the model's address, whether the lock is on and which
// applications are private: it and its folder are the owner's alone. Made so before the first
// write (an existing file keeps its mode through every later save), and mended where an earlier
// run left them readable. Failures are left to the settings' own writes to report.
void keepSettingsPrivate(const std::filesystem::path& settingsFile);

} // namespace orvane
