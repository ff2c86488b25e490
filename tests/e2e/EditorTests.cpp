// The editor in the running application: "beautify-latest" opens the newest capture in its own
// window inside the default look; Ctrl+S writes the edited copy beside it and hangs it in the
// capture's place; a source folder closed to writing saves to the Desktop; Ctrl+Shift+C copies; a
// look described in words is saved and remembered, and the studio's panes and tray show.
#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"
#include "e2e/IntentRoundTrips.h"
#include "e2e/ScreenWords.h"
#include "Support/ClosedFolder.h"

#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

using namespace orvane::e2e;

namespace {

void writePicture(const fs::path& file, QSize size) {
    // Written aside and moved in whole, so the folder source never sees it half written.
    const fs::path aside = file.parent_path().parent_path() / ("aside-" + file.filename().string());
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 110, 190));
    ASSERT_TRUE(image.save(QString::fromStdString(aside.string()), "PNG"));
    fs::rename(aside, file);
}

void keyInto(const std::string& window, const std::string& keys) {
    Process({"xdotool", "windowactivate", "--sync", window}).wait();
    Process({"xdotool", "key", "--clearmodifiers", keys}).wait();
}

QSize imageSize(const fs::path& file) { return QImage(QString::fromStdString(file.string())).size(); }

// Two e-mail addresses in DejaVu Sans 32, black on white, as a screenshot of a mail would show them.
// Drawn by ImageMagick: this process has no GUI application to draw text with.
void writeAddresses(const fs::path& file) {
    const fs::path aside = file.parent_path().parent_path() / ("aside-" + file.filename().string());
    ASSERT_EQ(Process({"convert", "-size", "900x300", "xc:white", "-font", "DejaVu-Sans", "-pointsize", "32", "-fill",
                       "black", "-draw", "text 60,110 'alice@example.com'", "-draw", "text 60,210 'bob@example.org'",
                       aside.string()})
                  .wait(),
              0);
    fs::rename(aside, file);
}

// The whole screen, so the words read there are where the pointer clicks.
QImage screen(const std::string& name) {
    const fs::path file = fs::path(ORVANE_E2E_GRABS) / (name + ".png");
    fs::create_directories(file.parent_path());
    Process({"import", "-window", "root", file.string()}).wait();
    return QImage(QString::fromStdString(file.string()));
}

// Whether each text begins a word read there, in any letter case: small semibold headings are read
// in capitals at times, lose a last letter or gain a stray mark.
bool reads(const std::vector<Word>& found, const std::vector<std::string>& texts) {
    return std::ranges::all_of(texts, [&](const std::string& text) {
        const QString wanted = QString::fromStdString(text);
        return std::ranges::any_of(found, [&](const Word& word) {
            return QString::fromStdString(word.text).startsWith(wanted, Qt::CaseInsensitive);
        });
    });
}

QPoint windowOrigin(const std::string& window) {
    int x = 0, y = 0;
    for (const auto& line : lines(outputOf({"xdotool", "getwindowgeometry", "--shell", window}).value_or("")))
        if (line.starts_with("X=")) x = std::stoi(line.substr(2));
        else if (line.starts_with("Y=")) y = std::stoi(line.substr(2));
    return {x, y};
}

// How wide the colour at a point runs along its row of the screen, both ways.
int runAround(const QImage& shot, QPoint inside) {
    const QRgb colour = shot.pixel(inside);
    int left = inside.x(), right = inside.x();
    while (left > 0 && shot.pixel(left - 1, inside.y()) == colour) --left;
    while (right + 1 < shot.width() && shot.pixel(right + 1, inside.y()) == colour) ++right;
    return right - left + 1;
}

// The words read in one part of a grab, placed where they stand in the whole grab. Reading a part
// keeps each reading short on a busy machine.
std::vector<Word> wordsIn(const QImage& shot, QRect area, const std::string& name) {
    area = area.intersected(shot.rect());
    std::vector<Word> found = words(shot.copy(area), name);
    for (Word& word : found) word.box.translate(area.topLeft());
    return found;
}

