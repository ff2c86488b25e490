/*
 * Replaces the running application with a fresh copy: relaunchApp starts the copy with this
 * process id in its arguments and then terminates, and the copy polls in waitIfAsked until that id
 * is gone.
 */
#include "Orvane/App/Relaunch.h"

#include <QCoreApplication>
#include <QProcess>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <unistd.h>
#include <thread>

namespace orvane {

namespace {

std::function<void()>& terminationHandler() {
    static std::function<void()> handler;
    return handler;
}

// Signal 0 sends nothing and only tests the id; EPERM means the process exists but belongs to
// another user.
bool processLives(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

} // namespace

void setTerminationHandler(std::function<void()> handler) { terminationHandler() = std::move(handler); }

void terminateApp() {
    if (terminationHandler())
        terminationHandler()();
    else
        QCoreApplication::quit();
}

void relaunchApp() {
    QProcess::startDetached(QCoreApplication::applicationFilePath(),
                            {Relaunch::afterQuitFlag, QString::number(QCoreApplication::applicationPid())});
    terminateApp();
}

void Relaunch::waitIfAsked(int& argc, char** argv) {
    if (argc < 3 || std::strcmp(argv[1], afterQuitFlag) != 0) return;
    pid_t pid = 0;
    const char* end = argv[2] + std::strlen(argv[2]);
    const auto parsed = std::from_chars(argv[2], end, pid);
    // Only a real other process is waited for: never this one, the whole group or init.
    if (parsed.ec == std::errc() && parsed.ptr == end && pid > 1 && pid != ::getpid())
        while (processLives(pid)) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Shifts from index 3 up to argc itself, so the closing null moves too: five arguments become
    // three.
    for (int i = 3; i <= argc; ++i) argv[i - 2] = argv[i];
    argc -= 2;
}

} // namespace orvane
