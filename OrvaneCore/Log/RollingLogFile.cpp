/*
 * Keeps a text log in two files and uses its own last lines to judge how earlier runs ended.
 * Callers' threads stamp and format the lines; file access happens on the serial queue, either
 * queued and forgotten or waited for. At a start, the last stored line is checked for the "quit"
 * level before the new "start" line goes in. That makes the line format a contract: levelWord and
 * lineDate read back what formatLine wrote.
 */
#include "OrvaneCore/Log/RollingLogFile.h"

#include "OrvaneCore/Support/SerialQueue.h"
#include "OrvaneCore/Support/UnicodeText.h"


#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {
namespace {

// One pass into a new string, so inserted text is never searched again. An empty `what` must be
// turned away, because it matches everywhere and the loop would not advance.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty() || text.find(what) == std::string::npos) return;
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, from)) {
        out.append(text, from, at - from).append(with);
        from = at + what.size();
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

// One line per entry: CR LF pairs first, then the remaining LFs; a lone CR stays.
std::string flattened(std::string text) {
    replaceAll(text, "\r\n", " ");
    replaceAll(text, "\n", " ");
    return text;
}

// Local time followed by its UTC offset, or "Z" when that is zero. An offset of 19800 seconds is
// 330 minutes and prints as "+0530".
std::string timestamp(Date date) {
    std::time_t seconds = static_cast<std::time_t>(std::floor(date.secondsSince1970));
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[40];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    std::string out = buffer;
    long offset = local.tm_gmtoff;
    if (offset == 0) return out + "Z";
    int minutes = static_cast<int>(std::labs(offset) / 60) % (24 * 60);
    char zone[8];
    std::snprintf(zone, sizeof zone, "%c%02d%02d", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return out + zone;
}

// An unreadable file yields no lines, just like an empty one, and blank lines are dropped, so the
// last element is the last real entry.
std::vector<std::string> readLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const std::string text = wellFormedUTF8(bytes);
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line, '\n');)
        if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

} // namespace

RollingLogFile::RollingLogFile(std::filesystem::path url, std::int64_t maxBytes, std::vector<std::string> homes,
                               std::function<Date()> now)
    : url_(std::move(url)), maxBytes_(maxBytes), now_(std::move(now)),
      queue_(std::make_unique<SerialQueue>("mellix.log")) {
    previousURL_ = url_;
    // Replaces the last extension: "app.log" gives "app.old.log".
    previousURL_.replace_extension(".old.log");
    for (auto& home : homes)
        if (characterCount(home) >= 2) homes_.push_back(std::move(home));
    // Longest first, so a home that begins with another is masked whole. With "/home/ab" tried
    // before "/home/abc", the latter would come out as "~c".
    std::stable_sort(homes_.begin(), homes_.end(),
                     [](const std::string& a, const std::string& b) { return characterCount(a) > characterCount(b); });
}

// Defined here because unique_ptr needs the complete SerialQueue, which the header only declares.
RollingLogFile::~RollingLogFile() = default;

std::string RollingLogFile::scrub(std::string_view text) const {
    std::string out(text);
    for (const auto& home : homes_) replaceAll(out, home, "~");
    return out;
}

// Flattens line breaks but masks nothing; text that may hold a home path goes through maskedLine.
std::string RollingLogFile::formatLine(Date date, std::string_view level, std::string_view message) {
    return timestamp(date) + " " + std::string(level) + " " + flattened(std::string(message));
}

std::string RollingLogFile::maskedLine(Date date, std::string_view level, std::string_view message) const {
    return formatLine(date, level, scrub(message));
}

// Takes the third word, as date and time come first: "<date> <time><zone> quit Orvane quit" gives
// "quit". Runs of spaces count as one gap.
std::optional<std::string> RollingLogFile::levelWord(std::string_view line) {
    int word = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ') ++at;
        if (at == line.size()) break;
        std::size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        if (++word == 3) return std::string(line.substr(at, end - at));
        at = end;
    }
    return std::nullopt;
}

// The clock is read and the text copied before queueing, so the line carries the time of the call
// and the views need not outlive it.
void RollingLogFile::append(std::string_view level, std::string_view message) {
    std::string line = maskedLine(now_(), level, message);
    queue_->async([this, line = std::move(line)] { write(line); });
}

void RollingLogFile::start(std::string_view launchLine) {
    Date date = now_();
    queue_->async([this, line = std::string(launchLine), date] { beginRun(line, date); });
}

bool RollingLogFile::startAndWait(std::string_view launchLine) { return startAndRecall(launchLine).previousQuitNormally; }

RollingLogFile::Recall RollingLogFile::startAndRecall(std::string_view launchLine) {
    Date date = now_();
    Recall recall;
    queue_->sync([&] { recall = beginRun(std::string(launchLine), date); });
    return recall;
}

// Any level other than "quit" makes the next start treat this run as unclean; "ended" also selects
// its own notice there.
void RollingLogFile::writeQuit(bool keptEverything) {
    std::string line = keptEverything
                           ? formatLine(now_(), "quit", "Orvane quit")
                           : formatLine(now_(), "ended", "Orvane quit without writing down the captures still to hang");
    queue_->sync([&] { write(line); });
}

