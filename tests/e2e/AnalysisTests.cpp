// The running hub reads what lands on the strip: recognised text, titles and the desktop's search.
#include "e2e/StripWorld.h"
#include <sstream>
#include "FakeModelServer.h"

using namespace orvane::e2e;

namespace {

std::string lanternID(const HubWorld& w, const fs::path& file) {
    const auto found = w.lantern(file, "id");
    return found.empty() ? "" : found.front();
}

std::vector<std::string> summary(const HubWorld& w, const fs::path& file) {
    return rows(w.database(), "SELECT title, generated_by FROM lantern_summary WHERE lantern_id = '" + lanternID(w, file) + "'");
}

std::string spotlightItems(const HubWorld& w) { return readFile(w.world.support() / "Spotlight" / "Orvane.json"); }

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

} // namespace

// Some screenshot tools make the file, close it empty, and fill it in place a moment later: it
// hangs once, with the picture and the text it ends up with.
TEST(Analysis, AScreenshotMadeEmptyAndFilledInPlaceHangsOnceWithItsText) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    const auto shot = w.screenshots() / "Filled in place.png";
    writeBytes(shot, "");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    writeTextImage(shot, {"Delivery note 4711"});
    ASSERT_TRUE(w.hangs(shot));
    const std::string id = lanternID(w, shot);
    std::vector<std::string> text;
    EXPECT_TRUE(waitUntil([&] {
        text = rows(w.database(), "SELECT text FROM analysis WHERE lantern_id = '" + id + "'");
        return !text.empty();
    }, std::chrono::seconds(40)));
    ASSERT_EQ(text.size(), 1u);
    EXPECT_NE(text[0].find("4711"), std::string::npos) << text[0];
    EXPECT_EQ(w.lantern(shot).size(), 1u);
    EXPECT_FALSE(w.logHas("Could not analyse Filled in place.png"));
}

TEST(Analysis, AnImageWithTextIsReadTitledAndOfferedToTheDesktopSearch) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    const auto invoice = w.screenshots() / "Invoice.png";
    writeTextImage(invoice, {"Quarterly invoice 2024"});
    ASSERT_TRUE(w.hangs(invoice));
    const std::string id = lanternID(w, invoice);

    ASSERT_TRUE(waitUntil([&] { return summary(w, invoice).size() == 1; }, std::chrono::seconds(40)));
    const auto text = rows(w.database(), "SELECT text FROM analysis WHERE lantern_id = '" + id + "'");
    ASSERT_EQ(text.size(), 1u);
    for (const char* word : {"Quarterly", "invoice", "2024"}) EXPECT_NE(text[0].find(word), std::string::npos) << text[0];
    EXPECT_EQ(summary(w, invoice).front().substr(summary(w, invoice).front().rfind('|')), "|text");

    // One item for the desktop's search, which finds it by a word of its text.
    ASSERT_TRUE(waitUntil([&] { return spotlightItems(w).find("invoice") != std::string::npos; }));
    const auto found = [&](const std::string& word) {
        Process search({"sh", "-c",
                        "gdbus call --session --dest app.orvane.Orvane.SearchProvider --object-path "
                        "/app/orvane/Orvane/SearchProvider --method org.gnome.Shell.SearchProvider2.GetInitialResultSet "
                        "\"['$1']\" | grep -q -- \"$0\"",
                        id, word});
        return search.wait() == 0;
    };
    EXPECT_TRUE(found("invoice"));
    EXPECT_FALSE(found("receipt"));
    // Every folder Orvane has made so far, the desktop search's among them, is its owner's alone.
    for (const fs::path& top : {w.world.support(), w.home() / "cache" / "Orvane", w.home() / "state" / "Orvane"}) {
        EXPECT_EQ(fs::status(top).permissions() & fs::perms::all, fs::perms::owner_all) << top;
        for (const auto& entry : fs::recursive_directory_iterator(top))
            if (entry.is_directory() && !entry.is_symlink())
                EXPECT_EQ(entry.status().permissions() & fs::perms::all, fs::perms::owner_all) << entry.path();
    }
    // The strip's own search takes the same words from a link: its field holds them and its
    // Images tab counts the one capture they match. A search opened while the strip only peeks
    // at the new capture ends with the peek, so the peek goes first.
    StripScreen screen;
    ASSERT_TRUE(waitUntil([&] { return !screen.panelShown(); }));
    Process command(orvaneCommand({"orvane://search?q=invoice"}));
    EXPECT_EQ(command.wait(), 0);
    EXPECT_FALSE(w.logHas("Unknown URL command"));
    std::string controls;
    EXPECT_TRUE(waitUntil([&] {
        const auto bar = screen.controls();
        if (bar.size() != 1) return false;
        controls = textIn(screen.grab("analysis-search"), bar.front(), "analysis-search-controls");
        return controls.find("invoice") != std::string::npos && controls.find("Images 1") != std::string::npos;
    })) << controls;

    // Read once: a second run finds it analysed and leaves its row as it was.
    const auto before = rows(w.database(), "SELECT rowid FROM analysis WHERE lantern_id = '" + id + "'");
    app->signal(SIGTERM);
    ASSERT_EQ(app->wait(), 0);
    auto again = w.start();
    ASSERT_TRUE(again);
    // A capture of this run is read after anything the start offered, so once it has its analysis
    // the earlier one would have been read again too.
    const auto next = w.screenshots() / "Next.png";
    writeTextImage(next, {"Delivery note 17"});
    ASSERT_TRUE(w.hangs(next));
    ASSERT_TRUE(waitUntil([&] { return !rows(w.database(), "SELECT rowid FROM analysis WHERE lantern_id = '" + lanternID(w, next) + "'").empty(); },
                          std::chrono::seconds(40)));
    EXPECT_EQ(rows(w.database(), "SELECT rowid FROM analysis WHERE lantern_id = '" + id + "'"), before);
}