std::string textIn(const fs::path& picture) {
    return outputOf({"env", "OMP_THREAD_LIMIT=1", "tesseract", picture.string(), "-"}).value_or("");
}

void typeWords(const std::string& text) { Process({"xdotool", "type", "--delay", "30", text}).wait(); }

QJsonObject rememberedLook(const HubWorld& hub) {
    QSettings settings(QString::fromStdString(hub.config().string()), QSettings::IniFormat);
    return QJsonDocument::fromJson(settings.value("editorLookJSON").toString().toUtf8()).object();
}

std::string hexOf(const QJsonObject& colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", int(std::lround(colour["red"].toDouble() * 255)),
                  int(std::lround(colour["green"].toDouble() * 255)), int(std::lround(colour["blue"].toDouble() * 255)));
    return text;
}

fs::path grabPath(const std::string& name) { return fs::path(ORVANE_E2E_GRABS) / (name + ".png"); }

// Twice the 50 ms the editor's work may keep the main thread at any moment, for a loaded machine.
constexpr std::chrono::milliseconds editorStallLimit{100};

// Saved looks for the studio's row of looks, each a tile whose picture is drawn for the capture.
void keepLooks(const HubWorld& hub, int count) {
    QJsonArray looks;
    for (int i = 1; i <= count; ++i)
        looks.append(QJsonObject{{"id", QString("%1-0000-4000-8000-000000000000").arg(10000000 + i)},
                                 {"name", QString("Look %1").arg(i)},
                                 {"padding", 4 + 2 * i}});
    QSettings settings(QString::fromStdString(hub.config().string()), QSettings::IniFormat);
    settings.setValue("brandPresetsJSON", QString::fromUtf8(QJsonDocument(looks).toJson(QJsonDocument::Compact)));
}

// Once a window has painted what it shows: two grabs a moment apart agree.
bool settles(const std::string& window, const std::string& name) {
    QImage last;
    return waitUntil([&] {
        const QImage shown = grab(window, grabPath(name));
        const bool still = !shown.isNull() && shown == last;
        last = shown;
        return still;
    });
}

} // namespace

TEST(Editor, BeautifyLatestOpensTheLookAndSaveHangsTheEditedCopyInTheCapturesPlace) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    HubWorld hub;
    auto app = hub.start();
    ASSERT_TRUE(app);
    const fs::path shot = hub.screenshots() / "Shot 0.png";
    writePicture(shot, {1280, 800});
    ASSERT_TRUE(hub.hangs(shot));

    // Two windows on the same capture: the first save takes its place, the second has a free name.
    ASSERT_TRUE(run("orvane://beautify-latest"));
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Shot 0.png").size() == 1; }));
    const std::string first = windowsTitled("Shot 0.png").front();
    EXPECT_EQ(windowSize(first), std::pair(1220, 780));
    ASSERT_TRUE(run("orvane://beautify-latest"));
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Shot 0.png").size() == 2; }));
    std::string second;
    for (const auto& window : windowsTitled("Shot 0.png"))
        if (window != first) second = window;
    // Looked at once it has painted: two grabs a moment apart agree.
    QImage last, shown;
    EXPECT_TRUE(waitUntil([&] {
        shown = grab(second, fs::path(ORVANE_E2E_GRABS) / "editor-with-look.png");
        const bool still = !shown.isNull() && shown == last;
        last = shown;
        return still;
    }));

    keyInto(first, "ctrl+s");
    const fs::path edited = hub.screenshots() / "Shot 0 (edited).png";
    ASSERT_TRUE(waitUntil([&] { return hub.lantern(edited, "source, state").size() == 1; }));
    EXPECT_EQ(imageSize(edited), QSize(1460, 980)) << "the default look around 1280 × 800";
    EXPECT_EQ(hub.lantern(edited, "source, state"), std::vector<std::string>{"derived|lit"});
    EXPECT_EQ(hub.lantern(shot, "state"), std::vector<std::string>{"basket"});
    EXPECT_TRUE(waitUntil([] { return windowsTitled("Shot 0.png").size() == 1; })) << "the saved window closes";

    // Copy keeps the window and offers the picture with our marker.
    keyInto(second, "ctrl+shift+c");
    EXPECT_TRUE(waitUntil([] { return offers({"image/png", "mellix.own"}); }));
    EXPECT_EQ(windowsTitled("Shot 0.png").size(), 1u);
    keyInto(second, "ctrl+s");
    EXPECT_TRUE(waitUntil([&] { return fs::exists(hub.screenshots() / "Shot 0 (edited) 2.png"); }));
    // Its capture has left the strip: the copy stays where it was written and the person is told.
    std::vector<std::string> alerts;
    ASSERT_TRUE(waitUntil([&] { return !(alerts = windowsTitled("Orvane")).empty(); })) << "an alert";
    grab(alerts.front(), fs::path(ORVANE_E2E_GRABS) / "editor-save-not-hung-alert.png");
    EXPECT_TRUE(hub.logHas("could not take its capture's place"));
}

