/*
 * Edits a working copy of one capture rule in a window-modal sheet, with a row for each kind of
 * condition and action it holds. Rows read and write the copy through callbacks that find their
 * entry by kind. Adding or removing an entry goes through rebuildRows(), which ends in changed();
 * editing a value or the name calls changed() alone. changed() brings the name's placeholder,
 * timing note, confirm button, Add menus and height in line with the copy. Saving hands the copy
 * to the onSave callback, while shortcut names are listed in the background and reach the action
 * rows later.
 */
#include "Orvane/Rules/RuleEditor.h"

#include "Orvane/Rules/RulesFeature.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneCore/Rules/ShortcutNames.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace orvane {

namespace {

// Duplicates collapse into one kind, so callers can ask what is present without caring how many
// entries a rule holds of it.
template <class Field, class Item> std::set<Field> kindsOf(const std::vector<Item>& items) {
    std::set<Field> kinds;
    for (const Item& item : items) kinds.insert(item.field());
    return kinds;
}

// Returns a pointer into the vector itself, so callers can write through it, or null when no item
// has that kind. Use it at once: adding or erasing items may leave it dangling.
template <class Item, class Field> Item* firstOfKind(std::vector<Item>& items, Field field) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.field() == field; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace

// Offers the kinds the rule does not have yet, in the order of allConditionFields. A rule thus
// gains at most one condition of a kind here, which the rows rely on, as they find their condition
// by kind.
std::vector<RuleCondition::Field> RuleEditor::addableConditions(const CaptureRule& rule) {
    const auto present = kindsOf<RuleCondition::Field>(rule.conditions);
    std::vector<RuleCondition::Field> fields;
    for (RuleCondition::Field field : allConditionFields)
        if (!present.contains(field)) fields.push_back(field);
    return fields;
}

// Leaves out kinds already present and those that contradict what is there. The exclusion works
// both ways: dontHang hides the actions that need a hanging capture, and one such action hides
// dontHang. Removing the entry in the way brings the others back, as changed() asks again.
std::vector<RuleAction::Field> RuleEditor::addableActions(const CaptureRule& rule) {
    const auto present = kindsOf<RuleAction::Field>(rule.actions);
    const bool keepsOff = present.contains(RuleAction::Field::dontHang);
    const bool hangs = std::any_of(rule.actions.begin(), rule.actions.end(), [](const RuleAction& a) { return a.needsHanging(); });
    std::vector<RuleAction::Field> fields;
    for (RuleAction::Field field : allActionFields) {
        if (present.contains(field)) continue;
        // A capture that does not hang is not moved, pinned, put out or snoozed.
        if (keepsOff && RuleAction::defaultAction(field).needsHanging()) continue;
        if (!keepsOff && hangs && field == RuleAction::Field::dontHang) continue;
        fields.push_back(field);
    }
    return fields;
}

// Empty for a rule without conditions, and changed() then hides the label. Otherwise the rule's
// phase picks the text, and for a rule that waits for the image's text, so do its actions.
QString RuleEditor::phaseNote(const CaptureRule& rule) {
    if (rule.conditions.empty()) return {};
    if (rule.phase() == RulePhase::beforeHanging)
        return QCoreApplication::translate("Rules", "Runs as the capture arrives, before it hangs.",
                                           "Rule editor: when the rule runs");
    // These two decide where the capture ends up or whether it hangs at all. As the rule runs
    // late, the capture is seen on the current strip first, which the longer note explains.
    const bool placesCapture = std::any_of(rule.actions.begin(), rule.actions.end(), [](const RuleAction& a) {
        return a.field() == RuleAction::Field::strip || a.field() == RuleAction::Field::dontHang;
    });
    if (placesCapture)
        return QCoreApplication::translate(
            "Rules",
            "Runs once the text in the image is read, a few seconds after it arrives; until then the "
            "capture hangs on the current strip. Images only.",
            "Rule editor: when the rule runs");
    return QCoreApplication::translate(
        "Rules", "Runs once the text in the image is read, a few seconds after it arrives. Images only.",
        "Rule editor: when the rule runs");
}

// The rule is edited as the editor's own copy, so Cancel has nothing to undo. Strips are likewise
// a list of its own, taken when the editor is made.
RuleEditor::RuleEditor(RulesFeature& feature, std::vector<Strip> strips, bool isNew, std::optional<Strip> newStrip,
                       CaptureRule rule, OnSave onSave, Services services, QWidget* parent)
    : QDialog(parent), feature_(feature), strips_(std::move(strips)), isNew_(isNew), newStrip_(std::move(newStrip)),
      rule_(std::move(rule)), onSave_(std::move(onSave)), services_(std::move(services)) {
    // Joins the choices before any row is made, so the action rows and the summary can use a strip
    // that was passed separately from the others.
    if (newStrip_) strips_.push_back(*newStrip_);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(isNew_ ? QCoreApplication::translate("Rules", "New Rule", "Rule editor title")
                          : QCoreApplication::translate("Rules", "Edit Rule", "Rule editor title"));
    setPalette(SettingsStyle::palette());
    setAutoFillBackground(true);
    setFixedWidth(560);

    // The rows scroll once the sheet reaches the screen's height; the buttons stay below them.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 20);
    outer->setSpacing(16);
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->viewport()->setAutoFillBackground(false);
    content_ = new QWidget(scroller_);
    content_->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(20, 20, 20, 0);
    column->setSpacing(16);
    column->addWidget(SettingsStyle::label(windowTitle(), SettingsStyle::font(15, QFont::DemiBold), SettingsStyle::primaryText(), this));

    name_ = new QLineEdit(QString::fromStdString(rule_.name), this);
    name_->setAccessibleName(QCoreApplication::translate("Rules", "Name", "Rule editor: the rule's name"));
    // textEdited fires for typing but not for setText(), so filling the field from code does not
    // come back here.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        rule_.name = text.toStdString();
        changed();
    });
    column->addWidget(name_);

    // section() sets conditionList_ and addCondition_ through its reference parameters. Both
    // sections must exist before rebuildRows(), which fills the lists and, through changed(), the
    // menus.
    column->addWidget(section(
        QCoreApplication::translate("Rules", "When all of these match", "Rule editor: conditions header"),
        conditionList_, addCondition_,
        QCoreApplication::translate("Rules", "Add Condition", "Rule editor: menu")));
    column->addWidget(section(QCoreApplication::translate("Rules", "Then", "Rule editor: actions header"),
                              actionList_, addAction_,
                              QCoreApplication::translate("Rules", "Add Action", "Rule editor: menu")));

    phase_ = SettingsStyle::label(QString(), SettingsStyle::font(11), SettingsStyle::secondaryText(), this);
    phase_->setWordWrap(true);
    column->addWidget(phase_);

    scroller_->setWidget(content_);
    outer->addWidget(scroller_);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 0, 20, 0);
    buttons->setSpacing(8);
    if (!isNew_) {
        delete_ =
            new QPushButton(QCoreApplication::translate("Rules", "Delete Rule", "Rule editor button"), this);
        // Push buttons in a QDialog are auto-default unless told otherwise, and would then take
        // Return while focused. With it off, confirm_ stays the one default button.
        delete_->setAutoDefault(false);
        delete_->setStyleSheet("QPushButton { color: #ff453a; }");
        // Removal goes straight to the feature, then the sheet closes as rejected, so onSave_ is
        // not called for a rule just deleted.
        connect(delete_, &QPushButton::clicked, this, [this] {
            feature_.remove(rule_.id);
            reject();
        });
        buttons->addWidget(delete_);
    }
    buttons->addStretch(1);
    cancel_ = new QPushButton(QCoreApplication::translate("Rules", "Cancel", "Rule editor button"), this);
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel_);
    confirm_ = new QPushButton(
        isNew_ ? QCoreApplication::translate("Rules", "Add Rule", "Rule editor button: adds the new rule")
               : QCoreApplication::translate("Rules", "Save", "Rule editor button"),
        this);
    confirm_->setAutoDefault(false);
    confirm_->setDefault(true);
    connect(confirm_, &QPushButton::clicked, this, &RuleEditor::confirm);
    buttons->addWidget(confirm_);
    outer->addLayout(buttons);

    // Must come last: changed() and fitHeight() use the name field, note, both Add buttons,
    // confirm_ and the finished outer layout.
    rebuildRows();
}