// Goes through the queue so that the files are not read in the middle of a write or a rotation.
std::vector<std::string> RollingLogFile::recentLines(std::size_t count) {
    std::vector<std::string> lines;
    queue_->sync([&] { lines = lastLines(count); });
    return lines;
}

// With both files gone, the next start finds no lines and reports a normal quit.
void RollingLogFile::clear() {
    queue_->sync([&] {
        std::error_code ignored;
        std::filesystem::remove(url_, ignored);
        std::filesystem::remove(previousURL_, ignored);
    });
}

// Must run before the first append of a run: otherwise the last line is this run's own, and a
// clean quit before it goes unnoticed.
RollingLogFile::Recall RollingLogFile::beginRun(const std::string& launchLine, Date date) {
    auto lines = readLines(url_);
    if (lines.empty()) lines = readLines(previousURL_);
    const auto lastLevel = lines.empty() ? std::nullopt : levelWord(lines.back());
    Recall recall{date, lines.empty() || lastLevel == "quit", std::nullopt};
    if (!recall.previousQuitNormally) {
        // Looked up before anything is written, since a write may rotate the files and drop the
        // oldest start lines, and this run's own start must not be found.
        recall.uncleanSince = uncleanRunsStart();
        write(formatLine(date, "notice", lastLevel == "ended" ? unkeptEndNotice : uncleanEndNotice));
    }
    write(maskedLine(date, "start", launchLine));
    return recall;
}

// Back from the end over both files to the last quit line: the earliest start line after it.
std::optional<Date> RollingLogFile::uncleanRunsStart() const {
    // Previous file first, so the joined list runs from oldest to newest.
    auto lines = readLines(previousURL_);
    auto current = readLines(url_);
    lines.insert(lines.end(), current.begin(), current.end());
    std::optional<Date> since;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const auto level = levelWord(*line);
        if (level == "quit") break;
        if (level != "start") continue;
        // Each older start overwrites the newer one. For quit, start A, start B the walk sees B,
        // then A, and returns A.
        if (const auto date = lineDate(*line)) since = date;
    }
    return since;
}

std::optional<Date> RollingLogFile::lineDate(std::string_view line) {
    std::tm parts{};
    int used = 0;
    const std::string text(line.substr(0, 32));
    // %n stores the position after the seconds and is not counted in the result, so 6 means every
    // date part was read.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &used) != 6)
        return std::nullopt;
    long offset = 0;
    if (text.compare(used, 1, "Z") != 0) {
        // "+hhmm" or "-hhmm".
        const std::string_view zone = std::string_view(text).substr(static_cast<std::size_t>(used));
        auto digit = [&](std::size_t at) { return zone.size() > at && std::isdigit(static_cast<unsigned char>(zone[at])); };
        if (zone.empty() || (zone[0] != '+' && zone[0] != '-') || !digit(1) || !digit(2) || !digit(3) || !digit(4))
            return std::nullopt;
        // "+0530" gives 5 * 60 + 30 = 330 minutes, an offset of 19800 seconds.
        const long minutes = ((zone[1] - '0') * 10 + (zone[2] - '0')) * 60 + (zone[3] - '0') * 10 + (zone[4] - '0');
        offset = (zone[0] == '-' ? -60 : 60) * minutes;
    }
    // std::tm counts years from 1900 and months from 0.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    // timegm reads the parts as UTC, so the offset is taken off: 12:00+0200 becomes 10:00 UTC.
    return Date{static_cast<double>(::timegm(&parts) - offset)};
}

void RollingLogFile::write(const std::string& line) {
    std::string bytes = line + "\n";
    struct stat st {};
    // Rotates before the line would pass the limit. With a limit of 100 and 90 bytes stored, 10
    // more still fit and 11 rotate. A single line above the limit is still written, into the new
    // file.
    if (::stat(url_.c_str(), &st) == 0 && st.st_size + static_cast<std::int64_t>(bytes.size()) > maxBytes_) {
        std::error_code ignored;
        std::filesystem::remove(previousURL_, ignored);
        std::filesystem::rename(url_, previousURL_, ignored);
    }
    std::error_code ignored;
    // The folder is created on demand, at the first write or after it was removed.
    if (!std::filesystem::exists(url_, ignored)) std::filesystem::create_directories(url_.parent_path(), ignored);
    // Created owner-only: the log may hold what the user copied or where their files live.
    int fd = ::open(url_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    // When the file cannot be opened, the line is dropped.
    if (fd < 0) return;
    (void)!::write(fd, bytes.data(), bytes.size());
    ::close(fd);
}

// Reads the previous file only when the current one holds too few lines, then trims from the front
// so that the newest remain.
std::vector<std::string> RollingLogFile::lastLines(std::size_t count) const {
    auto lines = readLines(url_);
    if (lines.size() < count) {
        auto older = readLines(previousURL_);
        older.insert(older.end(), lines.begin(), lines.end());
        lines = std::move(older);
    }
    if (lines.size() > count) lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(count));
    return lines;
}

} // namespace orvane
