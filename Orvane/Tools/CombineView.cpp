/*
 * Keeps the layout, spacing and background, and turns them into a preview, a hung picture or an
 * exported file. The setters update their control and call renderPreview, which starts work only
 * when the preview key has changed and the view is visible. Hanging and exporting first pass the
 * owner gate, then run detached. Each job gets copies of the files and settings, so later changes
 * in the window do not reach a job already started. Results come back in a second callback, which
 * updates the widgets and emits the signals.
 */
#include "Orvane/Tools/CombineView.h"

#include "Orvane/Tools/CombineExports.h"
#include "Orvane/Tools/CombineImages.h"
#include "Orvane/Tools/CombinePreview.h"
#include "Orvane/Tools/DetachedWork.h"
#include "Orvane/Tools/SegmentedPicker.h"
#include "OrvaneSystem/Imaging/ImageFiles.h"
#include "OrvaneSystem/Imaging/ImageWriteError.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace fs = std::filesystem;

namespace orvane {
namespace {

// The picker's titles are built from this array and its index is looked up here, so position and
// layout cannot drift apart.
constexpr CombineLayout layouts[] = {CombineLayout::vertical, CombineLayout::horizontal, CombineLayout::grid};
// The spacing slider moves in tenths of a pixel over 0 to 80.
constexpr int spacingSteps = 10, spacingMaximum = 80;
// Thumbnails for the preview and the GIF's frames; the hung picture is made at full size.
constexpr int previewPixels = 900, gifPixels = 1600;
constexpr double gifDelaySeconds = 0.8;

// The files that can be read, in order; the others are skipped.
std::vector<QImage> loadImages(const std::vector<fs::path>& files, int maxPixelSize, bool full) {
    // The result can be shorter than the file list, so an index here does not identify a file. It
    // is empty when nothing can be read, and combineImages then returns none.
    std::vector<QImage> images;
    for (const auto& file : files)
        if (auto image = loadImage(file, maxPixelSize, full)) images.push_back(std::move(*image));
    return images;
}

} // namespace

// Builds the controls but renders nothing: the view is not visible yet, and showEvent starts the
// first preview. The setters use the picker, slider, swatch and preview without null checks, so
// all of them have to be made here.
CombineView::CombineView(std::vector<fs::path> files, Actions actions, QWidget* parent)
    : QWidget(parent), files_(std::move(files)), actions_(std::move(actions)) {
    setMinimumSize(640, 520);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(14);
    column->setContentsMargins(18, 18, 18, 18);
    preview_ = new CombinePreview(this);
    column->addWidget(preview_, 1);
    column->addWidget(makeOptions());
    column->addWidget(makeButtons());
}

QWidget* CombineView::makeOptions() {
    auto* options = new QWidget(this);
    auto* row = new QHBoxLayout(options);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);

    QStringList titles;
    for (const CombineLayout layout : layouts) titles << combineLayoutTitle(layout);
    picker_ = new SegmentedPicker(titles, 240, options);
    connect(picker_, &SegmentedPicker::picked, this, [this](int index) { setCombineLayout(layouts[index]); });
    row->addWidget(picker_);

    auto* spacing = new QHBoxLayout;
    spacing->addWidget(new QLabel(tr("Spacing", "Combine option"), options));
    spacingSlider_ = new QSlider(Qt::Horizontal, options);
    spacingSlider_->setRange(0, spacingMaximum * spacingSteps);
    // Set before valueChanged is connected, so the initial value does not call setSpacing while
    // the controls are still being built. The default spacing of 16 is slider value 160.
    spacingSlider_->setValue(int(std::lround(spacing_ * spacingSteps)));
    spacingSlider_->setFixedWidth(120);
    connect(spacingSlider_, &QSlider::valueChanged, this, [this](int value) { setSpacing(double(value) / spacingSteps); });
    spacing->addWidget(spacingSlider_);
    row->addLayout(spacing);

