#pragma once
#include <optional>
#include <string>

class QSettings;

namespace orvane {

// The stored key of the user's capture shortcut, which is read afresh for every capture rather than
// kept by AppSettings; the settings pane writes it under the same name.
inline constexpr char captureShortcutKey[] = "captureShortcut";

// The name of the user's capture shortcut: the stored text with spaces and tabs trimmed from both
// ends; none when it is missing, not a text, or blank.
std::optional<std::string> captureShortcutName(QSettings& defaults);

} // namespace orvane
