// Touching the strip from outside: xdotool presses, drags and drops on the shown strip, a receiver
// of the tests' own takes what is dragged out and a file source of theirs hands files in, and the results show in
// orvane.sqlite, on the clipboard, in the log and on screen.
#include "e2e/DesktopWindows.h"
#include "e2e/FakeOwner.h"
#include "e2e/HubWorld.h"
#include "e2e/ScreenWords.h"
#include "e2e/StripWorld.h"
#include "e2e/StripesPicture.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QUrl>
#include <QStyleHints>

#include <cmath>
#include <thread>

using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

// Where the strip's layout puts things, in pixels of a screen of scale 1: the wire's middle, the
// hang above a card, the base card height, the space between cards.
constexpr int wireMiddle = 14, hang = 12, cardHeight = 99, cardGap = 24;
// A 16 x 10 picture makes a card 151 points wide.
constexpr int pictureCardWidth = 151;
// The drag distance Qt gives every application on this display.
int dragDistance() {
    static const int distance = [] {
        int argc = 1;
        char name[] = "e2e";
        char* argv[] = {name, nullptr};
        QGuiApplication probe(argc, argv);
        return QGuiApplication::styleHints()->startDragDistance();
    }();
    return distance;
}

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

Box geometry(const std::string& window) {
    Box box;
    for (const auto& line : lines(outputOf({"xdotool", "getwindowgeometry", "--shell", window}).value_or(""))) {
        const auto value = [&](std::size_t at) { return std::stoi(line.substr(at)); };
        if (line.starts_with("X=")) box.x = value(2);
        else if (line.starts_with("Y=")) box.y = value(2);
        else if (line.starts_with("WIDTH=")) box.width = value(6);
        else if (line.starts_with("HEIGHT=")) box.height = value(7);
    }
    return box;
}

void xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    Process(arguments).wait();
}

void moveTo(int x, int y) { xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)}); }

// Moves in small steps, as a hand does, so drags see motion on the way.
void glideTo(int fromX, int fromY, int x, int y) {
    for (int step = 1; step <= 10; ++step) {
        moveTo(fromX + (x - fromX) * step / 10, fromY + (y - fromY) * step / 10);
        Process({"sleep", "0.03"}).wait();
    }
}

std::string clipboard() { return outputOf({"xclip", "-o", "-selection", "clipboard"}).value_or(""); }

// The shown strip's window; empty until it is on screen.
std::string stripWindow() {
    const auto found = windowsTitled("Orvane strip");
    return found.empty() ? "" : found.front();
}

class StripTouch : public ::testing::Test {
protected:
    // A PATH whose xdg-open writes what it was asked to open into opened.txt.
    void SetUp() override {
        const fs::path bin = w.home() / "bin";
        fs::create_directories(bin);
        writeBytes(bin / "xdg-open", "#!/bin/sh\necho \"$1\" >> \"" + opened().string() + "\"\n");
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        ::setenv("PATH", (bin.string() + ":" + std::getenv("PATH")).c_str(), 1);
    }
    fs::path opened() const { return w.home() / "opened.txt"; }
    // Shows the strip and answers its window's place once its cards take the pointer and it has
    // come to rest: two grabs of it a moment apart agree.
    Box showStrip() {
        Process(orvaneCommand({"orvane://show"})).wait();
        StripScreen screen;
        std::string window;
        EXPECT_TRUE(waitUntil([&] { return !(window = stripWindow()).empty() && !screen.cardInput().empty(); }));
        const Box box = geometry(window);
        QImage last;
        EXPECT_TRUE(waitUntil([&] {
            const QImage now = screen.grab("strip-touch-settling").copy(box.x, box.y, box.width, box.height);
            const bool still = !now.isNull() && now == last;
            last = now;
            return still;
        }));
        return box;
    }
    // The strip's picture once it is wholly at rest: unchanged for longer than the frame clock
    // waits between two frames while something still moves. The swings the drop sets off die away
    // over seconds, drawn only as often as they move a card by a fraction of a pixel and at least
    // once a second, so two grabs a moment apart may agree while a swing still runs.
    static QImage restingGrab(StripScreen& screen, const Box& box, const std::string& name) {
        QImage last;
        auto since = std::chrono::steady_clock::now();
        EXPECT_TRUE(waitUntil([&] {
            const QImage now = screen.grab(name).copy(box.x, box.y, box.width, box.height);
            if (now.isNull() || now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
                return false;
            }
            return std::chrono::steady_clock::now() - since > std::chrono::milliseconds(1200);
        }));
        return last;
    }
    // The middle of the card at this place of a centred row of `count` cards of equal width.
    static std::pair<int, int> card(const Box& strip, int index, int count, int width) {
        const double row = count * width + (count - 1) * cardGap;
        const double x = strip.x + strip.width / 2.0 - row / 2 + index * (width + cardGap) + width / 2.0;
        return {int(std::lround(x)), strip.y + wireMiddle + hang + cardHeight / 2};
    }
    // The application's windows on screen.
    static std::vector<std::string> shownWindows(pid_t app) {
        return lines(outputOf({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(app), ""}).value_or(""));
    }
    // A right click where the pointer is: the menu window it opened, or none.
    static std::string rightClickMenu(pid_t app) {
        const auto before = shownWindows(app);
        xdotool({"click", "3"});
        std::string menu;
        waitUntil([&] {
            for (const auto& window : shownWindows(app))
                if (std::ranges::find(before, window) == before.end()) menu = window;
            return !menu.empty();
        });
        return menu;
    }
    void save(const std::string& name) {
        fs::create_directories(ORVANE_E2E_GRABS);
        Process({"import", "-window", "root", (fs::path(ORVANE_E2E_GRABS) / name).string()}).wait();
    }

    // One card per lantern: the captures of a test come in a burst, which would stack.
    HubWorld w{"clustersEnabled=false\n"};
};

} // namespace

TEST_F(StripTouch, ACardDragsOutAsItsFileOnlyPastTheDragDistanceAndFilesDroppedInHangPinned) {
    auto app = w.start();
    ASSERT_TRUE(app);
    const auto warmUp = rows(w.database(), "SELECT file_path FROM lantern WHERE source = 'screenshot'");
    ASSERT_EQ(warmUp.size(), 1u);
    const Box strip = showStrip();
    save("strip-touch-one-card.png");
    const auto [x, y] = card(strip, 0, 1, pictureCardWidth);

    const fs::path received = w.home() / "received.txt";
    Process receiver({ORVANE_PASTE_RECEIVER, received.string(), "20", std::to_string(strip.y + 300)});
    ASSERT_TRUE(waitUntil([&] { return !windowsTitled("Paste receiver").empty(); }));

    // Up to the drag distance the press stays a press, and its release a click that copies.
    moveTo(x, y);
    xdotool({"mousedown", "1"});
    moveTo(x + dragDistance(), y);
    xdotool({"mouseup", "1"});
    EXPECT_TRUE(waitUntil([&] {
        const auto types = outputOf({"xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"}).value_or("");
        return types.find("text/uri-list") != std::string::npos;
    }));
    EXPECT_FALSE(fs::exists(received)) << readFile(received);

    // One point more and it is a drag, which hands the lantern's file to the receiver.
    moveTo(x, y);
    xdotool({"mousedown", "1"});
    moveTo(x + dragDistance() + 1, y);
    glideTo(x + dragDistance() + 1, y, 120, strip.y + 375);
    save("strip-touch-dragging.png");
    xdotool({"mouseup", "1"});
    ASSERT_TRUE(waitUntil([&] { return fs::exists(received); }));
    EXPECT_TRUE(waitUntil([&] { return readFile(received).find("drop file://" + warmUp.front()) != std::string::npos; }))
        << readFile(received);
    // A sandboxed receiver takes the same file through the desktop's document portal, which this
    // session's bus starts, and a program that takes pictures gets the screenshot's own PNG.
    EXPECT_TRUE(waitUntil([&] { return readFile(received).find("portal " + warmUp.front() + "\n") != std::string::npos; }))
        << readFile(received);
    // Written after the portal's answer, once the receiver has asked the drag for the picture too.
    EXPECT_TRUE(waitUntil([&] {
        return readFile(received).find("picture " + std::to_string(fs::file_size(warmUp.front())) + "\n") != std::string::npos;
    })) << readFile(received);

    // The drag ended on the receiver, away from the strip, which went up: it is asked for again.
    // Files dragged from the source onto the card hang on the strip as shelf captures, pinned.
    showStrip();
    const fs::path picture = w.home() / "Dropped picture.png", notes = w.home() / "notes.txt";
    writeBytes(picture, png);
    writeBytes(notes, "lantern notes");
    const fs::path sent = w.home() / "sent.txt";
    Process source({ORVANE_FILE_SOURCE, sent.string(), "260", std::to_string(strip.y + 300), picture.string(),
                    notes.string()});
    ASSERT_TRUE(waitUntil([&] { return !windowsTitled("File source").empty(); }));
    moveTo(360, strip.y + 375);
    xdotool({"mousedown", "1"});
    glideTo(360, strip.y + 375, x, y);
    xdotool({"mouseup", "1"});
    // Pinning keeps them in the application's own folder for pinned captures.
    const std::string sql = "SELECT kind, source, state, pinned_at IS NOT NULL, file_path FROM lantern "
                            "WHERE source = 'shelf' ORDER BY kind";
    const fs::path pinned = w.world.support() / "Pinned";
    const std::vector<std::string> hung = {"file|shelf|lit|1|" + (pinned / "notes.txt").string(),
                                           "image|shelf|lit|1|" + (pinned / "Dropped picture.png").string()};
    EXPECT_TRUE(waitUntil([&] { return rows(w.database(), sql) == hung; })) << rows(w.database(), sql).size();
    EXPECT_EQ(readFile(sent), "dropped 1\n");
}

