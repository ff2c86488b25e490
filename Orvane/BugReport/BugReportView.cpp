/*
 * Builds the report form and keeps it in step with the model and its steps. Edits go out through
 * setters, and change signals come back to update methods that refresh the widgets. Because one
 * widget both sends and shows a value, it is filled before its signal is connected, and later
 * refreshes compare first or raise a guard, so that showing a text does not count as typing it.
 * The step rows are made once, while the view is constructed, and each keeps a reference to its
 * step, which must therefore outlive the row. The footer's buttons pass the model and the hooks to
 * the exporter.
 */
#include "Orvane/BugReport/BugReportView.h"

#include "Orvane/BugReport/BugReportModel.h"
#include "Orvane/BugReport/GrowingTextEdit.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneCore/Assistant/CaptureContextTitle.h"
#include "OrvaneCore/BugReport/BugReportText.h"
#include "OrvaneSystem/Imaging/ChangeMarker.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace orvane {

namespace {

constexpr int stepPictureColumn = 180;
constexpr int stepPictureHeightLimit = 130;
constexpr int emptyStepPictureHeight = 112;

QFont reportFont(const QWidget* widget, double points, QFont::Weight weight = QFont::Normal) {
    // Sizes are in points, which here are device-independent pixels.
    QFont font = widget->font();
    // A pixel size must be a whole number, so a fractional size is rounded to the nearest one.
    font.setPixelSize(int(std::lround(points)));
    font.setWeight(weight);
    return font;
}

// The dimmed text colour of labels beside their values.
QColor dimmedTextColor(const QWidget* widget) { return widget->palette().color(QPalette::PlaceholderText); }

QLabel* plainTextLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Texts from other applications' screens are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A section's box: a rounded card in the control background with a faint inner border.
class ReportCard final : public QWidget {
public:
    explicit ReportCard(QWidget* parent = nullptr) : QWidget(parent) { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor border = palette().color(QPalette::WindowText);
        border.setAlphaF(0.08);
        painter.setPen(QPen(border, 0.5));
        painter.setBrush(palette().color(QPalette::Base));
        // The inset of 0.25 is half the pen's width, so the whole border stays inside the widget:
        // on a card 100 wide the outline runs from 0.25 to 99.75 and its stroke covers 0 to 100.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), 10, 10);
    }
};

// One line of plain text cut with "…" at whatever width the row gives it, never widening the row.
class StepHeaderLabel final : public QWidget {
public:
    StepHeaderLabel(QString text, QWidget* parent) : QWidget(parent), text_(std::move(text)) {
        // With the Ignored policy the layout disregards the width hint and hands over whatever
        // width is left, so a long header cannot push the row wider.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // The text is painted by hand, so assistive tools would not find it otherwise; they get it
        // uncut.
        setAccessibleName(text_);
    }
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text_), fontMetrics().height()}; }
    QSize minimumSizeHint() const override { return {0, fontMetrics().height()}; }
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        // The cut is worked out anew at each paint, so a resize needs no stored state.
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(text_, Qt::ElideRight, width()));
    }

private:
    QString text_;
};

// A plain line frame is drawn in the palette's WindowText colour, so lowering the alpha of that
// one role is what makes the divider faint.
QFrame* reportDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette palette = line->palette();
    QColor color = palette.color(QPalette::WindowText);
    color.setAlphaF(0.12);
    palette.setColor(QPalette::WindowText, color);
    line->setPalette(palette);
    return line;
}

} // namespace

// --- BugStepThumbnail ---

BugStepThumbnail::BugStepThumbnail(QWidget* parent) : QWidget(parent) {
    setFixedSize(pictureSize(std::nullopt));
}

// Fits the picture to the column's width first, then limits the height and derives the width back
// from it. An image of 1600 × 900 has the ratio 0.5625 and gives 180 × 101; one of 1000 × 2000
// would be 360 high, is held to 130 and becomes 65 wide.
QSize BugStepThumbnail::pictureSize(const std::optional<QImage>& image) {
    // An image without pixels is treated like a missing one, which also keeps zero out of both
    // divisions below.
    if (!image || image->width() <= 0 || image->height() <= 0) return {stepPictureColumn, emptyStepPictureHeight};
    const double ratio = double(image->height()) / image->width();
    const double height = std::min(stepPictureColumn * ratio, double(stepPictureHeightLimit));
    return {int(std::lround(height / ratio)), int(std::lround(height))};
}

