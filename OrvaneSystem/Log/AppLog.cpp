/*
 * Sends log messages to the system log and to a rolling file, through one shared AppLog that the
 * free functions at the end call. Notices of progress at info level go to the system log only.
 * `launch` writes the opening line and keeps what the file recalls of earlier runs, and `quit`
 * writes the closing one. Appending and quitting share a lock and the `quitted_` flag, so no
 * message from `log` follows the closing line in the file, while the system log goes on receiving
 * them.
 */
#include "OrvaneSystem/Log/AppLog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSysInfo>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace orvane {
namespace {

// The cast fails for a plain QCoreApplication, which has no desktop file name. The answer is taken
// once, when `shared` is first called, so logging before the application object exists settles on
// "Orvane" for the whole run.
std::string subsystem() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (!QGuiApplication::desktopFileName().isEmpty()) return QGuiApplication::desktopFileName().toStdString();
    return "Orvane";
}

std::optional<std::string> appProperty(const char* name) {
    auto* app = QCoreApplication::instance();
    if (!app) return std::nullopt;
    QVariant v = app->property(name);
    // A property that was never set is an invalid variant and fails the type check. So does a
    // number: the build must be set as a string to be shown.
    if (v.typeId() != QMetaType::QString || v.toString().isEmpty()) return std::nullopt;
    return v.toString().toStdString();
}

std::optional<std::string> applicationVersion() {
    if (!QCoreApplication::instance() || QCoreApplication::applicationVersion().isEmpty()) return std::nullopt;
    return QCoreApplication::applicationVersion().toStdString();
}

} // namespace

AppLog::AppLog(std::unique_ptr<SystemLog> system, std::unique_ptr<RollingLogFile> file)
    : system_(std::move(system)), file_(std::move(file)) {}

AppLog& AppLog::shared() {
    // Built on first use, which C++ makes safe when several threads log at once.
    static AppLog log(SystemLog::journal(subsystem(), "app"),
                      std::make_unique<RollingLogFile>(defaultFileURL(), fileCap, maskingList(), [] {
                          return SystemClock().now();
                      }));
    return log;
}

std::filesystem::path AppLog::defaultFileURL() {
    const char* state = std::getenv("XDG_STATE_HOME");
    std::filesystem::path base;
    // A relative XDG_STATE_HOME is passed over. With HOME at "/home/me" the file is then
    // "/home/me/.local/state/Orvane/Orvane.log".
    if (state && std::filesystem::path(state).is_absolute()) {
        base = state;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home ? home : "/") / ".local/state";
    }
    return (base / "Orvane/Orvane.log").lexically_normal();
}

std::vector<std::string> AppLog::maskingList() {
    std::vector<std::string> list;
    const char* home = std::getenv("HOME");
    // The record belongs to the C library and may be overwritten by a later call, so its texts are
    // copied into the list. It can be null, and its folder is used only when HOME is unset or
    // empty.
    const passwd* entry = ::getpwuid(::getuid());
    if (home && *home) list.emplace_back(home);
    else if (entry && entry->pw_dir) list.emplace_back(entry->pw_dir);
    if (entry && entry->pw_name) list.emplace_back(entry->pw_name);
    return list;
}

std::string AppLog::launchLine(const std::optional<std::string>& version, const std::optional<std::string>& build,
                               std::string system) {
    const std::string_view word = "Version ";
    // Searches again from the same position, because erasing moves the rest up to it. "Debian
    // Version 12" becomes "Debian 12", and version "1.2" without a build gives "Orvane 1.2 (?) on
    // Debian 12".
    for (auto at = system.find(word); at != std::string::npos; at = system.find(word, at)) system.erase(at, word.size());
    return "Orvane " + version.value_or("?") + " (" + build.value_or("?") + ") on " + system;
}

void AppLog::log(LogLevel level, std::string_view word, std::string_view message) {
    // Written outside the lock, which guards only the file and `quitted_`. The level filter does
    // not apply to the file.
    if (system_->isEnabled(level)) system_->write(level, message);
    std::lock_guard guard(fileLock_);
    if (!quitted_) file_->append(word, message);
}

void AppLog::quit(bool keptEverything) {
    std::lock_guard guard(fileLock_);
    if (quitted_) return;
    // Set under the same lock as the closing line, so a thread waiting in `log` finds it set and
    // appends nothing. Only the first call counts, whatever a later one passes.
    quitted_ = true;
    if (!keptEverything && system_->isEnabled(LogLevel::notice))
        system_->write(LogLevel::notice, "Captures still to hang could not be written down; the next start looks "
                                         "for them as after a crash");
    file_->writeQuit(keptEverything);
}

void AppLog::info(std::string_view message) {
    if (system_->isEnabled(LogLevel::info)) system_->write(LogLevel::info, message);
}

void AppLog::launch(std::string_view launchLine) {
    opened_ = true;
    // Waits for the file: the hub reads from it whether captures of unclean earlier runs are to be looked for.
    recall_ = file_->startAndRecall(launchLine);
}

void logNotice(std::string_view message) { AppLog::shared().notice(message); }
void logError(std::string_view message) { AppLog::shared().error(message); }
void logInfo(std::string_view message) { AppLog::shared().info(message); }
bool logOpened() { return AppLog::shared().opened(); }
void logQuit(bool keptEverything) { AppLog::shared().quit(keptEverything); }
RollingLogFile& appLogFile() { return AppLog::shared().file(); }

void logLaunch() {
    AppLog::shared().launch(AppLog::launchLine(applicationVersion(), appProperty("buildNumber"),
                                               QSysInfo::prettyProductName().toStdString()));
}

} // namespace orvane
