#pragma once
#include <optional>
#include <string>

class QSettings;

namespace orvane {

// The name of the user's capture shortcut: the setting "captureShortcut" with spaces and tabs
// trimmed from both ends; none when it is missing, not a text, or blank.
std::optional<std::string> captureShortcutName(QSettings& defaults);

} // namespace orvane