namespace {

// A clipboard owned by xclip until the test ends.
std::unique_ptr<Process> ownClipboard(const HubWorld& w, const std::string& text) {
    const fs::path file = w.home() / "clipboard.txt";
    writeBytes(file, text);
    auto owner = copyToClipboard(file);
    EXPECT_TRUE(waitUntil([&] { return clipboard() == text; }));
    return owner;
}

QRgb pixelAt(const std::string& name, int x, int y) {
    const fs::path file = fs::path(ORVANE_E2E_GRABS) / name;
    fs::create_directories(file.parent_path());
    Process({"import", "-window", "root", file.string()}).wait();
    const QImage screen(QString::fromStdString(file.string()));
    return screen.isNull() ? 0 : screen.pixel(x, y);
}

// The 16 x 10 picture is a blue one.
bool showsPicture(QRgb pixel) { return qBlue(pixel) > 120 && qBlue(pixel) > qRed(pixel) + 40; }

} // namespace

TEST_F(StripTouch, ALongPressEditsWithoutAClickAndADoubleClickOpensWithoutCopying) {
    auto app = w.start();
    ASSERT_TRUE(app);
    const auto warmUp = rows(w.database(), "SELECT file_path FROM lantern WHERE source = 'screenshot'");
    const Box strip = showStrip();
    const auto [x, y] = card(strip, 0, 1, pictureCardWidth);
    auto owner = ownClipboard(w, "before");

    moveTo(x, y);
    xdotool({"mousedown", "1"});
    // Held 0.45 s: the capture opens in the editor.
    const std::string title = fs::path(warmUp.front()).filename().string();
    EXPECT_TRUE(waitUntil([&] { return windowsTitled(title).size() == 1; }));
    xdotool({"mouseup", "1"});
    // Kept for a person to look at: the plain editor, without a look, once it has painted.
    QImage last, shown;
    EXPECT_TRUE(waitUntil([&] {
        shown = grab(windowsTitled(title).front(), fs::path(ORVANE_E2E_GRABS) / "editor-without-look.png");
        const bool still = !shown.isNull() && shown == last;
        last = shown;
        return still;
    }));
    EXPECT_FALSE(waitUntil([&] { return clipboard() != "before"; }, std::chrono::seconds(1)));

    xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
    EXPECT_TRUE(waitUntil([&] { return fs::exists(opened()); }));
    EXPECT_EQ(readFile(opened()), QUrl::fromLocalFile(QString::fromStdString(warmUp.front())).toEncoded().toStdString() + "\n");
    EXPECT_FALSE(waitUntil([&] { return clipboard() != "before"; }, std::chrono::seconds(1)));
}

TEST_F(StripTouch, ClickingAColourCardCopiesItsText) {
    auto app = w.start();
    ASSERT_TRUE(app);
    // The copy shows as a card with the colour's swatch on the strip's text side.
    const auto orangeShown = [&](int top) {
        const fs::path file = fs::path(ORVANE_E2E_GRABS) / "strip-touch-colour-card.png";
        Process({"import", "-window", "root", file.string()}).wait();
        const QImage screen(QString::fromStdString(file.string()));
        for (int y = top; y < std::min(screen.height(), top + 150); y += 2)
            for (int x = 0; x < screen.width(); x += 2) {
                const QRgb p = screen.pixel(x, y);
                if (qRed(p) > 200 && qGreen(p) > 100 && qGreen(p) < 170 && qBlue(p) < 60) return true;
            }
        return false;
    };
    {
        auto colour = ownClipboard(w, "#ff8800");
        ASSERT_TRUE(waitUntil([&] {
            Process(orvaneCommand({"orvane://clipboard"})).wait();
            return !stripWindow().empty() && orangeShown(geometry(stripWindow()).y);
        }));
    }
    // Its owner gone, the clipboard is empty until the strip copies.
    EXPECT_TRUE(waitUntil([&] { return clipboard().empty(); }));
    const Box strip = geometry(stripWindow());
    moveTo(strip.x + strip.width / 2, strip.y + wireMiddle + hang + cardHeight / 2);
    xdotool({"click", "1"});
    EXPECT_TRUE(waitUntil([&] { return clipboard() == "#ff8800"; })) << clipboard();
}

TEST_F(StripTouch, AClosedClusterOpensAfterItsDwellAndClosesPastItsMargin) {
    HubWorld clustered;
    auto app = clustered.start();
    ASSERT_TRUE(app);
    for (int i = 1; i <= 2; ++i) {
        const auto shot = clustered.screenshots() / ("Burst " + std::to_string(i) + ".png");
        writeBytes(shot, png);
        ASSERT_TRUE(clustered.hangs(shot));
    }
    const Box strip = showStrip();
    save("strip-touch-cluster-closed.png");
    const auto [left, y] = card(strip, 0, 3, pictureCardWidth);
    EXPECT_FALSE(showsPicture(pixelAt("strip-touch-cluster-probe.png", left, y)));

    // Resting on the stack's top opens it: its three cards hang side by side.
    moveTo(strip.x + strip.width / 2, y);
    ASSERT_TRUE(waitUntil([&] { return showsPicture(pixelAt("strip-touch-cluster-probe.png", left, y)); }));
    save("strip-touch-cluster-open.png");

    // Within 14 points of the opened cards it stays open; past them it closes.
    const int leftEdge = left - pictureCardWidth / 2;
    moveTo(leftEdge - 10, y);
    EXPECT_FALSE(waitUntil([&] { return !showsPicture(pixelAt("strip-touch-cluster-probe.png", left, y)); },
                           std::chrono::seconds(1)));
    moveTo(leftEdge - 20, y);
    EXPECT_TRUE(waitUntil([&] { return !showsPicture(pixelAt("strip-touch-cluster-probe.png", left, y)); }));
}

