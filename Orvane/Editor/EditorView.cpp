/*
 * Builds the editor window's content around one document and keeps its controls in step with it.
 * Controls change the document, whose signals lead to refresh, which sets the buttons, slider,
 * crop bar, sidebar and footer again from the document's values. Save and copy go through the
 * owner gate, then take a render job on the main thread, run it in the background and come back
 * through the application's event queue. The footer's working row is the shared busy mark for
 * save, copy and share. The constructor builds the widgets before the first refresh, which touches
 * nearly all of them.
 */
#include "Orvane/Editor/EditorView.h"

#include "Orvane/Editor/EditorCanvasView.h"
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorOutput.h"
#include "Orvane/Symbols/Symbols.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Brand/BrandLayout.h"
#include "OrvaneSystem/Imaging/ImageWriteError.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvane {

namespace {

// The tools' frames; the commands at the row's end are plain symbols, narrower, so the whole row
// fits beside the studio's sidebar in the window's width.
constexpr QSize editorButtonSize(26, 22), editorCommandSize(22, 22);

// One colour of the toolbar: a 16-point disc with a ring inside its edge, stronger when it is the
// document's colour. The button is the disc's width: the row's spacing sets the swatches apart.
class ColorSwatch final : public QAbstractButton {
public:
    ColorSwatch(QColor color, QString name, EditorDocument& document, QWidget* parent)
        : QAbstractButton(parent), color_(std::move(color)), document_(document) {
        setFixedSize(16, 22);
        setAccessibleName(name);
        setCursor(Qt::PointingHandCursor);
    }
    const QColor& color() const { return color_; }
    // Compared with the document at each paint rather than stored, so a swatch needs an update()
    // when the colour changes; refresh and pickColor both give it. QColor equality includes the
    // colour model, so the same shade held as HSV and as RGB does not match.
    bool isMarked() const { return document_.color() == color_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF disc(QPointF(width() / 2.0 - 8, height() / 2.0 - 8), QSizeF(16, 16));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        painter.drawEllipse(disc);
        const bool marked = isMarked();
        const double ring = marked ? 2 : 0.5;
        QColor ink = palette().windowText().color();
        ink.setAlphaF(marked ? 0.8f : 0.15f);
        painter.setPen(QPen(ink, ring));
        painter.setBrush(Qt::NoBrush);
        // Drawn half a pen's width inside the disc, because a pen straddles its path: the marked
        // ring of 2 moves in by 1 and covers the outer 2 points, the plain one of 0.5 moves in by
        // 0.25. Without this the ring would be clipped at the button's 16-point width.
        painter.drawEllipse(disc.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    }

private:
    QColor color_;
    EditorDocument& document_;
};

QFrame* editorDivider(Qt::Orientation orientation) {
    auto* line = new QFrame;
    line->setFrameShape(orientation == Qt::Vertical ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    if (orientation == Qt::Vertical) line->setFixedHeight(20);
    return line;
}

// What the footer says when Save, Copy and Share make something else than the canvas shows at its
// size: from the full picture of a working copy, or smaller than the look asks for.
QString outputNoteOf(const EditorDocument& document) {
    const QLocale locale;
    const QSize full = document.fullSize();
    const QImage& shown = document.original();
    QStringList lines;
    if (const auto& look = document.state().look) {
        const Size content = document.studioGeometry(*look).preparation.size;
        // Brings the canvas's geometry up to the size that will be written: a full picture 8000
        // wide shown as 4000 gives a scale of 2, so a content of 4200 × 3000 is tested as 8400 ×
        // 6000. An empty full size means there is no larger picture, and the scale is 1.
        const double scale = full.isEmpty() || shown.width() == 0 ? 1 : double(full.width()) / shown.width();
        if (BrandLayout(*look, {content.width * scale, content.height * scale}).outputReduced)
            lines << EditorView::tr("In this look the picture is made smaller: a look makes pictures of at most %1 "
                                    "pixels on the longer side and %2 megapixels.",
                                    "Editor footer")
                         .arg(locale.toString(qint64(BrandLayout::longestOutputSide)),
                              locale.toString(qint64(BrandLayout::mostOutputPixels / 1'000'000)));
    }
    if (!full.isEmpty())
        lines << EditorView::tr("A copy of %1 × %2 pixels is edited here; Save, Copy and Share make the picture from "
                                "its full %3 × %4 pixels.",
                                "Editor footer")
                     .arg(locale.toString(shown.width()), locale.toString(shown.height()), locale.toString(full.width()),
                          locale.toString(full.height()));
    return lines.join(QLatin1Char(' '));
}

QToolButton* editorSymbolButton(std::string_view symbol, const QString& help, QSize size = editorButtonSize) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setIcon(Symbols::glyph(symbol));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(size);
    button->setToolTip(help);
    button->setAccessibleName(help);
    return button;
}

} // namespace

EditorView::EditorView(EditorDocument& document, Output output, std::vector<std::pair<QColor, QString>> palette,
                       StudioParts studio, QWidget* parent)
    : QWidget(parent), document_(document), output_(std::move(output)), palette_(std::move(palette)) {
    setMinimumSize(1000, 620);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    sidebarHost_ = new QWidget;
    auto* sidebarLayout = new QVBoxLayout(sidebarHost_);
    sidebarLayout->setContentsMargins(0, 0, 0, 0);
    if (studio.sidebar) {
        // The studio's column comes a turn after the window, in the place kept for it: made and
        // shown with the rest, the two held the main thread 40 ms and more for a window opening.
        sidebarPending_ = true;
        sidebarHost_->setFixedWidth(studio.sidebarWidth);
        // The view is the timer's context object, so the call is dropped if the view goes away
        // first. The factory is copied into the closure because the studio argument may be gone by
        // then; the pending flag lets refresh keep the empty place visible meanwhile.
        QTimer::singleShot(0, this, [this, sidebarLayout, make = studio.sidebar] {
            sidebarPending_ = false;
            if (QWidget* sidebar = make(document_)) sidebarLayout->addWidget(sidebar);
            // Lifts the fixed width again so that the sidebar's own size limits decide; if the
            // factory gave no widget, the host's layout stays empty and the refresh below hides
            // it.
            sidebarHost_->setMinimumWidth(0);
            sidebarHost_->setMaximumWidth(QWIDGETSIZE_MAX);
            refresh();
        });
    }
    sidebarDivider_ = new QFrame;
    static_cast<QFrame*>(sidebarDivider_)->setFrameShape(QFrame::VLine);
    row->addWidget(sidebarHost_);
    row->addWidget(sidebarDivider_);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeToolbar());
    column->addWidget(makeCropBar());
    column->addWidget(editorDivider(Qt::Horizontal));
    column->addWidget(makeCanvasArea(studio), 1);
    column->addWidget(editorDivider(Qt::Horizontal));
    column->addWidget(makeFooter());
    row->addLayout(column, 1);