// Takes new contents and resizes the widget to the picture's proportions, which is why
// paintEvent() may stretch the image over the whole widget. The name hides QWidget::show() for
// calls made through this type.
void BugStepThumbnail::show(const std::optional<QImage>& image, const std::vector<Rect>& boxes) {
    image_ = image;
    boxes_ = boxes;
    setFixedSize(pictureSize(image_));
    // A picture of the same size causes no resize, so the repaint has to be asked for.
    update();
}

void BugStepThumbnail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(rect());
    QPainterPath clip;
    clip.addRoundedRect(frame, 6, 6);
    // Set before anything is drawn, so the picture, the placeholder fill and boxes close to an
    // edge are all cut to the rounded corners.
    painter.setClipPath(clip);
    QColor faint = palette().color(QPalette::WindowText);
    if (image_ && !image_->isNull()) {
        painter.drawImage(frame, *image_);
    } else {
        faint.setAlphaF(0.06);
        painter.fillRect(frame, faint);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ChangeMarker::markColor(), 2));
    for (const Rect& box : boxes_) {
        // Unit coordinates are stretched to the widget: on 180 × 100, a box at 0.25, 0.5 sized 0.5
        // × 0.25 becomes 45, 50 sized 90 × 25. The next line widens it by 2 on each side, so the
        // stroke frames the change instead of covering its edge.
        const QRectF scaled(box.x * width(), box.y * height(), box.width * width(), box.height * height());
        painter.drawRoundedRect(scaled.adjusted(-2, -2, 2, 2), 4, 4);
    }
    QColor border = palette().color(QPalette::WindowText);
    border.setAlphaF(0.15);
    painter.setPen(QPen(border, 0.5));
    // Drawn last so that neither the picture nor a box hides the border; the clip still holds, so
    // only the inner half of the stroke appears.
    painter.drawPath(clip);
}

// --- BugStepRow ---

QString BugStepRow::header(const BugReportStep& step, int number) {
    // The number and the time are present in every header; the application's name and the
    // context's title are added only if known, so no separator is left standing beside an empty
    // part.
    QStringList parts{tr("Step %1").arg(number), QString::fromStdString(step.facts().time)};
    if (step.facts().appName) parts << QString::fromStdString(*step.facts().appName);
    if (step.facts().context)
        if (const auto title = contextDisplayTitle(*step.facts().context)) parts << QString::fromStdString(*title);
    // The separator is converted with its explicit length and so needs no terminating null.
    return parts.join(QString::fromUtf8(BugReportText::metaSeparator.data(), qsizetype(BugReportText::metaSeparator.size())));
}

