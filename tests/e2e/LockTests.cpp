// What the lock keeps to the owner on the running application, tried as someone else at the same
// desktop would: the copied texts on the strip, the windows left open with a capture in them, the
// status menu, the desktop's search and a wipe's floating leftovers. Each attempt is looked at on
// screen, on the clipboard, over D-Bus and in the settings file.
#include "e2e/DesktopWindows.h"
#include "e2e/FakeOwner.h"
#include "e2e/StatusArea.h"
#include "e2e/StripWorld.h"
#include "e2e/StripesPicture.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace orvane::e2e;
using namespace std::chrono_literals;

namespace {

std::string clipboard() { return outputOf({"xclip", "-o", "-selection", "clipboard"}).value_or(""); }

void xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    Process(arguments).wait();
}

void screensaverStarts() {
    Process({"dbus-send", "--session", "--type=signal", "/org/freedesktop/ScreenSaver",
             "org.freedesktop.ScreenSaver.ActiveChanged", "boolean:true"})
        .wait();
}

// The desktop's search, asked as GNOME Shell asks it; what it printed.
std::string desktopSearch(const std::string& method, const std::string& argument) {
    return outputOf({"gdbus", "call", "--session", "--dest", "app.orvane.Orvane.SearchProvider", "--object-path",
                     "/app/orvane/Orvane/SearchProvider", "--method", "org.gnome.Shell.SearchProvider2." + method, argument})
        .value_or("");
}

// The owner, asked through the password dialog, opens the lock.
bool ownerUnlocks() { return tell({"orvane://copy-latest"}) && FakeOwner::answer(password); }

// The windows of the application on screen.
std::size_t shownWindows(const Process& app) {
    return lines(outputOf({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(app.pid())}).value_or("")).size();
}

// A right click where the pointer is, then the menu's first entry, Copy, from the keyboard.
void copyFromMenu(const Process& app) {
    const std::size_t before = shownWindows(app);
    xdotool({"click", "3"});
    ASSERT_TRUE(waitUntil([&] { return shownWindows(app) > before; }));
    xdotool({"key", "Down", "Return"});
}

} // namespace

