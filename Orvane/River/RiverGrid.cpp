#include "Orvane/River/RiverGrid.h"

#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Layers/VisibleArea.h"
#include "Orvane/River/RiverCard.h"
#include "Orvane/River/RiverModel.h"
#include "LayerKit/Animation/DampedSpring.h"
#include "OrvaneCore/Support/SkeletonDateText.h"

#include <QEasingCurve>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace orvane {

namespace {

// Places this far beyond the visible area get their cards ahead of the scroll; cards further away
// than a few screens are let go, so a long river holds only what is near.
constexpr int revealMargin = 300, keepMargin = 1600;
constexpr int fadeMs = 250;

// The grid's spring: mass 1, stiffness 170, damping 22, starting at rest.
const layerkit::DampedSpring& gridSpring() {
    static const layerkit::DampedSpring spring{1, 170, 22};
    return spring;
}

double gridSpringSeconds() {
    static const double seconds = gridSpring().settlingTime(1, 0);
    return seconds;
}

qreal gridSpringProgress(qreal progress) { return 1 - gridSpring().at(progress * gridSpringSeconds(), 1, 0).position; }

QFont groupTitleFont() { return SystemFonts::regular(13, QFont::DemiBold); }

int groupTitleHeight() { return static_cast<int>(std::ceil(SystemFonts::lineHeight(groupTitleFont()))); }

} // namespace

RiverGrid::RiverGrid(RiverModel& model, bool reduceMotion, QWidget* parent)
    : QWidget(parent), model_(model), reduceMotion_(reduceMotion) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QEasingCurve RiverGrid::springCurve() {
    QEasingCurve curve;
    curve.setCustomType(gridSpringProgress);
    return curve;
}

int RiverGrid::springMs() { return static_cast<int>(gridSpringSeconds() * 1000); }

int RiverGrid::columns(int width) { return std::max(1, (width + columnSpacing) / (columnMin + columnSpacing)); }

QString RiverGrid::title(const RiverGroup::Period& period) {
    switch (period.kind()) {
    case RiverGroup::Period::Kind::today: return tr("Today");
    case RiverGroup::Period::Kind::yesterday: return tr("Yesterday");
    case RiverGroup::Period::Kind::day:
        return QString::fromStdString(skeletonDateText(period.start(), "EEEEdMMM", Calendar::current()));
    case RiverGroup::Period::Kind::month:
        return QString::fromStdString(skeletonDateText(period.start(), "MMMMy", Calendar::current()));
    }
    return {};
}

int RiverGrid::heightForWidth(int width) const {
    const int perRow = columns(width);
    int height = 0;
    const auto& groups = model_.groups();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const int rows = static_cast<int>((groups[i].lanterns.size() + perRow - 1) / perRow);
        if (i > 0) height += groupSpacing;
        height += groupTitleHeight() + groupSpacing + rows * RiverCard::height + std::max(0, rows - 1) * rowSpacing;
    }
    return height + bottomPadding;
}

QSize RiverGrid::sizeHint() const { return {width(), heightForWidth(width())}; }

RiverCard* RiverGrid::card(const LanternID& id) const {
    const auto found = cards_.find(id);
    return found == cards_.end() ? nullptr : found->second;
}

QRect RiverGrid::place(const LanternID& id) const {
    // Asked for one card at a time: a walk of the shown order costs less than the map of ten
    // thousand ids that every layout would make for it.
    const auto& order = model_.order();
    const auto found = std::find(order.begin(), order.end(), id);
    if (found == order.end()) return QRect();
    std::size_t index = static_cast<std::size_t>(found - order.begin());
    const auto& groups = model_.groups();
    for (const Band& band : bands_) {
        const std::size_t size = groups[band.group].lanterns.size();
        if (index < size) return placeAt(band, index);
        index -= size;
    }
    return QRect();
}

QRect RiverGrid::placeAt(const Band& band, std::size_t index) const {
    const int row = static_cast<int>(index) / perRow_, column = static_cast<int>(index) % perRow_;
    // A card stands centred in its column.
    const int x = column * (columnWidth_ + columnSpacing) + (columnWidth_ - RiverCard::width) / 2;
    return QRect(x, band.top + row * (RiverCard::height + rowSpacing), RiverCard::width, RiverCard::height);
}

std::vector<RiverGrid::Slot> RiverGrid::slotsWithin(const QRect& area) const {
    std::vector<Slot> found;
    const auto& groups = model_.groups();
    const int pitch = RiverCard::height + rowSpacing;
    for (const Band& band : bands_) {
        if (band.bottom < area.top() || band.top > area.bottom()) continue;
        const RiverGrouping::HeldGroup& group = groups[band.group];
        const int rows = static_cast<int>((group.lanterns.size() + perRow_ - 1) / perRow_);
        const int first = std::clamp((area.top() - band.top - RiverCard::height) / pitch, 0, rows);
        const int last = std::clamp((area.bottom() - band.top) / pitch + 1, 0, rows);
        for (std::size_t i = static_cast<std::size_t>(first) * perRow_;
             i < std::min(group.lanterns.size(), static_cast<std::size_t>(last) * perRow_); ++i) {
            const QRect where = placeAt(band, i);
            if (where.intersects(area)) found.push_back({group.lanterns[i], group.period, where});
        }
    }
    return found;
}

void RiverGrid::refresh(bool animated) {
    setMinimumHeight(heightForWidth(width()));
    updateGeometry();
    arriving_ = animated && !reduceMotion_;
    layoutSlots(arriving_);
    arriving_ = false;
}

