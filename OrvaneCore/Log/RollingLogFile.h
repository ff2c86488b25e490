#pragma once
#include "OrvaneCore/Support/Date.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class SerialQueue;

// The application's text log on disk: a current file of at most `maxBytes`, the previous file
// beside it, a "start" line at every launch and a "quit" line at a clean end, so the next launch
// can tell that a run ended any other way. A line is "<date> <time><zone> <level> <message>".
// Lines are formatted on the caller's thread and written on the log's own serial queue, so the
// caller never waits for disk; file errors never reach the caller.
class RollingLogFile {
public:
    static constexpr std::string_view uncleanEndNotice =
        "The previous run did not quit normally (crash, force quit or power loss)";
    // Said instead when the previous run quit but could not write down what it still had to do.
    static constexpr std::string_view unkeptEndNotice =
        "The previous run quit but could not write down the captures still to hang: this start looks "
        "for them as after a crash";

    // What the log knew of the earlier runs when this one started.
    struct Recall {
        // When this run started (the time of its "start" line).
        Date startedAt;
        // Whether the previous run ended with its quit line (true also when there is no earlier line).
        bool previousQuitNormally = true;
        // When it did not: the start of the first run since the last clean quit (to the second, as the
        // log keeps it), when the log still holds that start line. What those runs took in may be
        // unfinished.
        std::optional<Date> uncleanSince;
    };

    // `homes` are the texts masked as "~" in every message (entries shorter than two characters
    // are left out, since masking them would eat ordinary words).
    RollingLogFile(std::filesystem::path url, std::int64_t maxBytes, std::vector<std::string> homes,
                   std::function<Date()> now);
    ~RollingLogFile();

    const std::filesystem::path& url() const { return url_; }
    const std::filesystem::path& previousURL() const { return previousURL_; }

    void append(std::string_view level, std::string_view message);
    void start(std::string_view launchLine);
    // Whether the previous run ended with its quit line (true also when there is no earlier line).
    bool startAndWait(std::string_view launchLine);
    // Like startAndWait, with what the log knew of the earlier runs.
    Recall startAndRecall(std::string_view launchLine);
    // Returns once the quit line is in the file. A quit that could not write down the captures
    // still to hang (a full disk) ends with an "ended" line instead: the next start looks back over
    // the run as after a crash, and says why.
    void writeQuit(bool keptEverything = true);
    std::vector<std::string> recentLines(std::size_t count);
    void clear();

    std::string scrub(std::string_view text) const;
    static std::string formatLine(Date date, std::string_view level, std::string_view message);
    static std::optional<std::string> levelWord(std::string_view line);
    // The date of a line's timestamp, to the second; none when the line does not begin with one.
    static std::optional<Date> lineDate(std::string_view line);

private:
    std::string maskedLine(Date date, std::string_view level, std::string_view message) const;
    Recall beginRun(const std::string& launchLine, Date date);
    std::optional<Date> uncleanRunsStart() const;
    void write(const std::string& line);
    std::vector<std::string> lastLines(std::size_t count) const;

    std::filesystem::path url_;
    std::filesystem::path previousURL_;
    std::int64_t maxBytes_;
    std::vector<std::string> homes_;
    std::function<Date()> now_;
    std::unique_ptr<SerialQueue> queue_;
};

} // namespace orvane