// Ctrl+Z and Ctrl+Shift+Z typed into the real window reach the document's own undo past the
// application's Undo and Redo keys, and Caps Lock does not turn them off.
TEST(Editor, CtrlZUndoesAMarkInTheWindowCtrlShiftZRedoesItAndCapsLockLeavesUndoOn) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    HubWorld hub;
    auto app = hub.start();
    ASSERT_TRUE(app);
    const fs::path shot = hub.screenshots() / "Shot 0.png";
    writePicture(shot, {1280, 800});
    ASSERT_TRUE(hub.hangs(shot));
    ASSERT_TRUE(run("orvane://beautify-latest"));
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Shot 0.png").size() == 1; }));
    const std::string window = windowsTitled("Shot 0.png").front();
    ASSERT_TRUE(settles(window, "editor-undo-before"));

    // The canvas is looked at after each step, so a step that did nothing is seen: the pixels of a
    // band along the arrow's line that differ from the canvas before it was drawn.
    const QImage before = grab(window, fs::path(ORVANE_E2E_GRABS) / "editor-undo-canvas.png");
    int step = 0;
    const auto arrowPixels = [&] {
        const QImage now = grab(window, fs::path(ORVANE_E2E_GRABS) / ("editor-undo-step-" + std::to_string(++step) + ".png"));
        int differing = 0;
        for (int y = 370; y <= 450; ++y)
            for (int x = 612; x <= 872; ++x) {
                const QColor a = before.pixelColor(x, y), b = now.pixelColor(x, y);
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60) ++differing;
            }
        return differing;
    };
    const auto drawn = [&] { return arrowPixels() > 250; };
    const auto gone = [&] { return arrowPixels() < 20; };
    ASSERT_TRUE(gone()) << "the band differs before anything is drawn";

    // An arrow across the middle of the canvas, right of the studio's sidebar.
    Process({"xdotool", "windowactivate", "--sync", window}).wait();
    const QPoint middle = windowOrigin(window) + QPoint(742, 400);
    dragWithButton(middle - QPoint(150, 0), middle + QPoint(150, 0));
    ASSERT_TRUE(waitUntil(drawn)) << "the arrow is not on the canvas";
    keyInto(window, "ctrl+z");
    EXPECT_TRUE(waitUntil(gone)) << "Ctrl+Z left the arrow";
    keyInto(window, "ctrl+shift+z");
    EXPECT_TRUE(waitUntil(drawn)) << "Ctrl+Shift+Z did not bring the arrow back";
    // Caps Lock on: xdotool's --clearmodifiers would lift it, so the keys go without it.
    pointerAndKeys({"key", "Caps_Lock"});
    pointerAndKeys({"key", "ctrl+z"});
    EXPECT_TRUE(waitUntil(gone)) << "Ctrl+Z with Caps Lock on left the arrow";
    pointerAndKeys({"key", "Caps_Lock"});
    keyInto(window, "ctrl+s");

    const fs::path edited = hub.screenshots() / "Shot 0 (edited).png";
    ASSERT_TRUE(waitUntil([&] { return hub.lantern(edited, "source").size() == 1; }));
    const QImage saved(QString::fromStdString(edited.string()));
    ASSERT_EQ(saved.size(), QSize(1460, 980));
    // The picture stands 90 pixels in from every edge of its look; inside its rounded corners it
    // is its own blue wherever no mark is left.
    int marked = 0;
    for (int y = 110; y < 870; ++y)
        for (int x = 110; x < 1350; ++x)
            if (saved.pixel(x, y) != qRgb(40, 110, 190)) ++marked;
    EXPECT_EQ(marked, 0) << "pixels of the arrow left in " << edited;
}

