#pragma once
// A private D-Bus session bus for one test, optionally with a Secret Service (gnome-keyring)
// whose login keyring lives under the test's own home folder. The test's environment points at
// them, so code under test finds them as it would find the user's session.
#include "Support/ChildProcess.h"
#include "Support/ScratchFolder.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <unistd.h>

namespace orvane::testing {

class SessionBus {
public:
    explicit SessionBus(const ScratchFolder& home) : keyringLog_(home / "keyring.log") {
        auto runtime = home / "run";
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        ::setenv("HOME", home.path().c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        int out = -1;
        bus_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--print-address=1"}, std::nullopt, &out);
        address_ = readLine(out);
        ::close(out);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }

    // Starts gnome-keyring's Secret Service on this bus with an unlocked login keyring.
    // Without `loginKeyring`, it runs as on a fresh account: no keyring exists until one is asked for.
    bool startKeyring(bool loginKeyring = true) {
        std::vector<std::string> arguments{"gnome-keyring-daemon", "--foreground", "--components=secrets"};
        if (loginKeyring) arguments.push_back("--unlock");
        keyring_ = std::make_unique<ChildProcess>(
            arguments, loginKeyring ? std::optional<std::string>("test-password") : std::optional<std::string>(), nullptr,
            keyringLog_.c_str());
        // Ready once it owns the Secret Service name; asking earlier would let the bus start a
        // second, locked daemon of its own.
        bool ready = false;
        {
            auto probe = QDBusConnection::connectToBus(QString::fromStdString(address_), "orvane-test-probe");
            for (int i = 0; i < 200 && !ready; ++i) {
                ready = probe.interface()->isServiceRegistered("org.freedesktop.secrets");
                if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(25));
            }
        }
        QDBusConnection::disconnectFromBus("orvane-test-probe");
        return ready;
    }

    // Locks the keyring behind the "default" alias, as the desktop does at idle or on suspend. No
    // prompter runs on this bus, so a later unlock prompt is dismissed at once.
    bool lockDefaultKeyring() {
        return onSecretService([](QDBusInterface& service) {
            QDBusReply<QDBusObjectPath> collection = service.call("ReadAlias", QString("default"));
            if (!collection.isValid()) return false;
            QDBusMessage locked =
                service.call("Lock", QVariant::fromValue(QList<QDBusObjectPath>{collection.value()}));
            return locked.type() == QDBusMessage::ReplyMessage;
        });
    }

    // Whether a collection answers to the "default" alias.
    bool hasDefaultKeyring() {
        bool found = false;
        onSecretService([&](QDBusInterface& service) {
            QDBusReply<QDBusObjectPath> collection = service.call("ReadAlias", QString("default"));
            found = collection.isValid() && collection.value().path() != "/";
            return true;
        });
        return found;
    }

    // How many items hold these attributes, locked or not.
    int itemCount(const QMap<QString, QString>& attributes) {
        qDBusRegisterMetaType<QMap<QString, QString>>();
        int count = -1;
        onSecretService([&](QDBusInterface& service) {
            QDBusMessage reply = service.call("SearchItems", QVariant::fromValue(attributes));
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) return false;
            count = 0;
            for (const QVariant& list : reply.arguments())
                count += static_cast<int>(qdbus_cast<QList<QDBusObjectPath>>(list).size());
            return true;
        });
        return count;
    }

    const std::string& address() const { return address_; }

    // What the keyring service wrote to its standard error.
    std::string keyringLog() const {
        std::ifstream file(keyringLog_);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

private:
    template <class Work> bool onSecretService(Work work) {
        bool done = false;
        {
            auto connection = QDBusConnection::connectToBus(QString::fromStdString(address_), "orvane-test-secrets");
            QDBusInterface service("org.freedesktop.secrets", "/org/freedesktop/secrets", "org.freedesktop.Secret.Service",
                                   connection);
            done = service.isValid() && work(service);
        }
        QDBusConnection::disconnectFromBus("orvane-test-secrets");
        return done;
    }

    std::unique_ptr<ChildProcess> bus_;
    std::unique_ptr<ChildProcess> keyring_;
    std::string address_;
    std::filesystem::path keyringLog_;
};

inline bool toolInstalled(const char* name) {
    std::string cmd = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

} // namespace orvane::testing
