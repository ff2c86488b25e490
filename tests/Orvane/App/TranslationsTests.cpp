// The interface's texts in its translation files: every text the sources hand to the translation
// tools has its French, every counting text its English plural forms, and the compiled files reach
// the widgets a person reads.
#include "Orvane/Layers/ClipCardLayer.h"
#include "Orvane/Strip/ClipboardTab.h"
#include "Orvane/WidgetApplication.h"
#include "Support/ScratchFolder.h"
#include "Support/ChildProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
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

// The texts the sources hand to the translation tools now, read as the build reads them.
std::map<Key, Message> extracted() {
    orvane::testing::ScratchFolder folder;
    const std::string ts = (folder / "extracted.ts").string();
    orvane::testing::ChildProcess lupdate({ORVANE_LUPDATE, "-silent", "-locations", "none", "-I", ORVANE_SOURCE_ROOT,
                                        "-tr-function-alias", "tr+=hubText,tr+=menuText,tr+=controlsText,tr+=queueText,tr+=smartDropText",
                                        ORVANE_SOURCE_ROOT "/Orvane", "-ts", ts});
    EXPECT_EQ(lupdate.wait(), 0);
    return readMessages(QString::fromStdString(ts));
}

std::string describe(const Key& key) {
    return (std::get<0>(key) + " | " + std::get<1>(key) + (std::get<2>(key).isEmpty() ? "" : " (" + std::get<2>(key) + ")"))
        .toStdString();
}

} // namespace

TEST(Translations, EveryTextOfTheInterfaceHasItsFrenchAndEveryCountItsEnglishPlurals) {
    const auto sources = extracted();
    ASSERT_GT(sources.size(), 300u);
    const auto french = readMessages(translations() + "orvane_fr.ts");
    const auto english = readMessages(translations() + "orvane_en.ts");
    std::string untranslated, unpluralised;
    for (const auto& [key, message] : sources) {
        const auto found = french.find(key);
        const std::size_t forms = message.numerus ? 2 : 1;
        if (found == french.end() || found->second.forms.size() < forms) untranslated += "\n  " + describe(key);
        if (!message.numerus) continue;
        const auto plural = english.find(key);
        if (plural == english.end() || plural->second.forms.size() < 2) unpluralised += "\n  " + describe(key);
    }
    EXPECT_TRUE(untranslated.empty()) << "texts without French:" << untranslated;
    EXPECT_TRUE(unpluralised.empty()) << "counting texts without English plural forms:" << unpluralised;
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
    QCoreApplication::installTranslator(&french);
    const std::vector<std::pair<QString, QString>> read{
        {ClipboardTab::footer(0), "L’historique reste sur cet ordinateur"},
        {QCoreApplication::translate("LanternLayer", "Pin"), "Épingler"},
        {QCoreApplication::translate("BasketTagLayer", "Basket · %1").arg(3), "Panier · 3"},
        {QCoreApplication::translate("orvane::StripControlsView", "Search text in images"), "Rechercher le texte des images"},
        {QCoreApplication::translate("MinuteChoice", "%n minute(s)", nullptr, 15), "15 minutes"},
        {QCoreApplication::translate("SettingsPane", "General"), "Général"},
    };
    for (const auto& [shown, wanted] : read) EXPECT_EQ(shown, wanted);
    QCoreApplication::removeTranslator(&french);
    QCoreApplication::removeTranslator(&english);
}
