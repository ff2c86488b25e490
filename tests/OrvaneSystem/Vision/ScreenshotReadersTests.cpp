#include "OrvaneSystem/Vision/ScreenshotReaders.h"

#include "OrvaneSystem/Vision/ReaderMessages.h"
#include "OrvaneSystem/Vision/VisionAnalyzer.h"
#include "Support/ScratchFolder.h"

#include "OrvaneSystem/GuiApplication.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

using namespace orvane;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const fs::path realReader = ORVANE_READER;

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// This process's children that are still processes (zombies included), with their niceness.
std::vector<std::pair<pid_t, int>> children() {
    std::vector<std::pair<pid_t, int>> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (!std::all_of(name.begin(), name.end(), ::isdigit)) continue;
        const std::string stat = readAll(entry.path() / "stat");
        const auto close = stat.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream fields(stat.substr(close + 2));
        std::string state;
        long parent = 0;
        std::string skip;
        fields >> state >> parent;
        if (parent != ::getpid()) continue;
        // After the parent: 14 more fields to the niceness.
        for (int i = 0; i < 14; ++i) fields >> skip;
        int nice = 0;
        fields >> nice;
        found.emplace_back(std::stoi(name), nice);
    }
    return found;
}

bool noChildrenWithin(std::chrono::milliseconds time) {
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (!children().empty()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

class ScreenshotReadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_regular_file(realReader)) << realReader;
        std::ofstream(folder / "Notes.txt") << "not an image";
    }

    fs::path textShot() {
        test::ensureGuiApplication();
        static int family = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        EXPECT_GE(family, 0) << "fonts-dejavu-core is missing";
        QImage image(700, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font(QFontDatabase::applicationFontFamilies(family).value(0));
        font.setPixelSize(40);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(10, 75, "Receipt 8842 paid");
        painter.end();
        const fs::path file = folder / "Receipt.png";
        image.save(QString::fromStdString(file.string()));
        return file;
    }

    // A reader that misbehaves as `firstStart` says the first time it is started and is the real
    // reader after that.
    fs::path misbehaving(const std::string& firstStart) {
        const fs::path script = folder / "reader.sh";
        std::ofstream(script) << "#!/bin/sh\n"
                              << "if [ ! -e '" << (folder / "started").string() << "' ]; then\n"
                              << "  touch '" << (folder / "started").string() << "'\n"
                              << "  " << firstStart << "\n"
                              << "fi\n"
                              << "exec '" << realReader.string() << "'\n";
        fs::permissions(script, fs::perms::owner_all);
        return script;
    }

    // The corrupt-file answer only the real reader gives: it took the request and answered.
    static void expectTheReaderAnswers(ScreenshotReaders& readers, const fs::path& notAnImage) {
        try {
            readers.analyze(notAnImage, LanternID::make(), 4096, 1);
            ADD_FAILURE() << "a text file was analysed";
        } catch (const VisionAnalyzerError& error) {
            EXPECT_EQ(error.kind(), VisionAnalyzerErrorKind::fileReadCorruptFile) << error.what();
            EXPECT_EQ(std::string(error.what()).rfind("The file could not be read as an image.", 0), 0u) << error.what();
        }
    }

    orvane::testing::ScratchFolder folder;
};

} // namespace

TEST_F(ScreenshotReadersTest, AReaderReadsTheTextKeepsWarmAtTheReadingPriorityAndEndsWhenClosed) {
    ScreenshotReaders readers(realReader);
    const fs::path shot = textShot();
    const LanternID id = LanternID::make();
    const LanternAnalysis analysis = readers.analyze(shot, id, 4096, 2);
    EXPECT_EQ(analysis.lanternID, id);
    EXPECT_NE(analysis.text().find("8842"), std::string::npos) << analysis.text();
    // Its failures are the analyzer's own, kind and words, and leave the reader warm for the next.
    expectTheReaderAnswers(readers, folder / "Notes.txt");
    EXPECT_EQ(readers.analyze(shot, LanternID::make(), 4096, 2).text(), analysis.text());
    EXPECT_EQ(readers.running(), 1);

    const auto alive = children();
    ASSERT_EQ(alive.size(), 1u);
    EXPECT_EQ(alive[0].second, std::min(::getpriority(PRIO_PROCESS, 0) + 5, 19)) << "the reader outranks nothing";
    // A decoder that asks for gigabytes meets the reader's ceiling, far above what a page takes.
    const std::string limits = readAll(fs::path("/proc") / std::to_string(alive[0].first) / "limits");
    const auto line = limits.find("Max address space");
    ASSERT_NE(line, std::string::npos);
    std::istringstream ceiling(limits.substr(line + std::string("Max address space").size()));
    std::string soft;
    ceiling >> soft;
#ifndef ORVANE_SANITIZED
    ASSERT_NE(soft, "unlimited");
    const std::string status = readAll(fs::path("/proc") / std::to_string(alive[0].first) / "status");
    const auto peak = status.find("VmPeak:");
    ASSERT_NE(peak, std::string::npos);
    EXPECT_LT(std::stoull(status.substr(peak + 7)) * 1024 * 2, std::stoull(soft)) << status.substr(peak, 30);
#endif

    readers.closeIdle();
    EXPECT_EQ(readers.running(), 0);
    EXPECT_TRUE(noChildrenWithin(ScreenshotReaders::endingTime + 1s)) << "the reader outlived the reading";
}

