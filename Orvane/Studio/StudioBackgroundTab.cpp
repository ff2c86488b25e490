/*
 * Lets the person choose the background of the look, from swatches, color wells, a direction
 * slider or the pictures pane. The first three panes are built once and then shown or hidden,
 * while the pictures pane is made anew each time it is chosen. The controls built here send their
 * edits to the document through changeLook, and refresh() reads the look back to set selection
 * marks and show the rows that fit its kind. Swatches and their source lists are matched by index,
 * so both must keep the same order.
 */
#include "Orvane/Studio/StudioBackgroundTab.h"

#include "Orvane/Brand/BrandTitles.h"
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Studio/BackgroundSwatches.h"
#include "Orvane/Studio/ColorWell.h"
#include "Orvane/Studio/StudioPicturesPane.h"
#include "Orvane/Studio/StudioSlider.h"
#include "Orvane/Studio/StudioStyle.h"
#include "Orvane/Studio/SwatchButton.h"
#include "Orvane/Studio/WallpaperThumbnails.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneCore/Brand/BrandNumberText.h"
#include "OrvaneCore/Brand/StudioLookChanges.h"
#include "OrvaneCore/Brand/StudioLooks.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

namespace {

using BackgroundKind = BrandBackground::Kind;

// Swatches stand 8 points apart; each button keeps its ring's room on every side already.
constexpr int swatchGap = 8 - 2 * SwatchButton::ringRoom;

// Fills row by row: with 4 columns, the button at index 5 lands in row 1, column 1. The buttons
// have no parent yet and get the pane as theirs when the grid is added to its column.
QGridLayout* swatchGrid(int columns, const std::vector<SwatchButton*>& buttons) {
    auto* cells = new QGridLayout;
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(swatchGap);
    // Cells with a caption are taller: every swatch starts at its row's top, so a row's swatches stay level.
    for (int i = 0; i < int(buttons.size()); ++i)
        cells->addWidget(buttons[std::size_t(i)], i / columns, i % columns, Qt::AlignTop);
    // Equal stretch shares spare width evenly, so the columns do not bunch up at one side.
    for (int c = 0; c < columns; ++c) cells->setColumnStretch(c, 1);
    return cells;
}

QVBoxLayout* paneStack(QWidget* pane, int spacing) {
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

// A title with its controls at the trailing side, as a labelled row reads.
QWidget* wellRow(const QString& title, const std::vector<QWidget*>& content) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    auto* label = new QLabel(title);
    label->setFont(StudioStyle::font(12));
    line->addWidget(label);
    line->addStretch(1);
    for (QWidget* w : content) line->addWidget(w, 0, Qt::AlignVCenter);
    return row;
}

QString directionText(double value) { return QString::fromStdString(BrandNumberText::degrees(value, QLocale().name().toStdString())); }

} // namespace

StudioBackgroundTab::StudioBackgroundTab(StudioSidebar& sidebar, QWidget* parent) : QWidget(parent), sidebar_(sidebar) {
    setObjectName("StudioBackgroundTab");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The panes come first because the rest of the constructor relies on what they create: the
    // connection below needs fromImage_, and showPane() and refresh() use the panes, swatches,
    // wells and slider.
    gradientsPane_ = makeGradientsPane();
    paintingsPane_ = makePaintingsPane();
    colorsPane_ = makeColorsPane();
    for (QWidget* pane : {gradientsPane_, paintingsPane_, colorsPane_}) column->addWidget(pane);
    // The matching swatch shows the screenshot's colours once the window has found them.
    connect(&sidebar_.document(), &EditorDocument::paletteChanged, fromImage_, qOverload<>(&QWidget::update));
    showPane(sidebar_.backgroundTab());
    refresh();
}

// Swatch clicks and Shuffle come through here without a name for the change; the direction slider
// and the custom well call changeLook themselves and pass one.
void StudioBackgroundTab::change(const std::function<void(BrandPreset&)>& change) { sidebar_.document().changeLook(std::nullopt, change); }