TEST(Analysis, TheModelTitlesACaptureAndAnAnswerOutsideItsSchemaIsRejected) {
    orvane::test::FakeModelServer model;
    model.answerContent(R"({"title":"Invoice for the first quarter","description":"An invoice dated 2024."})");
    HubWorld w("languageModelAddress=" + model.address() + "\nlanguageModelName=test-model\n");
    auto app = w.start();
    ASSERT_TRUE(app);

    const auto first = w.screenshots() / "First.png";
    writeTextImage(first, {"Quarterly invoice 2024"});
    ASSERT_TRUE(w.hangs(first));
    ASSERT_TRUE(waitUntil([&] { return summary(w, first).size() == 1; }, std::chrono::seconds(40)));
    EXPECT_EQ(summary(w, first).front(), "Invoice for the first quarter|model");
    const auto requests = model.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_NE(requests.back().find("You name screenshots for a personal screenshot shelf."), std::string::npos)
        << requests.back();
    EXPECT_NE(requests.back().find("Quarterly invoice 2024"), std::string::npos) << requests.back();
    EXPECT_NE(requests.back().find("test-model"), std::string::npos);

    // A reply that is not the asked-for object is not used: the title comes from the text.
    model.answerContent(R"({"headline":"Something else"})");
    const auto second = w.screenshots() / "Second.png";
    writeTextImage(second, {"Delivery note 17"});
    ASSERT_TRUE(w.hangs(second));
    ASSERT_TRUE(waitUntil([&] { return summary(w, second).size() == 1; }, std::chrono::seconds(40)));
    EXPECT_EQ(summary(w, second).front().substr(summary(w, second).front().rfind('|')), "|text");
    EXPECT_EQ(occurrences(spotlightItems(w), "Something else"), 0u);

    // The privacy report's record knows of the model's server.
    const std::string log = readFile(w.world.support() / "network-log.json");
    EXPECT_NE(log.find(R"("host":"127.0.0.1","purpose":"languageModel")"), std::string::npos) << log;
}

TEST(Analysis, VideosFilesAndPrivateCapturesGetNoTextTitleOrSearchItem) {
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);

    // A document dropped on the strip hangs as a file, kept pinned in the application's own folder.
    writeBytes(w.home() / "notes.pdf", "%PDF-1.4\n%%EOF\n");
    ASSERT_TRUE(dropOnStrip(w.home(), {w.home() / "notes.pdf"}));
    const auto document = w.world.support() / "Pinned" / "notes.pdf";
    const auto video = w.screenshots() / "Recording.mp4";
    writeBytes(video, std::string(4096, '\0'));
    // Text that holds a card number makes its capture private.
    const auto card = w.screenshots() / "Card.png";
    writeTextImage(card, {"Card 4111 1111 1111 1111", "Expires 12/29"});
    ASSERT_TRUE(w.hangs(video));
    ASSERT_TRUE(w.hangs(document));
    EXPECT_EQ(w.lantern(document, "kind, source"), std::vector<std::string>{"file|shelf"});
    ASSERT_TRUE(w.hangs(card));

    // A capture with text after them is read and titled; by then the earlier ones were offered too.
    const auto later = w.screenshots() / "Later.png";
    writeTextImage(later, {"Quarterly invoice 2024"});
    ASSERT_TRUE(w.hangs(later));
    ASSERT_TRUE(waitUntil([&] { return summary(w, later).size() == 1; }, std::chrono::seconds(60)));
    ASSERT_TRUE(waitUntil([&] { return w.lantern(card, "private_at IS NOT NULL") == std::vector<std::string>{"1"}; }));

    for (const auto& file : {video, document})
        EXPECT_TRUE(rows(w.database(), "SELECT rowid FROM analysis WHERE lantern_id = '" + lanternID(w, file) + "'").empty())
            << file;
    EXPECT_TRUE(summary(w, card).empty());
    const std::string items = spotlightItems(w);
    EXPECT_EQ(items.find(lanternID(w, card)), std::string::npos);
    EXPECT_EQ(items.find("4111"), std::string::npos);
}