TEST_F(ScreenshotReadersTest, AReaderThatFailsIsKilledTheAnalysisFailsAndTheNextStartsAFreshOne) {
    const fs::path otherAnswer = folder / "other.bin";
    const std::string other = ReaderMessages::encodeAnalysis(LanternAnalysis{LanternID::make(), {}, {}, {}, {}});
    std::ofstream(otherAnswer) << ReaderMessages::lengthPrefix(other.size()) << other;
    struct Case {
        std::string name;
        std::string firstStart;
        std::string failure;
    };
    // A reader that ends at once may do so before or after it took the request, as the machine's load
    // has it: the cause is what the message must tell.
    const std::vector<Case> cases = {
        {"dies mid-answer", R"(printf '\100\000\000\000A{"lanternID"'; exit 3)", "(exit status 3)"},
        {"crashes", "kill -SEGV $$", "(signal 11)"},
        {"never answers", "exec sleep 60", "gave no answer within 2 s and was stopped"},
        {"answers garbage", R"(printf '\005\000\000\000hello'; exec sleep 60)", "not an analysis"},
        {"announces a huge answer", R"(printf '\377\377\377\377'; exec sleep 60)", "not an analysis"},
        {"answers for another screenshot", "cat '" + otherAnswer.string() + "'; exec sleep 60", "not an analysis"},
        {"ends at once", "exit 0", "the screenshot reader"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(folder / "started");
        ScreenshotReaders readers(misbehaving(c.firstStart), 2s);
        const auto began = std::chrono::steady_clock::now();
        try {
            readers.analyze(folder / "Notes.txt", LanternID::make(), 4096, 1);
            ADD_FAILURE() << "no failure";
        } catch (const VisionAnalyzerError& error) {
            EXPECT_EQ(error.kind(), VisionAnalyzerErrorKind::textRecognitionFailed);
            EXPECT_NE(std::string(error.what()).find(c.failure), std::string::npos) << error.what();
        }
        EXPECT_LT(std::chrono::steady_clock::now() - began, 5s) << "the wait is bounded";
        EXPECT_EQ(readers.running(), 0) << "the failed reader is gone";
        expectTheReaderAnswers(readers, folder / "Notes.txt");
        EXPECT_EQ(readers.running(), 1);
        readers.closeIdle();
        EXPECT_TRUE(noChildrenWithin(ScreenshotReaders::endingTime + 1s));
    }
}

TEST_F(ScreenshotReadersTest, AWaitingReaderThatDiedIsReplacedRatherThanFailingThePage) {
    ScreenshotReaders readers(realReader);
    expectTheReaderAnswers(readers, folder / "Notes.txt");
    const auto alive = children();
    ASSERT_EQ(alive.size(), 1u);
    // Out of memory, say, between two captures.
    ::kill(alive[0].first, SIGKILL);
    std::this_thread::sleep_for(100ms);
    expectTheReaderAnswers(readers, folder / "Notes.txt");
    EXPECT_EQ(readers.running(), 1);
    const auto now = children();
    ASSERT_EQ(now.size(), 1u) << "the dead reader was waited for";
    EXPECT_NE(now[0].first, alive[0].first);
}

TEST_F(ScreenshotReadersTest, AReaderThatCannotBeStartedMakesTheAnalysisFailNeverEmpty) {
    for (const fs::path& program : {folder / "missing" / "orvane-reader", fs::path("orvane-reader"), folder.path()}) {
        SCOPED_TRACE(program.string());
        ScreenshotReaders readers(program);
        EXPECT_THROW(readers.analyze(folder / "Notes.txt", LanternID::make(), 4096, 1), VisionAnalyzerError);
        EXPECT_EQ(readers.running(), 0);
    }
}

TEST_F(ScreenshotReadersTest, AnalysesAtOnceHaveAReaderEachAndThoseReadingEndOnceDone) {
    // Slow to start, so the two analyses overlap.
    const fs::path script = folder / "slow.sh";
    std::ofstream(script) << "#!/bin/sh\nsleep 1\nexec '" << realReader.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    ScreenshotReaders slow(script, 30s);
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i)
        threads.emplace_back([&] { expectTheReaderAnswers(slow, folder / "Notes.txt"); });
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(slow.running(), 2);
    // Reading stops while both read: each ends as it is done.
    slow.closeIdle();
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(slow.running(), 0);
    EXPECT_TRUE(noChildrenWithin(ScreenshotReaders::endingTime + 1s));
}

