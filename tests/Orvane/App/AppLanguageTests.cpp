/*
 * Exercises the path of the interface language from a stored override to the text on screen. A
 * choice is written to and read from a QSettings file, matched against the shipped localizations
 * to see whether a restart would change anything, then installed as translation and locale.
 * Reading, writing and the restart check work on values passed in, so those cases use scratch
 * settings or literal lists. Installing is different: translations and the default QLocale belong
 * to the whole process, and byteCountText and plain QLocale() calls follow them. Those cases
 * therefore make sure the application object exists first.
 */
#include "Orvane/App/AppLanguage.h"
#include "Orvane/Settings/ByteCountText.h"

#include "OrvaneSystem/GuiApplication.h"
#include "Support/ScratchFolder.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The member order matters: settings builds its path from folder, so folder must be constructed
// first. Destruction runs the other way, so QSettings writes its pending changes while folder is
// still alive.
struct Defaults {
    orvane::testing::ScratchFolder folder;
    QSettings settings{QString::fromStdString((folder / "Orvane.conf").string()), QSettings::IniFormat};
};

} // namespace

TEST(AppLanguage, TheCasesKeepThePickersOrderAndCodesMatchExactly) {
    const auto& all = AppLanguages::allCases();
    ASSERT_EQ(all.size(), 14u);
    EXPECT_EQ(all.front(), AppLanguage::system);
    EXPECT_EQ(all.back(), AppLanguage::italian);
    EXPECT_EQ(AppLanguages::code(AppLanguage::chinese), "zh-Hans");
    EXPECT_EQ(AppLanguages::pickerLabel(AppLanguage::vietnamese), "Tiếng Việt");
    EXPECT_EQ(AppLanguages::pickerLabel(AppLanguage::system), "Same as the computer");
    EXPECT_EQ(fromRaw<AppLanguage>(""), AppLanguage::system);
    EXPECT_EQ(fromRaw<AppLanguage>("pt-BR"), AppLanguage::portuguese);
    // Matching is case-sensitive: "pt-BR" is known, while "pt-br" yields no value rather than a
    // near match.
    EXPECT_FALSE(fromRaw<AppLanguage>("pt-br"));
    EXPECT_FALSE(fromRaw<AppLanguage>("de"));
}

TEST(AppLanguage, TheStoredOverrideReadsItsFirstKnownCodeAndAnythingElseFollowsTheDesktop) {
    struct Case {
        QVariant stored;
        AppLanguage read;
    };
    // "zh-Hant" must not pass for the known "zh-Hans" merely because both are Chinese. A value of
    // the wrong type, such as 42, reads as system too.
    for (const Case& c : {Case{QVariant(), AppLanguage::system}, Case{QStringList{"fr"}, AppLanguage::french},
                          Case{QStringList{"vi", "en"}, AppLanguage::vietnamese}, Case{QStringList{"de"}, AppLanguage::system},
                          Case{QStringList{"zh-Hant"}, AppLanguage::system}, Case{QStringList{}, AppLanguage::system},
                          Case{QVariant(42), AppLanguage::system}}) {
        Defaults defaults;
        // An invalid QVariant stands for a key that was never written, so nothing is stored for
        // it.
        if (c.stored.isValid()) defaults.settings.setValue(AppLanguages::key, c.stored);
        EXPECT_EQ(AppLanguages::stored(defaults.settings), c.read) << c.stored.toString().toStdString();
    }

    Defaults defaults;
    AppLanguages::apply(defaults.settings, AppLanguage::french);
    // QSettings objects on one file within a process see each other's changes at once, so no
    // sync() is needed before rereading.
    QSettings reread(defaults.settings.fileName(), QSettings::IniFormat);
    EXPECT_EQ(reread.value(AppLanguages::key).toStringList(), QStringList{"fr"});
    EXPECT_EQ(AppLanguages::stored(reread), AppLanguage::french);
    AppLanguages::apply(defaults.settings, AppLanguage::system);
    // Going back to system removes the key altogether, leaving no list behind that would still
    // count as an override.
    EXPECT_FALSE(QSettings(defaults.settings.fileName(), QSettings::IniFormat).contains(AppLanguages::key));
}

TEST(AppLanguage, AChoiceWaitsForARestartOnlyWhenItWouldRunInAnotherShippedLocalization) {
    const QStringList shipped{"en", "fr"};
    struct Case {
        AppLanguage chosen;
        QStringList desktop;
        QString running;
        bool pending;
    };
    // The choice is first resolved to a shipped localization, then compared with the running one.
    // Japanese is not shipped here and resolves to "en": nothing is pending when "en" runs, but a
    // restart is when "fr" runs. For system the desktop list decides, and "fr-CA" is met by "fr".
    for (const Case& c : {
             Case{AppLanguage::french, {"en-US"}, "en", true},
             Case{AppLanguage::french, {"en-US"}, "fr", false},
             Case{AppLanguage::english, {"en-US"}, "en", false},
             // No translation: it would run in English, so no restart switches anything.
             Case{AppLanguage::japanese, {"en-US"}, "en", false},
             Case{AppLanguage::japanese, {"en-US"}, "fr", true},
             Case{AppLanguage::system, {"fr-CA", "en"}, "fr", false},
             Case{AppLanguage::system, {"fr-CA", "en"}, "en", true},
             Case{AppLanguage::system, {"de-DE"}, "en", false},
         })
        EXPECT_EQ(AppLanguages::isPending(c.chosen, c.desktop, shipped, c.running), c.pending)
            << AppLanguages::code(c.chosen).toStdString() << " running " << c.running.toStdString();
}