// Builds a titled box and hands back two parts through `rows` and `add`: the empty layout that
// takes the rows, and the button below them. Rows can then be added later without disturbing the
// button's place at the bottom.
QWidget* RuleEditor::section(const QString& header, QVBoxLayout*& rows, QToolButton*& add, const QString& addTitle) {
    auto* part = new QWidget(this);
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(SettingsStyle::label(header, SettingsStyle::font(12, QFont::DemiBold), SettingsStyle::secondaryText(), part));
    auto* box = new QFrame(part);
    box->setObjectName("RuleBox");
    box->setStyleSheet("#RuleBox { background: rgba(255,255,255,13); border: 1px solid rgba(255,255,255,20); border-radius: 8px; }");
    auto* inside = new QVBoxLayout(box);
    inside->setContentsMargins(12, 12, 12, 12);
    inside->setSpacing(10);
    rows = new QVBoxLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);
    inside->addLayout(rows);
    add = new QToolButton(box);
    add->setText(addTitle);
    add->setIcon(Symbols::tinted("plus", 12, SettingsStyle::accent(), devicePixelRatioF()));
    add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    add->setAutoRaise(true);
    add->setPopupMode(QToolButton::InstantPopup);
    add->setFont(SettingsStyle::font(12));
    // Borderless, without the menu's arrow, as a link-coloured "+ Add …".
    add->setStyleSheet(QStringLiteral("QToolButton { color: %1; border: none; padding: 2px 0; } "
                                      "QToolButton:disabled { color: rgba(255,255,255,90); } "
                                      "QToolButton::menu-indicator { image: none; width: 0; }")
                           .arg(SettingsStyle::accent().name()));
    // The button owns its menu, which starts empty; changed() fills it anew after each edit.
    add->setMenu(new QMenu(add));
    inside->addWidget(add, 0, Qt::AlignLeft);
    column->addWidget(box);
    return part;
}

