/*
 * Arranges items in wrapping rows through one static calculation, which turns a list of sizes and
 * a row width into origins and a total size. The height for a width, the preferred size and the
 * final placing all use it with freshly measured hints, so the height given for a width fits the
 * rows placed at that width while the hints stay the same. Items still held at the end are deleted
 * with the layout.
 */
#include "Orvane/Settings/Panes/FlowLayout.h"

#include <QWidget>

#include <cmath>
#include <limits>

namespace orvane {

FlowLayout::FlowLayout(qreal spacing, QWidget* parent) : QLayout(parent), spacing_(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

FlowLayout::Arrangement FlowLayout::arrange(const std::vector<QSizeF>& sizes, qreal limit, qreal spacing) {
    Arrangement result;
    qreal x = 0, y = 0, rowHeight = 0, widest = 0;
    for (const QSizeF& size : sizes) {
        // A hidden widget's item: nothing to place, and no spacing after it.
        if (size.isEmpty()) {
            // An origin is recorded even so, because setGeometry looks origins up by item index.
            result.origins.emplace_back(x, y);
            continue;
        }
        // With spacing 6 and limit 100, a 40 wide item leaves x at 46: a 54 wide one then ends at
        // exactly 100 and stays, a 55 wide one wraps.
        if (x > 0 && x + size.width() > limit) {
            y += rowHeight + spacing;
            x = 0;
            rowHeight = 0;
        }
        result.origins.emplace_back(x, y);
        rowHeight = std::max(rowHeight, size.height());
        x += size.width() + spacing;
        // x already includes the spacing before a next item, so it is taken off to get the row's
        // right edge.
        widest = std::max(widest, x - spacing);
    }
    result.size = QSizeF(widest, y + rowHeight);
    return result;
}

std::vector<QSizeF> FlowLayout::itemSizes() const {
    std::vector<QSizeF> sizes;
    for (const QLayoutItem* item : items_) sizes.emplace_back(item->sizeHint());
    return sizes;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }
int FlowLayout::count() const { return int(items_.size()); }
// An index out of range gives a null pointer, which is how Qt's walk over a layout ends.
QLayoutItem* FlowLayout::itemAt(int index) const { return items_.value(index); }
QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const {
    return int(std::ceil(arrange(itemSizes(), width, spacing_).size.height()));
}

QSize FlowLayout::sizeHint() const {
    return arrange(itemSizes(), std::numeric_limits<qreal>::infinity(), spacing_).size.toSize();
}

QSize FlowLayout::minimumSize() const {
    // Narrow enough to wrap down to the widest single item.
    QSize widest;
    for (const QSizeF& size : itemSizes()) widest = widest.expandedTo(size.toSize());
    return widest;
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const auto sizes = itemSizes();
    const auto arrangement = arrange(sizes, rect.width(), spacing_);
    for (int i = 0; i < items_.size(); ++i) {
        const QPointF origin = arrangement.origins[std::size_t(i)];
        items_[i]->setGeometry(QRect(QPoint(rect.left() + int(origin.x()), rect.top() + int(origin.y())),
                                     sizes[std::size_t(i)].toSize()));
    }
}

} // namespace orvane