QWidget* StudioBackgroundTab::makeGradientsPane() {
    auto* pane = new QWidget;
    QVBoxLayout* column = paneStack(pane, 12);
    // The closures below keep these plain pointers, so the sidebar and its document must outlive
    // the controls made here.
    StudioSidebar* sidebar = &sidebar_;
    EditorDocument* document = &sidebar_.document();

    std::vector<SwatchButton*> cells;
    // The painter reads the palette each time it paints, so a palette change needs no more than a
    // repaint. It reaches the button through this, because fromImage_ is assigned only after the
    // constructor has returned.
    fromImage_ = new SwatchButton(
        false, tr("From Image", "Studio background swatch"), 40,
        [document, this](QPainter& p, const QRectF& r) {
            BackgroundSwatches::paintMatching(p, r, document->palette(), fromImage_->devicePixelRatioF());
        },
        [this] { change(StudioLookChanges::matchingColors()); });
    cells.push_back(fromImage_);
    const std::vector<BrandBackground>& ready = StudioLooks::gradients();
    for (std::size_t i = 0; i < ready.size(); ++i) {
        // Each swatch's closures hold their own copy of the gradient, for painting as well as for
        // the click.
        const BrandBackground gradient = ready[i];
        auto* swatch = new SwatchButton(
            false, std::nullopt, 40,
            [gradient](QPainter& p, const QRectF& r) { BackgroundSwatches::paintGradient(p, r, gradient); },
            [this, gradient] { change(StudioLookChanges::readyMade(gradient)); });
        // These swatches have no caption, so the number is their only name for assistive tools; it
        // counts from 1.
        swatch->setAccessibleName(tr("Gradient %1", "Studio background swatch").arg(i + 1));
        gradients_.push_back(swatch);
        cells.push_back(swatch);
    }
    // Painting looks up the current background every time, and every click passes a new random
    // seed, even when the mesh is already selected.
    mesh_ = new SwatchButton(
        false, tr("Mesh", "Studio background swatch"), 40,
        [sidebar](QPainter& p, const QRectF& r) {
            const BrandBackground shown = sidebar->look().background;
            // The default blobs stand for the choice until the look has blobs of its own.
            BackgroundSwatches::paintMesh(p, r, shown.kind == BackgroundKind::mesh ? shown : StudioLooks::defaultMeshBackground());
        },
        [this] { change(StudioLookChanges::softBlobs(StudioLookChanges::randomSeed())); });
    cells.push_back(mesh_);
    column->addLayout(swatchGrid(4, cells));

    // Pointers to members let one loop make all three wells. The order matters: refresh() takes
    // wells_[2] to be the accent color.
    const std::pair<BrandColor BrandBackground::*, const char*> fields[] = {
        {&BrandBackground::color, "color"}, {&BrandBackground::endColor, "endColor"}, {&BrandBackground::accentColor, "accent"}};
    const QString names[] = {tr("Main color", "Studio color well"), tr("End color", "Studio color well"),
                             tr("Accent color", "Studio color well")};
    std::vector<QWidget*> shown;
    for (std::size_t i = 0; i < 3; ++i) {
        wells_.push_back(ColorWell::make(sidebar_.colorBinding(fields[i].first, fields[i].second), names[i]));
        shown.push_back(wells_.back());
    }
    colorsRow_ = wellRow(tr("Colors", "Studio background colors row"), shown);
    column->addWidget(colorsRow_);

    // The getter reads the look at each call, so direction_->refresh() can pick up an angle that
    // was changed elsewhere.
    NumberBinding angle{[sidebar] { return sidebar->look().background.angle; },
                        [document](double value) {
                            document->changeLook("angle", [value](BrandPreset& look) { look.background.angle = value; });
                        }};
    direction_ = new StudioSlider(tr("Direction", "Studio gradient"), angle, 0, 360, directionText);
    column->addWidget(direction_);
    return pane;
}

QWidget* StudioBackgroundTab::makePaintingsPane() {
    auto* pane = new QWidget;
    QVBoxLayout* column = paneStack(pane, 10);
    // landscapes_[i] stands for cases[i]; refresh() and requestLandscapes() both count on this
    // order.
    for (const auto& [wallpaper, raw] : RawCases<BrandWallpaper>::cases) {
        const BrandWallpaper landscape = wallpaper;
        landscapes_.push_back(new SwatchButton(
            false, BrandTitles::title(landscape), 62,
            [landscape](QPainter& p, const QRectF& r) { BackgroundSwatches::paintLandscape(p, r, landscape); },
            [this, landscape] { change(StudioLookChanges::paintedLandscape(landscape)); }));
    }
    column->addLayout(swatchGrid(2, landscapes_));
    shuffle_ = new QPushButton(Symbols::glyph("shuffle"), tr("Shuffle", "Studio painted landscape"));
    shuffle_->setFont(StudioStyle::font(11));
    shuffle_->setToolTip(tr("Paint the landscape with another placement", "Studio painted landscape"));
    connect(shuffle_, &QPushButton::clicked, this, [this] { change(StudioLookChanges::shuffle(StudioLookChanges::randomSeed())); });
    column->addWidget(shuffle_, 0, Qt::AlignLeft);
    return pane;
}