void RiverGrid::refreshSelection() {
    for (const auto& [id, card] : cards_) card->setSelected(model_.selection().contains(id));
}

void RiverGrid::resizeEvent(QResizeEvent* event) {
    setMinimumHeight(heightForWidth(width()));
    // The places follow the width alone: a grid grown taller by a refresh is laid out by it.
    if (event->oldSize().width() != width()) layoutSlots(false);
    model_.setGridWidth(width());
}

void RiverGrid::layoutSlots(bool animated) {
    bands_.clear();
    titles_.clear();
    perRow_ = columns(width());
    columnWidth_ = std::min(columnMax, std::max(1, (width() - columnSpacing * (perRow_ - 1)) / perRow_));
    int y = 0;
    // The bands point into the model's groups, which it replaces only with a refresh to follow.
    const auto& groups = model_.groups();
    bands_.reserve(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const RiverGrouping::HeldGroup& group = groups[g];
        if (g > 0) y += groupSpacing;
        titles_.emplace_back(title(group.period), QRect(0, y, width(), groupTitleHeight()));
        y += groupTitleHeight() + groupSpacing;
        const int rows = static_cast<int>((group.lanterns.size() + perRow_ - 1) / perRow_);
        const int height = rows * RiverCard::height + std::max(0, rows - 1) * rowSpacing;
        bands_.push_back({g, y, y + height - 1});
        y += height;
    }
    // The made cards are a screenful near the view: only the places near it can be theirs, so
    // they are looked for there and not among a year of ids. One whose place is not near it any
    // more (left out by a search, or gone far) leaves, fading when the change is animated; the
    // reveal makes it again should the view come to it.
    if (!cards_.empty() && !visible_.isNull()) {
        std::unordered_set<LanternID> near;
        for (const Slot& slot : slotsWithin(visible_.adjusted(0, -keepMargin, 0, keepMargin)))
            if (RiverCard* existing = card(slot.lantern->id)) {
                near.insert(slot.lantern->id);
                existing->setLantern(*slot.lantern, slot.period, appName_);
                move(*existing, slot.place, animated);
            }
        for (auto it = cards_.begin(); it != cards_.end();) {
            if (near.contains(it->first)) {
                ++it;
                continue;
            }
            RiverCard* gone = it->second;
            it = cards_.erase(it);
            if (animated && gone->isVisible()) {
                fade(*gone, false);
            } else {
                gone->hide();
                gone->deleteLater();
            }
        }
    }
    reveal(visible_);
    update();
}

void RiverGrid::move(RiverCard& card, const QRect& where, bool animated) {
    if (card.geometry() == where) return;
    if (!animated || !card.isVisible()) {
        card.setGeometry(where);
        return;
    }
    auto* spring = new QPropertyAnimation(&card, "geometry", &card);
    spring->setDuration(springMs());
    spring->setEasingCurve(springCurve());
    spring->setEndValue(where);
    spring->start(QAbstractAnimation::DeleteWhenStopped);
}

void RiverGrid::fade(RiverCard& card, bool in) {
    auto* fading = new QVariantAnimation(&card);
    fading->setDuration(fadeMs);
    fading->setStartValue(in ? 0.0 : 1.0);
    fading->setEndValue(in ? 1.0 : 0.0);
    fading->setEasingCurve(QEasingCurve::OutCubic);
    QPointer<RiverCard> target(&card);
    connect(fading, &QVariantAnimation::valueChanged, &card, [target](const QVariant& value) {
        if (target) target->setPresence(value.toDouble());
    });
    if (!in) connect(fading, &QVariantAnimation::finished, &card, [target] {
        if (target) target->deleteLater();
    });
    card.setPresence(in ? 0 : 1);
    fading->start(QAbstractAnimation::DeleteWhenStopped);
}

void RiverGrid::reveal(const QRect& visible) {
    visible_ = visible;
    if (visible.isNull()) return;
    const QRect near = visible.adjusted(0, -revealMargin, 0, revealMargin);
    const QRect kept = visible.adjusted(0, -keepMargin, 0, keepMargin);
    // One walk of the places near the view finds both the cards to keep and those to make.
    std::unordered_set<LanternID> keep;
    std::vector<std::pair<int, Slot>> arriving;
    for (Slot& slot : slotsWithin(kept)) {
        if (!card(slot.lantern->id)) {
            if (slot.place.intersects(near)) arriving.emplace_back(gapToVisible(slot.place, visible), slot);
        } else {
            keep.insert(slot.lantern->id);
        }
    }
    for (auto it = cards_.begin(); it != cards_.end();) {
        if (keep.contains(it->first)) {
            ++it;
            continue;
        }
        it->second->deleteLater();
        it->second->hide();
        it = cards_.erase(it);
    }
    // Made farthest first: the pictures of the cards asked last are made first, and the nearest
    // are those the user looks at.
    std::stable_sort(arriving.begin(), arriving.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [away, slot] : arriving) {
        auto* made = new RiverCard(model_, this);
        made->setGeometry(slot.place);
        made->setLantern(*slot.lantern, slot.period, appName_);
        made->setSelected(model_.selection().contains(slot.lantern->id));
        made->show();
        // A card arriving with a change of the shown cards fades in; one reached by scrolling is simply there.
        if (arriving_ && slot.place.intersects(visible)) fade(*made, true);
        cards_.emplace(slot.lantern->id, made);
    }
}

void RiverGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setFont(groupTitleFont());
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.85f * 0.96f));
    for (const auto& [title, rect] : titles_)
        if (rect.intersects(event->rect())) painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, title);
}

} // namespace orvane
