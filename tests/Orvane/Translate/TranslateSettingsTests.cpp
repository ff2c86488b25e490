// Translation languages: their names in the interface language, their order, the feature's
// once-a-run list and the Tools pane's picker of the target language.
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Translate/TranslateFeature.h"
#include "Orvane/Translate/TranslateSettingsSection.h"
#include "Orvane/Translate/TranslationLanguageName.h"

#include "OrvaneSystem/GuiApplication.h"
#include "Support/ScratchFolder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace orvane;
using orvane::testing::ScratchFolder;

namespace {

bool spinUntil(const std::function<bool()>& done, int milliseconds = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

QStringList items(const QComboBox& picker) {
    QStringList shown;
    for (int i = 0; i < picker.count(); ++i) shown << picker.itemText(i) + "=" + picker.itemData(i).toString();
    return shown;
}

struct Settings {
    ScratchFolder folder;
    QSettings defaults{QString::fromStdString((folder / "Orvane.conf").string()), QSettings::IniFormat};
    AppSettings settings{defaults};
};

} // namespace

TEST(TranslationLanguageName, NamesInTheInterfaceLanguageWithACapitalFirstLetter) {
    const struct {
        const char* code;
        const char* interface;
        const char* name;
    } cases[] = {
        {"de", "en", "German"},
        // French writes language names in lower case: the first letter only is raised.
        {"de", "fr", "Allemand"},
        {"en-US", "fr", "Anglais (États-Unis)"},
        {"es", "de", "Spanisch"},
        {"zh-hans", "en", "Chinese (Simplified)"},
        {"zh-hant", "en", "Chinese (Traditional)"},
        // No interface language reads as English.
        {"it", "", "Italian"},
        // Codes no locale can name are shown as they came.
        {"zz", "en", "zz"},
        {"q9", "fr", "q9"},
        {"", "en", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translationLanguageName(c.code, c.interface), QString::fromUtf8(c.name)) << c.code << " in " << c.interface;
}

TEST(TranslationLanguageName, SortsByNameIgnoringCaseWithNumbersByValue) {
    // By name, not by code: Catalan, English, German, Spanish.
    EXPECT_EQ(sortedByLanguageName({"en", "es", "de", "ca"}, "en"), QStringList({"ca", "en", "de", "es"}));
    // In French: Allemand, Anglais, Catalan, Espagnol; É sorts with E.
    EXPECT_EQ(sortedByLanguageName({"es", "ca", "en", "de"}, "fr"), QStringList({"de", "en", "ca", "es"}));
    // Unnamed codes keep their own text as the name: 9 before 10, case ignored.
    EXPECT_EQ(sortedByLanguageName({"Q10", "q9", "q2"}, "en"), QStringList({"q2", "q9", "Q10"}));
}

TEST(TranslateFeature, FetchesOnceARunAndAgainAfterAnEmptyAnswer) {
    orvane::test::ensureGuiApplication();
    std::atomic<int> fetches = 0;
    std::atomic<bool> empty = true;
    TranslateFeature feature([&] {
        ++fetches;
        return empty ? QStringList() : QStringList({"es", "de", "es"});
    });

    feature.loadLanguages();
    EXPECT_TRUE(feature.loading());
    // A second request while the first is in flight starts nothing.
    feature.loadLanguages();
    ASSERT_TRUE(spinUntil([&] { return !feature.loading(); }));
    EXPECT_EQ(fetches, 1);
    EXPECT_TRUE(feature.languages().isEmpty());

    // Nothing came: the next request asks again, and this time the list stays, sorted, each once.
    empty = false;
    feature.loadLanguages();
    ASSERT_TRUE(spinUntil([&] { return !feature.loading(); }));
    EXPECT_EQ(fetches, 2);
    const QStringList expected = sortedByLanguageName({"de", "es"});
    EXPECT_EQ(feature.languages(), expected);
    feature.loadLanguages();
    EXPECT_FALSE(feature.loading());
    EXPECT_EQ(fetches, 2);
}

TEST(TranslateSettingsSection, PickerShowsAutomaticTheStoredChoiceAndTheList) {
    orvane::test::ensureGuiApplication();
    Settings s;
    s.settings.setTranslationTarget("pt");
    std::atomic<bool> release = false;
    TranslateSettingsSection section(s.settings, [&] {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return QStringList({"de", "es"});
    });
    auto* row = section.findChild<SettingsRow*>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->titleLabel()->text(), "Translate images into");
    EXPECT_FALSE(row->showsDivider());
    QComboBox& picker = *section.picker();

    // Before the list arrives the stored choice still shows by name, selected.
    section.show();
    const QString portuguese = translationLanguageName("pt");
    EXPECT_EQ(items(picker), QStringList({"Automatic=", portuguese + "=pt"}));
    EXPECT_EQ(picker.currentData().toString(), "pt");

    // A list without it keeps it, after Automatic and before the list.
    release = true;
    ASSERT_TRUE(spinUntil([&] { return !section.languages().isEmpty(); }));
    const QStringList languages = sortedByLanguageName({"de", "es"});
    QStringList expected = {"Automatic=", portuguese + "=pt"};
    for (const QString& code : languages) expected << translationLanguageName(code) + "=" + code;
    EXPECT_EQ(items(picker), expected);
    EXPECT_EQ(picker.currentData().toString(), "pt");

    // Picking a listed language stores its code; the stored extra disappears with it.
    const int spanish = picker.findData("es");
    picker.setCurrentIndex(spanish);
    emit picker.activated(spanish);
    EXPECT_EQ(s.settings.translationTarget(), "es");
    EXPECT_EQ(picker.count(), 3);
    EXPECT_EQ(picker.currentData().toString(), "es");

    // Automatic stores the empty string, which the key also reads as when absent.
    picker.setCurrentIndex(0);
    emit picker.activated(0);
    EXPECT_EQ(s.settings.translationTarget(), "");
    EXPECT_EQ(picker.currentText(), "Automatic");
}

TEST(TranslateSettingsSection, ASettingChangedElsewhereIsShown) {
    orvane::test::ensureGuiApplication();
    Settings s;
    TranslateSettingsSection section(s.settings, [] { return QStringList({"es"}); });
    section.show();
    ASSERT_TRUE(spinUntil([&] { return !section.languages().isEmpty(); }));
    EXPECT_EQ(section.picker()->currentData().toString(), "");
    // The floating lantern's Translate Into writes the same setting.
    s.settings.setTranslationTarget("es");
    EXPECT_EQ(section.picker()->currentData().toString(), "es");
}
