// Floating lanterns on the running application: their size and place on a full-HD screen, the
// keys of a panel that has the keyboard, the Ctrl+Alt keys that let clicks through and the colour
// picker that Super held over one turns on; and voice notes spoken into a sound server of the
// test's own while V is held over a card. Windows are read with xdotool and the X server's input
// shapes, and looked at in screen grabs.
#include "e2e/DesktopWindows.h"
#include "e2e/ScreenWords.h"
#include "e2e/StripWorld.h"
#include "Support/AudioServer.h"

#include <QColorSpace>
#include <QPainter>

#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

using namespace orvane::e2e;
using orvane::X11Display;
using namespace std::chrono_literals;

namespace floating_case {

void xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    Process(arguments).wait();
}

std::vector<std::string> floatingWindows() {
    return lines(outputOf({"xdotool", "search", "--onlyvisible", "--name", "^Floating capture$"}).value_or(""));
}

// The window's input region as the X server has it.
std::vector<QRect> inputOf(X11Display& display, const std::string& window) {
    std::vector<QRect> rectangles;
    xcb_connection_t* c = display.connection();
    const auto id = static_cast<xcb_window_t>(std::stoul(window));
    auto* reply = xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, id, XCB_SHAPE_SK_INPUT), nullptr);
    if (!reply) return rectangles;
    const xcb_rectangle_t* items = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
        rectangles.emplace_back(items[i].x, items[i].y, items[i].width, items[i].height);
    std::free(reply);
    return rectangles;
}

// The centre of the magenta pixels inside `area`; none when there are too few.
std::optional<QPoint> magentaIn(const QImage& shot, const QRect& area) {
    long sumX = 0, sumY = 0, count = 0;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), shot.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), shot.width() - 1); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() > 200) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    if (count < 200) return std::nullopt;
    return QPoint(int(sumX / count), int(sumY / count));
}

// Shows the strip from hidden, so that it takes the keys.
void showStripWithKeys(StripScreen& screen) {
    ASSERT_TRUE(tell({"orvane://hide"}));
    ASSERT_TRUE(waitUntil([&] { return !screen.panelShown(); }));
    ASSERT_TRUE(tell({"orvane://show"}));
    ASSERT_TRUE(waitUntil([&] { return screen.panelShown(); }));
    const std::string strip = std::to_string(*screen.panel());
    ASSERT_TRUE(waitUntil([&] { return outputOf({"xdotool", "getactivewindow"}).value_or("").find(strip) == 0; }));
}

// Puts the pointer on the magenta card of the shown strip.
void pointAtCard(StripScreen& screen) {
    const auto frame = *screen.panelFrame();
    std::optional<QPoint> card, last;
    ASSERT_TRUE(waitUntil([&] {
        card = magentaIn(screen.grab("voice-strip"), QRect(frame.x, frame.y, frame.width, frame.height));
        const bool still = card && card == last;
        last = card;
        return still;
    }));
    xdotool({"mousemove", "--sync", std::to_string(card->x()), std::to_string(card->y())});
}

// V held for this long over the strip.
void holdV(std::chrono::milliseconds held) {
    xdotool({"keydown", "v"});
    std::this_thread::sleep_for(held);
    xdotool({"keyup", "v"});
}

// A screenshot of black text on white over a magenta band, so the card can be found on the strip.
void writeBandedTextShot(HubWorld& w, const fs::path& file, const std::vector<std::string>& lines) {
    const fs::path plain = w.home() / ("plain " + file.filename().string());
    writeTextImage(plain, lines);
    QImage image(QString::fromStdString(plain.string()));
    const int band = 160;
    QImage banded(image.width(), image.height() + band, QImage::Format_RGB32);
    banded.fill(QColor(255, 0, 255));
    QPainter painter(&banded);
    painter.drawImage(0, 0, image);
    painter.end();
    const fs::path partial = file.parent_path() / ("." + file.filename().string());
    banded.save(QString::fromStdString(partial.string()), "PNG");
    fs::rename(partial, file);
}

// Waits until the capture's recognised text is stored.
bool analysed(HubWorld& w, const fs::path& file) {
    const auto id = w.lantern(file, "id");
    return id.size() == 1 && waitUntil([&] {
        return !rows(w.database(), "SELECT text FROM analysis WHERE lantern_id = '" + id.front() + "'").empty();
    }, 60s);
}

