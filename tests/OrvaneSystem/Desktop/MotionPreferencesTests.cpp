/*
 * Checks how DesktopMotionPreferences turns the desktop's animation switch into reduceMotion and
 * the active power profile into lowPower, and how it signals changes of either. The switch is
 * written through GSettings' memory backend, and the profile comes from a fake D-Bus service on a
 * session bus of the test's own. Notices arrive through Qt's event loop, so a test changes the
 * source and then runs eventsUntil. Qt defines signals as a macro while GIO's headers use it as a
 * member name, hence the push, undef and pop around the include.
 */
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include "OrvaneSystem/Desktop/DesktopMotionPreferences.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Support/FakeMotionPreferences.h"
#include "Support/ScratchFolder.h"
#include "Support/SessionBus.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Settings kept in memory, so a test can change the desktop's setting without touching the user's.
void useSettingsInMemory() {
    // GSettings picks its backend once per process, so this has to be set before the first
    // settings object exists.
    qputenv("GSETTINGS_BACKEND", "memory");
    orvane::test::ensureGuiApplication();
}

// g_settings_new ends the process when a schema is missing, so a test looks here first and skips
// instead. TRUE makes the lookup search the parent sources too.
bool hasInterfaceSchema() {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.interface", TRUE) : nullptr;
    if (schema) g_settings_schema_unref(schema);
    return schema != nullptr;
}

// Writes through a settings object of its own, so the preferences under test learn of the change
// as they would from another writer.
void setAnimations(bool enabled) {
    GSettings* settings = g_settings_new("org.gnome.desktop.interface");
    g_settings_set_boolean(settings, "enable-animations", enabled);
    g_settings_sync();
    g_object_unref(settings);
}

// Runs the event loop until the condition holds or ten seconds have passed. The condition is asked
// once more at the end, so it may be called many times and should only read; one that already
// holds returns without handling any event.
bool eventsUntil(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// No connection was ever made under this name, so Qt hands back a disconnected one and the
// animation setting is the only live source.
DesktopMotionPreferences::Sources withoutPowerDaemon() {
    return {QStringLiteral("org.gnome.desktop.interface"), QDBusConnection(QStringLiteral("orvane-test-no-bus"))};
}

// power-profiles-daemon as far as Orvane asks it: the ActiveProfile property and its change signal.
class FakePowerProfiles final : public QDBusVirtualObject {
public:
    FakePowerProfiles(QDBusConnection bus, QString service, QString path, QString profile)
        : bus_(bus), service_(std::move(service)), path_(std::move(path)), profile_(std::move(profile)) {}

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Get carries the interface name and then the property name, so argument 1 is the
        // property. Any other message is left unhandled.
        if (message.member() != "Get" || message.arguments().value(1).toString() != "ActiveProfile") return false;
        // The reply to Get is declared as a D-Bus variant, so the string has to be wrapped in
        // QDBusVariant and not sent bare.
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(profile_))));
        return true;
    }

    // With announce false the value changes silently, and a client can find it only by asking
    // again.
    void setProfile(const QString& profile, bool announce = true) {
        profile_ = profile;
        if (!announce) return;
        QDBusMessage changed = QDBusMessage::createSignal(path_, "org.freedesktop.DBus.Properties", "PropertiesChanged");
        // The signal's arguments are the interface, the changed values and the names of
        // invalidated properties. The service name stands in for the interface, as both are
        // spelled the same here.
        changed << service_ << QVariantMap{{"ActiveProfile", profile}} << QStringList{};
        bus_.send(changed);
    }

private:
    QDBusConnection bus_;
    QString service_;
    QString path_;
    QString profile_;
};

} // namespace

TEST(MotionPreferences, ReduceMotionFollowsTheDesktopsAnimationSetting) {
    useSettingsInMemory();
    if (!hasInterfaceSchema()) GTEST_SKIP() << "the org.gnome.desktop.interface schema is not installed";
    setAnimations(true);
    DesktopMotionPreferences preferences(withoutPowerDaemon());
    EXPECT_TRUE(preferences.readsAnimationSetting());
    EXPECT_FALSE(preferences.reduceMotion());

    std::vector<bool> heard;
    QObject::connect(&preferences, &MotionPreferences::reduceMotionChanged, [&](bool reduce) { heard.push_back(reduce); });
    setAnimations(false);
    EXPECT_TRUE(preferences.reduceMotion()); // read when asked, before any notice arrives
    ASSERT_TRUE(eventsUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<bool>{true});
    setAnimations(true);
    // The list now holds true and then false: one notice for each change.
    ASSERT_TRUE(eventsUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard.back(), false);
}

