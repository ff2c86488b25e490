/*
 * Drives the language row of the settings over a scratch settings file and checks what a choice
 * stores, which note it shows and whether it asks for a restart. The fixture hands the row its
 * answers about pending and shipped languages through lambdas over fixed lists, and a relaunch is
 * merely counted. A pick goes through the picker's activation; the alert it may raise is then
 * looked up among the application's top-level widgets and answered by clicking its buttons.
 */
#include "Orvane/Settings/Rows/LanguageRow.h"
#include "Orvane/Settings/Window/SettingsStyle.h"

#include "OrvaneSystem/GuiApplication.h"
#include "Support/ScratchFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class LanguageRows : public ::testing::Test {
protected:
    void SetUp() override { test::ensureGuiApplication(); }
    // Runs before the fixture's members are destroyed, so an alert that a failed assertion left
    // open closes while its row still exists, and the events of closing don't reach the next test.
    void TearDown() override {
        if (QMessageBox* alert = openAlert()) alert->close();
        QCoreApplication::processEvents();
    }

    // This build runs in English and ships French.
    LanguageRow& row() {
        // Built on the first call, so a value a test puts into the settings before that call is
        // what the row starts from.
        if (!row_)
            row_ = std::make_unique<LanguageRow>(
                settings, [](AppLanguage language) { return AppLanguages::isPending(language, {"en-US"}, {"en", "fr"}, "en"); },
                [](AppLanguage language) { return AppLanguages::ships(language, {"en", "fr"}); }, [this] { ++relaunches; });
        return *row_;
    }
    static QMessageBox* openAlert() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
        return nullptr;
    }
    void pick(AppLanguage language) {
        const int index = row().picker()->findData(static_cast<int>(language));
        row().picker()->setCurrentIndex(index);
        // setCurrentIndex does not send activated, which Qt keeps for a person's choice, so it is
        // emitted by hand.
        emit row().picker()->activated(index);
    }

    // Declared before settings, whose path is made from it, and so destroyed after it: QSettings
    // can still write pending changes on its way out.
    orvane::testing::ScratchFolder folder;
    QSettings settings{QString::fromStdString((folder / "Orvane.conf").string()), QSettings::IniFormat};
    int relaunches = 0;
    // Declared last and so destroyed first, while the settings and the counter its callbacks use
    // still exist.
    std::unique_ptr<LanguageRow> row_;
};

} // namespace

TEST_F(LanguageRows, AStoredLanguageWithoutACaseShowsTheDesktopsChoice) {
    settings.setValue(AppLanguages::key, QStringList{"de"});
    EXPECT_EQ(row().picker()->currentText(), "Same as the computer");
    EXPECT_EQ(row().picker()->count(), 14);
    EXPECT_TRUE(row().note()->isHidden());
    EXPECT_TRUE(row().restartButton()->isHidden());
    EXPECT_EQ(settings.value(AppLanguages::key).toStringList(), QStringList{"de"}) << "kept until the user chooses";
}

TEST_F(LanguageRows, ChoosingFrenchWritesTheOverrideShowsTheNoteAndAsksToRestart) {
    pick(AppLanguage::french);
    EXPECT_EQ(settings.value(AppLanguages::key).toStringList(), QStringList{"fr"});
    EXPECT_FALSE(row().note()->isHidden());
    EXPECT_EQ(row().note()->text(), "Orvane switches when it opens again.");
    // Drawn in the settings page's own secondary colour, which reads on its dark page too.
    EXPECT_EQ(row().note()->palette().color(QPalette::WindowText), SettingsStyle::secondaryText());
    EXPECT_FALSE(row().restartButton()->isHidden());
    QMessageBox* alert = openAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), "Restart Orvane to switch the language?");
    EXPECT_EQ(alert->informativeText(), "Orvane quits and opens again in a moment. Your strip and pins stay.");
    ASSERT_EQ(alert->buttons().size(), 2);
    for (QAbstractButton* button : alert->buttons())
        if (button->text() == "Restart Now") button->click();
    EXPECT_EQ(relaunches, 1);

    // The row's own button relaunches without another alert to answer: the count goes from 1 to 2.
    row().restartButton()->click();
    EXPECT_EQ(relaunches, 2);
}

TEST_F(LanguageRows, LaterKeepsTheOverrideAndChoosingBackAsksNothing) {
    pick(AppLanguage::french);
    QMessageBox* alert = openAlert();
    ASSERT_NE(alert, nullptr);
    for (QAbstractButton* button : alert->buttons())
        if (button->text() == "Later") button->click();
    EXPECT_EQ(relaunches, 0);
    EXPECT_EQ(settings.value(AppLanguages::key).toStringList(), QStringList{"fr"});
    // Lets the answered alert finish closing, so that the search below can find nothing but a new
    // one.
    QCoreApplication::processEvents();

    pick(AppLanguage::system);
    // The desktop's en-US leads to English, which is already running, so nothing is pending.
    EXPECT_EQ(openAlert(), nullptr);
    // Following the desktop is stored as no key at all, not as an empty list.
    EXPECT_FALSE(settings.contains(AppLanguages::key));
    EXPECT_TRUE(row().restartButton()->isHidden());

    // A language without a translation would run in English: nothing waits, and the row says so.
    pick(AppLanguage::japanese);
    EXPECT_EQ(openAlert(), nullptr);
    EXPECT_EQ(settings.value(AppLanguages::key).toStringList(), QStringList{"ja"});
    EXPECT_FALSE(row().note()->isHidden());
    EXPECT_EQ(row().note()->text(), "Not translated yet: Orvane shows its texts in English.");
    EXPECT_TRUE(row().restartButton()->isHidden());
    for (AppLanguage shipped : {AppLanguage::system, AppLanguage::english, AppLanguage::french})
        EXPECT_TRUE(AppLanguages::ships(shipped, {"en", "fr"})) << int(shipped);
    EXPECT_FALSE(AppLanguages::ships(AppLanguage::chinese, {"en", "fr"}));
}
