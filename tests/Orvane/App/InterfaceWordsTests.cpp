// The interface speaks of this computer's own parts: no text a person reads, in English or in
// French, names a facility of another system (its file browser, its search, its cloud, its menu
// bar, its settings app, its key glyphs) where the Linux desktop has its own.
#include "Orvane/Brand/BrandTitles.h"
#include "Orvane/Strip/EmptyStripView.h"
#include "Orvane/WidgetApplication.h"
#include "OrvaneCore/Input/KeyCombo.h"
#include "OrvaneSystem/HotKeys/KeyComboQt.h"
#include "OrvaneSystem/Imaging/BeautifyRenderer.h"
#include "Support/ChildProcess.h"
#include "Support/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The other system's facility words, and the French the same facilities go by there. None of them
// is an ordinary word of this interface, so a text that names one is let through nowhere.
const QRegularExpression& foreignWords() {
    static const QRegularExpression words(
        // Case counts: "a Focus" is the facility, "keyboard focus" is not.
        QStringLiteral("\\bFinder\\b|Spotlight|iCloud|Touch ID|[Mm]enu [Bb]ar|System Settings|System Preferences|"
                       "Time Machine|macOS|\\bMac\\b|\\bFocus\\b|Quick Look|Apple Intelligence|[Tt]rackpad|[⌘⌥⌃⇧]|"
                       "floating thumbnail|vignette flottante|to Applications|applications folder|"
                       "dans Applications|dossier des applications|"
                       "barre des menus|barre de menus|Réglages Système|Préférences Système|Coup d’œil|"
                       "\\b[Cc]oncentration\\b|"
                       // Its places: the Desktop where its screenshots land, its Keychain, its bundle ids.
                       "(instead of|never on|off|on) the Desktop|(plutôt que|au lieu) (le|du) Bureau|"
                       "(jamais sur le|hors du) Bureau|fichiers sur le Bureau|Keychain|com\\.apple\\.|"
                       // Its programs named as examples where a program of this desktop does the job.
                       "CleanShot|(to|in|into|vers|dans) Notes\\b|Notes app|TextEdit|Preview\\.app|Automator|"
                       "Shortcuts app|app Raccourcis|AirDrop|\\bSafari\\b|"
                       // Its key names where this desktop's differ: Qt's are Enter in French and Esc.
                       "\\bRetour\\b(?! arrière)|\\besc\\b"));
    return words;
}

struct Text {
    QString where; // the file and context, to find it again
    QString text;
};

// The source and the translations of every live message of a translation file; a vanished or an
// obsolete one is no longer shown.
std::vector<Text> readTexts(const QString& file) {
    std::vector<Text> texts, message;
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    QXmlStreamReader xml(&in);
    QString context;
    bool live = true, numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message") {
            if (live) texts.insert(texts.end(), message.begin(), message.end());
            message.clear(), live = true;
        }
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        const QString where = file.section('/', -1) + " | " + context;
        if (name == u"name") context = xml.readElementText();
        else if (name == u"source") message.push_back({where, xml.readElementText()});
        else if (name == u"translation") {
            const auto type = xml.attributes().value("type");
            live = type != u"vanished" && type != u"obsolete";
            // Plural forms are read as their own elements.
            if (!numerus) message.push_back({where, xml.readElementText()});
        } else if (name == u"numerusform") message.push_back({where, xml.readElementText()});
        else if (name == u"message") numerus = xml.attributes().value("numerus") == u"yes";
    }
    return texts;
}

// What the translation tools read in every folder whose texts reach the interface, translated or
// not, with the helpers they read as tr(), as the build lists both.
std::vector<Text> textsInTheSources() {
    orvane::testing::ScratchFolder folder;
    const std::string ts = (folder / "words.ts").string();
    QStringList aliases;
    for (const QString& helper : QString(ORVANE_TEXT_HELPERS).split(',')) aliases << "tr+=" + helper;
    std::vector<std::string> argv{ORVANE_LUPDATE, "-silent", "-locations", "none", "-I", ORVANE_SOURCE_ROOT,
                                  "-tr-function-alias", aliases.join(',').toStdString()};
    for (const QString& module : QString(ORVANE_TRANSLATED_FOLDERS).split(','))
        argv.push_back(ORVANE_SOURCE_ROOT "/" + module.toStdString());
    argv.insert(argv.end(), {"-ts", ts});
    orvane::testing::ChildProcess lupdate(argv);
    EXPECT_EQ(lupdate.wait(), 0);
    return readTexts(QString::fromStdString(ts));
}