TEST_F(StripTouch, ALanternDroppedOnAnotherStripsTabMovesThereAndTheMainStripsTabHasNoMenu) {
    {
        auto first = w.start();
        ASSERT_TRUE(first);
    }
    Process({"sqlite3", w.database().string(), "INSERT INTO strip (id, name, position) VALUES ('work', 'Work', 1)"}).wait();
    auto app = w.start();
    ASSERT_TRUE(app);
    const auto newest = rows(w.database(), "SELECT id FROM lantern WHERE state = 'lit' ORDER BY created_at DESC LIMIT 1");
    ASSERT_EQ(newest.size(), 1u);
    const auto stripOf = [&] { return rows(w.database(), "SELECT strip_id FROM lantern WHERE id = '" + newest.front() + "'"); };
    const Box strip = showStrip();
    const int cards = int(rows(w.database(), "SELECT id FROM lantern WHERE state = 'lit' AND strip_id = 'main'").size());
    const auto [x, y] = card(strip, cards - 1, cards, pictureCardWidth);

    // The strip tabs stand in the controls' row, which shows while the pointer is over the strip:
    // the search button, the strip tabs and the Images/Text tabs, each on its own glass plate.
    StripScreen screen;
    moveTo(strip.x + 10, strip.y + wireMiddle + hang + cardHeight / 2);
    std::vector<QRect> controls;
    ASSERT_TRUE(waitUntil([&] { return (controls = screen.controls()).size() == 1; }));
    // The plates along a row, split where the dark band shows between them; their lower edges
    // are the lightest line of the row, found from the controls' bottom up once they faded in.
    const QRect area = controls.front();
    const auto platesIn = [&](const QImage& shot) {
        std::vector<std::pair<int, int>> found;
        for (int y = area.bottom(); y > area.top() && found.size() < 2; --y) {
            found.clear();
            for (int px = area.left(); px <= area.right(); ++px) {
                if (qGray(shot.pixel(px, y)) <= 57) continue;
                if (found.empty() || px - found.back().second > 4) found.emplace_back(px, px);
                else found.back().second = px;
            }
            std::erase_if(found, [](const auto& run) { return run.second - run.first < 20; });
        }
        return found;
    };
    const fs::path grabFile = fs::path(ORVANE_E2E_GRABS) / "strip-touch-tabs.png";
    std::vector<std::pair<int, int>> plates;
    ASSERT_TRUE(waitUntil([&] {
        save("strip-touch-tabs.png");
        const QImage shot(QString::fromStdString(grabFile.string()));
        plates = shot.isNull() ? std::vector<std::pair<int, int>>{} : platesIn(shot);
        return plates.size() >= 2 && plates[1].second - plates[1].first > 100;
    })) << plates.size();
    const int row = area.center().y();
    const auto [first, last] = plates[1];
    const int mainTab = first + 20, workTab = last - 3 - 28 - 6 - 20;

    const auto drag = [&](int toX) {
        moveTo(x, y);
        xdotool({"mousedown", "1"});
        glideTo(x, y, toX, row);
        xdotool({"mouseup", "1"});
    };
    drag(mainTab);
    EXPECT_FALSE(waitUntil([&] { return stripOf() != std::vector<std::string>{"main"}; }, std::chrono::seconds(2)));
    drag(workTab);
    EXPECT_TRUE(waitUntil([&] { return stripOf() == std::vector<std::string>{"work"}; })) << stripOf().front();

    // A right click on the Main Strip's tab opens nothing; on another strip's tab, its menu.
    const auto visibleWindows = [&] {
        return lines(outputOf({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(app->pid()), ""}).value_or(""));
    };
    const auto before = visibleWindows();
    moveTo(mainTab, row);
    xdotool({"click", "3"});
    EXPECT_FALSE(waitUntil([&] { return visibleWindows().size() > before.size(); }, std::chrono::seconds(1)));
    moveTo(workTab, row);
    xdotool({"click", "3"});
    std::vector<std::string> menus;
    EXPECT_TRUE(waitUntil([&] {
        menus.clear();
        for (const std::string& window : visibleWindows())
            if (std::find(before.begin(), before.end(), window) == before.end()) menus.push_back(window);
        return menus.size() == 1;
    }));
    ASSERT_EQ(menus.size(), 1u);
    save("strip-touch-tab-menu.png");

    // The menu's last entry shares the strip: the pointer goes there and rests as a hand does, below
    // the strip's lower edge, and the strip stays while the menu is open; the click opens its window,
    // which shows the invitation, and Return copies the link, which is when the strip becomes shared.
    const Box menu = geometry(menus.front());
    moveTo(menu.x + menu.width / 2, menu.y + menu.height - menu.height / 6);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    xdotool({"click", "1"});
    std::vector<std::string> share;
    ASSERT_TRUE(waitUntil([&] { return !(share = windowsTitled("Share “Work”")).empty(); }));
    save("strip-touch-share-window.png");
    EXPECT_EQ(rows(w.database(), "SELECT share_id FROM strip WHERE id = 'work'"), std::vector<std::string>{""});
    Process({"xdotool", "windowfocus", "--sync", share.front()}).wait();
    xdotool({"key", "Return"});
    std::vector<std::string> shared;
    EXPECT_TRUE(waitUntil([&] {
        return (shared = rows(w.database(), "SELECT share_id FROM strip WHERE id = 'work'")) ==
               std::vector<std::string>{"owner|__defaultOwner__|Strip-work"};
    })) << (shared.empty() ? "" : shared.front());
    // The share is saved on the cloud worker before the link is handed to the clipboard back on
    // the main thread, so the clipboard may still be empty when the row shows the share.
    std::string link;
    EXPECT_TRUE(waitUntil([&] {
        link = outputOf({"xclip", "-o", "-selection", "clipboard"}).value_or("");
        return link.starts_with("orvane://join?container=iCloud.mellix.mac&owner=");
    })) << link;
    EXPECT_NE(link.find("&zone=Strip-work&title=Work"), std::string::npos) << link;
    EXPECT_TRUE(waitUntil([] { return windowsTitled("Share “Work”").empty(); }));
}

namespace {

// The files of the strip's lit lanterns, oldest (leftmost) first.
std::vector<std::string> litFiles(const HubWorld& w) {
    return rows(w.database(), "SELECT file_path FROM lantern WHERE state = 'lit' ORDER BY created_at");
}

std::string name(const std::string& file) { return fs::path(file).filename().string(); }

} // namespace

TEST_F(StripTouch, ArrowsMoveTheSelectionSpaceShowsThePreviewUntilEscapeCtrlCCopiesAndBackspaceTakesDown) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    auto app = w.start();
    ASSERT_TRUE(app);
    for (const char* shot : {"Second.png", "Third.png"}) {
        writeBytes(w.screenshots() / shot, png);
        ASSERT_TRUE(w.hangs(w.screenshots() / shot));
    }
    const auto files = litFiles(w);
    ASSERT_EQ(files.size(), 3u);
    // The pointer off the cards: the keys act on the selection, or on the newest lantern without one.
    moveTo(5, 470);
    // A strip out for a new capture's peek is not the user's: asked for from hidden, it takes the keys.
    ASSERT_TRUE(tell({"orvane://hide"}));
    ASSERT_TRUE(waitUntil([] { return !StripScreen().panelShown(); }));
    showStrip();
    const auto stripHasTheKeys = [] {
        return outputOf({"xdotool", "getactivewindow"}).value_or("") == stripWindow() + "\n";
    };
    ASSERT_TRUE(waitUntil(stripHasTheKeys));

    // Right selects the first lantern, which shows: the strip changes only where that card hangs.
    StripScreen screen;
    const Box strip = geometry(stripWindow());
    const auto stillGrab = [&](const std::string& name) { return restingGrab(screen, strip, name); };
    const QImage unselected = stillGrab("strip-keys-unselected");
    xdotool({"key", "Right"});
    QImage selected;
    ASSERT_TRUE(waitUntil([&] { return (selected = stillGrab("strip-keys-selected")) != unselected; }));
    QRect changed;
    for (int y = 0; y < selected.height(); ++y)
        for (int x = 0; x < selected.width(); ++x)
            if (selected.pixel(x, y) != unselected.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    const auto [firstX, firstY] = card({0, 0, strip.width, strip.height}, 0, 3, pictureCardWidth);
    const QRect firstCard(firstX - pictureCardWidth / 2, firstY - cardHeight / 2, pictureCardWidth, cardHeight);
    EXPECT_TRUE(firstCard.adjusted(-3, -6, 3, 6).contains(changed)) << changed.x() << "," << changed.y() << " "
                                                                   << changed.width() << "x" << changed.height();
    EXPECT_GT(changed.width(), pictureCardWidth / 2);

    // The keypad's Right (numeric-pad flag and all) selects the next.
    xdotool({"key", "KP_Right"});
    xdotool({"key", "ctrl+c"});
    const auto copiedFile = [] { return outputOf({"xclip", "-o", "-selection", "clipboard", "-t", "text/uri-list"}).value_or(""); };
    EXPECT_TRUE(waitUntil([&] { return copiedFile().find("/" + name(files[1])) != std::string::npos; })) << copiedFile();

    // Left goes back to the first; Space shows it in the preview, which Escape closes.
    xdotool({"key", "Left"});
    xdotool({"key", "space"});
    EXPECT_TRUE(waitUntil([&] { return windowsTitled(name(files[0])).size() == 1; }));
    save("strip-keys-preview.png");
    xdotool({"key", "Escape"});
    EXPECT_TRUE(waitUntil([&] { return windowsTitled(name(files[0])).empty(); }));
    ASSERT_TRUE(waitUntil(stripHasTheKeys));

    // The strip has the keys again: Backspace takes the selected lantern down, only that one.
    xdotool({"key", "BackSpace"});
    EXPECT_TRUE(waitUntil([&] { return litFiles(w) == std::vector<std::string>{files[1], files[2]}; })) << litFiles(w).size();
}

