/*
 * Shows the capture rules as a list of rows that can be switched, edited and dragged, with a menu
 * for new rules, a counter and notes below. The widgets hold copies only: a switch, a menu entry
 * or a drop calls RulesFeature, and its rulesChanged signal makes RulesList::rebuild() replace the
 * child widgets with new ones drawn from feature_.rules(). Editing goes another way round: a
 * RuleDraft is handed to a RuleEditor by edit() and comes back through saveDraft(), which stores
 * it in the feature. Pointers to rows, list, button or notes therefore hold only until the next
 * rebuild.
 */
#include "Orvane/Rules/RulesList.h"

#include "Orvane/Rules/RuleTitles.h"
#include "Orvane/Rules/RulesFeature.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/ApplicationNames.h"
#include "Orvane/Settings/ByteCountText.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Symbols/Symbols.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Rules/RuleText.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/Desktop/ShortcutRunner.h"

#include <QAbstractItemModel>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

namespace {

// Used in three places that must agree: the row's fixed height, the item's size hint and the
// list's total height. Four rules make a list of 200; as its scroll bars are off, a taller row
// would push the last ones out of sight.
constexpr int rowHeight = 50;

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// template added without a symbol. Until it has one, such a template gets "plus".
const char* templateSymbol(RuleTemplate which) {
    switch (which) {
    case RuleTemplate::otpExpires: return "timer";
    case RuleTemplate::invoicesToFolder: return "doc.text";
    case RuleTemplate::figmaToDesign: return "paintbrush";
    }
    return "plus";
}

// One line of text cut at its end with "…" when the width is too small for it.
class ElidedLabel final : public QLabel {
public:
    ElidedLabel(const QString& text, QWidget* parent) : QLabel(parent), full_(text) {
        setTextFormat(Qt::PlainText);
        // With the width ignored, a long text neither widens the row nor keeps it from shrinking;
        // the layout decides the width and resizeEvent() cuts the text to it.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The tool tip keeps the uncut text, and RuleRow::summary() reads it back from here.
        setToolTip(text);
        QLabel::setText(text);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        // Cut from full_ and not from the text now shown, so the words come back when the row
        // grows wider again.
        QLabel::setText(fontMetrics().elidedText(full_, Qt::ElideRight, width()));
    }

private:
    QString full_;
};

// The rows are widgets of their own, which the view's own drag image leaves out (it would carry an
// empty picture): the row picked up is drawn as it looks, on the pane's colour.
class RuleListWidget final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void startDrag(Qt::DropActions supported) override {
        QListWidgetItem* item = currentItem();
        QWidget* row = item ? itemWidget(item) : nullptr;
        const QModelIndexList indexes = selectedIndexes();
        // Without a row widget or a selected row there is nothing to draw or to move, so the
        // view's own handling takes over.
        if (!row || indexes.isEmpty()) return QListWidget::startDrag(supported);
        const qreal ratio = devicePixelRatioF();
        // The pixmap is sized in device pixels: at a ratio of 2, a row of 400 by 50 gets 800 by
        // 100, and the ratio set on the picture makes it show as 400 by 50 again.
        QPixmap picture(row->size() * ratio);
        picture.setDevicePixelRatio(ratio);
        // A new pixmap's contents are undefined, and DrawChildren alone paints no window
        // background, so the colour has to go in before the row is rendered.
        picture.fill(SettingsStyle::palette().color(QPalette::Window));
        row->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        auto* drag = new QDrag(this);
        // The model's own mime data is what lets the list recognise the drop as one of its rows.
        drag->setMimeData(model()->mimeData(indexes));
        drag->setPixmap(picture);
        // Keeps the picture under the pointer at the spot where the row was picked up, instead of
        // hanging it by its corner.
        drag->setHotSpot(row->mapFromGlobal(QCursor::pos()));
        // The drop itself moves the row (and the rules); nothing is left to remove here.
        drag->exec(supported, defaultDropAction());
    }
};

} // namespace

// --- One row ---

