#include "Orvane/Hub/AppController.h"

#include "Orvane/BugReport/BugReportFeature.h"
#include "Orvane/Hub/PremiumState.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteContextIndex.h"

#include <exception>

namespace orvane {

void AppController::installBugReport() {
    premium_->install(PremiumState::Slot::bugReport, std::make_unique<BugReportFeature>(*this));
}

std::unordered_map<LanternID, CaptureContext> AppController::captureContexts(const std::vector<Lantern>& lanterns) const {
    if (lanterns.empty() || !services_.contexts) return {};
    std::vector<LanternID> ids;
    for (const Lantern& lantern : lanterns) ids.push_back(lantern.id);
    try {
        return services_.contexts->contexts(ids);
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<std::string> AppController::analysisText(const LanternID& id) const {
    if (!services_.analysis) return std::nullopt;
    try {
        if (const auto analysis = services_.analysis->analysis(id)) return analysis->text();
    } catch (const std::exception&) {
        // Unreadable counts as not analysed.
    }
    return std::nullopt;
}

std::string AppController::applicationName(const std::string& id) const {
    return services_.appDisplayName ? services_.appDisplayName(id) : id;
}

std::optional<std::filesystem::path> AppController::askForFolder(const std::string& prompt,
                                                                  const std::string& message) const {
    if (!services_.chooseFolder) return std::nullopt;
    return services_.chooseFolder(prompt, message, true);
}

void AppController::revealFile(const std::filesystem::path& file) const {
    if (services_.revealFile) services_.revealFile(file);
}

} // namespace orvane