TEST(Lock, LockedTheCopiedTextsTheStatusMenuAndTheDesktopSearchGiveNothingAwayBeforeTheOwnersPassword) {
    StatusArea area;
    ASSERT_TRUE(area.ready());
    HubWorld w("appLockEnabled=true\nveilOn=true\n");
    FakeOwner owner(w.home() / "pam");
    auto app = w.start();
    ASSERT_TRUE(app);
    const fs::path grabs = ORVANE_E2E_GRABS;

    // A copied link with a token, and a screenshot whose text the desktop's search finds.
    const std::string link = "https://example.com/reset?token=Q7xk2Lm9Pz4Rt8Wb";
    {
        writeBytes(w.home() / "link.txt", link);
        auto owned = copyToClipboard(w.home() / "link.txt");
        ASSERT_TRUE(waitUntil([&] { return clipboard() == link; }));
        // Recorded once the text side offers its card.
        StripScreen screen;
        ASSERT_TRUE(waitUntil([&] {
            tell({"orvane://clipboard"});
            return screen.panelShown() && !screen.cardInput().empty();
        }));
    }
    // Its owner gone, the clipboard is empty: whatever lands there came from Orvane.
    ASSERT_TRUE(waitUntil([] { return clipboard().empty(); }));
    const auto invoice = w.screenshots() / "Invoice.png";
    writeTextImage(invoice, {"Quarterly invoice 2024"});
    ASSERT_TRUE(w.hangs(invoice));
    const std::string id = w.lantern(invoice, "id").at(0);
    ASSERT_TRUE(waitUntil([&] { return readFile(w.world.support() / "Spotlight" / "Orvane.json").find("invoice") != std::string::npos; },
                          40s));

    // The desktop's search finds and describes nothing.
    EXPECT_EQ(desktopSearch("GetInitialResultSet", "['invoice']"), "(@as [],)\n");
    EXPECT_EQ(desktopSearch("GetResultMetas", "['" + id + "']"), "(@aa{sv} [],)\n");

    // The text's card is sealed: nothing of the link can be read on screen.
    StripScreen screen;
    ASSERT_TRUE(tell({"orvane://clipboard"}));
    ASSERT_TRUE(waitUntil([&] { return screen.panelShown() && !screen.cardInput().empty(); }));
    const QRect card = screen.cardInput().front().translated(screen.panelFrame()->x, screen.panelFrame()->y);
    const QRect readable = card.adjusted(-10, 0, 10, 10);
    std::string read;
    waitUntil([&] { return (read = textIn(screen.grab("lock-copied-text-sealed"), readable, "lock-copied-text-sealed-card")).size() > 0; }, 3s);
    EXPECT_EQ(read.find("example"), std::string::npos) << read;
    EXPECT_EQ(read.find("Q7xk2"), std::string::npos) << read;

    // A click, and the menu's Copy, ask for the owner; refused, nothing is copied.
    xdotool({"mousemove", "--sync", std::to_string(card.center().x()), std::to_string(card.center().y())});
    xdotool({"click", "1"});
    ASSERT_FALSE(FakeOwner::dialog().empty())
        << "a click on a sealed text asks for the owner (windows titled Orvane: " << windowsTitled("Orvane").size() << ")";
    ASSERT_TRUE(FakeOwner::answer(std::nullopt));
    EXPECT_FALSE(waitUntil([] { return !clipboard().empty(); }, 1s)) << clipboard();
    ASSERT_TRUE(tell({"orvane://clipboard"}));
    xdotool({"mousemove", "--sync", std::to_string(card.center().x()), std::to_string(card.center().y())});
    copyFromMenu(*app);
    ASSERT_FALSE(FakeOwner::dialog().empty()) << "the menu's Copy asks for the owner";
    ASSERT_TRUE(FakeOwner::answer("a guess"));
    EXPECT_FALSE(waitUntil([] { return !clipboard().empty(); }, 1s)) << clipboard();

    // The status menu offers the unlock, not the lock, and lifts no veil without the owner.
    std::vector<std::string> items;
    ASSERT_TRUE(waitUntil([&] { return !(items = area.watcher().items()).empty(); }));
    auto menu = statusMenu(items.front());
    EXPECT_TRUE(entryLabelled(menu, "Unlock Orvane…"));
    EXPECT_FALSE(entryLabelled(menu, "Lock Orvane Now"));
    const auto veil = entryLabelled(menu, "Veil Captures");
    ASSERT_TRUE(veil);
    EXPECT_TRUE(veil->checked());
    click(items.front(), *veil);
    ASSERT_FALSE(FakeOwner::dialog().empty()) << "lifting the veil asks for the owner";
    ASSERT_TRUE(FakeOwner::answer(std::nullopt));
    EXPECT_NE(readFile(w.config()).find("veilOn=true"), std::string::npos);
    EXPECT_TRUE(entryLabelled(statusMenu(items.front()), "Veil Captures")->checked());

    // The owner's password: the copy asked for runs, the status menu offers the lock again and the
    // search answers.
    ASSERT_TRUE(tell({"orvane://clipboard"}));
    xdotool({"mousemove", "--sync", std::to_string(card.center().x()), std::to_string(card.center().y())});
    copyFromMenu(*app);
    ASSERT_TRUE(FakeOwner::answer(password));
    EXPECT_TRUE(waitUntil([&] { return clipboard() == link; })) << clipboard();
    menu = statusMenu(items.front());
    EXPECT_TRUE(entryLabelled(menu, "Lock Orvane Now"));
    EXPECT_NE(desktopSearch("GetInitialResultSet", "['invoice']").find(id), std::string::npos);
    EXPECT_NE(desktopSearch("GetResultMetas", "['" + id + "']").find("Quarterly"), std::string::npos);

    // Unlocked, the owner lifts the veil from the menu without being asked, and the card reads as
    // the link it is: what was read before would have shown it.
    click(items.front(), *entryLabelled(menu, "Veil Captures"));
    EXPECT_TRUE(waitUntil([&] { return readFile(w.config()).find("veilOn=false") != std::string::npos; }));
    EXPECT_TRUE(windowsTitled("Orvane").empty());
    ASSERT_TRUE(tell({"orvane://clipboard"}));
    EXPECT_TRUE(waitUntil([&] {
        read = textIn(screen.grab("lock-copied-text-clear"), readable, "lock-copied-text-clear-card");
        return read.find("example") != std::string::npos;
    }, 10s)) << read;
}

namespace {

// The clear pixels but those of the card: the windows that show the capture.
long clearPixelsBeside(const QImage& grabbed, const QRect& card) {
    // A grab of few colours is read as a palette image, which takes no painting.
    QImage shot = grabbed.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&shot);
    painter.fillRect(card, Qt::black);
    painter.end();
    return clearPixels(shot);
}

// The middle of the clear stripes inside the area; none when none show there.
std::optional<QPoint> stripesIn(const QImage& shot, const QRect& area) {
    long count = 0, sumX = 0, sumY = 0;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), shot.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), shot.width() - 1); ++x) {
            if (!isClear(shot.pixel(x, y))) continue;
            ++count;
            sumX += x;
            sumY += y;
        }
    if (count < 200) return std::nullopt;
    return QPoint(int(sumX / count), int(sumY / count));
}

} // namespace

