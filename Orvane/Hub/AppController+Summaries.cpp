#include "Orvane/Hub/AppController.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Summaries/SummariesFeature.h"
#include "Orvane/VoiceNotes/VoiceNotesFeature.h"
#include "OrvaneCore/Analysis/SensitiveDataDetector.h"
#include "OrvaneCore/Analysis/SmartName.h"
#include "OrvaneCore/Assistant/OnDeviceSummarizer.h"
#include "OrvaneCore/Database/ForgottenLanternData.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteContextIndex.h"
#include "OrvaneCore/Database/SQLiteNoteIndex.h"
#include "OrvaneSystem/Media/NoteFiles.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"
#include "OrvaneCore/Privacy/PrivacyRules.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>
#include <filesystem>

namespace orvane {

namespace {

// The indexes a forgetting job holds on to while it runs.
struct HeldIndexes {
    std::shared_ptr<SQLiteSummaryIndex> summaries;
    std::shared_ptr<SQLiteAnalysisIndex> analysis;
    std::shared_ptr<SQLiteNoteIndex> notes;
    std::shared_ptr<SQLiteContextIndex> contexts;

    explicit HeldIndexes(const HubServices& s)
        : summaries(s.summaries), analysis(s.analysis), notes(s.notes), contexts(s.contexts) {}
    LanternDataIndexes view() const { return {summaries.get(), analysis.get(), notes.get(), contexts.get()}; }
};

// The note index hands back bare recording names only, so no removal leaves the folder.
void removeRecordings(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    NoteFiles::remove(folder, names);
}

} // namespace

std::shared_ptr<LanguageModel> AppController::availableModel() const {
    if (!settings_.smartTitlesEnabled() || !services_.languageModel) return nullptr;
    auto model = services_.languageModel({settings_.languageModelAddress(), settings_.languageModelName()});
    if (!model || !model->isAvailable()) return nullptr;
    return model;
}

void AppController::installSummaries() {
    SummariesFeature::Context context;
    context.store = services_.store;
    context.lantern = [this](const LanternID& id) { return lantern(id); };
    context.analysis = services_.analysis;
    context.index = services_.summaries;
    context.model = [this] { return availableModel(); };
    context.wanted = [this] { return settings_.smartTitlesEnabled() || settings_.spotlightEnabled(); };
    context.appDisplayName = services_.appDisplayName;
    context.work = [pools = pools_.get()](WorkPools::Kind kind, std::function<void()> job) {
        pools->start(kind, std::move(job));
    };
    context.indexItems = [this](const std::vector<Lantern>& lanterns, std::function<void()> done) {
        indexForSpotlight(lanterns, std::move(done));
    };
    summarizer_ = std::make_unique<SummariesFeature>(std::move(context));
}

SummariesFeature& AppController::summarizer() const { return *summarizer_; }

const std::unordered_map<LanternID, LanternSummary>& AppController::summaries() const { return summarizer_->all(); }

namespace {

// What an item is made of that only the main thread knows: the lantern, its summary, its
// application's name.
struct SpotlightFacts {
    Lantern lantern;
    std::optional<LanternSummary> summary;
    std::optional<std::string> appName;
};

SpotlightIndexer::Entry entryOf(const SpotlightFacts& facts, const LanternAnalysis& analysis,
                        const std::unordered_map<LanternID, std::string>& notes) {
    const Lantern& lantern = facts.lantern;
    SpotlightIndexer::Entry entry;
    entry.id = lantern.id;
    entry.title = facts.summary ? facts.summary->title : lantern.fileURL.stem().string();
    entry.text = analysis.text();
    if (facts.summary && !facts.summary->altText.empty()) entry.summary = facts.summary->altText;
    for (ContentTag tag : analysis.tags) entry.keywords.emplace_back(toRaw(tag));
    entry.keywords.emplace_back("Orvane");
    entry.appName = facts.appName;
    entry.createdAt = lantern.createdAt;
    entry.fileURL = lantern.fileURL;
    if (const auto note = notes.find(lantern.id); note != notes.end()) entry.note = note->second;
    return entry;
}

} // namespace

std::optional<SpotlightIndexer::Entry>
AppController::spotlightEntry(const Lantern& lantern, const std::unordered_map<LanternID, std::string>& notes) const {
    if (lantern.kind != LanternKind::image || lantern.isPrivate() || !services_.analysis) return std::nullopt;
    std::optional<LanternAnalysis> analysis;
    try {
        analysis = services_.analysis->analysis(lantern.id);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!analysis) return std::nullopt;
    SpotlightFacts facts{lantern, std::nullopt, std::nullopt};
    if (const auto summary = summaries().find(lantern.id); summary != summaries().end()) facts.summary = summary->second;
    if (lantern.sourceApp && services_.appDisplayName) facts.appName = services_.appDisplayName(*lantern.sourceApp);
    return entryOf(facts, *analysis, notes);
}

void AppController::indexForSpotlight(const std::vector<Lantern>& lanterns, std::function<void()> done) {
    if (!settings_.spotlightEnabled() || !services_.spotlight || !services_.analysis) {
        if (done) done();
        return;
    }
    std::vector<SpotlightFacts> facts;
    for (const auto& lantern : lanterns) {
        if (lantern.kind != LanternKind::image || lantern.isPrivate()) continue;
        SpotlightFacts fact{lantern, std::nullopt, std::nullopt};
        if (const auto summary = summaries().find(lantern.id); summary != summaries().end()) fact.summary = summary->second;
        if (lantern.sourceApp && services_.appDisplayName) fact.appName = services_.appDisplayName(*lantern.sourceApp);
        facts.push_back(std::move(fact));
    }
    // The analyses and the notes are read on the worker: every lantern's from the main thread
    // waited on the database once for each.
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::desktopSearch, [spotlight = services_.spotlight, analyses = services_.analysis,
                                                   notesIndex = services_.notes, facts = std::move(facts), self,
                                                   done = std::move(done)] {
        std::optional<std::string> failure;
        try {
            std::vector<LanternID> ids;
            for (const auto& fact : facts) ids.push_back(fact.lantern.id);
            std::unordered_map<LanternID, std::string> notes;
            if (notesIndex && !ids.empty()) {
                try {
                    for (auto& [id, note] : notesIndex->notes(ids))
                        if (!note.text.empty()) notes.emplace(id, std::move(note.text));
                } catch (const std::exception&) {
                    notes.clear();
                }
            }
            std::vector<SpotlightIndexer::Entry> entries;
            for (const auto& fact : facts) {
                std::optional<LanternAnalysis> analysis;
                try {
                    analysis = analyses->analysis(fact.lantern.id);
                } catch (const std::exception&) {
                    continue;
                }
                if (analysis) entries.push_back(entryOf(fact, *analysis, notes));
            }
            spotlight->index(entries);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, failure, done] {
                if (!self) return;
                if (failure) self->logError("Desktop search indexing failed: " + *failure);
                if (done) done();
            },
            Qt::QueuedConnection);
    });
}

