/*
 * Holds one fixed table with the texts, symbol and colour of each settings pane and answers the
 * sidebar and the detail column from it. A pane's enum value is its index in the table, so the two
 * orders must agree. The texts lie there untranslated and go through the translator when title or
 * searchTerms reads them, while symbol and tint are handed out as they stand. Nothing changes the
 * table once it is built, so the functions may be called in any order.
 */
#include "Orvane/Settings/Window/SettingsPanes.h"

#include <QCoreApplication>

#include <vector>

namespace orvane::SettingsPanes {

namespace {

// One entry of the table. Entries are filled by position, without field names, so the order of
// these fields has to match the order of the values below.
struct Look {
    // The untranslated source text, which is also the key of the translation; a literal, so the
    // pointer stays valid for the whole run.
    const char* title;
    // Source texts as well. The list may be empty, as for Watched Folders and Rules: the search
    // then finds the pane by its title alone.
    std::vector<const char*> terms;
    std::string_view symbol;
    QColor tint;
};

// The grey shared by General, Shortcuts and About.
QColor neutralTint() { return QColor::fromRgbF(0.55f, 0.55f, 0.55f); }
// Channels run from 0 to 1, not from 0 to 255: 1.0, 0.6, 0.2 gives about 255, 153, 51, the orange
// of Strip.
QColor paneColour(float red, float green, float blue) { return QColor::fromRgbF(red, green, blue); }

const Look& look(SettingsPane pane) {
    // Built on the first call and reused after that. A pane added to or moved in the SettingsPane
    // enum has to be added or moved here too: the compiler doesn't check it, and a swapped pair
    // would show one pane under the other's title and icon. QT_TRANSLATE_NOOP yields the literal
    // unchanged and only lets the translation tools collect it.
    static const std::vector<Look> looks{
        {QT_TRANSLATE_NOOP("SettingsPane", "General"),
         {QT_TRANSLATE_NOOP("SettingsPane", "Language"), QT_TRANSLATE_NOOP("SettingsPane", "Open at login"),
          QT_TRANSLATE_NOOP("SettingsPane", "Sound when a capture arrives"),
          QT_TRANSLATE_NOOP("SettingsPane", "Check for updates automatically"),
          QT_TRANSLATE_NOOP("SettingsPane", "Place pinned lanterns"),
          QT_TRANSLATE_NOOP("SettingsPane", "Hide Orvane from screen sharing and screenshots"),
          QT_TRANSLATE_NOOP("SettingsPane", "Quiet mode"),
          QT_TRANSLATE_NOOP("SettingsPane", "Sync pinned lanterns through the cloud folder"),
          QT_TRANSLATE_NOOP("SettingsPane", "Cloud folder"),
          QT_TRANSLATE_NOOP("SettingsPane", "Check for Updates…"), QT_TRANSLATE_NOOP("SettingsPane", "Quit Orvane")},
         "gearshape.fill",
         neutralTint()},
        {QT_TRANSLATE_NOOP("SettingsPane", "Strip"),
         {QT_TRANSLATE_NOOP("SettingsPane", "Drop the strip when pointing at the top of the screen"),
          QT_TRANSLATE_NOOP("SettingsPane", "Drop the strip briefly when a capture arrives"),
          QT_TRANSLATE_NOOP("SettingsPane", "Announce new captures at the notch"),
          QT_TRANSLATE_NOOP("SettingsPane", "Show even over full-screen apps"),
          QT_TRANSLATE_NOOP("SettingsPane", "Shortcut to show or hide the strip"),
          QT_TRANSLATE_NOOP("SettingsPane", "Lantern size"), QT_TRANSLATE_NOOP("SettingsPane", "Lanterns to keep"),
          QT_TRANSLATE_NOOP("SettingsPane", "Effect when capturing"),
          QT_TRANSLATE_NOOP("SettingsPane", "Sound when a capture arrives"),
          QT_TRANSLATE_NOOP("SettingsPane", "Group captures taken in a burst"),
          QT_TRANSLATE_NOOP("SettingsPane", "Seasonal light"), QT_TRANSLATE_NOOP("SettingsPane", "Strips"),
          QT_TRANSLATE_NOOP("SettingsPane", "Show Strip"), QT_TRANSLATE_NOOP("SettingsPane", "Hide Strip"),
          QT_TRANSLATE_NOOP("SettingsPane", "Put Back"), QT_TRANSLATE_NOOP("SettingsPane", "Remove All"),
          QT_TRANSLATE_NOOP("SettingsPane", "Search in Images…")},
         "lightbulb.fill",
         paneColour(1.0f, 0.6f, 0.2f)},
        {QT_TRANSLATE_NOOP("SettingsPane", "Screenshots"),
         {QT_TRANSLATE_NOOP("SettingsPane", "Let Orvane keep captures instead of the screenshots folder"),
          QT_TRANSLATE_NOOP("SettingsPane", "Save folder"),
          QT_TRANSLATE_NOOP("SettingsPane", "Screen recordings hang on the strip too"),
          QT_TRANSLATE_NOOP("SettingsPane", "Keep in the basket"), QT_TRANSLATE_NOOP("SettingsPane", "River"),
          QT_TRANSLATE_NOOP("SettingsPane", "Give back the original screenshot settings"),
          QT_TRANSLATE_NOOP("SettingsPane", "Scrolling Capture…"),
          QT_TRANSLATE_NOOP("SettingsPane", "Watch a Screen Region…")},
         "viewfinder",
         paneColour(0.42f, 0.36f, 0.92f)},
        {QT_TRANSLATE_NOOP("SettingsPane", "Clipboard"),
         {QT_TRANSLATE_NOOP("SettingsPane", "Hang copied images"),
          QT_TRANSLATE_NOOP("SettingsPane", "Keep a history of copied text"),
          QT_TRANSLATE_NOOP("SettingsPane", "Items to keep"), QT_TRANSLATE_NOOP("SettingsPane", "Pause for 15 minutes"),
          QT_TRANSLATE_NOOP("SettingsPane", "Clear history"), QT_TRANSLATE_NOOP("SettingsPane", "Never record from"),
          QT_TRANSLATE_NOOP("SettingsPane", "Clipboard History")},
         "doc.on.clipboard.fill",
         paneColour(0.2f, 0.7f, 0.75f)},
        {QT_TRANSLATE_NOOP("SettingsPane", "Privacy"),
         {QT_TRANSLATE_NOOP("SettingsPane", "Remove location and device details"),
          QT_TRANSLATE_NOOP("SettingsPane", "Veil captures until pointed at"),
          QT_TRANSLATE_NOOP("SettingsPane", "Private captures"), QT_TRANSLATE_NOOP("SettingsPane", "Lock"),
          QT_TRANSLATE_NOOP("SettingsPane", "Wipe everything"),
          QT_TRANSLATE_NOOP("SettingsPane", "Keep Orvane out of backups"),
          QT_TRANSLATE_NOOP("SettingsPane", "Lock Orvane Now")},
         "hand.raised.fill",
         paneColour(0.2f, 0.45f, 0.95f)},
        {QT_TRANSLATE_NOOP("SettingsPane", "Watched Folders"), {}, "folder.fill", paneColour(0.04f, 0.52f, 1.0f)},
        {QT_TRANSLATE_NOOP("SettingsPane", "Shortcuts"),
         {QT_TRANSLATE_NOOP("SettingsPane", "Show or hide the strip"),
          QT_TRANSLATE_NOOP("SettingsPane", "Open the clipboard tab"),
          QT_TRANSLATE_NOOP("SettingsPane", "Paste a capture at the cursor"),
          QT_TRANSLATE_NOOP("SettingsPane", "Veil captures"), QT_TRANSLATE_NOOP("SettingsPane", "Remove Shortcut")},
         "keyboard.fill",
         neutralTint()},
        {QT_TRANSLATE_NOOP("SettingsPane", "Tools"),
         {QT_TRANSLATE_NOOP("SettingsPane", "Recognize text on this computer"),
          QT_TRANSLATE_NOOP("SettingsPane", "Hide sensitive information"),
          QT_TRANSLATE_NOOP("SettingsPane", "Beautify and automation"),
          QT_TRANSLATE_NOOP("SettingsPane", "Run a shortcut for every new capture"),
          QT_TRANSLATE_NOOP("SettingsPane", "Find captures in desktop search"),
          QT_TRANSLATE_NOOP("SettingsPane", "Name and describe captures"),
          QT_TRANSLATE_NOOP("SettingsPane", "Ask your captures"), QT_TRANSLATE_NOOP("SettingsPane", "Secret shield"),
          QT_TRANSLATE_NOOP("SettingsPane", "Translation"),
          QT_TRANSLATE_NOOP("SettingsPane", "Where captures were taken"),
          QT_TRANSLATE_NOOP("SettingsPane", "Watched regions"), QT_TRANSLATE_NOOP("SettingsPane", "Brand kit")},
         "wand.and.stars",
         paneColour(0.86f, 0.42f, 0.2f)},
        {QT_TRANSLATE_NOOP("SettingsPane", "Rules"), {}, "arrow.triangle.branch", paneColour(0.3f, 0.62f, 0.36f)},
        {QT_TRANSLATE_NOOP("SettingsPane", "Roadmap"),
         {QT_TRANSLATE_NOOP("SettingsPane", "Roadmap & Ideas"), QT_TRANSLATE_NOOP("SettingsPane", "Dev Log"),
          QT_TRANSLATE_NOOP("SettingsPane", "Suggest"), QT_TRANSLATE_NOOP("SettingsPane", "Vote")},
         "map.fill",
         paneColour(0.93f, 0.55f, 0.16f)},
        {QT_TRANSLATE_NOOP("SettingsPane", "About"),
         {QT_TRANSLATE_NOOP("SettingsPane", "Report a problem"), QT_TRANSLATE_NOOP("SettingsPane", "Acknowledgements")},
         "info.circle.fill",
         neutralTint()},
    };
    // The enum counts from 0 without gaps: folders is 5, and the sixth entry is Watched Folders.
    // The index isn't range-checked, so with an entry too few, about, which is 10, would read past
    // the end.
    return looks[static_cast<std::size_t>(pane)];
}

// The context has to be the one named in the table's macros; under another one no translation is
// found and the source text comes back.
QString translated(const char* text) { return QCoreApplication::translate("SettingsPane", text); }

} // namespace

// The title can differ from the raw value: capture is shown as Screenshots and folders as Watched
// Folders.
QString title(SettingsPane pane) { return translated(look(pane).title); }

// Gives the terms in table order, without the title, which a caller that searches has to add. A
// label may stand under several panes: Sound when a capture arrives is listed for General and for
// Strip, so searching for it finds both.
QStringList searchTerms(SettingsPane pane) {
    QStringList terms;
    for (const char* term : look(pane).terms) terms << translated(term);
    return terms;
}

std::string_view symbolName(SettingsPane pane) { return look(pane).symbol; }

QColor tint(SettingsPane pane) { return look(pane).tint; }

} // namespace orvane::SettingsPanes