std::string foreign(const std::vector<Text>& texts) {
    std::string found;
    for (const auto& [where, text] : texts)
        if (foreignWords().match(text).hasMatch())
            found += "\n  " + (where + " | " + text).toStdString();
    return found;
}

} // namespace

TEST(InterfaceWords, TheListCatchesEachForeignFacilityAndPassesTheLinuxWords) {
    const std::vector<std::pair<QString, bool>> cases{
        {"Show in Finder", true},
        {"Find captures with Spotlight", true},
        {"Sync pinned lanterns with iCloud", true},
        {"Lock Orvane with Touch ID", true},
        {"Pointing at the Menu Bar", true},
        {"Check Screen Recording in System Settings › Privacy & Security.", true},
        {"Keep Orvane out of Time Machine", true},
        {"Stopped: macOS ended the screen recording.", true},
        {"Quiet during a Focus", true},
        {"With Apple Intelligence on", true},
        {QStringLiteral(u"⌘⇧4"), true},
        {"The floating thumbnail is off", true},
        {"Move Orvane to the applications folder?", true},
        {"Applications (*.desktop)", false},
        {"Deux doigts, le pointeur dans la barre des menus", true},
        {"Connectez-vous dans les Réglages Système", true},
        {"Show in Folder", false},
        {"Find captures in desktop search", false},
        {"Pointing at the Top of the Screen", false},
        {"Shift+Print", false},
        // Ordinary words that only contain a facility's letters.
        {"Machine translation of the focused window", false},
        {"Keyboard focus stays in the field", false},
        {"Macros and machines", false},
        // A Mac's places and programs, and its key names.
        {"Let Orvane keep captures instead of the Desktop", true},
        {"Captures appear at once, never on the Desktop", true},
        {"Laisser Orvane garder les captures plutôt que le Bureau", true},
        {"Keychain Access · com.apple.keychainaccess", true},
        {"Up to 3 folders, such as CleanShot's", true},
        {"or send its text to Notes.", true},
        {QStringLiteral(u"Capture pendant le défilement… Retour pour terminer"), true},
        {"esc", true},
        {"Save to Desktop", false},
        {"The file manager, the Desktop and the Trash get the original file.", false},
        {"Voice notes", false},
        {QStringLiteral(u"Ctrl+Retour arrière"), false},
        {"Retourner horizontalement", false},
        {"Esc to cancel", false},
        {"Floating Notes", false},
        {QStringLiteral(u"le trousseau de clés"), false},
    };
    for (const auto& [text, caught] : cases)
        EXPECT_EQ(foreignWords().match(text).hasMatch(), caught) << text.toStdString();
}

TEST(InterfaceWords, NoTextInTheSourcesOrTheirTranslationsNamesAnotherSystemsFacility) {
    const auto sources = textsInTheSources();
    ASSERT_GT(sources.size(), 300u);
    EXPECT_EQ(foreign(sources), "") << "texts in the sources";
    // Every language's file: a name of the other system's is written alike in most languages.
    const QDir folder(QStringLiteral(ORVANE_SOURCE_ROOT "/Orvane/translations/"));
    const QStringList files = folder.entryList({"orvane_*.ts"}, QDir::Files);
    ASSERT_TRUE(files.contains("orvane_fr.ts"));
    for (const QString& file : files) {
        const auto texts = readTexts(folder.filePath(file));
        EXPECT_EQ(foreign(texts), "") << file.toStdString();
    }
}

// Texts made in code rather than read from the translation files: the frame look's name, the
// empty strip's keys on each desktop, and a shortcut with a key Qt cannot name.
TEST(InterfaceWords, TextsMadeInCodeUseTheLinuxWordsAndKeys) {
    orvane::testing::ensureWidgetApplication();
    std::vector<Text> made{
        {"frame look", BrandTitles::title(BrandWindow::macOS)},
        {"beautify look", BeautifyRenderer::title(BeautifyPreset::window)},
        {"unnamed key", nativeText(KeyCombo{52, KeyCombo::control | KeyCombo::option | KeyCombo::shift | KeyCombo::command})},
        {"wipe shortcut", nativeText(KeyCombo::defaultWipe)},
    };
    for (const char* desktop : {"GNOME", "ubuntu:GNOME", "KDE", "XFCE", "X-Cinnamon", ""})
        for (const auto& hint : EmptyStripView::hints(desktop)) made.push_back({desktop, hint.keyCap + " " + hint.label});
    EXPECT_EQ(foreign(made), "");
}
