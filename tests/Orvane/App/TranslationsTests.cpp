// The interface's texts in its translation files: every text the sources of any module hand to the
// translation tools has its translation in every language shipped, every counting text the plural
// forms its language counts, every tr() and every helper that hands a text on is read by the tools
// under the context it looks the text up in, and the compiled files reach the widgets a person reads.
#include "Orvane/App/AppLanguage.h"
#include "Orvane/CaptureTools/ScrollingCaptureSession.h"
#include "Orvane/Layers/ClipCardLayer.h"
#include "Orvane/Strip/ClipboardTab.h"
#include "Orvane/WidgetApplication.h"
#include "OrvaneSystem/Imaging/BeautifyRenderer.h"
#include "Support/ChildProcess.h"
#include "Support/ScratchFolder.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

using namespace orvane;

namespace {

struct Message {
    std::vector<QString> forms; // one translation, or the plural forms; empty while unfinished
    bool numerus = false;
};
using Key = std::tuple<QString, QString, QString>; // context, source, comment

// The live messages of a translation file; vanished and obsolete ones are left out.
std::map<Key, Message> readMessages(const QString& file) {
    std::map<Key, Message> messages;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&in);
    QString context, source, comment;
    Message message;
    bool live = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"name") context = xml.readElementText();
            else if (name == u"message") {
                source.clear(), comment.clear(), message = {}, live = true;
                message.numerus = xml.attributes().value("numerus") == u"yes";
            } else if (name == u"source") source = xml.readElementText();
            else if (name == u"comment") comment = xml.readElementText();
            else if (name == u"translation") {
                const auto type = xml.attributes().value("type");
                live = type != u"vanished" && type != u"obsolete";
                const bool finished = type != u"unfinished";
                if (!message.numerus) {
                    const QString text = xml.readElementText();
                    if (finished && !text.isEmpty()) message.forms.push_back(text);
                }
                else if (!finished) message.forms = {QString()};
            } else if (name == u"numerusform") {
                message.forms.push_back(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == u"message" && live) {
            std::erase_if(message.forms, [](const QString& form) { return form.isEmpty(); });
            messages[{context, source, comment}] = message;
        }
    }
    return messages;
}

QString translations() { return QStringLiteral(ORVANE_SOURCE_ROOT "/Orvane/translations/"); }

// The modules whose texts are shown and the helpers the tools read as tr(), as the build lists them.
QStringList translatedFolders() {
    return QString(ORVANE_TRANSLATED_FOLDERS).split(',');
}
QStringList textHelpers() {
    return QString(ORVANE_TEXT_HELPERS).split(',');
}

// The texts the sources hand to the translation tools, read with these aliases of lupdate's.
std::map<Key, Message> extracted(const QString& aliases) {
    orvane::testing::ScratchFolder folder;
    const std::string ts = (folder / "extracted.ts").string();
    std::vector<std::string> argv{
        ORVANE_LUPDATE, "-silent",          "-locations",         "none",
        "-I",           ORVANE_SOURCE_ROOT, "-tr-function-alias", aliases.toStdString()};
    for (const QString& module : translatedFolders())
        argv.push_back(ORVANE_SOURCE_ROOT "/" + module.toStdString());
    argv.insert(argv.end(), {"-ts", ts});
    const std::string warnings = (folder / "lupdate.log").string();
    orvane::testing::ChildProcess lupdate(argv, std::nullopt, nullptr, warnings.c_str());
    EXPECT_EQ(lupdate.wait(), 0);
    return readMessages(QString::fromStdString(ts));
}

// What the build hands to the tools now.
std::map<Key, Message> extracted() {
    QStringList aliases;
    for (const QString& helper : textHelpers())
        aliases << "tr+=" + helper;
    return extracted(aliases.join(','));
}

// What the tools read through one helper alone: every other way of marking a text is renamed away.
std::map<Key, Message> extractedThrough(const QString& helper) {
    QStringList aliases{"tr=" + helper};
    for (const char* marker : {"translate", "QT_TR_NOOP", "QT_TR_N_NOOP", "QT_TRANSLATE_NOOP",
                               "QT_TRANSLATE_NOOP3", "QT_TRANSLATE_N_NOOP", "qtTrId", "QT_TRID_NOOP"})
        aliases << QString(marker) + "=unread_" + marker;
    return extracted(aliases.join(','));
}

