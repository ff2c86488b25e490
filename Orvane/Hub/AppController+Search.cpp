#include "Orvane/Hub/AppController.h"

#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Analysis/QueryParser.h"
#include "OrvaneCore/Assistant/AskQuery.h"
#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/HotKeys/KeyComboQt.h"

#include <algorithm>
#include <exception>

namespace orvane {

namespace {

// The ids an index gives for the text, or none when it fails: a search never stops at one source.
template <class Lookup> void addMatches(std::unordered_set<LanternID>& into, const Lookup& lookup,
                                        const std::string& text) {
    if (!lookup) return;
    try {
        for (const auto& id : lookup(text)) into.insert(id);
    } catch (const std::exception&) {
    }
}

std::unordered_set<LanternID> intersection(const std::unordered_set<LanternID>& a,
                                           const std::unordered_set<LanternID>& b) {
    std::unordered_set<LanternID> out;
    for (const auto& id : a)
        if (b.contains(id)) out.insert(id);
    return out;
}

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
        if (self->askedQuery_ && *self->askedQuery_ != text) self->clearAsk();
        self->runSearch();
        self->switchModeToMatches();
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
        if (self) self->toggleClipboardPause();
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
    overlay.setOffersTextTab(offersClipboardMode());
}

void AppController::beginSearch(std::optional<StripMode> mode) {
    if (mode && *mode != stripOverlay_->mode()) setStripMode(*mode);
    // The strip comes out for the search, with the keyboard in its field.
    if (!reveal_.isVisible()) reveal_.handle(RevealInput::toggle(), uptime());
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
    const std::string trimmed = trimmingBlanks(overlay.query());
    auto [text, range, smartTitles] = searchTerms(trimmed);

    auto matches = computeSearchMatches(text, range, smartTitles);
    // A veiled capture is never found by what is typed; a tag chip alone still counts it.
    if (matches && !trimmed.empty())
        for (const auto& id : veiledLanternIDs()) matches->erase(id);
    searchMatches_ = std::move(matches);

    int count = static_cast<int>(lanterns_.size());
    if (searchMatches_)
        count = static_cast<int>(std::count_if(lanterns_.begin(), lanterns_.end(),
                                               [&](const Lantern& l) { return searchMatches_->contains(l.id); }));
    overlay.setMatchCount(count);
    overlay.setClipMatchCount(static_cast<int>(visibleClips().size()));
    reloadLanterns();
    reloadClipCards();
    if (overlay.includeBasket()) showBasket(text);
}

std::optional<std::unordered_set<LanternID>> AppController::computeSearchMatches(
    const std::string& text, const std::optional<DateInterval>& range, bool smartTitles) const {
    std::vector<Lantern> candidates = lanterns_;
    candidates.insert(candidates.end(), basket_.begin(), basket_.end());
    return searchMatches(candidates, text, range, smartTitles, stripOverlay_->tagFilter());
}

std::optional<std::unordered_set<LanternID>> AppController::searchMatches(const std::vector<Lantern>& candidates,
                                                                          const std::string& text,
                                                                          const std::optional<DateInterval>& range,
                                                                          bool smartTitles,
                                                                          const std::optional<ContentTag>& tag) const {
    std::optional<std::unordered_set<LanternID>> matches;
    if (!text.empty()) {
        std::unordered_set<LanternID> found;
        addMatches(found, services_.searchRecognizedText, text);
        if (smartTitles) addMatches(found, services_.searchSummaries, text);
        for (const auto& lantern : candidates)
            if (containsIgnoringCase(lantern.fileURL.filename().string(), text)) found.insert(lantern.id);
        for (const auto& id : noteAndContextMatches(text)) found.insert(id);
        matches = std::move(found);
    }
    if (range) {
        std::unordered_set<LanternID> inSpan;
        for (const auto& lantern : candidates)
            if (lantern.createdAt >= range->start && lantern.createdAt <= range->end) inSpan.insert(lantern.id);
        matches = matches ? intersection(*matches, inSpan) : std::move(inSpan);
    }
    if (tag) {
        std::unordered_set<LanternID> tagged;
        if (services_.lanternsTagged) {
            try {
                tagged = services_.lanternsTagged(*tag);
            } catch (const std::exception&) {
            }
        }
        matches = matches ? intersection(*matches, tagged) : std::move(tagged);
    }
    return matches;
}

std::unordered_set<LanternID> AppController::noteAndContextMatches(const std::string& text) const {
    std::unordered_set<LanternID> found;
    addMatches(found, services_.searchNotes, text);
    addMatches(found, services_.searchContexts, text);
    return found;
}

std::unordered_set<LanternID> AppController::veiledLanternIDs() const {
    std::unordered_set<LanternID> veiled;
    const auto veil = [&](const Lantern& lantern) {
        if (veilLevel(lantern) != VeilLevel::clear) veiled.insert(lantern.id);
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
    if (isLocked()) {
        QPointer<AppController> self(this);
        authenticate([self] {
            if (self) self->copyTopSearchResult();
        });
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
        if (veilLevel(lantern) == VeilLevel::sealed) continue;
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
    if (!overlay.isSearching()) return clips_;
    std::vector<ClipText> visible = clipTextsMatching(clips_, overlay.query());
    if (const auto kind = overlay.clipKindFilter())
        std::erase_if(visible, [&](const ClipText& clip) { return clip.kind != *kind; });
    return visible;
}

void AppController::reloadClipCards() {
    StripOverlayModel& overlay = *stripOverlay_;
    const auto visible = visibleClips();
    overlay.setClipCount(static_cast<int>(visible.size()));
    if (overlay.isSearching()) overlay.setClipMatchCount(static_cast<int>(visible.size()));
    overlay.setHasClips(!clips_.empty());
    services_.surface->setClips(visible);
    services_.surface->layoutOverlay();
}

void AppController::applyClipSnapshot(std::vector<ClipText> clips) {
    clips_ = std::move(clips);
    applyClipSnapshot(std::any_of(clips_.begin(), clips_.end(), [](const ClipText& c) { return c.isPinned; }));
    if (services_.surface->mode() == StripMode::clipboard) reloadClipCards();
}

} // namespace orvane
