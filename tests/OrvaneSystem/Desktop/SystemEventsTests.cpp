/*
 * Drives the D-Bus event listener against two private bus daemons, one as the session bus and one
 * as the system bus. A fake login service answers on the system bus, and other connections in the
 * same process send the signals a desktop would. Each Qt signal the listener emits adds a word to
 * a list, which is compared with what should have been heard. Order matters: the listener must
 * have learnt its session's path before a Lock is sent, and the bus must be settled before silence
 * proves anything.
 */
#include "OrvaneSystem/Desktop/SystemEvents.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Support/ScratchFolder.h"
#include "Support/SessionBus.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

const QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/_3");

// logind as far as the events ask it: which session a process runs in.
class FakeLogind final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    // Returning false leaves a call to Qt's own handling. The one call answered gets the same path
    // whatever process it asks about.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != "GetSessionByPID") return false;
        // Set before the reply leaves, so it shows that the question came, not that the answer
        // arrived; the test settles the bus after seeing it.
        asked = true;
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(sessionPath))));
        return true;
    }
    bool asked = false;
};

// Both ends of the buses live in this process, so waiting has to run the event loop or the fake
// could never answer. After ten seconds it returns without failing; the caller's expectation then
// tells.
void runEvents(const std::function<bool()>& until) {
    QElapsedTimer clock;
    clock.start();
    while (!until() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Lets every signal sent so far arrive: a round trip on the listening connection's bus.
void settle(QDBusConnection& bus) {
    bus.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                            "GetId"));
    // The round trip only brings signals as far as this process; these passes deliver them to the
    // receiving objects.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void send(QDBusConnection& bus, const QString& path, const QString& interface, const QString& name,
          QVariantList arguments = {}) {
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(arguments);
    bus.send(signal);
}

} // namespace

TEST(SystemEvents, TheScreenSaverLogindsLockSleepAndWakeReachTheirSignalsAndNothingElseDoes) {
    orvane::test::ensureGuiApplication();
    orvane::testing::ScratchFolder home;
    orvane::testing::SessionBus sessionDaemon(home);
    orvane::testing::SessionBus systemDaemon(home);
    auto session = QDBusConnection::connectToBus(QString::fromStdString(sessionDaemon.address()), "events-session");
    auto system = QDBusConnection::connectToBus(QString::fromStdString(systemDaemon.address()), "events-system");
    auto desktop = QDBusConnection::connectToBus(QString::fromStdString(sessionDaemon.address()), "events-desktop");
    auto logindBus = QDBusConnection::connectToBus(QString::fromStdString(systemDaemon.address()), "events-logind");
    auto stranger = QDBusConnection::connectToBus(QString::fromStdString(systemDaemon.address()), "events-stranger");
    FakeLogind logind;
    // The object is there before the name is claimed, so whoever finds the name can already get an
    // answer.
    ASSERT_TRUE(logindBus.registerVirtualObject("/org/freedesktop/login1", &logind));
    ASSERT_TRUE(logindBus.registerService("org.freedesktop.login1"));
    {
        DBusSystemEvents events(session, system);
        std::vector<std::string> heard;
        QObject::connect(&events, &SystemEvents::screenLocked, [&] { heard.push_back("locked"); });
        QObject::connect(&events, &SystemEvents::screensaverStarted, [&] { heard.push_back("screensaver"); });
        QObject::connect(&events, &SystemEvents::willSleep, [&] { heard.push_back("sleep"); });
        QObject::connect(&events, &SystemEvents::didWake, [&] { heard.push_back("wake"); });
        runEvents([&] { return logind.asked; });
        settle(system);

        // Three signals but two words: true from either screen saver counts as a start, false adds
        // nothing.
        send(desktop, "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged", {true});
        send(desktop, "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged", {false});
        send(desktop, "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver", "ActiveChanged", {true});
        settle(session);
        EXPECT_EQ(heard, (std::vector<std::string>{"screensaver", "screensaver"}));

        heard.clear();
        // Only logind itself speaks for logind; another session's lock is not this one's.
        send(stranger, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", {true});
        send(stranger, sessionPath, "org.freedesktop.login1.Session", "Lock");
        send(stranger, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", {false});
        send(logindBus, "/org/freedesktop/login1/session/_9", "org.freedesktop.login1.Session", "Lock");
        // Silence has no condition to wait for, so the bus is settled here instead of running
        // events until something is heard.
        settle(system);
        EXPECT_TRUE(heard.empty());
        // All three leave on one connection, so their order is kept and the list can be compared
        // in sequence.
        send(logindBus, sessionPath, "org.freedesktop.login1.Session", "Lock");
        send(logindBus, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", {true});
        send(logindBus, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", {false});
        runEvents([&] { return heard.size() == 3; });
        EXPECT_EQ(heard, (std::vector<std::string>{"locked", "sleep", "wake"}));
    }
    // Qt keeps named connections for the whole process; a name left behind would give a later
    // connectToBus the old connection.
    for (const char* name : {"events-session", "events-system", "events-desktop", "events-logind", "events-stranger"})
        QDBusConnection::disconnectFromBus(name);
}

TEST(SystemEvents, WithoutABusNothingIsHeardAndNothingFails) {
    orvane::test::ensureGuiApplication();
    // No connection was registered under this name, so both handles are unconnected and the
    // constructor has to cope with that.
    DBusSystemEvents events(QDBusConnection("orvane-test-no-bus"), QDBusConnection("orvane-test-no-bus"));
    bool heard = false;
    QObject::connect(&events, &SystemEvents::screenLocked, [&] { heard = true; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(heard);
}