// The sources of the modules whose texts are shown, by path.
std::map<QString, QString> sources() {
    std::map<QString, QString> files;
    for (const QString& module : translatedFolders()) {
        QDirIterator it(ORVANE_SOURCE_ROOT "/" + module, {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly)) files[file.fileName()] = QString::fromUtf8(file.readAll());
        }
    }
    return files;
}

struct Helper {
    QString name, file; // a helper's name is its own only in the file that defines it
    QString context;    // where it looks its texts up
    bool operator<(const Helper& other) const {
        return std::tie(name, file, context) < std::tie(other.name, other.file, other.context);
    }
};

// The functions and lambdas that take a text and translate it, directly or through another such
// helper.
std::set<Helper> translatingHelpers(const std::map<QString, QString>& files) {
    static const QRegularExpression definition(
        R"re((\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(\s*const\s+char\s*\*\s*(\w+)[^)]*\)[^;{}]*\{([^}]*)\})re");
    std::set<Helper> helpers;
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [path, text] : files) {
            for (auto match = definition.globalMatch(text); match.hasNext();) {
                const auto found = match.next();
                const QString name = found.captured(1), parameter = found.captured(2),
                              body = found.captured(3);
                if (name == "tr") continue;
                const auto direct =
                    QRegularExpression(R"re(\btranslate\(\s*"([^"]+)"\s*,\s*)re" + parameter + "\\b")
                        .match(body);
                if (direct.hasMatch()) {
                    grew |= helpers.insert({name, path, direct.captured(1)}).second;
                    continue;
                }
                for (const Helper& helper : std::set<Helper>(helpers))
                    if (body.contains(
                            QRegularExpression("\\b" + helper.name + R"re(\(\s*)re" + parameter + "\\b")))
                        grew |= helpers.insert({name, path, helper.context}).second;
            }
        }
    }
    return helpers;
}

// Whether a source can call the helper: it defines it, or includes the header of the file that does.
bool reaches(const QString& path, const QString& text, const Helper& helper) {
    if (path == helper.file) return true;
    const QString stem = helper.file.mid(helper.file.lastIndexOf('/') + 1).section('.', 0, 0);
    return text.contains(QRegularExpression("#include \"[^\"]*/" + stem + "\\.h\""));
}

// The languages a translation file can be in, by the file's code: the language Qt reads its plural
// rules by, how many plural forms Qt counts in it, and the words it writes as English does (a
// text equal to its English passes only when each of its words is one of these or a name).
struct Language {
    QString file, qtLanguage;
    std::size_t forms;
    QStringList sameWords;
};

const std::vector<Language>& languages() {
    static const std::vector<Language> all{
        {"fr", "fr", 2, {"Grain", "Dunes", "Vertical", "Horizontal", "Orange", "Rectangle", "Ellipse", "E-mail",
                         "Captures", "Design", "App", "Source", "Code", "Document", "Documents", "Photo", "Image",
                         "Images", "Version", "Actions", "Direction", "Logo", "Pause", "Pixels", "Original",
                         "Section", "Texture", "Applications"}},
        {"vi", "vi", 1, {"Video", "Logo"}},
        {"es", "es", 2, {"Aurora", "Color", "Natural", "Horizontal", "Vertical", "Chat", "Chats", "General", "Original", "bytes"}},
        {"zh_Hans", "zh_CN", 1, {}},
        {"tr", "tr", 1, {"Video", "Logo", "Model"}},
        {"az", "az", 2, {"Video", "Model"}},
        {"pt_BR", "pt_BR", 2, {"Aurora", "Natural", "Horizontal", "Vertical", "E-mail", "Design", "Pixels", "Original",
                               "Links", "bytes"}},
        {"ja", "ja", 1, {}},
        {"ko", "ko", 1, {"Space"}},
        {"gl", "gl", 2, {"Aurora", "Natural", "Horizontal", "Vertical", "bytes"}},
        {"hi", "hi", 2, {"Space"}},
        {"it", "it", 2, {"Aurora", "Browser", "Mesh", "Private", "Roadmap", "Chat", "Design", "File", "Video",
                         "Privacy", "Logo", "Computer", "Password", "Social", "Texture", "in"}},
    };
    return all;
}

// The words of every language's texts that are names, file types and units.
const QStringList& names() {
    static const QStringList all{"Orvane", "OK", "HTML", "PDF", "px", "pt", "desktop"};
    return all;
}

// The translation files in the folder, English's plurals aside: each is a language the build ships.
QStringList shippedFiles() {
    QStringList codes;
    for (const QString& file : QDir(translations()).entryList({"orvane_*.ts"}, QDir::Files, QDir::Name))
        if (file != "orvane_en.ts") codes << file.mid(7, file.size() - 10);
    return codes;
}