// Shows the strip with the keyboard and puts the pointer on the (magenta) card.
void pointAtCardWithKeys(StripScreen& screen) {
    showStripWithKeys(screen);
    pointAtCard(screen);
}

// The process groups of the Apertium scripts a process or its children started.
std::vector<std::string> translatorGroups(pid_t ancestor) {
    std::map<long, long> parents;
    std::vector<std::pair<long, std::string>> scripts;
    for (const auto& line : lines(outputOf({"ps", "-eo", "pid=,ppid=,pgid=,args="}).value_or(""))) {
        std::istringstream fields(line);
        long pid = 0, parent = 0;
        std::string group, command;
        if (!(fields >> pid >> parent >> group)) continue;
        std::getline(fields, command);
        parents[pid] = parent;
        // The script runs as its interpreter, named in its arguments; it leads its own group.
        if (command.find("/apertium ") != std::string::npos && std::to_string(pid) == group) scripts.emplace_back(pid, group);
    }
    std::vector<std::string> groups;
    for (const auto& [pid, group] : scripts)
        for (long at = parents[pid]; at > 1; at = parents[at])
            if (at == ancestor) {
                groups.push_back(group);
                break;
            }
    return groups;
}

// Processes of a group still alive (zombies waiting for their parent count as gone).
std::size_t aliveIn(const std::string& group) {
    std::size_t alive = 0;
    for (const auto& line : lines(outputOf({"ps", "-o", "stat=", "-g", group}).value_or("")))
        if (!line.empty() && line.find('Z') == std::string::npos) ++alive;
    return alive;
}

} // namespace floating_case

