/*
 * Edits one look through a column of controls and previews it on a sample picture. Controls go
 * through edit(), which changes the held look, hands it to the write callback at once and starts a
 * short timer; render() then draws on the kit's worker and the result comes back to the main
 * thread. Showing the editor loads the sample, and the first drawing waits for it. Two run
 * counters let late results be recognised and dropped. When a change alters which rows apply, the
 * section is rebuilt around the same preview box.
 */
#include "Orvane/Brand/BrandPresetEditor.h"

#include "Orvane/Brand/BrandKitFeature.h"
#include "Orvane/Brand/BrandRenderer.h"
#include "Orvane/Brand/BrandTitles.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneCore/Brand/BrandNumberText.h"
#include "OrvaneSystem/Imaging/ImageFiles.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <random>

namespace orvane {

namespace {

// Sliders move in hundredths of their shown value, so a drag reads as continuous.
constexpr double sliderSteps = 100;

// Read at each use, so number texts follow the application's default locale at that moment.
std::string localeName() {
    return QLocale().name().toStdString();
}

// Takes the value as the slider shows it and passes on a fraction: 12.5 becomes 0.125. Degrees
// below are passed on unscaled.
QString percentText(double value) {
    return QString::fromStdString(BrandNumberText::percent(value / 100, localeName()));
}
QString degreesText(double value) {
    return QString::fromStdString(BrandNumberText::degrees(value, localeName()));
}

QString fileName(const std::string& path) {
    return QString::fromStdString(std::filesystem::path(path).filename().string());
}

// The preview box: a faint rounded ground with the drawing fitted inside, or a spinner until one
// arrives.
class PreviewBox final : public QWidget {
  public:
    explicit PreviewBox(QWidget* parent) : QWidget(parent) {
        setObjectName("BrandPreview");
        // This class has no Q_OBJECT of its own, so the text is looked up under the editor's
        // translation context by name.
        setAccessibleName(QCoreApplication::translate("BrandPresetEditor", "Preview"));
        setFixedHeight(230);
        spinner_ = new QProgressBar(this);
        // An empty range turns the progress bar into a busy indicator without a percentage.
        spinner_->setRange(0, 0);
        spinner_->setTextVisible(false);
        spinner_->setFixedSize(48, 6);
    }
    // No image becomes a null QImage, which both brings the spinner back and makes the paint step
    // stop after the ground.
    void setImage(const std::optional<QImage>& image) {
        image_ = image.value_or(QImage());
        spinner_->setVisible(image_.isNull());
        update();
    }
    QWidget* spinner() const { return spinner_; }

  protected:
    void resizeEvent(QResizeEvent*) override {
        // Centres the spinner by hand, as the box has no layout: at a width of 648 its left edge
        // is (648 - 48) / 2 = 300.
        spinner_->move((width() - spinner_->width()) / 2, (height() - spinner_->height()) / 2);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(12, 12, -12, -12);
        QPainterPath ground;
        ground.addRoundedRect(box, 8, 8);
        QColor tint = SettingsStyle::primaryText();
        tint.setAlphaF(0.05f);
        painter.fillPath(ground, tint);
        if (image_.isNull()) return;
        // The drawing keeps 10 points clear of the ground, which is itself inset by 12, so of the
        // 230 points of height 186 remain. A 1200 by 760 picture in a room 600 wide is limited by
        // height and becomes about 294 by 186, centred.
        const QRectF room = box.adjusted(10, 10, -10, -10);
        QSizeF fitted = QSizeF(image_.size()).scaled(room.size(), Qt::KeepAspectRatio);
        const QRectF target(room.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image_);
    }

