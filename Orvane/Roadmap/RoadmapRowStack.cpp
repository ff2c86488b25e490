/*
 * Lays child widgets out from top to bottom at the stack's full width and keeps their heights for
 * two widths. heightsAt fills those heights; the size hints read its total, and place turns the
 * single heights into geometry. append and replace change rows_ first, then place from the row
 * they touched downwards, and end with updateGeometry so that a surrounding layout asks for the
 * new height.
 */
#include "Orvane/Roadmap/RoadmapRowStack.h"

#include <QResizeEvent>

#include <algorithm>
#include <utility>

namespace orvane {

RoadmapRowStack::RoadmapRowStack(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int RoadmapRowStack::heightOf(QWidget& row, int width) {
    const int height = row.hasHeightForWidth() ? row.heightForWidth(width) : row.sizeHint().height();
    // A row that reports 30 for this width but has a minimum hint of 36 gets 36.
    return std::max(height, row.minimumSizeHint().height());
}

const RoadmapRowStack::Heights& RoadmapRowStack::heightsAt(int width) const {
    Heights* heights = recent_[0].width == width ? &recent_[0] : recent_[1].width == width ? &recent_[1] : nullptr;
    if (!heights) {
        // The width asked least recently gives way.
        std::swap(recent_[0], recent_[1]);
        recent_[0] = Heights{width, {}, 0};
        heights = &recent_[0];
    }
    // Goes on where the kept heights end. The first row's gap is left out: heights 30 and 40 with
    // gaps 20 and 8 total 78.
    for (std::size_t i = heights->heights.size(); i < rows_.size(); ++i) {
        const int height = rows_[i].widget ? heightOf(*rows_[i].widget, width) : 0;
        heights->heights.push_back(height);
        heights->total += height + (i > 0 ? rows_[i].gap : 0);
    }
    return *heights;
}

int RoadmapRowStack::heightForWidth(int width) const { return heightsAt(width).total; }

QSize RoadmapRowStack::sizeHint() const {
    const int width = this->width() > 0 ? this->width() : 400;
    return {width, heightForWidth(width)};
}

QSize RoadmapRowStack::minimumSizeHint() const { return {0, 0}; }

void RoadmapRowStack::append(QWidget* row, int gap) {
    row->setParent(this);
    rows_.push_back({row, gap});
    place(rows_.size() - 1);
    row->show();
    updateGeometry();
}

void RoadmapRowStack::replace(QWidget* old, QWidget* row) {
    const auto at = std::ranges::find(rows_, old, [](const Row& r) { return r.widget.data(); });
    if (at == rows_.end()) return;
    row->setParent(this);
    at->widget = row;
    const auto index = static_cast<std::size_t>(at - rows_.begin());
    // The rows from this one on are asked again, at each width kept.
    for (Heights& heights : recent_) {
        // Heights that stop before the replaced row know nothing of it and stay as they are.
        if (heights.heights.size() <= index) continue;
        heights.heights.resize(index);
        heights.total = 0;
        for (std::size_t i = 0; i < index; ++i) heights.total += heights.heights[i] + (i > 0 ? rows_[i].gap : 0);
    }
    place(index);
    row->show();
    updateGeometry();
}

void RoadmapRowStack::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Positions follow from the width, so a change of height alone moves nothing.
    if (event->oldSize().width() != event->size().width()) place(0);
}

void RoadmapRowStack::place(std::size_t from) {
    if (rows_.empty() || width() <= 0) return;
    const Heights& heights = heightsAt(width());
    int y = 0;
    // A gap is stored with the row below it, so each step adds the next row's: after a height of
    // 30 and a gap of 8 the second row starts at 38.
    for (std::size_t i = 0; i < from && i < rows_.size(); ++i) y += heights.heights[i] + (i + 1 < rows_.size() ? rows_[i + 1].gap : 0);
    for (std::size_t i = from; i < rows_.size(); ++i) {
        if (rows_[i].widget) rows_[i].widget->setGeometry(0, y, width(), heights.heights[i]);
        y += heights.heights[i] + (i + 1 < rows_.size() ? rows_[i + 1].gap : 0);
    }
}

} // namespace orvane
