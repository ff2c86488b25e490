/*
 * Checks the log at both of its outputs: a system log replaced by a recorder, and a rolling file
 * in a scratch folder that is read back from disk. A test builds an AppLog from the two, logs
 * through it, then compares the file's lines, stripped of their timestamps, with what the recorder
 * collected. The process-wide functions are tested last and take no such parts, so that test
 * steers them through environment variables set before its first call.
 */
#include "OrvaneSystem/Log/AppLog.h"

#include "Support/ScratchFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvane;
using orvane::testing::ScratchFolder;

namespace {

struct RecordingSystemLog final : SystemLog {
    struct Entry { LogLevel level; std::string message; };
    // Belongs to the test, because the recorder itself is handed over to the AppLog. Two logs may
    // share one vector, which has to be declared before them so that it outlives both.
    std::vector<Entry>* entries;
    bool noticesOn = true;
    explicit RecordingSystemLog(std::vector<Entry>* e, bool notices = true) : entries(e), noticesOn(notices) {}
    bool isEnabled(LogLevel level) const override { return level != LogLevel::notice || noticesOn; }
    void write(LogLevel level, std::string_view message) override { entries->push_back({level, std::string(message)}); }
};

std::vector<std::string> wordsAfterTimestamp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    // The search starts at index 11, so a space earlier in the line, such as one after a
    // ten-character date, is not taken for the end of the timestamp. Without a later space, npos +
    // 1 wraps to 0 and the whole line is kept.
    for (std::string line; std::getline(in, line);) out.push_back(line.substr(line.find(' ', 11) + 1));
    return out;
}

std::unique_ptr<RollingLogFile> fileIn(const ScratchFolder& folder, std::vector<std::string> homes = {}) {
    return std::make_unique<RollingLogFile>(folder / "Orvane/Orvane.log", AppLog::fileCap, std::move(homes),
                                            [] { return Date{1'700'000'000}; });
}

} // namespace

TEST(AppLog, InfoReachesOnlyTheSystemLogAndFileLinesAreMasked) {
    ScratchFolder folder;
    std::vector<RecordingSystemLog::Entry> entries;
    AppLog log(std::make_unique<RecordingSystemLog>(&entries, /*notices*/ false),
               fileIn(folder, {"/home/ana", "ana"}));
    log.info("looked at /home/ana/x.png");
    log.notice("ana moved /home/ana/a.png");
    log.error("cannot write /home/ana/b.png");
    log.file().writeQuit();

    ASSERT_EQ(entries.size(), 2u) << "the notice level is off, so only info and error reach the system log";
    EXPECT_EQ(entries[0].level, LogLevel::info);
    EXPECT_EQ(entries[0].message, "looked at /home/ana/x.png");
    EXPECT_EQ(entries[1].message, "cannot write /home/ana/b.png") << "the system log gets the message unmasked";
    // The info line is missing here. "/home/ana" has to be masked as a whole: replacing the bare
    // "ana" first would leave "/home/~/a.png".
    EXPECT_EQ(wordsAfterTimestamp(log.file().url()),
              (std::vector<std::string>{"notice ~ moved ~/a.png", "error cannot write ~/b.png", "quit Orvane quit"}));
}

TEST(AppLog, ASecondStartWithoutAQuitLineIsReportedBeforeItsStartLine) {
    ScratchFolder folder;
    std::vector<RecordingSystemLog::Entry> entries;
    {
        AppLog first(std::make_unique<RecordingSystemLog>(&entries), fileIn(folder));
        EXPECT_FALSE(first.opened());
        first.launch("Orvane 1 (1) on macOS A");
        EXPECT_TRUE(first.opened());
        first.notice("working");
    } // ends without its quit line, as a crash would
    // Same folder, hence the same file: the second log finds "notice working" as its last line
    // instead of a quit line.
    AppLog second(std::make_unique<RecordingSystemLog>(&entries), fileIn(folder));
    second.launch("Orvane 1 (1) on macOS A");
    second.file().writeQuit();
    EXPECT_EQ(wordsAfterTimestamp(second.file().url()),
              (std::vector<std::string>{
                  "start Orvane 1 (1) on macOS A", "notice working",
                  "notice The previous run did not quit normally (crash, force quit or power loss)",
                  "start Orvane 1 (1) on macOS A", "quit Orvane quit"}));
    // The one entry is "working"; the report about the previous run stays out of the system log
    // too.
    EXPECT_EQ(entries.size(), 1u) << "launch lines are not sent to the system log";
}

TEST(AppLog, TheQuitLineStaysTheLastLineOfTheFile) {
    ScratchFolder folder;
    std::vector<RecordingSystemLog::Entry> entries;
    AppLog log(std::make_unique<RecordingSystemLog>(&entries), fileIn(folder));
    log.launch("Orvane 1 (1) on macOS A");
    log.quit();
    log.error("an analysis still ending");
    log.quit();
    // The result is dropped: the call is made so that the comparison below also covers what
    // reading does to the file.
    log.file().recentLines(1);
    EXPECT_EQ(wordsAfterTimestamp(log.file().url()),
              (std::vector<std::string>{"start Orvane 1 (1) on macOS A", "quit Orvane quit"}));
    ASSERT_EQ(entries.size(), 1u) << "the system log still hears it";
    EXPECT_EQ(entries[0].message, "an analysis still ending");
}

TEST(AppLog, LaunchLineFillsMissingValuesWithQuestionMarks) {
    // A leading "Version " is dropped from the system's description; a text without it is kept
    // whole, as below.
    EXPECT_EQ(AppLog::launchLine("2.1", "215", "Version 14.5 (Build 23F79)"), "Orvane 2.1 (215) on 14.5 (Build 23F79)");
    EXPECT_EQ(AppLog::launchLine(std::nullopt, std::nullopt, "Debian GNU/Linux 12 (bookworm)"),
              "Orvane ? (?) on Debian GNU/Linux 12 (bookworm)");
}

TEST(AppLog, ProcessLogWritesAnOwnerOnlyFileInTheStateFolderWithHomeAndUserMasked) {
    ScratchFolder folder;
    auto home = folder / "home";
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    const std::string user = ::getpwuid(::getuid())->pw_name;

    // The log behind these functions is shared by the process, so this holds only while nothing
    // has launched it earlier in the same run.
    EXPECT_FALSE(logOpened());
    logLaunch();
    EXPECT_TRUE(logOpened());
    logInfo("info never reaches the file");
    logNotice("opened " + home.string() + "/Pictures for " + user);
    appLogFile().writeQuit();

    auto file = folder / "state/Orvane/Orvane.log";
    EXPECT_EQ(appLogFile().url(), file);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits, leaving read and write for the owner and nothing for
    // group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    auto lines = wordsAfterTimestamp(file);
    ASSERT_EQ(lines.size(), 3u);
    // rfind with position 0 can match only at the start; the rest of the line depends on the
    // machine.
    EXPECT_EQ(lines[0].rfind("start Orvane ? (?) on ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "notice opened ~/Pictures for ~");
    EXPECT_EQ(lines[2], "quit Orvane quit");
}
