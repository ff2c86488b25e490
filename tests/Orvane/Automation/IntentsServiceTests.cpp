#include "FakeHub.h"

#include "Orvane/Automation/IntentsService.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Support/ServeUntil.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusServer>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <future>
#include <memory>

using namespace orvane;
using orvane::testing::FakeHub;
using orvane::testing::lanternAt;

namespace {

// The service on one end of a private bus connection and a caller on the other, without a session bus.
struct PeerBus {
    explicit PeerBus(IntentsService& service) {
        QObject::connect(&server, &QDBusServer::newConnection, [this, &service](const QDBusConnection& connection) {
            serviceSide = std::make_unique<QDBusConnection>(connection);
            serviceSide->registerObject(IntentsService::objectPath, &service, QDBusConnection::ExportAllSlots);
        });
        caller = std::make_unique<QDBusConnection>(QDBusConnection::connectToPeer(server.address(), name));
    }
    ~PeerBus() {
        caller.reset();
        QDBusConnection::disconnectFromPeer(name);
    }
    QDBusPendingCall call(const char* method) {
        return caller->asyncCall(QDBusMessage::createMethodCall("", IntentsService::objectPath,
                                                                "app.orvane.Orvane.Intents", method));
    }

    const QString name = "intents-test";
    QDBusServer server;
    std::unique_ptr<QDBusConnection> serviceSide;
    std::unique_ptr<QDBusConnection> caller;
};

} // namespace

TEST(IntentsService, TextOfTheLatestCaptureIsAnsweredFromAWorkerWhileTheApplicationGoesOn) {
    orvane::test::ensureGuiApplication();
    FakeHub hub;
    hub.strip = {lanternAt("shot.png", 10)};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    IntentsService service(OrvaneIntents([&] { return &hub; }, [released](const std::filesystem::path& file, const LanternID& id) {
        released.wait();
        if (file.filename() == "bad.png") throw std::runtime_error("The file could not be read as an image.");
        LanternAnalysis analysis;
        analysis.lanternID = id;
        analysis.lines = {TextLine{"first", {}}, TextLine{"second", {}}};
        return analysis;
    }));
    PeerBus bus(service);
    ASSERT_TRUE(test::serveUntil([&] { return bus.serviceSide && bus.caller->isConnected(); }));

    QDBusPendingReply<QString> text = bus.call("GetTextFromLatestCapture");
    // While the image is read, other intents are still answered.
    QDBusPendingReply<QString> latest = bus.call("GetLatestCapture");
    ASSERT_TRUE(test::serveUntil([&] { return latest.isFinished(); }));
    EXPECT_EQ(latest.value(), "/captures/shot.png");
    EXPECT_FALSE(text.isFinished());
    release.set_value();
    ASSERT_TRUE(test::serveUntil([&] { return text.isFinished(); }));
    ASSERT_FALSE(text.isError()) << text.error().message().toStdString();
    EXPECT_EQ(text.value(), "first\nsecond");

    // Refusals come at once with the intent's own error; a failed reading with its message.
    hub.strip = {};
    QDBusPendingReply<QString> empty = bus.call("GetTextFromLatestCapture");
    ASSERT_TRUE(test::serveUntil([&] { return empty.isFinished(); }));
    hub.strip = {lanternAt("bad.png", 20)};
    QDBusPendingReply<QString> bad = bus.call("GetTextFromLatestCapture");
    ASSERT_TRUE(test::serveUntil([&] { return bad.isFinished(); }));
    EXPECT_EQ(empty.error().name(), "app.orvane.Orvane.Error.NothingOnStrip");
    EXPECT_EQ(bad.error().name(), "app.orvane.Orvane.Error.Failed");
    EXPECT_EQ(bad.error().message(), "The file could not be read as an image.");
    Lantern hidden = lanternAt("hidden.png", 30);
    hidden.privateAt = Date{31};
    hub.strip = {lanternAt("shown.png", 10), hidden};
    QDBusPendingReply<QString> refused = bus.call("GetLatestCapture");
    ASSERT_TRUE(test::serveUntil([&] { return refused.isFinished(); }));
    EXPECT_EQ(refused.error().name(), "app.orvane.Orvane.Error.Private");
    EXPECT_EQ(refused.error().message(), "The latest capture is private.");
    QThreadPool::globalInstance()->waitForDone();
}

TEST(IntentsService, TheFocusFilterIsAppliedByTheRunningHubAndAnswersWhatItDoes) {
    orvane::test::ensureGuiApplication();
    FakeHub hub;
    FakeHub* running = nullptr;
    IntentsService service(OrvaneIntents([&] { return running; }));
    PeerBus bus(service);
    ASSERT_TRUE(test::serveUntil([&] { return bus.serviceSide && bus.caller->isConnected(); }));
    const auto setFilter = [&](bool quietStrip, bool pauseClipboard) {
        QDBusMessage call = QDBusMessage::createMethodCall("", IntentsService::objectPath, "app.orvane.Orvane.Intents",
                                                           "SetFocusFilter");
        call << quietStrip << pauseClipboard;
        QDBusPendingReply<QString> reply = bus.caller->asyncCall(call);
        EXPECT_TRUE(test::serveUntil([&] { return reply.isFinished(); }));
        return reply;
    };

    // While the application starts nothing is kept, and the caller is told so.
    auto early = setFilter(true, true);
    EXPECT_EQ(early.error().name(), "app.orvane.Orvane.Error.NotRunning");

    running = &hub;
    auto quiet = setFilter(true, true);
    ASSERT_FALSE(quiet.isError()) << quiet.error().message().toStdString();
    EXPECT_EQ(quiet.value(), QString::fromUtf8("Strip stays up \u00B7 Clipboard paused"));
    EXPECT_EQ(setFilter(false, false).value(), "No change");
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"focus quiet paused", "focus - -"}));
}
