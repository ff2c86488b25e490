#include "Orvane/App/AppLanguage.h"

#include "OrvaneSystem/GuiApplication.h"
#include "Support/ScratchFolder.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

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
    EXPECT_FALSE(fromRaw<AppLanguage>("pt-br"));
    EXPECT_FALSE(fromRaw<AppLanguage>("de"));
}

TEST(AppLanguage, TheStoredOverrideReadsItsFirstKnownCodeAndAnythingElseFollowsTheDesktop) {
    struct Case {
        QVariant stored;
        AppLanguage read;
    };
    for (const Case& c : {Case{QVariant(), AppLanguage::system}, Case{QStringList{"fr"}, AppLanguage::french},
                          Case{QStringList{"vi", "en"}, AppLanguage::vietnamese}, Case{QStringList{"de"}, AppLanguage::system},
                          Case{QStringList{"zh-Hant"}, AppLanguage::system}, Case{QStringList{}, AppLanguage::system},
                          Case{QVariant(42), AppLanguage::system}}) {
        Defaults defaults;
        if (c.stored.isValid()) defaults.settings.setValue(AppLanguages::key, c.stored);
        EXPECT_EQ(AppLanguages::stored(defaults.settings), c.read) << c.stored.toString().toStdString();
    }

    Defaults defaults;
    AppLanguages::apply(defaults.settings, AppLanguage::french);
    QSettings reread(defaults.settings.fileName(), QSettings::IniFormat);
    EXPECT_EQ(reread.value(AppLanguages::key).toStringList(), QStringList{"fr"});
    EXPECT_EQ(AppLanguages::stored(reread), AppLanguage::french);
    AppLanguages::apply(defaults.settings, AppLanguage::system);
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
    EXPECT_EQ(AppLanguages::preferredLocalization({"de-DE", "fr"}, shipped), "fr");
}

TEST(AppLanguage, EnglishRunsWithItsOwnPluralForms) {
    test::ensureGuiApplication();
    Defaults defaults;
    AppLanguages::apply(defaults.settings, AppLanguage::english);
    AppLanguages::installTranslation(defaults.settings);
    EXPECT_EQ(AppLanguages::bundleLocalization(), "en");
    const auto count = [](int n) {
        return QCoreApplication::translate("orvane::StatusItemController", "%n images on the strip", nullptr, n);
    };
    EXPECT_EQ(count(1), "1 image on the strip");
    EXPECT_EQ(count(3), "3 images on the strip");
}
