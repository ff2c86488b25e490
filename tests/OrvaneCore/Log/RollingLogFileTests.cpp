/*
 * Checks a log that keeps one current and one previous file, and that tells at the next start
 * whether the last run quit normally. Appends, starts and quits write dated lines; a start first
 * reads the last line left behind and may add a notice before its own line. The tests drive a
 * settable clock and prepare the files by hand to act out earlier runs. The time zone belongs to
 * the whole process, so tests that compare dates set it first.
 */
#include "OrvaneCore/Log/RollingLogFile.h"

#include "Support/ScratchFolder.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace orvane;
using orvane::testing::ScratchFolder;

namespace {

// Changing TZ has no sure effect on local time until tzset reads it again. The setting outlasts
// the test that made it.
void useZone(const char* tz) {
    ::setenv("TZ", tz, 1);
    ::tzset();
}

// Lines are split at line feeds alone, so a carriage return inside a line stays visible to the
// checks. A file that does not exist gives an empty list.
std::vector<std::string> fileLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The folders are made first because ofstream does not create them, and tests call this before the
// log has written anything.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Holds a log in its own scratch folder with a clock the test can move. The clock reads now
// through this, so the object must stay where it was built. Member order matters too: folder and
// now have to exist before file is made from them, and file is destroyed before the folder.
struct Log {
    explicit Log(std::int64_t cap = 262144, std::vector<std::string> homes = {})
        : file(std::make_unique<RollingLogFile>(folder / "Logs/Orvane/Orvane.log", cap, std::move(homes),
                                                [this] { return now; })) {}
    ScratchFolder folder;
    Date now{1'700'000'000}; // 2023-11-14 22:13:20 UTC
    std::unique_ptr<RollingLogFile> file;
    std::vector<std::string> lines() const { return fileLines(file->url()); }
};

} // namespace

TEST(RollingLogFile, FirstRunMakesAnOwnerOnlyFileWhoseFirstLineIsTheRunMarker) {
    useZone("UTC0");
    Log log;
    EXPECT_EQ(log.file->previousURL().filename(), "Orvane.old.log");
    // With no earlier file there is nothing to suggest a crash, so the start reports a clean end
    // and writes no notice.
    EXPECT_TRUE(log.file->startAndWait("Orvane 2.1 (215) on macOS 14.5"));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"2023-11-14 22:13:20Z start Orvane 2.1 (215) on macOS 14.5"});
    struct stat st {};
    ASSERT_EQ(::stat(log.file->url().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // 22:13:20 plus 61.9 seconds is 22:14:21.9; the fraction is dropped, not rounded up.
    log.now = log.now.adding(61.9);
    log.file->append("error", "disk full");
    log.file->writeQuit();
    EXPECT_EQ(log.lines().back(), "2023-11-14 22:14:21Z quit Orvane quit");
    EXPECT_EQ(log.lines()[1], "2023-11-14 22:14:21Z error disk full");
}

TEST(RollingLogFile, TimestampCarriesTheZoneOffset) {
    // In a POSIX TZ string the sign counts westwards, so "XYZ-2" is two hours ahead of UTC and
    // "ABC+5" five hours behind.
    useZone("XYZ-2");
    EXPECT_EQ(RollingLogFile::formatLine(Date{1'700'000'000}, "notice", "m"), "2023-11-15 00:13:20+0200 notice m");
    useZone("ABC+5");
    EXPECT_EQ(RollingLogFile::formatLine(Date{1'700'000'000}, "notice", "m"), "2023-11-14 17:13:20-0500 notice m");
    useZone("IST-5:30");
    EXPECT_EQ(RollingLogFile::formatLine(Date{0}, "x", ""), "1970-01-01 05:30:00+0530 x ");
}

TEST(RollingLogFile, AStartAfterAnyLastLineButQuitWritesTheNoticeFirst) {
    useZone("UTC0");
    struct Case { const char* current; const char* previous; bool clean; };
    // The last line that is not empty decides, and the current file goes before the previous one:
    // an error there outweighs an older quit. A line without a third word has no level and so
    // counts as an unclean end.
    const Case cases[] = {
        {"2023-11-14 10:00:00Z quit Orvane quit\n", nullptr, true},
        {"2023-11-14 10:00:00Z start Orvane 1\n", nullptr, false},
        {"2023-11-14 10:00:00Z notice something\n\n", nullptr, false},
        {"2023-11-14 10:00:00Z error failed\n", "2023-11-14 09:00:00Z quit Orvane quit\n", false},
        {"two words\n", nullptr, false},
        {"", "2023-11-14 09:00:00Z quit Orvane quit\n", true},   // empty current file: the previous decides
        {nullptr, "2023-11-14 09:00:00Z error boom\n", false},     // no current file: the previous decides
        {nullptr, nullptr, true},
    };
    for (const auto& c : cases) {
        Log log;
        if (c.current) writeFile(log.file->url(), c.current);
        if (c.previous) writeFile(log.file->previousURL(), c.previous);
        EXPECT_EQ(log.file->startAndWait("Orvane 1"), c.clean) << (c.current ? c.current : "-");
        auto lines = log.lines();
        ASSERT_GE(lines.size(), 1u);
        EXPECT_EQ(lines.back(), "2023-11-14 22:13:20Z start Orvane 1");
        // The size check comes first because size() - 2 would wrap around on a list of one line.
        bool noticed = lines.size() >= 2 && lines[lines.size() - 2] ==
                                                "2023-11-14 22:13:20Z notice The previous run did not quit normally "
                                                "(crash, force quit or power loss)";
        EXPECT_EQ(noticed, !c.clean) << (c.current ? c.current : "-");
    }
}

TEST(RollingLogFile, AnUncleanEndRecallsTheStartOfTheFirstRunSinceTheLastCleanQuit) {
    useZone("UTC0");
    struct Case { const char* name; const char* previous; const char* current; bool clean; std::optional<double> since; };
    // 1'699'959'605 is 11:00:05 on that day. After two crashes in a row it is still the first
    // start since the last quit that counts, not the one at 12:00:00, so the look back covers both
    // runs. The search goes on into the previous file, and with no start line in either there is
    // no date to give.
    const Case cases[] = {
        {"clean", nullptr, "2023-11-14 10:00:00Z start A\n2023-11-14 11:00:00Z quit Orvane quit\n", true, std::nullopt},
        {"one crash", nullptr, "2023-11-14 10:00:00Z quit Orvane quit\n2023-11-14 11:00:05Z start A\n2023-11-14 11:30:00Z notice x\n",
         false, 1'699'959'605},
        {"crash after crash", nullptr,
         "2023-11-14 10:00:00Z quit Orvane quit\n2023-11-14 11:00:05Z start A\n"
         "2023-11-14 12:00:00Z notice The previous run did not quit normally\n2023-11-14 12:00:00Z start A\n",
         false, 1'699'959'605},
        {"start in the previous file", "2023-11-14 11:00:05Z start A\n", "2023-11-14 11:30:00Z error x\n", false, 1'699'959'605},
        {"no start line left", nullptr, "2023-11-14 11:30:00Z error x\n", false, std::nullopt},
    };
    for (const auto& c : cases) {
        Log log;
        if (c.previous) writeFile(log.file->previousURL(), c.previous);
        writeFile(log.file->url(), c.current);
        const auto recall = log.file->startAndRecall("Orvane 1");
        EXPECT_EQ(recall.startedAt, log.now) << c.name;
        EXPECT_EQ(recall.previousQuitNormally, c.clean) << c.name;
        EXPECT_EQ(recall.uncleanSince, c.since ? std::optional(Date{*c.since}) : std::nullopt) << c.name;
    }
}

// A quit that could not write down the captures still to hang ends with its own line: the next
// start looks back over that run as after a crash, and says why rather than blaming a crash.
TEST(RollingLogFile, AQuitThatKeptNotEverythingIsLookedBackOnAsSuchAndSaidSo) {
    useZone("UTC0");
    Log log;
    log.file->startAndWait("Orvane 1");
    log.now = log.now.adding(60);
    // Passing false writes the level "ended" in place of "quit", which is what the next start
    // tells apart.
    log.file->writeQuit(false);
    EXPECT_EQ(log.lines().back(), "2023-11-14 22:14:20Z ended Orvane quit without writing down the captures still to hang");
    log.now = log.now.adding(60);
    const auto recall = log.file->startAndRecall("Orvane 1");
    EXPECT_FALSE(recall.previousQuitNormally);
    EXPECT_EQ(recall.uncleanSince, Date{1'700'000'000});
    const auto lines = log.lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "2023-11-14 22:15:20Z notice The previous run quit but could not write down "
                                       "the captures still to hang: this start looks for them as after a crash");
    // The usual crash notice must not appear beside the special one, so whole lines with that text
    // are counted and none may be found.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("2023-11-14 22:15:20Z notice ") +
                                                         std::string(RollingLogFile::uncleanEndNotice)),
              0);
}

TEST(RollingLogFile, ALinesDateIsReadBackWithItsZone) {
    for (const char* zone : {"UTC0", "XYZ-2", "ABC+5", "IST-5:30"}) {
        useZone(zone);
        // Lines hold whole seconds, so the extra 0.75 is lost and the date read back is the second
        // it fell in.
        const auto line = RollingLogFile::formatLine(Date{1'700'000'000.75}, "start", "Orvane");
        EXPECT_EQ(RollingLogFile::lineDate(line), Date{1'700'000'000}) << line;
    }
    // The rejected forms include a date without a zone, an offset without minutes, and a date that
    // does not open the line.
    for (const char* bad : {"", "two words", "2023-11-14 10:00:00", "2023-11-14 10:00:00+02 start", "x 2023-11-14 10:00:00Z"})
        EXPECT_EQ(RollingLogFile::lineDate(bad), std::nullopt) << bad;
}

TEST(RollingLogFile, RollsToThePreviousFileBeforeALineWouldPassTheCap) {
    useZone("UTC0");
    Log log;
    // Ten bytes below the cap leaves no room for the next line, so the roll has to come before it
    // is written.
    const std::string filler(262144 - 10, 'x');
    writeFile(log.file->url(), filler);
    writeFile(log.file->previousURL(), "an older previous file\n");
    log.file->append("notice", "1"); // 29 bytes: past the cap
    // What matters is the call, not the lines it returns: it comes after the append and before the
    // files are read directly.
    log.file->recentLines(1);
    // The full file has taken the place of the older previous one, whose text is gone.
    EXPECT_EQ(std::filesystem::file_size(log.file->previousURL()), filler.size());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"2023-11-14 22:13:20Z notice 1"});

    // A line that fits exactly stays; a single line longer than the cap gets a fresh file of its own.
    Log small(60);
    small.file->append("notice", "0123456789012345678"); // 48 bytes with its line feed
    small.file->append("e", "");                          // 23 more: 71 > 60, rolls
    // The 128-byte line passes the cap of 60 by itself, yet it is written whole. This second roll
    // replaces the previous file again, so the "0123456789012345678" line is lost and the "e" line
    // is what remains there.
    small.file->append("notice", std::string(100, 'y'));
    small.file->recentLines(1);
    EXPECT_EQ(small.lines().size(), 1u);
    EXPECT_EQ(small.lines()[0].size(), 128u);
    EXPECT_EQ(fileLines(small.file->previousURL()), std::vector<std::string>{"2023-11-14 22:13:20Z e "});
}

TEST(RollingLogFile, MasksHomesLongestFirstAndFlattensLineBreaks) {
    useZone("UTC0");
    // The longest entry has to go first, or "al" would turn "/home/al" into "/home/~". Matches
    // inside words count as well, so "normal" becomes "norm~", but the one-letter "x" is left
    // alone. A "\r\n" pair or a line feed becomes one space, while a lone carriage return stays.
    Log log(262144, {"al", "x", "/home/al", "Orvane"});
    log.file->append("notice", "saved /home/al/Pictures/a.png\r\nfor al\nnormal x\rend");
    log.file->startAndWait("Orvane 1 on /home/al");
    log.file->writeQuit();
    // Masking applies to text handed in by the caller, such as the start line. The log's own
    // sentences keep "normally" and "Orvane quit" although both contain a listed entry.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "2023-11-14 22:13:20Z notice saved ~/Pictures/a.png for ~ norm~ x\rend",
                               "2023-11-14 22:13:20Z notice The previous run did not quit normally (crash, "
                               "force quit or power loss)",
                               "2023-11-14 22:13:20Z start ~ 1 on ~",
                               "2023-11-14 22:13:20Z quit Orvane quit",
                           }));
    EXPECT_EQ(log.file->scrub("/home/al/x"), "~/x");
}

TEST(RollingLogFile, RecentLinesReachIntoThePreviousFileAndSkipEmptyLines) {
    std::string previous, current;
    for (int i = 0; i < 100; ++i) previous += "p " + std::to_string(i) + "\n\n";
    for (int i = 0; i < 10; ++i) current += "c " + std::to_string(i) + "\n";
    Log log;
    writeFile(log.file->previousURL(), previous);
    writeFile(log.file->url(), current + "bad \xff byte\n");
    // The current file holds 11 lines, so 30 of the 41 come from the previous one: "p 70" to "p
    // 99". The invalid byte \xff comes back as the UTF-8 replacement character.
    auto lines = log.file->recentLines(41);
    ASSERT_EQ(lines.size(), 41u);
    EXPECT_EQ(lines.front(), "p 70");
    EXPECT_EQ(lines[30], "c 0");
    EXPECT_EQ(lines.back(), "bad \xEF\xBF\xBD byte");
    EXPECT_EQ(log.file->recentLines(2).size(), 2u);

    log.file->clear();
    EXPECT_FALSE(std::filesystem::exists(log.file->url()) || std::filesystem::exists(log.file->previousURL()));
    EXPECT_TRUE(log.file->recentLines(5).empty());
}

TEST(RollingLogFile, LevelWordIsTheThirdWord) {
    EXPECT_EQ(RollingLogFile::levelWord("2023-11-14 22:13:20Z quit Orvane quit"), "quit");
    // Runs of spaces separate words once, and spaces at either end add no empty word, so "a b   "
    // still has just two.
    EXPECT_EQ(RollingLogFile::levelWord("a   b  c d"), "c");
    EXPECT_EQ(RollingLogFile::levelWord("  a b c"), "c");
    EXPECT_EQ(RollingLogFile::levelWord("a b"), std::nullopt);
    EXPECT_EQ(RollingLogFile::levelWord("a b   "), std::nullopt);
    EXPECT_EQ(RollingLogFile::levelWord(""), std::nullopt);
}

TEST(RollingLogFile, UnwritableFolderDropsLinesWithoutFailing) {
    ScratchFolder folder;
    // An ordinary file sits where the folder would have to be, so the log file cannot be created.
    // The calls must still return, and with no earlier lines to read the start reports a clean
    // end.
    writeFile(folder / "blocked", "a file where the log folder should be");
    RollingLogFile log(folder / "blocked/Orvane.log", 1000, {}, [] { return Date{0}; });
    log.append("notice", "lost");
    EXPECT_TRUE(log.startAndWait("Orvane"));
    log.writeQuit();
    EXPECT_TRUE(log.recentLines(3).empty());
}
