// What the Tools pane says of asking the captures: that nothing leaves this computer only while
// the language model's server is on it, and what the model's address now stored allows.
#include "Orvane/Ask/AskSettingsSection.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/ToolSectionContexts.h"
#include "Orvane/Settings/Rows/SettingsRow.h"

#include <QLabel>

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

// The address typed in the language model's fields, on the same page, changes what is said at once.
TEST(AskSettingsSection, TheWordFollowsTheModelsAddressAsItIsStored) {
    orvane::testing::Hub h;
    HubServices services = h.services();
    services.languageModel = [](const LanguageModelEndpoint& endpoint) {
        return std::make_shared<OpenAICompatibleLanguageModel>(endpoint);
    };
    h.hub = std::make_unique<AppController>(*h.settings, std::move(services));
    h.hub->start();
    AskSettingsSection section(askSectionContext(*h.hub));
    const auto said = [&] { return section.row().subtitleLabel()->text(); };
    EXPECT_TRUE(said().startsWith("Shows the images most likely to hold the answer")) << said().toStdString();
    h.settings->setLanguageModelAddress("https://models.example.net");
    EXPECT_TRUE(said().startsWith("The language model at models.example.net")) << said().toStdString();
    h.settings->setLanguageModelAddress("");
    EXPECT_TRUE(said().startsWith("Shows the images most likely to hold the answer")) << said().toStdString();
}
