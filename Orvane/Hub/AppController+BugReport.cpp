/*
 * Gives the bug report feature its slot among the premium features and answers its questions from
 * the hub's state. The feature gets a context of callbacks: some look up bursts, thumbnails,
 * summaries and notes, others act through the hub's windows, clipboard and alerts. Callbacks that
 * need the hub hold it weakly and fall back to an empty or neutral answer once it is gone. Those
 * that need only one service hold a copy of it and do not touch the hub.
 */
#include "Orvane/Hub/AppController.h"
#include "Orvane/VoiceNotes/VoiceNotesFeature.h"

#include "Orvane/App/WindowRegistry.h"
#include "Orvane/BugReport/BugReportFeature.h"
#include "Orvane/Hub/PremiumState.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteContextIndex.h"

#include <QPointer>

#include <algorithm>
#include <exception>

namespace orvane {

void AppController::installBugReport() {
    // The feature keeps these callbacks, so a plain this could dangle; a QPointer turns null when
    // the hub is destroyed. The check and the use are separate steps, so they hold only on the
    // thread that destroys the hub.
    QPointer<AppController> self(this);
    BugReportFeature::Context context;
    context.burstOf = [self](const Lantern& clicked) -> std::optional<std::vector<Lantern>> {
        if (!self) return std::nullopt;
        const auto clusters = self->stripClusters();
        const auto burst = std::ranges::find_if(clusters, [&](const auto& ids) { return std::ranges::count(ids, clicked.id) > 0; });
        if (burst == clusters.end()) return std::nullopt;
        std::vector<Lantern> lanterns;
        // Ids are resolved in the cluster's order, and one without a lantern on the strip is
        // skipped: of three ids with one unresolved, two lanterns come back.
        for (const LanternID& id : *burst)
            if (const auto found = std::ranges::find(self->lanterns(), id, &Lantern::id); found != self->lanterns().end())
                lanterns.push_back(*found);
        return lanterns;
    };
    // With the hub gone the action is dropped, not run unasked.
    context.withOwnerFor = [self](const std::vector<Lantern>& lanterns, std::function<void()> action) {
        if (self) self->withOwnerFor(lanterns, std::move(action));
    };
    // Where each lantern was taken, for those that have a stored context; empty when the index
    // cannot be read.
    context.captureContexts = [index = services_.contexts](const std::vector<Lantern>& lanterns) {
        if (lanterns.empty() || !index) return std::unordered_map<LanternID, CaptureContext>{};
        std::vector<LanternID> ids;
        for (const Lantern& lantern : lanterns) ids.push_back(lantern.id);
        try {
            return index->contexts(ids);
        } catch (const std::exception&) {
            // The lambda declares no return type, so each return has to yield this same map type.
            return std::unordered_map<LanternID, CaptureContext>{};
        }
    };
    context.voiceNotes = [self](const std::vector<LanternID>& ids) {
        return self ? voiceNoteTranscripts(self->services_.notes.get(), ids) : std::unordered_map<LanternID, std::string>{};
    };
    context.recognisedText = [self](const LanternID& id) { return self ? self->analysisText(id) : std::nullopt; };
    context.summaryTitle = [self](const LanternID& id) -> std::optional<std::string> {
        if (!self) return std::nullopt;
        const auto summary = self->summaries().find(id);
        if (summary == self->summaries().end()) return std::nullopt;
        return summary->second.title;
    };
    // Looks only among thumbnails already made; a miss does not start making one.
    context.thumbnail = [self](const LanternID& id) -> std::optional<QImage> {
        if (!self) return std::nullopt;
        const auto known = self->thumbnails().find(id);
        if (known == self->thumbnails().end()) return std::nullopt;
        return known->second.image;
    };
    context.applicationName = [self](const std::string& id) { return self ? self->applicationName(id) : id; };
    context.languageModel = [self] { return self ? self->askModel() : nullptr; };
    context.ownerGate = [self](const std::vector<Lantern>& shown) { return self ? self->ownerGate(shown) : OwnerGate([](std::function<void()>) {}); };
    // A folder in which new folders may be made; none when cancelled.
    context.chooseFolder = [choose = services_.chooseFolder](const std::string& prompt, const std::string& message) {
        return choose ? choose(prompt, message, true) : std::nullopt;
    };
    context.copyText = [self](const std::string& text) {
        if (self) self->copyString(text, std::nullopt);
    };
    context.showAlert = [self](const std::string& message) {
        if (self) self->showAlert(message);
    };
    context.reveal = [reveal = services_.revealFile](const std::filesystem::path& file) {
        if (reveal) reveal(file);
    };
    context.now = [self] { return self ? self->now() : Date{}; };
    context.present = [self](QWidget* window) {
        if (self) self->windows().presentTool(window);
    };
    // The context is moved from here, so every callback must be set before this line.
    premium_->install(PremiumState::Slot::bugReport, std::make_unique<BugReportFeature>(std::move(context)));
}

// No index, no stored analysis and a failed read all give nullopt; callers cannot tell them apart.
std::optional<std::string> AppController::analysisText(const LanternID& id) const {
    if (!services_.analysis) return std::nullopt;
    try {
        if (const auto analysis = services_.analysis->analysis(id)) return analysis->text();
    } catch (const std::exception&) {
        // Unreadable counts as not analysed.
    }
    return std::nullopt;
}

// Without a name service the id itself is returned, so callers always have something to show.
std::string AppController::applicationName(const std::string& id) const {
    return services_.appDisplayName ? services_.appDisplayName(id) : id;
}

} // namespace orvane