TEST(Floating, AScreenshotFloatsAtItsSizeZoomsAboutItsCentreLetsClicksThroughToTheWindowBelowWithCtrlAltAndEscapeClosesIt) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    HubWorld w("clustersEnabled=false\n");
    auto app = w.start();
    ASSERT_TRUE(app);
    const fs::path big = w.screenshots() / "Big magenta.png";
    writeColourShot(big, QColor(255, 0, 255), QSize(3000, 2000));
    ASSERT_TRUE(w.hangs(big));
    StripScreen screen;
    floating_case::showStripWithKeys(screen);
    const auto frame = *screen.panelFrame();
    // The strip drops in: the card counts once two grabs in a row find it at the same place.
    std::optional<QPoint> card, last;
    ASSERT_TRUE(waitUntil([&] {
        card = floating_case::magentaIn(screen.grab("floating-strip"), QRect(frame.x, frame.y, frame.width, frame.height));
        const bool still = card && card == last;
        last = card;
        return still;
    }));

    // F with the pointer on the card: one panel of 1152 × 768 in the middle of the screen.
    floating_case::xdotool({"mousemove", "--sync", std::to_string(card->x()), std::to_string(card->y())});
    floating_case::xdotool({"key", "f"});
    ASSERT_TRUE(waitUntil([] { return floating_case::floatingWindows().size() == 1; }));
    const std::string panel = floating_case::floatingWindows().front();
    EXPECT_TRUE(waitUntil([&] { return placeOf(panel) == QRect(384, 156, 1152, 768); }, 5s)) << placeOf(panel).x() << ","
        << placeOf(panel).y() << " " << placeOf(panel).width() << "×" << placeOf(panel).height();
    EXPECT_NE(outputOf({"xdotool", "getactivewindow"}).value_or("").find(std::to_string(*screen.panel())), std::string::npos)
        << "floating takes no keyboard";
    // F again on the strip closes it.
    floating_case::xdotool({"key", "f"});
    EXPECT_TRUE(waitUntil([] { return floating_case::floatingWindows().empty(); }, 5s));
    floating_case::xdotool({"key", "f"});
    ASSERT_TRUE(waitUntil([] { return floating_case::floatingWindows().size() == 1; }));
    const std::string again = floating_case::floatingWindows().front();
    ASSERT_TRUE(waitUntil([&] { return placeOf(again) == QRect(384, 156, 1152, 768); }, 5s));

    // Ctrl+Alt held anywhere: within a tenth of a second (and a little for the poll to be read) the
    // panel takes no pointer, and a click on it reaches the window below, openbox taking none of it;
    // let go, the panel takes the pointer again. Alt alone is openbox's (Alt+drag moves a window), so
    // the panel keeps the pointer then.
    X11Display& display = screen.display();
    ASSERT_FALSE(floating_case::inputOf(display, again).empty());
    const fs::path heard = w.home() / "xev.txt";
    Process below({"sh", "-c", "exec xev -name below -geometry 400x300+760+390 > '" + heard.string() + "'"});
    ASSERT_TRUE(waitUntil([&] { return readFile(heard).find("MapNotify") != std::string::npos; }, 10s));
    ASSERT_TRUE(waitUntil([&] { return placeOf(again) == QRect(384, 156, 1152, 768); }, 5s)) << "the panel stays above it";
    floating_case::xdotool({"mousemove", "--sync", "960", "540"});
    floating_case::xdotool({"keydown", "alt"});
    EXPECT_FALSE(waitUntil([&] { return floating_case::inputOf(display, again).empty(); }, 500ms)) << "Alt alone is the window manager's";
    floating_case::xdotool({"keyup", "alt"});
    floating_case::xdotool({"keydown", "ctrl+alt"});
    EXPECT_TRUE(waitUntil([&] { return floating_case::inputOf(display, again).empty(); }, 1s)) << "click-through with Ctrl+Alt";
    screen.grab("floating-click-through");
    floating_case::xdotool({"click", "1"});
    EXPECT_TRUE(waitUntil([&] { return readFile(heard).find("ButtonPress event") != std::string::npos; }, 5s))
        << "the click reached the window below";
    floating_case::xdotool({"keyup", "ctrl+alt"});
    EXPECT_TRUE(waitUntil([&] { return !floating_case::inputOf(display, again).empty(); }, 1s));
    below.signal(SIGTERM);
    below.wait();

    // Clicked, it takes the keys: Ctrl+= grows it by 1.15 about its centre, Ctrl+- shrinks it back.
    floating_case::xdotool({"click", "1"});
    ASSERT_TRUE(waitUntil([&] { return outputOf({"xdotool", "getactivewindow"}).value_or("").find(again) == 0; }, 5s));
    screen.grab("floating-hover");
    floating_case::xdotool({"key", "ctrl+equal"});
    EXPECT_TRUE(waitUntil([&] { return placeOf(again) == QRect(297, 98, 1326, 884); }, 5s));
    floating_case::xdotool({"key", "ctrl+minus"});
    EXPECT_TRUE(waitUntil([&] { return placeOf(again) == QRect(383, 155, 1154, 770); }, 5s));
    floating_case::xdotool({"key", "Escape"});
    EXPECT_TRUE(waitUntil([] { return floating_case::floatingWindows().empty(); }, 5s)) << "Escape closes the panel that has the keyboard";

    // A 100 × 40 picture floats at 100 × 60, raised to the smallest height.
    const fs::path small = w.screenshots() / "Small.png";
    writeColourShot(small, QColor(0, 160, 80), QSize(100, 40));
    ASSERT_TRUE(w.hangs(small));
    floating_case::xdotool({"mousemove", "--sync", "5", "1000"});
    floating_case::showStripWithKeys(screen);
    floating_case::xdotool({"key", "f"});
    ASSERT_TRUE(waitUntil([] { return floating_case::floatingWindows().size() == 1; }));
    EXPECT_TRUE(waitUntil([&] { return placeOf(floating_case::floatingWindows().front()).size() == QSize(100, 60); }, 5s));
    screen.grab("floating-small");
}

namespace floating_case {

// A screenshot of 961 × 636 in magenta but for one-pixel black and white columns over its left
// half: a picture drawn from a smaller copy shows them grey.
void writeColumnsShot(const fs::path& file) {
    QImage image(961, 636, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (x < image.width() / 2 || (y / 16) % 4 == 0) image.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const fs::path aside = file.parent_path().parent_path() / ("aside-" + file.filename().string());
    image.save(QString::fromStdString(aside.string()), "PNG");
    fs::rename(aside, file);
}

// The share of the pixels in `area` that are plainly black or white, as the columns are.
double sharpShare(const QImage& shot, QRect area) {
    area &= shot.rect();
    long sharp = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++all) {
            const int grey = qGray(shot.pixel(x, y));
            sharp += grey < 40 || grey > 215;
        }
    return all ? double(sharp) / double(all) : 0;
}

} // namespace floating_case

