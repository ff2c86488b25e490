#pragma once
#include "OrvaneCore/Log/RollingLogFile.h"
#include "OrvaneSystem/Log/SystemLog.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Every subsystem logs through logNotice, logError and logInfo. Each goes to the system log
// (unmasked; skipped when its level is switched off); notice and error lines also go to the
// rolling log file, which survives between runs and is what a problem report reads. All of them
// may be called from any thread and return without waiting for the disk.
void logNotice(std::string_view message);
void logError(std::string_view message);
void logInfo(std::string_view message);
// Once, when launching finishes: the launch line goes to the file (after the notice about an
// unclean end of the previous run, when due), and the call returns once it is there. Not sent to the
// system log.
void logLaunch();
// Whether logLaunch ran in this process: only then does a clean termination write the quit line.
bool logOpened();
// Once, at a clean termination: the quit line, after which the file takes no more lines. A quit
// that could not write down the captures still to hang says so instead, and the next start looks
// for them as after a crash.
void logQuit(bool keptEverything = true);
// The application's rolling log file: $XDG_STATE_HOME/Orvane/Orvane.log, capped at 256 KiB,
// with the home folder and the user's login name masked.
RollingLogFile& appLogFile();

// The log front-end behind those functions; made once per process, or by a test with its own parts.
class AppLog {
public:
    static constexpr std::int64_t fileCap = 262144;

    AppLog(std::unique_ptr<SystemLog> system, std::unique_ptr<RollingLogFile> file);
    static AppLog& shared();

    void notice(std::string_view message) { log(LogLevel::notice, "notice", message); }
    void error(std::string_view message) { log(LogLevel::error, "error", message); }
    void info(std::string_view message);
    void launch(std::string_view launchLine);
    // Writes the quit line; notices and errors after it reach the system log only, so it stays the
    // last line of a clean run (work still ending after the quit must not make the run look unclean).
    void quit(bool keptEverything = true);
    bool opened() const { return opened_; }
    // What the file knew of the earlier runs at the launch; none before it.
    const std::optional<RollingLogFile::Recall>& recall() const { return recall_; }
    RollingLogFile& file() { return *file_; }

    // "Orvane <version> (<build>) on macOS <system>", "?" for a missing version or build, and
    // every "Version " taken out of the system text.
    static std::string launchLine(const std::optional<std::string>& version, const std::optional<std::string>& build,
                                  std::string system);
    // Where the application's log file lives, and what it masks.
    static std::filesystem::path defaultFileURL();
    static std::vector<std::string> maskingList();

private:
    void log(LogLevel level, std::string_view word, std::string_view message);

    std::unique_ptr<SystemLog> system_;
    std::unique_ptr<RollingLogFile> file_;
    bool opened_ = false;
    std::optional<RollingLogFile::Recall> recall_;
    // Guards `quitted_` together with the hand-over of a line to the file.
    std::mutex fileLock_;
    bool quitted_ = false;
};

} // namespace orvane
