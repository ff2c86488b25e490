#include "Orvane/Hub/AppController.h"

#include "Orvane/Clipboard/ClipboardFeature.h"
#include "Orvane/Clipboard/CopiedTextHistory.h"
#include "Orvane/Notes/FloatingNotes.h"
#include "Orvane/Notes/NotesFeature.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/River/RiverFeature.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Analysis/QueryParser.h"
#include "OrvaneCore/Assistant/AskQuery.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/Support/IcuConversion.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/HotKeys/KeyComboQt.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <algorithm>
#include <exception>

namespace orvane {

namespace {

// The time each typed key takes to search and show what it found, for the benchmarks.
Q_LOGGING_CATEGORY(searchKeys, "orvane.search", QtWarningMsg)

// The candidate with the latest creation date; on equal dates the earlier one in the list.
template <class T> const T* latest(const std::vector<T>& items) {
    const T* best = nullptr;
    for (const auto& item : items)
        if (!best || item.createdAt > best->createdAt) best = &item;
    return best;
}

} // namespace

void AppController::configureStripOverlay() {
    StripOverlayModel& overlay = *stripOverlay_;
    QPointer<AppController> self(this);
    overlay.onQueryChange = [self](const std::string& text) {
        if (!self) return;
        QElapsedTimer clock;
        clock.start();
        if (self->askedQuery_ && *self->askedQuery_ != text) self->clearAsk();
        // The side that matches is chosen once the key's answer is in.
        self->switchAfterSearch_ = true;
        self->runSearch();
        qCDebug(searchKeys, "search key %.1f ms", clock.nsecsElapsed() / 1e6);
    };
    overlay.onSubmitQuery = [self](const std::string& text) {
        if (self) self->askIfQuestion(text);
    };
    overlay.onAskSource = [self](const LanternID& id) {
        // Queued: the click's card may be replaced while the lantern is brought forward.
        QMetaObject::invokeMethod(self.data(), [self, id] { if (self) self->revealLantern(id); }, Qt::QueuedConnection);
    };
    overlay.onFilterChange = [self] {
        if (self) self->runSearch();
    };
    overlay.onCloseSearch = [self] {
        if (self) self->endSearch();
    };
    overlay.onModeChange = [self](StripMode mode) {
        if (!self) return;
        self->setStripMode(mode);
        // The panel keeps the keyboard while the field is open.
        if (self->stripOverlay_->isSearching()) self->services_.surface->setAllowsKey(true);
    };
    overlay.onPauseClipboard = [self] {
        if (self) self->clipboard_->togglePause();
    };
    overlay.onBeginSearch = [self] {
        if (self) self->beginSearch(std::nullopt);
    };
    overlay.onDismiss = [self] {
        if (!self || !self->reveal_.isVisible()) return;
        self->reveal_.handle(RevealInput::toggle(), self->uptime());
        self->updateStripPresence(false);
    };
    const auto& shortcut = settings_.clipboardShortcut();
    overlay.setClipboardShortcut(shortcut ? nativeText(*shortcut).toStdString() : std::string());
    overlay.setOffersTextTab(clipboard_->offersTextTab());
}

void AppController::beginSearch(std::optional<StripMode> mode) {
    if (mode && *mode != stripOverlay_->mode()) setStripMode(*mode);
    // The strip comes out for the search, with the keyboard in its field. A new capture's peek
    // becomes a summons: when the peek ran out it took the strip away, and with it the search and
    // the words being typed.
    if (reveal_.phase().kind == RevealController::Phase::Kind::peeking) reveal_.handle(RevealInput::show(), uptime());
    else if (!reveal_.isVisible()) reveal_.handle(RevealInput::toggle(), uptime());
    stripOverlay_->setSearching(true);
    updateStripPresence(true);
    services_.surface->layoutOverlay();
    runSearch();
    services_.surface->setAllowsKey(true);
}

void AppController::endSearch() {
    StripOverlayModel& overlay = *stripOverlay_;
    overlay.setSearching(false);
    overlay.setQuery("");
    overlay.setTagFilter(std::nullopt);
    overlay.setIncludeBasket(false);
    overlay.setClipKindFilter(std::nullopt);
    clearAsk();
    // An answer still on its way belongs to a search that is over.
    answeredSearch_ = shownSearch_ = ++*newestSearch_;
    switchAfterSearch_ = copyAfterSearch_ = false;
    searchMatches_.reset();
    reloadLanterns();
    reloadClipCards();
    services_.surface->layoutOverlay();
}

void AppController::setSearchQuery(const std::string& query) { stripOverlay_->setQuery(query); }

AppController::SearchTerms AppController::searchTerms(const std::string& trimmed) const {
    const Date now = services_.clock->now();
    const Calendar calendar = Calendar::current();
    SearchTerms terms{AskQuery::searchText(trimmed, now, calendar), std::nullopt, settings_.smartTitlesEnabled()};
    if (terms.smartTitles) {
        ParsedQuery parsed = QueryParser::parse(terms.text, now, calendar);
        terms.text = std::move(parsed.text);
        terms.range = parsed.range;
    }
    return terms;
}

void AppController::runSearch() {
    StripOverlayModel& overlay = *stripOverlay_;
    if (!overlay.isSearching()) return;
    std::string trimmed = trimmingBlanks(overlay.query());
    auto [text, range, smartTitles] = searchTerms(trimmed);
    LanternFinder::Query query{std::move(text), range, smartTitles, overlay.tagFilter()};
    auto candidates = searchCandidates(lanterns_);
    const std::uint64_t ticket = ++*newestSearch_;
    const auto askedAt = std::chrono::steady_clock::now();
    searchedAmong_.clear();
    for (const auto& candidate : candidates) searchedAmong_.insert(candidate.id);
    // The basket's ten thousand candidates and their ids took each key tens of milliseconds to
    // make again: they are made once a change of the basket and joined with the strip's on the worker.
    if (!basketCandidates_) {
        auto made = std::make_shared<BasketCandidates>();
        made->candidates.reserve(basket_.size());
        for (const auto& lantern : basket_) {
            made->candidates.push_back(searchCandidate(lantern));
            made->ids.insert(lantern.id);
        }
        basketCandidates_ = std::move(made);
    }
    searchedBasket_ = basketCandidates_;
    if (query.text.empty() && !query.tag) {
        // Nothing to ask the indexes: a date alone is read from the lanterns here.
        candidates.insert(candidates.end(), basketCandidates_->candidates.begin(), basketCandidates_->candidates.end());
        applySearch(ticket, askedAt, trimmed, query.text,
                    lanternFinder().find(query, candidates, LanternFinder::Scope::candidates));
        return;
    }
    // A year of analysed captures makes the index query cost more than a key may hold the main
    // thread: it runs on a worker, one key after another, and a key typed since makes an answer
    // not yet begun, or not yet shown, useless. The indexes are asked about the strip's and the
    // basket's lanterns only: what else they hold is never shown here, and a year of ids handed
    // back held the main thread for tens of milliseconds only to be compared and let go.
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::search, [self, finder = lanternFinder(), newest = newestSearch_, ticket, askedAt,
                                             query = std::move(query), candidates = std::move(candidates),
                                             basket = basketCandidates_, trimmed = std::move(trimmed)]() mutable {
        if (newest->load() != ticket) return;
        candidates.insert(candidates.end(), basket->candidates.begin(), basket->candidates.end());
        auto matches = finder.find(query, candidates, LanternFinder::Scope::candidates);
        QMetaObject::invokeMethod(
            self.data(),
            [self, ticket, askedAt, trimmed, text = query.text, matches = std::move(matches)]() mutable {
                if (self) self->applySearch(ticket, askedAt, trimmed, text, std::move(matches));
            },
            Qt::QueuedConnection);
    });
}

