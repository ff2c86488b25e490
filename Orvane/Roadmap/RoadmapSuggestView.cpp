/*
 * Builds the suggestion form over a RoadmapModel that holds the draft, the checkbox and the sent
 * flag. Typing goes from the editor into the model, and the model's signals come back through
 * refreshDraft, refreshSendRow and rebuildSuggestions, which write the model's state into the
 * widgets. showingDraft_ breaks that circle while the model's text is put into the editor. The
 * button, the shortcuts and the editor's key filter all end in send, which goes by the button's
 * enabled state.
 */
#include "Orvane/Roadmap/RoadmapSuggestView.h"

#include "Orvane/Roadmap/RoadmapModel.h"
#include "Orvane/Roadmap/RoadmapStyle.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/SkeletonDateText.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace orvane {
namespace {

// Marks a linked suggestion's badge; the other states take the secondary text colour.
const QColor onTheRoadmap = QColor::fromRgbF(0.16f, 0.6f, 0.3f);

// The layout is installed on the widget, which owns it. Margins default to zero instead of the
// style's own.
QVBoxLayout* formColumn(QWidget* widget, int spacing, const QMargins& margins = {}) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return layout;
}

// The editor's box: the text background, and a border that shows where the typing goes.
class EditorBox final : public QWidget {
public:
    explicit EditorBox(QWidget* parent) : QWidget(parent) {}
    void setEditing(bool editing) {
        editing_ = editing;
        // The border is drawn from editing_, so a change needs a repaint to show.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor border = editing_ ? SettingsStyle::accent() : QColor(255, 255, 255, 31);
        if (editing_) border.setAlphaF(0.6f);
        const qreal width = editing_ ? 1.5 : 0.5;
        painter.setPen(QPen(border, width));
        painter.setBrush(palette().color(QPalette::Base));
        // A pen is centred on its path, so the rectangle moves in by half its width: 0.75 while
        // editing, 0.25 otherwise. Without that the outer half of the border would be cut off at
        // the widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2), 8, 8);
    }

private:
    bool editing_ = false;
};

// A sent suggestion: its state and date, its text, and the reply when the service gave one.
class SuggestionCard final : public QWidget {
public:
    // The card copies what it shows into its labels and keeps no reference to the suggestion, so
    // it can outlive the payload it was made from until rebuildSuggestions takes it away.
    SuggestionCard(const RoadmapSuggestion& suggestion, QWidget* parent) : QWidget(parent) {
        setObjectName("RoadmapSuggestionCard");
        auto* stack = formColumn(this, 6, QMargins(10, 10, 10, 10));
        auto* header = new QHBoxLayout;
        header->setSpacing(8);
        header->addWidget(badge(suggestion));
        header->addStretch(1);
        header->addWidget(SettingsStyle::label(
            QString::fromStdString(skeletonDateText(suggestion.date, "dMMMy", Calendar::current())),
            SettingsStyle::font(11), SettingsStyle::secondaryText(), this));
        stack->addLayout(header);
        auto* text = SettingsStyle::label(QString::fromStdString(suggestion.text), SettingsStyle::font(13),
                                          SettingsStyle::primaryText(), this);
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        stack->addWidget(text);
        // Without a reply no row is made, so the card ends at its text.
        if (suggestion.reply) {
            auto* row = new QHBoxLayout;
            row->setSpacing(6);
            auto* symbol = new QLabel(this);
            symbol->setPixmap(Symbols::tinted("arrowshape.turn.up.left.fill", 9, RoadmapStyle::amber(), devicePixelRatioF()));
            row->addWidget(symbol, 0, Qt::AlignTop);
            auto* reply = SettingsStyle::label(QString::fromStdString(*suggestion.reply), SettingsStyle::font(12),
                                               SettingsStyle::secondaryText(), this);
            reply->setObjectName("RoadmapSuggestionReply");
            reply->setWordWrap(true);
            row->addWidget(reply, 1);
            stack->addLayout(row);
        }
    }

    // Uses RoadmapSuggestView's tr because this class has no Q_OBJECT, and its inherited tr would
    // look in QWidget's context. A linked suggestion names its feature when it has one and falls
    // back to the plain wording when it doesn't.
    static QString badgeText(const RoadmapSuggestion& suggestion) {
        switch (suggestion.state) {
        case RoadmapSuggestion::State::fresh:
            return RoadmapSuggestView::tr("Received");
        case RoadmapSuggestion::State::linked:
            if (suggestion.feature)
                return RoadmapSuggestView::tr("On the roadmap: %1").arg(QString::fromStdString(suggestion.feature->title));
            return RoadmapSuggestView::tr("On the roadmap");
        case RoadmapSuggestion::State::declined:
            return RoadmapSuggestView::tr("Not planned for now");
        }
        return {};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 11));
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }

private:
    QLabel* badge(const RoadmapSuggestion& suggestion) {
        const QColor colour =
            suggestion.state == RoadmapSuggestion::State::linked ? onTheRoadmap : SettingsStyle::secondaryText();
        auto* label = SettingsStyle::label(badgeText(suggestion), SettingsStyle::font(11, QFont::DemiBold), colour, this);
        label->setObjectName("RoadmapSuggestionBadge");
        return label;
    }
};

} // namespace

RoadmapSuggestView::RoadmapSuggestView(RoadmapModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("RoadmapSuggestView");
    auto* stack = formColumn(this, 10);
    stack->addWidget(SettingsStyle::label(tr("What would make Orvane better for you?"),
                                          SettingsStyle::font(13, QFont::DemiBold), SettingsStyle::primaryText(), this));

    auto* box = new EditorBox(this);
    auto* boxLayout = formColumn(box, 0, QMargins(8, 8, 8, 8));
    editor_ = new QPlainTextEdit(box);
    editor_->setObjectName("RoadmapDraft");
    editor_->setFrameShape(QFrame::NoFrame);
    editor_->setFont(SettingsStyle::font(13));
    editor_->setPlaceholderText(tr("A feature, a change, something that gets in your way…"));
    // Tab leaves the editor for the next control instead of typing a tab character.
    editor_->setTabChangesFocus(true);
    // The editor paints no background of its own, so the one EditorBox paints shows through.
    editor_->viewport()->setAutoFillBackground(false);
    editor_->setStyleSheet("QPlainTextEdit { background: transparent; }");
    // The box adds 8 above and 8 below, so the 16 taken off here makes the whole box 110 to 180
    // high.
    editor_->setMinimumHeight(110 - 16);
    editor_->setMaximumHeight(180 - 16);
    boxLayout->addWidget(editor_);
    stack->addWidget(box);
    // The editor tells its box where the typing goes, and takes Ctrl+Return as Send, not a new line.
    struct EditorWatch : QObject {
        EditorBox* box;
        RoadmapSuggestView* form;
        EditorWatch(EditorBox* b, RoadmapSuggestView* f, QObject* parent) : QObject(parent), box(b), form(f) {}
        // Focus events are noted and passed on. Ctrl+Return is swallowed even when send declines
        // it, so no line break slips into the text.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::FocusIn) box->setEditing(true);
            if (event->type() == QEvent::FocusOut) box->setEditing(false);
            if (event->type() == QEvent::KeyPress) {
                auto* key = static_cast<QKeyEvent*>(event);
                if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                    key->modifiers().testFlag(Qt::ControlModifier)) {
                    form->send();
                    return true;
                }
            }
            return false;
        }
    };
    // The filter belongs to the editor and goes with it.
    editor_->installEventFilter(new EditorWatch(box, this, editor_));
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
        // Putting the model's text into the editor also emits textChanged. Without this return it
        // would count as typing, be written back to the model and take the thank-you line away.
        if (showingDraft_) return;
        // An edit by the person starts a new suggestion: the thank-you line goes.
        model_.setDraft(editor_->toPlainText().toStdString());
        model_.setSent(false);
    });

    includeVersion_ = new QCheckBox(tr("Include the app and system versions"), this);
    includeVersion_->setObjectName("RoadmapIncludeVersion");
    includeVersion_->setFont(SettingsStyle::font(12));
    // Set before the connection below, so the model's own value isn't sent back to it.
    includeVersion_->setChecked(model_.includeVersion());
    connect(includeVersion_, &QCheckBox::toggled, this, [this](bool on) { model_.setIncludeVersion(on); });
    // The two connections don't chase each other: toggled is emitted when the state changes, and
    // setChecked with the present value does nothing.
    connect(&model_, &RoadmapModel::includeVersionChanged, this,
            [this] { includeVersion_->setChecked(model_.includeVersion()); });
    stack->addWidget(includeVersion_);

    auto* sendRow = new QHBoxLayout;
    counter_ = SettingsStyle::label({}, SettingsStyle::font(11), SettingsStyle::secondaryText(), this);
    counter_->setObjectName("RoadmapCounter");
    sendRow->addWidget(counter_);
    sendRow->addSpacing(10);
    allowance_ = SettingsStyle::label({}, SettingsStyle::font(11), SettingsStyle::secondaryText(), this);
    allowance_->setObjectName("RoadmapAllowance");
    sendRow->addWidget(allowance_);
    sendRow->addStretch(1);
    thanks_ = new QWidget(this);
    thanks_->setObjectName("RoadmapThanks");
    auto* thanksRow = new QHBoxLayout(thanks_);
    thanksRow->setContentsMargins(0, 0, 0, 0);
    thanksRow->setSpacing(4);
    auto* check = new QLabel(thanks_);
    check->setPixmap(Symbols::tinted("checkmark.circle.fill", 12, RoadmapStyle::green(), devicePixelRatioF()));
    thanksRow->addWidget(check);
    thanksRow->addWidget(SettingsStyle::label(tr("Thanks! Your suggestion was sent."), SettingsStyle::font(12),
                                              SettingsStyle::primaryText(), thanks_));
    sendRow->addWidget(thanks_);
    auto* sendButton = new QPushButton(tr("Send"), this);
    sendButton->setObjectName("RoadmapSend");
    const QKeySequence shortcut(Qt::CTRL | Qt::Key_Return);
    sendButton->setToolTip(shortcut.toString(QKeySequence::NativeText));
    connect(sendButton, &QPushButton::clicked, this, &RoadmapSuggestView::send);
    // These serve the whole form, so the keys work from the checkbox too. The context keeps them
    // from firing while the focus is elsewhere in the window.
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* keys = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        keys->setContext(Qt::WidgetWithChildrenShortcut);
        connect(keys, &QShortcut::activated, this, &RoadmapSuggestView::send);
    }
    send_ = sendButton;
    sendRow->addWidget(sendButton);
    stack->addLayout(sendRow);

    suggestions_ = new QWidget(this);
    stack->addWidget(suggestions_);
    formColumn(suggestions_, 10);

    connect(&model_, &RoadmapModel::draftChanged, this, [this] {
        refreshDraft();
        refreshSendRow();
    });
    // The three signals have the same signature, so their pointers fit one list; a signal with
    // other parameters would need its own connect.
    for (auto signal : {&RoadmapModel::sentChanged, &RoadmapModel::canSendChanged, &RoadmapModel::sendingChanged})
        connect(&model_, signal, this, &RoadmapSuggestView::refreshSendRow);
    connect(&model_, &RoadmapModel::payloadChanged, this, [this] {
        refreshSendRow();
        rebuildSuggestions();
    });
    // A new form starts from what the model already holds, such as a draft left unsent, without
    // waiting for a signal.
    refreshDraft();
    refreshSendRow();
    rebuildSuggestions();
}

