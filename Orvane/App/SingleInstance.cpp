#include "Orvane/App/SingleInstance.h"

#include <QDataStream>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QUrl>

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {
namespace fs = std::filesystem;

namespace {

constexpr int connectTimeoutMs = 1000;
constexpr int replyTimeoutMs = 5000;

// The folder must be the user's own and closed to everyone else, or a socket in it could be
// another user's listening for our arguments.
bool isPrivateFolder(const fs::path& folder) {
    ::mkdir(folder.c_str(), 0700);
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    return info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

class FileLock {
public:
    explicit FileLock(const fs::path& file) : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

QString absoluteArgument(const QString& argument) {
    QUrl url(argument);
    if (url.isValid() && url.scheme().size() > 1) return argument;
    return QFileInfo(argument).absoluteFilePath();
}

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

fs::path SingleInstance::defaultFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && fs::path(runtime).is_absolute()) return fs::path(runtime) / "Orvane";
    return fs::temp_directory_path() / ("orvane-" + std::to_string(::getuid()));
}

SingleInstance::Role SingleInstance::claim(const QStringList& arguments) {
    if (!isPrivateFolder(folder_)) return Role::failed;
    FileLock lock(folder_ / "instance.lock");
    if (!lock.held()) return Role::failed;
    QStringList absolute;
    for (const auto& argument : arguments) absolute << absoluteArgument(argument);
    if (forward(absolute)) return Role::forwarded;

    QString name = QString::fromStdString((folder_ / "instance").string());
    // Nobody answered under the lock, so a socket file left there belongs to a copy that is gone.
    QLocalServer::removeServer(name);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        server_.reset();
        return Role::failed;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return Role::running;
}

bool SingleInstance::forward(const QStringList& arguments) {
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString((folder_ / "instance").string()));
    if (!socket.waitForConnected(connectTimeoutMs)) return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << arguments;
    socket.write(message);
    socket.waitForBytesWritten(replyTimeoutMs);
    // The running copy answers once it took the arguments; it may be busy starting, so a missing
    // answer still counts as handed over: the bytes wait in its socket.
    socket.waitForReadyRead(replyTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (!samePeerUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream in(socket);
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
