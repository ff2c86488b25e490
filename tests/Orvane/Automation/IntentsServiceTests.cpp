#include "FakeHub.h"

#include "Orvane/Automation/IntentsService.h"
#include "OrvaneSystem/GuiApplication.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusServer>
#include <QElapsedTimer>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <future>
#include <memory>

using namespace orvane;
using orvane::testing::FakeHub;
using orvane::testing::lanternAt;

namespace {

bool serveEventsUntil(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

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
    ASSERT_TRUE(serveEventsUntil([&] { return bus.serviceSide && bus.caller->isConnected(); }));

    QDBusPendingReply<QString> text = bus.call("GetTextFromLatestCapture");
    // While the image is read, other intents are still answered.
    QDBusPendingReply<QString> latest = bus.call("GetLatestCapture");
    ASSERT_TRUE(serveEventsUntil([&] { return latest.isFinished(); }));
    EXPECT_EQ(latest.value(), "/captures/shot.png");
    EXPECT_FALSE(text.isFinished());
    release.set_value();
    ASSERT_TRUE(serveEventsUntil([&] { return text.isFinished(); }));
    ASSERT_FALSE(text.isError()) << text.error().message().toStdString();
    EXPECT_EQ(text.value(), "first\nsecond");

    // Refusals come at once with the intent's own error; a failed reading with its message.
    hub.strip = {};
    QDBusPendingReply<QString> empty = bus.call("GetTextFromLatestCapture");
    ASSERT_TRUE(serveEventsUntil([&] { return empty.isFinished(); }));
    hub.strip = {lanternAt("bad.png", 20)};
    QDBusPendingReply<QString> bad = bus.call("GetTextFromLatestCapture");
    ASSERT_TRUE(serveEventsUntil([&] { return bad.isFinished(); }));
    EXPECT_EQ(empty.error().name(), "app.orvane.Orvane.Error.NothingOnStrip");
    EXPECT_EQ(bad.error().name(), "app.orvane.Orvane.Error.Failed");
    EXPECT_EQ(bad.error().message(), "The file could not be read as an image.");
    Lantern hidden = lanternAt("hidden.png", 30);
    hidden.privateAt = Date{31};
    hub.strip = {lanternAt("shown.png", 10), hidden};
    QDBusPendingReply<QString> refused = bus.call("GetLatestCapture");
    ASSERT_TRUE(serveEventsUntil([&] { return refused.isFinished(); }));
    EXPECT_EQ(refused.error().name(), "app.orvane.Orvane.Error.Private");
    EXPECT_EQ(refused.error().message(), "The latest capture is private.");
    QThreadPool::globalInstance()->waitForDone();
}