void AppController::applySearch(std::uint64_t ticket, std::chrono::steady_clock::time_point askedAt,
                                const std::string& trimmed, const std::string& text,
                                std::optional<std::unordered_set<LanternID>> matches) {
    StripOverlayModel& overlay = *stripOverlay_;
    // Each key's answer is shown unless a newer key's answer is already in: typed faster than the
    // indexes answer, the cards still follow the words as far as they have been answered instead
    // of waiting for the last key. An answer older than one shown is dropped.
    const std::uint64_t newest = newestSearch_->load();
    if (!overlay.isSearching() || ticket <= shownSearch_) return;
    const bool current = ticket == newest;
    shownSearch_ = ticket;
    if (current) answeredSearch_ = ticket;
    QElapsedTimer clock;
    clock.start();
    // A veiled capture is never found by what is typed; a tag chip alone still counts it.
    if (matches && !trimmed.empty())
        for (const auto& id : veiledLanternIDs()) matches->erase(id);
    // A key that finds what the one before found changes no card.
    const bool sameMatches = matches == searchMatches_;
    searchMatches_ = std::move(matches);

    int count = static_cast<int>(lanterns_.size());
    if (searchMatches_)
        count = static_cast<int>(std::count_if(lanterns_.begin(), lanterns_.end(),
                                               [&](const Lantern& l) { return searchMatches_->contains(l.id); }));
    overlay.setMatchCount(count);
    const auto clips = visibleClips();
    overlay.setClipMatchCount(static_cast<int>(clips.size()));
    if (!sameMatches) reloadLanterns();
    if (!sameClips(clips, shownClips_)) showClips(clips);
    // What a key or Return asked for waits for that key's own answer.
    if (current) {
        if (overlay.includeBasket()) showBasket(text);
        if (std::exchange(switchAfterSearch_, false)) switchModeToMatches();
        if (std::exchange(copyAfterSearch_, false)) copyTopSearchResult();
    }
    qCDebug(searchKeys, "search answer %.1f ms, %.1f ms after its key%s", clock.nsecsElapsed() / 1e6,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - askedAt).count(),
            current ? "" : " (keys behind)");
}

