#pragma once
#include "OrvaneCore/Brand/BrandAnchor.h"

#include <QWidget>

#include <array>
#include <functional>

namespace orvane {

class StudioButton;

// A 3 × 3 grid of small squares, one per anchor of the look (top row first, left column first),
// the chosen one filled with the accent colour; 62 × 62 points. Each cell is named by its anchor's
// title. The grid reports the clicked anchor; the owner sets the selection from the look.
class AnchorGrid final : public QWidget {
    Q_OBJECT
public:
    static constexpr int cellSize = 16, spacing = 3, padding = 4;
    static constexpr int side = 3 * cellSize + 2 * spacing + 2 * padding;

    AnchorGrid(BrandAnchor selection, std::function<void(BrandAnchor)> action, QWidget* parent = nullptr);

    void setSelection(BrandAnchor anchor);
    BrandAnchor selection() const { return selection_; }
    // The cell in a row and column, both from 0.
    StudioButton* cell(int row, int column) const { return cells_.at(std::size_t(3 * row + column)); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<StudioButton*, 9> cells_{};
    BrandAnchor selection_;
};

} // namespace orvane
