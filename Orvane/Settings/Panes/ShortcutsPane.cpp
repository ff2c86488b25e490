/*
 * Builds the pane from two static tables, one of global shortcuts and one of strip gestures, with
 * the paste toggle and a footnote between them. Each shortcut row gets a recorder whose binding
 * reads and writes the settings through the row's own getter and setter. Changes come back through
 * the settings' signals, which refresh every recorder, whoever made the change. The gesture rows
 * are plain text and react to nothing.
 */
#include "Orvane/Settings/Panes/ShortcutsPane.h"

#include "Orvane/Hub/HotKeyID.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Panes/ShortcutRecorder.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Settings/SettingsHub.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "OrvaneSystem/HotKeys/KeyComboQt.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace orvane {

namespace {

using Getter = const std::optional<KeyCombo>& (AppSettings::*)() const;
using Setter = void (AppSettings::*)(const std::optional<KeyCombo>&);

// One global shortcut as data: the member pointers let a single loop build every recorder. A new
// shortcut needs an entry in the table and also its change signal in the constructor's list, or
// its row will not follow changes made elsewhere.
struct ShortcutRow {
    // Untranslated source text; paneText translates it when the row is built.
    const char* title;
    const char* subtitle; // none when null
    Getter get;
    Setter set;
    HotKeys::ID id;
};

// QT_TRANSLATE_NOOP only marks the texts for extraction and leaves them as they are, so the table
// does not depend on a translator being installed when it is initialised. The order here is the
// order of the rows.
const ShortcutRow shortcutTable[] = {
    {QT_TRANSLATE_NOOP("ShortcutsPane", "Show or hide the strip"), nullptr, &AppSettings::toggleShortcut,
     &AppSettings::setToggleShortcut, HotKeys::toggleKey},
    {QT_TRANSLATE_NOOP("ShortcutsPane", "Open the clipboard tab"), nullptr, &AppSettings::clipboardShortcut,
     &AppSettings::setClipboardShortcut, HotKeys::clipboardKey},
    {QT_TRANSLATE_NOOP("ShortcutsPane", "Search the strip"),
     QT_TRANSLATE_NOOP("ShortcutsPane", "Words in screenshots, copied text and links. Return copies the newest match."),
     &AppSettings::searchShortcut, &AppSettings::setSearchShortcut, HotKeys::searchKey},
    {QT_TRANSLATE_NOOP("ShortcutsPane", "Paste a capture at the cursor"),
     QT_TRANSLATE_NOOP("ShortcutsPane", "The five newest fan out by the pointer; press 1 to 5."),
     &AppSettings::quickPasteShortcut, &AppSettings::setQuickPasteShortcut, HotKeys::quickPasteKey},
    {QT_TRANSLATE_NOOP("ShortcutsPane", "Veil captures"),
     QT_TRANSLATE_NOOP("ShortcutsPane", "Blurs every lantern until you rest the pointer on it."),
     &AppSettings::veilShortcut, &AppSettings::setVeilShortcut, HotKeys::veilKey},
    {QT_TRANSLATE_NOOP("ShortcutsPane", "Wipe everything"),
     QT_TRANSLATE_NOOP("ShortcutsPane", "Strips, basket and copied text to the Trash, with 5 seconds to undo."),
     &AppSettings::wipeShortcut, &AppSettings::setWipeShortcut, HotKeys::wipeKey},
};

// The keys and gestures of the strip, with what each does; the keys a person presses are written as
// the desktop writes them. Single letters and the search key are the same in every language.
struct Gesture {
    // Ready to show, whereas the text beside it is still source text that gestureRows translates.
    QString key;
    const char* does;
};

// The context has to match the one in the QT_TRANSLATE_NOOP marks exactly; with another name the
// lookup finds nothing and the source text is shown.
QString paneText(const char* text) { return QCoreApplication::translate("ShortcutsPane", text); }

// Filled on the first call and kept until the program ends, so the reference stays valid. The key
// names are translated at that moment: a translator installed later changes the descriptions of a
// newly built pane, but not its keys.
const std::vector<Gesture>& stripGestureRows() {
    static const std::vector<Gesture> rows = [] {
        const auto t = paneText;
        return std::vector<Gesture>{
            {t(QT_TRANSLATE_NOOP("ShortcutsPane", "Click")), QT_TRANSLATE_NOOP("ShortcutsPane", "Copy")},
            {t(QT_TRANSLATE_NOOP("ShortcutsPane", "Alt+Click")),
             QT_TRANSLATE_NOOP("ShortcutsPane", "Copy the text in the image")},
            {t(QT_TRANSLATE_NOOP("ShortcutsPane", "Shift or Ctrl+Click")),
             QT_TRANSLATE_NOOP("ShortcutsPane", "Select several")},
            {t(QT_TRANSLATE_NOOP("ShortcutsPane", "Double click")), QT_TRANSLATE_NOOP("ShortcutsPane", "Open in Preview")},
            {t(QT_TRANSLATE_NOOP("ShortcutsPane", "Hold")), QT_TRANSLATE_NOOP("ShortcutsPane", "Edit or trim")},
            // No pressure reaches the strip on this desktop, so Space alone opens Quick Look.
            {t(QT_TRANSLATE_NOOP("ShortcutsPane", "Space")), QT_TRANSLATE_NOOP("ShortcutsPane", "Preview")},
            {t(QT_TRANSLATE_NOOP("ShortcutsPane", "Shift+Drag")),
             QT_TRANSLATE_NOOP("ShortcutsPane", "Drag a beautified copy")},
            {QStringLiteral("P"), QT_TRANSLATE_NOOP("ShortcutsPane", "Pin")},
            {QStringLiteral("F"), QT_TRANSLATE_NOOP("ShortcutsPane", "Float on screen")},
            {QStringLiteral("L"), QT_TRANSLATE_NOOP("ShortcutsPane", "Mark as private")},
            {QKeySequence(Qt::CTRL | Qt::Key_F).toString(QKeySequence::NativeText),
             QT_TRANSLATE_NOOP("ShortcutsPane", "Search text in images")},
            {t(QT_TRANSLATE_NOOP("ShortcutsPane", "Return while searching")),
             QT_TRANSLATE_NOOP("ShortcutsPane", "Copy the newest match")},
            {t(QT_TRANSLATE_NOOP("ShortcutsPane", "Double click a link")),
             QT_TRANSLATE_NOOP("ShortcutsPane", "Open it in the browser")},
            {t(QT_TRANSLATE_NOOP("ShortcutsPane", "Hold a text card")), QT_TRANSLATE_NOOP("ShortcutsPane", "Edit the text")},
        };
    }();
    return rows;
}

} // namespace

