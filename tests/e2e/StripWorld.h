#pragma once
// The strip window of the running application as the X server shows it: found by its title, read
// with xwininfo's facts and the SHAPE extension, and grabbed whole with ImageMagick's import. Each
// grab is kept in the build tree for a person to look at.
#include "OrvaneSystem/Desktop/X11Display.h"
#include "e2e/HubWorld.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <xcb/shape.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace orvane::e2e {

// The screen of the strip's cases, 1920 wide; no top panel on this desktop: a menu bar's thickness.
inline constexpr int screenWidth = 1920;
inline constexpr int menuBar = 24;

// The text Tesseract reads in a picture. One thread: on a busy machine its threads wait on each
// other for many seconds.
inline std::string readText(const fs::path& picture) {
    return outputOf({"env", "OMP_THREAD_LIMIT=1", "tesseract", picture.string(), "-", "--psm", "6"}).value_or("");
}

// What Tesseract reads in a rectangle of the grab, enlarged three times.
inline std::string textIn(const QImage& shot, const QRect& rect, const std::string& name) {
    const fs::path file = fs::path(ORVANE_E2E_GRABS) / (name + ".png");
    shot.copy(rect).scaled(rect.size() * 3, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .save(QString::fromStdString(file.string()));
    return readText(file);
}

// Hands URLs to the running copy, as a click on an orvane: link would.
inline bool tell(std::vector<std::string> urls) {
    Process second(orvaneCommand(std::move(urls)));
    return second.wait() == 0;
}

class StripScreen {
public:
    StripScreen() : display_(X11Display::open()) {}

    X11Display& display() { return *display_; }
    // The strip's window, once the application has made it.
    std::optional<xcb_window_t> panel() {
        const auto found = lines(outputOf({"xdotool", "search", "--name", "^Orvane strip$"}).value_or(""));
        if (found.empty()) return std::nullopt;
        return static_cast<xcb_window_t>(std::stoul(found.front()));
    }
    bool panelShown() {
        const auto window = panel();
        return window && display_->isViewable(*window);
    }
    std::optional<X11Display::Frame> panelFrame() {
        const auto window = panel();
        if (!window) return std::nullopt;
        return display_->frame(*window);
    }
    // The rectangles of one of the panel's shapes (the input region, the bounding shape).
    std::vector<QRect> shape(xcb_shape_sk_t kind) {
        std::vector<QRect> rectangles;
        const auto window = panel();
        if (!window) return rectangles;
        xcb_connection_t* c = display_->connection();
        auto* reply = xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, *window, kind), nullptr);
        if (!reply) return rectangles;
        const xcb_rectangle_t* items = xcb_shape_get_rectangles_rectangles(reply);
        for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
            rectangles.emplace_back(items[i].x, items[i].y, items[i].width, items[i].height);
        std::free(reply);
        return rectangles;
    }

    // The input region's rectangles that hang from the wire (cards and the empty card), leaving out
    // the controls under them: those rise to 37.5 points when the text side has no card, so a
    // text side still waiting for its first copy shows none here.
    std::vector<QRect> cardInput() {
        std::vector<QRect> cards;
        for (const QRect& rect : shape(XCB_SHAPE_SK_INPUT))
            if (rect.top() < 30) cards.push_back(rect);
        return cards;
    }

    // The controls' part of the input region, under the cards (which hang from 13 points), in
    // screen coordinates; the cards' one-point strings are left out.
    std::vector<QRect> controls() {
        std::vector<QRect> found;
        const auto frame = panelFrame();
        if (!frame) return found;
        for (const QRect& rect : shape(XCB_SHAPE_SK_INPUT))
            if (rect.top() > 30 && rect.height() > 20) found.push_back(rect.translated(frame->x, frame->y));
        return found;
    }

    // Where the input region crosses a row of the panel: from and to (past the end), left to right.
    std::vector<std::pair<int, int>> inputAcross(int y) {
        QRegion region;
        for (const QRect& rect : shape(XCB_SHAPE_SK_INPUT)) region += rect;
        std::vector<std::pair<int, int>> runs;
        for (const QRect& rect : region)
            if (rect.top() <= y && y <= rect.bottom()) runs.emplace_back(rect.left(), rect.right() + 1);
        std::sort(runs.begin(), runs.end());
        return runs;
    }

    // The whole screen, kept as <name>.png among the grabs for a person to look at.
    QImage grab(const std::string& name) {
        const fs::path folder = ORVANE_E2E_GRABS;
        fs::create_directories(folder);
        const fs::path file = folder / (name + ".png");
        Process({"import", "-window", "root", file.string()}).wait();
        return QImage(QString::fromStdString(file.string()));
    }

private:
    std::shared_ptr<X11Display> display_;
};

// The mean column of the pixels of one colour inside a band of rows; none when there are none.
inline std::optional<double> meanColumn(const QImage& image, int top, int bottom, const std::function<bool(QColor)>& is) {
    double sum = 0;
    long count = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (is(image.pixelColor(x, y))) {
                sum += x;
                ++count;
            }
    if (count < 50) return std::nullopt;
    return sum / double(count);
}