TEST(ReaderMessages, RequestsAndAnswersComeBackAsTheyWereSent) {
    const ReaderMessages::Request request{fs::path("/home/ann/Shots/Screen shot\n2024.png"), LanternID::make(), 2048, 3};
    EXPECT_EQ(ReaderMessages::decodeRequest(ReaderMessages::encode(request)), request);
    const std::string encoded = ReaderMessages::encode(request);
    for (std::size_t cut : {std::size_t(0), std::size_t(7), std::size_t(12 + 36)})
        EXPECT_FALSE(ReaderMessages::decodeRequest(std::string_view(encoded).substr(0, cut))) << cut;

    const auto failure = ReaderMessages::decodeAnswer(
        ReaderMessages::encodeFailure(VisionAnalyzerErrorKind::fileReadCorruptFile, "The file could not be read."));
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->analysis);
    EXPECT_EQ(failure->errorKind, VisionAnalyzerErrorKind::fileReadCorruptFile);
    EXPECT_EQ(failure->errorMessage, "The file could not be read.");
    for (const std::string garbage : {std::string(), std::string("A{"), std::string("E"), std::string("E\x07why"), std::string("hello")})
        EXPECT_FALSE(ReaderMessages::decodeAnswer(garbage)) << garbage;
}

// The face search over a screenshot leaves its scaled copies (tens of MiB) in the cascade: kept while
// the pages of a burst follow one another, they go once a reader waits for its next page, so an idle
// reader holds little more than its text engines.
// A full screen of code in a terminal's font is read twice, the second time enlarged about three
// times on both engines: what the reader peaks at reading it, the libraries of the engines
// included, and what it keeps right after, when only the engines are to stay.
TEST_F(ScreenshotReadersTest, AReaderReadingAScreenOfCodePeaksWithinItsBoundAndKeepsOnlyItsEngines) {
    test::ensureGuiApplication();
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(QColor("#1e1e1e"));
    QPainter painter(&image);
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor("#d4d4d4"));
    for (int row = 0; row < 60; ++row)
        painter.drawText(8, 17 + row * 17,
                         QString("    if (count_%1 > limit) { total += weights[%1] * 0.5; } // line %1").arg(row));
    painter.end();
    const fs::path shot = folder / "Code.png";
    ASSERT_TRUE(image.save(QString::fromStdString(shot.string())));

    ScreenshotReaders readers(realReader);
    const std::string text = readers.analyze(shot, LanternID::make(), 4096, 2).text();
    EXPECT_NE(text.find("weights[12]"), std::string::npos) << text;
    const auto alive = children();
    ASSERT_EQ(alive.size(), 1u);
    const std::string status = readAll(fs::path("/proc") / std::to_string(alive[0].first) / "status");
    const auto mib = [&](const std::string& field) {
        const auto at = status.find(field + ":");
        return at == std::string::npos ? 0ull : std::stoull(status.substr(at + field.size() + 1)) / 1024;
    };
    // Reached: 214-220 MiB, of which some 55 are libraries; 250 while the face search kept the
    // integral images of its page through the text's reading.
    EXPECT_LE(mib("VmHWM"), 235u) << "the reader peaked at " << mib("VmHWM") << " MiB";
    // Two engines' models are some 26 MiB each; the page's copies, its labels and the face search's
    // images are gone. Reached: 74 MiB; 108 with the face search's images.
    EXPECT_LE(mib("RssAnon"), 90u) << "the reader kept " << mib("RssAnon") << " MiB after the page";
    readers.closeIdle();
    EXPECT_TRUE(noChildrenWithin(ScreenshotReaders::endingTime + 1s));
}

// Waiting longer, it lets its text engines go too, and loads them again for the next page.
TEST_F(ScreenshotReadersTest, AReaderIdleLongerLetsItsTextEnginesGoAndReadsTheNextPageAsBefore) {
    ScreenshotReaders readers(realReader);
    const fs::path shot = textShot();
    // The reader started for the page has it from the application's environment.
    ::setenv("ORVANE_READER_ENGINE_IDLE_MS", "300", 1);
    const std::string text = readers.analyze(shot, LanternID::make(), 4096, 2).text();
    ::unsetenv("ORVANE_READER_ENGINE_IDLE_MS");
    EXPECT_NE(text.find("8842"), std::string::npos) << text;
    const auto alive = children();
    ASSERT_EQ(alive.size(), 1u);
    const fs::path status = fs::path("/proc") / std::to_string(alive[0].first) / "status";
    const auto anonymousMiB = [&] {
        const std::string lines = readAll(status);
        const auto at = lines.find("RssAnon:");
        return at == std::string::npos ? 0ull : std::stoull(lines.substr(at + 8)) / 1024;
    };
    // An engine's models alone are some 26 MiB; once they go the reader holds little more than its
    // libraries.
    const auto reading = anonymousMiB();
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while ((anonymousMiB() + 20 > reading || anonymousMiB() > 16) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    EXPECT_LE(anonymousMiB() + 20, reading) << "the idle reader kept " << anonymousMiB() << " of " << reading << " MiB";
    EXPECT_LE(anonymousMiB(), 16u) << "the idle reader kept " << anonymousMiB() << " MiB";
    EXPECT_EQ(readers.analyze(shot, LanternID::make(), 4096, 2).text(), text);
    EXPECT_EQ(children().size(), 1u) << "the same reader read the next page";
    readers.closeIdle();
    EXPECT_TRUE(noChildrenWithin(ScreenshotReaders::endingTime + 1s));
}