  private:
    QImage image_;
    QProgressBar* spinner_ = nullptr;
};

} // namespace

BrandPresetEditor::BrandPresetEditor(BrandKitFeature& kit, BrandPreset preset,
                                     std::function<void(const BrandPreset&)> write, QWidget* parent)
    : QWidget(parent), kit_(kit), preset_(std::move(preset)), write_(std::move(write)) {
    setObjectName("BrandPresetEditor");
    pause_ = new QTimer(this);
    // Each start() begins the 120 ms again, so a drag whose steps come closer together than that
    // leads to one drawing after it rests, not one per step.
    pause_->setSingleShot(true);
    pause_->setInterval(120);
    connect(pause_, &QTimer::timeout, this, &BrandPresetEditor::render);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    // Made once, before the first rebuild(), which places this same box in every section it
    // builds.
    previewArea_ = new PreviewBox(this);
    rebuild();
}

BrandPresetEditor::~BrandPresetEditor() = default;

bool BrandPresetEditor::renderPending() const {
    return pause_->isActive();
}

void BrandPresetEditor::showEvent(QShowEvent* event) {
    // Loaded at every showing, because hiding made earlier loads stale and the newest picture may
    // be a different one by now. A sample from an earlier showing stays usable until the new one
    // arrives.
    loadSample();
    QWidget::showEvent(event);
}

void BrandPresetEditor::hideEvent(QHideEvent* event) {
    // Work under way finishes, but its result no longer reaches this editor.
    pause_->stop();
    // Raising the counters is what makes running work stale: a load started as run 4 finds 5 on
    // its return and is dropped.
    ++sampleRun_;
    ++renderRun_;
    QWidget::hideEvent(event);
}

// Paints a plain page with bars for text and a coloured button, for when there is no picture to
// show. It touches no editor state, so the worker can call it; none is returned when the image
// cannot be allocated.
std::optional<QImage> BrandPresetEditor::makeSampleImage() {
    QImage sample(1200, 760, QImage::Format_RGBA8888_Premultiplied);
    if (sample.isNull()) return std::nullopt;
    const auto grey = [](double level) { return QColor::fromRgbF(float(level), float(level), float(level)); };
    sample.fill(grey(0.97));
    QPainter painter(&sample);
    // The bars are placed from the bottom edge up, as lines of text read above a button.
    const auto fromBottom = [&](double x, double y, double width, double height) {
        // Turns a distance from the bottom into Qt's top-down coordinates: the bar at 600 with
        // height 34 starts at 760 - 600 - 34 = 126, the button at 760 - 80 - 60 = 620.
        return QRectF(x, sample.height() - y - height, width, height);
    };
    // Pairs of distance from the bottom and width, topmost bar first.
    static constexpr std::pair<int, int> bars[] = {{600, 620}, {500, 900}, {400, 760}, {300, 840}, {200, 480}};
    for (const auto& [y, width] : bars)
        painter.fillRect(fromBottom(80, y, width, 34), grey(0.86));
    painter.fillRect(fromBottom(80, 80, 220, 60), QColor(255, 200, 130));
    return sample;
}

void BrandPresetEditor::loadSample() {
    // Asked for here and not inside the job, because the kit belongs to the main thread; the job
    // gets just the path.
    const std::optional<std::filesystem::path> newest = kit_.samplePicture();
    const int run = ++sampleRun_;
    // The editor may be deleted while the job waits or runs. The worker merely carries this
    // guarded pointer along, and it is tested back on the main thread, where widgets are deleted.
    QPointer<BrandPresetEditor> self(this);
    kit_.startJob([self, run, newest] {
        std::optional<QImage> image = newest ? loadImage(*newest, 1200, false) : std::nullopt;
        // The drawn page stands in both when the strip offers no picture and when the offered one
        // cannot be read.
        if (!image) image = makeSampleImage();
        // Posted to the application object, not to the editor, so the delivery does not depend on
        // the editor still existing; the handler checks that itself.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, run, image = std::move(image)] {
                if (!self || run != self->sampleRun_ || !image) return;
                self->source_ = image;
                // Goes through the timer instead of drawing directly, so a sample arriving in the
                // middle of an edit shares that edit's drawing.
                self->pause_->start();
            },
            Qt::QueuedConnection);
    });
}

