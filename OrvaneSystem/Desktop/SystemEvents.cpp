/*
 * Turns D-Bus signals from the session and system buses into the Qt signals of the base class. The
 * subscriptions are made at construction, except the one for locking: it needs the path of this
 * process's session, which logind is asked for asynchronously, so a lock before that answer goes
 * unheard.
 */
#include "OrvaneSystem/Desktop/SystemEvents.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <unistd.h>

namespace orvane {

namespace {

const QString logind = QStringLiteral("org.freedesktop.login1");

} // namespace

DBusSystemEvents::DBusSystemEvents(QObject* parent)
    : DBusSystemEvents(QDBusConnection::sessionBus(), QDBusConnection::systemBus(), parent) {}

DBusSystemEvents::DBusSystemEvents(QDBusConnection session, QDBusConnection system, QObject* parent)
    : SystemEvents(parent), system_(system) {
    // The empty service and path match any sender and object. A desktop that signals on both
    // interfaces makes screensaverStarted fire twice.
    for (const char* interface : {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver"})
        session.connect(QString(), QString(), QString::fromLatin1(interface), "ActiveChanged", this,
                        SLOT(screenSaverActiveChanged(bool)));
    // The screen saver is already subscribed to here, so it is still heard without a system bus.
    if (!system_.isConnected()) return;
    system_.connect(logind, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", this,
                    SLOT(prepareForSleep(bool)));
    // The session this process runs in, asked without blocking the start.
    auto call = QDBusMessage::createMethodCall(logind, "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                               "GetSessionByPID");
    // The method takes an unsigned 32-bit number; D-Bus arguments are typed, and a plain pid_t
    // would go out as a signed one.
    call << quint32(::getpid());
    auto* watcher = new QDBusPendingCallWatcher(system_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        QDBusPendingReply<QDBusObjectPath> reply = *finished;
        finished->deleteLater();
        // With an error for an answer, as when the process belongs to no session, only the lock
        // goes unheard.
        if (reply.isValid()) followSession(reply.value().path());
    });
}

void DBusSystemEvents::followSession(const QString& path) {
    system_.connect(logind, path, "org.freedesktop.login1.Session", "Lock", this, SLOT(sessionLocked()));
}

void DBusSystemEvents::screenSaverActiveChanged(bool active) {
    if (active) emit screensaverStarted();
}

void DBusSystemEvents::prepareForSleep(bool starting) {
    if (starting) emit willSleep();
    else emit didWake();
}

void DBusSystemEvents::sessionLocked() { emit screenLocked(); }

} // namespace orvane
