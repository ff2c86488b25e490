#pragma once
#include "Orvane/Basket/BasketModel.h"

#include <QWidget>

#include <functional>
#include <unordered_map>
#include <vector>

namespace orvane {

class BasketCard;

// The scrolling content of the basket: each day's title and a grid of as many 120-140-point
// columns as fit. Cards are made only once their place comes near the visible area and let go
// again far past it; a card whose place changes slides there. The cards near the visible area
// are told to the model, nearest first, whenever they change: their pictures are the ones to have.
class BasketGrid final : public QWidget {
    Q_OBJECT

public:
    struct Group {
        QString title;
        std::vector<BasketModel::Item> items;
    };
    // A card's caption, written when the card is made or its place changes.
    using Caption = std::function<QString(const Lantern&)>;

    static constexpr int columnMin = 120, columnMax = 140, columnSpacing = 14, rowSpacing = 14;
    static constexpr int groupSpacing = 16;

    explicit BasketGrid(BasketModel& model, QWidget* parent = nullptr);

    // The groups to show, newest first; `animated` slides the cards that stay.
    void setGroups(std::vector<Group> groups, bool stripIsFull, bool animated, Caption caption);
    // Makes the cards whose places meet this rectangle (in the grid's coordinates).
    void reveal(const QRect& visible);
    // One item's new pictures, on its card when it has one.
    void setPictures(const BasketModel::Item& item);

    // The columns for a width: as many as fit, at least one.
    static int columns(int width);
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;

    // The cards made so far, by lantern.
    const std::unordered_map<LanternID, BasketCard*>& cards() const { return cards_; }
    BasketCard* card(const LanternID& id) const;
    // Where each day's title is drawn.
    const std::vector<std::pair<QString, QRect>>& titles() const { return titles_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Slot {
        BasketModel::Item* item;
        QRect place;
    };
    void layoutSlots(bool animated);
    void place(BasketCard& card, const QRect& where, bool animated);
    void tellCardsInReach(const QRect& near);

    BasketModel& model_;
    std::vector<Group> groups_;
    bool stripIsFull_ = false;
    Caption caption_;
    std::vector<Slot> slots_;
    std::unordered_map<LanternID, std::size_t> slotOf_;
    std::vector<LanternID> inReach_;
    std::vector<std::pair<QString, QRect>> titles_;
    std::unordered_map<LanternID, BasketCard*> cards_;
    QRect visible_;
};

} // namespace orvane