void BrandPresetEditor::render() {
    if (!source_) return;
    // Starting a drawing outdates the one before: if run 7 returns after run 8 has started, it no
    // longer matches the counter.
    const int run = ++renderRun_;
    ++rendersStarted_;
    QPointer<BrandPresetEditor> self(this);
    // The job gets its own copies of picture and look, so edits made while it draws do not reach
    // the data it reads.
    kit_.startJob([self, run, source = *source_, look = preset_] {
        std::optional<QImage> drawn = renderBrandLook(source, look);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, run, drawn = std::move(drawn)] {
                // An older drawing that finishes late is dropped.
                if (!self || run != self->renderRun_) return;
                self->preview_ = drawn;
                self->showPreview();
            },
            Qt::QueuedConnection);
    });
}

void BrandPresetEditor::showPreview() {
    // The cast relies on the constructor having made previewArea_ a PreviewBox.
    static_cast<PreviewBox*>(previewArea_)->setImage(preview_);
}

// The one way by which controls change the look. A change that leaves the look equal is neither
// written nor drawn, so choosing the current entry again costs nothing. rowsChange must be true
// when the change adds, removes or relabels rows.
void BrandPresetEditor::edit(const std::function<void(BrandPreset&)>& change, bool rowsChange) {
    const BrandPreset before = preset_;
    change(preset_);
    if (preset_ == before) return;
    if (write_) write_(preset_);
    // Without a sample there is nothing to draw yet; its arrival starts the timer, and render()
    // then takes the look as it is at that time.
    if (source_) pause_->start();
    // Rebuilding waits for the event loop because the caller is often a signal handler of a
    // control in the very section being replaced. With this as context, the call is dropped if the
    // editor is deleted first.
    if (rowsChange) QTimer::singleShot(0, this, [this] { rebuild(); });
}

void BrandPresetEditor::rebuild() {
    // The preview box is passed into the new section before the old one is let go, so it outlives
    // the rebuild and keeps its picture.
    std::vector<QWidget*> widgets{previewArea_};
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    widgets.push_back(divider);
    for (QWidget* row : rows())
        widgets.push_back(row);
    auto* section =
        new SettingsSection(tr("Edit “%1”").arg(QString::fromStdString(preset_.name)), widgets, this);
    if (section_) {
        column_->replaceWidget(section_, section);
        section_->deleteLater();
    } else {
        column_->addWidget(section);
    }
    section_ = section;
    // Hands the last drawing to the box again, which also sets whether the spinner shows; before
    // the first drawing that means it does.
    showPreview();
}