// A screenshot floated with F: once it has sprung open it shows the picture's own pixels
// everywhere, with no pointer passing over it, not the small copy the strip's card was drawn from.
TEST(Floating, AFloatedScreenshotIsDrawnSharpOnceOpenWithoutThePointerPassingOverIt) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    HubWorld w("clustersEnabled=false\n");
    auto app = w.start();
    ASSERT_TRUE(app);
    const fs::path shot = w.screenshots() / "Columns.png";
    floating_case::writeColumnsShot(shot);
    ASSERT_TRUE(w.hangs(shot));
    StripScreen screen;
    floating_case::showStripWithKeys(screen);
    const auto frame = *screen.panelFrame();
    std::optional<QPoint> card, last;
    ASSERT_TRUE(waitUntil([&] {
        card = floating_case::magentaIn(screen.grab("floating-sharp-strip"), QRect(frame.x, frame.y, frame.width, frame.height));
        const bool still = card && card == last;
        last = card;
        return still;
    }));
    floating_case::xdotool({"mousemove", "--sync", std::to_string(card->x()), std::to_string(card->y())});
    floating_case::xdotool({"key", "f"});
    ASSERT_TRUE(waitUntil([] { return floating_case::floatingWindows().size() == 1; }));
    const std::string panel = floating_case::floatingWindows().front();
    ASSERT_TRUE(waitUntil([&] { return placeOf(panel).size() == QSize(961, 636); }, 5s))
        << placeOf(panel).width() << "×" << placeOf(panel).height();
    // Its spring is over in well under a second; the picture is looked at after two.
    std::this_thread::sleep_for(2s);
    const QImage shown = grab(panel, fs::path(ORVANE_E2E_GRABS) / "floating-sharp.png");
    ASSERT_FALSE(shown.isNull());
    // The columns' half, within the card's rounded corners and border, top to bottom.
    const QRect columns(12, 12, shown.width() / 2 - 24, shown.height() - 24);
    const double share = floating_case::sharpShare(shown, columns);
    EXPECT_GT(share, 0.9) << "the columns are drawn from the picture itself, not a smaller copy (" << share << ")";
    EXPECT_GT(floating_case::sharpShare(shown, QRect(12, 12, shown.width() / 2 - 24, 40)), 0.9) << "along the top";
    EXPECT_GT(floating_case::sharpShare(shown, QRect(12, shown.height() - 52, shown.width() / 2 - 24, 40)), 0.9)
        << "along the bottom";
}

