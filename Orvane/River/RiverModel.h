#pragma once
#include "Orvane/Hub/AskCard.h"
#include "Orvane/Hub/LanternDragData.h"
#include "Orvane/River/RiverPicture.h"
#include "OrvaneCore/Analysis/ContentTag.h"
#include "OrvaneCore/Model/LanternList.h"
#include "OrvaneCore/River/RiverGrouping.h"

#include <QObject>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class QMenu;

namespace orvane {

// The river window's state and the one place what it shows is derived: the river's lanterns, the
// search's matches, the period groups, the display order the keys follow, the selection and the
// hooks through which the window reaches the application. A write of an equal value notifies
// nobody; the answer card and the hooks notify on every write. Main thread only.
class RiverModel final : public QObject {
    Q_OBJECT

public:
    using PictureReady = std::function<void(std::optional<RiverPicture>)>;

    explicit RiverModel(QObject* parent = nullptr);

    // Every lantern of the river, in the order the river feature gives them: the feature's own
    // list, shared, not a copy.
    const LanternList& lanterns() const { return lanterns_; }
    // The ids the search and tag filter let through; none while no filter is active.
    const std::optional<std::unordered_set<LanternID>>& matches() const { return matches_; }
    void setMatches(std::optional<std::unordered_set<LanternID>> value);
    // The search has looked at the newest of the river only: older matches come when asked for.
    bool moreMatches() const { return moreMatches_; }
    void setMoreMatches(bool value);
    // The period groups shown, newest first, and every shown id in their order. The groups point
    // into the lanterns; a new list is grouped before anyone hears of it.
    const std::vector<RiverGrouping::HeldGroup>& groups() const { return groups_; }
    const std::vector<LanternID>& order() const { return order_; }
    const std::string& query() const { return query_; }
    void setQuery(const std::string& value);
    const std::optional<ContentTag>& tagFilter() const { return tagFilter_; }
    void setTagFilter(std::optional<ContentTag> value);
    const std::unordered_set<LanternID>& selection() const { return selection_; }
    void setSelection(std::unordered_set<LanternID> value);
    // A lantern the view is asked to scroll to; the view clears it once it has.
    const std::optional<LanternID>& scrollTarget() const { return scrollTarget_; }
    void setScrollTarget(std::optional<LanternID> value);
    const std::optional<AskCard>& askCard() const { return askCard_; }
    void setAskCard(std::optional<AskCard> value);
    // Images leaving the basket drift here (the river is on).
    bool drifting() const { return drifting_; }
    void setDrifting(bool value);
    // Raised whenever veils must be drawn anew.
    std::int64_t privacyEpoch() const { return privacyEpoch_; }
    void setPrivacyEpoch(std::int64_t value);
    // Days the river keeps a capture; 0 for ever.
    std::int64_t keepDays() const { return keepDays_; }
    void setKeepDays(std::int64_t value);
    // Each increase puts the keyboard into the search field.
    std::int64_t focusSearch() const { return focusSearch_; }
    void setFocusSearch(std::int64_t value);
    // The card grid's width as the view last measured it, in points.
    double gridWidth() const { return gridWidth_; }
    void setGridWidth(double value);

    // Replaces the lanterns, keeps only the selected ids still among them, and applies. The list
    // it replaces is let go of on a worker.
    void setLanterns(LanternList value);
    // Derives the groups and the order from the lanterns and the matches, at the clock's now.
    void apply();
    // The first lantern with that id, shown or not.
    std::optional<Lantern> lantern(const LanternID& id) const;
    // What an action begun on that card applies to: the shown selected cards in display order when
    // it is selected, else the card alone.
    std::vector<LanternID> targets(const LanternID& id) const;
    // Moves the selection by that many places in the display order from the last selected card
    // shown (from before the first or after the last when none is), and scrolls to it.
    void moveSelection(int offset);

    // The clock apply groups by; the system's unless a test sets its own.
    void setClock(std::function<Date()> now) { now_ = std::move(now); }

    // --- Hooks: read when called, so replacing one needs no notice ---
    std::function<void()> onQueryChange = [] {};
    // The view has come near the end of the matches shown while more may come.
    std::function<void()> onWantsMoreMatches = [] {};
    std::function<void(const std::string&)> onSubmit = [](const std::string&) {};
    // Asked by each card for its picture; answers through the callback, on the main thread.
    std::function<void(const Lantern&, PictureReady)> thumbnail = [](const Lantern&, PictureReady ready) { ready(std::nullopt); };
    // The card that asked for this lantern's picture is gone before the answer came: it need not
    // be made.
    std::function<void(const LanternID&)> dropThumbnail = [](const LanternID&) {};
    std::function<void(const LanternID&, Qt::KeyboardModifiers)> onClick = [](const LanternID&, Qt::KeyboardModifiers) {};
    std::function<void(const LanternID&)> onDoubleClick = [](const LanternID&) {};
    std::function<std::shared_ptr<QMenu>(const LanternID&)> menu = [](const LanternID&) { return nullptr; };
    // One producer of a file per dragged capture (Shift held at the press); none drags nothing.
    std::function<std::vector<LanternDragData::Producer>(const LanternID&, bool)> dragWriters =
        [](const LanternID&, bool) { return std::vector<LanternDragData::Producer>{}; };
    std::function<void(QPoint)> dragMoved = [](QPoint) {};
    std::function<void(Qt::DropAction, QPoint)> dragEnded = [](Qt::DropAction, QPoint) {};
    std::function<void(const LanternID&)> onAskSource = [](const LanternID&) {};
    std::function<void()> onTurnOn = [] {};

signals:
    void lanternsChanged();
    void matchesChanged();
    void moreMatchesChanged();
    void groupsChanged();
    void orderChanged();
    void queryChanged();
    void tagFilterChanged();
    void selectionChanged();
    void scrollTargetChanged();
    void askCardChanged();
    void driftingChanged();
    void privacyEpochChanged();
    void keepDaysChanged();
    void focusSearchChanged();
    void gridWidthChanged();

private:
    LanternList lanterns_;
    std::optional<std::unordered_set<LanternID>> matches_;
    bool moreMatches_ = false;
    std::vector<RiverGrouping::HeldGroup> groups_;
    std::vector<LanternID> order_;
    std::string query_;
    std::optional<ContentTag> tagFilter_;
    std::unordered_set<LanternID> selection_;
    std::optional<LanternID> scrollTarget_;
    std::optional<AskCard> askCard_;
    bool drifting_ = false;
    std::int64_t privacyEpoch_ = 0;
    std::int64_t keepDays_ = 365;
    std::int64_t focusSearch_ = 0;
    double gridWidth_ = 0;
    std::function<Date()> now_;
};

} // namespace orvane