RuleRow::RuleRow(RulesFeature& feature, const CaptureRule& rule, const QString& summary, bool showsDivider,
                 std::function<void()> edit, QWidget* parent)
    : QWidget(parent), feature_(feature), rule_(rule), editRule_(std::move(edit)) {
    // In the list's viewport a row would take its Base role, and its labels would then draw in the
    // Text colour instead of the colours given to them (the grey summary came out white).
    setBackgroundRole(QPalette::Window);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(12, 0, 12, 0);
    line->setSpacing(10);

    // The handle has no mouse code of its own. Presses that the labels and the row leave unhandled
    // travel up to the list's viewport, which starts the drag, so the row can be picked up beside
    // the handle too.
    auto* handle = new QLabel(this);
    handle->setPixmap(Symbols::tinted("line.3.horizontal", 11, QColor(255, 255, 255, 70), devicePixelRatioF()));
    handle->setAccessibleName(QString());
    line->addWidget(handle);

    auto* texts = new QWidget(this);
    auto* column = new QVBoxLayout(texts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // A name made only of blanks counts as no name; the summary then serves as the title and also
    // stays on the second line.
    const std::string name = trimmingBlanks(rule.name);
    title_ = SettingsStyle::label(name.empty() ? summary : QString::fromStdString(name), SettingsStyle::font(13),
                                  SettingsStyle::primaryText(), texts);
    summary_ = new ElidedLabel(summary, texts);
    summary_->setFont(SettingsStyle::font(11));
    QPalette summaryPalette = summary_->palette();
    summaryPalette.setColor(QPalette::WindowText, SettingsStyle::secondaryText());
    summary_->setPalette(summaryPalette);
    column->addWidget(title_);
    column->addWidget(summary_);
    // Only the two text lines are dimmed. The effect sits on their common parent, so the Edit
    // button and the switch of a disabled rule keep their full strength.
    if (!rule.enabled) {
        auto* dim = new QGraphicsOpacityEffect(texts);
        dim->setOpacity(0.55);
        texts->setGraphicsEffect(dim);
    }
    line->addWidget(texts, 1);
    line->addSpacing(8);

    edit_ =
        new QPushButton(QCoreApplication::translate("Rules", "Edit…", "Rules list: edit this rule"), this);
    edit_->setFont(SettingsStyle::font(11));
    // In a dialog, a push button is auto-default from the start and could answer the Return key;
    // with one such button in each row, that would open an editor unasked.
    edit_->setAutoDefault(false);
    connect(edit_, &QPushButton::clicked, this, [this] {
        if (editRule_) editRule_();
    });
    line->addWidget(edit_);

    toggle_ = new SwitchToggle(this);
    toggle_->setChecked(rule.enabled);
    toggle_->setAccessibleName(
        QCoreApplication::translate("Rules", "Rule on", "Rules list: the switch of a rule"));
    // Connected after the first setChecked(), so building a row writes nothing to the feature. The
    // rule is named by its id and not by its place, which a reorder would change.
    connect(toggle_, &SwitchToggle::clicked, this, [this](bool on) { feature_.setEnabled(rule_.id, on); });
    line->addWidget(toggle_);
    outer->addLayout(line, 1);

    // The divider is in no layout; resizeEvent() places it. Being created after the other children
    // it lies above them, and a null divider_ is how showsDivider() knows the row has none.
    if (showsDivider) {
        divider_ = new QWidget(this);
        divider_->setFixedHeight(1);
        divider_->setAutoFillBackground(true);
        QPalette palette = divider_->palette();
        palette.setColor(QPalette::Window, SettingsStyle::divider());
        divider_->setPalette(palette);
    }
    setFixedHeight(rowHeight);
}

// The divider lies over the row's last line of pixels instead of taking a share of its height, so
// every row centres its content alike, the last one too.
void RuleRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Inset on the left only: in a row 300 wide and 50 high the line starts at 12, is 288 long and
    // so ends at the right edge, at y 49.
    if (divider_) divider_->setGeometry(12, height() - 1, width() - 12, 1);
}

// The label's text() may already be cut to the row's width, so the tool tip is read instead.
QString RuleRow::summary() const { return summary_->toolTip(); }