// Replaces all rows with new ones made from rule_. Needed when an entry comes or goes; a changed
// value leaves the rows standing, so the control in use is not torn down under the user.
void RuleEditor::rebuildRows() {
    // Out of the layout at once: rows waiting to be deleted would still be measured.
    for (auto* rows : {&conditionRows_, &actionRows_})
        for (RuleLine* row : *rows) {
            row->hide();
            if (row->parentWidget() && row->parentWidget()->layout()) row->parentWidget()->layout()->removeWidget(row);
            // Deletion waits for the event loop, because the remove callback of one of these rows
            // may be what led here and has yet to return into it.
            row->deleteLater();
        }
    conditionRows_.clear();
    actionRows_.clear();

    // One row per kind, bound to the first condition or action of that kind.
    std::set<RuleCondition::Field> shownConditions;
    for (const RuleCondition& condition : rule_.conditions) {
        const auto field = condition.field();
        // A rule may arrive with several conditions of one kind. Given two, one row is shown:
        // editing it changes the first, and removing it erases both.
        if (!shownConditions.insert(field).second) continue;
        auto* row = new RuleConditionRow(
            [this, field] {
                // Looked up on each call rather than held as a pointer, since adding or erasing
                // conditions moves them in the vector. The default covers a row that still asks
                // after its condition has gone.
                const RuleCondition* c = firstOfKind(rule_.conditions, field);
                return c ? *c : RuleCondition::defaultCondition(field);
            },
            [this, field](RuleCondition next) {
                if (RuleCondition* c = firstOfKind(rule_.conditions, field)) *c = std::move(next);
                changed();
            },
            [this, field] {
                std::erase_if(rule_.conditions, [&](const RuleCondition& c) { return c.field() == field; });
                rebuildRows();
            },
            services_.rows, this);
        conditionList_->addWidget(row);
        conditionRows_.push_back(row);
    }
    std::set<RuleAction::Field> shownActions;
    for (const RuleAction& action : rule_.actions) {
        const auto field = action.field();
        if (!shownActions.insert(field).second) continue;
        // Takes the shortcut names known so far, perhaps none yet; loadShortcuts() passes them to
        // standing rows once they arrive.
        auto* row = new RuleActionRow(
            [this, field] {
                const RuleAction* a = firstOfKind(rule_.actions, field);
                return a ? *a : RuleAction::defaultAction(field);
            },
            [this, field](RuleAction next) {
                if (RuleAction* a = firstOfKind(rule_.actions, field)) *a = std::move(next);
                changed();
            },
            strips_, shortcuts_, RuleTitles::stripDisplayName,
            [this, field] {
                std::erase_if(rule_.actions, [&](const RuleAction& a) { return a.field() == field; });
                rebuildRows();
            },
            services_.rows, this);
        actionList_->addWidget(row);
        actionRows_.push_back(row);
    }
    changed();
}

// Brings all that depends on rule_ up to date; any code that alters the rule must end here,
// directly or through rebuildRows().
void RuleEditor::changed() {
    name_->setPlaceholderText(RuleTitles::summary(rule_, strips_, RuleTitles::stripDisplayName));
    const QString note = phaseNote(rule_);
    phase_->setText(note);
    phase_->setVisible(!note.isEmpty());
    // keyPressEvent() reads this enabled state too, so it governs Return as well as the click.
    confirm_->setEnabled(rule_.isComplete());

    QMenu* conditions = addCondition_->menu();
    // Built afresh because one added or removed entry can change what else may be added, as with
    // dontHang and the actions that need hanging.
    conditions->clear();
    const auto addableConditionFields = addableConditions(rule_);
    for (RuleCondition::Field field : addableConditionFields)
        conditions->addAction(RuleTitles::title(field), this, [this, field] {
            rule_.conditions.push_back(RuleCondition::defaultCondition(field));
            rebuildRows();
        });
    addCondition_->setEnabled(!addableConditionFields.empty());

    QMenu* actions = addAction_->menu();
    actions->clear();
    const auto addableActionFields = addableActions(rule_);
    for (RuleAction::Field field : addableActionFields)
        actions->addAction(RuleTitles::title(field), this, [this, field] {
            rule_.actions.push_back(RuleAction::defaultAction(field));
            rebuildRows();
        });
    addAction_->setEnabled(!addableActionFields.empty());
    fitHeight();
    // New rows are polished, and may need more height, only once they are shown.
    scheduleFit();
}