void AppController::forgetLanternData() {
    // After a failed load the store holds nothing, which says nothing about what is gone.
    if (!storeLoaded_) return;
    const std::vector<LanternID> gone = services_.store->takeDeparted();
    if (gone.empty()) return;
    // Every lantern that left loses its summary, analysis, note, context and item, whether or not
    // it ever had a summary: its recognised text must not outlive it. By their keys, off the main
    // thread, however much else is stored.
    dropForgotten(gone);
    pools_->start(WorkPools::Kind::housekeeping,
                  [indexes = HeldIndexes(services_), folder = services_.directories.notes(), gone, ending = ending_] {
                      removeRecordings(folder, orvane::forgetLanternData(gone, indexes.view(), [ending] { return !*ending; }));
                  });
    removeSpotlightItems(gone);
}

void AppController::sweepLanternData() {
    if (!storeLoaded_) return;
    QPointer<AppController> self(this);
    // What earlier runs left (their last moments, a crash, a database restored from a copy) is found
    // by comparing every stored id with the store's: a year of captures takes a while, so it runs
    // below everything else and forgets in batches.
    pools_->start(WorkPools::Kind::housekeeping, [indexes = HeldIndexes(services_), store = services_.store,
                                                  folder = services_.directories.notes(), ending = ending_, self] {
        const LanternDataIndexes all = indexes.view();
        LanternDataIndexes derived = all;
        derived.notes = nullptr;
        auto stored = lanternsWithData(derived);
        const auto noted = lanternsWithData(LanternDataIndexes{.notes = all.notes});
        // Read after the indexes: a lantern's data follows its record, so one hung meanwhile is known by now.
        const auto known = store->allIDs();
        // An empty store is no proof that the voice notes' lanterns are gone (a store file lost or
        // replaced): recordings are the person's own words, so they stay. The rest is derived from
        // the captures and goes, however many captures left it behind.
        const bool keepNotes = known.empty();
        if (!keepNotes) stored.insert(noted.begin(), noted.end());
        std::vector<LanternID> gone;
        for (const LanternID& id : stored)
            if (!known.contains(id)) gone.push_back(id);
        if (gone.empty()) return;
        QMetaObject::invokeMethod(
            self.data(), [self, gone, keepNotes] { if (self) self->dropForgotten(gone, keepNotes); }, Qt::QueuedConnection);
        removeRecordings(folder, orvane::forgetLanternData(gone, keepNotes ? derived : all, [ending] { return !*ending; }));
    });
    if (!services_.spotlight) return;
    pools_->start(WorkPools::Kind::desktopSearch, [spotlight = services_.spotlight, store = services_.store] {
        try {
            const auto items = spotlight->items();
            const auto known = store->allIDs();
            std::vector<LanternID> gone;
            for (const auto& item : items)
                if (const auto uuid = Uuid::parse(item.uniqueIdentifier); uuid && !known.contains(LanternID{*uuid}))
                    gone.push_back(LanternID{*uuid});
            spotlight->remove(gone);
        } catch (const std::exception&) {
        }
    });
}

