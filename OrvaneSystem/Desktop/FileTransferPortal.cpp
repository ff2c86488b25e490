/*
 * Finds out whether the document portal is there and hands files to it in exchange for a transfer
 * key. look() must have been called, and its answer received through the event loop, before hand()
 * does anything; until then hand() returns none. The two share one atomic state. The lookup is
 * asynchronous, while the transfer itself is a series of blocking calls: start, add the files in
 * portions, return the key.
 */
#include "OrvaneSystem/Desktop/FileTransferPortal.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QVariantMap>

#include <fcntl.h>
#include <unistd.h>

namespace orvane {

namespace {

const QString transferService = QStringLiteral("org.freedesktop.portal.Documents");
const QString transferObject = QStringLiteral("/org/freedesktop/portal/documents");
const QString transferInterface = QStringLiteral("org.freedesktop.portal.FileTransfer");
// The bus refuses messages carrying too many descriptors; the portal takes its files in portions.
constexpr std::size_t transferFilesAMessage = 16;

// Blocks for at most the limit. A timeout or refusal comes back as an error message, so callers
// check the reply's type.
QDBusMessage call(const QDBusConnection& bus, const QString& method, const QList<QVariant>& arguments,
                  std::chrono::milliseconds limit) {
    auto message = QDBusMessage::createMethodCall(transferService, transferObject, transferInterface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, int(limit.count()));
}

} // namespace

const QString FileTransferPortal::transferType = QStringLiteral("application/vnd.portal.filetransfer");
const QString FileTransferPortal::olderTransferType = QStringLiteral("application/vnd.portal.files");

FileTransferPortal::FileTransferPortal(QDBusConnection bus) : bus_(std::move(bus)) {
    // QtDBus can only send a list of descriptors once its type is registered. The local static
    // does this once for all portals, before any of them can send files.
    static const bool registered = [] {
        qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
        return true;
    }();
    (void)registered;
}

FileTransferPortal& FileTransferPortal::session() {
    static FileTransferPortal portal(QDBusConnection::sessionBus());
    return portal;
}

void FileTransferPortal::look() {
    State expected = State::unknown;
    // Only the call that moves the state from unknown to looking goes on. Later calls return here,
    // so an answer, absent included, stays for the life of the object.
    if (!state_->compare_exchange_strong(expected, State::looking)) return;
    if (!bus_.isConnected()) {
        state_->store(State::absent);
        return;
    }
    // Reading the version property serves as the probe: any reply that is not an error counts as
    // present, and the number itself is not used.
    auto message = QDBusMessage::createMethodCall(transferService, transferObject, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                  QStringLiteral("Get"));
    message << transferInterface << QStringLiteral("version");
    // Answered in the event loop, never waited for; long enough for the bus to start the portal on
    // a loaded machine. The watcher holds the state, not the object.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message, 25000));
    // The callback holds its own share of the state, so the answer may arrive after the portal
    // object is gone.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [state = state_](QDBusPendingCallWatcher* answer) {
        state->store(answer->isError() ? State::absent : State::present);
        answer->deleteLater();
    });
}

std::optional<QString> FileTransferPortal::hand(const std::vector<std::filesystem::path>& files,
                                                std::chrono::milliseconds limit) const {
    if (files.empty() || !available()) return std::nullopt;
    // The limit applies to each call separately, not to the whole transfer.
    const QDBusMessage started =
        call(bus_, QStringLiteral("StartTransfer"),
             {QVariantMap{{QStringLiteral("writable"), false}, {QStringLiteral("autostop"), true}}}, limit);
    if (started.type() != QDBusMessage::ReplyMessage || started.arguments().size() != 1) return std::nullopt;
    const QString key = started.arguments().front().toString();
    if (key.isEmpty()) return std::nullopt;
    // Ends a transfer that was started but could not be filled, so that no key with only some of
    // the files stays usable.
    auto stop = [&] { call(bus_, QStringLiteral("StopTransfer"), {key}, limit); };
    // With 40 files the portions are 16, 16 and 8; the minimum below ends the last one at the
    // list's end.
    for (std::size_t first = 0; first < files.size(); first += transferFilesAMessage) {
        QList<QDBusUnixFileDescriptor> descriptors;
        for (std::size_t i = first; i < std::min(files.size(), first + transferFilesAMessage); ++i) {
            // Close-on-exec keeps the descriptor from programs this process starts meanwhile.
            const int fd = ::open(files[i].c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                stop();
                return std::nullopt;
            }
            descriptors << QDBusUnixFileDescriptor(fd); // holds its own duplicate
            ::close(fd);
        }
        const QDBusMessage added =
            call(bus_, QStringLiteral("AddFiles"), {key, QVariant::fromValue(descriptors), QVariantMap{}}, limit);
        if (added.type() != QDBusMessage::ReplyMessage) {
            stop();
            return std::nullopt;
        }
    }
    // Reached only after every portion was accepted.
    return key;
}

} // namespace orvane
