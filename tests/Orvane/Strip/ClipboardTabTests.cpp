/*
 * Checks the clipboard tab's wording, which static functions derive from plain values, so no tab
 * has to be built.
 */
#include "Orvane/Strip/ClipboardTab.h"
#include "Orvane/InTheAppsEnglish.h"
#include "OrvaneSystem/GuiApplication.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(ClipboardTab, FooterNamesSkippedCopiesOnlyWhenThereAreAny) {
    orvane::test::ensureGuiApplication();
    const orvane::testing::InTheAppsEnglish english;
    // The expected texts are the English ones, so the test stops if that translation did not load.
    ASSERT_TRUE(english.loaded());
    EXPECT_EQ(ClipboardTab::footer(0), "History stays on this computer");
    // A negative count reads as none.
    EXPECT_EQ(ClipboardTab::footer(-2), "History stays on this computer");
    EXPECT_EQ(ClipboardTab::footer(3), QString::fromUtf8("Skipped 3 items from password managers · history stays on this computer"));
    EXPECT_EQ(ClipboardTab::footer(1), QString::fromUtf8("Skipped 1 item from password managers · history stays on this computer"));
}

TEST(ClipboardTab, MessageShowsOnlyOnAnEmptyLineAndInvitesUntilWordsAreTyped) {
    EXPECT_EQ(ClipboardTab::message(2, true, "nothing like this"), std::nullopt);
    EXPECT_EQ(ClipboardTab::message(0, true, "zzz"), "Nothing matches.");
    const QString invitation = "Copy some text, a link or a color, and it hangs here";
    EXPECT_EQ(ClipboardTab::message(0, true, ""), invitation);
    // Typed words do not count while the second argument is false, so the invitation returns
    // instead of "Nothing matches."
    EXPECT_EQ(ClipboardTab::message(0, false, "left over"), invitation);
}

TEST(ClipboardTab, PauseTitleFollowsThePause) {
    EXPECT_EQ(ClipboardTab::pauseTitle(true), "Resume");
    EXPECT_EQ(ClipboardTab::pauseTitle(false), "Pause 15 minutes");
}