    // Ctrl stands for the Command key of the original shortcuts.
    auto* saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(saveKey, &QShortcut::activated, this, &EditorView::saveInOutputType);
    auto* copyKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    connect(copyKey, &QShortcut::activated, this, &EditorView::copyEdited);

    // The signals share one signature, so a list of pointers connects them in one loop. Each leads
    // to a full refresh, which must therefore set controls without writing their values back to
    // the document.
    for (auto signal : {&EditorDocument::stateChanged, &EditorDocument::toolChanged, &EditorDocument::colorChanged,
                        &EditorDocument::lineWidthChanged, &EditorDocument::showsStudioChanged,
                        &EditorDocument::cropRatioChanged})
        connect(&document_, signal, this, &EditorView::refresh);
    refresh();
}

EditorView::~EditorView() = default;

QWidget* EditorView::makeToolbar() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(4);

    QToolButton* beautify = editorSymbolButton("sidebar.left", tr("Show or hide Beautify", "Editor toolbar"));
    connect(beautify, &QToolButton::clicked, this, [this] { document_.setShowsStudio(!document_.showsStudio()); });
    row->addWidget(beautify);
    row->addWidget(editorDivider(Qt::Vertical));

    const QColor accent = palette().highlight().color();
    // One sheet for the bar, read once, rather than one per tool button: each sheet set on a
    // widget of its own is parsed and polished anew, a millisecond a button.
    bar->setStyleSheet(QStringLiteral("QToolButton[editorTool=\"true\"]:checked { background: rgba(%1, %2, %3, 64); "
                                      "border-radius: 5px; border: none; }")
                           .arg(accent.red())
                           .arg(accent.green())
                           .arg(accent.blue()));
    auto* group = new QButtonGroup(bar);
    group->setExclusive(true);
    // Buttons are stored in the order of this table, and refresh pairs tools_[i] with cases[i]; a
    // button added or left out here would shift the marks of those after it.
    for (const auto& [tool, raw] : RawCases<EditorTool>::cases) {
        QToolButton* button = editorSymbolButton(editorToolSymbol(tool), editorToolTitle(tool));
        button->setCheckable(true);
        // The bar's sheet selects on this property, so the tool buttons get the tint and the plain
        // commands do not.
        button->setProperty("editorTool", true);
        group->addButton(button);
        connect(button, &QToolButton::clicked, this, [this, tool] { document_.setTool(tool); });
        tools_.push_back(button);
        row->addWidget(button);
    }
    row->addWidget(editorDivider(Qt::Vertical));

    for (const auto& [color, name] : palette_) {
        auto* swatch = new ColorSwatch(color, name, document_, bar);
        connect(swatch, &QAbstractButton::clicked, this, [this, color] { pickColor(color); });
        swatches_.push_back(swatch);
        row->addWidget(swatch);
    }

    slider_ = new QSlider(Qt::Horizontal);
    slider_->setFixedWidth(80);
    slider_->setMinimum(1);
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        // Only a move of the slider sets the width: a fractional width shown rounded stays as it is.
        if (slider_->isSliderDown() || slider_->hasFocus()) document_.setLineWidth(value);
    });
    row->addWidget(slider_);
    row->addStretch(1);

    auto* variations = new QPushButton(Symbols::glyph("sparkles"), tr("Variations", "Editor toolbar"));
    variations->setToolTip(tr("See four looks to choose from", "Editor toolbar"));
    // Never narrower than its name: where a language names it at length, the window grows instead.
    variations->setMinimumWidth(variations->sizeHint().width());
    connect(variations, &QPushButton::clicked, this, &EditorView::toggleVariations);
    row->addWidget(variations);

    const auto command = [&](std::string_view symbol, const QString& help, std::function<void()> action) {
        QToolButton* button = editorSymbolButton(symbol, help, editorCommandSize);
        connect(button, &QToolButton::clicked, this, std::move(action));
        row->addWidget(button);
    };
    command("arrow.uturn.backward", tr("Undo", "Editor toolbar"), [this] { undo(); });
    command("arrow.uturn.forward", tr("Redo", "Editor toolbar"), [this] { redo(); });
    command("rotate.left", tr("Rotate left", "Editor toolbar"), [this] { document_.rotateLeft(); });
    command("rotate.right", tr("Rotate right", "Editor toolbar"), [this] { document_.rotateRight(); });
    command("arrow.left.and.right.righttriangle.left.righttriangle.right", tr("Flip horizontally", "Editor toolbar"),
            [this] { document_.flipHorizontally(); });
    command("arrow.up.and.down.righttriangle.up.righttriangle.down", tr("Flip vertically", "Editor toolbar"),
            [this] { document_.flipVertically(); });
    return bar;
}

