#include "OrvaneSystem/Desktop/FileReveal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QUrl>

namespace orvane {

namespace {

void openFolder(const std::filesystem::path& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.parent_path().string())));
}

} // namespace

void FileReveal::show(const std::filesystem::path& file) {
    auto message = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                                  "org.freedesktop.FileManager1", "ShowItems");
    message << QStringList{QUrl::fromLocalFile(QString::fromStdString(file.string())).toString()} << QString();
    // Asked without waiting: a file manager that is slow to start must not hold the strip.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message, 10000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [file](QDBusPendingCallWatcher* call) {
        if (call->isError()) openFolder(file);
        call->deleteLater();
    });
}

} // namespace orvane