// The mean lightness of a rectangle of the picture.
inline double lightness(const QImage& image, const QRect& rect) {
    double sum = 0;
    long count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x, ++count) sum += image.pixelColor(x, y).lightness();
    return count ? sum / double(count) : 0;
}

// Painting text needs an application in this process: one off the screen, made once.
inline void offscreenApplication() {
    static int argc = 3;
    static char name[] = "e2e", platform[] = "-platform", offscreen[] = "offscreen";
    static char* argv[] = {name, platform, offscreen, nullptr};
    static QGuiApplication* application = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)application;
}

// A screenshot of one flat colour.
inline void writeColourShot(const fs::path& file, const QColor& colour, QSize size = {800, 600}) {
    fs::create_directories(file.parent_path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(QString::fromStdString(file.string()), "PNG");
}

// A screenshot of a few dark lines on white, as the text engine likes them.
// A picture of black text on white (DejaVu Sans, 40 pixels), each text from its baseline's start,
// moved into place whole so no folder source sees it half written.
inline void writeTextPicture(const fs::path& file, QSize size, const std::vector<std::pair<QPoint, std::string>>& texts) {
    offscreenApplication();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    QFont font("DejaVu Sans");
    font.setPixelSize(40);
    painter.setFont(font);
    for (const auto& [at, text] : texts) painter.drawText(at, QString::fromStdString(text));
    painter.end();
    fs::create_directories(file.parent_path());
    const auto partial = file.parent_path() / ("." + file.filename().string());
    image.save(QString::fromStdString(partial.string()), "PNG");
    fs::rename(partial, file);
}

inline void writeTextImage(const fs::path& file, const std::vector<std::string>& lines) {
    std::vector<std::pair<QPoint, std::string>> texts;
    for (std::size_t i = 0; i < lines.size(); ++i) texts.emplace_back(QPoint(40, 100 + 70 * static_cast<int>(i)), lines[i]);
    writeTextPicture(file, QSize(900, 120 + 70 * static_cast<int>(lines.size())), texts);
}

// Started (in the world the test made) without a first capture: the strip stays empty until the
// test hangs something.
inline std::unique_ptr<Process> startEmpty() {
    auto app = std::make_unique<Process>(orvaneCommand());
    if (!waitForEnvironment()) return nullptr;
    return app;
}

// Files handed over as a file manager's drag does: the tests' own file source near the bottom left
// is pressed, dragged to the middle of the top edge until the strip comes down, and let go on the
// strip, whose drop hangs them pinned. The pointer then leaves and the strip goes up again. True
// once the source heard its drop taken and the strip is up.
inline bool dropOnStrip(const fs::path& scratch, const std::vector<fs::path>& files) {
    int width = 0, height = 0;
    std::istringstream(outputOf({"xdotool", "getdisplaygeometry"}).value_or("")) >> width >> height;
    if (width <= 0 || height <= 0) return false;
    const fs::path heard = scratch / "drop-heard.txt";
    fs::remove(heard);
    const int sourceX = 40, sourceY = height - 300;
    std::vector<std::string> argv{ORVANE_FILE_SOURCE, heard.string(), std::to_string(sourceX), std::to_string(sourceY)};
    for (const auto& file : files) argv.push_back(file.string());
    Process source(argv);
    if (!waitUntil([] { return !lines(outputOf({"xdotool", "search", "--onlyvisible", "--name", "^File source$"}).value_or("")).empty(); }))
        return false;
    const auto moveTo = [](int x, int y) { Process({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y)}).wait(); };
    // In small steps, as a hand moves, so the drag sees motion on the way.
    const auto glide = [&](int fromX, int fromY, int x, int y) {
        for (int step = 1; step <= 10; ++step) {
            moveTo(fromX + (x - fromX) * step / 10, fromY + (y - fromY) * step / 10);
            Process({"sleep", "0.03"}).wait();
        }
    };
    StripScreen screen;
    const int pressX = sourceX + 100, pressY = sourceY + 75, middle = width / 2;
    moveTo(pressX, pressY);
    Process({"xdotool", "mousedown", "1"}).wait();
    glide(pressX, pressY, middle, 0);
    const bool down = waitUntil([&] { return screen.panelShown(); });
    Process({"sleep", "0.5"}).wait();
    glide(middle, 0, middle, menuBar + 60);
    Process({"sleep", "0.5"}).wait();
    Process({"xdotool", "mouseup", "1"}).wait();
    const bool taken = waitUntil([&] { return readFile(heard) == "dropped 1\n"; });
    moveTo(middle, height - 60);
    const bool up = waitUntil([&] { return !screen.panelShown(); });
    return down && taken && up;
}

// Writes the shot once and waits until it hangs.
inline bool hangShot(HubWorld& w, const std::string& name, const QColor& colour, QSize size = {800, 600}) {
    const auto file = w.screenshots() / (name + ".png");
    writeColourShot(file, colour, size);
    return w.hangs(file);
}

} // namespace orvane::e2e
