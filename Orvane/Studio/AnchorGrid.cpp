/*
 * Lays out nine clickable squares, one per anchor, and keeps one of them marked. A click only
 * passes its anchor to the caller's action; the mark moves when setSelection is called, from the
 * constructor or from outside. Cells, anchors and marks are matched by index alone, so cells_ and
 * the enum's case list must keep the same order.
 */
#include "Orvane/Studio/AnchorGrid.h"

#include "Orvane/Brand/BrandTitles.h"
#include "Orvane/Studio/StudioButton.h"
#include "Orvane/Studio/StudioStyle.h"

#include <QPainter>

namespace orvane {

namespace {

class AnchorCell final : public StudioButton {
public:
    using StudioButton::StudioButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(isSelected() ? StudioStyle::accent(*this) : StudioStyle::primary(*this, 0.12));
        painter.drawRoundedRect(QRectF(rect()), 3, 3);
    }
};

} // namespace

AnchorGrid::AnchorGrid(BrandAnchor selection, std::function<void(BrandAnchor)> action, QWidget* parent)
    : QWidget(parent), selection_(selection) {
    setFixedSize(side, side);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const BrandAnchor anchor = RawCases<BrandAnchor>::cases[i].first;
        auto* cell = new AnchorCell(this);
        const QString title = BrandTitles::title(anchor);
        cell->setToolTip(title);
        cell->setAccessibleName(title);
        // The index becomes column i % 3 and row i / 3. Cell 5 is column 2, row 1, so it sits at x
        // = 4 + 2 * 19 = 42, y = 4 + 19 = 23; its right edge at 58 leaves the 4-point padding
        // inside the 62-point side.
        cell->setGeometry(padding + int(i % 3) * (cellSize + spacing), padding + int(i / 3) * (cellSize + spacing),
                          cellSize, cellSize);
        connect(cell, &QAbstractButton::clicked, this, [anchor, action] {
            if (action) action(anchor);
        });
        cells_[i] = cell;
    }
    setSelection(selection);
}

void AnchorGrid::setSelection(BrandAnchor anchor) {
    selection_ = anchor;
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cells_[i]->setSelected(RawCases<BrandAnchor>::cases[i].first == anchor);
}

void AnchorGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(StudioStyle::primary(*this, 0.04));
    painter.drawRoundedRect(QRectF(rect()), 6, 6);
}

} // namespace orvane