// The menu is a child of the row and its actions work on the row's copy of the rule, so it is gone
// at the latest when the row is deleted.
QMenu* RuleRow::makeMenu() {
    auto* menu = new QMenu(this);
    menu->addAction(QCoreApplication::translate("Rules", "Edit…", "Rules list: edit this rule"), this,
                    [this] {
                        if (editRule_) editRule_();
                    });
    QAction* duplicate = menu->addAction(
        QCoreApplication::translate("Rules", "Duplicate", "Rules list: copy this rule"), this, [this] {
            CaptureRule copy = rule_;
            // The copy keeps the name, switch, conditions and actions but needs an id of its own;
            // under the old id it would stand for the rule it was copied from.
            copy.id = Uuid::random();
            feature_.upsert(copy);
        });
    // Checked once, when the menu is made, against the same limit that disables the Add Rule
    // button.
    duplicate->setEnabled(feature_.rules().size() < std::size_t(CaptureRule::limit));
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("Rules", "Delete", "Rules list: delete this rule"), this,
                    [this] { feature_.remove(rule_.id); });
    return menu;
}

void RuleRow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = makeMenu();
    // Each right click makes a new menu; without this, closed menus would pile up as children of
    // the row. popup() returns at once, so the menu has to delete itself.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// --- The list ---

RuleEditor::Services RulesList::desktopServices(QWidget* dialogParent) {
    RuleEditor::Services services;
    // The functions below may be called after the parent widget is gone. The guarded pointer is
    // then null, and the dialogs open without a parent.
    QPointer<QWidget> parent(dialogParent);
    services.rows.chooseApplication = [parent] { return chooseApplication(parent ? parent->window() : nullptr); };
    services.rows.chooseFolder = [parent](const std::filesystem::path& start) -> std::optional<std::filesystem::path> {
        QFileDialog dialog(parent ? parent->window() : nullptr);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        dialog.setLabelText(
            QFileDialog::Accept,
            QCoreApplication::translate("Rules", "Copy Here",
                                        "Open panel button: the rule copies captures into this folder"));
        // A rule without a folder yet starts the dialog in the home folder.
        dialog.setDirectory(start.empty() ? QDir::homePath() : QString::fromStdString(start.string()));
        // Cancelling gives no value, which the caller can tell apart from a chosen folder.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return std::filesystem::path(dialog.selectedFiles().front().toStdString());
    };
    services.rows.home = QDir::homePath().toStdString();
    services.listShortcuts = [] { return ShortcutRunner().names(); };
    services.background = [](std::function<void()> job) { runInBackground(std::move(job)); };
    return services;
}

RulesList::RulesList(Context context, AppSettings& settings, RulesFeature& feature, RuleEditor::Services services,
                     QWidget* parent)
    : QWidget(parent), context_(std::move(context)), settings_(settings), feature_(feature), services_(std::move(services)) {
    // The rows depend on more than the rules: the recognition note follows the setting, and the
    // summaries name strips. The strips' hook is optional; without it, a renamed strip shows only
    // at the next rebuild.
    connect(&feature_, &RulesFeature::rulesChanged, this, &RulesList::rebuild);
    connect(&settings_, &AppSettings::textRecognitionEnabledChanged, this, &RulesList::rebuild);
    if (context_.whenStripsChange) context_.whenStripsChange(this, [this] { rebuild(); });
    rebuild();
}

// The rows come in list order, which rebuild() takes from the order of the rules. In the empty
// state there is no list, and the result is empty.
std::vector<RuleRow*> RulesList::rows() const {
    std::vector<RuleRow*> out;
    if (!list_) return out;
    for (int i = 0; i < list_->count(); ++i)
        if (auto* row = qobject_cast<RuleRow*>(list_->itemWidget(list_->item(i)))) out.push_back(row);
    return out;
}

// Disabled rules don't count: with recognition off, one enabled rule whose phase is afterAnalysis
// is enough for the note, while the same rule switched off brings none.
bool RulesList::needsRecognitionNote() const {
    if (settings_.textRecognitionEnabled()) return false;
    const auto& rules = feature_.rules();
    return std::any_of(rules.begin(), rules.end(),
                       [](const CaptureRule& r) { return r.enabled && r.phase() == RulePhase::afterAnalysis; });
}