TEST(AppLanguage, TheBuildShipsEnglishAndFrench) {
    test::ensureGuiApplication();
    const QStringList shipped = AppLanguages::shippedLocalizations();
    EXPECT_TRUE(shipped.contains("en"));
    EXPECT_TRUE(shipped.contains("fr"));
    // An unshipped first preference does not end the search in English: "de-DE" is passed over and
    // "fr" is taken.
    EXPECT_EQ(AppLanguages::preferredLocalization({"de-DE", "fr"}, shipped), "fr");
}

TEST(AppLanguage, EnglishRunsWithItsOwnPluralForms) {
    test::ensureGuiApplication();
    Defaults defaults;
    AppLanguages::apply(defaults.settings, AppLanguage::english);
    AppLanguages::installTranslation(defaults.settings);
    EXPECT_EQ(AppLanguages::bundleLocalization(), "en");
    // Context and source text together are the lookup key, so both must match the translation
    // exactly. With no translation found, Qt would only fill in the number and give "1 images on
    // the strip".
    const auto count = [](int n) {
        return QCoreApplication::translate("orvane::StatusItemController", "%Ln images on the strip", nullptr, n);
    };
    EXPECT_EQ(count(1), "1 image on the strip");
    EXPECT_EQ(count(3), "3 images on the strip");
    // A strip of thousands groups its count as the language writes numbers.
    EXPECT_EQ(count(1234), QLocale().toString(1234) + " images on the strip");
    // Keeps the check above meaningful: it would also hold if the locale did not group digits at
    // all.
    EXPECT_NE(QLocale().toString(1234), "1234");
    // Qt's own size writes "1 bytes".
    EXPECT_EQ(byteCountText(1), "1 byte");
    EXPECT_EQ(byteCountText(999), "999 bytes");
    // Units are decimal, so the switch to kB comes at 1000 and not at 1024.
    EXPECT_TRUE(byteCountText(1000).endsWith(" kB")) << byteCountText(1000).toStdString();
}

// Sizes, numbers and lists are written in the interface's language, not the desktop's: Qt's own
// formatters read the default locale, which is the system's until the language is installed.
TEST(AppLanguage, SizesAndNumbersAreWrittenInTheInterfacesLanguage) {
    test::ensureGuiApplication();
    struct Case {
        const char* localization;
        const char* system;
        const char* locale;
        const char* noBytes;
        const char* number;
    };
    // Each row gives the localization, the desktop locale, then the expected locale name, zero
    // size and 12345. Vietnamese on en_US becomes vi_VN, its own country, while English on de_DE
    // becomes en_DE and so groups with a dot.
    const Case cases[] = {
        {"vi", "en_US", "vi_VN", "0 byte", "12.345"},
        {"tr", "en_US", "tr_TR", "0 bayt", "12.345"},
        {"zh-Hans", "en_US", "zh_CN", "0 字节", "12,345"},
        {"ja", "C", "ja_JP", "0 バイト", "12,345"},
        {"hi", "en_US", "hi_IN", "0 बाइट", "12,345"},
        // The desktop's own locale where it speaks the language, with its country's habits.
        {"fr", "fr_CA", "fr_CA", "0 octets", "12 345"},
        {"en", "en_GB", "en_GB", "0 bytes", "12,345"},
        // The language in the desktop's country where that locale exists.
        {"en", "de_DE", "en_DE", "0 bytes", "12.345"},
        {"en", "C", "en_US", "0 bytes", "12,345"},
    };
    for (const Case& c : cases) {
        const QLocale locale = AppLanguages::interfaceLocale(c.localization, QLocale(c.system));
        EXPECT_EQ(locale.name(), c.locale) << c.localization << " on " << c.system;
        EXPECT_EQ(locale.formattedDataSize(0, 1, QLocale::DataSizeSIFormat), QString::fromUtf8(c.noBytes))
            << c.localization << " on " << c.system;
        // French groups digits with a no-break space, narrow or full width depending on the
        // locale. Both become a plain space so that the table can hold ordinary text.
        EXPECT_EQ(locale.toString(12345).replace(QChar(0x202F), ' ').replace(QChar(0xA0), ' '), c.number)
            << c.localization << " on " << c.system;
    }
}

// What a start in Vietnamese on an English desktop sets (the translations aside, which the
// installation tests cover).
TEST(AppLanguage, TheLanguageInUseWritesTheSizesTheSettingsShow) {
    test::ensureGuiApplication();
    const QLocale before;
    AppLanguages::useLocale("vi", QLocale("en_US"));
    EXPECT_EQ(byteCountText(0), "0 byte");
    // 2,500,000 / 1,000,000 is 2.5, written with the Vietnamese decimal comma; units of 1024 would
    // give a smaller figure.
    EXPECT_EQ(byteCountText(2'500'000), "2,5 MB");
    AppLanguages::useLocale(AppLanguages::development, QLocale("en_US"));
    // Comes after useLocale so that the default saved at the start is the one left for later tests
    // in this process.
    QLocale::setDefault(before);
}