QWidget* EditorView::makeCropBar() {
    cropBar_ = new QWidget;
    auto* row = new QHBoxLayout(cropBar_);
    row->setContentsMargins(12, 0, 12, 8);
    row->setSpacing(10);
    row->addWidget(new QLabel(tr("Ratio", "Editor crop bar")));
    ratio_ = new QComboBox;
    ratio_->addItem(tr("Free", "Editor crop ratio"), QVariant());
    ratio_->addItem(QStringLiteral("1:1"), 1.0);
    ratio_->addItem(QStringLiteral("4:3"), 4.0 / 3.0);
    ratio_->addItem(QStringLiteral("16:9"), 16.0 / 9.0);
    // activated is sent for a person's choice, not for the setCurrentIndex in refresh, so showing
    // a ratio does not set it again. Free carries an invalid QVariant, which becomes nullopt; the
    // others carry width over height, such as 1.333… for 4:3.
    connect(ratio_, &QComboBox::activated, this, [this](int index) {
        const QVariant value = ratio_->itemData(index);
        document_.setCropRatio(value.isValid() ? std::optional(value.toDouble()) : std::nullopt);
    });
    row->addWidget(ratio_);
    row->addWidget(new QLabel(tr("Pixels", "Editor crop bar")));
    cropWidth_ = new QLineEdit;
    cropWidth_->setPlaceholderText(tr("W", "Editor crop width"));
    cropWidth_->setFixedWidth(60);
    row->addWidget(cropWidth_);
    row->addWidget(new QLabel(QStringLiteral("×")));
    cropHeight_ = new QLineEdit;
    cropHeight_->setPlaceholderText(tr("H", "Editor crop height"));
    cropHeight_->setFixedWidth(60);
    row->addWidget(cropHeight_);
    auto* apply = new QPushButton(tr("Apply", "Editor crop bar"));
    connect(apply, &QPushButton::clicked, this, &EditorView::applyCropSize);
    row->addWidget(apply);
    auto* reset = new QPushButton(tr("Reset", "Editor crop bar"));
    connect(reset, &QPushButton::clicked, this, [this] { document_.resetCrop(); });
    row->addWidget(reset);
    row->addStretch(1);
    return cropBar_;
}