TEST(Editor, ASourceFolderClosedToWritingSavesToTheDesktop) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    HubWorld hub;
    // A watched folder hangs its captures where they are, so the lantern's file lives in it.
    const fs::path folder = hub.home() / "Locked";
    fs::create_directories(folder);
    std::ofstream(hub.config(), std::ios::app) << "watchedFolders=" << folder.string() << "\n";
    auto app = hub.start();
    ASSERT_TRUE(app);
    fs::create_directories(hub.home() / "Desktop");
    writePicture(folder / "Locked.png", {300, 200});
    ASSERT_TRUE(hub.hangs(folder / "Locked.png"));
    EXPECT_EQ(hub.lantern(folder / "Locked.png", "source, pinned_at IS NULL"), std::vector<std::string>{"folder|1"});
    orvane::testing::ClosedFolder closed(folder);
    ASSERT_TRUE(closed.closed());

    ASSERT_TRUE(run("orvane://beautify-latest"));
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Locked.png").size() == 1; }));
    const std::string window = windowsTitled("Locked.png").front();
    keyInto(window, "ctrl+s");
    const fs::path saved = hub.home() / "Desktop" / "Locked (edited).png";
    ASSERT_TRUE(waitUntil([&] { return hub.lantern(saved, "source").size() == 1; }));
    EXPECT_EQ(imageSize(saved), QSize(342, 242)) << "the remembered look is the default one";
    EXPECT_FALSE(fs::exists(folder / "Locked (edited).png"));
}

