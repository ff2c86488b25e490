#include "Orvane/Hub/AppController.h"

#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/ShieldFeature/ShieldFeature.h"
#include "Orvane/ShieldFeature/ShieldedClipboard.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Privacy/SecretShield.h"

namespace orvane {

void AppController::installShield() { premium_->install(PremiumState::Slot::shield, std::make_unique<ShieldFeature>()); }

ShieldFeature* AppController::shield() const {
    return dynamic_cast<ShieldFeature*>(premium_->feature(PremiumState::Slot::shield));
}

Redactor::Style AppController::redactionStyle() const {
    return settings_.redactionStyle() == "black" ? Redactor::Style::black : Redactor::Style::blur;
}

std::vector<Rect> AppController::secretRegionsToHide(const Lantern& lantern) const {
    if (!settings_.secretShieldEnabled() || lantern.kind != LanternKind::image || !services_.analysis) return {};
    std::optional<LanternAnalysis> analysis;
    try {
        analysis = services_.analysis->analysis(lantern.id);
    } catch (const std::exception&) {
        // Not analysed, or unreadable: nothing known to hide.
    }
    if (!analysis) return {};
    std::vector<Rect> boxes;
    for (const SensitiveRegion& secret : SecretShield::secretRegions(analysis->lines)) boxes.push_back(secret.box);
    return boxes;
}

std::optional<int> AppController::shieldCopy(const Lantern& lantern) const {
    const auto front = services_.frontApplication ? services_.frontApplication() : std::nullopt;
    if (!SecretShield::isShielded(dropDestination(front))) return std::nullopt;
    const std::vector<Rect> regions = secretRegionsToHide(lantern);
    if (regions.empty()) return std::nullopt;
    if (!ShieldedClipboard::put(lantern.fileURL, regions, redactionStyle())) return std::nullopt;
    showCopiedHUD(lantern.id);
    return int(regions.size());
}

} // namespace orvane