QString RoadmapSuggestView::counterText(const std::string& draft) {
    return QStringLiteral("%1/%2").arg(RoadmapSuggestion::trimmedLength(draft)).arg(RoadmapSuggestion::maximumLength);
}

// Typed text comes back here through draftChanged. It already matches, so it is left alone:
// setPlainText would move the cursor to the start and clear the undo history at each key.
void RoadmapSuggestView::refreshDraft() {
    const QString draft = QString::fromStdString(model_.draft());
    if (editor_->toPlainText() == draft) return;
    showingDraft_ = true;
    editor_->setPlainText(draft);
    showingDraft_ = false;
}

void RoadmapSuggestView::refreshSendRow() {
    counter_->setText(counterText(model_.draft()));
    QPalette palette = counter_->palette();
    // A draft of exactly the maximum length keeps the quiet colour; one more turns the counter
    // red. The length is the one counterText shows, so number and colour agree.
    const bool tooLong = RoadmapSuggestion::trimmedLength(model_.draft()) > RoadmapSuggestion::maximumLength;
    palette.setColor(QPalette::WindowText, tooLong ? QColor(Qt::red) : SettingsStyle::secondaryText());
    counter_->setPalette(palette);
    allowance_->setText(tr("Suggestions left today: %1").arg(model_.payload().suggestionsLeft));
    thanks_->setVisible(model_.sent());
    send_->setEnabled(model_.canSend());
}

// Throws away the whole list and makes it again from the payload. takeAt hands over the item, and
// deleting that leaves its widget alive, so both are dealt with: the widget is hidden at once, so
// that it doesn't show among the new cards, and deleted later; the item is deleted here.
void RoadmapSuggestView::rebuildSuggestions() {
    auto* layout = suggestions_->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    auto* heading = SettingsStyle::label(tr("Your Suggestions"), SettingsStyle::font(13, QFont::DemiBold),
                                         SettingsStyle::primaryText(), suggestions_);
    heading->setContentsMargins(0, 14, 0, 0);
    layout->addWidget(heading);
    const auto& suggestions = model_.payload().suggestions;
    if (suggestions.empty()) {
        auto* none = SettingsStyle::label(tr("You haven’t suggested anything yet."), SettingsStyle::font(12),
                                          SettingsStyle::secondaryText(), suggestions_);
        none->setObjectName("RoadmapNoSuggestions");
        layout->addWidget(none);
    }
    for (const RoadmapSuggestion& suggestion : suggestions) layout->addWidget(new SuggestionCard(suggestion, suggestions_));
}

// refreshSendRow sets the button from canSend, so this one test holds for the click, the shortcuts
// and the editor's keys alike.
void RoadmapSuggestView::send() {
    // Ctrl+Return sends only what the button would.
    if (!send_->isEnabled()) return;
    model_.suggest();
}

} // namespace orvane
