/*
 * Builds the lines in which a rule's conditions and actions are edited, with the controls each
 * kind needs. Data goes round in a loop: refresh reads the value through get_ and builds the
 * controls, a control's handler passes a whole new value to write, and write stores it through
 * set_ and, when asked, runs refresh again. The rows keep no copy of the value, so get_ must
 * return what set_ has just stored. A row's kind must stay the same for its lifetime, as the title
 * is set once and handlers read the value back as that kind without checking.
 */
#include "Orvane/Rules/RuleRows.h"

#include "Orvane/Rules/RuleFolderCopy.h"
#include "Orvane/Settings/Panes/FlowLayout.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneCore/LanternStore.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvane {

namespace {

QLabel* secondaryNote(const QString& text, int points, QWidget* parent) {
    auto* note = SettingsStyle::label(text, SettingsStyle::font(points), SettingsStyle::secondaryText(), parent);
    note->setWordWrap(true);
    return note;
}

// Hands the new layout back through `layout` for the caller to fill; the box owns it. The margins
// are zero so that nested boxes line up with their neighbours.
QWidget* rowBox(QWidget* parent, QBoxLayout*& layout, int spacing, Qt::Orientation direction = Qt::Horizontal) {
    auto* box = new QWidget(parent);
    if (direction == Qt::Horizontal)
        layout = new QHBoxLayout(box);
    else
        layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return box;
}

QPushButton* smallButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setFont(SettingsStyle::font(11));
    // In a dialog a push button is an auto-default button unless told otherwise, and Enter in a
    // text field could then press it.
    button->setAutoDefault(false);
    return button;
}

// A plain list picker at its natural width; `current` may be -1 for none.
QComboBox* picker(const QStringList& items, int current, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->addItems(items);
    box->setCurrentIndex(current);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setFont(SettingsStyle::font(12));
    return box;
}

// A control at its natural width at the leading edge of the width it is given.
QWidget* leading(QWidget* control, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    control->setParent(box);
    row->addWidget(control);
    row->addStretch(1);
    return box;
}

// The radius of 11 is half the chips' fixed height of 22, which makes the ends full half circles;
// change the two together.
QString capsuleStyle(bool selected) {
    return selected ? QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 11px; "
                                     "padding: 0 10px; font-weight: 500; }")
                          .arg(SettingsStyle::accent().name())
                    : QStringLiteral("QPushButton { background: rgba(255,255,255,20); color: white; border: none; "
                                     "border-radius: 11px; padding: 0 10px; }");
}

} // namespace

QString abbreviatedPath(const std::string& path, const std::filesystem::path& home) {
    const std::string prefix = home.string();
    // With home /home/u, /home/u/Pics becomes ~/Pics and /home/u itself becomes ~, while /home/u2
    // stays whole because the match must end at a slash. An empty home is ruled out first, or each
    // absolute path would gain a "~".
    if (!prefix.empty() && prefix != "/" && (path == prefix || path.starts_with(prefix + "/")))
        return QStringLiteral("~") + QString::fromStdString(path.substr(prefix.size()));
    return QString::fromStdString(path);
}

RuleLine::RuleLine(const QString& title, std::function<void()> remove, QWidget* parent) : QWidget(parent) {
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(10);
    auto* heading = SettingsStyle::label(title, SettingsStyle::font(12, QFont::Medium), SettingsStyle::primaryText(), this);
    // The same fixed width in each line makes the controls of all lines start at one edge.
    heading->setFixedWidth(118);
    // A title longer than its column (as some languages word them) goes onto a second line, never cut.
    heading->setWordWrap(true);
    row_->addWidget(heading, 0, Qt::AlignTop);
    // Keeps the remove button at the far edge and holds index 1 until the first setContent takes
    // it out.
    row_->addStretch(1);
    remove_ = new QPushButton(this);
    remove_->setFlat(true);
    remove_->setAutoDefault(false);
    remove_->setIcon(Symbols::tinted("minus.circle.fill", 13, SettingsStyle::secondaryText(), devicePixelRatioF()));
    remove_->setIconSize(QSize(13, 13));
    remove_->setToolTip(QCoreApplication::translate("Rules", "Remove", "Rule editor: remove this line"));
    // The button shows only an icon, so a screen reader needs a name, and the title in it tells
    // one line's button from another's.
    remove_->setAccessibleName(
        QCoreApplication::translate("Rules", "Remove %1", "Rule editor: remove a condition or action")
            .arg(title));
    remove_->setStyleSheet("QPushButton { border: none; padding: 2px; }");
    connect(remove_, &QPushButton::clicked, this, [remove = std::move(remove)] {
        if (remove) remove();
    });
    row_->addWidget(remove_, 0, Qt::AlignTop);
}