QWidget* EditorView::makeCanvasArea(const StudioParts& studio) {
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    canvas_ = new EditorCanvasView(document_);
    grid->addWidget(canvas_, 0, 0);
    // The studio's overlays lie over the canvas's lower edge, 14 points above it.
    overlays_ = new QWidget;
    auto* stack = new QVBoxLayout(overlays_);
    stack->setContentsMargins(0, 0, 0, 14);
    stack->setSpacing(10);
    if (studio.sensitivePill)
        if (QWidget* pill = studio.sensitivePill(document_)) stack->addWidget(pill, 0, Qt::AlignHCenter);
    if (studio.variationsTray) {
        // The tray's callback holds the view weakly and checks that the tray is open, since
        // toggleVariations flips: a second request to close would otherwise open it again.
        QPointer<EditorView> self(this);
        tray_ = studio.variationsTray(document_, [self] {
            if (self && self->showsVariations_) self->toggleVariations();
        });
        if (tray_) {
            tray_->hide();
            stack->addWidget(tray_, 0, Qt::AlignHCenter);
        }
    }
    if (studio.describeField)
        if (QWidget* field = studio.describeField(document_)) stack->addWidget(field, 0, Qt::AlignHCenter);
    // Shares the canvas's grid cell. It is added after the canvas and so lies above it in the
    // stacking order; being aligned, it takes its own size instead of covering the whole canvas.
    grid->addWidget(overlays_, 0, 0, Qt::AlignBottom | Qt::AlignHCenter);
    return area;
}