// The list depends on two parts of the look: the background kind and whether a logo is set.
// Controls that change either ask edit() for a rebuild.
std::vector<QWidget*> BrandPresetEditor::rows() {
    using Kind = BrandBackground::Kind;
    std::vector<QWidget*> out;
    out.push_back(textRow(tr("Name"), tr("Name"), &BrandPreset::name, true));
    std::vector<std::pair<QString, int>> kinds;
    // Enum values travel as plain ints in the combo box and are cast back when stored, so picker()
    // can serve different enums.
    for (const auto& [kind, raw] : RawCases<Kind>::cases)
        kinds.emplace_back(BrandTitles::title(kind), int(kind));
    auto* background = picker(tr("Background"), kinds, int(preset_.background.kind),
                              [](BrandPreset& p, int kind) { p.background.kind = Kind(kind); });
    background->setObjectName("BrandBackgroundRow");
    out.push_back(background);
    // Just the fields the kind uses get rows; the rest keep their values in the look. Going from
    // gradient to solid and back therefore brings the old end colour and angle back.
    switch (preset_.background.kind) {
    case Kind::solid:
        out.push_back(
            new SettingsRow(tr("Color"), std::nullopt, true, colorWells({&BrandBackground::color})));
        break;
    case Kind::gradient:
        out.push_back(new SettingsRow(tr("Colors"), std::nullopt, true,
                                      colorWells({&BrandBackground::color, &BrandBackground::endColor})));
        out.push_back(sliderRow(tr("Direction"), 0, 360, preset_.background.angle, degreesText,
                                [](BrandPreset& p, double v) { p.background.angle = v; }));
        break;
    case Kind::image:
        out.push_back(pictureRow());
        break;
    case Kind::mesh: {
        auto* wells =
            colorWells({&BrandBackground::color, &BrandBackground::endColor, &BrandBackground::accentColor});
        auto* shuffle = new QPushButton(tr("Shuffle"), wells);
        shuffle->setObjectName("BrandShuffle");
        connect(shuffle, &QPushButton::clicked, this, [this] {
            // Never 0, which the blobs would read as no seed.
            std::random_device device;
            // Drawn over the full 64-bit range from 1 upward, so a repeat of the current seed,
            // which would leave the look unchanged, is very unlikely.
            std::uniform_int_distribution<std::uint64_t> draw(1, std::numeric_limits<std::uint64_t>::max());
            edit([&](BrandPreset& p) { p.background.seed = draw(device); });
        });
        wells->layout()->addWidget(shuffle);
        out.push_back(new SettingsRow(tr("Colors"), std::nullopt, true, wells));
        break;
    }
    case Kind::wallpaper: {
        std::vector<std::pair<QString, int>> paintings;
        for (const auto& [painting, raw] : RawCases<BrandWallpaper>::cases)
            paintings.emplace_back(BrandTitles::title(painting), int(painting));
        out.push_back(picker(tr("Painting"), paintings, int(preset_.background.wallpaper),
                             [](BrandPreset& p, int v) { p.background.wallpaper = BrandWallpaper(v); }));
        break;
    }
    case Kind::matching:
        out.push_back(
            new SettingsRow(tr("Colors"), tr("Taken from each image when it is beautified."), true, nullptr));
        break;
    }
    // Margin, corner radius and logo size are held in the units the slider shows. Shadow and logo
    // opacity are not: they pass through percent() on the way in and fraction() on the way out,
    // and the two calls must stay paired.
    out.push_back(sliderRow(tr("Margin"), 0, 30, preset_.padding, percentText,
                            [](BrandPreset& p, double v) { p.padding = v; }));
    out.push_back(sliderRow(tr("Corner radius"), 0, 12, preset_.cornerRadius, percentText,
                            [](BrandPreset& p, double v) { p.cornerRadius = v; }));
    out.push_back(sliderRow(tr("Shadow"), 0, 100, BrandTitles::percent(preset_.shadow), percentText,
                            [](BrandPreset& p, double v) { p.shadow = BrandTitles::fraction(v); }));
    out.push_back(windowRow());
    out.push_back(sizeRow());
    out.push_back(logoRow());
    // These rows have a meaning only with a logo; logoRow() above stays in either case, as it is
    // where one is chosen.
    if (preset_.logoPath) {
        out.push_back(cornerRow());
        out.push_back(sliderRow(tr("Logo opacity"), 0, 100, BrandTitles::percent(preset_.logoOpacity),
                                percentText,
                                [](BrandPreset& p, double v) { p.logoOpacity = BrandTitles::fraction(v); }));
        out.push_back(sliderRow(tr("Logo size"), 4, 40, preset_.logoWidth, percentText,
                                [](BrandPreset& p, double v) { p.logoWidth = v; }));
    }
    out.push_back(textRow(tr("Watermark"), tr("Your name or site"), &BrandPreset::watermark, false));
    return out;
}