// Creates the widgets, then connects the step's signals, then runs the three update methods once.
// The picture column comes first in the row, and beside it a column with the header, the caption,
// the switch and the note.
BugStepRow::BugStepRow(BugReportStep& step, int number, QWidget* parent) : QWidget(parent), step_(step) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    row->setAlignment(Qt::AlignTop);

    auto* pictureColumnWidget = new QWidget(this);
    // The column keeps its full width even around a tall, narrow picture, so the captions of all
    // rows start at the same place.
    pictureColumnWidget->setFixedWidth(stepPictureColumn);
    auto* pictureLayout = new QVBoxLayout(pictureColumnWidget);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    picture_ = new BugStepThumbnail(pictureColumnWidget);
    pictureLayout->addWidget(picture_, 0, Qt::AlignHCenter | Qt::AlignTop);
    pictureLayout->addStretch();
    row->addWidget(pictureColumnWidget, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    auto* headerLabel = new StepHeaderLabel(header(step, number), this);
    headerLabel->setFont(reportFont(this, 11, QFont::Medium));
    QPalette dim = headerLabel->palette();
    dim.setColor(QPalette::WindowText, dimmedTextColor(this));
    headerLabel->setPalette(dim);
    column->addWidget(headerLabel);

    caption_ = new GrowingTextEdit(1, 4, this);
    caption_->setFont(reportFont(this, 13));
    // Filled before textChanged is connected, so the caption a step starts with does not mark it
    // as edited.
    caption_->setPlainText(QString::fromStdString(step.caption()));
    column->addWidget(caption_);
    connect(caption_, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also fires when updateCaption() writes the text. Without this test a drafted
        // sentence would count as typed and set the edited mark.
        if (settingCaption_) return;
        // The typed text first, then the mark that keeps a drafted sentence from replacing it.
        step_.setCaption(caption_->toPlainText().toStdString());
        step_.setEdited(true);
    });

    marks_ = new QCheckBox(tr("Mark what changed"), this);
    marks_->setFont(reportFont(this, 12));
    marks_->setChecked(step.marksChanges());
    // updatePicture() sets the box from the step, which can land here again; the step then already
    // holds that value and signals nothing, so the round ends.
    connect(marks_, &QCheckBox::toggled, this, [this](bool on) { step_.setMarksChanges(on); });
    column->addWidget(marks_);

    note_ = new QWidget(this);
    auto* noteLine = new QHBoxLayout(note_);
    noteLine->setContentsMargins(0, 0, 0, 0);
    noteLine->setSpacing(4);
    auto* symbol = new QLabel(note_);
    symbol->setPixmap(Symbols::icon("waveform").pixmap(12, 12));
    noteLine->addWidget(symbol, 0, Qt::AlignTop);
    noteText_ = plainTextLabel(QString(), note_);
    QFont italic = reportFont(this, 12);
    italic.setItalic(true);
    noteText_->setFont(italic);
    noteText_->setWordWrap(true);
    QPalette dimNote = noteText_->palette();
    dimNote.setColor(QPalette::WindowText, dimmedTextColor(this));
    noteText_->setPalette(dimNote);
    noteLine->addWidget(noteText_, 1);
    column->addWidget(note_);
    column->addStretch();
    row->addLayout(column, 1);

    // The picture depends on three things, the image, the boxes and the switch, so all three
    // signals lead to the same method.
    connect(&step, &BugReportStep::thumbnailChanged, this, &BugStepRow::updatePicture);
    connect(&step, &BugReportStep::changesChanged, this, &BugStepRow::updatePicture);
    connect(&step, &BugReportStep::marksChangesChanged, this, &BugStepRow::updatePicture);
    connect(&step, &BugReportStep::captionChanged, this, &BugStepRow::updateCaption);
    // The note is shown or hidden by comparison with the caption, so it has to be judged again
    // whenever the caption changes.
    connect(&step, &BugReportStep::captionChanged, this, &BugStepRow::updateNote);
    connect(&step, &BugReportStep::isDraftingChanged, this, &BugStepRow::updateCaption);
    // The step signals only changes, so what it already holds has to be fetched once by hand.
    updatePicture();
    updateCaption();
    updateNote();
}

void BugStepRow::updatePicture() {
    // With the switch off an empty list is passed, which removes the boxes from the picture while
    // the step keeps them for when the switch goes on again.
    picture_->show(step_.thumbnail(), step_.marksChanges() ? step_.changes() : std::vector<Rect>{});
    // Without changes there is nothing to mark, so the switch is hidden; its state in the step
    // stays as it was.
    marks_->setVisible(!step_.changes().empty());
    marks_->setChecked(step_.marksChanges());
}

// Runs for the step's own changes and also after each typed character, since typing stores the
// caption and the step signals back.
void BugStepRow::updateCaption() {
    caption_->setPlaceholderText(step_.isDrafting() ? tr("Writing a caption…") : tr("What happens in this step?"));
    const QString caption = QString::fromStdString(step_.caption());
    // While the user types, both texts are already equal. Writing the text again would throw the
    // cursor to the start and clear the undo history.
    if (caption_->toPlainText() == caption) return;
    // setPlainText() emits textChanged before it returns, so the guard has to be up around exactly
    // this call.
    settingCaption_ = true;
    caption_->setPlainText(caption);
    settingCaption_ = false;
}

void BugStepRow::updateNote() {
    const auto& note = step_.facts().note;
    // The caption starts as the note, so the note is hidden at first. With the note "It hangs",
    // typing "It hangs on save" brings the note up below the caption, and restoring the old text
    // hides it again.
    const bool shown = note && *note != step_.caption();
    note_->setVisible(shown);
    if (shown) noteText_->setText(QString::fromStdString(*note));
}

// --- BugReportView ---

