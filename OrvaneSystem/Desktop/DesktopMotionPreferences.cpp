// GLib names a structure field "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include "OrvaneSystem/Desktop/DesktopMotionPreferences.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

#include <array>

namespace orvane {

namespace {

constexpr const char* animationKey = "enable-animations";
const QString powerSaver = QStringLiteral("power-saver");
const QString profileProperty = QStringLiteral("ActiveProfile");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// Where power-profiles-daemon answers: its current name first, the name of older releases after.
struct PowerService {
    QString name;
    QString path;
};
// The order carries meaning: the front entry is the one askActiveProfile lets take over from
// another.
const std::array<PowerService, 2> powerServices{{
    {QStringLiteral("org.freedesktop.UPower.PowerProfiles"), QStringLiteral("/org/freedesktop/UPower/PowerProfiles")},
    {QStringLiteral("net.hadess.PowerProfiles"), QStringLiteral("/net/hadess/PowerProfiles")},
}};

// Null for a name outside the table, which callers use to ignore it. The pointer stays valid
// because the table is constant and lives as long as the program.
const PowerService* powerService(const QString& name) {
    for (const PowerService& service : powerServices)
        if (service.name == name) return &service;
    return nullptr;
}

} // namespace

// The settings object with its change handler, when the schema is installed.
struct DesktopMotionPreferences::Animations {
    GSettings* settings = nullptr;
    gulong handler = 0;

    // Settings stay null when the schema or key was not found, and then there is nothing to
    // release. The handler holds a raw pointer to the preferences object, so it is disconnected
    // before the reference is dropped: another holder could keep the settings alive.
    ~Animations() {
        if (!settings) return;
        g_signal_handler_disconnect(settings, handler);
        g_object_unref(settings);
    }
};

DesktopMotionPreferences::DesktopMotionPreferences() : DesktopMotionPreferences(Sources{}) {}

DesktopMotionPreferences::DesktopMotionPreferences(Sources sources)
    : animations_(std::make_unique<Animations>()), bus_(sources.bus) {
    // Asking GSettings for a schema that is not installed would abort the process: look first.
    if (GSettingsSchemaSource* source = g_settings_schema_source_get_default()) {
        const QByteArray id = sources.interfaceSchema.toUtf8();
        if (GSettingsSchema* schema = g_settings_schema_source_lookup(source, id.constData(), TRUE)) {
            // Reading a key the schema lacks aborts just as a missing schema does, so settings are
            // created only when both exist.
            if (g_settings_schema_has_key(schema, animationKey)) {
                animations_->settings = g_settings_new_full(schema, nullptr, nullptr);
                animations_->handler = g_signal_connect(animations_->settings, "changed::enable-animations",
                                                        G_CALLBACK(&DesktopMotionPreferences::animationsChanged), this);
            }
            // The settings object holds its own reference to the schema, so the one from the
            // lookup is released whether or not the key was found.
            g_settings_schema_unref(schema);
        }
    }
    // Must come after the handler is connected: GSettings reports changes only for a key that was
    // read while a handler was listening. It also gives animationsChanged its first value to
    // compare with.
    lastReduceMotion_ = reduceMotion();

    if (!bus_.isConnected()) return;
    auto* watcher = new QDBusServiceWatcher(this);
    watcher->setConnection(bus_);
    watcher->setWatchMode(QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration);
    for (const PowerService& service : powerServices) {
        watcher->addWatchedService(service.name);
        bus_.connect(service.name, service.path, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                     SLOT(powerPropertiesChanged(QString, QVariantMap, QStringList)));
        // The watcher reports only later arrivals, so a service already running has to be asked
        // here.
        askActiveProfile(service.name);
    }
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &DesktopMotionPreferences::powerServiceAppeared);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, &DesktopMotionPreferences::powerServiceVanished);
}

// Defined where Animations is a complete type, which deleting it through its owning pointer
// requires.
DesktopMotionPreferences::~DesktopMotionPreferences() = default;

bool DesktopMotionPreferences::readsAnimationSetting() const { return animations_->settings != nullptr; }

bool DesktopMotionPreferences::reduceMotion() const {
    // Without the setting the answer is false, so motion stays on; with it,
    // enable-animations=false gives true.
    return animations_->settings && !g_settings_get_boolean(animations_->settings, animationKey);
}

void DesktopMotionPreferences::animationsChanged(void*, const char*, void* self) {
    auto* preferences = static_cast<DesktopMotionPreferences*>(self);
    const bool reduce = preferences->reduceMotion();
    // GSettings may signal a change that leaves the value as it was; listeners hear only of real
    // ones.
    if (reduce == preferences->lastReduceMotion_) return;
    preferences->lastReduceMotion_ = reduce;
    emit preferences->reduceMotionChanged(reduce);
}

// Asked without waiting: the system bus may be slow to answer at start, and the strip moves
// meanwhile as if power were not being saved.
void DesktopMotionPreferences::askActiveProfile(const QString& name) {
    const PowerService* service = powerService(name);
    if (!service) return;
    QDBusMessage get = QDBusMessage::createMethodCall(service->name, service->path, propertiesInterface,
                                                      QStringLiteral("Get"));
    // Each service's D-Bus name is also the name of the interface that holds the property, so one
    // string serves for both.
    get << service->name << profileProperty;
    // As a child of this object the pending call is destroyed with it, so the reply cannot reach a
    // dead object.
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(get), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, name](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        if (reply.isError()) return;
        // The current name wins over the older one when a daemon answers to both.
        if (powerService_ && *powerService_ != name && name != powerServices.front().name) return;
        // If the older name answered first, a reply from the front name replaces it; in the
        // opposite order the older name's reply is dropped above.
        powerService_ = name;
        setLowPower(reply.value().variant().toString() == powerSaver);
    });
}

void DesktopMotionPreferences::powerPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                      const QStringList&) {
    // The signal carries the interface name, which equals the service name and can be looked up in
    // the same table.
    if (!powerService(interface) || !changed.contains(profileProperty)) return;
    // Once a service has been chosen, signals from the other are ignored; before that, the first
    // to signal is chosen.
    if (powerService_ && *powerService_ != interface) return;
    powerService_ = interface;
    setLowPower(changed.value(profileProperty).toString() == powerSaver);
}

void DesktopMotionPreferences::powerServiceAppeared(const QString& service) { askActiveProfile(service); }

void DesktopMotionPreferences::powerServiceVanished(const QString& service) {
    // Losing a service that was not the chosen one changes nothing.
    if (powerService_ != service) return;
    powerService_.reset();
    // With its source gone the last profile no longer counts, so power saving ends until a service
    // reports again.
    setLowPower(false);
}

// Replies and signals may repeat a state, such as two profiles in turn that are not power-saver;
// only a change is emitted, after the new value is stored.
void DesktopMotionPreferences::setLowPower(bool lowPower) {
    if (lowPower_ == lowPower) return;
    lowPower_ = lowPower;
    emit lowPowerChanged(lowPower);
}

} // namespace orvane