// Both sources are missing here: a schema that is not installed and a bus that was never
// connected. Each answer has to fall back to false without an error.
TEST(MotionPreferences, WithoutTheSchemaOrThePowerDaemonMotionStaysOn) {
    useSettingsInMemory();
    DesktopMotionPreferences preferences({QStringLiteral("org.orvane.test.absent"), QDBusConnection("orvane-none")});
    EXPECT_FALSE(preferences.readsAnimationSetting());
    EXPECT_FALSE(preferences.readsPowerProfile());
    EXPECT_FALSE(preferences.reduceMotion());
    EXPECT_FALSE(preferences.lowPower());
}

TEST(MotionPreferences, LowPowerIsThePowerSaverProfileAndFollowsItsChanges) {
    useSettingsInMemory();
    orvane::testing::ScratchFolder home;
    orvane::testing::SessionBus bus(home);
    const QString address = QString::fromStdString(bus.address());
    // Daemon and client use two named connections to the same bus, so their messages really travel
    // over it. Asking for a name already in use would return the existing connection.
    QDBusConnection daemonBus = QDBusConnection::connectToBus(address, "orvane-test-ppd");
    // An older daemon: it answers only to its first name.
    FakePowerProfiles daemon(daemonBus, "net.hadess.PowerProfiles", "/net/hadess/PowerProfiles", "power-saver");
    // The object is registered before the service name, so a client that reacts to the name finds
    // something to ask.
    ASSERT_TRUE(daemonBus.registerVirtualObject("/net/hadess/PowerProfiles", &daemon));
    ASSERT_TRUE(daemonBus.registerService("net.hadess.PowerProfiles"));

    {
        DesktopMotionPreferences preferences({QStringLiteral("org.orvane.test.absent"),
                                              QDBusConnection::connectToBus(address, "orvane-test-client")});
        std::vector<bool> heard;
        QObject::connect(&preferences, &MotionPreferences::lowPowerChanged, [&](bool low) { heard.push_back(low); });
        // The first profile is awaited through the event loop, and its arrival counts as a change:
        // heard starts with true before the daemon announces anything.
        ASSERT_TRUE(eventsUntil([&] { return preferences.lowPower(); }));
        EXPECT_TRUE(preferences.readsPowerProfile());
        EXPECT_TRUE(preferences.lowPowerAtFirstAsk());

        daemon.setProfile("balanced");
        ASSERT_TRUE(eventsUntil([&] { return !preferences.lowPower(); }));
        EXPECT_EQ(heard, (std::vector<bool>{true, false}));
        EXPECT_TRUE(preferences.lowPowerAtFirstAsk()); // the first answer is kept

        // A daemon that comes back is asked again.
        daemonBus.unregisterService("net.hadess.PowerProfiles");
        // Changed while the name is unowned and without a signal, so lowPower can only turn true
        // again through a new question once the name returns.
        daemon.setProfile("power-saver", false);
        daemonBus.registerService("net.hadess.PowerProfiles");
        ASSERT_TRUE(eventsUntil([&] { return preferences.lowPower(); }));
    }
    // Qt keeps named connections until they are disconnected. The block above has already
    // destroyed the preferences that used the client's.
    QDBusConnection::disconnectFromBus("orvane-test-client");
    QDBusConnection::disconnectFromBus("orvane-test-ppd");
}

TEST(MotionPreferences, TestsPutAFakeInPlaceOfTheDesktop) {
    orvane::test::ensureGuiApplication();
    orvane::test::SharedMotionPreferences scoped;
    EXPECT_EQ(&MotionPreferences::shared(), &scoped.fake());
    std::vector<bool> heard;
    QObject::connect(&scoped.fake(), &MotionPreferences::reduceMotionChanged, [&](bool reduce) { heard.push_back(reduce); });
    scoped.fake().setReduceMotion(true);
    // Setting the same value again must not signal, which is why heard holds a single true.
    scoped.fake().setReduceMotion(true);
    EXPECT_TRUE(MotionPreferences::shared().reduceMotion());
    EXPECT_EQ(heard, std::vector<bool>{true});
}