void AppController::searchJoinedLanterns() {
    if (!stripOverlay_->isSearching() || !searchMatches_) return;
    const auto unasked = [&](const Lantern& lantern) {
        return !searchedAmong_.contains(lantern.id) && !(searchedBasket_ && searchedBasket_->ids.contains(lantern.id));
    };
    // Of the basket only what the update put there can be new to the search.
    if (std::ranges::any_of(lanterns_, unasked) || std::ranges::any_of(basketArrivals_, unasked)) runSearch();
}

LanternFinder AppController::lanternFinder() const { return {services_.searchLanterns, services_.lanternsTagged}; }

LanternFinder::Candidate AppController::searchCandidate(const Lantern& lantern) const {
    return {lantern.id, foldedName(lantern), lantern.createdAt};
}

std::vector<LanternFinder::Candidate> AppController::searchCandidates(const std::vector<Lantern>& lanterns) const {
    forgetGoneFoldedNames();
    std::vector<LanternFinder::Candidate> candidates;
    candidates.reserve(lanterns.size());
    for (const auto& lantern : lanterns) candidates.push_back(searchCandidate(lantern));
    return candidates;
}

void AppController::forgetGoneFoldedNames() const {
    // The names of lanterns long gone are dropped once they outnumber those still here, on the
    // strip or in the basket (the river's are folded with its list, on a worker).
    const std::size_t present = lanterns_.size() + basket_.size();
    if (foldedNames_.size() <= 2 * present + 64) return;
    std::unordered_map<LanternID, FoldedName> kept;
    const auto keep = [&](const Lantern& l) {
        if (auto found = foldedNames_.find(l.id); found != foldedNames_.end()) kept.insert(*found);
    };
    std::ranges::for_each(lanterns_, keep);
    std::ranges::for_each(basket_, keep);
    foldedNames_ = std::move(kept);
}

const std::string& AppController::foldedName(const Lantern& lantern) const {
    // Lower-cased once for each lantern's file; a lantern renamed is folded afresh.
    FoldedName& name = foldedNames_[lantern.id];
    if (name.file != lantern.fileURL || name.folded.empty()) {
        name.file = lantern.fileURL;
        name.folded = LanternFinder::foldedName(lantern);
    }
    return name.folded;
}

std::unordered_set<LanternID> AppController::veiledLanternIDs() const {
    std::unordered_set<LanternID> veiled;
    const auto veil = [&](const Lantern& lantern) {
        if (privacyLock_->veilLevel(lantern) != VeilLevel::clear) veiled.insert(lantern.id);
    };
    std::ranges::for_each(lanterns_, veil);
    std::ranges::for_each(basket_, veil);
    return veiled;
}