void RuleLine::setContent(QWidget* content) {
    if (content_) {
        row_->removeWidget(content_);
        // Deleted later, not at once: a chip, cross or menu item inside the old controls may be
        // what set off the rebuild, and its signal is still being delivered when this runs.
        content_->deleteLater();
    }
    content_ = content;
    // Between the title and the remove button, taking the width left.
    row_->removeItem(row_->itemAt(1));
    row_->insertWidget(1, content_, 1, Qt::AlignTop);
}

RuleChips::RuleChips(const QStringList& names, const std::vector<bool>& selected, std::function<void(int)> tapped,
                     QWidget* parent)
    : QWidget(parent) {
    // Chips that do not fit the line go on to the next.
    auto* row = new FlowLayout(6, this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < names.size(); ++i) {
        auto* chip = new QPushButton(names[i], this);
        // `selected` must have an entry for each name, as the index is not checked.
        const bool on = selected[std::size_t(i)];
        // A click also flips the chip's own checked state, but its font and colours are fixed
        // here. The rows therefore rebuild the chips after a tap, so that all three agree with the
        // stored selection.
        chip->setCheckable(true);
        chip->setChecked(on);
        chip->setAutoDefault(false);
        chip->setFixedHeight(22);
        chip->setFont(SettingsStyle::font(12, on ? QFont::Medium : QFont::Normal));
        chip->setStyleSheet(capsuleStyle(on));
        // The tap decides the new selection; the chip is drawn afresh from it.
        connect(chip, &QPushButton::clicked, this, [tapped, i] {
            if (tapped) tapped(i);
        });
        row->addWidget(chip);
        chips_.push_back(chip);
    }
}

// --- Conditions ---

RuleConditionRow::RuleConditionRow(std::function<RuleCondition()> get, std::function<void(RuleCondition)> set,
                                   std::function<void()> remove, RuleRowServices services, QWidget* parent)
    : RuleLine(RuleTitles::title(get().field()), std::move(remove), parent), get_(std::move(get)), set_(std::move(set)),
      services_(std::move(services)) {
    // The base class takes its title from the `get` parameter before that is moved into get_,
    // since bases are initialised before members. By now the members are set, which refresh relies
    // on.
    refresh();
}

// Pass `rebuild` as false when the control already shows the new value, as a text field or a list
// picker does. Rebuilding a field on each keystroke would replace it under the user's hands and
// lose the focus and the cursor. Pass true when the controls themselves must change, as with app
// chips.
void RuleConditionRow::write(RuleCondition condition, bool rebuild) {
    set_(std::move(condition));
    if (rebuild) refresh();
}

