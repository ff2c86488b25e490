// The tests' own desktop notification server on the session bus.
//   FakeNotificationServer OUT
// Each Notify call writes the line "<app name>|<summary>|<body>" to the file OUT, whole as it
// happens; the server says it reads markup in bodies, as most desktops' servers do.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QFile>
#include <QStringList>
#include <QVariantMap>

namespace {

class Server final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit Server(QString out) : out_(std::move(out)) {}

public slots:
    QStringList GetCapabilities() { return {QStringLiteral("body"), QStringLiteral("body-markup")}; }
    QString GetServerInformation(QString& vendor, QString& version, QString& spec) {
        vendor = QStringLiteral("tests");
        version = QStringLiteral("1");
        spec = QStringLiteral("1.2");
        return QStringLiteral("FakeNotificationServer");
    }
    uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap&, int) {
        QFile file(out_);
        if (file.open(QIODevice::Append)) file.write((app + "|" + summary + "|" + body + "\n").toUtf8());
        return ++count_;
    }

private:
    QString out_;
    uint count_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 2) return 2;
    Server server(QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server, QDBusConnection::ExportAllSlots))
        return 1;
    if (!bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) return 1;
    return application.exec();
}

#include "FakeNotificationServer.moc"