TEST(VoiceNotes, HoldingVOverACardRecordsASpokenNoteWithItsTranscriptAndAShortPressLeavesNothing) {
    // The project installs PulseAudio for this case: a server that cannot start is a fault of the
    // set-up, never a reason to pass without having listened.
    auto& server = orvane::testing::AudioServer::shared();
    ASSERT_TRUE(server.ready()) << "pulseaudio -n with a null sink did not answer pactl";
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    HubWorld w("clustersEnabled=false\n");
    const fs::path speech = w.home() / "speech.wav";
    ASSERT_EQ(Process({"espeak-ng", "-v", "en-us", "-s", "130", "-w", speech.string(), "hello world hello world hello world hello world"}).wait(), 0);
    auto app = w.start();
    ASSERT_TRUE(app);
    const fs::path shot = w.screenshots() / "Talked about.png";
    writeColourShot(shot, QColor(255, 0, 255), QSize(1200, 800));
    ASSERT_TRUE(w.hangs(shot));
    StripScreen screen;
    floating_case::showStripWithKeys(screen);
    floating_case::pointAtCard(screen);
    const fs::path notes = w.world.support() / "Notes";
    const auto noteRows = [&] { return rows(w.database(), "SELECT audio_file, duration, text FROM lantern_note"); };

    // Shorter than 0.6 s (0.4 s of key, whatever the events' delay): nothing is kept.
    floating_case::holdV(std::chrono::milliseconds(400));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_TRUE(noteRows().empty());
    std::error_code ignored;
    EXPECT_TRUE(fs::is_empty(notes, ignored) || !fs::exists(notes)) << "no recording is left";

    // Four seconds of speech while V is held, the key repeating all the while. On a busy machine
    // the sound server can take more than a second before sound flows to a new recording, so the
    // words are said over and over: whatever part of them is heard holds a word.
    auto playing = server.play(speech.string());
    floating_case::holdV(std::chrono::milliseconds(4000));
    playing.reset();
    ASSERT_TRUE(waitUntil([&] { return noteRows().size() == 1; }, 20s));
    const auto id = w.lantern(shot, "id");
    ASSERT_EQ(id.size(), 1u);
    const std::string name = id.front() + ".m4a";
    const auto row = noteRows().front();
    EXPECT_EQ(row.substr(0, row.find('|')), name);
    const double duration = std::stod(row.substr(row.find('|') + 1));
    // The file's own length: the sound server takes a moment before sound flows.
    EXPECT_GT(duration, 0.6);
    EXPECT_LT(duration, 4.6);
    EXPECT_EQ(outputOf({"ffprobe", "-v", "error", "-show_entries", "stream=codec_name,sample_rate,channels", "-of",
                        "default=nw=1", (notes / name).string()}).value_or(""),
              "codec_name=aac\nsample_rate=44100\nchannels=1\n");
    for (const auto& entry : fs::directory_iterator(notes)) EXPECT_EQ(entry.path().filename().string(), name);
    EXPECT_TRUE(waitUntil([&] {
        const auto now = noteRows();
        return !now.empty() && (now.front().find("hello") != std::string::npos || now.front().find("world") != std::string::npos);
    }, 40s)) << (noteRows().empty() ? "" : noteRows().front());
}