void AppController::dropForgotten(const std::vector<LanternID>& gone, bool notesKept) {
    summarizer_->forget(gone);
    for (const LanternID& id : gone) analyzed_.erase(id);
    if (VoiceNotesFeature* voice = notesKept ? nullptr : voiceFeature()) voice->forget(gone);
}

void AppController::removeSpotlightItems(const std::vector<LanternID>& gone) {
    if (!services_.spotlight) return;
    pools_->start(WorkPools::Kind::desktopSearch, [spotlight = services_.spotlight, gone] {
        try {
            spotlight->remove(gone);
        } catch (const std::exception&) {
        }
    });
}

void AppController::rebuildDamagedSpotlightIndex() {
    // After a failed load the store holds nothing to rebuild from.
    if (!storeLoaded_ || !services_.spotlight) return;
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::desktopSearch, [spotlight = services_.spotlight, store = services_.store, self] {
        std::optional<std::string> failure;
        bool setAside = false;
        try {
            setAside = spotlight->setAsideIfDamaged();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!failure && !setAside) return;
        // Every stored lantern is read here, not on the main thread: a year of captures.
        auto lanterns = std::make_shared<std::vector<Lantern>>();
        if (!failure) try {
                *lanterns = store->allLanterns();
            } catch (const std::exception&) {
            }
        QMetaObject::invokeMethod(
            self.data(),
            [self, failure, lanterns = std::shared_ptr<const std::vector<Lantern>>(std::move(lanterns))] {
                if (!self) return;
                if (failure) {
                    self->logError("Desktop search indexing failed: " + *failure);
                    return;
                }
                if (self->services_.logNotice)
                    self->services_.logNotice("The desktop search index was damaged: it was set aside and is made again");
                self->indexForSpotlightInSlices(lanterns);
            },
            Qt::QueuedConnection);
    });
}