TEST_F(StripTouch, ARightClickOnASelectedCardOpensTheMenuOfTheSelectionWithoutEntriesOfAbsentFeatures) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    auto app = w.start();
    ASSERT_TRUE(app);
    writeBytes(w.screenshots() / "Second.png", png);
    ASSERT_TRUE(w.hangs(w.screenshots() / "Second.png"));
    const Box strip = showStrip();
    const auto [leftX, y] = card(strip, 0, 2, pictureCardWidth);
    const auto [rightX, rightY] = card(strip, 1, 2, pictureCardWidth);
    moveTo(leftX, y);
    xdotool({"keydown", "ctrl"});
    xdotool({"click", "1"});
    moveTo(rightX, rightY);
    xdotool({"click", "1"});
    xdotool({"keyup", "ctrl"});

    const std::string menu = rightClickMenu(app->pid());
    ASSERT_FALSE(menu.empty());
    // Read once the menu has painted: two grabs of it a moment apart agree.
    Box box;
    QImage last, shown;
    ASSERT_TRUE(waitUntil([&] {
        box = geometry(menu);
        shown = StripScreen().grab("strip-touch-lantern-menu").copy(box.x, box.y, box.width, box.height);
        const bool still = !shown.isNull() && shown == last && box.height > 100;
        last = shown;
        return still;
    }));
    const fs::path picture = fs::path(ORVANE_E2E_GRABS) / "strip-touch-lantern-menu-alone.png";
    shown.scaled(shown.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(QString::fromStdString(picture.string()));
    const std::string text = readText(picture);
    for (const char* entry : {"Copy", "Preview", "Edit Image", "Show in Folder", "Light Again", "Mark as Private",
                              "Combine 2 Images", "Compare", "Paste in Sequence", "Move to Trash"})
        EXPECT_NE(text.find(entry), std::string::npos) << entry << " in\n" << text;
    // Importing from a phone is not in this build.
    for (const char* entry : {"iPhone"})
        EXPECT_EQ(text.find(entry), std::string::npos) << entry << " in\n" << text;
    // From the menu's end up to "Remove from Strip", past the removals left and right and the Trash:
    // both selected lanterns go.
    ASSERT_EQ(litFiles(w).size(), 2u);
    xdotool({"key", "Up", "Up", "Up", "Up", "Return"});
    EXPECT_TRUE(waitUntil([&] { return std::ranges::count(shownWindows(app->pid()), menu) == 0; })) << "the menu closed";
    EXPECT_TRUE(waitUntil([&] { return litFiles(w).empty(); })) << litFiles(w).size();
}

namespace {

// Half a second of red, then half a second of green, 16:10 so that its card is as wide as a picture's.
void writeRecording(const fs::path& file) {
    const fs::path made = file.parent_path().parent_path() / file.filename();
    ASSERT_EQ(Process({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "color=c=red:s=160x100:r=10:d=0.5", "-f",
                       "lavfi", "-i", "color=c=lime:s=160x100:r=10:d=0.5", "-filter_complex", "[0][1]concat=n=2:v=1",
                       "-pix_fmt", "yuv420p", made.string()})
                  .wait(),
              0);
    // Moved in whole, so the folder source never sees it half written.
    fs::rename(made, file);
}

enum class Shade { red, green, other };

Shade shadeAt(const std::string& name, int x, int y) {
    const QRgb pixel = pixelAt(name, x, y);
    if (qRed(pixel) > qGreen(pixel) + 60) return Shade::red;
    if (qGreen(pixel) > qRed(pixel) + 60) return Shade::green;
    return Shade::other;
}

} // namespace

TEST_F(StripTouch, ARecordingPlaysInItsCardWhileThePointerRestsThereAndStopsWhenItLeaves) {
    auto app = w.start();
    ASSERT_TRUE(app);
    const fs::path recording = w.screenshots() / "Screen Recording.mp4";
    writeRecording(recording);
    ASSERT_TRUE(w.hangs(recording));
    const Box strip = showStrip();
    const auto [x, y] = card(strip, 1, 2, pictureCardWidth);

    // Both halves of the recording come round in the card's picture, again and again.
    moveTo(x, y);
    std::set<Shade> seen;
    int changes = 0;
    Shade last = Shade::other;
    EXPECT_TRUE(waitUntil([&] {
        const Shade now = shadeAt("strip-video-playing.png", x, y);
        changes += now != Shade::other && last != Shade::other && now != last;
        if (now != Shade::other) last = now;
        seen.insert(now);
        return seen.contains(Shade::red) && seen.contains(Shade::green) && changes >= 3;
    })) << changes;

    // Beside the cards, on the strip that stays out, the picture comes to rest and stays there.
    moveTo(strip.x + 40, y);
    Shade resting = Shade::other;
    EXPECT_TRUE(waitUntil([&] {
        const Shade now = shadeAt("strip-video-stopped.png", x, y);
        const bool still = now == resting;
        resting = now;
        return still;
    }));
    EXPECT_FALSE(waitUntil([&] { return shadeAt("strip-video-stopped.png", x, y) != resting; }, std::chrono::milliseconds(1500)));
}

TEST_F(StripTouch, FilesDraggedFromAFileManagerHangWhenDroppedOnTheEmptyStripAndOnTheWire) {
    auto app = startEmpty();
    ASSERT_TRUE(app);
    // A real file manager below the strip, its files' names at (206, 128) and (302, 128) of its window:
    // the names stay put, where the picture's icon shrinks to its small thumbnail once that is made
    // and a press beside it starts a selection instead of a drag.
    const fs::path folder = w.home() / "Drag source";
    fs::create_directories(folder);
    writeBytes(folder / "A picture.png", png);
    writeBytes(folder / "B notes.txt", "notes to keep");
    Process manager({"pcmanfm", "--no-desktop", folder.string()});
    std::vector<std::string> found;
    ASSERT_TRUE(waitUntil([&] { return !(found = windowsTitled("Drag source")).empty(); }));
    xdotool({"windowmove", "--sync", found.front(), "0", "560"});
    // Pressed before the folder is listed and its picture's thumbnail made, the press lands on the
    // empty view and starts a selection: wait until the names are drawn and the window holds still.
    const fs::path managerGrab = fs::path(ORVANE_E2E_GRABS) / "file-manager.png";
    QImage before;
    ASSERT_TRUE(waitUntil([&] {
        const QImage now = grab(found.front(), managerGrab);
        int ink = 0;
        for (int y = 115; y < 160 && y < now.height(); ++y)
            for (int x = 150; x < 350 && x < now.width(); ++x) ink += qGray(now.pixel(x, y)) < 100;
        const bool still = !now.isNull() && now == before;
        before = now;
        return still && ink > 50;
    })) << "the file manager never showed both files";
    const int iconY = 560 + 128;
    const std::string shelved = "SELECT file_path FROM lantern WHERE source = 'shelf' AND state = 'lit' ORDER BY created_at";
    // What a hand does: press on the file, drag it to the middle of the top edge until the strip
    // comes down, then onto the strip, and let go.
    const auto dragTo = [&](int iconX, int x, int y, const std::string& grab) {
        moveTo(iconX, iconY);
        xdotool({"mousedown", "1"});
        glideTo(iconX, iconY, 640, 0);
        EXPECT_TRUE(waitUntil([] { return StripScreen().panelShown(); })) << "the strip did not come down";
        Process({"sleep", "0.5"}).wait();
        glideTo(640, 0, x, y);
        Process({"sleep", "0.5"}).wait();
        save(grab);
        xdotool({"mouseup", "1"});
    };

    // The empty strip's card takes the first.
    dragTo(206, 640, menuBar + 60, "strip-drop-empty.png");
    EXPECT_TRUE(waitUntil([&] { return rows(w.database(), shelved).size() == 1; }))
        << rows(w.database(), shelved).size();

    // With a card on it, the wire far from the card takes the next one.
    moveTo(640, 900);
    ASSERT_TRUE(waitUntil([] { return !StripScreen().panelShown(); }));
    dragTo(302, 160, menuBar + 6, "strip-drop-wire.png");
    EXPECT_TRUE(waitUntil([&] { return rows(w.database(), shelved).size() == 2; }))
        << rows(w.database(), shelved).size();
    const auto hung = rows(w.database(), shelved);
    ASSERT_EQ(hung.size(), 2u);
    EXPECT_EQ(fs::path(hung[0]).filename(), "A picture.png");
    EXPECT_EQ(fs::path(hung[1]).filename(), "B notes.txt");
    manager.signal(SIGTERM);
}

namespace {

// The lit lanterns' ids in the strip's order, oldest (leftmost) first.
std::vector<std::string> litIds(const HubWorld& w) {
    return rows(w.database(), "SELECT id FROM lantern WHERE state = 'lit' ORDER BY created_at");
}

// A page of a PDF at 72 dots an inch, so its pixels are the page's points; kept among the grabs for
// a person to look at.
QImage firstPage(const fs::path& pdf) {
    fs::create_directories(ORVANE_E2E_GRABS);
    const fs::path stem = fs::path(ORVANE_E2E_GRABS) / ("bug-report-" + pdf.stem().string() + "-page");
    Process({"pdftoppm", "-r", "72", "-png", "-singlefile", "-f", "1", "-l", "1", pdf.string(), stem.string()}).wait();
    return QImage(QString::fromStdString(stem.string() + ".png"));
}

std::string pdfField(const fs::path& pdf, const std::string& field) {
    for (const auto& line : lines(outputOf({"pdfinfo", pdf.string()}).value_or("")))
        if (line.starts_with(field + ":")) return line.substr(line.find_first_not_of(' ', field.size() + 1));
    return "";
}

} // namespace

