/*
 * Turns the day groups into places, and places into card widgets. setGroups stores the groups and
 * drops the cards of lanterns that left, layoutSlots works out a slot for each item, and reveal
 * makes or lets go cards by comparing slots with the visible rectangle before tellCardsInReach
 * reports to the model. The slots point into groups_, so layoutSlots has to run after the groups
 * are replaced and before the slots are read again.
 */
#include "Orvane/Basket/BasketGrid.h"

#include "Orvane/Basket/BasketCard.h"
#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Layers/VisibleArea.h"

#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace orvane {

namespace {

constexpr int cardSlideMs = 350;
// Places this far beyond the visible area get their cards ahead of the scroll; cards further away
// than a few screens are let go, so a basket of thousands holds only what is near.
constexpr int cardRevealMargin = 200, cardKeepMargin = 1600;

QFont dayTitleFont() { return SystemFonts::regular(13, QFont::DemiBold); }

int dayTitleHeight() { return static_cast<int>(std::ceil(SystemFonts::lineHeight(dayTitleFont()))); }

} // namespace

BasketGrid::BasketGrid(BasketModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Read once here rather than by each of the thousands of cards a basket may make.
    setStyleSheet(BasketCard::styleSheet());
}

// N columns need N - 1 gaps, so one spacing is added to the width before dividing: 764 gives 778 /
// 134 = 5. A narrower width than one column still gives 1, which keeps the divisions by this count
// valid.
int BasketGrid::columns(int width) { return std::max(1, (width + columnSpacing) / (columnMin + columnSpacing)); }

// Adds up the same heights that layoutSlots steps through, so the two must change together. Seven
// items in 5 columns make (7 + 4) / 5 = 2 rows, which take 2 * 140 + 14 = 294 below the day's
// title.
int BasketGrid::heightForWidth(int width) const {
    const int perRow = columns(width);
    int height = 0;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const int rows = static_cast<int>((groups_[i].items.size() + perRow - 1) / perRow);
        if (i > 0) height += groupSpacing;
        height += dayTitleHeight() + groupSpacing + rows * BasketCard::height + std::max(0, rows - 1) * rowSpacing;
    }
    return height;
}

QSize BasketGrid::sizeHint() const { return {width(), heightForWidth(width())}; }

BasketCard* BasketGrid::card(const LanternID& id) const {
    const auto found = cards_.find(id);
    return found == cards_.end() ? nullptr : found->second;
}

void BasketGrid::setGroups(std::vector<Group> groups, bool stripIsFull, bool animated, Caption caption) {
    groups_ = std::move(groups);
    stripIsFull_ = stripIsFull;
    caption_ = std::move(caption);
    // New items may lack pictures the old ones had: the cards in reach are told again.
    inReach_.clear();
    std::unordered_set<LanternID> shown;
    for (const auto& group : groups_)
        for (const auto& item : group.items) shown.insert(item.lantern.id);
    for (auto it = cards_.begin(); it != cards_.end();) {
        if (shown.contains(it->first)) {
            ++it;
            continue;
        }
        // Deleted only once control is back in the event loop, since a card's own click may have
        // led here; hiding takes it off the screen at once.
        it->second->deleteLater();
        it->second->hide();
        it = cards_.erase(it);
    }
    setMinimumHeight(heightForWidth(width()));
    updateGeometry();
    layoutSlots(animated);
}

void BasketGrid::resizeEvent(QResizeEvent*) {
    setMinimumHeight(heightForWidth(width()));
    layoutSlots(false);
}

void BasketGrid::layoutSlots(bool animated) {
    slots_.clear();
    slotOf_.clear();
    titles_.clear();
    const int perRow = columns(width());
    // What the gaps leave, shared equally and held to columnMax: 400 wide has 3 columns of (400 -
    // 28) / 3 = 124, while 764 has 5 of 141, cut to 140. The inner max keeps a card at least 1
    // wide when the grid has no width yet.
    const int columnWidth =
        std::min(columnMax, std::max(1, (width() - columnSpacing * (perRow - 1)) / perRow));
    int y = 0;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        Group& group = groups_[g];
        if (g > 0) y += groupSpacing;
        titles_.emplace_back(group.title, QRect(0, y, width(), dayTitleHeight()));
        y += dayTitleHeight() + groupSpacing;
        for (std::size_t i = 0; i < group.items.size(); ++i) {
            const int row = static_cast<int>(i) / perRow, column = static_cast<int>(i) % perRow;
            const QRect place(column * (columnWidth + columnSpacing), y + row * (BasketCard::height + rowSpacing),
                              columnWidth, BasketCard::height);
            slotOf_[group.items[i].lantern.id] = slots_.size();
            // A pointer to the grid's own item, not a copy: setPictures writes through it, and it
            // dangles once groups_ is replaced.
            slots_.push_back({&group.items[i], place});
        }
        const int rows = static_cast<int>((group.items.size() + perRow - 1) / perRow);
        y += rows * BasketCard::height + std::max(0, rows - 1) * rowSpacing;
    }
    for (const Slot& slot : slots_)
        if (BasketCard* existing = card(slot.item->lantern.id)) {
            existing->setItem(*slot.item, caption_ ? caption_(slot.item->lantern) : QString(), stripIsFull_);
            place(*existing, slot.place, animated);
        }
    // The places moved though the visible area did not, so cards are made, let go and reported
    // again for the last rectangle known.
    reveal(visible_);
    update();
}

