// The basket panel of the running application on a 1920 × 1080 screen without a window manager:
// opened by its link under the top edge, read in its grab, and its buttons pressed where the text
// engine finds their labels; checked in orvane.sqlite, the Archive folder and the desktop's Trash.
// The river window, a decorated one, under openbox.
#include "e2e/DesktopWindows.h"
#include "e2e/ScreenWords.h"
#include "e2e/StripWorld.h"

using namespace orvane;
using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

struct Frame {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Frame&, const Frame&) = default;
};

std::optional<Frame> frameOf(const std::string& window) {
    Frame frame;
    for (const auto& line : lines(outputOf({"xdotool", "getwindowgeometry", "--shell", window}).value_or("")))
        if (line.starts_with("X=")) frame.x = std::stoi(line.substr(2));
        else if (line.starts_with("Y=")) frame.y = std::stoi(line.substr(2));
        else if (line.starts_with("WIDTH=")) frame.width = std::stoi(line.substr(6));
        else if (line.starts_with("HEIGHT=")) frame.height = std::stoi(line.substr(7));
    if (frame.width == 0) return std::nullopt;
    return frame;
}

std::string column(const HubWorld& w, const std::string& sql) {
    const auto found = rows(w.database(), sql);
    return found.empty() ? std::string() : found.front();
}

} // namespace

