/*
 * Turns typed words into a change of the document's look. submit runs on the main thread, takes a
 * snapshot of the look and the words, and reads them in the background; the result is queued back
 * to the main thread, which applies it and updates the field. working_ and notUnderstood_ hold the
 * field's state, and refresh carries them over to the widgets, so it must follow each change to
 * them. The field and the document may each go away during a reading, so both are held by guarded
 * pointers.
 */
#include "Orvane/Studio/DescribeLookField.h"

#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Studio/StudioStyle.h"
#include "Orvane/Symbols/Symbols.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Assistant/LanguageModel.h"
#include "OrvaneCore/Assistant/OnDeviceLookDesigner.h"
#include "OrvaneCore/Brand/LookPrompt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace orvane {

namespace {

// The field row's capsule on the window's material, outlined more strongly while the field has
// the focus.
class DescribeCapsule final : public QWidget {
public:
    // The outline is a callback asked at every paint, so a plain update() is enough to show a new
    // opacity.
    DescribeCapsule(std::function<double()> outline) : outline_(std::move(outline)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Moved in by half the 0.5 pen width to keep the outline inside the widget.
        const QRectF shape = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
        QColor material = palette().color(QPalette::Window);
        material.setAlphaF(0.94f);
        painter.setBrush(material);
        painter.setPen(QPen(StudioStyle::primary(*this, outline_()), 0.5));
        painter.drawRoundedRect(shape, shape.height() / 2, shape.height() / 2);
    }

private:
    std::function<double()> outline_;
};

} // namespace

DescribeLookField::DescribeLookField(EditorDocument& document, std::function<std::shared_ptr<LanguageModel>()> model,
                                     QWidget* parent)
    : QWidget(parent), document_(document), model_(std::move(model)) {
    setObjectName("DescribeLookField");
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    hint_ = new QLabel(tr("Try words like “dark”, “square”, “soft shadow”, “browser”, “aurora”."));
    hint_->setFont(StudioStyle::font(10));
    hint_->setForegroundRole(QPalette::PlaceholderText);
    stack->addWidget(hint_, 0, Qt::AlignHCenter);

    row_ = new DescribeCapsule([this] { return borderOpacity(); });
    row_->setFixedWidth(fieldWidth);
    row_->setFont(StudioStyle::font(12));
    auto* line = new QHBoxLayout(row_);
    line->setContentsMargins(12, 7, 12, 7);
    line->setSpacing(6);
    auto* symbol = new QLabel;
    symbol->setPixmap(Symbols::tinted("sparkles", 12, StudioStyle::secondary(*this), devicePixelRatioF()));
    line->addWidget(symbol);
    field_ = new QLineEdit;
    field_->setFrame(false);
    field_->setAttribute(Qt::WA_MacShowFocusRect, false);
    field_->setFont(StudioStyle::font(12));
    field_->setPlaceholderText(tr("Describe a look…", "Describe-a-look field"));
    QPalette clear = field_->palette();
    // A transparent base lets the capsule's own fill show behind the text.
    clear.setColor(QPalette::Base, Qt::transparent);
    field_->setPalette(clear);
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::returnPressed, this, &DescribeLookField::submit);
    line->addWidget(field_, 1);
    auto* spinner = new QProgressBar;
    // An empty range makes Qt show a busy indicator with no progress value.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(24, 4);
    spinner_ = spinner;
    line->addWidget(spinner_);
    const QKeySequence focusKeys(Qt::CTRL | Qt::Key_K);
    shortcut_ = new QLabel(focusKeys.toString(QKeySequence::NativeText));
    shortcut_->setFont(StudioStyle::font(10));
    QPalette faint = shortcut_->palette();
    faint.setColor(QPalette::WindowText, StudioStyle::primary(*this, 0.3));
    shortcut_->setPalette(faint);
    line->addWidget(shortcut_);
    stack->addWidget(row_, 0, Qt::AlignHCenter);

    // Anywhere in the editor's window.
    auto* focus = new QShortcut(focusKeys, this);
    focus->setContext(Qt::WindowShortcut);
    connect(focus, &QShortcut::activated, this, [this] {
        field_->setFocus(Qt::ShortcutFocusReason);
        field_->selectAll();
    });
    refresh();
}

double DescribeLookField::borderOpacity() const { return field_->hasFocus() ? 0.25 : 0.1; }

// The capsule's outline depends on the focus of another widget, so it has to be told to repaint.
// The event is only watched and passes on, or the line edit would miss its own focus handling.
bool DescribeLookField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) row_->update();
    return QWidget::eventFilter(watched, event);
}

void DescribeLookField::refresh() {
    hint_->setVisible(notUnderstood_);
    field_->setEnabled(!working_);
    spinner_->setVisible(working_);
    shortcut_->setVisible(!working_);
}

// Blank words, or a Return during a reading, do nothing, so one field has at most one reading
// under way. The steps run in order: note the focus, mark the field as working, take the
// snapshots, start the background work.
void DescribeLookField::submit() {
    const QString prompt = field_->text().trimmed();
    if (prompt.isEmpty() || working_) return;
    // The field is disabled while the words are read, which takes its focus; it gets it back, so
    // words that asked for nothing can be mended at once.
    const bool focused = field_->hasFocus();
    working_ = true;
    notUnderstood_ = false;
    refresh();
    // The look as it is now: what arrives is applied to it, whatever changes meanwhile.
    const BrandPreset base = document_.state().look.value_or(BrandPreset::named(""));
    // Fetched here, on the main thread; the shared pointer copied into the work keeps the model
    // alive until the reading ends.
    std::shared_ptr<LanguageModel> model = model_ ? model_() : nullptr;
    QPointer<DescribeLookField> self(this);
    QPointer<EditorDocument> document(&document_);
    // The work uses copies of the words and the look, and only carries the two guarded pointers
    // along. They are tested and followed in the queued call below, on the main thread where both
    // objects live.
    runInBackground([self, document, model, base, focused, words = prompt.toStdString()] {
        const LookEdit edit = model ? OnDeviceLookDesigner::edit(*model, words, base) : LookPrompt::edit(words, base);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, document, edit, base, focused] {
                // The look still changes when the field went away meanwhile.
                if (!edit.isEmpty() && document) document->applyLook(edit.applied(base));
                // Comes after the look is applied, because only the rest needs the field.
                if (!self) return;
                self->working_ = false;
                if (edit.isEmpty()) {
                    self->notUnderstood_ = true;
                } else {
                    // Cleared only when the words were understood; otherwise they stay for mending
                    // beside the hint.
                    self->field_->clear();
                }
                self->refresh();
                // Has to follow refresh, which enables the field again: Qt ignores setFocus on a
                // disabled widget. A field that had no focus at Return does not take it now.
                if (focused) self->field_->setFocus(Qt::OtherFocusReason);
                // Sent last, so listeners find the state, the text and the focus already settled.
                emit self->readingEnded();
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