void BasketGrid::place(BasketCard& card, const QRect& where, bool animated) {
    if (card.geometry() == where) return;
    if (!animated || !card.isVisible()) {
        card.setGeometry(where);
        return;
    }
    // With no start value set, the slide begins at the card's geometry when it starts. The card is
    // its parent, so a card deleted halfway takes its slide along.
    auto* slide = new QPropertyAnimation(&card, "geometry", &card);
    slide->setDuration(cardSlideMs);
    // Close to the settling of a spring damped at 0.85: quick, without overshoot.
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->setEndValue(where);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void BasketGrid::reveal(const QRect& visible) {
    visible_ = visible;
    // A null rectangle intersects nothing, so until a visible area is known no card is made, and
    // the block below lets none go.
    const QRect near = visible.isNull() ? QRect() : visible.adjusted(0, -cardRevealMargin, 0, cardRevealMargin);
    if (!visible.isNull()) {
        // Kept much further out than cards are made: one 1000 below the view stays if it exists
        // but is not made anew, so scrolling to and fro does not keep making and dropping the same
        // cards.
        const QRect kept = visible.adjusted(0, -cardKeepMargin, 0, cardKeepMargin);
        for (auto it = cards_.begin(); it != cards_.end();) {
            const auto slot = slotOf_.find(it->first);
            if (slot != slotOf_.end() && slots_[slot->second].place.intersects(kept)) {
                ++it;
                continue;
            }
            it->second->hide();
            it->second->deleteLater();
            it = cards_.erase(it);
        }
    }
    for (const Slot& slot : slots_) {
        if (card(slot.item->lantern.id) || !slot.place.intersects(near)) continue;
        auto* made = new BasketCard(model_, this);
        made->setGeometry(slot.place);
        made->setItem(*slot.item, caption_ ? caption_(slot.item->lantern) : QString(), stripIsFull_);
        made->show();
        cards_.emplace(slot.item->lantern.id, made);
    }
    tellCardsInReach(near);
}

void BasketGrid::tellCardsInReach(const QRect& near) {
    std::vector<std::pair<int, LanternID>> reached;
    for (const Slot& slot : slots_)
        if (slot.place.intersects(near)) reached.emplace_back(gapToVisible(slot.place, visible_), slot.item->lantern.id);
    // Stable, so cards with equal gaps stay in reading order and the comparison with the last list
    // does not see a change where there is none.
    std::stable_sort(reached.begin(), reached.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<LanternID> inReach;
    inReach.reserve(reached.size());
    for (const auto& entry : reached) inReach.push_back(entry.second);
    if (inReach == inReach_) return;
    // Stored before the callback runs, and the local list is passed, so a callback that leads back
    // into the grid meets the new state and cannot alter its own argument.
    inReach_ = inReach;
    model_.onCardsInReach()(inReach);
}

void BasketGrid::setPictures(const BasketModel::Item& item) {
    const auto slot = slotOf_.find(item.lantern.id);
    if (slot == slotOf_.end()) return;
    BasketModel::Item& shown = *slots_[slot->second].item;
    // The stored item is updated even without a card, so a card made later by reveal starts with
    // these pictures.
    shown.thumbnail = item.thumbnail;
    shown.reveal = item.reveal;
    shown.duration = item.duration;
    if (BasketCard* existing = card(item.lantern.id)) existing->setPictures(shown);
}

void BasketGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(dayTitleFont());
    painter.setPen(Qt::white);
    for (const auto& [title, rect] : titles_) painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, title);
}

} // namespace orvane