// Several changes within one turn of the event loop share a single fit. The flag falls before
// fitHeight() runs, so a later change can schedule again, and the timer is dropped if the editor
// is destroyed first.
void RuleEditor::scheduleFit() {
    if (fitScheduled_) return;
    fitScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        fitScheduled_ = false;
        fitHeight();
    });
}

void RuleEditor::fitHeight() {
    // 560 wide, as high as what it holds at that width (chips and notes wrap), up to the screen.
    QLayout* column = content_->layout();
    // Settles pending layout changes first, so the sizes read below include rows just added or
    // hidden.
    column->activate();
    // Wrapped text needs more height the narrower it is, so the height is asked for at the real
    // width where the layout supports that. The minimum height is a floor under either answer.
    const int contentHeight = std::max(column->hasHeightForWidth() ? column->totalHeightForWidth(560)
                                                                   : column->totalSizeHint().height(),
                                       column->totalMinimumSize().height());
    const QLayout* outer = layout();
    // What the sheet needs below the scrolling part: the gap, the button row and the bottom
    // margin. With a 24-high button that is 16 + 24 + 20 = 60.
    const int buttons = outer->spacing() + confirm_->sizeHint().height() + outer->contentsMargins().bottom();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Keeps 40 of the screen's free height clear. With 800 available the limit is 760: content of
    // 500 plus 60 for the buttons gives 560, while content of 900 is cut to 760 and scrolls.
    // Without a screen there is no limit.
    const int room = screen ? screen->availableGeometry().height() - 40 : contentHeight + buttons;
    setFixedSize(560, std::min(contentHeight + buttons, room));
    // Grown in place its bottom would pass the screen's, with Cancel and Add Rule below it: it
    // moves up as far as it must.
    if (isVisible() && screen) {
        const QRect frame = frameGeometry();
        const QRect area = screen->availableGeometry();
        // QRect's bottom() is the last row inside, hence the + 1. On an area from 0 to 799, a
        // frame 600 high moves to 200 and ends at 799. The area's top wins if the frame is taller
        // than the area.
        if (frame.bottom() > area.bottom()) move(frame.left(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    }
}

// Checks completeness itself, so an incomplete rule is not saved whichever way the call came.
void RuleEditor::confirm() {
    if (!rule_.isComplete()) return;
    // Trimmed here rather than while typing, where it would swallow the space between two words.
    rule_.name = trimmingBlanks(rule_.name);
    // The extra strip goes along as it was given, even if no action names it any more, and is
    // empty when the editor was opened without one.
    if (onSave_) onSave_(rule_, newStrip_);
    accept();
}

void RuleEditor::keyPressEvent(QKeyEvent* event) {
    // Return confirms only a rule that may be saved; otherwise it does nothing at all.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The event is accepted either way, which keeps QDialog from handling Return itself. Other
        // keys, such as Escape, still go to QDialog.
        if (confirm_->isEnabled()) confirm();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RuleEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Polished, its rows may need more height than they did when they were made.
    fitHeight();
    scheduleFit();
    loadShortcuts();
}

// Lists the shortcuts through the supplied background runner and brings the names back to the
// application's thread. Does nothing while a listing is under way or when either service is
// missing; each later showing lists them again.
void RuleEditor::loadShortcuts() {
    if (listing_ || !services_.listShortcuts || !services_.background) return;
    listing_ = true;
    QPointer<RuleEditor> self(this);
    // The task takes its own copy of the listing function and uses no member of the editor, which
    // may be closed and gone before the list is ready.
    services_.background([self, list = services_.listShortcuts] {
        std::vector<std::string> names = sortedShortcutNames(list());
        // Posted to qApp rather than to the editor, as the application object outlives the sheet.
        // Widgets may be touched only on that thread, so `self` is tested and used there.
        QMetaObject::invokeMethod(
            qApp,
            [self, names = std::move(names)] {
                // A sheet closed meanwhile has no use for the list.
                if (!self) return;
                self->listing_ = false;
                // Kept for rows that rebuildRows() makes later; the loop below serves those
                // already standing.
                self->shortcuts_ = names;
                for (RuleLine* row : self->actionRows_)
                    if (auto* action = qobject_cast<RuleActionRow*>(row)) action->setShortcuts(names);
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