void AppController::switchModeToMatches() {
    const StripOverlayModel& overlay = *stripOverlay_;
    if (!overlay.offersTextTab() || trimmingBlanks(overlay.query()).empty()) return;
    if (overlay.mode() == StripMode::images && overlay.matchCount() == 0 && overlay.clipMatchCount() > 0)
        setStripMode(StripMode::clipboard);
    else if (overlay.mode() == StripMode::clipboard && overlay.clipMatchCount() == 0 && overlay.matchCount() > 0)
        setStripMode(StripMode::images);
}

void AppController::copyTopSearchResult() {
    // Locked, even the copied texts wait for the owner.
    if (privacyLock_->isLocked()) {
        QPointer<AppController> self(this);
        authenticate([self] {
            if (self) self->copyTopSearchResult();
        });
        return;
    }
    if (stripOverlay_->mode() == StripMode::images && searchPending()) {
        // Return right after a key copies what that key finds, not what the one before it found.
        copyAfterSearch_ = true;
        return;
    }
    if (stripOverlay_->mode() == StripMode::clipboard) {
        const auto visible = visibleClips();
        if (const ClipText* top = latest(visible); top && services_.copyClipTexts) services_.copyClipTexts({*top});
        return;
    }
    std::vector<Lantern> candidates;
    for (const auto& lantern : lanterns_) {
        if (searchMatches_ && !searchMatches_->contains(lantern.id)) continue;
        // A sealed capture is never copied without its owner.
        if (privacyLock_->veilLevel(lantern) == VeilLevel::sealed) continue;
        candidates.push_back(lantern);
    }
    if (const Lantern* top = latest(candidates)) copyLantern(*top);
}

void AppController::setStripMode(StripMode mode) {
    services_.surface->setMode(mode);
    stripOverlay_->setMode(mode);
    if (mode == StripMode::clipboard)
        reloadClipCards();
    else
        reloadLanterns();
    services_.surface->layoutOverlay();
}

std::vector<ClipText> AppController::visibleClips() const {
    const StripOverlayModel& overlay = *stripOverlay_;
    if (!overlay.isSearching()) return clipHistory_->texts();
    std::vector<ClipText> visible = clipHistory_->matching(overlay.query());
    if (const auto kind = overlay.clipKindFilter())
        std::erase_if(visible, [&](const ClipText& clip) { return clip.kind != *kind; });
    return visible;
}

void AppController::reloadClipCards() { showClips(visibleClips()); }

void AppController::showClips(const std::vector<ClipText>& visible) {
    StripOverlayModel& overlay = *stripOverlay_;
    overlay.setClipCount(static_cast<int>(visible.size()));
    if (overlay.isSearching()) overlay.setClipMatchCount(static_cast<int>(visible.size()));
    overlay.setHasClips(!clipHistory_->texts().empty());
    services_.surface->setClips(visible);
    services_.surface->layoutOverlay();
    shownClips_ = visible;
}

bool AppController::sameClips(const std::vector<ClipText>& a, const std::vector<ClipText>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

void AppController::installCopiedTextHistory() {
    CopiedTextHistory::Context context;
    context.clips = services_.clips;
    context.runSearchWork = [this](std::function<void()> job) { pools_->start(WorkPools::Kind::search, std::move(job)); };
    context.changed = [this] { clipHistoryChanged(); };
    clipHistory_ = std::make_unique<CopiedTextHistory>(std::move(context));
}

void AppController::clipHistoryChanged() {
    const std::vector<ClipText>& texts = clipHistory_->texts();
    // Whichever way the history's first text came (a copy, a file opened with Orvane, a paste
    // queue), a sealed history waiting for it needs its key now.
    if (!texts.empty()) clipboard_->textsArrived();
    // A note follows its text: rendered again when it changed, closed when it left the history.
    notes_->sync(texts);
    clipboard_->setHasPinnedTexts(clipHistory_->hasPinned());
    if (services_.surface->mode() == StripMode::clipboard) reloadClipCards();
}

} // namespace orvane