// The pointer to member lets one method serve the name and the watermark. textEdited fires for the
// person's typing and not for text set by code, so filling the field causes no write.
QWidget* BrandPresetEditor::textRow(const QString& title, const QString& placeholder,
                                    std::string BrandPreset::*field, bool divider) {
    auto* text = new QLineEdit(QString::fromStdString(preset_.*field));
    text->setPlaceholderText(placeholder);
    text->setFixedWidth(220);
    const bool isName = field == &BrandPreset::name;
    connect(text, &QLineEdit::textEdited, this, [this, field, isName](const QString& value) {
        edit([&](BrandPreset& p) { p.*field = value.toStdString(); });
        if (!isName || !section_) return;
        // The heading is changed in place because a rebuild would replace the field being typed in
        // and lose its focus.
        if (auto* heading = section_->findChild<QLabel*>("SectionTitle"))
            heading->setText(tr("Edit “%1”").arg(value));
    });
    auto* row = new SettingsRow(title, std::nullopt, divider, text);
    row->setObjectName(isName ? "BrandNameRow" : "BrandWatermarkRow");
    return row;
}

// low, high and value are in shown units, and store receives the same units back, so a conversion
// for storage belongs in store.
QWidget* BrandPresetEditor::sliderRow(const QString& title, double low, double high, double value,
                                      std::function<QString(double)> label,
                                      std::function<void(BrandPreset&, double)> store, bool divider) {
    auto* box = new QWidget;
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    auto* slider = new QSlider(Qt::Horizontal, box);
    slider->setObjectName("BrandSlider");
    slider->setAccessibleName(title);
    slider->setFixedWidth(180);
    // One slider step is a hundredth of a shown unit: a range of 0 to 12 becomes 0 to 1200, and
    // step 1250 on a wider slider reads as 12.5.
    slider->setRange(int(low * sliderSteps), int(high * sliderSteps));
    // Rounded because the product can fall just short of a whole number: 4.35 * 100 is slightly
    // under 435 and would be cut to 434. The value is set before the signal is connected, so
    // building the row does not count as an edit.
    slider->setValue(int(std::lround(value * sliderSteps)));
    auto* shown =
        SettingsStyle::label(label(value), SettingsStyle::font(11), SettingsStyle::secondaryText(), box);
    shown->setObjectName("BrandSliderValue");
    shown->setFixedWidth(40);
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(slider, 0, Qt::AlignVCenter);
    line->addWidget(shown, 0, Qt::AlignVCenter);
    connect(slider, &QSlider::valueChanged, this, [this, shown, label, store](int steps) {
        const double v = steps / sliderSteps;
        shown->setText(label(v));
        edit([&](BrandPreset& p) { store(p, v); });
    });
    return new SettingsRow(title, std::nullopt, divider, box);
}

QWidget* BrandPresetEditor::colorWells(const std::vector<BrandColor BrandBackground::*>& colors) {
    auto* wells = new QWidget;
    auto* line = new QHBoxLayout(wells);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    for (BrandColor BrandBackground::*color : colors) {
        auto* well = new QPushButton(wells);
        well->setObjectName("BrandColorWell");
        well->setFixedSize(38, 22);
        // The colour is written with its alpha first, as #AARRGGBB, so a translucent colour shows
        // as such in the well.
        const auto paint = [well](const QColor& shown) {
            well->setStyleSheet(
                QStringLiteral(
                    "background-color: %1; border: 1px solid rgba(255,255,255,60); border-radius: 4px;")
                    .arg(shown.name(QColor::HexArgb)));
        };
        paint(BrandTitles::color(preset_.background.*color));
        connect(well, &QPushButton::clicked, this, [this, well, color, paint] {
            // Reads the colour at the time of the click, not the one the row was built with, since
            // the look may have changed in between.
            auto* dialog = new QColorDialog(BrandTitles::color(preset_.background.*color), this);
            dialog->setObjectName("BrandColorDialog");
            dialog->setOption(QColorDialog::DontUseNativeDialog);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            // Colours are stored while the person is still picking, so the preview follows the
            // dialog. The well is the context object: once a rebuild deletes it, the dialog stops
            // writing.
            connect(dialog, &QColorDialog::currentColorChanged, well,
                    [this, color, paint](const QColor& picked) {
                        paint(picked);
                        edit([&](BrandPreset& p) { p.background.*color = BrandTitles::brandColor(picked); });
                    });
            dialog->open();
        });
        line->addWidget(well);
    }
    return wells;
}

