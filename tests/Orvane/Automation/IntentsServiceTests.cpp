/*
 * Calls the intents over D-Bus the way another program would and checks their answers and error
 * names. A FakeHub supplies the captures, OrvaneIntents asks for the hub through a function, and
 * IntentsService puts the intents on a peer connection. Service and caller share the test's
 * thread, so calls are asynchronous and serveUntil has to serve events before a reply is read.
 * Three tests hold back a worker with a promise, prove that another intent is answered meanwhile,
 * then let it go. The service is made before the PeerBus, which refers to it.
 */
#include "FakeHub.h"

#include "Orvane/Automation/IntentsService.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Database/Database.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Support/ScratchFolder.h"
#include "Support/ServeUntil.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusServer>
#include <QImage>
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
    // serviceSide may be set only later, once newConnection has been delivered, so tests wait
    // until it is there and the caller is connected before they call. The service is held by
    // reference and has to outlive the bus.
    explicit PeerBus(IntentsService& service) {
        QObject::connect(&server, &QDBusServer::newConnection, [this, &service](const QDBusConnection& connection) {
            serviceSide = std::make_unique<QDBusConnection>(connection);
            serviceSide->registerObject(IntentsService::objectPath, &service, QDBusConnection::ExportAllSlots);
        });
        caller = std::make_unique<QDBusConnection>(QDBusConnection::connectToPeer(server.address(), name));
    }
    ~PeerBus() {
        // The caller's own hold goes first, because Qt keeps a peer connection open as long as a
        // QDBusConnection refers to it.
        caller.reset();
        QDBusConnection::disconnectFromPeer(name);
    }
    QDBusPendingCall call(const char* method) {
        // The destination is empty, as a peer connection has no bus to look a name up. A blocking
        // call would wait for a service that this same thread has to run.
        return caller->asyncCall(QDBusMessage::createMethodCall("", IntentsService::objectPath,
                                                                "app.orvane.Orvane.Intents", method));
    }

    // Qt knows connections by name across the process, so two of these may not live at once.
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
    // Shared, so the reader can hold a copy; once released it stays ready, and the later reading
    // of bad.png does not wait.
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
    // The text was asked for first and is still open, so the reply above did not queue behind it.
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
    // The private capture is the newer, 30 against 10: the intent refuses instead of falling back
    // to the one that could be shown.
    hub.strip = {lanternAt("shown.png", 10), hidden};
    QDBusPendingReply<QString> refused = bus.call("GetLatestCapture");
    ASSERT_TRUE(test::serveUntil([&] { return refused.isFinished(); }));
    EXPECT_EQ(refused.error().name(), "app.orvane.Orvane.Error.Private");
    EXPECT_EQ(refused.error().message(), "The latest capture is private.");
    // Workers are waited for before the locals they may use go out of scope.
    waitForBackgroundWork();
}

// Two captures are read, joined and written while the main thread answers other intents; only the
// new capture is hung back on it. A combination that cannot be made answers its error from there.
TEST(IntentsService, CombiningTheLatestCapturesIsMadeOnAWorkerWhileTheApplicationGoesOn) {
    orvane::test::ensureGuiApplication();
    orvane::testing::ScratchFolder folder;
    AppEnvironment environment{OrvaneDirectories(folder / "support", folder / "caches"), PinnedPlacement::front, 100};
    FakeHub hub(&environment);
    // lanternAt gives a path under /captures where no file is written, so it is replaced with one
    // in the scratch folder, which gets a real picture of 8 by 4.
    const auto picture = [&](const std::string& name, double createdAt, QColor colour) {
        Lantern lantern = lanternAt(name, createdAt);
        lantern.fileURL = folder / name;
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(colour);
        image.save(QString::fromStdString(lantern.fileURL.string()), "PNG");
        return lantern;
    };
    hub.strip = {picture("older.png", 10, Qt::red), picture("newer.png", 20, Qt::blue)};
    IntentsService service(OrvaneIntents([&] { return &hub; }));
    PeerBus bus(service);
    ASSERT_TRUE(test::serveUntil([&] { return bus.serviceSide && bus.caller->isConnected(); }));
    // The workers are held busy, so the combination waits on one for as long as the test says.
    const int threads = backgroundThreads();
    setBackgroundThreads(1);
    // Should an assertion end the test early, the promise is destroyed and that too makes the
    // future ready, so the held worker is not left waiting.
    std::promise<void> release;
    runInBackground([held = release.get_future().share()] { held.wait(); });

    QDBusMessage call = QDBusMessage::createMethodCall("", IntentsService::objectPath, "app.orvane.Orvane.Intents",
                                                       "CombineLatestCaptures");
    call << 2;
    QDBusPendingReply<QString> combined = bus.caller->asyncCall(call);
    QDBusPendingReply<QString> latest = bus.call("GetLatestCapture");
    ASSERT_TRUE(test::serveUntil([&] { return latest.isFinished(); }));
    EXPECT_EQ(latest.value(), QString::fromStdString(hub.strip[1].fileURL.string()));
    EXPECT_FALSE(combined.isFinished());
    EXPECT_TRUE(hub.hung.empty());
    release.set_value();
    ASSERT_TRUE(test::serveUntil([&] { return combined.isFinished(); }));
    // Put back before the assertions below that could end the test, as the thread count outlasts
    // it.
    setBackgroundThreads(threads);
    ASSERT_FALSE(combined.isError()) << combined.error().message().toStdString();
    const std::filesystem::path file = environment.directories().made() / "Combined.png";
    EXPECT_EQ(combined.value(), QString::fromStdString(file.string()));
    // Two pictures of 8 by 4, one above the other, make 8 by 8.
    EXPECT_EQ(QImage(combined.value()).size(), QSize(8, 8));
    ASSERT_EQ(hub.hung.size(), 1u);
    EXPECT_EQ(hub.hung[0].fileURL, file);

    // The strip still lists both captures, since hangCapture adds none, but the older has lost its
    // file. One readable picture is not enough to combine, and hung stays at 1.
    std::filesystem::remove(hub.strip[0].fileURL);
    QDBusPendingReply<QString> unreadable = bus.caller->asyncCall(call);
    ASSERT_TRUE(test::serveUntil([&] { return unreadable.isFinished(); }));
    EXPECT_EQ(unreadable.error().name(), "app.orvane.Orvane.Error.NothingOnStrip");
    EXPECT_EQ(hub.hung.size(), 1u);
    waitForBackgroundWork();
}

