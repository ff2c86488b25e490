// What the Tools pane says of asking the captures: that nothing leaves this computer only while
// the language model's server is on it.
#include "Orvane/Ask/AskSettingsSection.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(AskSettingsSection, NothingLeavesThisComputerOnlyWithTheModelOnIt) {
    const QString here = AskSettingsSection::subtitle(true, true, std::nullopt);
    EXPECT_TRUE(here.endsWith("Nothing leaves this computer.")) << here.toStdString();

    const QString elsewhere = AskSettingsSection::subtitle(true, true, std::string("models.example.net"));
    EXPECT_FALSE(elsewhere.contains("Nothing leaves")) << elsewhere.toStdString();
    EXPECT_TRUE(elsewhere.contains("models.example.net")) << elsewhere.toStdString();
    EXPECT_TRUE(elsewhere.contains("are sent there")) << elsewhere.toStdString();

    // Without a model nothing is sent anywhere, wherever its address points.
    EXPECT_FALSE(AskSettingsSection::subtitle(true, false, std::string("models.example.net")).contains("models.example.net"));
    EXPECT_TRUE(AskSettingsSection::subtitle(false, true, std::string("models.example.net")).startsWith("Turn on text recognition"));
}
