#pragma once
#include <QObject>

#include <functional>
#include <optional>
#include <string>

namespace orvane {

// Notifications through the desktop's notification server (org.freedesktop.Notifications on the
// session bus), shown at once under the application's name. The body is plain text: it is escaped
// for servers that read markup in it, so text from the screen can never style or link anything.
// Main thread only; calls never block on the server.
class DesktopNotifications final : public QObject {
    Q_OBJECT

public:
    static constexpr const char* applicationName = "Orvane";

    using QObject::QObject;

    // Posts a notification; `done` hears the server's error, or none once it took it.
    void notify(const std::string& summary, const std::optional<std::string>& body,
                std::function<void(std::optional<std::string> error)> done);
    // Whether a server answers; `done` hears why not, or none.
    void checkAvailable(std::function<void(std::optional<std::string> error)> done);
    // The body as a server that reads markup must be sent it.
    static std::string escapedForMarkup(const std::string& body);

private:
    void post(const std::string& summary, const std::string& body, std::function<void(std::optional<std::string>)> done);

    // Whether the server reads markup in bodies; asked once.
    std::optional<bool> readsMarkup_;
};

} // namespace orvane