    auto* colour = new QHBoxLayout;
    colour->addWidget(new QLabel(tr("Background", "Combine option"), options));
    backgroundButton_ = new QPushButton(options);
    backgroundButton_->setFixedSize(44, 24);
    backgroundButton_->setAccessibleName(tr("Background", "Combine option"));
    connect(backgroundButton_, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(background_, this, tr("Background", "Combine option"),
                                                     QColorDialog::ShowAlphaChannel);
        // A cancelled colour dialog returns an invalid colour. Without this check setBackground
        // would turn it into white.
        if (chosen.isValid()) setBackground(chosen);
    });
    colour->addWidget(backgroundButton_);
    row->addLayout(colour);
    row->addStretch(1);
    // Needs backgroundButton_ with its fixed size already set, as the swatch is measured from it.
    showBackground();
    return options;
}

QWidget* CombineView::makeButtons() {
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    auto* pdf = new QPushButton(tr("Export PDF…", "Combine button"), buttons);
    auto* gif = new QPushButton(tr("Export GIF…", "Combine button"), buttons);
    hangButton_ = new QPushButton(tr("Hang on the Strip", "Combine button"), buttons);
    hangButton_->setDefault(true);
    row->addWidget(pdf);
    row->addWidget(gif);
    row->addStretch(1);
    row->addWidget(hangButton_);
    connect(pdf, &QPushButton::clicked, this, &CombineView::exportPDF);
    connect(gif, &QPushButton::clicked, this, &CombineView::exportGIF);
    connect(hangButton_, &QPushButton::clicked, this, &CombineView::hangOnStrip);
    // Return hangs, as the default button of the window.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, hangButton_, &QPushButton::click);
    return buttons;
}

void CombineView::setCombineLayout(CombineLayout layout) {
    // The position in the array is the picker's index: horizontal gives 1.
    picker_->setCurrent(int(std::ranges::find(layouts, layout) - std::begin(layouts)));
    layout_ = layout;
    renderPreview();
}

void CombineView::setSpacing(double spacing) {
    spacing_ = std::clamp(spacing, 0.0, double(spacingMaximum));
    // Blocks the slider's own signal. Otherwise a spacing of 16.04 set from code would move the
    // slider to 160, and its handler would call back with 16.0 and overwrite the finer value.
    const QSignalBlocker quiet(spacingSlider_);
    spacingSlider_->setValue(int(std::lround(spacing_ * spacingSteps)));
    renderPreview();
}

void CombineView::setBackground(const QColor& colour) {
    // Drawn in sRGB; a colour that does not convert is white.
    const QColor rgb = colour.toRgb();
    background_ = rgb.isValid() ? rgb : QColor(Qt::white);
    showBackground();
    renderPreview();
}

// Paints the colour into the button's icon, 12 by 10 pixels smaller than the button, so 32x14 for
// 44x24. Tiles alternate by the parity of (x + y) / 5: (0, 0) is white, (5, 0) grey and (5, 5)
// white again.
void CombineView::showBackground() {
    QPixmap swatch(backgroundButton_->size() - QSize(12, 10));
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    // A checkerboard behind, so a translucent colour shows as such.
    for (int y = 0; y < swatch.height(); y += 5)
        for (int x = 0; x < swatch.width(); x += 5)
            painter.fillRect(x, y, 5, 5, ((x + y) / 5) % 2 ? QColor(204, 204, 204) : QColor(Qt::white));
    painter.fillRect(swatch.rect(), background_);
    painter.end();
    backgroundButton_->setIcon(swatch);
    backgroundButton_->setIconSize(swatch.size());
}

const std::optional<QImage>& CombineView::preview() const { return preview_->image(); }

// Joins everything the user can change about the preview into one string. Spacings of 16.0 and
// 16.9 give the same key, while the hung picture still uses the exact value. A new setting that
// affects the picture has to be added here, or changing it will not refresh the preview.
QString CombineView::previewKey() const {
    // Only the whole part of the spacing: moving the slider within one pixel does not render again.
    return QString::fromUtf8(toRaw(layout_)) + "-" + QString::number(std::trunc(spacing_), 'f', 0) + "-" +
           background_.name(QColor::HexArgb);
}

void CombineView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    renderPreview();
}