ShortcutsPane::ShortcutsPane(SettingsHub& controller, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(shortcutRows(controller));
    auto* footnote = SettingsStyle::label(
        tr("Press Esc to cancel, Delete to remove a shortcut. Shortcuts work everywhere without any permission."),
        SettingsStyle::font(11), SettingsStyle::secondaryText(), this);
    footnote->setWordWrap(true);
    footnote->setContentsMargins(6, 0, 0, 0);
    column->addWidget(footnote);
    column->addSpacing(6);
    column->addWidget(gestureRows());
    // A shortcut changed elsewhere (the Strip pane, another row) shows at once.
    AppSettings& settings = controller.settings();
    // The list pairs with the six entries of the shortcut table. The pane is the context object of
    // each connection, so the connections end with it and the handler cannot run on a destroyed
    // pane.
    for (auto changed : {&AppSettings::toggleShortcutChanged, &AppSettings::clipboardShortcutChanged,
                         &AppSettings::searchShortcutChanged, &AppSettings::quickPasteShortcutChanged,
                         &AppSettings::veilShortcutChanged, &AppSettings::wipeShortcutChanged})
        connect(&settings, changed, this, [this] {
            // Refreshing only reads the bindings again, so doing it for all rows costs little. A
            // recorder in the middle of a recording keeps its prompt, because refresh looks at the
            // recording state first.
            for (ShortcutRecorder* recorder : recorders_) recorder->refresh();
        });
}