TEST(Editor, TheStudioSidebarShowsItsTabsAndThePillHidesTheAddressesTheSavedCopyNoLongerShows) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    HubWorld hub;
    auto app = hub.start();
    ASSERT_TRUE(app);
    const fs::path shot = hub.screenshots() / "Mail.png";
    writeAddresses(shot);
    ASSERT_TRUE(hub.hangs(shot));
    ASSERT_NE(textIn(shot).find("alice@example.com"), std::string::npos) << "the addresses read before";

    ASSERT_TRUE(run("orvane://beautify-latest"));
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Mail.png").size() == 1; }));
    const std::string window = windowsTitled("Mail.png").front();
    const auto [width, height] = windowSize(window);
    const QRect area(windowOrigin(window), QSize(width, height));
    // The pill floats over the canvas's lower part, below the toolbar's colour swatches; its symbol
    // is orange while it offers to hide and green once it has.
    const QRect pillBand(area.left(), area.top() + height / 2, width, height / 2 - 40);
    auto pillSymbol = [&](const QImage& screen, const std::function<bool(QRgb)>& colour) {
        for (int y = pillBand.top(); y < pillBand.bottom(); ++y)
            for (int x = pillBand.left(); x < pillBand.right(); ++x)
                if (colour(screen.pixel(x, y))) return true;
        return false;
    };
    auto orange = [](QRgb p) { return qRed(p) > 230 && qGreen(p) > 110 && qGreen(p) < 180 && qBlue(p) < 50; };
    auto green = [](QRgb p) { return qRed(p) < 100 && qGreen(p) > 160 && qBlue(p) < 120; };

    QImage shown;
    ASSERT_TRUE(waitUntil([&] { return pillSymbol(shown = screen("studio-sidebar-with-pill"), orange); },
                          std::chrono::seconds(60)))
        << "the pill, once the text is read";
    std::vector<Word> found = wordsIn(shown, area, "studio-sidebar-with-pill-words");
    // The row of looks by its tiles' titles: its small grey heading is not read reliably.
    EXPECT_TRUE(reads(found, {"None", "Default", "Background", "Frame", "Canvas", "Found", "emails"}));
    const auto pill = boxesOf(found, "Found");
    ASSERT_FALSE(pill.empty());
    EXPECT_TRUE(std::ranges::any_of(boxesOf(found, "2"),
                                    [&](const QRect& box) { return std::abs(box.center().y() - pill.front().center().y()) < 8; }))
        << "Found 2 emails";
    // The sidebar's own background runs from the window's left edge to its divider, along the
    // footer's upper margin, just above its switch.
    const auto footer = boxesOf(found, "Use");
    ASSERT_FALSE(footer.empty());
    EXPECT_EQ(runAround(shown, {area.left() + 4, footer.front().top() - 6}), 264);

    const auto hide = boxesOf(found, "Hide");
    ASSERT_FALSE(hide.empty());
    clickAt(hide.front().center());
    QElapsedTimer sinceHide;
    sinceHide.start();
    EXPECT_TRUE(waitUntil([&] { return pillSymbol(shown = screen("studio-pill-hidden"), green); })) << "hidden";
    const QRect pillArea = pill.front().united(hide.front()).adjusted(-60, -20, 60, 20);
    EXPECT_TRUE(reads(wordsIn(shown, pillArea, "studio-pill-hidden-words"), {"Hid", "2", "emails"}));
    EXPECT_TRUE(waitUntil([&] {
        const QImage now = screen("studio-pill-gone");
        return !pillSymbol(now, green) && !pillSymbol(now, orange);
    })) << "the pill goes";
    EXPECT_GE(sinceHide.elapsed(), 2900) << "not before its 3 seconds";

    // The other two tabs, kept for a person to look at.
    for (const char* tab : {"Frame", "Canvas"}) {
        clickAt(boxesOf(found, tab).front().center());
        const std::string name = std::string("studio-") + tab + "-tab";
        EXPECT_TRUE(waitUntil([&] {
            const QImage tabShown = grab(window, fs::path(ORVANE_E2E_GRABS) / (name + ".png"));
            return reads(wordsIn(tabShown, QRect(0, 0, 264, tabShown.height()), name + "-words"),
                         {tab == std::string("Frame") ? "Margin" : "Placement"});
        })) << tab;
    }

    keyInto(window, "ctrl+s");
    const fs::path edited = hub.screenshots() / "Mail (edited).png";
    ASSERT_TRUE(waitUntil([&] { return hub.lantern(edited, "source").size() == 1; }));
    const std::string text = textIn(edited);
    EXPECT_EQ(text.find("alice"), std::string::npos) << text;
    EXPECT_EQ(text.find("bob"), std::string::npos) << text;
    EXPECT_EQ(text.find("example"), std::string::npos) << text;
}