TEST_F(StripTouch, ALanternDroppedOnAnotherOpensOneCompareWindowAndOneWhoseFileIsGoneNone) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    auto app = w.start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(hangShot(w, "Gone", Qt::red, {160, 100}));
    ASSERT_TRUE(hangShot(w, "After", QColor(40, 90, 200), {160, 100}));
    const auto lit = litIds(w);
    ASSERT_EQ(lit.size(), 3u);
    Box strip = showStrip();
    // Cards of one width, so their places follow from their number.
    const auto dragCard = [&](int from, int onto, int count, const std::string& name) {
        const auto [x, y] = card(strip, from, count, pictureCardWidth);
        const auto [toX, toY] = card(strip, onto, count, pictureCardWidth);
        moveTo(x, y);
        xdotool({"mousedown", "1"});
        glideTo(x, y, toX, toY);
        Process({"sleep", "0.3"}).wait();
        save("tools-compare-" + name + ".png");
        xdotool({"mouseup", "1"});
    };

    // The warm-up capture dropped on the blue one: one window, before on the left, after on the right.
    dragCard(0, 2, 3, "dropped");
    std::vector<std::string> found;
    ASSERT_TRUE(waitUntil([&] { return !(found = windowsTitled("Compare")).empty(); }));
    EXPECT_FALSE(waitUntil([] { return windowsTitled("Compare").size() > 1; }, std::chrono::seconds(1)));
    EXPECT_EQ(windowSize(found.front()), std::pair(900, 640));
    Process({"sleep", "0.5"}).wait();
    const QImage shown = grab(found.front(), fs::path(ORVANE_E2E_GRABS) / "tools-compare.png");
    ASSERT_FALSE(shown.isNull());
    const QColor right = shown.pixelColor(900 * 3 / 4, 640 / 2);
    EXPECT_GT(right.blue(), right.red() + 100) << right.name().toStdString();
    const QColor left = shown.pixelColor(900 / 4, 640 / 2);
    EXPECT_NE(left, right) << left.name().toStdString();
    EXPECT_EQ(litIds(w), lit) << "a drop on a lantern moves nothing";
    Process({"xdotool", "windowactivate", "--sync", found.front()}).wait();
    xdotool({"key", "alt+F4"});
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Compare").empty(); }));

    // A file that goes while its card shows (the strip forgets such lanterns when it next comes
    // down): that lantern dropped on another opens nothing.
    strip = showStrip();
    fs::remove(w.screenshots() / "Gone.png");
    dragCard(1, 2, 3, "gone");
    EXPECT_FALSE(waitUntil([] { return !windowsTitled("Compare").empty(); }, std::chrono::seconds(2)));
}

TEST_F(StripTouch, CombineFromTheMenuHangsAMadeImageAndExportsAPdfPageAndAGifFramePerReadableImage) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    auto app = w.start();
    ASSERT_TRUE(app);
    // Cards, oldest first: the warm-up (16 × 10), an image that goes, one that stays, a recording.
    ASSERT_TRUE(hangShot(w, "Gone", Qt::red, {160, 100}));
    ASSERT_TRUE(hangShot(w, "Kept", QColor(40, 90, 200), {160, 100}));
    const fs::path recording = w.screenshots() / "Screen Recording.mp4";
    writeRecording(recording);
    ASSERT_TRUE(w.hangs(recording));
    ASSERT_EQ(litIds(w).size(), 4u);
    const auto derived = [&] { return rows(w.database(), "SELECT file_path FROM lantern WHERE source = 'derived'"); };

    // A plain click empties the selection; Ctrl-clicks choose; a right click on one of them opens
    // the menu. From its end: the removals right and left, the Trash, "Remove from Strip", the
    // features' three items for a selection (the paste sequence, the bug report, the brand kit's
    // looks), then the combine entry.
    const auto combineFromMenu = [&](std::vector<int> chosen, int clicked, int count) {
        const Box strip = showStrip();
        const auto at = [&](int index) { return card(strip, index, count, pictureCardWidth); };
        moveTo(at(clicked).first, at(clicked).second);
        xdotool({"click", "1"});
        // Apart by more than a double click's time.
        Process({"sleep", "0.8"}).wait();
        xdotool({"keydown", "ctrl"});
        for (const int index : chosen) {
            moveTo(at(index).first, at(index).second);
            xdotool({"click", "1"});
        }
        xdotool({"keyup", "ctrl"});
        moveTo(at(clicked).first, at(clicked).second);
        xdotool({"click", "3"});
        Process({"sleep", "0.5"}).wait();
        save("tools-combine-menu.png");
        xdotool({"key", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Return"});
    };

    // Three images, the second gone by the time they are exported: a PDF page and a GIF frame
    // for each of the other two.
    combineFromMenu({0, 1, 2}, 1, 4);
    std::vector<std::string> found;
    ASSERT_TRUE(waitUntil([&] { return !(found = windowsTitled("Combine 3 Images")).empty(); }));
    fs::remove(w.screenshots() / "Gone.png");
    const auto exportTo = [&](int buttonX, const fs::path& to) {
        // The export buttons stand at the window's bottom left.
        xdotool({"mousemove", "--window", found.front(), std::to_string(buttonX), "570"});
        xdotool({"click", "1"});
        std::vector<std::string> dialog;
        EXPECT_TRUE(waitUntil([&] { return !(dialog = windowsTitled("Save As")).empty(); }));
        if (dialog.empty()) return;
        Process({"sleep", "0.5"}).wait();
        save("tools-combine-save.png");
        typeInto(dialog.front(), to.string());
        xdotool({"key", "Return"});
        EXPECT_TRUE(waitUntil([&] { return fs::exists(to); })) << to;
    };
    const fs::path pdf = w.home() / "Exports" / "Three.pdf", gif = w.home() / "Exports" / "Three.gif";
    fs::create_directories(pdf.parent_path());
    exportTo(60, pdf);
    const std::string pages = outputOf({"pdfinfo", "-f", "1", "-l", "3", pdf.string()}).value_or("");
    EXPECT_NE(pages.find("Pages:           2"), std::string::npos) << pages;
    EXPECT_NE(pages.find("Page    1 size:  16 x 10 pts"), std::string::npos) << pages;
    EXPECT_NE(pages.find("Page    2 size:  160 x 100 pts"), std::string::npos) << pages;
    exportTo(160, gif);
    const std::string frames = outputOf({"identify", "-verbose", gif.string()}).value_or("");
    std::size_t delays = 0;
    for (std::size_t at = frames.find("Delay: 80x100"); at != std::string::npos; at = frames.find("Delay: 80x100", at + 1)) ++delays;
    EXPECT_EQ(delays, 2u) << frames.substr(0, 2000);
    EXPECT_NE(frames.find("Iterations: 0"), std::string::npos);
    Process({"xdotool", "windowactivate", "--sync", found.front()}).wait();
    xdotool({"key", "alt+F4"});
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Combine 3 Images").empty(); }));
    EXPECT_TRUE(derived().empty()) << "exports hang nothing";

    // Two images and a recording: the window is for the two images, and Return hangs them combined.
    // The strip, shown again, has forgotten the lantern whose file went.
    showStrip();
    ASSERT_TRUE(waitUntil([&] { return litIds(w).size() == 3; }));
    Process({"sleep", "1"}).wait();
    combineFromMenu({0, 1, 2}, 1, 3);
    ASSERT_TRUE(waitUntil([&] { return !(found = windowsTitled("Combine 2 Images")).empty(); }));
    EXPECT_EQ(windowSize(found.front()), std::pair(760, 600));
    Process({"sleep", "1"}).wait();
    grab(found.front(), fs::path(ORVANE_E2E_GRABS) / "tools-combine.png");
    Process({"xdotool", "windowactivate", "--sync", found.front()}).wait();
    xdotool({"key", "Return"});
    std::vector<std::string> made;
    ASSERT_TRUE(waitUntil([&] { return (made = derived()).size() == 1; }));
    const fs::path file = made.front();
    EXPECT_EQ(file.parent_path(), w.world.support() / "Made");
    const std::string name = file.filename().string();
    EXPECT_TRUE(name.size() == std::string("Combined 2026-01-01 at 10.00.00.png").size() && name.starts_with("Combined 20") &&
                name.find(" at ") == 19 && name.ends_with(".png"))
        << name;
    EXPECT_TRUE(waitUntil([] { return windowsTitled("Combine 2 Images").empty(); }));
    const QImage combined(QString::fromStdString(file.string()));
    EXPECT_EQ(combined.size(), QSize(160 + 32, 100 + 100 + 48)) << "the warm-up enlarged to the kept one's width";
}

TEST_F(StripTouch, ABugReportFromAScreenshotsMenuIsSavedAsAPDFOnThePaperOfTheLocale) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    // A blue screenshot of 16:10, so its card is as wide as the warm-up's.
    const QColor blue(30, 90, 200);
    const fs::path shot = w.screenshots() / "Export failed.png";
    writeColourShot(w.home() / "Export failed.png", blue, {800, 500});

    ::unsetenv("LC_ALL");
    // Each run: the app under the locale, the report opened from the shot's menu, its PDF saved
    // through the window's button and the save dialog.
    const auto report = [&](const std::string& locale, int cards, const std::string& name) -> fs::path {
        ::setenv("LC_MEASUREMENT", locale.c_str(), 1);
        auto app = w.start();
        EXPECT_TRUE(app);
        if (!app) return {};
        if (!fs::exists(shot)) {
            fs::rename(w.home() / "Export failed.png", shot);
            EXPECT_TRUE(w.hangs(shot));
        }
        const Box strip = showStrip();
        const auto [x, y] = card(strip, 1, cards, pictureCardWidth);
        moveTo(x, y);
        xdotool({"click", "3"});
        Process({"sleep", "0.5"}).wait();
        // From the menu's end: the removals right and left, the Trash, "Remove from Strip", then
        // the features' items, of which the report's is the only one for a single image.
        xdotool({"key", "Up", "Up", "Up", "Up", "Up", "Return"});
        std::vector<std::string> windows;
        EXPECT_TRUE(waitUntil([&] { return (windows = windowsTitled("Bug Report")).size() == 1; })) << windows.size();
        if (windows.size() != 1) return {};
        EXPECT_EQ(windowSize(windows[0]), std::pair(760, 720));
        typeInto(windows[0], "Crash on export");
        Process({"sleep", "1"}).wait();
        grab(windows[0], fs::path(ORVANE_E2E_GRABS) / ("bug-report-window-" + name + ".png"));
        // "Save PDF…", the last button of the footer at the window's bottom right (placed from the
        // window itself: a window manager's frame moves what the geometry reports).
        const auto [width, height] = windowSize(windows[0]);
        xdotool({"mousemove", "--window", windows[0], "--sync", std::to_string(width - 16 - 30), std::to_string(height - 12 - 11)});
        xdotool({"click", "1"});
        std::vector<std::string> dialogs;
        EXPECT_TRUE(waitUntil([&] { return !(dialogs = windowsTitled("Save As")).empty(); }));
        if (dialogs.empty()) {
            save("bug-report-no-dialog-" + name + ".png");
            return {};
        }
        const fs::path pdf = w.home() / (name + ".pdf");
        typeInto(dialogs[0], pdf.string());
        xdotool({"key", "Return"});
        EXPECT_TRUE(waitUntil([&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; }));
        Process({"sleep", "0.5"}).wait();
        return pdf;
    };

    const fs::path letter = report("en_US.UTF-8", 2, "letter");
    ASSERT_FALSE(letter.empty());
    const std::string words = outputOf({"pdftotext", "-layout", letter.string(), "-"}).value_or("");
    for (const char* part : {"Crash on export", "Steps", "1.", "Environment", "System: ", "Screen: "})
        EXPECT_NE(words.find(part), std::string::npos) << part << " in\n" << words;
    EXPECT_EQ(pdfField(letter, "Page size").substr(0, 13), "612 x 792 pts");
    // The screenshot stands under the step's line, across the text width.
    const QImage page = firstPage(letter);
    ASSERT_EQ(page.size(), QSize(612, 792));
    const QColor middle = page.pixelColor(306, 300);
    EXPECT_LT(std::abs(middle.blue() - blue.blue()) + std::abs(middle.red() - blue.red()), 40) << middle.name().toStdString();
    EXPECT_EQ(page.pixelColor(20, 300), QColor(Qt::white));

    const fs::path a4 = report("de_DE.UTF-8", 3, "a4");
    ASSERT_FALSE(a4.empty());
    EXPECT_EQ(pdfField(a4, "Page size").substr(0, 13), "595 x 842 pts");
    ::unsetenv("LC_MEASUREMENT");
}