// Joins each table entry to the settings and fills recorders_, which the constructor's signal
// handler walks. It is meant to run once per pane: a second call would append a second set of
// recorders to the list.
QWidget* ShortcutsPane::shortcutRows(SettingsHub& controller) {
    // The closures below outlive this call and may run after the hub is gone: a recorder destroyed
    // while recording still calls its finish function. The QPointer turns null when the hub is
    // destroyed, and each closure checks it.
    QPointer<SettingsHub> hub(&controller);
    std::vector<QWidget*> rows;
    for (const ShortcutRow& row : shortcutTable) {
        const HotKeys::ID id = row.id;
        Binding<std::optional<KeyCombo>> combo{
            [hub, get = row.get]() -> std::optional<KeyCombo> {
                // The getter returns a reference, but the declared return type makes this a copy,
                // so the recorder never holds on to the settings' own value.
                return hub ? (hub->settings().*get)() : std::nullopt;
            },
            [hub, set = row.set, id](const std::optional<KeyCombo>& value) {
                if (!hub) return;
                // Stored, the hub registers the hot keys afresh by itself.
                (hub->settings().*set)(value);
                // The strip's controls name the clipboard shortcut.
                if (id == HotKeys::clipboardKey) hub->configureStripOverlay();
            }};
        // A recording lets go of this row's hot key when it starts and registers the hot keys
        // again when it ends. Cancelling needs that last step too: with Esc nothing is stored, so
        // no setter runs, yet the released key has to come back.
        auto* recorder = new ShortcutRecorder(
            std::move(combo), id, [hub] { if (hub) hub->registerHotKeys(); },
            [hub](std::uint32_t released) { if (hub) hub->releaseHotKey(released); });
        recorder->setObjectName(QStringLiteral("ShortcutRecorder%1").arg(id));
        recorders_.push_back(recorder);
        // A null subtitle must become no subtitle at all, not an empty text, and must not reach
        // the translation call.
        const std::optional<QString> subtitle =
            row.subtitle ? std::optional(paneText(row.subtitle)) : std::nullopt;
        rows.push_back(new SettingsRow(paneText(row.title), subtitle, true, recorder));
    }
    // This desktop asks for no permission: the paste is sent through XTest when the server has it.
    auto* paste = new ToggleRow(
        tr("Paste for me"),
        tr("Sends %1 after you choose. Without the X server's XTest extension, the capture is only copied.")
            .arg(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)),
        bindSetting(hub->settings(), Setting::autoPaste),
        false);
    // Kept apart from the recorders, since the toggle has its own binding and takes no part in
    // their refresh.
    pasteForMe_ = paste->toggle();
    rows.push_back(paste);
    return new SettingsSection(std::nullopt, rows, this);
}

QWidget* ShortcutsPane::gestureRows() {
    std::vector<QWidget*> rows;
    const auto& gestures = stripGestureRows();
    for (std::size_t i = 0; i < gestures.size(); ++i) {
        auto* key = SettingsStyle::label(gestures[i].key, SettingsStyle::font(12, QFont::DemiBold),
                                         SettingsStyle::secondaryText(), nullptr);
        // The flag is true for each row but the last: with fourteen gestures, i = 12 gives 13 <
        // 14, true, and i = 13 gives 14 < 14, false. Written as i + 1 < size, it also holds for an
        // empty list, where size - 1 would wrap around.
        rows.push_back(new SettingsRow(paneText(gestures[i].does), std::nullopt, i + 1 < gestures.size(), key));
    }
    return new SettingsSection(tr("On the strip"), rows, this);
}

} // namespace orvane
