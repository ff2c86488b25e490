// The desktop's search asks the provider; it answers, describes and opens only what may be shown at
// the moment of asking.
#include "OrvaneSystem/Search/SpotlightSearchProvider.h"
#include "Support/ScratchFolder.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingReply>
#include <QDBusServer>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <set>
#include <thread>

using namespace orvane;

// Both entries are indexed and both match "invoice", so only the visibility callback can separate
// them. Each kind of request is tried with one item hidden, then with everything locked, to show
// that the answer follows the state at the moment of the call.
TEST(SpotlightSearchProvider, WhatMayNotBeShownNowIsNeitherFoundNorDescribedNorOpened) {
    orvane::testing::ScratchFolder folder;
    SpotlightIndexer indexer(folder.path());
    std::vector<std::string> ids;
    // The ids keep the order of the texts: ids[0] may be shown, ids[1] is the hidden one.
    for (const char* text : {"Quarterly invoice 2024", "Invoice of the private capture"}) {
        SpotlightIndexer::Entry entry;
        entry.id = LanternID::make();
        entry.title = "Invoice";
        entry.text = text;
        entry.createdAt = Date{1000};
        entry.fileURL = folder / "Captures" / (entry.id.description() + ".png");
        indexer.index({entry});
        ids.push_back(entry.id.description());
    }
    // The callbacks capture these by reference, so a change made after the provider is built
    // counts from its next request on.
    bool locked = false;
    std::set<std::string> hidden{ids[1]};
    std::vector<std::string> opened;
    SpotlightSearchProvider provider(
        indexer, [&](const std::string&, const std::map<std::string, std::string>& info) {
            // at() throws if the provider leaves out the identifier key, so a missing id cannot
            // pass as an opened item.
            opened.push_back(info.at(std::string(SpotlightIndexer::activityIdentifierKey)));
            return true;
        },
        {}, [&](const std::string& id) { return !locked && !hidden.contains(id); });
    const QStringList both{QString::fromStdString(ids[0]), QString::fromStdString(ids[1])};

    EXPECT_EQ(provider.GetInitialResultSet({"invoice"}), QStringList{both[0]});
    // The hidden id is handed in as an earlier result and must still be dropped; being in the
    // caller's list is no permission.
    EXPECT_EQ(provider.GetSubsearchResultSet(both, {"invoice"}), QStringList{both[0]});
    ASSERT_EQ(provider.GetResultMetas(both).size(), 1);
    // Activating by id skips the search entirely, so the provider has to check again here before
    // it calls the opener.
    provider.ActivateResult(both[1], {}, 0);
    EXPECT_TRUE(opened.empty());

    locked = true;
    EXPECT_TRUE(provider.GetInitialResultSet({"invoice"}).isEmpty());
    EXPECT_TRUE(provider.GetSubsearchResultSet(both, {"invoice"}).isEmpty());
    EXPECT_TRUE(provider.GetResultMetas(both).isEmpty());
    provider.ActivateResult(both[0], {}, 0);
    EXPECT_TRUE(opened.empty());

    // The same provider answers again once unlocked. Exactly one opened id also shows that the two
    // refused activations were not kept and carried out later.
    locked = false;
    provider.ActivateResult(both[0], {}, 0);
    EXPECT_EQ(opened, std::vector<std::string>{ids[0]});
}