void CombineView::renderPreview() {
    const QString key = previewKey();
    // A hidden view returns before the key is recorded, so changes made while hidden are picked up
    // by showEvent. Recording it first would make that later call look already done.
    if (key == renderedKey_ || !isVisible()) return;
    renderedKey_ = key;
    ++previewRenders_;
    runDetached<std::optional<QImage>>(
        this,
        [files = files_, layout = layout_, background = background_, spacing = spacing_] {
            // Thumbnails with half the spacing: the preview is about half the size of the result.
            return combineImages(loadImages(files, previewPixels, false), layout, background, spacing / 2);
        },
        [this, key](std::optional<QImage> combined) {
            // Jobs may finish out of order. A result whose key is no longer the latest is dropped,
            // so an older picture cannot replace a newer one.
            if (renderedKey_ != key) return;
            // None keeps the progress showing: there is nothing to show yet or at all.
            if (combined) preview_->setImage(std::move(combined));
            emit previewChanged();
        });
}

void CombineView::hangOnStrip() {
    // The guarded pointer turns the callback into a no-op if the view has been destroyed by the
    // time the gate lets it through.
    QPointer<CombineView> self(this);
    throughOwnerGate(actions_.owner, [self] {
        if (self) self->hangNow();
    });
}

void CombineView::hangNow() {
    // The button's enabled state doubles as the busy flag: a second request is dropped while a
    // picture is being made. It is tested here, behind the gate, so two requests that both wait at
    // the gate still start one job.
    if (!hangButton_->isEnabled()) return;
    hangButton_->setEnabled(false);
    runDetached<std::optional<QImage>>(
        this,
        [files = files_, layout = layout_, background = background_, spacing = spacing_] {
            return combineImages(loadImages(files, 0, true), layout, background, spacing);
        },
        [this](std::optional<QImage> combined) {
            // Enabled again on failure too, since the window then stays open and the user can
            // retry.
            hangButton_->setEnabled(true);
            if (combined && actions_.hang) actions_.hang(*combined);
            emit hangFinished(combined.has_value());
            // This window goes, whichever window has the keys now.
            if (combined) window()->close();
        });
}

// A callback supplied in the actions replaces the dialog entirely. Otherwise the default name also
// supplies the suffix: "Orvane.pdf" makes "pdf" the ending added when the user types a name
// without one.
std::optional<fs::path> CombineView::askSaveURL(const QString& filter, const QString& name) {
    if (actions_.askSaveURL) return actions_.askSaveURL(filter, name);
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(QFileInfo(name).suffix());
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return fs::path(dialog.selectedFiles().front().toStdString());
}

void CombineView::exportPDF() {
    const auto destination = askSaveURL(tr("PDF document (*.pdf)", "Save dialog file type"), QStringLiteral("Orvane.pdf"));
    if (!destination) return;
    // Passes the files themselves rather than loaded images, so the reading happens inside
    // writePDF, within the detached job.
    runExport(*destination, [files = files_, to = *destination] { return writePDF(files, to); });
}

void CombineView::exportGIF() {
    const auto destination = askSaveURL(tr("GIF image (*.gif)", "Save dialog file type"), QStringLiteral("Orvane.gif"));
    if (!destination) return;
    // Loading sits inside the lambda so that decoding runs in the detached job and not in the
    // click handler.
    runExport(*destination, [files = files_, to = *destination] {
        return writeGIF(loadImages(files, gifPixels, false), to, gifDelaySeconds);
    });
}

void CombineView::runExport(const fs::path& destination, std::function<int()> write) {
    // After the save dialog: a lock may have come while it was open.
    QPointer<CombineView> self(this);
    throughOwnerGate(actions_.owner, [self, destination, write = std::move(write)] {
        if (self) self->writeNow(destination, write);
    });
}

// Runs the write and carries its outcome back as one number. ImageWriteError is turned into -1
// inside the job, so the second callback can report the failure. A count of 0 does not call
// writeFailed, but exportFinished is emitted either way.
void CombineView::writeNow(const fs::path& destination, std::function<int()> write) {
    runDetached<int>(
        this,
        [write = std::move(write)] {
            try {
                return write();
            } catch (const ImageWriteError&) {
                return -1;
            }
        },
        [this, destination](int written) {
            if (written < 0 && actions_.writeFailed) actions_.writeFailed(destination);
            emit exportFinished(written);
        });
}

} // namespace orvane