TEST_F(StripTouch, ShareCopyPutsAHardLinkFromAPrivateSharingFolderOnTheClipboardAndAStartEmptiesTheFolder) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    // What a share of an earlier run left goes when Orvane starts.
    const fs::path sharing = w.home() / "cache" / "Orvane" / "Sharing";
    writeBytes(sharing / "0F6E1D4A-0000-4000-8000-000000000000" / "left over.png", png);
    auto app = w.start();
    ASSERT_TRUE(app);
    EXPECT_TRUE(waitUntil([&] { return fs::is_empty(sharing); }));
    const fs::path stored = w.lantern(w.screenshots() / "warm-up 1.png", "file_path").at(0);

    const Box strip = showStrip();
    const auto [x, y] = card(strip, 0, 1, pictureCardWidth);
    moveTo(x, y);
    const std::string menu = rightClickMenu(app->pid());
    ASSERT_FALSE(menu.empty());
    // The "Share" entry where it is read, then into its menu, whose last entry is "Copy".
    std::vector<QRect> share;
    Box box;
    ASSERT_TRUE(waitUntil([&] {
        box = geometry(menu);
        const QImage shown = StripScreen().grab("strip-touch-share-menu").copy(box.x, box.y, box.width, box.height);
        if (!(share = boxesOf(words(shown, "strip-touch-share-menu-text"), "Share")).empty()) return true;
        return !(share = boxesOf(lightWords(shown, "strip-touch-share-menu-light"), "Share")).empty();
    }));
    moveTo(box.x + share.front().center().x(), box.y + share.front().center().y());
    Process({"sleep", "0.5"}).wait();
    save("strip-touch-share-submenu.png");
    xdotool({"key", "Right", "Up", "Return"});

    std::string list;
    ASSERT_TRUE(waitUntil([&] {
        list = outputOf({"xclip", "-o", "-selection", "clipboard", "-t", "text/uri-list"}).value_or("");
        return list.starts_with("file://");
    })) << list;
    // A URI list ends its lines with CR LF.
    const fs::path link = QUrl(QString::fromStdString(lines(list).front()).trimmed()).toLocalFile().toStdString();
    EXPECT_EQ(link.parent_path().parent_path(), sharing);
    EXPECT_EQ(link.parent_path().filename().string().size(), 36u);
    EXPECT_EQ(link.filename(), stored.filename());
    EXPECT_TRUE(fs::equivalent(link, stored));
    EXPECT_EQ(fs::hard_link_count(stored), 2u);
    EXPECT_EQ(fs::status(link.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

namespace {

// What a shown menu reads, as both readings of it find it (its dark and its light words), with each
// word's place on the screen.
std::vector<Word> menuWords(const std::string& menu, const std::string& name) {
    const Box box = geometry(menu);
    const QImage shown = StripScreen().grab(name).copy(box.x, box.y, box.width, box.height);
    std::vector<Word> found = words(shown, name + "-text");
    for (Word& word : lightWords(shown, name + "-light")) found.push_back(std::move(word));
    for (Word& word : found) word.box.translate(box.x, box.y);
    return found;
}

// The words one after another, as the readings give them.
std::string reading(const std::vector<Word>& found) {
    std::string text;
    for (const Word& word : found) text += word.text + " ";
    return text;
}

// Where the first word that starts so stands: the reading may end an ellipsis in three dots.
std::optional<QRect> wordStarting(const std::vector<Word>& found, const std::string& start) {
    for (const Word& word : found)
        if (word.text.starts_with(start)) return word.box;
    return std::nullopt;
}

// Waits until the hung capture's recognised text holds every one of the words; its lantern's id.
std::string analysedWith(const HubWorld& w, const fs::path& shot, const std::vector<std::string>& words) {
    if (!w.hangs(shot)) return "";
    const std::string id = w.lantern(shot, "id").at(0);
    const bool read = waitUntil([&] {
        const auto text = rows(w.database(), "SELECT text FROM analysis WHERE lantern_id = '" + id + "'");
        return !text.empty() && std::ranges::all_of(words, [&](const std::string& word) { return text[0].find(word) != std::string::npos; });
    }, std::chrono::seconds(60));
    return read ? id : "";
}

// The middle of the only card on the shown strip, on the screen.
std::optional<QPoint> onlyCard() {
    StripScreen screen;
    const auto cards = screen.cardInput();
    const auto frame = screen.panelFrame();
    if (cards.empty() || !frame) return std::nullopt;
    const QRect widest = *std::max_element(cards.begin(), cards.end(),
                                           [](const QRect& a, const QRect& b) { return a.width() < b.width(); });
    return widest.center() + QPoint(frame->x, frame->y);
}

} // namespace

TEST_F(StripTouch, AScreenshotsCodeAndMeetingBecomeMenuActionsThatCopyTheCodeAndHandTheEventToTheCalendar) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    // The desktop's own opener, and a calendar application of the test's own as the default for
    // calendar files: it writes down each file it is given.
    fs::remove(w.home() / "bin" / "xdg-open");
    const fs::path calendarApp = w.home() / "bin" / "record-calendar";
    writeBytes(calendarApp, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened().string() + "'\n");
    fs::permissions(calendarApp, fs::perms::owner_all);
    writeBytes(w.home() / "data" / "applications" / "record-calendar.desktop",
               "[Desktop Entry]\nType=Application\nName=Record Calendar\nExec=" + calendarApp.string() +
                   " %f\nMimeType=text/calendar;\n");
    writeBytes(w.home() / "config" / "mimeapps.list", "[Default Applications]\ntext/calendar=record-calendar.desktop\n");
    auto app = startEmpty();
    ASSERT_TRUE(app);
    const fs::path shot = w.screenshots() / "Code and meeting.png";
    writeTextImage(shot, {"Your OTP is 483920", "Meeting 15/03/2031 at 10:30"});
    ASSERT_NE(analysedWith(w, shot, {"483920", "10:30"}), "") << "the screenshot's text was not read";

    // The menu of its card, read from the screen.
    const auto openMenu = [&](const std::string& name) {
        showStrip();
        const auto at = onlyCard();
        EXPECT_TRUE(at);
        if (!at) return std::vector<Word>{};
        moveTo(at->x(), at->y());
        const std::string menu = rightClickMenu(app->pid());
        EXPECT_FALSE(menu.empty()) << "no menu opened";
        if (menu.empty()) return std::vector<Word>{};
        std::vector<Word> found;
        waitUntil([&] {
            found = menuWords(menu, name);
            return reading(found).find("Light Again") != std::string::npos;
        });
        return found;
    };
    std::vector<Word> menu = openMenu("smart-actions-menu");
    const std::string read = reading(menu);
    for (const char* entry : {"Actions", "Copy Code 483920", "Add to Calendar", "Light Again at"})
        EXPECT_NE(read.find(entry), std::string::npos) << entry << " not read in: " << read;

    // The code is copied alone, marked as ours and as a secret for clipboard managers.
    auto code = boxesOf(menu, "483920");
    ASSERT_FALSE(code.empty());
    clickAt(code.front().center());
    std::string copied;
    EXPECT_TRUE(waitUntil([&] { return (copied = clipboard()) == "483920"; })) << copied;
    const std::string types = outputOf({"xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"}).value_or("");
    EXPECT_NE(types.find("mellix.own"), std::string::npos) << types;
    EXPECT_NE(types.find("x-kde-passwordManagerHint"), std::string::npos) << types;

    // The meeting becomes an event file in the cache folder, handed to the calendar application.
    menu = openMenu("smart-actions-menu-again");
    const auto calendar = wordStarting(menu, "Calendar");
    ASSERT_TRUE(calendar) << reading(menu);
    clickAt(calendar->center());
    std::string handed;
    ASSERT_TRUE(waitUntil([&] { return !(handed = readFile(opened())).empty(); })) << "nothing was opened";
    const fs::path event = lines(handed).front();
    EXPECT_EQ(event.parent_path(), w.home() / "cache" / "Orvane" / "Events");
    const std::string name = event.filename().string();
    EXPECT_TRUE(name.starts_with("meeting-15-03-2031-at-10-30-") && name.ends_with(".ics")) << name;
    EXPECT_EQ(name.size(), std::string("meeting-15-03-2031-at-10-30-").size() + 8 + 4) << name;
    // 10:30 on this machine's clock, written in UTC.
    const std::string start =
        QDateTime(QDate(2031, 3, 15), QTime(10, 30)).toUTC().toString("yyyyMMdd'T'HHmmss'Z'").toStdString();
    EXPECT_NE(readFile(event).find("DTSTART:" + start), std::string::npos) << readFile(event);
}

namespace {

// A screenshot of a table of three rows and three columns, its columns far apart.
void writeTable(const fs::path& file, const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::pair<QPoint, std::string>> cells;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) cells.emplace_back(QPoint(60 + 420 * int(c), 110 + 110 * int(r)), rows[r][c]);
    writeTextPicture(file, QSize(1200, 420), cells);
}

} // namespace

