#pragma once
#include "OrvaneSystem/Desktop/MotionPreferences.h"

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace orvane {

// The desktop's motion preferences. Reduce Motion is GNOME's "enable-animations" key (false
// means reduce) of the org.gnome.desktop.interface settings, read through GSettings when that
// schema is installed; without it motion stays on. Low Power is power-profiles-daemon's active
// profile "power-saver", asked over the system bus and followed through its property changes;
// without the daemon power is not being saved. Main thread; the settings' change notices arrive
// through the GLib main context that Qt's event loop runs.
class DesktopMotionPreferences final : public MotionPreferences {
    Q_OBJECT

public:
    struct Sources {
        QString interfaceSchema = QStringLiteral("org.gnome.desktop.interface");
        QDBusConnection bus = QDBusConnection::systemBus();
    };

    DesktopMotionPreferences();
    explicit DesktopMotionPreferences(Sources sources);
    ~DesktopMotionPreferences() override;

    bool reduceMotion() const override;
    bool lowPower() const override { return lowPower_; }

    // Whether the answers come from the desktop at all.
    bool readsAnimationSetting() const;
    bool readsPowerProfile() const { return powerService_.has_value(); }

private slots:
    void powerPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void powerServiceAppeared(const QString& service);
    void powerServiceVanished(const QString& service);

private:
    struct Animations;
    static void animationsChanged(void* settings, const char* key, void* self);
    void askActiveProfile(const QString& service);
    void setLowPower(bool lowPower);

    std::unique_ptr<Animations> animations_;
    QDBusConnection bus_;
    std::optional<QString> powerService_;
    bool lowPower_ = false;
    bool lastReduceMotion_ = false;
};

} // namespace orvane
