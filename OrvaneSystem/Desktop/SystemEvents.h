#pragma once
#include <QDBusConnection>
#include <QObject>

namespace orvane {

// What the session tells about the person walking away: the screen locked, the screen saver
// started, the computer about to sleep. This base only carries the signals, so tests emit them by
// hand; DBusSystemEvents hears them from the desktop. Main thread.
class SystemEvents : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void screenLocked();
    void screensaverStarted();
    void willSleep();
    // The computer woke from sleep.
    void didWake();
};

// The desktop's events over D-Bus: the session's screen saver turning active (ActiveChanged true
// of org.freedesktop.ScreenSaver, or of GNOME's org.gnome.ScreenSaver), logind locking this
// process's session (Lock) and logind preparing for sleep (PrepareForSleep true). The screen-saver
// signal is taken from any sender on the session bus: all it can do is lock, never unlock, so a
// stray sender protects more, not less. logind's come only from the name logind owns on the system
// bus, as do their wake-ups (PrepareForSleep false). A bus that is not there leaves its events unheard.
class DBusSystemEvents final : public SystemEvents {
    Q_OBJECT

public:
    DBusSystemEvents(QDBusConnection session, QDBusConnection system, QObject* parent = nullptr);
    // The user's session bus and the system bus.
    explicit DBusSystemEvents(QObject* parent = nullptr);

private slots:
    void screenSaverActiveChanged(bool active);
    void prepareForSleep(bool starting);
    void sessionLocked();

private:
    void followSession(const QString& path);
    QDBusConnection system_;
};

} // namespace orvane