QWidget* EditorView::makeFooter() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 10, 10, 10);
    auto* notes = new QVBoxLayout;
    notes->setSpacing(2);
    auto* note = new QLabel(tr("The original stays untouched. Saving makes a new file next to it.", "Editor footer"));
    QFont small = note->font();
    // Eleven points against the interface's thirteen.
    small.setPointSizeF(std::max(7.0, small.pointSizeF() * 11 / 13));
    note->setFont(small);
    note->setForegroundRole(QPalette::PlaceholderText);
    notes->addWidget(note);
    outputNote_ = new QLabel;
    outputNote_->setFont(small);
    outputNote_->setWordWrap(true);
    outputNote_->hide();
    notes->addWidget(outputNote_);
    row->addLayout(notes, 1);

    // While the final image is drawn and written, off the main thread, the footer says so.
    workingRow_ = new QWidget;
    auto* working = new QHBoxLayout(workingRow_);
    working->setContentsMargins(0, 0, 0, 0);
    auto* busy = new QProgressBar;
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(60, 8);
    working->addWidget(busy);
    working_ = new QLabel;
    working_->setFont(small);
    working->addWidget(working_);
    // Its place is kept while hidden, so showing it does not lay the whole window out again.
    QSizePolicy keeps = workingRow_->sizePolicy();
    keeps.setRetainSizeWhenHidden(true);
    workingRow_->setSizePolicy(keeps);
    workingRow_->hide();
    row->addWidget(workingRow_);

    copy_ = new QPushButton(tr("Copy", "Editor button"));
    copy_->setToolTip(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C).toString(QKeySequence::NativeText));
    connect(copy_, &QPushButton::clicked, this, &EditorView::copyEdited);
    row->addWidget(copy_);

    // A copy, so that filling the gaps leaves output_ as it was. An alert, copy or gate the caller
    // did not give falls back to this view's own alert and copy and to the gate that saving uses.
    EditorShareButton::Actions actions = output_.share;
    QPointer<EditorView> self(this);
    if (!actions.alert) actions.alert = [self](const QString& message) { if (self) self->alert(message); };
    if (!actions.copy) actions.copy = [self] { if (self) self->copyEdited(); };
    if (!actions.owner) actions.owner = output_.owner;
    share_ = new EditorShareButton(document_, output_.shareDirectory, std::move(actions));
    // Sharing uses the same working row, so while a share is prepared a save or copy returns
    // early, also when it comes from the keyboard.
    connect(share_, &EditorShareButton::busyChanged, this, [this](bool busy) {
        if (busy) beginWork(tr("Preparing to share…", "Editor footer"));
        else endWork();
    });
    row->addWidget(share_);

    save_ = new QToolButton;
    save_->setText(tr("Save", "Editor button"));
    save_->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText));
    // The button's main part emits clicked and saves in the type worked out from the look and the
    // source; the arrow opens the menu, whose entries force one type.
    save_->setPopupMode(QToolButton::MenuButtonPopup);
    auto* types = new QMenu(save_);
    types->addAction(QStringLiteral("PNG"), this, [this] { this->save(ImageFileType::png()); });
    types->addAction(QStringLiteral("JPEG"), this, [this] { this->save(ImageFileType::jpeg()); });
    types->addAction(QStringLiteral("HEIC"), this, [this] { this->save(ImageFileType::heic()); });
    save_->setMenu(types);
    connect(save_, &QToolButton::clicked, this, &EditorView::saveInOutputType);
    row->addWidget(save_);
    return bar;
}

// isHidden tells whether the row itself was hidden, whereas isVisible is also false when the
// window is not on the screen. saveNow and copyNow depend on this: a non-empty text means that
// work is running.
QString EditorView::working() const { return workingRow_->isHidden() ? QString() : working_->text(); }

QString EditorView::outputNote() const { return outputNote_->isHidden() ? QString() : outputNote_->text(); }

// Disabling the buttons does not stop Ctrl+S and Ctrl+Shift+C, which reach the same methods; for
// those, the shown row is what makes saveNow and copyNow return. Each call needs an endWork, or
// the three commands stay disabled.
void EditorView::beginWork(const QString& what) {
    working_->setText(what);
    workingRow_->show();
    for (QWidget* command : std::initializer_list<QWidget*>{copy_, share_, save_}) command->setEnabled(false);
}

void EditorView::endWork() {
    workingRow_->hide();
    for (QWidget* command : std::initializer_list<QWidget*>{copy_, share_, save_}) command->setEnabled(true);
}

// at() throws std::out_of_range for an index outside the list; a negative one turns into a huge
// unsigned number and is refused the same way.
QAbstractButton* EditorView::toolButton(int index) const { return tools_.at(std::size_t(index)); }
QAbstractButton* EditorView::swatch(int index) const { return swatches_.at(std::size_t(index)); }

