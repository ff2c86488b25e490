/*
 * Builds the controls for the canvas settings and ties them to the look in two directions. A
 * control writes through the document's changeLook() or through a binding from the sidebar, and
 * refresh() reads the look back into the tiles, grid, slider and switch. The constructor ends with
 * refresh(), so the controls start from the look the sidebar holds then.
 */
#include "Orvane/Studio/StudioCanvasTab.h"

#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Studio/AnchorGrid.h"
#include "Orvane/Studio/AspectTile.h"
#include "Orvane/Studio/StudioHeading.h"
#include "Orvane/Studio/StudioSidebar.h"
#include "Orvane/Studio/StudioSlider.h"
#include "Orvane/Studio/StudioStyle.h"
#include "Orvane/Studio/StudioValueLabels.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orvane {

namespace {

// A title with its hint under it in the secondary colour, at ten points whatever the tab's size.
QWidget* hintedTitle(const QString& title, const QString& hint) {
    // The box starts without a parent; the row layout it is added to hands it to the tab.
    auto* box = new QWidget;
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    auto* heading = new QLabel(title);
    heading->setFont(StudioStyle::font(12));
    lines->addWidget(heading);
    auto* note = new QLabel(hint);
    note->setFont(StudioStyle::font(10));
    note->setWordWrap(true);
    QPalette p = note->palette();
    p.setColor(QPalette::WindowText, StudioStyle::secondary(*note));
    note->setPalette(p);
    lines->addWidget(note);
    return box;
}

} // namespace

StudioCanvasTab::StudioCanvasTab(StudioSidebar& sidebar, QWidget* parent) : QWidget(parent), sidebar_(sidebar) {
    setFont(StudioStyle::font(12));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    EditorDocument& document = sidebar.document();

    // Fills a grid row by row: with 4 columns, the tile at index 5 lands in row 1, column 1. Each
    // tile is also appended to tiles_, so the order of the calls below sets the order tiles()
    // promises. The callbacks refer to the document long after the constructor returns, so it must
    // outlive their use.
    auto grid = [&](const auto& aspects, int columns) {
        auto* layout = new QGridLayout;
        layout->setHorizontalSpacing(6);
        layout->setVerticalSpacing(6);
        for (int c = 0; c < columns; ++c) layout->setColumnStretch(c, 1);
        int at = 0;
        for (BrandAspect aspect : aspects) {
            auto* tile = new AspectTile(aspect, false, [&document, aspect] {
                document.changeLook(std::nullopt, [aspect](BrandPreset& look) { look.aspect = aspect; });
            });
            // An explicit minimum overrides the tile's own size hint, so the equally stretched
            // columns can shrink with a narrow sidebar.
            tile->setMinimumWidth(10);
            layout->addWidget(tile, at / columns, at % columns);
            tiles_.push_back(tile);
            ++at;
        }
        return layout;
    };
    column->addLayout(grid(BrandAspects::shapes, 4));
    column->addWidget(new StudioHeading(tr("Social", "Studio canvas")));
    column->addLayout(grid(BrandAspects::socialSizes, 3));

    auto* placementRow = new QHBoxLayout;
    placementRow->addWidget(hintedTitle(tr("Placement", "Studio canvas"), tr("When the size is wider or taller than the image.")),
                            1, Qt::AlignTop);
    placement_ = new AnchorGrid(sidebar.look().placement, [&document](BrandAnchor anchor) {
        document.changeLook(std::nullopt, [anchor](BrandPreset& look) { look.placement = anchor; });
    });
    placementRow->addWidget(placement_, 0, Qt::AlignTop);
    column->addLayout(placementRow);

    auto* balanceRow = new QHBoxLayout;
    QWidget* balanceTitle =
        hintedTitle(tr("Balance margins", "Studio canvas"), tr("Trims empty space so opposite sides match."));
    balanceRow->addWidget(balanceTitle, 1);
    balance_ = new SwitchToggle;
    // The visible title is a separate label, so the switch needs the words itself.
    balance_->setAccessibleName(tr("Balance margins", "Studio canvas"));
    connect(balance_, &QAbstractButton::toggled, this, [&document](bool on) {
        document.changeLook(std::nullopt, [on](BrandPreset& look) { look.autoBalance = on; });
    });
    balanceRow->addWidget(balance_, 0, Qt::AlignTop);
    column->addLayout(balanceRow);

    inner_ = new StudioSlider(tr("Inner margin", "Studio canvas"), sidebar.numberBinding(&BrandPreset::innerMargin, "inner"),
                              BrandPreset::innerMarginRange.lower, BrandPreset::innerMarginRange.upper,
                              StudioValueLabels::wholeNumber);
    column->addWidget(inner_);
    refresh();
}

void StudioCanvasTab::refresh() {
    const BrandPreset look = sidebar_.look();
    for (AspectTile* tile : tiles_) tile->setSelected(tile->aspect() == look.aspect);
    placement_->setSelection(look.placement);
    inner_->refresh();
    // setChecked() emits toggled when the value changes, and that handler writes to the document.
    // Without the blocker, showing a look with autoBalance on while the switch is off would count
    // as a change by the user.
    const QSignalBlocker quiet(balance_);
    balance_->setChecked(look.autoBalance);
}

} // namespace orvane