QWidget* BrandPresetEditor::picker(const QString& title, const std::vector<std::pair<QString, int>>& choices,
                                   int current, std::function<void(BrandPreset&, int)> store) {
    auto* box = new QComboBox;
    box->setAccessibleName(title);
    for (const auto& [text, value] : choices)
        box->addItem(text, value);
    // Found by stored value, not by position, so the order of the choices is free.
    box->setCurrentIndex(box->findData(current));
    // activated comes from the person's choice and not from setCurrentIndex, so the initial
    // selection above writes nothing.
    connect(box, &QComboBox::activated, this, [this, box, store](int index) {
        const int value = box->itemData(index).toInt();
        // The background's own rows follow the kind.
        edit([&](BrandPreset& p) { store(p, value); }, true);
    });
    return new SettingsRow(title, std::nullopt, true, box);
}

QWidget* BrandPresetEditor::sizeRow() {
    auto* box = new QComboBox;
    box->setObjectName("BrandSizePicker");
    box->setAccessibleName(tr("Size"));
    for (BrandAspect aspect : BrandAspects::shapes)
        box->addItem(BrandTitles::title(aspect), int(aspect));
    // The separator takes an index of its own, so positions do not line up with aspect values;
    // reading and selecting both go by item data.
    box->insertSeparator(box->count());
    for (BrandAspect aspect : BrandAspects::socialSizes) {
        // Requires every aspect listed in socialSizes to have a pixel size, as the result is used
        // without a test. An aspect added to that list needs one too.
        const Size pixels = *aspectPixelSize(aspect);
        box->addItem(BrandTitles::title(aspect) + QStringLiteral(" · ") +
                         BrandTitles::aspectSizeLabel(pixels.width, pixels.height),
                     int(aspect));
    }
    box->setCurrentIndex(box->findData(int(preset_.aspect)));
    connect(box, &QComboBox::activated, this, [this, box](int index) {
        const auto aspect = BrandAspect(box->itemData(index).toInt());
        edit([&](BrandPreset& p) { p.aspect = aspect; });
    });
    return new SettingsRow(tr("Size"), std::nullopt, true, box);
}

QWidget* BrandPresetEditor::windowRow() {
    auto* segments = new QWidget;
    auto* line = new QHBoxLayout(segments);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    segments->setStyleSheet(SettingsStyle::segmentsStyleSheet());
    // A button group is exclusive by default, so checking one segment releases the other. The enum
    // values serve as button ids, and idClicked hands them back for the cast; the group is owned
    // by the segments and goes with them.
    auto* group = new QButtonGroup(segments);
    for (const auto& [window, raw] : RawCases<BrandWindow>::cases) {
        auto* button = new QPushButton(BrandTitles::title(window), segments);
        button->setCheckable(true);
        button->setChecked(preset_.window == window);
        group->addButton(button, int(window));
        line->addWidget(button);
    }
    connect(group, &QButtonGroup::idClicked, this,
            [this](int window) { edit([&](BrandPreset& p) { p.window = BrandWindow(window); }); });
    return new SettingsRow(tr("Window"), std::nullopt, true, segments);
}

