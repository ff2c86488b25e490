// The settings window's roadmap pane through the hub: the model the hub keeps, built from the
// roadmap service's address and the identity key, and shown below the pane's title.
#include "Orvane/Roadmap/RoadmapConnection.h"
#include "Orvane/Roadmap/RoadmapFeatureRow.h"
#include "Orvane/Roadmap/RoadmapModel.h"
#include "Orvane/Roadmap/RoadmapView.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Panes/UnavailablePane.h"
#include "Orvane/Settings/Window/SettingsView.h"

#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/SettingsHub.h"
#include "Support/FakeRoadmapService.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QScrollBar>
#include <QApplication>
#include <QMouseEvent>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;
using orvane::test::FakeRoadmapService;

namespace {

// The keyring as the hub meets it: asked on a worker, answering when the test lets it.
struct RoadmapHub {
    // An empty address leaves the roadmapServer line out of the settings. world is declared last,
    // so the mutex and counters already exist when the controller gets callbacks that capture
    // this.
    explicit RoadmapHub(const std::string& server) : world(server.empty() ? "" : "roadmapServer=" + server + "\n") {
        HubServices services = world.services();
        // answers works as a semaphore: each ask uses up one answer and blocks while there is
        // none. An answer given before the ask is therefore kept, and several tests rely on that.
        services.roadmapIdentityKey = [this]() -> std::optional<std::string> {
            std::unique_lock lock(mutex);
            // Written under the lock before asks goes up, so a test that has seen the new count
            // through askCount reads the thread of that ask.
            askedOn = std::this_thread::get_id();
            ++asks;
            answered.wait(lock, [&] { return answers > 0; });
            --answers;
            return key;
        };
        services.noteNetworkContact = [this](NetworkLog::Purpose purpose, const QUrl& url) {
            contacts.emplace_back(purpose, url.host().toStdString());
        };
        world.hub = std::make_unique<AppController>(*world.settings, std::move(services));
    }
    // A worker may still be blocked in the key callback. This body runs before any member is
    // destroyed, so the extra answer lets it return while the mutex and condition variable still
    // exist.
    ~RoadmapHub() { answer(std::nullopt); }

    void answer(std::optional<std::string> given) {
        {
            std::lock_guard lock(mutex);
            // One key is held, not a queue: two answers given before any ask would both hand out
            // the later key.
            key = std::move(given);
            ++answers;
        }
        answered.notify_all();
    }
    int askCount() {
        std::lock_guard lock(mutex);
        return asks;
    }

    std::mutex mutex;
    std::condition_variable answered;
    std::optional<std::string> key;
    int answers = 0;
    int asks = 0;
    std::thread::id askedOn;
    std::vector<std::pair<NetworkLog::Purpose, std::string>> contacts;
    // Last: its worker uses the members above until the hub has gone.
    Hub world;
};

bool showsLabel(const QWidget& root, const QString& text) {
    // isVisibleTo asks whether the label would show if root did, so this also works for views that
    // are never shown on screen, where isVisible would be false. The text must match in full.
    for (const QLabel* label : root.findChildren<QLabel*>())
        if (label->isVisibleTo(&root) && label->text() == text) return true;
    return false;
}

} // namespace

TEST(RoadmapPane, ThePaneShowsAtOnceWhileTheKeyringIsAskedOffTheMainThreadAndTheHubKeepsOneModel) {
    ensureApplication();
    FakeRoadmapService service;
    RoadmapHub hub(service.address());
    SettingsView view(SettingsPane::roadmap, settingsPaneMaker(*hub.world.hub));
    // No events have been served since the view was built, so this is the state the pane starts
    // in, with the worker still held back by the fixture.
    EXPECT_TRUE(view.detail()->findChild<QWidget*>("RoadmapKeyWait")) << "the pane says it waits for the keyring";
    EXPECT_FALSE(view.detail()->findChild<RoadmapView*>());
    ASSERT_TRUE(serveUntil([&] { return hub.askCount() == 1; }));
    EXPECT_NE(hub.askedOn, std::this_thread::get_id()) << "the keyring was asked on the main thread";
    EXPECT_EQ(hub.world.hub->roadmap().model(), nullptr);
    EXPECT_TRUE(hub.contacts.empty()) << "nothing goes to the service without the key";

    hub.answer("first-key");
    // The key brings the view first; the service's reply then brings the features, hence two
    // waits.
    ASSERT_TRUE(serveUntil([&] { return view.detail()->findChild<RoadmapView*>() != nullptr; }));
    ASSERT_TRUE(serveUntil([&] { return showsLabel(*view.detail(), "Sticky Notes Beside Captures"); }));
    RoadmapModel* model = hub.world.hub->roadmap().model();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->client().key(), "first-key");
    EXPECT_EQ(model->client().language(), "en");
    EXPECT_EQ(hub.contacts, (std::vector<std::pair<NetworkLog::Purpose, std::string>>{
                                {NetworkLog::Purpose::roadmap, "127.0.0.1"}}));

    // No events are served between building this view and checking it, so the label must come from
    // the payload the kept model already holds.
    SettingsView again(SettingsPane::roadmap, settingsPaneMaker(*hub.world.hub));
    EXPECT_TRUE(showsLabel(*again.detail(), "Sticky Notes Beside Captures")) << "the last content at once, while it reloads";
    EXPECT_EQ(hub.world.hub->roadmap().model(), model);
    EXPECT_EQ(hub.askCount(), 1) << "the key had is kept for the run";

    // The new address must take effect within this call. The earlier model pointer is not used
    // from here on; the model is asked from the hub again.
    hub.world.settings->setRoadmapServer("https://roadmap.example.org/api");
    EXPECT_EQ(hub.world.hub->roadmap().model()->client().server(), QUrl("https://roadmap.example.org/api"))
        << "a model for the old address would keep talking to it";
}

