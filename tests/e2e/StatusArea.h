/*
 * Stands in for a desktop panel: it owns the watcher's bus name, collects the items that register,
 * and reads and clicks their menus. Registrations arrive on a background thread with its own event
 * loop and bus connection, and the test reads them through a locked copy. A StatusArea must exist
 * and be ready before an item looks for a watcher. The bus names it collects are then passed to
 * the menu helpers, which run gdbus from the test's own thread.
 */
#pragma once
// A status area of the test's own: a StatusNotifierWatcher with a host on the session bus, served
// on a thread of its own so that it answers while the test waits; and the items' menus, read
// over com.canonical.dbusmenu with gdbus as a panel would.
#include "e2e/OrvaneProcess.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDBusVariant>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>

#include <mutex>
#include <regex>

namespace orvane::e2e {

class StatusNotifierWatcher final : public QDBusVirtualObject {
public:
    static constexpr const char* service = "org.kde.StatusNotifierWatcher";

    // Only describes the interface to callers that introspect it; the calls themselves are
    // answered in handleMessage, so a member added to one needs adding to the other.
    QString introspect(const QString&) const override {
        return "<interface name=\"org.kde.StatusNotifierWatcher\">"
               "<method name=\"RegisterStatusNotifierItem\"><arg name=\"service\" type=\"s\" direction=\"in\"/></method>"
               "<method name=\"RegisterStatusNotifierHost\"><arg name=\"service\" type=\"s\" direction=\"in\"/></method>"
               "<property name=\"RegisteredStatusNotifierItems\" type=\"as\" access=\"read\"/>"
               "<property name=\"IsStatusNotifierHostRegistered\" type=\"b\" access=\"read\"/>"
               "<property name=\"ProtocolVersion\" type=\"i\" access=\"read\"/>"
               "<signal name=\"StatusNotifierItemRegistered\"><arg type=\"s\"/></signal>"
               "<signal name=\"StatusNotifierItemUnregistered\"><arg type=\"s\"/></signal>"
               "<signal name=\"StatusNotifierHostRegistered\"/>"
               "</interface>";
    }

    // Returning true tells Qt the call has been answered; false leaves Qt to send the error reply.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString member = message.member();
        if (member == "RegisterStatusNotifierItem") {
            const QString named = message.arguments().value(0).toString();
            // An item names its bus name, or only its path on the sender's connection.
            const QString item = named.startsWith('/') ? message.service() : named;
            {
                // The lock covers just the append, and the reply follows it, so an item whose
                // registration has returned is already in items(). A path such as
                // "/StatusNotifierItem" sent by ":1.42" is stored as ":1.42".
                std::lock_guard guard(lock_);
                items_.push_back(item.toStdString());
            }
            connection.send(message.createReply());
            return true;
        }
        if (member == "RegisterStatusNotifierHost") {
            connection.send(message.createReply());
            return true;
        }
        // Get's arguments are the interface and then the property, hence value(1). Its reply must
        // be a D-Bus variant, which is what the QDBusVariant wrapper makes; GetAll's map wraps its
        // values by itself.
        if (member == "Get") {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(property(message.arguments().value(1).toString())))));
            return true;
        }
        if (member == "GetAll") {
            QVariantMap all;
            for (const char* name : {"RegisteredStatusNotifierItems", "IsStatusNotifierHostRegistered", "ProtocolVersion"})
                all.insert(name, property(name));
            connection.send(message.createReply(all));
            return true;
        }
        return false;
    }

    std::vector<std::string> items() const {
        std::lock_guard guard(lock_);
        return items_;
    }

private:
    // Takes lock_ through items(), so it must not be called with the lock held: std::mutex is not
    // recursive. A name other than the two tested yields the item list.
    QVariant property(const QString& name) const {
        if (name == "IsStatusNotifierHostRegistered") return true;
        if (name == "ProtocolVersion") return 0;
        QStringList list;
        for (const auto& item : items()) list << QString::fromStdString(item);
        return list;
    }

    mutable std::mutex lock_;
    std::vector<std::string> items_;
};