// The engines' libraries never come into the application for screenshots: a reader process beside
// it reads their text, and ends once reading has been idle for a while (here two seconds), so what
// the engines hold goes with it.
TEST(Analysis, ScreenshotsAreReadInAReaderThatEndsWhenReadingStopsNotInTheApplication) {
    ::setenv("ORVANE_ENGINE_IDLE_MS", "2000", 1);
    HubWorld w;
    auto app = startEmpty();
    ::unsetenv("ORVANE_ENGINE_IDLE_MS");
    ASSERT_TRUE(app);
    const auto mapped = [&](const std::string& library) {
        return readFile(fs::path("/proc") / std::to_string(app->pid()) / "maps").find(library) != std::string::npos;
    };
    // The application's children that are readers.
    const auto readers = [&] {
        int found = 0;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::string stat = readFile(entry.path() / "stat");
            const auto close = stat.rfind(')');
            if (close == std::string::npos || stat.find("(orvane-reader)") == std::string::npos) continue;
            std::istringstream fields(stat.substr(close + 2));
            std::string state;
            long parent = 0;
            fields >> state >> parent;
            if (parent == app->pid()) ++found;
        }
        return found;
    };
    const std::vector<std::string> engines = {"liborvane-engines.so", "libtesseract", "libavcodec", "libavformat",
                                              "libZXing", "libopencv_objdetect", "libopencv_img_hash"};
    // What the start leaves for later has had its time.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    for (const auto& library : engines) EXPECT_FALSE(mapped(library)) << library << " is loaded by the start";
    EXPECT_EQ(readers(), 0);

    const auto shot = w.screenshots() / "Receipt.png";
    writeTextImage(shot, {"Receipt 8842 paid"});
    ASSERT_TRUE(w.hangs(shot));
    std::vector<std::string> text;
    ASSERT_TRUE(waitUntil([&] {
        text = rows(w.database(), "SELECT text FROM analysis WHERE lantern_id = '" + lanternID(w, shot) + "'");
        return !text.empty();
    }, std::chrono::seconds(40)));
    EXPECT_NE(text[0].find("8842"), std::string::npos) << text[0];
    EXPECT_TRUE(waitUntil([&] { return readers() == 0; }, std::chrono::seconds(20)))
        << "the reader outlived the reading";
    for (const auto& library : {"liborvane-engines.so", "libtesseract", "libZXing"})
        EXPECT_FALSE(mapped(library)) << library << " came into the application";
}

// The copy of each new screenshot, made here before the reading (the wait for it set to nothing),
// goes back off the clipboard once the reading finds a card number and makes the capture private.
TEST(Analysis, ANewScreenshotsCopyGoesBackOffTheClipboardOnceItsTextMakesItPrivate) {
    ::setenv("ORVANE_PRIVATE_CHECK_WAIT_MS", "0", 1);
    HubWorld w("copyNewScreenshots=true\n");
    auto app = w.start();
    ::unsetenv("ORVANE_PRIVATE_CHECK_WAIT_MS");
    ASSERT_TRUE(app);
    const auto card = w.screenshots() / "Card.png";
    writeTextImage(card, {"Card 4111 1111 1111 1111", "Expires 12/29"});
    ASSERT_TRUE(w.hangs(card));
    ASSERT_TRUE(waitUntil([&] { return w.lantern(card, "private_at IS NOT NULL") == std::vector<std::string>{"1"}; },
                          std::chrono::seconds(40)));
    EXPECT_TRUE(waitUntil([&] { return w.logHas("The copy of Card.png went back off the clipboard"); }));
    EXPECT_FALSE(offers({"image/png"})) << clipboardTargets();
    EXPECT_FALSE(offers({"text/uri-list"})) << clipboardTargets();
}