// Over the bus, the index (megabytes for a year of captures) is read, and each item's capture
// looked up, on a worker; whether anything may be shown now is still asked on the main thread,
// where the application's lock is kept.
TEST(SpotlightSearchProvider, OverTheBusTheIndexIsReadOffTheMainThreadAndWhatShowsIsAskedOnIt) {
    // QCoreApplication keeps a reference to argc and uses argv for its lifetime, so these are
    // declared before it and outlive it.
    int argc = 1;
    char name[] = "tests";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> made;
    // Qt allows one application object per process, so one that already exists is used as it is.
    if (!QCoreApplication::instance()) made = std::make_unique<QCoreApplication>(argc, argv);
    orvane::testing::ScratchFolder folder;
    SpotlightIndexer indexer(folder.path());
    std::vector<std::string> ids;
    for (const char* text : {"Quarterly invoice 2024", "Invoice of the private capture", "Holiday"}) {
        SpotlightIndexer::Entry entry;
        entry.id = LanternID::make();
        entry.title = text;
        entry.text = text;
        entry.createdAt = Date{1000};
        entry.fileURL = folder / "Captures" / (entry.id.description() + ".png");
        indexer.index({entry});
        ids.push_back(entry.id.description());
    }
    // Only the second set is guarded: lookups are expected on a worker, while the first callback
    // should run on this thread alone.
    std::set<std::thread::id> askedOn, lookedUpOn;
    std::mutex lookups;
    // The first callback allows everything and the second rejects ids[1], so any item held back
    // below was held back by the lookup.
    SpotlightSearchProvider provider(
        indexer, {}, {},
        [&](const std::string&) {
            askedOn.insert(std::this_thread::get_id());
            return true;
        },
        [&](const std::string& id) {
            std::lock_guard lock(lookups);
            lookedUpOn.insert(std::this_thread::get_id());
            return id != ids[1];
        });
    // A peer-to-peer server, so the test needs no session bus.
    QDBusServer server;
    std::unique_ptr<QDBusConnection> serviceSide;
    // Runs from the event loop once the caller connects. The copy keeps the service's end of the
    // connection open after the slot returns, and the provider can be called only after it is
    // registered here.
    QObject::connect(&server, &QDBusServer::newConnection, [&](const QDBusConnection& connection) {
        serviceSide = std::make_unique<QDBusConnection>(connection);
        serviceSide->registerObject(SpotlightSearchProvider::objectPath, &provider, QDBusConnection::ExportAllSlots);
    });
    {
        QDBusConnection caller = QDBusConnection::connectToPeer(server.address(), "search-provider-test");
        // Caller and service share this thread, so a blocking wait would stop the very loop that
        // must answer. Events are processed until the condition holds or ten seconds pass, and the
        // condition's last value is returned so that a timeout fails the assertion.
        const auto serve = [&](const std::function<bool()>& until) {
            QElapsedTimer timer;
            timer.start();
            while (!until() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            return until();
        };
        ASSERT_TRUE(serve([&] { return serviceSide && caller.isConnected(); }));
        const auto call = [&](const char* method, const QVariantList& arguments) {
            // The service name is empty because a peer connection has no bus names; the object
            // path and interface pick the target.
            QDBusMessage message = QDBusMessage::createMethodCall("", SpotlightSearchProvider::objectPath,
                                                                  "org.gnome.Shell.SearchProvider2", method);
            message.setArguments(arguments);
            return QDBusPendingCall(caller.asyncCall(message));
        };
        QDBusPendingReply<QStringList> found = call("GetInitialResultSet", {QStringList{"invoice"}});
        ASSERT_TRUE(serve([&] { return found.isFinished(); }));
        ASSERT_FALSE(found.isError()) << found.error().message().toStdString();
        // "Holiday" does not match the term, and ids[1] matches but its lookup says no, which
        // leaves ids[0].
        EXPECT_EQ(found.value(), QStringList{QString::fromStdString(ids[0])});
        QDBusPendingReply<QList<QVariantMap>> metas =
            call("GetResultMetas", {QStringList{QString::fromStdString(ids[1]), QString::fromStdString(ids[2])}});
        ASSERT_TRUE(serve([&] { return metas.isFinished(); }));
        ASSERT_FALSE(metas.isError()) << metas.error().message().toStdString();
        ASSERT_EQ(metas.value().size(), 1);
        EXPECT_EQ(metas.value().front()["name"].toString(), "Holiday");
    }
    // The caller went out of scope first, because Qt closes a peer connection only when no
    // QDBusConnection object refers to it any more.
    QDBusConnection::disconnectFromPeer("search-provider-test");
    // Equality with a one-element set demands both that the question was asked and that no other
    // thread asked it.
    EXPECT_EQ(askedOn, std::set<std::thread::id>{std::this_thread::get_id()});
    std::lock_guard lock(lookups);
    // Without this, the next check would also pass if no lookup had happened at all.
    EXPECT_FALSE(lookedUpOn.empty());
    EXPECT_FALSE(lookedUpOn.contains(std::this_thread::get_id())) << "a year of captures looked up on the main thread";
}