BugReportView::BugReportView(BugReportModel& model, BugReportExporter::Hooks hooks, QWidget* parent)
    : QWidget(parent), model_(model), hooks_(std::move(hooks)) {
    setWindowTitle(tr("Bug Report"));
    setMinimumSize(minimumWidth, minimumHeight);
    resize(defaultWidth, defaultHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The form takes the width of the window and is never scrolled sideways, so its contents have
    // to wrap or be cut to fit.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(makeForm());
    layout->addWidget(scroll, 1);
    layout->addWidget(reportDivider(this));
    layout->addWidget(makeFooter());
    // Both update methods use widgets that makeForm() and makeFooter() create, so they can run
    // only after the two.
    updateEnvironment();
    updateFooter();
    // A new report starts with its title.
    title_->setFocus();
}

// Compares with the text shown on the button, so the title must be given in the language in use;
// the result is null if no button carries it.
QPushButton* BugReportView::button(const QString& title) const {
    for (QPushButton* button : buttons_)
        if (button->text() == title) return button;
    return nullptr;
}

// The box is returned without a parent and takes over the content through its layout. The caller
// has to add it to a layout of its own, which then gives it an owner.
QWidget* BugReportView::section(const QString& title, QWidget* content) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* heading = new QLabel(title, box);
    heading->setFont(reportFont(this, 13, QFont::DemiBold));
    heading->setContentsMargins(2, 0, 0, 0);
    layout->addWidget(heading);
    layout->addWidget(content);
    return box;
}

// Builds the scrolled part from top to bottom. The form has no parent until the scroll area takes
// it over, and the fields get their values before they are connected, so building it writes
// nothing to the model.
QWidget* BugReportView::makeForm() {
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(20);

    title_ = new QLineEdit(QString::fromStdString(model_.title()), form);
    title_->setFrame(false);
    title_->setFont(reportFont(this, 20, QFont::DemiBold));
    title_->setPlaceholderText(tr("What goes wrong?"));
    title_->setAccessibleName(tr("Title"));
    // textEdited fires for the user's typing but not for setText(), so a title refreshed from the
    // model is not sent back to it.
    connect(title_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.setTitle(text.toStdString()); });
    column->addWidget(title_);

    auto* steps = new ReportCard;
    auto* stepList = new QVBoxLayout(steps);
    stepList->setContentsMargins(12, 12, 12, 12);
    stepList->setSpacing(12);
    const auto& modelSteps = model_.steps();
    // Steps are numbered from 1 and dividers stand only between rows: three steps give the numbers
    // 1 to 3 and two dividers.
    for (std::size_t i = 0; i < modelSteps.size(); ++i) {
        stepList->addWidget(new BugStepRow(*modelSteps[i], int(i) + 1, steps));
        if (i + 1 < modelSteps.size()) stepList->addWidget(reportDivider(steps));
    }
    column->addWidget(section(tr("Steps"), steps));

    // Builds the two optional texts alike; the member pointer tells which setter of the model
    // receives what is typed.
    const auto textSection = [&](const QString& title, const QString& placeholder, const std::string& value,
                                 void (BugReportModel::*set)(std::string)) {
        auto* card = new ReportCard;
        auto* layout = new QVBoxLayout(card);
        layout->setContentsMargins(12, 12, 12, 12);
        auto* field = new GrowingTextEdit(2, 6, card);
        field->setFrameShape(QFrame::NoFrame);
        field->setFont(reportFont(this, 13));
        field->setPlaceholderText(placeholder);
        field->setPlainText(QString::fromStdString(value));
        // Connected after the first text is in place. The inner function copies the field and the
        // setter, because it runs long after this helper's locals are gone.
        connect(field, &QPlainTextEdit::textChanged, this,
                [this, field, set] { (model_.*set)(field->toPlainText().toStdString()); });
        layout->addWidget(field);
        column->addWidget(section(title, card));
    };
    textSection(tr("Expected"), tr("What should happen (optional)"), model_.expected(), &BugReportModel::setExpected);
    textSection(tr("Actual"), tr("What happens instead (optional)"), model_.actual(), &BugReportModel::setActual);

    auto* environment = new ReportCard;
    auto* environmentLayout = new QVBoxLayout(environment);
    environmentLayout->setContentsMargins(12, 12, 12, 12);
    environmentLayout->setSpacing(12);
    includeEnvironment_ = new QCheckBox(tr("Include the computer, screens, apps and where each capture was taken"), environment);
    includeEnvironment_->setFont(reportFont(this, 12));
    includeEnvironment_->setChecked(model_.includeEnvironment());
    connect(includeEnvironment_, &QCheckBox::toggled, this, [this](bool on) { model_.setIncludeEnvironment(on); });
    environmentLayout->addWidget(includeEnvironment_);
    environmentGrid_ = new QWidget(environment);
    environmentLines_ = new QGridLayout(environmentGrid_);
    environmentLines_->setContentsMargins(0, 0, 0, 0);
    environmentLines_->setHorizontalSpacing(14);
    environmentLines_->setVerticalSpacing(4);
    // The column of values takes the spare width, so the labels stay as narrow as their texts.
    environmentLines_->setColumnStretch(1, 1);
    environmentLayout->addWidget(environmentGrid_);
    column->addWidget(section(tr("Environment"), environment));
    column->addStretch();

    connect(&model_, &BugReportModel::environmentChanged, this, &BugReportView::updateEnvironment);
    connect(&model_, &BugReportModel::includeEnvironmentChanged, this, &BugReportView::updateEnvironment);
    connect(&model_, &BugReportModel::titleChanged, this, [this] {
        const QString title = QString::fromStdString(model_.title());
        // A title typed here comes back as this signal; setting the same text again would move the
        // cursor to the end in the middle of a word.
        if (title_->text() != title) title_->setText(title);
    });
    return form;
}