TEST(Loupe, SuperHeldOverAFloatingLanternCopiesTheColoursUnderClicksAndTheMagnifierComparesAPair) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    HubWorld w("clustersEnabled=false\n");
    auto app = w.start();
    ASSERT_TRUE(app);
    // 1200 × 800 in Display P3, as a wide-gamut screen's screenshot is: a white margin of 100
    // around magenta, with a red and a black block on it and under them a mid-grey and P3's
    // (184, 56, 118), which is sRGB's #C82878. White, red and black come through any conversion
    // unchanged; the grey shows the encoding kept and the other the profile read.
    const fs::path shot = w.screenshots() / "Colours.png";
    {
        QImage image(1200, 800, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.fillRect(QRect(100, 100, 1000, 600), QColor(255, 0, 255));
        painter.fillRect(QRect(150, 150, 300, 200), QColor(255, 0, 0));
        painter.fillRect(QRect(750, 150, 300, 200), Qt::black);
        painter.fillRect(QRect(150, 450, 300, 200), QColor(128, 128, 128));
        painter.fillRect(QRect(750, 450, 300, 200), QColor(184, 56, 118));
        painter.end();
        image.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
        ASSERT_TRUE(image.save(QString::fromStdString(shot.string())));
    }
    ASSERT_TRUE(w.hangs(shot));
    StripScreen screen;
    floating_case::showStripWithKeys(screen);
    floating_case::pointAtCard(screen);
    floating_case::xdotool({"key", "f"});
    ASSERT_TRUE(waitUntil([] { return floating_case::floatingWindows().size() == 1; }));
    const std::string panel = floating_case::floatingWindows().front();
    // The picture at 0.96 of its size in the middle of the screen.
    ASSERT_TRUE(waitUntil([&] { return placeOf(panel) == QRect(384, 156, 1152, 768); }, 5s));
    const auto onScreen = [](int x, int y) {
        return std::vector<std::string>{"mousemove", "--sync", std::to_string(384 + x * 96 / 100),
                                        std::to_string(156 + y * 96 / 100)};
    };
    const auto clipboardText = [] { return outputOf({"xclip", "-o", "-selection", "clipboard"}).value_or(""); };
    // A click once the magnifier shows, and the copy that follows; `flashes` gets the card's grabs
    // of the moments after the click.
    const auto pick = [&](int x, int y, const std::string& expected, std::vector<QImage>* flashes = nullptr) {
        floating_case::xdotool(onScreen(x, y));
        EXPECT_TRUE(waitUntil([] { return !windowsTitled("Magnifier").empty(); }, 3s)) << "the magnifier follows the pointer";
        floating_case::xdotool({"click", "1"});
        for (int i = 0; flashes && i < 4; ++i)
            flashes->push_back(grab(panel, fs::path(ORVANE_E2E_GRABS) / ("loupe-copied-" + std::to_string(i) + ".png")));
        EXPECT_TRUE(waitUntil([&] { return clipboardText() == expected; }, 3s)) << expected << " / " << clipboardText();
    };

    // The strip out of the way, Super held over the white margin.
    ASSERT_TRUE(tell({"orvane://hide"}));
    ASSERT_TRUE(waitUntil([&] { return !screen.panelShown(); }));
    floating_case::xdotool(onScreen(50, 400));
    floating_case::xdotool({"keydown", "super"});
    pick(50, 400, "#FFFFFF");
    EXPECT_TRUE(offers({"text/plain", "mellix.own"})) << clipboardTargets();
    std::vector<QImage> flashes;
    pick(300, 250, "#FF0000", &flashes);
    EXPECT_TRUE(offers({"text/plain", "mellix.own"})) << clipboardTargets();
    // The note low in the middle of the card, read as one line: light letters on the dark pill.
    std::string read;
    for (std::size_t i = 0; i < flashes.size() && read.find("Copied #FF0000") == std::string::npos; ++i) {
        const fs::path line = fs::path(ORVANE_E2E_GRABS) / "loupe-copied-note.png";
        QImage note = flashes[i].copy(426, 708, 300, 56).convertToFormat(QImage::Format_Grayscale8);
        note.invertPixels();
        note.scaled(note.size() * 4, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(QString::fromStdString(line.string()));
        read = outputOf({"env", "OMP_THREAD_LIMIT=1", "tesseract", line.string(), "-", "--psm", "7"}).value_or("");
        // The engine takes a zero between letters for an O.
        std::ranges::replace(read, 'O', '0');
    }
    EXPECT_NE(read.find("Copied #FF0000"), std::string::npos) << read;
    floating_case::xdotool({"keydown", "shift"});
    pick(320, 260, "rgb(255, 0, 0)");
    floating_case::xdotool({"keyup", "shift"});
    pick(300, 550, "#808080");
    pick(900, 550, "#C82878");

    // Let go and held again: a new pair, black then white.
    floating_case::xdotool({"keyup", "super"});
    EXPECT_TRUE(waitUntil([] { return windowsTitled("Magnifier").empty(); }, 3s)) << "the magnifier goes with the key";
    floating_case::xdotool({"keydown", "super"});
    pick(900, 250, "#000000");
    pick(50, 400, "#FFFFFF");
    const auto magnifiers = windowsTitled("Magnifier");
    ASSERT_EQ(magnifiers.size(), 1u);
    std::string shown;
    EXPECT_TRUE(waitUntil([&] {
        shown.clear();
        for (const auto& word : words(grab(magnifiers.front(), fs::path(ORVANE_E2E_GRABS) / "loupe-magnifier.png"),
                                      "loupe-magnifier-words"))
            shown += word.text + " ";
        return shown.find("21.00:1") != std::string::npos;
    }, 5s)) << shown;
    // Every level met: the engine reads a ✓ as a "v" or a "¥", and would read a ✕ as an "x".
    std::string marks = shown.substr(std::min(shown.find("21.00:1"), shown.size()));
    for (std::size_t at; (at = marks.find("ext")) != std::string::npos;) marks.erase(at, 3);
    EXPECT_EQ(marks.find_first_of("xX"), std::string::npos) << shown;
    floating_case::xdotool({"keyup", "super"});

    // Ctrl held over the red block: the ruler's warm lines across it, the magnifier gone.
    floating_case::xdotool(onScreen(300, 250));
    floating_case::xdotool({"keydown", "ctrl"});
    const auto warmPixels = [&](const std::string& name) {
        const QImage shown = grab(panel, fs::path(ORVANE_E2E_GRABS) / (name + ".png"));
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                count += std::abs(c.red() - 255) < 8 && std::abs(c.green() - 196) < 8 && std::abs(c.blue() - 128) < 8;
            }
        return count;
    };
    // Across the block's 288 × 192 points on screen, the arms are about that long.
    EXPECT_TRUE(waitUntil([&] { return warmPixels("loupe-ruler") > 400; }, 3s));
    EXPECT_TRUE(windowsTitled("Magnifier").empty());
    floating_case::xdotool({"keyup", "ctrl"});
    EXPECT_TRUE(waitUntil([&] { return warmPixels("loupe-ruler-gone") == 0; }, 3s)) << "the ruler goes with the key";
}

