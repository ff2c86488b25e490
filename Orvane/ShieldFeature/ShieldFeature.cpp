#include "Orvane/ShieldFeature/ShieldFeature.h"
#include "Orvane/Settings/SettingsFileWriter.h"

#include "Orvane/Settings/AppSettings.h"

#include <QSettings>

#include <algorithm>

namespace orvane {

void ShieldFeature::migrateSensitiveKinds(AppSettings& settings) {
    if (sensitiveKindsChecked_) return;
    sensitiveKindsChecked_ = true;
    QSettings& defaults = settings.defaults();
    if (defaults.value(migratedKey).toBool()) return;
    defaults.setValue(migratedKey, true);
    SettingsFileWriter::changed(defaults);
    std::vector<std::string> kinds = settings.sensitiveKinds();
    const auto has = [&](const char* kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };
    if (!has("token") || has("secret")) return;
    kinds.push_back("secret");
    settings.setSensitiveKinds(kinds);
}

} // namespace orvane
