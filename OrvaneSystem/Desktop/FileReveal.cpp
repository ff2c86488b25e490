/*
 * Asks the file manager over D-Bus to select files, and opens the first file's folder when that
 * call fails. The call returns at once; the outcome is handled later in the event loop.
 */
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

void FileReveal::show(const std::filesystem::path& file) { show(std::vector<std::filesystem::path>{file}); }

void FileReveal::show(const std::vector<std::filesystem::path>& files) {
    // Also keeps files.front() below valid.
    if (files.empty()) return;
    auto message = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                                  "org.freedesktop.FileManager1", "ShowItems");
    QStringList uris;
    for (const auto& file : files) uris << QUrl::fromLocalFile(QString::fromStdString(file.string())).toString();
    message << uris << QString();
    // Copied because the callback runs after the caller's list may be gone.
    const std::filesystem::path file = files.front();
    // Asked without waiting: a file manager that is slow to start must not hold the strip.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message, 10000));
    // No answer within the 10000 milliseconds given above counts as an error too, so the folder
    // opens then as well.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [file](QDBusPendingCallWatcher* call) {
        if (call->isError()) openFolder(file);
        // The watcher has no parent, so it must release itself here.
        call->deleteLater();
    });
}

} // namespace orvane