const Language* language(const QString& file) {
    for (const Language& known : languages())
        if (known.file == file) return &known;
    return nullptr;
}

// The languages the build ships, as the table knows them.
std::vector<Language> shipped() {
    std::vector<Language> found;
    for (const QString& file : shippedFiles())
        if (const Language* known = language(file)) found.push_back(*known);
    return found;
}

QString languageAttribute(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&in);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"TS")
            return xml.attributes().value("language").toString();
    return {};
}

// The picker's code of a file's language: "zh_Hans" is "zh-Hans".
QString pickerCode(const QString& file) { return QString(file).replace('_', '-'); }

std::string describe(const Key& key) {
    return (std::get<0>(key) + " | " + std::get<1>(key) +
            (std::get<2>(key).isEmpty() ? "" : " (" + std::get<2>(key) + ")"))
        .toStdString();
}

} // namespace

TEST(Translations, EveryLanguageFileIsOneThePickerOffersAndItsPluralRulesAreKnown) {
    ASSERT_TRUE(shippedFiles().contains("fr"));
    for (const QString& file : shippedFiles()) {
        const Language* known = language(file);
        ASSERT_TRUE(known) << "orvane_" << file.toStdString()
                           << ".ts: a language the table of this test does not know; add its plural forms";
        EXPECT_TRUE(fromRaw<AppLanguage>(pickerCode(file).toStdString()).has_value())
            << file.toStdString() << " is no language of the picker";
        // lrelease counts the plural forms by the file's language: a wrong one shows "%n" forms.
        const QString attribute = languageAttribute(translations() + "orvane_" + file + ".ts");
        EXPECT_TRUE(attribute == known->qtLanguage || attribute.startsWith(known->qtLanguage + "_"))
            << file.toStdString() << " is written in " << attribute.toStdString();
    }
}

TEST(Translations, EveryTextOfTheInterfaceHasItsTranslationInEveryLanguageAndEveryCountItsPlurals) {
    const auto sources = extracted();
    ASSERT_GT(sources.size(), 300u);
    const auto english = readMessages(translations() + "orvane_en.ts");
    std::string unpluralised;
    for (const auto& [key, message] : sources) {
        if (!message.numerus) continue;
        const auto plural = english.find(key);
        if (plural == english.end() || plural->second.forms.size() < 2) unpluralised += "\n  " + describe(key);
    }
    EXPECT_TRUE(unpluralised.empty()) << "counting texts without English plural forms:" << unpluralised;
    for (const Language& language : shipped()) {
        const auto translated = readMessages(translations() + "orvane_" + language.file + ".ts");
        std::string untranslated;
        for (const auto& [key, message] : sources) {
            const auto found = translated.find(key);
            const std::size_t forms = message.numerus ? language.forms : 1;
            if (found == translated.end() || found->second.forms.size() != forms)
                untranslated += "\n  " + describe(key);
        }
        EXPECT_TRUE(untranslated.empty()) << "texts without their translation in orvane_"
                                          << language.file.toStdString() << ".ts:" << untranslated;
    }
}

TEST(Translations, NoTranslationIsTheEnglishTextWhereTheLanguageWritesItOtherwise) {
    static const QRegularExpression word(R"re((?<![%\w])[^\W\d_]+(?:-[^\W\d_]+)*)re",
                                         QRegularExpression::UseUnicodePropertiesOption);
    for (const Language& language : shipped()) {
        std::string english;
        for (const auto& [key, message] : readMessages(translations() + "orvane_" + language.file + ".ts")) {
            const QString& source = std::get<1>(key);
            if (std::none_of(message.forms.begin(), message.forms.end(), [&](const QString& form) { return form == source; }))
                continue;
            QString plain = source;
            plain.remove(QRegularExpression("<[^>]*>"));
            for (auto match = word.globalMatch(plain); match.hasNext();) {
                const QString found = match.next().captured();
                if (found.size() > 1 && !names().contains(found, Qt::CaseInsensitive) &&
                    !language.sameWords.contains(found, Qt::CaseInsensitive)) {
                    english += "\n  " + describe(key);
                    break;
                }
            }
        }
        EXPECT_TRUE(english.empty()) << "texts left in English in orvane_" << language.file.toStdString()
                                     << ".ts (a word the language writes so goes in this test's table):" << english;
    }
}