// The full-text query grows with every capture read: it runs on a worker, so the intents asked
// meanwhile are answered, and a query the database cannot run answers its error from there.
TEST(IntentsService, FindingCapturesWithTextQueriesOnAWorkerWhileTheApplicationGoesOn) {
    orvane::test::ensureGuiApplication();
    orvane::testing::ScratchFolder folder;
    AppEnvironment environment{OrvaneDirectories(folder / "support", folder / "caches"), PinnedPlacement::front, 100};
    FakeHub hub(&environment);
    const Lantern shown = lanternAt("invoice.png", 10), put = lanternAt("old invoice.png", 5),
                  other = lanternAt("holiday.png", 20);
    for (const auto& [lantern, text] : {std::pair{shown, "invoice 42"}, {put, "invoice 7"}, {other, "beach"}}) {
        LanternAnalysis analysis;
        analysis.lanternID = lantern.id;
        analysis.lines = {TextLine{text, {}}};
        environment.analysis().save(analysis);
    }
    hub.strip = {shown, other};
    hub.basketLanterns = {put};
    IntentsService service(OrvaneIntents([&] { return &hub; }));
    PeerBus bus(service);
    ASSERT_TRUE(test::serveUntil([&] { return bus.serviceSide && bus.caller->isConnected(); }));
    const int threads = backgroundThreads();
    setBackgroundThreads(1);
    std::promise<void> release;
    runInBackground([held = release.get_future().share()] { held.wait(); });

    QDBusMessage call = QDBusMessage::createMethodCall("", IntentsService::objectPath, "app.orvane.Orvane.Intents",
                                                       "FindCapturesWithText");
    call << QString("invoice");
    QDBusPendingReply<QStringList> found = bus.caller->asyncCall(call);
    QDBusPendingReply<QString> latest = bus.call("GetLatestCapture");
    ASSERT_TRUE(test::serveUntil([&] { return latest.isFinished(); }));
    EXPECT_EQ(latest.value(), "/captures/holiday.png");
    EXPECT_FALSE(found.isFinished()) << "the query waits for a worker";
    release.set_value();
    ASSERT_TRUE(test::serveUntil([&] { return found.isFinished(); }));
    setBackgroundThreads(threads);
    ASSERT_FALSE(found.isError()) << found.error().message().toStdString();
    // The basket is searched along with the strip: invoice.png comes from the strip, old
    // invoice.png from the basket. holiday.png is on the strip too, but its text is beach, so it
    // is left out.
    EXPECT_EQ(found.value(), (QStringList{"/captures/invoice.png", "/captures/old invoice.png"}));

    environment.database().writer()->write([](Database& db) {
        // Without the full-text table the same query can no longer run. The triggers go first, so
        // that none of the three is left to refer to a missing table.
        db.executeScript("DROP TRIGGER __analysis_fts_ai; DROP TRIGGER __analysis_fts_ad; "
                         "DROP TRIGGER __analysis_fts_au; DROP TABLE analysis_fts");
    });
    QDBusPendingReply<QStringList> failed = bus.caller->asyncCall(call);
    ASSERT_TRUE(test::serveUntil([&] { return failed.isFinished(); }));
    EXPECT_EQ(failed.error().name(), "app.orvane.Orvane.Error.Failed");
    // The table is still gone, yet the answer is Locked and not Failed: the lock is settled before
    // the outcome of a query counts.
    hub.locked = true;
    QDBusPendingReply<QStringList> locked = bus.caller->asyncCall(call);
    ASSERT_TRUE(test::serveUntil([&] { return locked.isFinished(); }));
    EXPECT_EQ(locked.error().name(), "app.orvane.Orvane.Error.Locked");
    waitForBackgroundWork();
}

TEST(IntentsService, TheFocusFilterIsAppliedByTheRunningHubAndAnswersWhatItDoes) {
    orvane::test::ensureGuiApplication();
    FakeHub hub;
    // Null is how the intents learn that no hub runs yet. The function is asked again at a later
    // call, so setting running is enough to change the answer.
    FakeHub* running = nullptr;
    IntentsService service(OrvaneIntents([&] { return running; }));
    PeerBus bus(service);
    ASSERT_TRUE(test::serveUntil([&] { return bus.serviceSide && bus.caller->isConnected(); }));
    // Waits for its reply before it returns, so the calls reach the hub one by one. ASSERT returns
    // without a value and cannot stand in a lambda that has a result, hence EXPECT.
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
    // Two entries for three calls: the early one was refused and not made up for once the hub ran.
    // Turning both off answers “No change” but still reaches the hub.
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"focus quiet paused", "focus - -"}));
}