QWidget* RuleConditionRow::appContent(const RuleCondition::App& app) {
    auto* box = new QWidget(this);
    auto* row = new FlowLayout(6, box);
    row->setContentsMargins(0, 0, 0, 0);
    for (const std::string& id : app.bundleIDs) {
        QBoxLayout* chipRow = nullptr;
        QWidget* chip = rowBox(box, chipRow, 4);
        chip->setObjectName("AppChip");
        chip->setFixedHeight(22);
        chip->setAttribute(Qt::WA_StyledBackground);
        // The selector limits the style to the chip itself; without it the background and the
        // rounding would pass on to the label and the cross inside.
        chip->setStyleSheet("#AppChip { background: rgba(255,255,255,26); border-radius: 11px; }");
        chipRow->setContentsMargins(8, 0, 8, 0);
        const QString name = RuleTitles::ruleAppName(id);
        chipRow->addWidget(SettingsStyle::label(name, SettingsStyle::font(12), SettingsStyle::primaryText(), chip));
        auto* cross = new QPushButton(chip);
        cross->setFlat(true);
        cross->setAutoDefault(false);
        cross->setIcon(Symbols::tinted("xmark", 8, SettingsStyle::secondaryText(), devicePixelRatioF()));
        cross->setIconSize(QSize(8, 8));
        cross->setStyleSheet("QPushButton { border: none; padding: 0; }");
        cross->setAccessibleName(
            QCoreApplication::translate("Rules", "Remove %1", "Rule editor: remove an app from the condition")
                .arg(name));
        // The id is captured by value because `app` belongs to the refresh call that built the
        // chip and is gone by the time of a click.
        connect(cross, &QPushButton::clicked, this, [this, id] {
            // Read afresh at the click, and copied out of the temporary that get_ returns before
            // it goes away.
            std::vector<std::string> ids = get_().as<RuleCondition::App>()->bundleIDs;
            // Takes out each copy of the id, so an app listed twice goes with one click. Removing
            // the last app leaves an empty list, which is stored as it is.
            std::erase(ids, id);
            write(RuleCondition::app(std::move(ids)), true);
        });
        chipRow->addWidget(cross);
        row->addWidget(chip);
    }
    auto* add = smallButton(QCoreApplication::translate("Rules", "Add App…", "Button"), box);
    connect(add, &QPushButton::clicked, this, [this] {
        // With no chooser supplied the button does nothing, just as when the user cancels.
        const auto chosen = services_.chooseApplication ? services_.chooseApplication() : std::nullopt;
        if (!chosen) return;
        std::vector<std::string> ids = get_().as<RuleCondition::App>()->bundleIDs;
        // An app already in the list is not added again, and with nothing changed there is no
        // write and no rebuild.
        if (std::find(ids.begin(), ids.end(), *chosen) != ids.end()) return;
        ids.push_back(*chosen);
        write(RuleCondition::app(std::move(ids)), true);
    });
    row->addWidget(add);
    return box;
}

void RuleConditionRow::refresh() {
    using C = RuleCondition;
    // Held in a local for the whole call, because the pointers taken from it below are used while
    // the controls are built. Handlers run later and must not capture those pointers; they call
    // get_ again.
    const RuleCondition condition = get_();
    QWidget* content = nullptr;
    if (const auto* c = condition.as<C::App>()) {
        content = appContent(*c);
    } else if (const auto* c = condition.as<C::TextContains>()) {
        QBoxLayout* column = nullptr;
        content = rowBox(this, column, 3, Qt::Vertical);
        auto* field = new QLineEdit(QString::fromStdString(c->text), content);
        // Shows the beginning of a long text; the cursor would otherwise sit at the end and scroll
        // the start out of view.
        field->setCursorPosition(0);
        field->setPlaceholderText(QCoreApplication::translate(
            "Rules", "invoice, receipt", "Rule editor: example words for “text contains”"));
        field->setAccessibleName(RuleTitles::title(RuleCondition::Field::text));
        // textEdited fires for the user's edits and not for setText. The text is stored as typed,
        // commas and spaces included.
        connect(field, &QLineEdit::textEdited, this,
                [this](const QString& text) { write(RuleCondition::textContains(text.toStdString()), false); });
        column->addWidget(field);
        column->addWidget(secondaryNote(
            QCoreApplication::translate(
                "Rules", "Any of these, separated by commas. Accents and capitals do not matter.",
                "Rule editor: text contains hint"),
            10, content));
    } else if (const auto* c = condition.as<C::Tag>()) {
        QStringList names;
        for (ContentTag tag : allContentTags) names << RuleTitles::title(tag);
        // Item numbers are positions in allContentTags, since the names were added in that order:
        // the third tag is item 2. The handler below turns the number back the same way, so both
        // must use the same list.
        const auto at = std::find(allContentTags.begin(), allContentTags.end(), c->tag) - allContentTags.begin();
        auto* box = picker(names, int(at), this);
        // activated is sent for a user's choice only, so setting the current item while building
        // does not write to the rule.
        connect(box, &QComboBox::activated, this,
                [this](int index) { write(RuleCondition::tag(allContentTags[std::size_t(index)]), false); });
        content = leading(box, this);
    } else if (const auto* c = condition.as<C::Source>()) {
        // A vector, as choicesAfterTap needs the same type for both lists. The handler keeps its
        // own copy, in the order of the chips, so that a chip's index finds its source.
        const std::vector<RuleSource> all(allRuleSources.begin(), allRuleSources.end());
        QStringList names;
        std::vector<bool> on;
        for (RuleSource source : all) {
            names << RuleTitles::title(source);
            on.push_back(std::find(c->sources.begin(), c->sources.end(), source) != c->sources.end());
        }
        content = new RuleChips(names, on, [this, all](int index) {
            // With sources A, B, C and only C selected, a tap on A stores A, C, in the list's
            // order and not the order of tapping. A further tap on C leaves A, and one more on A
            // leaves an empty list.
            write(RuleCondition::source(choicesAfterTap(all, get_().as<C::Source>()->sources, all[std::size_t(index)])), true);
        }, this);
    } else if (const auto* c = condition.as<C::Kind>()) {
        const std::vector<RuleKind> all(allRuleKinds.begin(), allRuleKinds.end());
        QStringList names;
        std::vector<bool> on;
        for (RuleKind kind : all) {
            names << RuleTitles::title(kind);
            on.push_back(std::find(c->kinds.begin(), c->kinds.end(), kind) != c->kinds.end());
        }
        content = new RuleChips(names, on, [this, all](int index) {
            // Same path as for the sources: the present selection is read at the tap, not when the
            // chips were built, and the chips are then redrawn from the result.
            write(RuleCondition::kind(choicesAfterTap(all, get_().as<C::Kind>()->kinds, all[std::size_t(index)])), true);
        }, this);
    } else {
        // The remaining kind has nothing to set, so the line only explains it and has no handler
        // that writes.
        content = secondaryNote(
            QCoreApplication::translate("Rules", "A password, private key or access token in the text.",
                                        "Rule editor: the has-a-secret condition"),
            12, this);
    }
    setContent(content);
}

