/*
 * Hands a start's arguments to a running copy over a Unix stream socket in a private folder.
 * handOff is the whole path: it checks the folder, takes the file lock in it, makes the arguments
 * absolute and forwards them, and a failure in the first two or in connecting gives false. Once
 * the connection stands, the outcome is true whatever the sending and the wait for an answer
 * bring.
 */
#include "Orvane/App/InstanceHandOff.h"

#include <QDataStream>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvane::InstanceHandOff {
namespace fs = std::filesystem;

namespace {

constexpr int connectTimeoutMs = 1000;
constexpr int replyTimeoutMs = 5000;

// A scheme of one letter is taken for a drive, so "C:/a.png" counts as a path. "a.png" has no
// scheme and is resolved against this process's working directory, which the running copy need not
// share.
QString absoluteArgument(const QString& argument) {
    QUrl url(argument);
    if (url.isValid() && url.scheme().size() > 1) return argument;
    return QFileInfo(argument).absoluteFilePath();
}

bool setTimeout(int fd, int option, int milliseconds) {
    // The microseconds field must stay below a million, so whole seconds are split off: 1500 ms
    // becomes 1 s and 500000 µs.
    const timeval limit{milliseconds / 1000, (milliseconds % 1000) * 1000};
    return ::setsockopt(fd, SOL_SOCKET, option, &limit, sizeof limit) == 0;
}

} // namespace

fs::path defaultFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && fs::path(runtime).is_absolute()) return fs::path(runtime) / "Orvane";
    return fs::temp_directory_path() / ("orvane-" + std::to_string(::getuid()));
}

// The result of mkdir is ignored because the folder usually exists already; what counts is the
// state found afterwards. A folder that could not be made fails at lstat.
bool isPrivateFolder(const fs::path& folder) {
    ::mkdir(folder.c_str(), 0700);
    struct stat info {};
    // lstat does not follow a symbolic link, so a link in the folder's place is refused as not
    // being a directory.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    // The mask covers all group and other bits: 0700 passes, while 0755 leaves 055 and is refused.
    return info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

QString socketName(const fs::path& folder) { return QString::fromStdString((folder / "instance").string()); }

QStringList handedArguments(const QStringList& arguments) {
    if (arguments.isEmpty()) return {QStringLiteral("orvane://settings")};
    QStringList absolute;
    for (const auto& argument : arguments) absolute << absoluteArgument(argument);
    return absolute;
}

// Plain socket calls rather than QLocalSocket, which needs an event dispatcher to wait with. The
// message is a QDataStream of the list, as the running copy reads it.
bool forward(const fs::path& folder, const QStringList& arguments) {
    const std::string path = socketName(folder).toStdString();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path has to fit with its terminating zero, which the copy below includes, so a path
    // exactly as long as the field is refused too.
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // The send limit also bounds the connect, for a copy whose queue of connections is full.
    if (!setTimeout(fd, SO_SNDTIMEO, connectTimeoutMs) || !setTimeout(fd, SO_RCVTIMEO, replyTimeoutMs)) return false;
    int connected;
    do connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    while (connected != 0 && errno == EINTR);
    if (connected != 0) return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << arguments;
    // A stream socket may take only part of the message, so each round sends the rest.
    // MSG_NOSIGNAL turns a closed peer into an error here instead of a SIGPIPE that would end the
    // process.
    for (qsizetype sent = 0; sent < message.size();) {
        const ssize_t n = ::send(fd, message.constData() + sent, std::size_t(message.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        sent += n;
    }
    // The running copy answers once it took the arguments; it may be busy starting, and then the
    // bytes wait in its socket.
    char answer;
    // Only an interrupted wait is repeated. An answer byte, a closed connection or the receive
    // limit ends it, and none of them changes the result.
    while (::recv(fd, &answer, 1, 0) < 0 && errno == EINTR) {
    }
    return true;
}

bool handOff(const fs::path& folder, const QStringList& arguments) {
    if (!isPrivateFolder(folder)) return false;
    // Held until the return, so the lock spans the whole exchange. The folder check comes first
    // because the lock file is created inside that folder.
    FileLock lock(folder);
    return lock.held() && forward(folder, handedArguments(arguments));
}

FileLock::FileLock(const fs::path& folder)
    : fd_(::open((folder / "instance.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    // Waits as long as another process holds the lock. It belongs to the open file, so closing the
    // descriptor releases it; the file itself stays.
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace orvane::InstanceHandOff
