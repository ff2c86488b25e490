#pragma once
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/River/RiverGrouping.h"

#include <QWidget>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class QEasingCurve;

namespace orvane {

class RiverCard;
class RiverModel;

// The river's period groups: each title above a grid of as many 156-176-point columns as fit.
// Cards are made only once their place comes near the visible area and let go again far past it.
// A change of the shown cards moves those that stay on a spring and fades the others in and out,
// at once under Reduce Motion.
class RiverGrid final : public QWidget {
    Q_OBJECT

public:
    static constexpr int columnMin = 156, columnMax = 176, columnSpacing = 18, rowSpacing = 20;
    static constexpr int groupSpacing = 22, bottomPadding = 28;

    RiverGrid(RiverModel& model, bool reduceMotion, QWidget* parent = nullptr);

    void setAppName(std::function<std::string(const std::string&)> appName) { appName_ = std::move(appName); }
    // Reads the model's groups and selection again; `animated` moves the cards that stay.
    void refresh(bool animated);
    void refreshSelection();
    // Makes the cards whose places come near this rectangle (in the grid's coordinates) and lets
    // go of those far from it.
    void reveal(const QRect& visible);

    static int columns(int width);
    // The river's spring (mass 1, stiffness 170, damping 22, from rest) as an easing curve, and
    // how long it takes to settle.
    static QEasingCurve springCurve();
    static int springMs();
    // The title of a group: "Today", "Yesterday", the weekday with the day and short month, or the
    // month in full with its year.
    static QString title(const RiverGroup::Period& period);
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;

    const std::unordered_map<LanternID, RiverCard*>& cards() const { return cards_; }
    RiverCard* card(const LanternID& id) const;
    // Where a lantern's card stands, made or not; an empty rectangle for one not shown.
    QRect place(const LanternID& id) const;
    const std::vector<std::pair<QString, QRect>>& titles() const { return titles_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A period group's stretch of the grid. Its cards' places follow from their index in it, so a
    // layout costs a few numbers for each group, not a rectangle for each of a year of captures.
    struct Band {
        std::size_t group;
        int top;    // the first row's top
        int bottom; // the last row's bottom
    };
    struct Slot {
        const Lantern* lantern;
        RiverGroup::Period period;
        QRect place;
    };
    QRect placeAt(const Band& band, std::size_t index) const;
    // Every card place that meets the rectangle, in the shown order.
    std::vector<Slot> slotsWithin(const QRect& area) const;
    void layoutSlots(bool animated);
    void move(RiverCard& card, const QRect& where, bool animated);
    void fade(RiverCard& card, bool in);

    RiverModel& model_;
    bool reduceMotion_;
    std::function<std::string(const std::string&)> appName_;
    // In the shown order, with the columns they were laid out in.
    std::vector<Band> bands_;
    int perRow_ = 1, columnWidth_ = columnMin;
    std::vector<std::pair<QString, QRect>> titles_;
    std::unordered_map<LanternID, RiverCard*> cards_;
    QRect visible_;
    // Within a refresh that animates: cards made now fade in.
    bool arriving_ = false;
};

} // namespace orvane