// --- Actions ---

RuleActionRow::RuleActionRow(std::function<RuleAction()> get, std::function<void(RuleAction)> set,
                             std::vector<Strip> strips, std::vector<std::string> shortcuts,
                             RuleTitles::StripName stripName, std::function<void()> remove, RuleRowServices services,
                             QWidget* parent)
    : RuleLine(RuleTitles::title(get().field()), std::move(remove), parent), get_(std::move(get)), set_(std::move(set)),
      strips_(std::move(strips)), shortcuts_(std::move(shortcuts)), stripName_(std::move(stripName)),
      services_(std::move(services)) {
    refresh();
}

void RuleActionRow::setShortcuts(std::vector<std::string> shortcuts) {
    // An unchanged list must not rebuild the line, which would take the focus from a name being
    // typed.
    if (shortcuts == shortcuts_) return;
    shortcuts_ = std::move(shortcuts);
    // Only the shortcut action shows the list. A rebuild keeps a half-typed name, because each
    // edit has already been written to the rule and is read back from there.
    if (get_().field() == RuleAction::Field::shortcut) refresh();
}

// Works as in the condition row: the value is stored first, so that refresh reads the new one.
void RuleActionRow::write(RuleAction action, bool rebuild) {
    set_(std::move(action));
    if (rebuild) refresh();
}

QWidget* RuleActionRow::stripContent(const StripID& strip) {
    QStringList names;
    // Stays -1 when no strip has the rule's id, which is how a deleted strip is noticed.
    int current = -1;
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        names << stripName_(strips_[i]);
        if (strips_[i].id == strip) current = int(i);
    }
    // The rule's strip is gone: it stays the choice, under its own item, until another is picked.
    if (current < 0) {
        names << QCoreApplication::translate("Rules", "Deleted strip",
                                             "Rule editor: the rule's strip no longer exists");
        // The extra item comes last, so its index equals the number of strips: with three strips,
        // items 0 to 2 are strips and 3 is the deleted one.
        current = names.size() - 1;
    }
    auto* box = picker(names, current, this);
    box->setObjectName("StripPicker");
    connect(box, &QComboBox::activated, this, [this](int index) {
        // Choosing the extra item again writes nothing and so keeps the rule's strip id. Choosing
        // a real strip rebuilds the picker, and the extra item disappears.
        if (index < int(strips_.size())) write(RuleAction::moveToStrip(strips_[std::size_t(index)].id), true);
    });
    return leading(box, this);
}

