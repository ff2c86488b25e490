// The river's wiring: the feature in the river slot and what it may reach of the hub, and the
// hub's few river operations that others call.
#include "Orvane/Hub/AppController.h"

#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Preview/PreviewPanel.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/River/RiverFeature.h"
#include "Orvane/River/RiverView.h"
#include "Orvane/River/RiverWindow.h"
#include "Orvane/River/RiverWindowController.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"

#include <QPointer>

#include <exception>

namespace orvane {

// Fills a context of callbacks and hands it, inside a new RiverFeature, to the river slot of
// premium_. Most callbacks hold this bare, so the feature must not call them once the hub is gone;
// those that read settings or the lock do so at each call and follow later changes without a new
// install.
void AppController::installRiver() {
    QPointer<AppController> self(this);
    RiverFeature::Context context;
    context.list = [store = services_.store] { return store->river(); };
    // The raw pointer keeps nothing alive: the pools must outlast every job the feature starts
    // through here.
    context.work = [pools = pools_.get()](WorkPools::Kind kind, std::function<void()> job) {
        pools->start(kind, std::move(job));
    };
    context.drifting = [this] { return settings_.riverEnabled(); };
    context.keepDays = [this] { return settings_.riverDays(); };
    context.turnOn = [this] { settings_.setRiverEnabled(true); };
    context.locked = [this] { return privacyLock_->isLocked(); };
    // Goes through the guarded pointer: if the hub has gone by the time this is called, nothing is
    // asked and the continuation is dropped.
    context.authenticate = [self](std::function<void()> then) {
        if (self) self->authenticate(std::move(then));
    };
    context.veilLevel = [this](const Lantern& lantern) { return privacyLock_->veilLevel(lantern); };
    context.query = [this](const std::string& trimmed) {
        auto [text, range, smartTitles] = searchTerms(trimmed);
        return LanternFinder::Query{std::move(text), range, smartTitles, std::nullopt};
    };
    context.finder = [this] { return lanternFinder(); };
    context.ask = [this](const std::string& text, AskDelivery deliver) {
        return runAsk(text, std::move(deliver));
    };
    // Copied once, here: a service put into services_ after this call would not reach the river.
    // The same holds for revealFiles below.
    context.thumbnail = services_.thumbnail;
    context.makeWindow = [this] {
        // Reduced motion is read when a window is made and passed in as a plain value, while the
        // Quick Look source is the one the hub shares with its other preview code.
        auto made = std::make_unique<RiverWindowController>(windows_->quickLook(), settings_.defaults(),
                                                            MotionPreferences::shared().reduceMotion());
        windows_->addCaptureWindow(&made->window(), WindowRegistry::AfterUnlock::staysHidden);
        if (services_.appDisplayName) made->view().setAppName(services_.appDisplayName);
        return made;
    };
    context.quickLook = &windows_->quickLook();
    // May answer null while no panel has been made; openPreview is the one that returns a panel in
    // any case.
    context.preview = [this] { return preview_.get(); };
    context.openPreview = [this]() -> PreviewPanel& { return ensurePreviewPanel(); };
    context.lightAgain = [this](const std::vector<LanternID>& ids) { lightAgain(ids); };
    context.trash = [this](const std::vector<LanternID>& ids) { trash(ids); };
    context.copy = [this](const std::vector<Lantern>& found) {
        if (!services_.writePasteboard) return;
        // A single capture takes the ordinary copy path; the file list below serves several, and
        // an empty list ends there too.
        if (found.size() == 1) {
            copyLanterns(found);
            return;
        }
        // Several go as their files; where metadata is scrubbed, as their scrubbed copies.
        PasteboardContent content;
        // A capture without a clean copy is left out: its file never leaves with its location.
        for (const auto& lantern : found)
            if (auto item = pasteboardItem(lantern, false, true, content.items.empty()))
                content.items.push_back(std::move(*item));
        // When every capture was left out, the clipboard keeps what it had instead of being
        // overwritten with nothing.
        if (content.items.empty()) return;
        services_.writePasteboard(content);
    };
    context.revealFiles = services_.revealFiles;
    context.reveal = [this](const LanternID& id) { revealLantern(id); };
    context.dragWriters = [this](const std::vector<Lantern>& found, bool beautified) {
        bool smart = false;
        // The call reports through its last argument whether this drag concerns the smart drop,
        // which must be told of the start before any move arrives.
        auto producers = dragProducers(found, beautified, smart);
        if (smart) smartDrop().beginDrag();
        return producers;
    };
    context.dragMoved = [this](QPoint point) {
        if (hasSmartDrop()) smartDrop().dragMoved(point);
    };
    context.finishDrag = [this](const std::vector<LanternID>& ids, DragOutcome outcome, QPoint point) {
        finishDrag(ids, outcome, point);
    };
    // The context is moved away here, so every callback has to be set above this line.
    premium_->install(PremiumState::Slot::river, std::make_unique<RiverFeature>(std::move(context)));
}

// Null when the slot is empty or holds a feature of another type, so callers test the result
// before use.
RiverFeature* AppController::river() const {
    return dynamic_cast<RiverFeature*>(premium_->feature(PremiumState::Slot::river));
}

// The returned function holds the store and not the hub, so it can be called without touching the
// hub. A store that throws counts as 0, which a caller can't tell from an empty river.
std::function<std::int64_t()> AppController::riverCounter() const {
    return [store = services_.store]() -> std::int64_t {
        try {
            return store->counts().archived;
        } catch (const std::exception&) {
            return 0;
        }
    };
}

// Without a river feature in the slot this does nothing, and neither does refreshRiver.
void AppController::showRiver(const std::optional<LanternID>& id) {
    if (RiverFeature* feature = river()) feature->show(id);
}

void AppController::refreshRiver() {
    if (RiverFeature* feature = river()) feature->refresh();
}

void AppController::lightAgain(const std::vector<LanternID>& ids) {
    // One after another, each with the room the strip has after the one before.
    for (const auto& id : ids)
        restoreLantern(id, "Lighting a river capture again failed: ");
}

} // namespace orvane