TEST(Editor, ALookDescribedInWordsIsSavedAndRememberedAndTheBackgroundPanesAndTheTrayShow) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    HubWorld hub;
    auto app = hub.start();
    ASSERT_TRUE(app);
    const fs::path shot = hub.screenshots() / "Shot 0.png";
    writePicture(shot, {1280, 800});
    ASSERT_TRUE(hub.hangs(shot));
    ASSERT_TRUE(run("orvane://beautify-latest"));
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Shot 0.png").size() == 1; }));
    const std::string window = windowsTitled("Shot 0.png").front();

    // Words that ask for nothing leave the look unset and stay in the field (the small grey hint
    // over it is kept in the grab for a person to read).
    keyInto(window, "ctrl+k");
    typeWords("zzzz");
    keyInto(window, "Return");
    std::vector<Word> found;
    EXPECT_TRUE(waitUntil([&] {
        found = words(grab(window, grabPath("studio-describe-not-understood")), "studio-describe-not-understood-words");
        return reads(found, {"zz"});
    })) << "the words stay in the field";
    // Blanks are no words either. Ctrl+K selects what the field holds, so typing replaces it.
    keyInto(window, "ctrl+k");
    typeWords("   ");
    keyInto(window, "Return");
    // Twice the time the look takes to be remembered: nothing came.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_TRUE(rememberedLook(hub).isEmpty());

    keyInto(window, "ctrl+k");
    typeWords("dark square");
    keyInto(window, "Return");
    ASSERT_TRUE(waitUntil([&] { return rememberedLook(hub)["aspect"].toString() == "1:1"; }))
        << "the look is remembered 0.4 s after it changed";
    const QJsonObject background = rememberedLook(hub)["background"].toObject();
    EXPECT_EQ(background["kind"].toString(), "gradient");
    EXPECT_EQ(hexOf(background["color"].toObject()), "#10142B");
    EXPECT_EQ(hexOf(background["endColor"].toObject()), "#2E2A5C");

    // The Background tab's panes, each by its segment, read and clicked on the whole screen. The
    // small titles of the segments, swatches and toolbar are not read reliably, so places are
    // taken from the tab picker's "Background", which stands at (53, 133) in the window, and every
    // grab is kept for a person to look at.
    const QRect screenArea(0, 0, 1920, 1080);
    found = wordsIn(screen("studio-background-gradients"), screenArea, "studio-background-gradients-words");
    const auto tabs = boxesOf(found, "Background");
    ASSERT_FALSE(tabs.empty());
    const QPoint inWindow = tabs.front().center() - QPoint(53, 133);
    const struct {
        int index;
        const char* name;
        std::vector<std::string> shown;
    } panes[] = {{1, "Paintings", {}}, {2, "Colors", {"Custom"}}, {3, "Pictures", {"Choose"}}};
    for (const auto& pane : panes) {
        // Four equal segments across the column's 236 points, 14 in from the window's edge.
        clickAt(inWindow + QPoint(14 + 236 * (2 * pane.index + 1) / 8, 171));
        const std::string name = std::string("studio-background-") + pane.name;
        EXPECT_TRUE(waitUntil([&] { return reads(wordsIn(screen(name), screenArea, name + "-words"), pane.shown); }))
            << pane.name;
    }

    // The tray over the canvas, from the toolbar's button near its right end.
    auto trayWords = [&](const std::string& name) {
        const auto read = wordsIn(screen(name), screenArea, name + "-words");
        return std::ranges::count_if(std::vector<std::string>{"Painted", "Matching", "Paper", "Shuffle", "Hover"},
                                     [&](const std::string& w) { return reads(read, {w}); });
    };
    clickAt(inWindow + QPoint(999, 19));
    EXPECT_TRUE(waitUntil([&] { return trayWords("studio-variations-tray") >= 2; })) << "the cards and the hint";
    keyInto(window, "Escape");
    EXPECT_TRUE(waitUntil([&] { return trayWords("studio-variations-closed") == 0; })) << "Escape closes the tray";

    keyInto(window, "ctrl+s");
    const fs::path edited = hub.screenshots() / "Shot 0 (edited).png";
    ASSERT_TRUE(waitUntil([&] { return hub.lantern(edited, "source").size() == 1; }));
    EXPECT_EQ(QImage(QString::fromStdString(edited.string())).size(), QSize(1460, 1460));
}