TEST(Translations, EveryHelperThatTranslatesATextIsReadByTheToolsUnderTheContextItLooksIn) {
    const auto files = sources();
    const auto helpers = translatingHelpers(files);
    std::map<QString, QString> aliased; // a helper the tools read as tr(), and its context
    for (const Helper& helper : helpers)
        if (textHelpers().contains(helper.name)) aliased[helper.name] = helper.context;
    ASSERT_TRUE(aliased.contains("hubText"));
    std::string faults;
    for (const QString& listed : textHelpers())
        if (!aliased.contains(listed))
            faults += "\n  " + listed.toStdString() + " is read as tr() but translates nothing";
    // The tools file a tr() under the class it is written in, the helper looks in its own context.
    for (const auto& [helper, context] : aliased)
        for (const auto& [key, message] : extractedThrough(helper))
            if (std::get<0>(key) != context)
                faults += "\n  " + helper.toStdString() + " looks in " + context.toStdString() +
                          ", the tools file " + describe(key);
    // A helper the tools do not read: the texts handed to it are marked where they are written.
    for (const Helper& helper : helpers) {
        if (aliased.contains(helper.name)) continue;
        const QRegularExpression bare("\\b" + helper.name + R"re(\(\s*"((?:[^"\\]|\\.)*)")re");
        for (const auto& [path, text] : files)
            for (auto match = bare.globalMatch(text); reaches(path, text, helper) && match.hasNext();)
                faults += "\n  " + helper.name.toStdString() + "(\"" +
                          match.next().captured(1).toStdString() + "\") in " +
                          path.mid(path.lastIndexOf('/') + 1).toStdString();
    }
    EXPECT_TRUE(faults.empty()) << "texts the translation tools miss or misfile:" << faults;
}

TEST(Translations, EveryTrIsFiledUnderTheClassWhoseTrLooksItUp) {
    // A tr() looks in its class's context: one of Q_OBJECT, one that declares its tr functions, a
    // named class's own tr() ("QDialog::tr"), or a namespace's tr helper. The tools guess from the
    // code around the call, and a wrong guess leaves a text English for good.
    const auto files = sources();
    QStringList classes;
    static const QRegularExpression declared(
        R"re(class\s+(\w+)[^;{]*\{\s*Q_OBJECT\b|Q_DECLARE_TR_FUNCTIONS\((\w+)\)|\b(\w+)::tr\(|)re"
        R"re(\btr\(const char\s*\*\s*\w+[^)]*\)[^;{}]*\{[^}]*translate\(\s*"(?:\w+::)*(\w+)")re");
    for (const auto& [path, text] : files)
        for (auto match = declared.globalMatch(text); match.hasNext();) {
            const auto found = match.next();
            for (int group = 1; group <= 4; ++group)
                if (found.hasCaptured(group)) classes << found.captured(group);
        }
    // The tr() texts are what the build reads less what it reads with tr() renamed away: the tools
    // misread a tr() after a translate() in one expression, which they read only while both count.
    QStringList helpersAlone;
    for (const QString& helper : textHelpers())
        helpersAlone << (helpersAlone.isEmpty() ? "tr=" : "tr+=") + helper;
    const auto withoutTr = extracted(helpersAlone.join(','));
    std::string misfiled;
    for (const auto& [key, message] : extracted())
        if (!withoutTr.contains(key) && !classes.contains(std::get<0>(key).section("::", -1)))
            misfiled += "\n  " + describe(key);
    EXPECT_TRUE(misfiled.empty()) << "tr() texts filed under a context no tr() looks in:" << misfiled;
}

TEST(Translations, EveryTextThatCountsHasPluralForms) {
    // A number before a plural noun reads "1 images" unless the text has its plural forms, as does
    // a text that begins with the noun a number written before it counts (" lanterns."); a %n the
    // tools do not see counting stays "%n". These words after a placeholder count nothing: what a
    // named thing does ("%1 hangs it back"), a picture's size.
    static const QRegularExpression counted(R"re((?:%\d|^)\s+([A-Za-z]+s)\b)re");
    const QStringList uncounted{"is",    "was",   "has",    "does",   "answers",
                                "hangs", "opens", "pastes", "pixels", "megapixels"};
    std::string singular;
    for (const auto& [key, message] : extracted()) {
        if (message.numerus) continue;
        if (std::get<1>(key).contains("%n") || std::get<1>(key).contains("%Ln"))
            singular += "\n  " + describe(key);
        else
            for (auto match = counted.globalMatch(std::get<1>(key)); match.hasNext();)
                if (!uncounted.contains(match.next().captured(1).toLower())) {
                    singular += "\n  " + describe(key);
                    break;
                }
    }
    EXPECT_TRUE(singular.empty()) << "counting texts without plural forms:" << singular;
}

TEST(Translations, NoTextIsAPieceOfASentenceGluedToANameOrANumber) {
    // A text that begins or ends with a space, opens a parenthesis it does not close, or begins
    // with the punctuation that ends a sentence is a piece glued to a value or to another piece:
    // a language that puts the verb last, or the name first, cannot order it. One text with its
    // placeholders lets each language order the whole.
    static const QRegularExpression glued(R"re(^\s|\s$|\($|^[.,;:!?)。、，])re");
    const std::set<QString> pieces{
        // An invitation's mail body: the person pastes the link on the lines it leaves open.
        QStringLiteral("Open the link below to join the strip “%1” in Orvane:\n\n"),
    };
    std::string found;
    for (const auto& [key, message] : extracted())
        if (glued.match(std::get<1>(key)).hasMatch() && !pieces.contains(std::get<1>(key)))
            found += "\n  \"" + std::get<1>(key).toStdString() + "\" in " + std::get<0>(key).toStdString();
    EXPECT_TRUE(found.empty()) << "texts glued to a value; make each one text with %1:" << found;
}

TEST(Translations, TheCompiledFilesReachTheTextsAPersonReads) {
    orvane::testing::ensureWidgetApplication();
    QTranslator english, french;
    ASSERT_TRUE(english.load(":/i18n/orvane_en.qm"));
    ASSERT_TRUE(french.load(":/i18n/orvane_fr.qm"));
    QCoreApplication::installTranslator(&english);
    // English reads its own plurals: never "15 minute(s)".
    EXPECT_EQ(QCoreApplication::translate("MinuteChoice", "%n minute(s)", nullptr, 15), "15 minutes");
    EXPECT_EQ(QCoreApplication::translate("MinuteChoice", "%n minute(s)", nullptr, 1), "1 minute");
    EXPECT_EQ(ClipboardTab::footer(1),
              "Skipped 1 item from password managers · history stays on this computer");
    QCoreApplication::installTranslator(&french);
    const std::vector<std::pair<QString, QString>> read{
        {ClipboardTab::footer(0), "L’historique reste sur cet ordinateur"},
        {QCoreApplication::translate("LanternLayer", "Pin"), "Épingler"},
        {QCoreApplication::translate("BasketTagLayer", "Basket · %1").arg(3), "Panier · 3"},
        {QCoreApplication::translate("orvane::StripControlsView", "Search text in images"),
         "Rechercher le texte des images"},
        {QCoreApplication::translate("MinuteChoice", "%n minute(s)", nullptr, 15), "15 minutes"},
        // French counts none and one alike.
        {QCoreApplication::translate("orvane::BasketView", "%n days left", nullptr, 0), "0 jour restant"},
        {QCoreApplication::translate("orvane::BasketView", "%n days left", nullptr, 2), "2 jours restants"},
        {ClipboardTab::footer(1),
         "1 élément de gestionnaire de mots de passe ignoré · l’historique reste sur cet ordinateur"},
        {QCoreApplication::translate("SettingsPane", "General"), "Général"},
        // Texts of the platform module, as the Tools pane shows its built-in look.
        {QCoreApplication::translate("orvane::BrandKitSection", "Built-in: %1")
             .arg(BeautifyRenderer::title(BeautifyPreset::gradient)),
         "Intégré : Fond dégradé"},
    };
    for (const auto& [shown, wanted] : read) EXPECT_EQ(shown, wanted);
    QCoreApplication::removeTranslator(&french);
    QCoreApplication::removeTranslator(&english);
}

// What each language's compiled files show once the loader installs them as the application does
// at start: its own texts, its plural forms by Qt's rules, and the names of keys in shortcuts from
// its keys file over Qt's translation, or from the keys file alone where Qt has none.
TEST(Translations, EveryShippedLanguageIsShownFromItsCompiledFiles) {
    orvane::testing::ensureWidgetApplication();
    const Key general{"SettingsPane", "General", ""}, counted{"orvane::StatusItemController", "%Ln images on the strip", ""};
    for (const Language& language : shipped()) {
        const std::string name = language.file.toStdString();
        const auto texts = readMessages(translations() + "orvane_" + language.file + ".ts");
        const auto keyNames = readMessages(translations() + "keys_" + language.file + ".ts");
        const auto installed = AppLanguages::translators(pickerCode(language.file));
        ASSERT_TRUE(installed) << name;
        for (const auto& translator : *installed) QCoreApplication::installTranslator(translator.get());
        ASSERT_TRUE(texts.contains(general) && texts.contains(counted)) << name;
        EXPECT_EQ(QCoreApplication::translate("SettingsPane", "General"), texts.at(general).forms.front()) << name;
        const auto& forms = texts.at(counted).forms;
        ASSERT_EQ(forms.size(), language.forms) << name;
        const auto count = [](int n) {
            return QCoreApplication::translate("orvane::StatusItemController", "%Ln images on the strip", nullptr, n);
        };
        EXPECT_EQ(count(1), QString(forms.front()).replace("%Ln", "1")) << name;
        EXPECT_EQ(count(5), QString(forms.back()).replace("%Ln", "5")) << name;
        EXPECT_TRUE(AppLanguages::qtTranslation(pickerCode(language.file)) || !keyNames.empty())
            << name << ": neither Qt's translation nor a keys file names the keys of shortcuts";
        for (const auto& [key, message] : keyNames) {
            EXPECT_EQ(std::get<0>(key), "QShortcut") << name;
            ASSERT_EQ(message.forms.size(), 1u) << name << " " << describe(key);
            EXPECT_EQ(QCoreApplication::translate("QShortcut", std::get<1>(key).toUtf8().constData()), message.forms.front())
                << name << " " << describe(key);
        }
        const auto keyName = [](const char* key) { return QCoreApplication::translate("QShortcut", key); };
        EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return).toString(QKeySequence::NativeText),
                  keyName("Ctrl") + "+" + keyName("Shift") + "+" + keyName("Return")) << name;
        for (const auto& translator : *installed) QCoreApplication::removeTranslator(translator.get());
    }
    EXPECT_EQ(QCoreApplication::translate("SettingsPane", "General"), "General");
}

// Qt's own texts come from the system's translations where Debian has them, under the picker's
// codes: a script's code finds the country's file, a language Qt has no file for finds none.
TEST(Translations, EveryPickerLanguageFindsQtsOwnTranslationWhereTheSystemHasOne) {
    const std::vector<std::pair<AppLanguage, QString>> cases{
        {AppLanguage::french, "qtbase_fr.qm"},   {AppLanguage::spanish, "qtbase_es.qm"},
        {AppLanguage::chinese, "qtbase_zh_CN.qm"}, {AppLanguage::turkish, "qtbase_tr.qm"},
        {AppLanguage::portuguese, "qtbase_pt_BR.qm"}, {AppLanguage::japanese, "qtbase_ja.qm"},
        {AppLanguage::korean, "qtbase_ko.qm"},   {AppLanguage::italian, "qtbase_it.qm"},
        {AppLanguage::vietnamese, ""},           {AppLanguage::azerbaijani, ""},
        {AppLanguage::galician, ""},             {AppLanguage::hindi, ""},
    };
    for (const auto& [language, file] : cases) {
        const auto qt = AppLanguages::qtTranslation(AppLanguages::code(language));
        EXPECT_EQ(qt ? QFileInfo(qt->filePath()).fileName() : QString(), file) << AppLanguages::code(language).toStdString();
    }
}

TEST(Translations, FrenchShortcutsNameTheirKeysAsAFrenchDesktopDoes) {
    orvane::testing::ensureWidgetApplication();
    const auto french = AppLanguages::translators("fr");
    ASSERT_TRUE(french);
    for (const auto& translator : *french)
        QCoreApplication::installTranslator(translator.get());
    const std::vector<std::pair<QKeySequence, QString>> keys{
        {QKeySequence(Qt::Key_Space), "Espace"},
        {QKeySequence(Qt::CTRL | Qt::Key_Backspace), "Ctrl+Retour arrière"},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return), "Ctrl+Maj+Entrée"},
        {QKeySequence(Qt::Key_Delete), "Suppr"},
    };
    for (const auto& [sequence, named] : keys)
        EXPECT_EQ(sequence.toString(QKeySequence::NativeText), named);
    // Texts that name a key take the same words.
    EXPECT_EQ(ScrollingCaptureSession::startText(false),
              QStringLiteral(u"Faites défiler la page maintenant… Entrée pour terminer, Échap pour annuler"));
    for (const auto& translator : *french)
        QCoreApplication::removeTranslator(translator.get());
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Backspace).toString(QKeySequence::NativeText),
              "Ctrl+Backspace");
}
