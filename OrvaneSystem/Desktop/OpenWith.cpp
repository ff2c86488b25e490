#include "OrvaneSystem/Desktop/OpenWith.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QDesktopServices>
#include <QUrl>
#include <QVariantMap>

#include <fcntl.h>
#include <unistd.h>

namespace orvane {

namespace {

void openByDefault(const std::filesystem::path& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

} // namespace

void OpenWith::show(const std::filesystem::path& file) {
    // The portal is handed the open file rather than its name, so it opens exactly what we wrote.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return openByDefault(file);
    auto message = QDBusMessage::createMethodCall("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                                  "org.freedesktop.portal.OpenURI", "OpenFile");
    message << QString() << QVariant::fromValue(QDBusUnixFileDescriptor(fd))
            << QVariantMap{{QStringLiteral("ask"), true}};
    ::close(fd); // the descriptor object holds its own duplicate
    // Asked without waiting: the portal may take its time to start.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message, 10000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [file](QDBusPendingCallWatcher* call) {
        if (call->isError()) openByDefault(file);
        call->deleteLater();
    });
}

} // namespace orvane