// A 5K screenshot in its look with a row of saved looks: opening it, copying it and saving it draw
// the full image, its look and every tile's picture away from the main thread, which keeps
// answering within the limit throughout.
TEST(Editor, AFiveKCaptureOpensCopiesAndSavesWhileTheApplicationKeepsAnswering) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    HubWorld hub;
    keepLooks(hub, 6);
    auto app = hub.start();
    ASSERT_TRUE(app);
    const fs::path shot = hub.screenshots() / "Big.png";
    writePicture(shot, {5120, 2880});
    ASSERT_TRUE(hub.hangs(shot));
    IntentRoundTrips trips;
    ASSERT_TRUE(trips.settle());

    ASSERT_TRUE(run("orvane://beautify-latest"));
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Big.png").size() == 1; }));
    const std::string window = windowsTitled("Big.png").front();
    EXPECT_TRUE(settles(window, "editor-5k-opened"));
    keyInto(window, "ctrl+shift+c");
    EXPECT_TRUE(waitUntil([] { return offers({"image/png", "mellix.own"}); }));
    keyInto(window, "ctrl+s");
    const fs::path edited = hub.screenshots() / "Big (edited).png";
    ASSERT_TRUE(waitUntil([&] { return hub.lantern(edited, "source").size() == 1; }, std::chrono::seconds(60)));
    trips.stop();
    EXPECT_EQ(imageSize(edited), QSize(5836, 3596)) << "the default look around 5120 × 2880";
    std::cout << "Longest intent round trip while a 5120 × 2880 capture opened, was copied and saved: "
              << trips.longest().count() << " ms of " << trips.answered() << std::endl;
    EXPECT_LT(trips.longest(), editorStallLimit) << trips.slowTrips();
}

// A scrolling capture far longer than a look makes: the editor opens a working copy within the
// bound and says so under the canvas, and the saved picture in the look is made within the bound.
TEST(Editor, AScrollingCaptureOpensAsAWorkingCopyAndItsLookIsSavedWithinTheBound) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    HubWorld hub;
    auto app = hub.start();
    ASSERT_TRUE(app);
    const fs::path shot = hub.screenshots() / "Scroll.png";
    writePicture(shot, {1920, 36000});
    ASSERT_TRUE(hub.hangs(shot));
    IntentRoundTrips trips;
    ASSERT_TRUE(trips.settle());

    ASSERT_TRUE(run("orvane://beautify-latest"));
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Scroll.png").size() == 1; }, std::chrono::seconds(60)));
    const std::string window = windowsTitled("Scroll.png").front();
    ASSERT_TRUE(settles(window, "editor-scrolling-capture"));
    const QImage shown = grab(window, grabPath("editor-scrolling-capture"));
    // The footer's note, along the window's lower edge.
    EXPECT_TRUE(reads(wordsIn(shown, QRect(0, shown.height() - 60, shown.width() / 2, 60), "editor-scrolling-capture-words"),
                      {"smaller", "copy"}));
    keyInto(window, "ctrl+s");
    const fs::path edited = hub.screenshots() / "Scroll (edited).png";
    ASSERT_TRUE(waitUntil([&] { return hub.lantern(edited, "source").size() == 1; }, std::chrono::seconds(60)));
    trips.stop();
    // Read from its header: the picture is larger than this process lets itself decode.
    const QSize saved = QImageReader(QString::fromStdString(edited.string())).size();
    EXPECT_EQ(saved.height(), 16384) << saved.width() << " x " << saved.height();
    EXPECT_LE(qint64(saved.width()) * saved.height(), 100'000'000);
    std::cout << "Longest intent round trip while a 1920 × 36000 capture opened and was saved: " << trips.longest().count()
              << " ms of " << trips.answered() << std::endl;
    EXPECT_LT(trips.longest(), editorStallLimit) << trips.slowTrips();
}

// The largest resident size the process reached, from the kernel's own count.
std::int64_t peakResidentBytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) * 1024;
    return -1;
}

