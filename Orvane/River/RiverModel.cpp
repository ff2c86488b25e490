#include "Orvane/River/RiverModel.h"

#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Support/StoreIfChanged.h"

#include <algorithm>
#include <cmath>

namespace orvane {

RiverModel::RiverModel(QObject* parent) : QObject(parent), now_([] { return SystemClock().now(); }) {}

void RiverModel::setMatches(std::optional<std::unordered_set<LanternID>> value) {
    if (storeIfChanged(matches_, std::move(value))) emit matchesChanged();
}

void RiverModel::setMoreMatches(bool value) {
    if (storeIfChanged(moreMatches_, value)) emit moreMatchesChanged();
}

void RiverModel::setQuery(const std::string& value) {
    if (storeIfChanged(query_, value)) emit queryChanged();
}

void RiverModel::setTagFilter(std::optional<ContentTag> value) {
    if (storeIfChanged(tagFilter_, value)) emit tagFilterChanged();
}

void RiverModel::setSelection(std::unordered_set<LanternID> value) {
    if (storeIfChanged(selection_, std::move(value))) emit selectionChanged();
}

void RiverModel::setScrollTarget(std::optional<LanternID> value) {
    if (storeIfChanged(scrollTarget_, value)) emit scrollTargetChanged();
}

void RiverModel::setAskCard(std::optional<AskCard> value) {
    // A card is new news every time it is handed over, even with the same text.
    askCard_ = std::move(value);
    emit askCardChanged();
}

void RiverModel::setDrifting(bool value) {
    if (storeIfChanged(drifting_, value)) emit driftingChanged();
}

void RiverModel::setPrivacyEpoch(std::int64_t value) {
    if (storeIfChanged(privacyEpoch_, value)) emit privacyEpochChanged();
}

void RiverModel::setKeepDays(std::int64_t value) {
    if (storeIfChanged(keepDays_, value)) emit keepDaysChanged();
}

void RiverModel::setFocusSearch(std::int64_t value) {
    if (storeIfChanged(focusSearch_, value)) emit focusSearchChanged();
}

void RiverModel::setGridWidth(double value) {
    // NaN equals nothing, so a NaN on either side counts as a change.
    if (gridWidth_ == value) return;
    gridWidth_ = value;
    emit gridWidthChanged();
}

void RiverModel::setLanterns(LanternList value) {
    // The same lanterns keep the list they are in; the day may have turned since they were grouped.
    if (lanterns_ == value) return apply();
    std::swap(lanterns_, value);
    if (!selection_.empty()) {
        std::unordered_set<LanternID> kept;
        for (const auto& lantern : lanterns_)
            if (selection_.contains(lantern.id)) kept.insert(lantern.id);
        setSelection(std::move(kept));
    }
    // The groups point into the list: they follow it before anyone is told of either.
    apply();
    emit lanternsChanged();
    // Ten thousand lanterns freed here would hold the main thread; the groups and the grid's
    // places have all moved to the new list.
    if (!value.empty()) runInBackground([gone = std::move(value)] {});
}

void RiverModel::apply() {
    std::vector<const Lantern*> visible;
    visible.reserve(matches_ ? std::min(matches_->size(), lanterns_.size()) : lanterns_.size());
    // The search's matches are the newest of the river, and the lanterns are newest first: once
    // every match is found the rest of a year need not be looked at.
    for (const auto& lantern : lanterns_) {
        if (!matches_ || matches_->contains(lantern.id)) visible.push_back(&lantern);
        if (matches_ && visible.size() == matches_->size()) break;
    }
    const std::size_t shown = visible.size();
    auto groups = RiverGrouping::groupHeld(std::move(visible), now_(), Calendar::current());
    std::vector<LanternID> order;
    order.reserve(shown);
    for (const auto& group : groups)
        for (const Lantern* lantern : group.lanterns) order.push_back(lantern->id);
    // Both are stored before either is told: whoever hears of the groups reads the order with them.
    const bool regrouped = storeIfChanged(groups_, std::move(groups));
    const bool reordered = storeIfChanged(order_, std::move(order));
    if (regrouped) emit groupsChanged();
    if (reordered) emit orderChanged();
}

std::optional<Lantern> RiverModel::lantern(const LanternID& id) const {
    const auto found = std::find_if(lanterns_.begin(), lanterns_.end(), [&](const Lantern& l) { return l.id == id; });
    if (found == lanterns_.end()) return std::nullopt;
    return *found;
}

std::vector<LanternID> RiverModel::targets(const LanternID& id) const {
    if (!selection_.contains(id)) return {id};
    std::vector<LanternID> chosen;
    for (const auto& shown : order_)
        if (selection_.contains(shown)) chosen.push_back(shown);
    return chosen;
}

void RiverModel::moveSelection(int offset) {
    if (order_.empty()) return;
    const int last = static_cast<int>(order_.size()) - 1;
    std::optional<int> anchor;
    for (int i = last; i >= 0; --i)
        if (selection_.contains(order_[static_cast<std::size_t>(i)])) {
            anchor = i;
            break;
        }
    const int index = anchor ? std::clamp(*anchor + offset, 0, last) : (offset > 0 ? 0 : last);
    const LanternID chosen = order_[static_cast<std::size_t>(index)];
    setSelection({chosen});
    setScrollTarget(chosen);
}

} // namespace orvane