TEST_F(StripTouch, ATableScreenshotCopiesAsCellsAndSavesAsTheCSVAPersonExpects) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    auto app = startEmpty();
    ASSERT_TRUE(app);
    const fs::path shot = w.screenshots() / "Table.png";
    // Words the text engine reads whole: a lone "hi" reads as Vietnamese and "x y" as one word.
    writeTable(shot, {{"Name", "Note", "Qty"}, {"a,b", "say \"hello\"", "12"}, {"New York", "plain", "34"}});
    ASSERT_NE(analysedWith(w, shot, {"plain", "34"}), "") << "the table's text was not read";

    // Opens the card's menu and clicks its first word that starts so.
    const auto chooseFromMenu = [&](const std::string& name, const std::string& start) {
        showStrip();
        const auto at = onlyCard();
        if (!at) return false;
        moveTo(at->x(), at->y());
        const std::string menu = rightClickMenu(app->pid());
        if (menu.empty()) return false;
        std::vector<Word> read;
        std::optional<QRect> found;
        const bool seen = waitUntil([&] { return (found = wordStarting(read = menuWords(menu, name), start)).has_value(); });
        if (!seen) {
            ADD_FAILURE() << start << " not read in: " << reading(read);
            return false;
        }
        clickAt(found->center());
        return true;
    };

    // Copy as Table: the cells as tab-separated values, as HTML and as plain text, marked as ours.
    ASSERT_TRUE(chooseFromMenu("table-menu", "Table"));
    std::string types;
    EXPECT_TRUE(waitUntil([&] {
        types = outputOf({"xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"}).value_or("");
        return types.find("text/tab-separated-values") != std::string::npos;
    })) << types;
    for (const char* type : {"text/html", "text/plain", "mellix.own"}) EXPECT_NE(types.find(type), std::string::npos) << type;
    EXPECT_EQ(outputOf({"xclip", "-o", "-selection", "clipboard", "-t", "text/tab-separated-values"}).value_or(""),
              "Name\tNote\tQty\na,b\tsay \"hello\"\t12\nNew York\tplain\t34");

    // Save as CSV…: the save panel takes a name, and the file is the one a spreadsheet reads.
    ASSERT_TRUE(chooseFromMenu("table-menu-again", "CSV"));
    std::vector<std::string> panel;
    ASSERT_TRUE(waitUntil([&] { return !(panel = windowsTitled("Save as CSV")).empty(); }));
    const fs::path saved = w.home() / "Saved table.csv";
    grab(panel.front(), fs::path(ORVANE_E2E_GRABS) / "table-save-panel.png");
    xdotool({"windowactivate", "--sync", panel.front()});
    xdotool({"key", "--clearmodifiers", "ctrl+a"});
    xdotool({"type", "--delay", "20", saved.string()});
    xdotool({"key", "Return"});
    ASSERT_TRUE(waitUntil([&] { return fs::exists(saved); })) << "nothing was saved";
    EXPECT_EQ(readFile(saved), readFile(fs::path(ORVANE_E2E_GOLDEN_DIR) / "table.csv"));
}