TEST(Basket, ThePanelHangsUnderTheTopEdgeWithThePutOutImagesAndItsCardsRestoreAndDrift) {
    HubWorld w("capacity=2\n");
    auto app = startEmpty();
    ASSERT_TRUE(app);
    StripScreen screen;
    for (int i = 1; i <= 5; ++i) ASSERT_TRUE(hangShot(w, "Shot " + std::to_string(i), QColor::fromHsv(i * 60, 160, 200))) << i;
    ASSERT_TRUE(waitUntil([&] { return column(w, "SELECT count(*) FROM lantern WHERE state = 'basket'") == "3"; }));

    ASSERT_TRUE(tell({"orvane://basket"}));
    std::vector<std::string> panels;
    ASSERT_TRUE(waitUntil([&] { return !(panels = windowsTitled("Orvane basket")).empty(); }));
    ASSERT_EQ(panels.size(), 1u);
    // 820 wide, centred; 24 (no top panel here) + 8 down; one day of three cards in one row.
    EXPECT_EQ(frameOf(panels.front()), (Frame{550, 32, 820, 310}));
    std::this_thread::sleep_for(300ms); // the first paint of the cards
    QImage shot = screen.grab("basket-open").copy(550, 32, 820, 310);
    const auto read = words(shot, "basket-open-text");
    std::string text;
    for (const auto& word : read) text += word.text + " ";
    for (const char* expected : {"Put-out", "3 images", "drifts", "river", "after 7 days", "Today", "strip is full"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in: " << text;
    EXPECT_EQ(boxesOf(read, "Restore").size(), 3u) << text;
    // Typing goes to its search at once, with no click on the field first.
    Process({"xdotool", "type", "--delay", "60", "zzz"}).wait();
    std::string searched;
    EXPECT_TRUE(waitUntil([&] {
        searched.clear();
        for (const auto& word : words(screen.grab("basket-typed").copy(550, 32, 820, 310), "basket-typed-text"))
            searched += word.text + " ";
        return searched.find("Nothing matches") != std::string::npos;
    }, 10s)) << searched;
    Process({"xdotool", "key", "--delay", "60", "BackSpace", "BackSpace", "BackSpace"}).wait();

    // Escape hides it; the link shows the same window again.
    Process({"xdotool", "key", "Escape"}).wait();
    ASSERT_TRUE(waitUntil([&] { return windowsTitled("Orvane basket").empty(); }));
    ASSERT_TRUE(tell({"orvane://basket"}));
    ASSERT_TRUE(waitUntil([&] { return windowsTitled("Orvane basket") == panels; }));
    EXPECT_EQ(lines(outputOf({"xdotool", "search", "--name", "^Orvane basket$"}).value_or("")).size(), 1u);
    std::this_thread::sleep_for(300ms);

    // The cards are the basket's, most recently put out first: Shot 3, Shot 2, Shot 1.
    const auto ids = rows(w.database(), "SELECT id FROM lantern WHERE state = 'basket' ORDER BY extinguished_at DESC, rowid DESC");
    ASSERT_EQ(ids.size(), 3u);
    const auto restores = boxesOf(words(screen.grab("basket-again").copy(550, 32, 820, 310), "basket-again-text"), "Restore");
    ASSERT_EQ(restores.size(), 3u);
    const auto stripBefore = rows(w.database(), "SELECT id FROM lantern WHERE state = 'lit' ORDER BY created_at");
    const std::string createdBefore = column(w, "SELECT created_at FROM lantern WHERE id = '" + ids[0] + "'");

    // Restore on the first card: lit again, dated now; the strip's oldest goes to the basket.
    clickAt(restores[0].center() + QPoint(550, 32));
    ASSERT_TRUE(waitUntil([&] { return column(w, "SELECT state FROM lantern WHERE id = '" + ids[0] + "'") == "lit"; }));
    EXPECT_NE(column(w, "SELECT created_at FROM lantern WHERE id = '" + ids[0] + "'"), createdBefore);
    EXPECT_EQ(column(w, "SELECT state FROM lantern WHERE id = '" + stripBefore.front() + "'"), "basket");

    // Drift on the card of Shot 2 (the drift button sits right of Restore): on the river, its file in Archive.
    std::this_thread::sleep_for(500ms);
    const auto restored = words(screen.grab("basket-restored").copy(550, 32, 820, 310), "basket-restored-text");
    // The strip dropped for the restored image stays behind the panel: the header is still read.
    std::string header;
    for (const auto& word : restored) header += word.text + " ";
    EXPECT_NE(header.find("Put-out"), std::string::npos) << "the strip covers the basket's header: " << header;
    EXPECT_TRUE(screen.panelShown());
    const auto cards = boxesOf(restored, "Restore");
    ASSERT_EQ(cards.size(), 3u);
    const auto secondCard = rows(w.database(), "SELECT id FROM lantern WHERE state = 'basket' ORDER BY extinguished_at DESC, rowid DESC");
    ASSERT_EQ(secondCard.size(), 3u);
    // The first card now is the one just put out; Shot 2 is the second.
    const std::string shot2 = secondCard[1];
    clickAt(QPoint(cards[1].right() + 1 + 22, cards[1].center().y()) + QPoint(550, 32));
    ASSERT_TRUE(waitUntil([&] { return column(w, "SELECT state FROM lantern WHERE id = '" + shot2 + "'") == "archived"; }));
    const fs::path archived = column(w, "SELECT file_path FROM lantern WHERE id = '" + shot2 + "'");
    EXPECT_EQ(archived.parent_path(), w.world.support() / "Archive");
    EXPECT_TRUE(fs::exists(archived));

    // A file removed by hand: the alert says so and its card leaves.
    std::this_thread::sleep_for(500ms);
    const std::string shot1 = secondCard[2];
    fs::remove(column(w, "SELECT file_path FROM lantern WHERE id = '" + shot1 + "'"));
    const auto last = boxesOf(words(screen.grab("basket-drifted").copy(550, 32, 820, 310), "basket-drifted-text"), "Restore");
    ASSERT_EQ(last.size(), 2u);
    clickAt(last[1].center() + QPoint(550, 32));
    std::vector<std::string> alerts;
    ASSERT_TRUE(waitUntil([&] { return !(alerts = windowsTitled("Orvane")).empty(); }));
    std::string said;
    for (const auto& word : words(grab(alerts.front(), fs::path(ORVANE_E2E_GRABS) / "basket-file-gone.png"), "basket-file-gone-text"))
        said += word.text + " ";
    EXPECT_NE(said.find("file of this image is gone"), std::string::npos) << said;
    EXPECT_TRUE(waitUntil([&] { return rows(w.database(), "SELECT id FROM lantern WHERE id = '" + shot1 + "'").empty(); }));
}

TEST(Basket, EmptyingAsksFirstSendsOurFilesToTheTrashOrDeletesThemAndLeavesFilesElsewhere) {
    HubWorld w("capacity=1\nhangCopiedImages=true\n");
    auto app = startEmpty();
    ASSERT_TRUE(app);
    StripScreen screen;
    const fs::path trash = w.home() / "data" / "Trash" / "files";
    const auto copy = [&](const std::string& name, const QColor& colour) {
        const fs::path file = w.home() / (name + ".png");
        writeColourShot(file, colour, {300, 200});
        auto owner = copyToClipboard(file, "image/png");
        const auto count = [&] { return column(w, "SELECT count(*) FROM lantern WHERE source = 'clipboard'"); };
        const std::string before = count();
        return waitUntil([&] { return count() != before; });
    };
    const auto basketFiles = [&] { return rows(w.database(), "SELECT file_path FROM lantern WHERE state = 'basket' ORDER BY file_path"); };
    const auto openBasket = [&] {
        if (!tell({"orvane://basket"})) return false;
        if (!waitUntil([] { return !windowsTitled("Orvane basket").empty(); })) return false;
        std::this_thread::sleep_for(300ms);
        return true;
    };
    const auto pressEmpty = [&](const std::string& name) {
        const auto panels = windowsTitled("Orvane basket");
        ASSERT_FALSE(panels.empty());
        const auto frame = frameOf(panels.front());
        ASSERT_TRUE(frame);
        const QPoint origin(frame->x, frame->y);
        const auto found = words(screen.grab(name).copy(QRect(origin, QSize(frame->width, frame->height))), name + "-text");
        const auto empty = boxesOf(found, "Empty");
        ASSERT_FALSE(empty.empty());
        clickAt(origin + empty.back().center());
        ASSERT_TRUE(waitUntil([] { return !windowsTitled("Orvane").empty(); }));
        std::this_thread::sleep_for(200ms);
    };
    const auto checkTheBox = [&](const std::string& name) {
        const auto question = windowsTitled("Orvane");
        const auto frame = frameOf(question.front());
        ASSERT_TRUE(frame);
        const auto found = words(grab(question.front(), fs::path(ORVANE_E2E_GRABS) / (name + ".png")), name + "-text");
        const auto permanently = boxesOf(found, "permanently,");
        ASSERT_FALSE(permanently.empty());
        clickAt(QPoint(frame->x, frame->y) + permanently.front().center());
    };

    // Two copied images (Orvane's own files) and a screenshot (the user's) go out to the basket.
    ASSERT_TRUE(copy("first", Qt::red));
    ASSERT_TRUE(copy("second", Qt::green));
    ASSERT_TRUE(hangShot(w, "Mine", Qt::blue));
    ASSERT_TRUE(copy("third", Qt::yellow));
    const auto out = basketFiles();
    ASSERT_EQ(out.size(), 3u);

    // "Cancel" empties nothing.
    ASSERT_TRUE(openBasket());
    pressEmpty("basket-empty-ask");
    Process({"xdotool", "key", "Escape"}).wait();
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Orvane").empty(); }));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(basketFiles(), out);

    // "Empty Basket": our files in the Trash, the rows gone, the screenshot where it was.
    pressEmpty("basket-empty-again");
    Process({"xdotool", "key", "Return"}).wait();
    ASSERT_TRUE(waitUntil([&] { return basketFiles().empty(); }));
    int ours = 0;
    for (const fs::path file : out) {
        if (file.parent_path() == w.world.support() / "Clipboard") {
            ++ours;
            EXPECT_FALSE(fs::exists(file));
            EXPECT_TRUE(fs::exists(trash / file.filename())) << file;
        } else {
            EXPECT_TRUE(fs::exists(file)) << file;
        }
    }
    EXPECT_EQ(ours, 2);

    // Two more of ours go out.
    ASSERT_TRUE(copy("fourth", Qt::cyan));
    ASSERT_TRUE(copy("fifth", Qt::magenta));
    const auto next = basketFiles();
    ASSERT_EQ(next.size(), 2u);

    // The box checked, then "Cancel" in the second question: nothing.
    ASSERT_TRUE(openBasket());
    pressEmpty("basket-permanent-ask");
    checkTheBox("basket-permanent-box");
    Process({"xdotool", "key", "Return"}).wait();
    std::vector<std::string> second;
    ASSERT_TRUE(waitUntil([&] { return !(second = windowsTitled("Orvane")).empty(); }));
    std::string said;
    for (const auto& word : words(grab(second.front(), fs::path(ORVANE_E2E_GRABS) / "basket-permanent-second.png"), "basket-permanent-second-text"))
        said += word.text + " ";
    EXPECT_NE(said.find("permanently?"), std::string::npos) << said;
    Process({"xdotool", "key", "Escape"}).wait();
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Orvane").empty(); }));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(basketFiles(), next);

    // "Delete Permanently": gone at once, never in the Trash.
    pressEmpty("basket-permanent-again");
    checkTheBox("basket-permanent-box-again");
    Process({"xdotool", "key", "Return"}).wait();
    ASSERT_TRUE(waitUntil([&] { return windowsTitled("Orvane").size() == 1; }));
    std::this_thread::sleep_for(300ms);
    Process({"xdotool", "key", "Return"}).wait();
    ASSERT_TRUE(waitUntil([&] { return basketFiles().empty(); }));
    for (const fs::path file : next) {
        EXPECT_FALSE(fs::exists(file)) << file;
        EXPECT_FALSE(fs::exists(trash / file.filename())) << file;
    }
}

namespace {

// Whether the picture holds a patch of pixels close to this colour (a card's thumbnail).
bool shows(const QImage& picture, const QColor& colour) {
    int close = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) {
            const QColor seen = picture.pixelColor(x, y);
            if (std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green()) +
                    std::abs(seen.blue() - colour.blue()) < 30)
                ++close;
        }
    return close > 200;
}

} // namespace

