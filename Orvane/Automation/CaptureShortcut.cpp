#include "Orvane/Automation/CaptureShortcut.h"

#include "OrvaneSystem/Desktop/ShortcutRunner.h"

#include <QSettings>

namespace orvane {

namespace {

std::string trimmingSpacesAndTabs(const std::string& text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

bool runCaptureShortcut(QSettings& defaults, const Lantern& lantern, const ShortcutRunner& runner) {
    if (lantern.source == LanternSource::derived) return false;
    QVariant stored = defaults.value("captureShortcut");
    if (!stored.isValid() || stored.typeId() != QMetaType::QString) return false;
    std::string name = trimmingSpacesAndTabs(stored.toString().toStdString());
    if (name.empty()) return false;
    return runner.run(name, lantern.fileURL);
}

} // namespace orvane