void AppController::indexForSpotlightInSlices(std::shared_ptr<const std::vector<Lantern>> lanterns,
                                              std::function<void()> done, std::size_t from) {
    // Making a lantern's facts reads the summaries and names its application on the main thread.
    constexpr std::size_t slice = 1000;
    const std::size_t to = std::min(lanterns->size(), from + slice);
    if (from >= to) {
        if (done) done();
        return;
    }
    const std::vector<Lantern> part(lanterns->begin() + static_cast<std::ptrdiff_t>(from),
                                    lanterns->begin() + static_cast<std::ptrdiff_t>(to));
    if (to == lanterns->size()) return indexForSpotlight(part, std::move(done));
    QPointer<AppController> self(this);
    indexForSpotlight(part, [self, lanterns, done = std::move(done), to]() mutable {
        if (self) self->indexForSpotlightInSlices(std::move(lanterns), std::move(done), to);
    });
}

void AppController::applySpotlightSetting() {
    if (settings_.spotlightEnabled()) {
        // The basket may hold ten thousand.
        auto shown = std::make_shared<std::vector<Lantern>>(lanterns_);
        shown->insert(shown->end(), basket_.begin(), basket_.end());
        indexForSpotlightInSlices(std::move(shown));
        return;
    }
    if (!services_.spotlight) return;
    pools_->start(WorkPools::Kind::desktopSearch, [spotlight = services_.spotlight] {
        try {
            spotlight->removeAll();
        } catch (const std::exception&) {
        }
    });
}

std::string AppController::suggestedFileName(const Lantern& lantern, const std::string& fileExtension) const {
    if (settings_.smartTitlesEnabled())
        if (const auto summary = summaries().find(lantern.id); summary != summaries().end())
            if (auto name = SmartName::fileName(summary->second.title, lantern.createdAt, fileExtension,
                                                Calendar::current()))
                return *name;
    return lantern.fileURL.stem().string() + "." + fileExtension;
}

void AppController::revealLantern(const LanternID& id) {
    std::optional<Lantern> lantern;
    try {
        lantern = services_.store->lantern(id);
    } catch (const std::exception&) {
        return;
    }
    if (!lantern) return;
    switch (lantern->state) {
    case LanternState::basket:
        showBasket("");
        return;
    case LanternState::snoozed: {
        QPointer<AppController> self(this);
        QMetaObject::invokeMethod(
            this,
            [self, id] {
                if (!self) return;
                try {
                    self->services_.store->wake(id, self->stripCapacity());
                } catch (const std::exception&) {
                }
            },
            Qt::QueuedConnection);
        return;
    }
    case LanternState::archived:
        showRiver(id);
        return;
    case LanternState::lit:
        break;
    }
    if (lantern->stripID == currentStrip_) {
        showOnStrip(id);
        return;
    }
    // The strip changes when the store's switch has been applied; the lantern is shown then. The
    // wait ends with the updates already on their way: when none of them brings that strip (the
    // store was there already, or moved on), nothing is revealed later, unasked.
    const StripID target = lantern->stripID;
    services_.store->switchStrip(target);
    collectUpdates();
    const std::size_t due = appliedUpdates_ + (applying_ ? 1 : 0) + pendingUpdates_.size();
    if (appliedUpdates_ >= due) return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &AppController::updateApplied, this, [this, connection, target, id, due] {
        if (currentStrip_ == target) {
            disconnect(*connection);
            showOnStrip(id);
        } else if (appliedUpdates_ >= due) {
            disconnect(*connection);
        }
    });
    applyNext();
}

void AppController::showOnStrip(const LanternID& id) {
    if (services_.surface->mode() == StripMode::clipboard) setStripMode(StripMode::images);
    reloadLanterns();
    services_.surface->igniteLantern(id, false);
}

} // namespace orvane
