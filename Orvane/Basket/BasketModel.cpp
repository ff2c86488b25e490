/*
 * Holds the basket's state and tells its listeners of changes by signals. Each setter stores first
 * and emits after, so a slot that reads the model back sees the new value. The search result is
 * not stored: it is worked out from the items, the query and the text matches at each call, so a
 * change to any of the three calls for asking again.
 */
#include "Orvane/Basket/BasketModel.h"

#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneCore/Support/StoreIfChanged.h"

#include <algorithm>

namespace orvane {

void BasketModel::setItems(std::vector<Item> value) {
    items_ = std::move(value);
    emit itemsChanged();
}

void BasketModel::setRetentionDays(int value) {
    if (storeIfChanged(retentionDays_, value)) emit retentionDaysChanged();
}

void BasketModel::setQuery(const std::string& value) {
    if (storeIfChanged(query_, value)) emit queryChanged();
}

void BasketModel::setTextMatches(std::optional<std::unordered_set<LanternID>> value) {
    if (storeIfChanged(textMatches_, std::move(value))) emit textMatchesChanged();
}

void BasketModel::setStripIsFull(bool value) {
    if (storeIfChanged(stripIsFull_, value)) emit stripIsFullChanged();
}

void BasketModel::setOffersRiver(bool value) {
    if (storeIfChanged(offersRiver_, value)) emit offersRiverChanged();
}

void BasketModel::setLeadsToRiver(bool value) {
    if (storeIfChanged(leadsToRiver_, value)) emit leadsToRiverChanged();
}

std::vector<BasketModel::Item> BasketModel::visibleItems() const {
    std::vector<Item> visible;
    // Copies each match, so unlike the pointers the result outlives a later setItems.
    for (const Item* item : visibleItemsInPlace()) visible.push_back(*item);
    return visible;
}

std::vector<const BasketModel::Item*> BasketModel::visibleItemsInPlace() const {
    const std::string text = trimmingBlanks(query_);
    std::vector<const Item*> visible;
    visible.reserve(text.empty() ? items_.size() : 0);
    // Items keep their order, and either kind of match is enough. While textMatches_ is empty only
    // file names count; a query of blanks trims to nothing and lets every item through.
    for (const auto& item : items_)
        if (text.empty() || containsIgnoringCase(item.lantern.fileURL.filename().string(), text) ||
            (textMatches_ && textMatches_->contains(item.lantern.id)))
            visible.push_back(&item);
    return visible;
}

// Replaces all three values together: an argument of nullopt clears what the item had. The item
// stays where it is in items_, so pointers from visibleItemsInPlace remain good, and only
// picturesChanged is emitted, not itemsChanged.
void BasketModel::setPictures(const LanternID& id, std::optional<QImage> thumbnail, std::optional<QImage> reveal,
                              std::optional<double> duration) {
    const auto item = std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return i.lantern.id == id; });
    if (item == items_.end()) return;
    item->thumbnail = std::move(thumbnail);
    item->reveal = std::move(reveal);
    item->duration = duration;
    emit picturesChanged(id);
}

// A std::function cannot be compared with another, so this and the setters below emit on every
// write. They also replace the do-nothing default, so pass something callable: calling an empty
// std::function throws.
void BasketModel::setOnRestore(std::function<void(const LanternID&)> value) {
    onRestore_ = std::move(value);
    emit onRestoreChanged();
}

void BasketModel::setOnDrift(std::function<void(const LanternID&)> value) {
    onDrift_ = std::move(value);
    emit onDriftChanged();
}

void BasketModel::setOnEmpty(std::function<void(bool)> value) {
    onEmpty_ = std::move(value);
    emit onEmptyChanged();
}

void BasketModel::setOnQuery(std::function<void(const std::string&)> value) {
    onQuery_ = std::move(value);
    emit onQueryChanged();
}

void BasketModel::setOnClose(std::function<void()> value) {
    onClose_ = std::move(value);
    emit onCloseChanged();
}

void BasketModel::setOnShowRiver(std::function<void()> value) {
    onShowRiver_ = std::move(value);
    emit onShowRiverChanged();
}

void BasketModel::setOnCardsInReach(std::function<void(const std::vector<LanternID>&)> value) {
    onCardsInReach_ = std::move(value);
    emit onCardsInReachChanged();
}

} // namespace orvane