TEST(Translation, TOnASpanishCardFloatsItInEnglishWhichIsCopiedAndHungAsADerivedCapture) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    HubWorld w("clustersEnabled=false\n");
    auto app = w.start();
    ASSERT_TRUE(app);
    const fs::path shot = w.screenshots() / "Perro.png";
    floating_case::writeBandedTextShot(w, shot, {"El perro come pan en la casa grande"});
    ASSERT_TRUE(w.hangs(shot));
    ASSERT_TRUE(floating_case::analysed(w, shot));
    StripScreen screen;
    floating_case::pointAtCardWithKeys(screen);

    floating_case::xdotool({"key", "t"});
    ASSERT_TRUE(waitUntil([] { return floating_case::floatingWindows().size() == 1; }));
    const std::string panel = floating_case::floatingWindows().front();
    // Within ten seconds the English is drawn over the picture.
    std::string read;
    EXPECT_TRUE(waitUntil([&] {
        const QRect place = placeOf(panel);
        read = textIn(screen.grab("translation-shown"), place, "translation-text");
        return read.find("dog") != std::string::npos && read.find("bread") != std::string::npos;
    }, 10s)) << read;

    // The floating lantern's menu, from the keyboard: Copy, Show Original, Translate Into, Copy
    // Translation, Hang Translated Image.
    const QRect place = placeOf(panel);
    floating_case::xdotool({"mousemove", "--sync", std::to_string(place.center().x()), std::to_string(place.top() + 40)});
    // Hovered: the close button, the microphone, the pill back to the original and Copy.
    std::this_thread::sleep_for(500ms);
    screen.grab("translation-pills");
    const auto shown = [&] {
        return lines(outputOf({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(app->pid())}).value_or(""));
    };
    // The menu is the window that was not there before the click (the strip may go up meanwhile).
    const auto fromMenu = [&](int downs) {
        const auto before = shown();
        floating_case::xdotool({"click", "3"});
        ASSERT_TRUE(waitUntil([&] {
            const auto now = shown();
            return std::ranges::any_of(now, [&](const std::string& w) { return std::ranges::find(before, w) == before.end(); });
        }));
        std::this_thread::sleep_for(300ms);
        std::vector<std::string> keys{"key"};
        for (int i = 0; i < downs; ++i) keys.push_back("Down");
        keys.push_back("Return");
        floating_case::xdotool(keys);
    };
    fromMenu(4);
    std::string copied;
    EXPECT_TRUE(waitUntil([&] {
        copied = outputOf({"xclip", "-o", "-selection", "clipboard"}).value_or("");
        return copied.find("dog") != std::string::npos;
    }, 5s)) << copied;
    EXPECT_EQ(copied.find("perro"), std::string::npos) << copied;

    fromMenu(5);
    const fs::path made = w.world.support() / "Made";
    std::optional<fs::path> hung;
    ASSERT_TRUE(waitUntil([&] {
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(made, ignored)) hung = entry.path();
        return hung && w.lantern(*hung, "source").size() == 1;
    }, 20s));
    EXPECT_TRUE(std::regex_match(hung->filename().string(),
                                 std::regex(R"(Translated to English \d{4}-\d\d-\d\d at \d\d\.\d\d\.\d\d\.png)")))
        << hung->filename();
    EXPECT_EQ(w.lantern(*hung, "source"), std::vector<std::string>{"derived"});
    const std::string inFile = readText(*hung);
    EXPECT_NE(inFile.find("dog"), std::string::npos) << inFile;
}

