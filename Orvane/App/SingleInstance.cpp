/*
 * Makes one copy per folder the listener and turns later ones into messengers. claim takes the
 * file lock, tries to forward the arguments, and listens itself only if nobody took them. From
 * then on acceptConnections reads argument lists from peers of the same user and emits each
 * complete one.
 */
#include "Orvane/App/SingleInstance.h"

#include "Orvane/App/InstanceHandOff.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace orvane {
namespace fs = std::filesystem;

namespace {

// The kernel supplies the peer's user id; a failed query counts as a stranger.
bool samePeerUser(QLocalSocket& socket) {
    ucred credentials {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::getuid();
}

} // namespace

SingleInstance::SingleInstance(fs::path folder, QObject* parent) : QObject(parent), folder_(std::move(folder)) {}

SingleInstance::~SingleInstance() = default;

fs::path SingleInstance::defaultFolder() { return InstanceHandOff::defaultFolder(); }

SingleInstance::Role SingleInstance::claim(const QStringList& arguments) {
    if (!InstanceHandOff::isPrivateFolder(folder_)) return Role::failed;
    InstanceHandOff::FileLock lock(folder_);
    if (!lock.held()) return Role::failed;
    if (InstanceHandOff::forward(folder_, InstanceHandOff::handedArguments(arguments))) return Role::forwarded;

    const QString name = InstanceHandOff::socketName(folder_);
    // Nobody answered under the lock, so a socket file left there belongs to a copy that is gone.
    QLocalServer::removeServer(name);
    server_ = std::make_unique<QLocalServer>();
    // Has to be set before listen, which creates the socket with these rights.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        server_.reset();
        return Role::failed;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return Role::running;
}

void SingleInstance::acceptConnections() {
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (!samePeerUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream in(socket);
            // A list may arrive in pieces: an incomplete read rolls back, and the next readyRead
            // starts over from its first byte.
            in.startTransaction();
            QStringList arguments;
            in >> arguments;
            if (!in.commitTransaction()) return;
            socket->write("1");
            socket->flush();
            emit argumentsReceived(arguments);
        });
    }
}

} // namespace orvane