TEST(RoadmapPane, AKeyringThatGivesNoKeyIsSaidAndTryAgainAsksItAgain) {
    ensureApplication();
    FakeRoadmapService service;
    RoadmapHub hub(service.address());
    // Given before the pane exists; the count in answers keeps it for the worker's first ask.
    hub.answer(std::nullopt);
    SettingsView view(SettingsPane::roadmap, settingsPaneMaker(*hub.world.hub));
    QLabel* message = nullptr;
    // Searched again on each try, because the label exists only once the worker's empty answer has
    // reached the pane.
    ASSERT_TRUE(serveUntil([&] { return (message = view.detail()->findChild<QLabel*>("RoadmapNoKeyMessage")) != nullptr; }));
    EXPECT_TRUE(message->text().contains("keyring")) << message->text().toStdString();
    EXPECT_EQ(hub.world.hub->roadmap().access(), RoadmapAccess::noKey);
    EXPECT_TRUE(hub.contacts.empty());

    auto* retry = view.detail()->findChild<QPushButton*>("RoadmapAskKeyAgain");
    ASSERT_TRUE(retry);
    hub.answer("given-at-last");
    retry->click();
    ASSERT_TRUE(serveUntil([&] { return showsLabel(*view.detail(), "Sticky Notes Beside Captures"); }));
    EXPECT_EQ(hub.askCount(), 2);
    EXPECT_EQ(hub.world.hub->roadmap().model()->client().key(), "given-at-last");
}

TEST(RoadmapPane, WithoutAnAddressTheKeyMayGoToThePaneSaysWhereTheAddressGoes) {
    ensureApplication();
    // No address, plain http to another host, and a scheme that is refused even for this computer:
    // each must be stopped before the keyring is asked.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"", "No roadmap service is set up. Its address goes in "},
        {"http://roadmap.example.org", "The roadmap address http://roadmap.example.org is refused"},
        {"ftp://127.0.0.1/", "The roadmap address ftp://127.0.0.1/ is refused"}};
    for (const auto& [server, said] : cases) {
        RoadmapHub hub(server);
        EXPECT_EQ(hub.world.hub->roadmap().model(), nullptr) << server;
        SettingsView view(SettingsPane::roadmap, settingsPaneMaker(*hub.world.hub));
        EXPECT_FALSE(view.detail()->findChild<RoadmapView*>()) << server;
        EXPECT_FALSE(view.detail()->findChild<UnavailablePane*>()) << server;
        EXPECT_FALSE(view.detail()->findChild<QWidget*>("RoadmapKeyWait")) << server;
        const auto* unavailable = view.detail()->findChild<QWidget*>("RoadmapUnavailable");
        ASSERT_TRUE(unavailable) << server;
        const auto* line = unavailable->findChild<QLabel*>();
        ASSERT_TRUE(line);
        EXPECT_TRUE(line->text().startsWith(QString::fromUtf8(said))) << line->text().toStdString();
        EXPECT_TRUE(line->text().contains(hub.world.hub->settings().defaults().fileName())) << line->text().toStdString();
        EXPECT_EQ(hub.askCount(), 0) << "no keyring is asked for a key that could go nowhere";
        EXPECT_TRUE(hub.contacts.empty());
    }
}

namespace {

// A roadmap of thousands of planned features, each with a description of some 1,300 characters,
// as a service that kept every idea for years sends them.
std::string largeRoadmap(int features) {
    std::string prose;
    // Whole sentences overshoot the length, so resize cuts to exactly 1270. The text is ASCII and
    // has nothing JSON must escape, so the cut leaves the reply valid.
    while (prose.size() < 1270)
        prose += " Captures of a **long** session group by the window they came from, side by side, in the order taken.";
    prose.resize(1270);
    std::string json = R"({"features":[)";
    // A feature comes to about 1,400 bytes, so 6000 of them make some 8.4 million, which has to
    // stay below maximumReplyBytes for the reply to be read.
    for (int id = 1; id <= features; ++id)
        json += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + R"(,"title":"Feature )" +
                std::to_string(id) + R"(","body":"What feature )" + std::to_string(id) + R"( does, at some length.)" +
                prose + R"(","status":"planned","heat":1,"voted":false})";
    return json + R"(],"posts":[],"suggestions":[],"suggestionsLeft":3})";
}