// Makes a draft and stores nothing. Only the Figma template needs a strip: it takes the design
// strip found among the present ones or, failing that, describes a new one that travels in the
// draft until saveDraft().
RuleDraft RulesList::draft(RuleTemplate which) const {
    const std::string name = RuleTitles::title(which).toStdString();
    if (which != RuleTemplate::figmaToDesign) return {RuleTemplates::rule(which, name), true, std::nullopt};
    const std::vector<Strip> strips = context_.strips();
    if (const auto design = RuleTemplates::designStrip(strips))
        return {RuleTemplates::rule(which, name, std::nullopt, design->id), true, std::nullopt};
    // A new strip goes after the highest position, wherever that strip stands in the vector:
    // positions 1, 5 and 2 give 6, and no strips at all give 1.
    std::int64_t position = 1;
    if (!strips.empty())
        position = std::max_element(strips.begin(), strips.end(), [](const Strip& a, const Strip& b) {
                       return a.position < b.position;
                   })->position + 1;
    Strip strip{
        StripID(Uuid::random().text()),
        QCoreApplication::translate("Rules", "Design", "Name of the strip the Figma rule template makes")
            .toStdString(),
        position,
        {},
        std::nullopt};
    // The rule already points at the new strip's id, so both must be carried together; saveDraft()
    // compares this id to see whether the strip is still wanted.
    return {RuleTemplates::rule(which, name, std::nullopt, strip.id), true, strip};
}

void RulesList::saveDraft(const CaptureRule& rule, const std::optional<Strip>& newStrip) {
    // The move may have been removed or pointed at another strip in the editor. If the template's
    // strip was A and the rule now moves to B, no action matches A and A is never added.
    const bool movesThere = newStrip && std::any_of(rule.actions.begin(), rule.actions.end(), [&](const RuleAction& a) {
                                const auto* move = a.as<RuleAction::MoveToStrip>();
                                return move && move->strip == newStrip->id;
                            });
    if (movesThere) {
        // The strip is stored before the rule that sends captures to it.
        context_.addStrip(*newStrip);
    }
    feature_.upsert(rule);
}

void RulesList::edit(RuleDraft draft) {
    // One editor at a time: an open one is closed before the next is made. As editors delete
    // themselves on close, editor_ is a guarded pointer that turns null by itself.
    if (editor_) editor_->close();
    std::vector<Strip> strips = context_.allStrips();
    // The editor is a child of the window and not of this list, so it can outlive the list; a save
    // that comes after that does nothing.
    QPointer<RulesList> self(this);
    editor_ = new RuleEditor(
        feature_, std::move(strips), draft.isNew, draft.newStrip, draft.rule,
        [self](const CaptureRule& rule, const std::optional<Strip>& newStrip) {
            if (self) self->saveDraft(rule, newStrip);
        },
        services_, window());
    editor_->setAttribute(Qt::WA_DeleteOnClose);
    editor_->open();
}

void RulesList::moveRules(const std::set<int>& offsets, int destination) { feature_.move(offsets, destination); }

// Needs add_ to have its menu already, so rebuild() calls it after setMenu(). Clearing also
// deletes the old actions that belong to the menu.
void RulesList::rebuildMenu() {
    auto* menu = add_->menu();
    menu->clear();
    menu->addAction(
        QCoreApplication::translate("Rules", "Empty Rule", "Rules list: add a rule without conditions"), this,
        [this] {
            // A new rule starts enabled, with a fresh id and without name, conditions or actions;
            // it reaches the feature only when the editor hands it back.
            edit({CaptureRule{Uuid::random(), "", true, {}, {}}, true, std::nullopt});
        });
    menu->addSeparator();
    menu->addSection(QCoreApplication::translate("Rules", "Templates", "Rules list: the starter rules"));
    // The draft is made at the click and not here, so it sees the strips as they are by then.
    for (RuleTemplate which : allRuleTemplates)
        menu->addAction(Symbols::icon(templateSymbol(which)), RuleTitles::title(which), this,
                        [this, which] { edit(draft(which)); });
}