QWidget* BrandPresetEditor::cornerRow() {
    // Written out by hand because each corner needs its arrow symbol. The table also sets the
    // order of the buttons, and a corner left out of it could not be chosen here.
    static constexpr std::pair<BrandCorner, std::string_view> symbols[] = {
        {BrandCorner::topLeft, "arrow.up.left"},
        {BrandCorner::topRight, "arrow.up.right"},
        {BrandCorner::bottomLeft, "arrow.down.left"},
        {BrandCorner::bottomRight, "arrow.down.right"},
    };
    auto* segments = new QWidget;
    auto* line = new QHBoxLayout(segments);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    segments->setStyleSheet(SettingsStyle::segmentsStyleSheet());
    auto* group = new QButtonGroup(segments);
    for (const auto& [corner, symbol] : symbols) {
        auto* button = new QToolButton(segments);
        button->setIcon(Symbols::icon(symbol));
        button->setAccessibleName(BrandTitles::title(corner));
        button->setToolTip(BrandTitles::title(corner));
        button->setCheckable(true);
        button->setChecked(preset_.logoCorner == corner);
        group->addButton(button, int(corner));
        line->addWidget(button);
    }
    connect(group, &QButtonGroup::idClicked, this,
            [this](int corner) { edit([&](BrandPreset& p) { p.logoCorner = BrandCorner(corner); }); });
    return new SettingsRow(tr("Corner"), std::nullopt, true, segments);
}

QWidget* BrandPresetEditor::pictureRow() {
    auto* choose = new QPushButton(tr("Choose…"));
    choose->setObjectName("BrandChoosePicture");
    connect(choose, &QPushButton::clicked, this, &BrandPresetEditor::chooseBackgroundPicture);
    const auto& path = preset_.background.imagePath;
    // The file name is the row's subtitle, so choosing another picture needs a rebuild to show it.
    return new SettingsRow(tr("Picture"), path ? std::optional(fileName(*path)) : std::nullopt, true, choose);
}

QWidget* BrandPresetEditor::logoRow() {
    auto* buttons = new QWidget;
    auto* line = new QHBoxLayout(buttons);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    // Remove is offered just while a logo is set. Removing resets the path alone: corner, opacity
    // and size stay in the look and apply again to the next logo.
    if (preset_.logoPath) {
        auto* remove = new QPushButton(tr("Remove"), buttons);
        remove->setObjectName("BrandRemoveLogo");
        // The file stays in the brand folder until a prune finds no look naming it.
        connect(remove, &QPushButton::clicked, this,
                [this] { edit([](BrandPreset& p) { p.logoPath.reset(); }, true); });
        line->addWidget(remove);
    }
    auto* choose = new QPushButton(tr("Choose…"), buttons);
    choose->setObjectName("BrandChooseLogo");
    connect(choose, &QPushButton::clicked, this, &BrandPresetEditor::chooseLogo);
    line->addWidget(choose);
    auto* row = new SettingsRow(tr("Logo"),
                                preset_.logoPath ? fileName(*preset_.logoPath)
                                                 : tr("A PNG, ideally with a transparent background."),
                                true, buttons);
    row->setObjectName("BrandLogoRow");
    return row;
}

void BrandPresetEditor::chooseBackgroundPicture() {
    // The import asks the person and copies the file on the worker, so the answer can come after
    // this editor is gone; the guarded pointer covers that. A cancelled or unreadable import gives
    // no path and leaves the look as it was.
    QPointer<BrandPresetEditor> self(this);
    kit_.importPicture(
        BrandKitFeature::PictureKind::background, [self](std::optional<std::string> path) {
            if (self && path) self->edit([&](BrandPreset& p) { p.background.imagePath = *path; }, true);
        });
}

void BrandPresetEditor::chooseLogo() {
    QPointer<BrandPresetEditor> self(this);
    kit_.importPicture(
        BrandKitFeature::PictureKind::logo, [self](std::optional<std::string> path) {
            // The rebuild brings in the Remove button and the corner, opacity and size rows, which
            // depend on the path set here.
            if (self && path) self->edit([&](BrandPreset& p) { p.logoPath = *path; }, true);
        });
}

} // namespace orvane