std::vector<RoadmapFeatureRow*> rowsOf(const QWidget& root) {
    std::vector<RoadmapFeatureRow*> rows;
    for (RoadmapFeatureRow* row : root.findChildren<RoadmapFeatureRow*>())
        if (row->isVisibleTo(&root)) rows.push_back(row);
    return rows;
}

} // namespace

// Six thousand features are not six thousand rows: the pane makes what comes into view, more as
// it scrolls, and a row opened changes that row alone.
TEST(RoadmapPane, ALongRoadmapMakesItsRowsAsTheyComeIntoViewAndAnOpenedRowAlone) {
    ensureApplication();
    FakeRoadmapService service;
    service.answer("/roadmap", 200, largeRoadmap(6000));
    RoadmapHub hub(service.address());
    hub.answer("key");
    SettingsView view(SettingsPane::roadmap, settingsPaneMaker(*hub.world.hub));
    // The number of rows made depends on the visible height, so the size is fixed and the window
    // really shown; the bounds of 10 and 200 rows below rest on it.
    view.resize(860, 620);
    view.show();
    // Equal interest: the newest first.
    ASSERT_TRUE(serveUntil([&] { return showsLabel(*view.detail(), "Feature 6000"); }, 20000));
    // The first label can appear before the pane has finished adding rows; this pause lets the
    // count settle, as later checks compare against it.
    orvane::test::serveFor(200);
    const auto first = rowsOf(*view.detail());
    EXPECT_GE(first.size(), 10u) << "a screen of rows";
    EXPECT_LT(first.size(), 200u) << "rows made far out of view";

    auto* scroller = view.findChild<QScrollArea*>();
    ASSERT_TRUE(scroller);
    for (int i = 0; i < 3; ++i) {
        // The maximum is read anew each round, after events have been served, because added rows
        // can change the height of the content.
        scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
        orvane::test::serveFor(100);
    }
    const auto scrolled = rowsOf(*view.detail());
    EXPECT_GT(scrolled.size(), first.size()) << "no rows came as the pane scrolled";
    EXPECT_LT(scrolled.size(), 1000u);

    // Opening the first row remakes it and leaves every other row as it was, and where it was.
    const int at = scroller->verticalScrollBar()->value();
    // front() is taken to be the topmost row, feature 6000, which the description awaited below
    // confirms.
    RoadmapFeatureRow* opened = first.front();
    QWidget* column = opened->findChild<QLabel*>("RoadmapFeatureTitle")->parentWidget();
    const QPointF point(2, 2);
    // Sent straight to the column, so the click arrives wherever the pane is scrolled. In Qt the
    // buttons argument is the state after the event: left for the press, none for the release.
    QMouseEvent press(QEvent::MouseButtonPress, point, column->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, point, column->mapToGlobal(point), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(column, &press);
    QApplication::sendEvent(column, &release);
    ASSERT_TRUE(serveUntil([&] {
        for (const QLabel* label : view.detail()->findChildren<QLabel*>())
            if (label->isVisibleTo(view.detail()) && label->text().contains("What feature 6000 does")) return true;
        return false;
    }));
    const auto after = rowsOf(*view.detail());
    EXPECT_EQ(after.size(), scrolled.size());
    // Starts at 1 because the opened row is the one that gets remade. The old pointers are
    // compared and not dereferenced, since a remade row may be gone.
    for (std::size_t i = 1; i < scrolled.size(); ++i)
        EXPECT_NE(std::find(after.begin(), after.end(), scrolled[i]), after.end()) << "row " << i << " was remade";
    EXPECT_EQ(scroller->verticalScrollBar()->value(), at);
}

// A reply past the bound says so instead of being read.
TEST(RoadmapPane, ARoadmapLargerThanAnyIsRefusedWithAClearMessage) {
    ensureApplication();
    FakeRoadmapService service;
    // A valid reply of one feature followed by blanks would decode if it were read, so its size
    // alone brings the failure message.
    service.answer("/roadmap", 200, largeRoadmap(1) + std::string(static_cast<std::size_t>(RoadmapClient::maximumReplyBytes), ' '));
    RoadmapHub hub(service.address());
    hub.answer("key");
    SettingsView view(SettingsPane::roadmap, settingsPaneMaker(*hub.world.hub));
    QLabel* message = nullptr;
    ASSERT_TRUE(serveUntil([&] { return (message = view.detail()->findChild<QLabel*>("RoadmapFailureMessage")) != nullptr; }, 20000));
    EXPECT_TRUE(message->text().contains("larger than 16")) << message->text().toStdString();
}