void RulesList::rebuild() {
    // A change signalled while the widgets are being built would start a second build inside the
    // first, so it is dropped. The flag is cleared at the very end, and no return may be added in
    // between without clearing it.
    if (rebuilding_) return;
    rebuilding_ = true;
    // Direct children are enough, as they take their own children with them. They are hidden at
    // once but deleted later, because a rebuild can be set off by a click on a row's switch, and
    // that switch must survive until its signal has returned.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->deleteLater();
    }
    // A widget keeps its first layout and refuses a second, so the old one has to go before the
    // new column is made. On the first build there is none, and deleting null does nothing.
    delete layout();
    // These four are made only in some states, so they must not keep pointing at widgets on their
    // way out. add_ and counter_ are set again in every build.
    list_ = nullptr;
    empty_ = nullptr;
    recognition_ = nullptr;
    storedNote_ = nullptr;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    auto* explanation = SettingsStyle::label(
        QCoreApplication::translate(
            "Rules",
            "A capture matching every condition of a rule gets its actions. Rules run from the top; for the "
            "strip, put-out time and snooze, the first match wins.",
            "Rules list: explanation"),
        SettingsStyle::font(12), SettingsStyle::secondaryText(), this);
    explanation->setWordWrap(true);
    explanation->setContentsMargins(6, 0, 6, 0);
    column->addWidget(explanation);

    const auto& rules = feature_.rules();
    const auto strips = context_.allStrips();
    if (!rules.empty()) {
        list_ = new RuleListWidget(this);
        list_->setObjectName("RulesList");
        list_->setFrameShape(QFrame::NoFrame);
        // No background of its own, and the row a drag picks up is not drawn as selected. (A style
        // sheet here would take the rows' own colours away.)
        QPalette palette = list_->palette();
        for (auto role : {QPalette::Base, QPalette::Window, QPalette::Highlight, QPalette::AlternateBase})
            palette.setColor(role, Qt::transparent);
        list_->setPalette(palette);
        list_->viewport()->setAutoFillBackground(false);
        list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A drag moves the selected row, so the row pressed is selected (and drawn as not).
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->setDragDropMode(QAbstractItemView::InternalMove);
        list_->setDefaultDropAction(Qt::MoveAction);
        list_->setFixedHeight(rowHeight * int(rules.size()));
        for (std::size_t i = 0; i < rules.size(); ++i) {
            const CaptureRule& rule = rules[i];
            auto* item = new QListWidgetItem(list_);
            // Only the height matters here; in a list of this kind an item is stretched to the
            // width of the view.
            item->setSizeHint(QSize(0, rowHeight));
            const QString summary = RuleTitles::summary(rule, strips, RuleTitles::stripDisplayName);
            // The last row has no divider: of three rules, those at 0 and 1 get one. The edit
            // function keeps a copy of the rule, since a reference into the feature's rules could
            // dangle after a change.
            auto* row = new RuleRow(feature_, rule, summary, i + 1 < rules.size(), [this, rule] {
                edit({rule, false, std::nullopt});
            });
            list_->setItemWidget(item, row);
        }
        // A drop reorders the rules; the list is then drawn afresh from them.
        connect(list_->model(), &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex&, int start, int end, const QModelIndex&, int destination) {
                    // The destination is the row in front of which the moved ones land, counted
                    // before the move: dragging the first of three rows to the end gives start 0,
                    // end 0 and destination 3.
                    std::set<int> offsets;
                    for (int i = start; i <= end; ++i) offsets.insert(i);
                    // Queued, because the model is still in the middle of its move when this
                    // signal comes, and changing the rules can replace the list the drop is
                    // working on.
                    QMetaObject::invokeMethod(this, [this, offsets, destination] { moveRules(offsets, destination); },
                                              Qt::QueuedConnection);
                });
        column->addWidget(list_);
    } else {
        empty_ = new QWidget(this);
        auto* stack = new QVBoxLayout(empty_);
        stack->setContentsMargins(30, 18, 30, 18);
        stack->setSpacing(6);
        auto* symbol = new QLabel(empty_);
        symbol->setPixmap(Symbols::tinted("arrow.triangle.branch", 22, SettingsStyle::secondaryText(), devicePixelRatioF()));
        stack->addWidget(symbol, 0, Qt::AlignHCenter);
        stack->addWidget(SettingsStyle::label(
                             QCoreApplication::translate("Rules", "No rules yet", "Rules list: empty state"),
                             SettingsStyle::font(13, QFont::Medium), SettingsStyle::primaryText(), empty_),
                         0, Qt::AlignHCenter);
        auto* hint = SettingsStyle::label(
            QCoreApplication::translate("Rules",
                                        "Start from a template: OTP codes that go out on their own, invoices "
                                        "copied to a folder, Figma captures on their own strip.",
                                        "Rules list: empty state"),
            SettingsStyle::font(11), SettingsStyle::secondaryText(), empty_);
        hint->setWordWrap(true);
        hint->setAlignment(Qt::AlignHCenter);
        // Added without an alignment so that the label gets the full width to wrap in; its lines
        // are centred by the label itself.
        stack->addWidget(hint);
        column->addWidget(empty_);
    }

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(6, 0, 6, 0);
    footer->setSpacing(10);
    add_ = new QToolButton(this);
    add_->setText(QCoreApplication::translate("Rules", "Add Rule", "Rules list: menu button"));
    add_->setIcon(Symbols::tinted("plus", 12, SettingsStyle::primaryText(), devicePixelRatioF()));
    add_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The button has no action of its own, so a click anywhere on it opens the menu.
    add_->setPopupMode(QToolButton::InstantPopup);
    add_->setMenu(new QMenu(add_));
    add_->setEnabled(rules.size() < std::size_t(CaptureRule::limit));
    rebuildMenu();
    footer->addWidget(add_);
    footer->addStretch(1);
    // translate() fills in %n and leaves %1 for arg(): with 3 rules the text becomes "3 of %1
    // rules" before the limit goes in.
    counter_ = SettingsStyle::label(
        QCoreApplication::translate("Rules", "%n of %1 rules",
                                    "Rules list: how many rules of the most there may be", int(rules.size()))
            .arg(CaptureRule::limit),
        SettingsStyle::font(11), SettingsStyle::secondaryText(), this);
    footer->addWidget(counter_);
    column->addLayout(footer);

    QStringList notes;
    if (const std::size_t aside = feature_.setAsideCount())
        notes << QCoreApplication::translate("Rules", "%n stored rule(s) after the first %1 were set aside: they stay stored, "
                                                      "but only the first %1 run.",
                                             "Rules list: rules past the most were read from storage", int(aside))
                     .arg(CaptureRule::limit);
    // Goes through the rules and not through the cut ids, so the notes follow the order of the
    // list, and an id without a rule in it gives no note.
    for (const CaptureRule& rule : rules)
        if (std::find(feature_.cutRules().begin(), feature_.cutRules().end(), rule.id) != feature_.cutRules().end()) {
            const std::string name = trimmingBlanks(rule.name);
            const QString shown = name.empty() ? RuleTitles::summary(rule, strips, RuleTitles::stripDisplayName)
                                               : QString::fromStdString(name);
            // Both values go in with one arg() call, so a rule name that itself contains "%2" is
            // shown as typed and not filled in.
            notes << QCoreApplication::translate("Rules", "The words of “%1” were cut to their first %2 when the rules "
                                                          "were read.",
                                                 "Rules list: a stored rule's word list was too long")
                         .arg(shown, byteCountText(RuleText::maximumBytes));
        }
    if (!notes.isEmpty()) {
        storedNote_ = SettingsStyle::label(notes.join('\n'), SettingsStyle::font(11), SettingsStyle::secondaryText(), this);
        storedNote_->setObjectName("RulesStoredNote");
        storedNote_->setWordWrap(true);
        storedNote_->setContentsMargins(6, 0, 6, 0);
        column->addWidget(storedNote_);
    }

    if (needsRecognitionNote()) {
        AppSettings* settings = &settings_;
        // Turning the switch on also ends the need for this row, and the rebuild that follows
        // removes it. The callback therefore holds its own copy of the function, which may be
        // empty, and doesn't reach back into the list.
        const auto readNew = context_.readNewCaptures;
        recognition_ = new ToggleRow(
            QCoreApplication::translate("Rules", "Recognize text on this computer",
                                        "Rules list: switch that turns text recognition on"),
            QCoreApplication::translate(
                "Rules",
                "Rules on the text, labels or secrets in an image run only when Orvane reads the text.",
                "Rules list: why text recognition matters"),
            bindSetting(*settings, Setting::textRecognitionEnabled, [readNew] { if (readNew) readNew(); }),
            false, this);
        column->addWidget(recognition_);
    }
    rebuilding_ = false;
}

} // namespace orvane