// The watcher on its own connection and thread, for the test's length.
class StatusArea {
public:
    StatusArea() {
        // Qt keeps references to argc and argv for as long as the application object lives, so
        // these must outlive the constructor.
        static int argc = 1;
        static char name[] = "OrvaneE2ETests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
        thread_.reset(QThread::create([this] {
            QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "status-area");
            // The object is in place before the name is claimed, so whoever sees the name appear
            // finds the object answering.
            bus.registerVirtualObject("/StatusNotifierWatcher", &watcher_);
            ready_ = bus.registerService(StatusNotifierWatcher::service);
            QEventLoop loop;
            loop_ = &loop;
            // Set last: once the constructor sees it, loop_ and ready_ hold their final values.
            started_ = true;
            loop.exec();
            bus.unregisterService(StatusNotifierWatcher::service);
            bus.unregisterObject("/StatusNotifierWatcher");
        }));
        // Moved before the thread starts, so that calls to the watcher are handled in that
        // thread's loop.
        watcher_.moveToThread(thread_.get());
        thread_->start();
        waitUntil([this] { return started_.load(); });
    }
    ~StatusArea() {
        QEventLoop* loop = loop_;
        // Queued, so the quit runs inside the loop even if exec() has not been entered yet; a
        // direct quit() before exec() would be lost. The thread then gives up the name and object
        // before wait() returns, and only after that is the connection dropped.
        QMetaObject::invokeMethod(loop, [loop] { loop->quit(); }, Qt::QueuedConnection);
        thread_->wait();
        QDBusConnection::disconnectFromBus("status-area");
    }

    bool ready() const { return ready_; }
    const StatusNotifierWatcher& watcher() const { return watcher_; }

private:
    StatusNotifierWatcher watcher_;
    std::unique_ptr<QThread> thread_;
    std::atomic<QEventLoop*> loop_ = nullptr;
    std::atomic<bool> started_ = false, ready_ = false;
};

// One entry of a dbusmenu layout: its id and its properties as gdbus prints them.
struct MenuEntry {
    int id = 0;
    std::string properties;
    std::string label() const {
        // Captures the quoted text with its escapes left as printed: 'label': <'Quit'> gives Quit.
        // An entry without a label, such as a separator, gives an empty string.
        static const std::regex pattern("'label': <'((?:[^'\\\\]|\\\\.)*)'>");
        std::smatch match;
        return std::regex_search(properties, match, pattern) ? match[1].str() : std::string();
    }
    // dbusmenu leaves out properties at their default, so a missing 'enabled' means enabled and a
    // missing 'toggle-state' means not checked.
    bool enabled() const { return properties.find("'enabled': <false>") == std::string::npos; }
    bool checked() const { return properties.find("'toggle-state': <1>") != std::string::npos; }
};

inline std::optional<std::string> gdbusCall(const std::string& service, const std::string& path,
                                            const std::string& method, const std::vector<std::string>& arguments = {}) {
    std::vector<std::string> argv{"gdbus", "call", "--session", "--dest", service, "--object-path", path, "--method", method};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return outputOf(argv);
}

// The whole menu of a status item, after telling it that it is about to open, as a panel does.
inline std::vector<MenuEntry> statusMenu(const std::string& item) {
    gdbusCall(item, "/MenuBar", "com.canonical.dbusmenu.AboutToShow", {"0"});
    const std::string layout =
        gdbusCall(item, "/MenuBar", "com.canonical.dbusmenu.GetLayout", {"0", "int32 -1", "@as []"}).value_or("");
    std::vector<MenuEntry> entries;
    // Flattens the tree in printed order, a parent before its children: "(5, {'label': <'Quit'>}"
    // becomes id 5 with the text between the braces. The leading "(uint32 3," revision does not
    // match, as digits must follow the parenthesis.
    static const std::regex entry("\\((\\d+), \\{([^{}]*)\\}");
    for (auto it = std::sregex_iterator(layout.begin(), layout.end(), entry); it != std::sregex_iterator(); ++it)
        entries.push_back({std::stoi((*it)[1].str()), (*it)[2].str()});
    return entries;
}

inline std::optional<MenuEntry> entryLabelled(const std::vector<MenuEntry>& menu, const std::string& label) {
    for (const auto& entry : menu)
        if (entry.label() == label) return entry;
    return std::nullopt;
}

// The last two arguments are the event's data, a variant, and its timestamp. The call's result is
// dropped, so a test has to look for the click's effect.
inline void click(const std::string& item, const MenuEntry& entry) {
    gdbusCall(item, "/MenuBar", "com.canonical.dbusmenu.Event",
              {std::to_string(entry.id), "clicked", "<0>", "0"});
}

} // namespace orvane::e2e