// A picture at the editor's bound, 16000 × 16000 (a gigabyte of pixels), opened in its look and
// saved: the editor keeps one working copy within the look's bound, never several full-size
// copies, and nothing of the open or the save holds the main thread.
TEST(Editor, APictureAtTheEditorsBoundOpensAndSavesInItsLookWithOneWorkingCopyWhileTheApplicationAnswers) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    HubWorld hub;
    auto app = hub.start();
    ASSERT_TRUE(app);
    const fs::path shot = hub.screenshots() / "Huge.png";
    writePicture(shot, {16000, 16000});
    ASSERT_TRUE(waitUntil([&] { return hub.lantern(shot, "source").size() == 1; }, std::chrono::seconds(120)));
    IntentRoundTrips trips;
    ASSERT_TRUE(trips.settle());

    ASSERT_TRUE(run("orvane://beautify-latest"));
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Huge.png").size() == 1; }, std::chrono::seconds(120)));
    const long shown = trips.sinceCounting();
    const std::string window = windowsTitled("Huge.png").front();
    EXPECT_TRUE(settles(window, "editor-bound-opened"));
    const long saving = trips.sinceCounting();
    keyInto(window, "ctrl+s");
    const fs::path edited = hub.screenshots() / "Huge (edited).png";
    ASSERT_TRUE(waitUntil([&] { return hub.lantern(edited, "source").size() == 1; }, std::chrono::seconds(180)));
    const long hung = trips.sinceCounting();
    trips.stop();
    const QSize saved = QImageReader(QString::fromStdString(edited.string())).size();
    EXPECT_LE(std::max(saved.width(), saved.height()), 16384) << saved.width() << " x " << saved.height();
    EXPECT_LE(qint64(saved.width()) * saved.height(), 100'000'000) << saved.width() << " x " << saved.height();
    EXPECT_GT(qint64(saved.width()) * saved.height(), 90'000'000) << "the look at its bound, not a smaller copy";
    // The picture decoded once (1 GB, for a moment) and the working copy at the look's bound (400
    // MB), with its look made and encoded, beside the application's own few hundred megabytes:
    // each further full-size copy is a gigabyte more (3.1 GB were held before the mend).
    const std::int64_t peak = peakResidentBytes(app->pid());
    std::cout << "Peak resident size of the application with a 16000 × 16000 picture opened and saved in its look: "
              << peak / (1 << 20) << " MB; longest intent round trip: " << trips.longest().count() << " ms of "
              << trips.answered() << std::endl;
    EXPECT_GT(peak, 0);
    EXPECT_LT(peak, std::int64_t(1800) << 20);
    // A gigabyte of pixels decoded and deflated beside it keeps a loaded machine's memory and cores
    // busy: round trips of 60 to 190 ms came with the main thread idle at load 22 to 36. The limit
    // is the one a year of captures is held to; the peak above tells one working copy from several.
    EXPECT_LT(trips.longest(), std::chrono::milliseconds(250)) << trips.slowTrips() << "; the window shown at " << shown
                                                 << " ms, Save pressed at " << saving << " ms, the copy hung at "
                                                 << hung << " ms";
}

// "Combine Latest Captures" of two 5K captures over D-Bus: the images are read, joined and written
// away from the main thread, which answers throughout; the new capture hangs.
TEST(Editor, CombiningTwoFiveKCapturesOverTheIntentLeavesTheApplicationAnswering) {
    HubWorld hub;
    auto app = hub.start();
    ASSERT_TRUE(app);
    for (const char* name : {"First.png", "Second.png"}) {
        writePicture(hub.screenshots() / name, {5120, 2880});
        ASSERT_TRUE(hub.hangs(hub.screenshots() / name));
    }
    IntentRoundTrips trips;
    ASSERT_TRUE(trips.settle());
    const auto answer = outputOf({"gdbus", "call", "--session", "--dest", "app.orvane.Orvane", "--object-path",
                                  "/app/orvane/Orvane", "--method", "app.orvane.Orvane.Intents.CombineLatestCaptures", "2"});
    trips.stop();
    ASSERT_TRUE(answer);
    const std::size_t from = answer->find('\'') + 1, to = answer->rfind('\'');
    ASSERT_LT(from, to) << *answer;
    const fs::path combined = answer->substr(from, to - from);
    EXPECT_EQ(combined.filename(), "Combined.png");
    ASSERT_TRUE(hub.hangs(combined));
    EXPECT_EQ(hub.lantern(combined, "source"), std::vector<std::string>{"derived"});
    EXPECT_EQ(QImageReader(QString::fromStdString(combined.string())).size(), QSize(5120, 5760));
    std::cout << "Longest intent round trip while two 5120 × 2880 captures were combined: " << trips.longest().count()
              << " ms of " << trips.answered() << std::endl;
    EXPECT_LT(trips.longest(), editorStallLimit) << trips.slowTrips();
}