TEST(River, TwoCapturesSweptAtStartOpenInTheRiverWindowWhereTheKeysCopyAndLightOneAgain) {
    HubWorld w("capacity=2\n");
    const QColor first(200, 40, 40), second(40, 160, 60);
    {
        auto app = startEmpty();
        ASSERT_TRUE(app);
        ASSERT_TRUE(hangShot(w, "Red", first));
        ASSERT_TRUE(hangShot(w, "Green", second));
        ASSERT_TRUE(hangShot(w, "Blue", QColor(40, 60, 200)));
        ASSERT_TRUE(hangShot(w, "Grey", QColor(120, 120, 120)));
        // A shot written again because the first was slow to hang may hang as well: two or more go out.
        ASSERT_TRUE(waitUntil([&] { return std::stoi(column(w, "SELECT count(*) FROM lantern WHERE state = 'basket'")) >= 2; }));
        std::this_thread::sleep_for(1s);
        app->signal(SIGTERM);
        ASSERT_EQ(app->wait(), 0);
    }
    // Put out eight days ago: the start's sweep takes them down the river.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(w.database().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE lantern SET extinguished_at = extinguished_at - 8 * 86400 WHERE state = 'basket'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    // Counted before the start: the sweep may be over by the time the app answers on the bus.
    const std::string drifted = column(w, "SELECT count(*) FROM lantern WHERE state = 'basket'");

    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    auto app = startEmpty();
    ASSERT_TRUE(app);
    ASSERT_TRUE(waitUntil([&] { return column(w, "SELECT count(*) FROM lantern WHERE state = 'archived'") == drifted; }));
    const auto riverIDs = rows(w.database(), "SELECT id FROM lantern WHERE state = 'archived' ORDER BY created_at DESC");
    ASSERT_GE(riverIDs.size(), 2u);

    ASSERT_TRUE(tell({"orvane://river"}));
    std::vector<std::string> windows;
    ASSERT_TRUE(waitUntil([&] { return !(windows = windowsTitled("River")).empty(); }));
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windowSize(windows.front()), std::make_pair(980, 680));
    std::this_thread::sleep_for(500ms); // the cards' pictures are made off the main thread
    const QImage shot = grab(windows.front(), fs::path(ORVANE_E2E_GRABS) / "river-open.png");
    ASSERT_FALSE(shot.isNull());
    std::string text;
    for (const auto& word : words(shot, "river-open-text")) text += word.text + " ";
    for (const std::string expected : {std::string("River"), drifted + " images", std::string("Trash after a year"),
                                       std::string("All"), std::string("Code"), std::string("Chats"), std::string("Charts"),
                                       std::string("Documents"), std::string("Today")})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in: " << text;
    // The oldest went out first: the red and green captures' cards show their pictures.
    EXPECT_TRUE(shows(shot, first)) << "the red capture's card";
    if (drifted == "2") {
        EXPECT_TRUE(shows(shot, second)) << "the green capture's card";
    }

    // No field holds the keyboard: Right selects the first card, Ctrl+C copies it.
    Process({"xdotool", "windowactivate", "--sync", windows.front()}).wait();
    Process({"xdotool", "key", "Right"}).wait();
    Process({"xdotool", "key", "ctrl+c"}).wait();
    std::string targets;
    ASSERT_TRUE(waitUntil([&] {
        targets = outputOf({"xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"}).value_or("");
        return targets.find("text/uri-list") != std::string::npos;
    })) << targets;
    EXPECT_NE(targets.find("image/png"), std::string::npos) << targets;
    EXPECT_NE(targets.find("mellix.own"), std::string::npos) << targets;

    // Return lights it again on the strip.
    Process({"xdotool", "key", "Return"}).wait();
    ASSERT_TRUE(waitUntil([&] { return column(w, "SELECT state FROM lantern WHERE id = '" + riverIDs[0] + "'") == "lit"; }));
    EXPECT_EQ(column(w, "SELECT count(*) FROM lantern WHERE state = 'archived'"), std::to_string(riverIDs.size() - 1));

    // A second call raises the same window; moved and resized, it comes back there after a close.
    ASSERT_TRUE(tell({"orvane://river"}));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(windowsTitled("River"), windows);
    Process({"xdotool", "windowsize", "--sync", windows.front(), "760", "520"}).wait();
    Process({"xdotool", "windowmove", "--sync", windows.front(), "300", "200"}).wait();
    std::this_thread::sleep_for(800ms); // the new frame is kept once it came to rest
    const auto moved = frameOf(windows.front());
    ASSERT_TRUE(moved);
    Process({"xdotool", "windowactivate", "--sync", windows.front()}).wait();
    Process({"xdotool", "key", "alt+F4"}).wait();
    ASSERT_TRUE(waitUntil([&] { return windowsTitled("River").empty(); }));
    ASSERT_TRUE(tell({"orvane://river"}));
    ASSERT_TRUE(waitUntil([&] { return !(windows = windowsTitled("River")).empty(); }));
    EXPECT_EQ(frameOf(windows.front()), moved);
    EXPECT_EQ(windowSize(windows.front()), std::make_pair(760, 520));
}