void EditorView::refresh() {
    const EditorTool tool = document_.tool();
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so the old button
    // is released only when the new one is checked. The loop gives the same result whichever of
    // the two comes first.
    for (std::size_t i = 0; i < tools_.size(); ++i) tools_[i]->setChecked(RawCases<EditorTool>::cases[i].first == tool);
    cropBar_->setVisible(tool == EditorTool::crop);
    for (QAbstractButton* swatch : swatches_) swatch->update();
    const double width = document_.lineWidth();
    {
        // Without the blocker, a focused slider would write the rounded value back: a width of 2.6
        // is shown as 3, and the document would become 3. The range grows with the width, so the
        // value is not cut at the upper end: a width of 6 leaves the maximum at 24, 10 makes it
        // 30.
        const QSignalBlocker quiet(slider_);
        slider_->setMaximum(int(std::ceil(std::max(24.0, 3 * width))));
        slider_->setValue(int(std::round(width)));
    }
    const std::optional<double> ratio = document_.cropRatio();
    // Index 0 is Free, and the search starts at 1 because that entry's data is no number. The
    // tolerance absorbs rounding in the quotients; a ratio that is not in the list, such as 1.5,
    // shows as Free.
    int chosen = 0;
    for (int i = 1; i < ratio_->count(); ++i)
        if (ratio && std::abs(ratio_->itemData(i).toDouble() - *ratio) < 1e-9) chosen = i;
    ratio_->setCurrentIndex(chosen);
    // A pending sidebar counts as present, so its place is already there in the first layout;
    // afterwards an empty host layout means that there is no sidebar to show.
    const bool studio = document_.showsStudio() && (sidebarPending_ || sidebarHost_->layout()->count() > 0);
    sidebarHost_->setVisible(studio);
    sidebarDivider_->setVisible(studio);
    // At least what the toolbar needs beside the sidebar: a language that names the tools at
    // length widens the window rather than lay them over one another.
    layout()->activate();
    setMinimumSize(std::max(1000, layout()->totalMinimumSize().width()), 620);
    const QString note = outputNoteOf(document_);
    outputNote_->setText(note);
    outputNote_->setVisible(!note.isEmpty());
    // The look's picture and logo are kept loaded while that look is the state's.
    const auto& look = document_.state().look;
    // An optional inside an optional: the outer one is empty until the first refresh, so that one
    // makes the load call even when the state has no look. The value is stored before the call, so
    // a refresh set off by it finds the two equal and does not load again.
    if (!loadedLook_ || *loadedLook_ != look) {
        loadedLook_ = look;
        document_.loadLookPictures(look);
    }
    canvas_->update();
}

void EditorView::pickColor(const QColor& color) {
    document_.setColor(color);
    if (const auto selected = document_.selection()) document_.edit(EditorDocument::recolorAnnotation(*selected, color));
    for (QAbstractButton* swatch : swatches_) swatch->update();
}

void EditorView::undo() { document_.undoManager().undo(); }

void EditorView::redo() { document_.undoManager().redo(); }

// A document without a look is given one before the tray appears. Since the method flips the flag,
// a caller that means to close must check showsVariations_ first, as the tray's callback does.
void EditorView::toggleVariations() {
    if (!document_.state().look) document_.applyLook(BrandPreset::named(""));
    showsVariations_ = !showsVariations_;
    if (tray_) tray_->setVisible(showsVariations_);
}