QWidget* RuleActionRow::folderContent(const std::string& path) {
    QBoxLayout* row = nullptr;
    QWidget* box = rowBox(this, row, 8);
    // An empty path means that no folder has been chosen yet; it is caught here because resolving
    // it would give the home folder.
    if (path.empty()) {
        row->addWidget(SettingsStyle::label(
            QCoreApplication::translate("Rules", "Choose a folder", "Rule editor: no folder chosen yet"),
            SettingsStyle::font(12), QColor(255, 159, 10), box));
    } else {
        auto* icon = new QLabel(box);
        // Resolved by the same function the copying uses, so the icon belongs to the folder the
        // copies will go to. The Trash callback can stay empty, as only folder() is called.
        const QFileInfo folder(QString::fromStdString(RuleFolderCopy{services_.home, {}}.folder(path).string()));
        // A folder the first copy will make has no icon of its own yet: the plain folder's stands in.
        QIcon folderIcon = folder.exists() ? QFileIconProvider().icon(folder) : QIcon();
        if (folderIcon.isNull()) folderIcon = QFileIconProvider().icon(QFileIconProvider::Folder);
        // Last resort when the desktop gives no folder icon at all.
        if (folderIcon.isNull()) folderIcon = Symbols::icon("folder.fill");
        icon->setPixmap(folderIcon.pixmap(QSize(16, 16), devicePixelRatioF()));
        icon->setFixedSize(16, 16);
        row->addWidget(icon);
        auto* shown = SettingsStyle::label(QString(), SettingsStyle::font(12), SettingsStyle::primaryText(), box);
        const QString abbreviated = abbreviatedPath(path, services_.home);
        // Cutting in the middle keeps both the start of the path and its last folder readable
        // within 260 pixels; the tooltip has the whole path.
        shown->setText(shown->fontMetrics().elidedText(abbreviated, Qt::ElideMiddle, 260));
        shown->setToolTip(abbreviated);
        row->addWidget(shown);
    }
    auto* choose = smallButton(QCoreApplication::translate("Rules", "Choose…", "Button"), box);
    connect(choose, &QPushButton::clicked, this, [this] {
        const std::string current = get_().as<RuleAction::CopyToFolder>()->path;
        // Nothing chosen yet: the home folder, never the folder Orvane happened to be started from.
        const std::filesystem::path start = current.empty() ? services_.home : std::filesystem::path(current);
        const auto chosen = services_.chooseFolder ? services_.chooseFolder(start) : std::nullopt;
        // Normalising turns /a/./b/../c into /a/c before it is stored. The "~" is put in for
        // display only and is not written here.
        if (chosen) write(RuleAction::copyToFolder(chosen->lexically_normal().string()), true);
    });
    row->addWidget(choose);
    row->addStretch(1);
    return box;
}

QWidget* RuleActionRow::snoozeContent(const RuleWake& wake) {
    auto* button = new QToolButton(this);
    button->setText(RuleTitles::title(wake));
    button->setFont(SettingsStyle::font(12));
    button->setPopupMode(QToolButton::InstantPopup);
    // setMenu does not take ownership, so the menu is made a child of the button and goes away
    // with it at the next rebuild.
    auto* menu = new QMenu(button);
    for (SnoozeChoice choice : RuleWake::presets) {
        const RuleWake preset = RuleWake::preset(choice);
        // The preset is captured by value, as the loop variable ends with each turn. The rebuild
        // is needed because the button's text is set only when it is built.
        menu->addAction(RuleTitles::title(preset), this, [this, preset] { write(RuleAction::snooze(preset), true); });
    }
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("Rules", "When I Open an App…",
                                                "Rule editor: light again when an app becomes active"),
                    this, [this] {
                        const auto chosen =
                            services_.chooseApplication ? services_.chooseApplication() : std::nullopt;
                        // Cancelling the chooser leaves the wake as it was, and the button's text
                        // with it.
                        if (chosen) write(RuleAction::snooze(RuleWake::app(*chosen)), true);
                    });
    button->setMenu(menu);
    return leading(button, this);
}

