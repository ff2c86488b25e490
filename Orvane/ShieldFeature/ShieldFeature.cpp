/*
 * Decides whether a copy must go out covered and, if so, puts the covered one on the clipboard.
 * shieldCopy() checks the application in front, then takes the boxes from the stored analysis,
 * then hands them over with the chosen style. An empty answer at any of these steps means that no
 * covered copy was made.
 */
#include "Orvane/ShieldFeature/ShieldFeature.h"
#include "Orvane/Settings/SettingsFileWriter.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/ShieldFeature/ShieldedClipboard.h"
#include "OrvaneCore/Clipboard/DropDestination.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Privacy/SecretShield.h"

#include <QSettings>

#include <algorithm>
#include <exception>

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
    // A list with "token" but no "secret" gains "secret" at its end; one without "token", or with
    // both, stays as it is.
    if (!has("token") || has("secret")) return;
    kinds.push_back("secret");
    settings.setSensitiveKinds(kinds);
}

// Any value other than "black" gives blur.
Redactor::Style ShieldFeature::redactionStyle(const AppSettings& settings) {
    return settings.redactionStyle() == "black" ? Redactor::Style::black : Redactor::Style::blur;
}

std::vector<Rect> ShieldFeature::secretRegionsToHide(const Lantern& lantern) const {
    if (!context_.settings || !context_.settings->secretShieldEnabled() || lantern.kind != LanternKind::image ||
        !context_.analysis)
        return {};
    std::optional<LanternAnalysis> analysis;
    try {
        analysis = context_.analysis->analysis(lantern.id);
    } catch (const std::exception&) {
        // Not analysed, or unreadable: nothing known to hide.
    }
    if (!analysis) return {};
    std::vector<Rect> boxes;
    // The secrets are found anew from the stored text lines at each call; only their boxes are
    // passed on.
    for (const SensitiveRegion& secret : SecretShield::secretRegions(analysis->lines)) boxes.push_back(secret.box);
    return boxes;
}

std::optional<int> ShieldFeature::shieldCopy(const Lantern& lantern) const {
    const auto front = context_.frontApplication ? context_.frontApplication() : std::nullopt;
    if (!SecretShield::isShielded(dropDestination(front))) return std::nullopt;
    const std::vector<Rect> regions = secretRegionsToHide(lantern);
    if (regions.empty()) return std::nullopt;
    // The settings can be dereferenced here: without them secretRegionsToHide() gives no boxes,
    // and the method has already returned.
    if (!ShieldedClipboard::put(lantern.fileURL, regions, redactionStyle(*context_.settings))) return std::nullopt;
    if (context_.showCopied) context_.showCopied(lantern.id);
    return int(regions.size());
}

} // namespace orvane
