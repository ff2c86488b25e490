/*
 * Turns one settings entry into a usable shortcut name, or none.
 */
#include "Orvane/Automation/CaptureShortcut.h"

#include <QSettings>

namespace orvane {

std::optional<std::string> captureShortcutName(QSettings& defaults) {
    const QVariant stored = defaults.value(captureShortcutKey);
    if (!stored.isValid() || stored.typeId() != QMetaType::QString) return std::nullopt;
    const std::string text = stored.toString().toStdString();
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    // For "  Snap " first is 2 and the last kept index is 5, so 4 characters remain.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace orvane