QWidget* RuleActionRow::shortcutContent(const std::string& name) {
    QBoxLayout* row = nullptr;
    QWidget* box = rowBox(this, row, 6);
    auto* field = new QLineEdit(QString::fromStdString(name), box);
    field->setPlaceholderText(
        QCoreApplication::translate("Rules", "Shortcut name", "Rule editor: run shortcut field"));
    field->setAccessibleName(RuleTitles::title(RuleAction::Field::shortcut));
    // Free text is accepted, so a shortcut can be named before the list has arrived or when it is
    // empty.
    connect(field, &QLineEdit::textEdited, this,
            [this](const QString& text) { write(RuleAction::runShortcut(text.toStdString()), false); });
    row->addWidget(field, 1);
    // An empty menu would be of no use, so the button is left out until setShortcuts brings names
    // and rebuilds the line.
    if (!shortcuts_.empty()) {
        auto* list = new QToolButton(box);
        list->setAutoRaise(true);
        list->setIcon(Symbols::tinted("list.bullet", 14, SettingsStyle::primaryText(), devicePixelRatioF()));
        list->setPopupMode(QToolButton::InstantPopup);
        list->setAccessibleName(QCoreApplication::translate("Rules", "Your Shortcuts",
                                                            "Rule editor: menu of the user's Shortcuts"));
        auto* menu = new QMenu(list);
        for (const std::string& shortcut : shortcuts_) {
            QAction* item = menu->addAction(QString::fromStdString(shortcut));
            // Unlike typing, a pick from the menu has to rebuild, since that is what puts the
            // chosen name into the field.
            connect(item, &QAction::triggered, this, [this, shortcut] { write(RuleAction::runShortcut(shortcut), true); });
        }
        list->setMenu(menu);
        row->addWidget(list);
    }
    return box;
}

void RuleActionRow::refresh() {
    using A = RuleAction;
    // The branches below point into this copy, so it must outlive the building of the controls.
    const RuleAction action = get_();
    QWidget* content = nullptr;
    if (const auto* a = action.as<A::MoveToStrip>()) {
        content = stripContent(a->strip);
    } else if (action.as<A::Pin>()) {
        // The number comes from the store's own constant, so the note follows when the limit
        // changes.
        content = secondaryNote(
            QCoreApplication::translate("Rules", "Up to %1 pinned lanterns.", "Rule editor: pin")
                .arg(LanternStore::pinLimit),
            12, this);
    } else if (const auto* a = action.as<A::CopyToFolder>()) {
        content = folderContent(a->path);
    } else if (const auto* a = action.as<A::Expire>()) {
        QBoxLayout* row = nullptr;
        content = rowBox(this, row, 8);
        QStringList names;
        for (RuleExpiry expiry : allRuleExpiries) names << RuleTitles::title(expiry);
        // The position in allRuleExpiries serves as the item number, and the handler below maps it
        // back through the same list.
        const auto at = std::find(allRuleExpiries.begin(), allRuleExpiries.end(), a->expiry) - allRuleExpiries.begin();
        auto* box = picker(names, int(at), content);
        connect(box, &QComboBox::activated, this,
                [this](int index) { write(RuleAction::expire(allRuleExpiries[std::size_t(index)]), false); });
        row->addWidget(box);
        row->addWidget(secondaryNote(QCoreApplication::translate("Rules", "Then it goes to the basket.",
                                                                 "Rule editor: put out after"),
                                     12, content),
                       1);
    } else if (const auto* a = action.as<A::Snooze>()) {
        content = snoozeContent(a->wake);
    } else if (const auto* a = action.as<A::RunShortcut>()) {
        content = shortcutContent(a->name);
    } else {
        // Reached by the kind not tested above, which has no setting of its own.
        content = secondaryNote(
            QCoreApplication::translate(
                "Rules", "The file stays where it is. Copies and Shortcuts in this rule still run.",
                "Rule editor: don’t hang"),
            12, this);
    }
    setContent(content);
}

} // namespace orvane