std::optional<double> EditorView::readCropNumber(const QString& text) {
    // Digits with at most one point and an optional exponent: no blanks, commas, "nan", "inf" or
    // hexadecimal, which would reach the crop's rounding as numbers no image has.
    static const QRegularExpression form(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    const std::string digits = text.toStdString();
    double value = 0;
    // from_chars takes a leading minus but not a plus, so a plus is stepped over: "+1.5e3" reads
    // as 1500. The pattern has already refused an empty string, which front() needs. "1e999" fits
    // the pattern but fails here as out of range.
    const char* begin = digits.data() + (digits.front() == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Both fields have to read as numbers, or the crop stays as it is.
void EditorView::applyCropSize() {
    const auto w = readCropNumber(cropWidth_->text());
    if (!w) return;
    const auto h = readCropNumber(cropHeight_->text());
    if (!h) return;
    const QImage& shown = document_.original();
    const QSize full = document_.fullSize();
    // The sizes are the saved picture's pixels: a working copy's crop is that much smaller.
    const double sx = full.isEmpty() ? 1 : double(shown.width()) / full.width();
    const double sy = full.isEmpty() ? 1 : double(shown.height()) / full.height();
    // With a full picture of 8000 × 6000 and a working copy of 4000 × 3000, an entry of 2000 ×
    // 1000 becomes 1000 × 500 here. An existing crop keeps its top-left corner; without one the
    // new crop is centred, in this example at 1500, 1250.
    const QSizeF size(*w * sx, *h * sy);
    const auto& crop = document_.state().crop;
    const QPointF origin = crop ? crop->topLeft()
                                : QPointF((shown.width() - size.width()) * 0.5, (shown.height() - size.height()) * 0.5);
    document_.setCrop(QRectF(origin, size));
}

void EditorView::saveInOutputType() { saveAs(std::nullopt); }

void EditorView::save(const ImageFileType& type) { saveAs(type); }

// chosen is empty for the main button and Ctrl+S, leaving the type to the background job. The view
// is held weakly, so nothing is saved if it is gone by the time the gate runs the action.
void EditorView::saveAs(const std::optional<ImageFileType>& chosen) {
    QPointer<EditorView> self(this);
    throughOwnerGate(output_.owner, [self, chosen] {
        if (self) self->saveNow(chosen);
    });
}

void EditorView::saveNow(const std::optional<ImageFileType>& chosen) {
    // A second Save while the first is written would leave two files for one edit; the commands
    // wait for each other.
    if (!working().isEmpty()) return;
    saving_ = true;
    beginWork(tr("Saving…", "Editor footer"));
    QPointer<EditorView> self(this);
    // What the job needs is taken from the document here, on the main thread, and carried in the
    // closure, so the closure's own code reads neither the document nor the widgets. self travels
    // along but is only looked at back on the main thread.
    runInBackground([self, render = document_.renderJob(), source = document_.sourceURL(), chosen,
                     hasLook = document_.state().look.has_value(), desktop = output_.desktop] {
        std::optional<std::filesystem::path> written;
        QString problem;
        // A final image that cannot be drawn saves nothing and says nothing.
        if (const std::optional<QImage> image = render()) {
            try {
                // The type database is read on its first use, which takes a while.
                const ImageFileType type = chosen.value_or(EditorOutput::outputType(hasLook, source));
                written = EditorOutput::save(*image, source, type, desktop);
            } catch (const ImageWriteError& error) {
                // The error's own words are English; the alert names the file in the user's.
                problem =
                    tr("The file “%1” could not be saved.", "Alert when the edited image cannot be written")
                        .arg(QString::fromStdString(error.file().filename().string()));
            }
        }
        // Queued on the application rather than the view, since the view may be deleted during the
        // write. The closure runs on the main thread, where checking the pointer and then using
        // the view cannot race with its deletion.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, written, problem] {
                if (!self) return;
                self->saving_ = false;
                // The commands come back before the alert, because the fallback message box blocks
                // until it is closed. saveFailed goes out before the alert so that its listeners
                // need not wait for it either.
                self->endWork();
                if (!problem.isEmpty()) {
                    emit self->saveFailed(problem);
                    self->alert(problem);
                    return;
                }
                if (written && self->output_.onSave) self->output_.onSave(*written);
            },
            Qt::QueuedConnection);
    });
}

void EditorView::copyEdited() {
    QPointer<EditorView> self(this);
    throughOwnerGate(output_.owner, [self] {
        if (self) self->copyNow();
    });
}

// Follows the same path as saveNow, but writes no file: the drawn image is moved to the main
// thread and handed to onCopy there. A render without a result just ends the work.
void EditorView::copyNow() {
    if (!working().isEmpty()) return;
    beginWork(tr("Copying…", "Editor footer"));
    QPointer<EditorView> self(this);
    runInBackground([self, render = document_.renderJob()] {
        std::optional<QImage> image = render();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, image = std::move(image)] {
                if (!self) return;
                self->endWork();
                if (image && self->output_.onCopy) self->output_.onCopy(*image);
            },
            Qt::QueuedConnection);
    });
}

void EditorView::alert(const QString& message) {
    if (output_.alert) return output_.alert(message);
    QMessageBox::warning(this, windowTitle(), message);
}

} // namespace orvane
