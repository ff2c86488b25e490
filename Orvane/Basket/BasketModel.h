#pragma once
#include "OrvaneCore/Model/Lantern.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace orvane {

// What the basket panel shows and the callbacks through which it reports what the user did. The
// hub fills it and installs the callbacks; the view reads it and calls them. A write of an equal
// value notifies nobody; `items` and the callbacks notify on every write. Main thread only.
class BasketModel final : public QObject {
    Q_OBJECT

public:
    // One put-out lantern as its card shows it.
    struct Item {
        Lantern lantern;
        // The picture to show: the thumbnail, or the veil of a veiled lantern.
        std::optional<QImage> thumbnail;
        // The clear picture a veiled card shows while the pointer rests on it.
        std::optional<QImage> reveal;
        // Seconds, for recordings.
        std::optional<double> duration;
    };

    explicit BasketModel(QObject* parent = nullptr) : QObject(parent) {}

    // Every basket lantern, most recently put out first.
    const std::vector<Item>& items() const { return items_; }
    void setItems(std::vector<Item> value);
    // Days a lantern stays in the basket.
    int retentionDays() const { return retentionDays_; }
    void setRetentionDays(int value);
    const std::string& query() const { return query_; }
    void setQuery(const std::string& value);
    // Lanterns whose recognised text matches the query; none while the query is empty.
    const std::optional<std::unordered_set<LanternID>>& textMatches() const { return textMatches_; }
    void setTextMatches(std::optional<std::unordered_set<LanternID>> value);
    // Restoring puts the strip's oldest lantern out.
    bool stripIsFull() const { return stripIsFull_; }
    void setStripIsFull(bool value);
    // "View River" shows.
    bool offersRiver() const { return offersRiver_; }
    void setOffersRiver(bool value);
    // Lanterns leaving the basket drift to the river, else they go to the Trash.
    bool leadsToRiver() const { return leadsToRiver_; }
    void setLeadsToRiver(bool value);

    // The items the grid shows: those whose file name holds the trimmed query (letter case aside)
    // or whose recognised text matched it; every item for a blank query.
    std::vector<Item> visibleItems() const;
    // The same, where they stand in items(): valid until the items change.
    std::vector<const Item*> visibleItemsInPlace() const;
    // One item's pictures as they come from a worker, without the whole list anew; nothing for a
    // lantern that is not an item.
    void setPictures(const LanternID& id, std::optional<QImage> thumbnail, std::optional<QImage> reveal,
                     std::optional<double> duration);

    // The user's actions.
    const std::function<void(const LanternID&)>& onRestore() const { return onRestore_; }
    void setOnRestore(std::function<void(const LanternID&)> value);
    const std::function<void(const LanternID&)>& onDrift() const { return onDrift_; }
    void setOnDrift(std::function<void(const LanternID&)> value);
    // With whether the files skip the Trash.
    const std::function<void(bool)>& onEmpty() const { return onEmpty_; }
    void setOnEmpty(std::function<void(bool)> value);
    const std::function<void(const std::string&)>& onQuery() const { return onQuery_; }
    void setOnQuery(std::function<void(const std::string&)> value);
    const std::function<void()>& onClose() const { return onClose_; }
    void setOnClose(std::function<void()> value);
    const std::function<void()>& onShowRiver() const { return onShowRiver_; }
    void setOnShowRiver(std::function<void()> value);
    // The cards near the visible area, nearest first, whenever they change: the pictures to have
    // now, made in place of any asked before; those of the other cards may be let go.
    const std::function<void(const std::vector<LanternID>&)>& onCardsInReach() const { return onCardsInReach_; }
    void setOnCardsInReach(std::function<void(const std::vector<LanternID>&)> value);

signals:
    void itemsChanged();
    void retentionDaysChanged();
    void queryChanged();
    void textMatchesChanged();
    void stripIsFullChanged();
    void offersRiverChanged();
    void leadsToRiverChanged();
    void onRestoreChanged();
    void onDriftChanged();
    void onEmptyChanged();
    void onQueryChanged();
    void onCloseChanged();
    void onShowRiverChanged();
    void onCardsInReachChanged();
    // One item's pictures changed; the rest of the list is as it was.
    void picturesChanged(const orvane::LanternID& id);

private:
    std::vector<Item> items_;
    int retentionDays_ = 7;
    std::string query_;
    std::optional<std::unordered_set<LanternID>> textMatches_;
    bool stripIsFull_ = false;
    bool offersRiver_ = false;
    bool leadsToRiver_ = false;
    std::function<void(const LanternID&)> onRestore_ = [](const LanternID&) {};
    std::function<void(const LanternID&)> onDrift_ = [](const LanternID&) {};
    std::function<void(bool)> onEmpty_ = [](bool) {};
    std::function<void(const std::string&)> onQuery_ = [](const std::string&) {};
    std::function<void()> onClose_ = [] {};
    std::function<void()> onShowRiver_ = [] {};
    std::function<void(const std::vector<LanternID>&)> onCardsInReach_ = [](const std::vector<LanternID>&) {};
};

} // namespace orvane