QWidget* StudioBackgroundTab::makeColorsPane() {
    auto* pane = new QWidget;
    QVBoxLayout* column = paneStack(pane, 12);
    for (const BrandColor& colour : StudioLooks::colors()) {
        auto* swatch = new SwatchButton(
            false, std::nullopt, 40, [colour](QPainter& p, const QRectF& r) { p.fillRect(r, BrandTitles::color(colour)); },
            [this, colour] { change(StudioLookChanges::plainColor(colour)); });
        // The name is the color in hex, so pure red would read #FF0000.
        swatch->setAccessibleName(BrandTitles::color(colour).name(QColor::HexRgb).toUpper());
        plainColors_.push_back(swatch);
    }
    column->addLayout(swatchGrid(4, plainColors_));
    StudioSidebar* sidebar = &sidebar_;
    EditorDocument* document = &sidebar_.document();
    // The well shows the background's main color whatever its kind, so with a gradient it shows
    // the gradient's first color. Picking a color here applies a plain color background.
    ColorBinding custom{[sidebar] { return sidebar->look().background.color; },
                        [document](const BrandColor& colour) {
                            document->changeLook("solid", StudioLookChanges::plainColor(colour));
                        }};
    custom_ = ColorWell::make(custom, tr("Custom color", "Studio color well"));
    column->addWidget(wellRow(tr("Custom", "Studio plain color well"), {custom_}));
    return pane;
}

// For the pictures choice the three tests below all fail, which hides every built pane before the
// new one is added.
void StudioBackgroundTab::showPane(StudioSidebar::BackgroundTab pane) {
    using Pane = StudioSidebar::BackgroundTab;
    gradientsPane_->setVisible(pane == Pane::gradients);
    paintingsPane_->setVisible(pane == Pane::paintings);
    colorsPane_->setVisible(pane == Pane::colors);
    // Each showing of the pictures starts from nothing: no prompt, no scenes, availability asked again.
    delete pictures_;
    // Deleting null does nothing, so the reset keeps the next call from deleting the same pane
    // twice.
    pictures_ = nullptr;
    if (pane == Pane::pictures) {
        pictures_ = new StudioPicturesPane(sidebar_.document(), sidebar_.brandKit());
        layout()->addWidget(pictures_);
    }
    // During construction the tab is not visible yet, so this request is skipped and showEvent
    // makes it instead.
    if (pane == Pane::paintings && isVisible()) requestLandscapes();
}

void StudioBackgroundTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Asks whether the paintings pane is the chosen one within this tab, regardless of the state
    // of the widgets around it.
    if (paintingsPane_->isVisibleTo(this)) requestLandscapes();
}

void StudioBackgroundTab::requestLandscapes() {
    for (std::size_t i = 0; i < landscapes_.size(); ++i) {
        SwatchButton* swatch = landscapes_[i];
        // The callback does not use the image it is given; it only has the swatch run its painter
        // again.
        WallpaperThumbnails::shared().request(RawCases<BrandWallpaper>::cases[i].first, swatch,
                                              [swatch](const QImage&) { swatch->update(); });
    }
}

void StudioBackgroundTab::refresh() {
    const BrandBackground b = sidebar_.look().background;
    fromImage_->setSelected(b.kind == BackgroundKind::matching);
    const std::vector<BrandBackground>& ready = StudioLooks::gradients();
    // Only the two colors are compared, not the angle, so a ready gradient stays selected after
    // its direction is turned.
    for (std::size_t i = 0; i < gradients_.size(); ++i)
        gradients_[i]->setSelected(b.kind == BackgroundKind::gradient && b.color == ready[i].color && b.endColor == ready[i].endColor);
    mesh_->setSelected(b.kind == BackgroundKind::mesh);
    // A gradient shows the main and end wells and the direction slider; a mesh shows all three
    // wells and no slider; other kinds show none of them.
    colorsRow_->setVisible(b.kind == BackgroundKind::gradient || b.kind == BackgroundKind::mesh);
    wells_[2]->setVisible(b.kind == BackgroundKind::mesh);
    direction_->setVisible(b.kind == BackgroundKind::gradient);
    direction_->refresh();
    for (std::size_t i = 0; i < landscapes_.size(); ++i)
        landscapes_[i]->setSelected(b.kind == BackgroundKind::wallpaper && b.wallpaper == RawCases<BrandWallpaper>::cases[i].first);
    // Shuffle changes a painted landscape, so it appears only once one has been chosen.
    shuffle_->setVisible(b.kind == BackgroundKind::wallpaper);
    const std::vector<BrandColor>& plain = StudioLooks::colors();
    // A custom color that equals none of the listed ones leaves every plain swatch unselected.
    for (std::size_t i = 0; i < plainColors_.size(); ++i) plainColors_[i]->setSelected(b.kind == BackgroundKind::solid && b.color == plain[i]);
    // The swatches and wells draw what the look holds when they paint.
    for (QWidget* w : findChildren<SwatchButton*>()) w->update();
}

} // namespace orvane
