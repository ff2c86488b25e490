// Answers as power-profiles-daemon does, with one fixed active profile, on the system bus that
// DBUS_SYSTEM_BUS_ADDRESS names, until it is stopped. The idle benchmark runs it on a bus of its
// own to put the application in Low Power.
// Usage: orvane_bench_power_profile <profile>   (power-saver, balanced, performance)
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>

#include <cstdio>

namespace {

const QString service = QStringLiteral("org.freedesktop.UPower.PowerProfiles");
const QString path = QStringLiteral("/org/freedesktop/UPower/PowerProfiles");

class PowerProfiles final : public QDBusVirtualObject {
public:
    explicit PowerProfiles(QString profile) : profile_(std::move(profile)) {}

    QString introspect(const QString&) const override {
        return QStringLiteral("<interface name=\"%1\"><property name=\"ActiveProfile\" type=\"s\" access=\"read\"/>"
                              "</interface>").arg(service);
    }

    // Only the one property is asked for; everything else is refused.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QList<QVariant> arguments = message.arguments();
        const bool asksProfile = message.member() == QLatin1String("Get") && arguments.size() == 2 &&
                                 arguments[1].toString() == QLatin1String("ActiveProfile");
        connection.send(asksProfile ? message.createReply(QVariant::fromValue(QDBusVariant(profile_)))
                                    : message.createErrorReply(QDBusError::UnknownProperty, message.member()));
        return true;
    }

private:
    QString profile_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <profile>\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::systemBus();
    PowerProfiles profiles(QString::fromUtf8(argv[1]));
    if (!bus.registerVirtualObject(path, &profiles) || !bus.registerService(service)) {
        std::fprintf(stderr, "cannot answer on the system bus: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}
