// The settings window's roadmap pane through the hub: the model the hub keeps, built from the
// roadmap service's address and the identity key, and shown below the pane's title.
#include "Orvane/Roadmap/RoadmapModel.h"
#include "Orvane/Roadmap/RoadmapView.h"
#include "Orvane/Settings/Panes/UnavailablePane.h"
#include "Orvane/Settings/Window/SettingsView.h"

#include "Orvane/Hub/HubFixture.h"
#include "Support/FakeRoadmapService.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;
using orvane::test::FakeRoadmapService;

namespace {

struct RoadmapHub {
    explicit RoadmapHub(const std::string& server) : world(server.empty() ? "" : "roadmapServer=" + server + "\n") {
        HubServices services = world.services();
        services.roadmapIdentityKey = [this] { return key; };
        services.noteNetworkContact = [this](NetworkLog::Purpose purpose, const QUrl& url) {
            contacts.emplace_back(purpose, url.host().toStdString());
        };
        world.hub = std::make_unique<AppController>(*world.settings, std::move(services));
    }

    Hub world;
    std::string key = "first-key";
    std::vector<std::pair<NetworkLog::Purpose, std::string>> contacts;
};

bool showsLabel(const QWidget& root, const QString& text) {
    for (const QLabel* label : root.findChildren<QLabel*>())
        if (label->isVisibleTo(&root) && label->text() == text) return true;
    return false;
}

} // namespace

TEST(RoadmapPane, TheHubKeepsOneModelWhileTheKeyAndAddressStayAndThePaneShowsItAtOnceWhenBuiltAgain) {
    ensureApplication();
    FakeRoadmapService service;
    RoadmapHub hub(service.address());
    RoadmapModel* model = hub.world.hub->roadmapModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->client().key(), "first-key");
    EXPECT_EQ(model->client().language(), "en");
    {
        SettingsView view(SettingsPane::roadmap, hub.world.hub.get());
        ASSERT_TRUE(view.detail()->findChild<RoadmapView*>());
        ASSERT_TRUE(serveUntil([&] { return showsLabel(*view.detail(), "Sticky Notes Beside Captures"); }));
        EXPECT_EQ(hub.contacts, (std::vector<std::pair<NetworkLog::Purpose, std::string>>{
                                    {NetworkLog::Purpose::roadmap, "127.0.0.1"}}));
    }
    EXPECT_EQ(hub.world.hub->roadmapModel(), model);
    SettingsView again(SettingsPane::roadmap, hub.world.hub.get());
    EXPECT_TRUE(showsLabel(*again.detail(), "Sticky Notes Beside Captures")) << "the last content at once, while it reloads";

    hub.key = "second-key";
    RoadmapModel* other = hub.world.hub->roadmapModel();
    EXPECT_NE(other, model);
    EXPECT_EQ(other->client().key(), "second-key");
    EXPECT_EQ(other->phase(), RoadmapModel::Phase::loading());

    hub.world.settings->setRoadmapServer("https://roadmap.example.org/api");
    EXPECT_EQ(hub.world.hub->roadmapModel()->client().server(), QUrl("https://roadmap.example.org/api"))
        << "a model for the old address would keep talking to it";
}

TEST(RoadmapPane, WithoutAnAddressTheKeyMayGoToThereIsNothingBelowTheTitle) {
    ensureApplication();
    for (const char* server : {"", "http://roadmap.example.org", "ftp://127.0.0.1/"}) {
        RoadmapHub hub(server);
        EXPECT_EQ(hub.world.hub->roadmapModel(), nullptr) << server;
        SettingsView view(SettingsPane::roadmap, hub.world.hub.get());
        EXPECT_FALSE(view.detail()->findChild<RoadmapView*>()) << server;
        EXPECT_FALSE(view.detail()->findChild<UnavailablePane*>()) << server;
        EXPECT_TRUE(hub.contacts.empty());
    }
}