TEST(Lock, TheLockTakesTheZoomThePreviewAndTheFloatingLanternOffTheScreenAndAWipeClosesTheFloatingOne) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    HubWorld w("appLockEnabled=true\nappLockIdleMinutes=0\nzoomOnHover=true\nclustersEnabled=false\n");
    FakeOwner owner(w.home() / "pam");
    auto app = w.start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(ownerUnlocks());
    std::string shotName;
    for (int attempt = 1; attempt <= 20 && shotName.empty(); ++attempt) {
        const fs::path shot = w.screenshots() / ("Stripes " + std::to_string(attempt) + ".png");
        writeStripes(shot);
        if (waitUntil([&] { return w.lantern(shot).size() == 1; }, 1s)) shotName = shot.filename().string();
    }
    ASSERT_FALSE(shotName.empty());
    StripScreen screen;
    ASSERT_TRUE(tell({"orvane://hide"}));
    ASSERT_TRUE(waitUntil([&] { return !screen.panelShown(); }));
    ASSERT_TRUE(tell({"orvane://show"}));
    ASSERT_TRUE(waitUntil([&] { return screen.panelShown(); }));
    // Asked for from hidden, the strip takes the keys.
    const std::string strip = std::to_string(*screen.panel());
    ASSERT_TRUE(waitUntil([&] { return std::stoul("0" + outputOf({"xdotool", "getactivewindow"}).value_or("")) == std::stoul(strip); }));
    const auto frame = *screen.panelFrame();
    // The strip drops in: a card seen on its way is not where it comes to rest, and a pointer put there
    // would hover nothing. The card counts once two grabs in a row find it at the same place.
    std::optional<QPoint> card, last;
    ASSERT_TRUE(waitUntil([&] {
        card = stripesIn(screen.grab("lock-strip"), QRect(frame.x, frame.y, frame.width, frame.height));
        const bool still = card && card == last;
        last = card;
        return still;
    }));

    // The pointer rests on the striped card (the zoom), F floats it and Space previews it.
    const QRect cardBox(card->x() - 100, card->y() - 70, 200, 140);
    xdotool({"mousemove", "--sync", std::to_string(card->x()), std::to_string(card->y())});
    ASSERT_TRUE(waitUntil([&] { return clearPixelsBeside(screen.grab("lock-zoom"), cardBox) > 5000; }, 5s));
    xdotool({"key", "f"});
    xdotool({"key", "space"});
    ASSERT_TRUE(waitUntil([&] { return windowsTitled(shotName).size() == 1; })) << "the preview shows the capture";
    long shown = 0;
    EXPECT_TRUE(waitUntil([&] { return (shown = clearPixelsBeside(screen.grab("lock-windows-open"), cardBox)) > 60000; }, 10s))
        << shown << " clear pixels with the zoom, the floating lantern and the preview up";

    // The session's screen saver: not one clear pixel of the capture is left on the screen.
    screensaverStarts();
    long left = -1;
    EXPECT_TRUE(waitUntil([&] { return (left = clearPixels(screen.grab("lock-windows-locked"))) == 0; }, 10s)) << left;
    EXPECT_FALSE(waitUntil([&] { return clearPixels(screen.grab("lock-windows-still-locked")) > 0; }, 2s));

    // The owner's password brings the floating lantern back, and only it.
    xdotool({"mousemove", "--sync", "5", std::to_string(frame.y + 700)});
    ASSERT_TRUE(ownerUnlocks());
    long back = 0;
    EXPECT_TRUE(waitUntil([&] { return (back = clearPixelsBeside(screen.grab("lock-floating-back"), cardBox)) > 20000; }, 10s)) << back;
    EXPECT_TRUE(windowsTitled(shotName).empty()) << "the preview stays closed";

    // A wipe takes the floating lantern away with its capture once the undo time is over.
    ASSERT_TRUE(tell({"orvane://hide"}));
    ASSERT_EQ(Process({"xdotool", "key", "ctrl+alt+super+BackSpace"}).wait(), 0);
    EXPECT_TRUE(waitUntil([&] { return clearPixels(screen.grab("lock-wiped")) == 0; }, 15s));
}

// A watched region's panel shows that part of the screen live: it leaves with the lock, as the
// windows that show captures do, and the owner's password brings it back.
TEST(Lock, TheWatchPanelLeavesTheScreenAtTheLockAndTheOwnersPasswordBringsItBack) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    HubWorld w("appLockEnabled=true\nappLockIdleMinutes=0\n");
    FakeOwner owner(w.home() / "pam");
    auto app = w.start();
    ASSERT_TRUE(app);
    ASSERT_TRUE(ownerUnlocks());
    const fs::path shot = w.screenshots() / "Stripes.png";
    writeStripes(shot);
    ASSERT_TRUE(waitUntil([&] { return w.lantern(shot).size() == 1; }));
    const auto panels = [] {
        return lines(outputOf({"xdotool", "search", "--onlyvisible", "--name", "^Watched screen region$"}).value_or(""));
    };
    const auto selecting = [] {
        return !lines(outputOf({"xdotool", "search", "--onlyvisible", "--name", "^Orvane region selection$"}).value_or("")).empty();
    };
    ASSERT_TRUE(tell({"orvane://watch-region"}));
    ASSERT_TRUE(waitUntil(selecting));
    dragWithButton({160, 215}, {560, 515});
    ASSERT_TRUE(waitUntil([&] { return panels().size() == 1; }));

    screensaverStarts();
    EXPECT_TRUE(waitUntil([&] { return panels().empty(); }, 10s)) << "the panel stayed on screen at the lock";
    EXPECT_FALSE(waitUntil([&] { return !panels().empty(); }, 2s));
    ASSERT_TRUE(ownerUnlocks());
    EXPECT_TRUE(waitUntil([&] { return panels().size() == 1; }, 10s));
}
