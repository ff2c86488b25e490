/*
 * Sends D-Bus calls to the session's notification server and answers through callbacks. A
 * notification with a body first needs to know whether the server reads markup, so the first one
 * sends GetCapabilities and posts from that reply; later ones use the remembered answer and post
 * directly. Server errors reach the caller as text, "name: message".
 */
#include "OrvaneSystem/Desktop/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace orvane {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

QDBusMessage notificationCall(const QString& method) { return QDBusMessage::createMethodCall(service, path, service, method); }

// Runs `then` with the reply once it comes, on this thread.
void whenAnswered(QObject* context, const QDBusMessage& call, std::function<void(const QDBusMessage&)> then) {
    // The context owns the watcher, so destroying the object that asked drops the pending reply
    // and the callback never runs.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, then = std::move(then)] {
        // Deleted later because the watcher is still emitting the signal that led here.
        watcher->deleteLater();
        then(watcher->reply());
    });
}

std::optional<std::string> failure(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ErrorMessage) return std::nullopt;
    return (reply.errorName() + ": " + reply.errorMessage()).toStdString();
}

} // namespace

// Turns "a<b & c" into "a&lt;b &amp; c", which a server that reads markup shows as the original
// characters.
std::string DesktopNotifications::escapedForMarkup(const std::string& body) {
    return QString::fromStdString(body).toHtmlEscaped().toStdString();
}

void DesktopNotifications::notify(const std::string& summary, const std::optional<std::string>& body,
                                  std::function<void(std::optional<std::string>)> done) {
    const std::string text = body.value_or("");
    // Without a body there is nothing to escape, so the capabilities need not be asked.
    if (text.empty()) return post(summary, text, std::move(done));
    if (readsMarkup_) return post(summary, *readsMarkup_ ? escapedForMarkup(text) : text, std::move(done));
    // The texts are copied into the callback because the caller's references may be gone when the
    // reply comes.
    whenAnswered(this, notificationCall(QStringLiteral("GetCapabilities")),
                 [this, summary, text, done = std::move(done)](const QDBusMessage& reply) mutable {
                     // A server that does not say is taken to read markup: escaped text stays safe there.
                     readsMarkup_ = reply.type() == QDBusMessage::ErrorMessage ||
                                    reply.arguments().value(0).toStringList().contains(QStringLiteral("body-markup"));
                     post(summary, *readsMarkup_ ? escapedForMarkup(text) : text, std::move(done));
                 });
}

void DesktopNotifications::post(const std::string& summary, const std::string& body,
                                std::function<void(std::optional<std::string>)> done) {
    QDBusMessage call = notificationCall(QStringLiteral("Notify"));
    // The explicit uint and int fix the D-Bus argument types. Zero replaces no earlier
    // notification, and -1 leaves the display time to the server.
    call << QString::fromLatin1(applicationName) << uint(0) << QString() << QString::fromStdString(summary)
         << QString::fromStdString(body) << QStringList() << QVariantMap() << int(-1);
    whenAnswered(this, call, [done = std::move(done)](const QDBusMessage& reply) { done(failure(reply)); });
}

void DesktopNotifications::checkAvailable(std::function<void(std::optional<std::string>)> done) {
    whenAnswered(this, notificationCall(QStringLiteral("GetServerInformation")),
                 [done = std::move(done)](const QDBusMessage& reply) { done(failure(reply)); });
}

} // namespace orvane