// Screenshots of xterm, as the X server gave them: a ruled table, and Python source.
TEST_F(StripTouch, ATerminalsRuledTableAndItsPythonSourceCopyAsCellsAndAsIndentedCode) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    auto app = startEmpty();
    ASSERT_TRUE(app);
    const fs::path screens = ORVANE_TERMINAL_SCREENS;

    // Opens the menu of the widest or the narrowest card and reads it until it offers Light Again;
    // the words read and where the entry starting so stands.
    const auto menuOf = [&](bool widest, const std::string& name, const std::string& start) {
        showStrip();
        StripScreen screen;
        auto cards = screen.cardInput();
        const auto frame = screen.panelFrame();
        std::pair<std::vector<Word>, std::optional<QRect>> read;
        if (cards.empty() || !frame) return read;
        std::sort(cards.begin(), cards.end(), [](const QRect& a, const QRect& b) { return a.width() < b.width(); });
        const QPoint at = (widest ? cards.back() : cards.front()).center() + QPoint(frame->x, frame->y);
        moveTo(at.x(), at.y());
        const std::string menu = rightClickMenu(app->pid());
        if (menu.empty()) return read;
        waitUntil([&] {
            read.first = menuWords(menu, name);
            return reading(read.first).find("Light Again") != std::string::npos;
        });
        read.second = wordStarting(read.first, start);
        return read;
    };

    // The table's card copies its cells, none of its bars and dashes; it offers no code.
    const fs::path table = w.screenshots() / "Prices.png";
    fs::copy_file(screens / "xterm-ruled-table.png", table);
    ASSERT_NE(analysedWith(w, table, {"Bread", "Apples"}), "") << "the table's text was not read";
    auto [tableMenu, copyTable] = menuOf(true, "terminal-table-menu", "Table");
    ASSERT_TRUE(copyTable) << reading(tableMenu);
    EXPECT_FALSE(wordStarting(tableMenu, "Code")) << reading(tableMenu);
    clickAt(copyTable->center());
    const std::string cells = "Food\tQty\tPrice\nBread\t2\t3.50\nCoffee\t1\t4.20\nApples\t6\t2.10";
    std::string copied;
    EXPECT_TRUE(waitUntil([&] {
        return (copied = outputOf({"xclip", "-o", "-selection", "clipboard", "-t", "text/tab-separated-values"}).value_or("")) == cells;
    })) << copied;

    // The source's card, the narrower, copies the code with its indentation; it offers no table.
    const fs::path source = w.screenshots() / "bisect.png";
    fs::copy_file(screens / "xterm-bisect.png", source);
    ASSERT_NE(analysedWith(w, source, {"return lo"}), "") << "the source's text was not read";
    auto [codeMenu, copyCode] = menuOf(false, "terminal-code-menu", "Code");
    ASSERT_TRUE(copyCode) << reading(codeMenu);
    EXPECT_FALSE(wordStarting(codeMenu, "Table")) << reading(codeMenu);
    clickAt(copyCode->center());
    EXPECT_TRUE(waitUntil([&] { return (copied = clipboard()).find("return lo") != std::string::npos; })) << copied;
    EXPECT_NE(copied.find("\n    if key is None:\n        while lo < hi:\n            mid = (lo + hi) // 2\n"), std::string::npos)
        << copied;
    EXPECT_TRUE(copied.starts_with("def ")) << copied;
}

namespace {

// The mapped windows of those titles, in that order; an empty string for a title none has.
std::vector<std::string> windowsOf(const std::vector<std::string>& titles) {
    std::vector<std::string> found;
    for (const std::string& title : titles) {
        const auto windows = windowsTitled(title);
        found.push_back(windows.empty() ? "" : windows.front());
    }
    return found;
}

// Whether each of the windows is on the screen, as the X server tells it.
std::vector<bool> viewable(const std::vector<std::string>& windows) {
    std::vector<bool> shown;
    for (const std::string& window : windows)
        shown.push_back(outputOf({"xwininfo", "-id", window}).value_or("").find("Map State: IsViewable") != std::string::npos);
    return shown;
}

} // namespace

// The editor, Compare, Combine and a bug report left open, tried by someone else at this desktop
// once the screen saver has locked Orvane: nothing of the captures is left to see, the save dialog
// left open writes nothing without the owner, and the owner's password brings every window back.
TEST_F(StripTouch, TheLockTakesTheEditorCompareCombineAndABugReportOffTheScreenAndTheirSavesWaitForTheOwner) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    writeBytes(w.config(), "appLockEnabled=true\nappLockIdleMinutes=0\nprivateFromContent=false\n", std::ios::app);
    FakeOwner owner(w.home() / "pam");
    auto app = w.start();
    ASSERT_TRUE(app);
    const auto ownerUnlocks = [] { return tell({"orvane://copy-latest"}) && FakeOwner::answer(password); };
    ASSERT_TRUE(ownerUnlocks());
    // Two captures of the warm-up's shape, so the three cards are of one width: stripes no veil
    // keeps, and a password the text engine reads.
    const fs::path stripes = w.screenshots() / "Stripes.png", secret = w.screenshots() / "Secret.png";
    writeStripes(stripes, {480, 300});
    ASSERT_TRUE(w.hangs(stripes));
    writeTextPicture(secret, {800, 500}, {{{60, 250}, "Bank password hunter2"}});
    ASSERT_TRUE(w.hangs(secret));

    // The editor from the link that beautifies the newest capture; Compare from the stripes dropped
    // on the password; the report from the password's menu (from the menu's end: the removals right
    // and left, the Trash, "Remove from Strip", then the report); Combine from the menu of both.
    ASSERT_TRUE(tell({"orvane://beautify-latest"}));
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("Secret.png").empty(); }));
    StripScreen screen;
    const Box strip = showStrip();
    const auto [stripesX, stripesY] = card(strip, 1, 3, pictureCardWidth);
    const auto [secretX, secretY] = card(strip, 2, 3, pictureCardWidth);
    moveTo(stripesX, stripesY);
    xdotool({"mousedown", "1"});
    glideTo(stripesX, stripesY, secretX, secretY);
    xdotool({"mouseup", "1"});
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("Compare").empty(); }));
    showStrip();
    moveTo(secretX, secretY);
    xdotool({"click", "3"});
    Process({"sleep", "0.5"}).wait();
    xdotool({"key", "Up", "Up", "Up", "Up", "Up", "Return"});
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("Bug Report").empty(); }));
    showStrip();
    moveTo(stripesX, stripesY);
    xdotool({"click", "1"});
    // Apart by more than a double click's time; Ctrl-clicks choose.
    Process({"sleep", "0.8"}).wait();
    xdotool({"keydown", "ctrl"});
    xdotool({"click", "1"});
    moveTo(secretX, secretY);
    xdotool({"click", "1"});
    xdotool({"keyup", "ctrl"});
    // The menu's entry is pressed where its word is read, once the menu has painted.
    const std::string menu = rightClickMenu(app->pid());
    ASSERT_FALSE(menu.empty());
    const Box place = geometry(menu);
    std::vector<QRect> combineEntry;
    ASSERT_TRUE(waitUntil([&] {
        const QImage shown = screen.grab("lock-tools-combine-menu").copy(place.x, place.y, place.width, place.height);
        combineEntry = boxesOf(words(shown, "lock-tools-combine-menu-words"), "Combine");
        return combineEntry.size() == 1;
    }));
    clickAt(combineEntry.front().center() + QPoint(place.x, place.y));
    ASSERT_TRUE(waitUntil([] { return !windowsTitled("Combine 2 Images").empty(); }));
    const std::vector<std::string> titles = {"Secret.png", "Compare", "Bug Report", "Combine 2 Images"};
    // Read until each is found: a search over the windows fails when one of them (the menu) goes
    // meanwhile.
    std::vector<std::string> opened;
    ASSERT_TRUE(waitUntil([&] {
        opened = windowsOf(titles);
        return std::ranges::none_of(opened, [](const std::string& window) { return window.empty(); });
    }));
    long shown = 0;
    EXPECT_TRUE(waitUntil([&] { return (shown = clearPixels(screen.grab("lock-tools-open"))) > 20000; }, 10s)) << shown;

    // The report's Save PDF… (the footer's last button) opens its save dialog; the lock comes while
    // it is open.
    const auto [width, height] = windowSize(opened[2]);
    xdotool({"mousemove", "--window", opened[2], "--sync", std::to_string(width - 16 - 30), std::to_string(height - 12 - 11)});
    xdotool({"click", "1"});
    std::vector<std::string> dialog;
    ASSERT_TRUE(waitUntil([&] { return !(dialog = windowsTitled("Save As")).empty(); }));
    Process({"dbus-send", "--session", "--type=signal", "/org/freedesktop/ScreenSaver",
             "org.freedesktop.ScreenSaver.ActiveChanged", "boolean:true"})
        .wait();
    EXPECT_TRUE(waitUntil([&] { return viewable(opened) == std::vector<bool>(4, false); })) << "every window goes";
    long left = -1;
    EXPECT_TRUE(waitUntil([&] { return (left = clearPixels(screen.grab("lock-tools-locked"))) == 0; }, 10s)) << left;
    const std::string read = readText(fs::path(ORVANE_E2E_GRABS) / "lock-tools-locked.png");
    EXPECT_EQ(read.find("hunter2"), std::string::npos) << read;

    // The dialog left open is answered: the owner is asked (in a dialog of the desktop's kind) and,
    // refused, nothing is written.
    const fs::path pdf = w.home() / "Report.pdf";
    typeInto(dialog.front(), pdf.string());
    xdotool({"key", "Return"});
    const std::string asked = FakeOwner::dialog();
    ASSERT_FALSE(asked.empty()) << "the save asks for the owner";
    Process({"sleep", "0.5"}).wait();
    save("lock-tools-owner-dialog.png");
    ASSERT_TRUE(FakeOwner::answer("a guess"));
    EXPECT_FALSE(waitUntil([&] { return fs::exists(pdf); }, 2s)) << "refused, the report is not written";

    // The owner's password brings every window back as it was.
    ASSERT_TRUE(ownerUnlocks());
    EXPECT_TRUE(waitUntil([&] { return viewable(opened) == std::vector<bool>(4, true); })) << "the windows come back";
    EXPECT_TRUE(waitUntil([&] { return clearPixels(screen.grab("lock-tools-back")) > 20000; }, 10s));
}