TEST(Translation, EnglishTextIsAlreadyEnglishVietnameseHasNoPairAndDigitsOnlyFloatNothing) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    HubWorld w("clustersEnabled=false\n");
    auto app = w.start();
    ASSERT_TRUE(app);
    StripScreen screen;
    // The note at the bottom of the floating lantern, read from the screen while it shows. It comes
    // once the text is read and its language told, which a loaded machine takes seconds longer to do.
    const auto noteReads = [&](const std::string& panel, const std::string& words, const std::string& name) {
        std::string read;
        const bool found = waitUntil([&] {
            const QRect place = placeOf(panel);
            read = textIn(screen.grab(name), QRect(place.left(), place.bottom() - 50, place.width(), 50), name + "-note");
            return read.find(words) != std::string::npos;
        });
        EXPECT_TRUE(found) << read;
        return found;
    };
    // With the pointer on no card, T takes the newest.
    const auto translated = [&](const std::string& name, const std::vector<std::string>& text) {
        const fs::path shot = w.screenshots() / (name + ".png");
        writeTextImage(shot, text);
        EXPECT_TRUE(w.hangs(shot));
        EXPECT_TRUE(floating_case::analysed(w, shot));
        floating_case::xdotool({"mousemove", "--sync", "5", "1000"});
        floating_case::showStripWithKeys(screen);
        floating_case::xdotool({"key", "t"});
    };

    translated("English", {"The weather is lovely today"});
    ASSERT_TRUE(waitUntil([] { return floating_case::floatingWindows().size() == 1; }));
    const std::string english = floating_case::floatingWindows().front();
    if (noteReads(english, "already in English", "translation-english")) {
        // Gone after its 2.4 seconds.
        std::this_thread::sleep_for(3s);
        const QRect place = placeOf(english);
        EXPECT_EQ(textIn(screen.grab("translation-english-after"), QRect(place.left(), place.bottom() - 50, place.width(), 50),
                         "translation-english-after-note").find("already"), std::string::npos);
    }
    floating_case::xdotool({"key", "f"});
    ASSERT_TRUE(waitUntil([] { return floating_case::floatingWindows().empty(); }));

    translated("Tieng Viet", {"Hôm nay trời rất đẹp và chúng tôi đi chơi"});
    ASSERT_TRUE(waitUntil([] { return floating_case::floatingWindows().size() == 1; }));
    const std::string vietnamese = floating_case::floatingWindows().front();
    noteReads(vietnamese, "isn’t available", "translation-vietnamese");
    floating_case::xdotool({"key", "f"});
    ASSERT_TRUE(waitUntil([] { return floating_case::floatingWindows().empty(); }));

    translated("Digits", {"12 345 678 90"});
    std::this_thread::sleep_for(2s);
    EXPECT_TRUE(floating_case::floatingWindows().empty()) << "digits alone float nothing";
    EXPECT_FALSE(w.logHas("Translation failed"));
}

TEST(Translation, ClosingTheFloatingLanternWhileItTranslatesEndsApertiumWithoutANoteOrALogLine) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager));
    HubWorld w("clustersEnabled=false\n");
    auto app = w.start();
    ASSERT_TRUE(app);
    const fs::path shot = w.screenshots() / "Perro.png";
    std::vector<std::string> text;
    for (int i = 0; i < 8; ++i) text.push_back("El perro come pan en la casa grande");
    floating_case::writeBandedTextShot(w, shot, text);
    ASSERT_TRUE(w.hangs(shot));
    ASSERT_TRUE(floating_case::analysed(w, shot));
    StripScreen screen;
    floating_case::pointAtCardWithKeys(screen);

    floating_case::xdotool({"key", "t"});
    std::vector<std::string> groups;
    ASSERT_TRUE(waitUntil([&] {
        groups = floating_case::translatorGroups(app->pid());
        return !groups.empty();
    }, 10s));
    // F on the strip closes the floating lantern.
    floating_case::xdotool({"key", "f"});
    EXPECT_TRUE(waitUntil([] { return floating_case::floatingWindows().empty(); }, 5s));
    EXPECT_TRUE(waitUntil([&] { return floating_case::aliveIn(groups.front()) == 0; }, 3s)) << "no Apertium program is left";
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(w.logHas("Translation failed"));
}