// Brings the switch in line with the model, then throws the old lines away and builds all of them
// anew, so a list that grew or shrank needs no matching.
void BugReportView::updateEnvironment() {
    includeEnvironment_->setChecked(model_.includeEnvironment());
    environmentGrid_->setVisible(model_.includeEnvironment());
    // takeAt(0) removes the first item and gives null once the layout is empty, which ends the
    // loop. A layout item does not own its widget, so both have to be deleted.
    while (QLayoutItem* item = environmentLines_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int row = 0;
    for (const EnvironmentLine& line : model_.environment()) {
        auto* label = plainTextLabel(QString::fromStdString(line.label), environmentGrid_);
        label->setFont(reportFont(this, 12));
        QPalette dim = label->palette();
        dim.setColor(QPalette::WindowText, dimmedTextColor(this));
        label->setPalette(dim);
        auto* value = plainTextLabel(QString::fromStdString(line.value), environmentGrid_);
        value->setFont(reportFont(this, 12));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        environmentLines_->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignTop);
        environmentLines_->addWidget(value, row, 1, Qt::AlignLeft | Qt::AlignTop);
        ++row;
    }
}

// Creates the status line and the export buttons. What is visible or enabled is left to
// updateFooter(), which the constructor calls afterwards.
QWidget* BugReportView::makeFooter() {
    footer_ = new QWidget(this);
    auto* row = new QHBoxLayout(footer_);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(8);
    progress_ = new QProgressBar(footer_);
    // An empty range turns the bar into a busy indicator that shows activity without a share of
    // the work done.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedSize(48, 8);
    row->addWidget(progress_);
    status_ = plainTextLabel(QString(), footer_);
    status_->setFont(reportFont(this, 12));
    QPalette dim = status_->palette();
    dim.setColor(QPalette::WindowText, dimmedTextColor(this));
    status_->setPalette(dim);
    row->addWidget(status_);
    row->addStretch();
    const auto add = [&](const QString& title, void (*action)(BugReportModel&, const BugReportExporter::Hooks&)) {
        auto* button = new QPushButton(title, footer_);
        button->setAutoDefault(false);
        // The action is copied while the model and the hooks are reached through the view, so a
        // click uses what the view holds at that moment.
        connect(button, &QPushButton::clicked, this, [this, action] { action(model_, hooks_); });
        row->addWidget(button);
        // Kept so that updateFooter() can disable all exports together and button() can find one
        // by its title.
        buttons_.push_back(button);
        return button;
    };
    add(tr("Copy Markdown"), &BugReportExporter::copyMarkdown);
    add(tr("Save Folder…"), &BugReportExporter::saveFolder);
    add(tr("Save HTML…"), &BugReportExporter::saveHTML);
    // The prominent one: the accent-filled default button.
    add(tr("Save PDF…"), &BugReportExporter::savePDF)->setDefault(true);
    connect(&model_, &BugReportModel::statusChanged, this, &BugReportView::updateFooter);
    connect(&model_, &BugReportModel::isExportingChanged, this, &BugReportView::updateFooter);
    return footer_;
}

// Derives the whole footer from the model's state, so either signal may call it and in any order.
void BugReportView::updateFooter() {
    const bool exporting = model_.isExporting();
    progress_->setVisible(exporting);
    // While an export runs, the progress bar takes the place of the status text, which shows only
    // once the export is over and only if there is one.
    status_->setVisible(!exporting && model_.status());
    status_->setText(model_.status() ? QString::fromStdString(*model_.status()) : QString());
    // The form stays editable; only a second export waits.
    for (QPushButton* button : buttons_) button->setEnabled(!exporting);
}

} // namespace orvane
