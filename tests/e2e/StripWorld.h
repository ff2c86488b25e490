#pragma once
// The strip window of the running application as the X server shows it: found by its title, read
// with xwininfo's facts and the SHAPE extension, and grabbed whole with ImageMagick's import. Each
// grab is kept in the build tree for a person to look at.
#include "OrvaneSystem/Desktop/X11Display.h"
#include "e2e/HubWorld.h"

#include <QImage>
#include <QRegion>

#include <xcb/shape.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace orvane::e2e {

// The text Tesseract reads in a picture. One thread: on a busy machine its threads wait on each
// other for many seconds.
inline std::string readText(const fs::path& picture) {
    return outputOf({"env", "OMP_THREAD_LIMIT=1", "tesseract", picture.string(), "-", "--psm", "6"}).value_or("");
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
    // the controls under them.
    std::vector<QRect> cardInput() {
        std::vector<QRect> cards;
        for (const QRect& rect : shape(XCB_SHAPE_SK_INPUT))
            if (rect.top() < 40) cards.push_back(rect);
        return cards;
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

// Starts openbox for the test.
inline bool openWindowManager(std::unique_ptr<Process>& manager) {
    manager = std::make_unique<Process>(std::vector<std::string>{"openbox"});
    // Ready once it has taken in the windows already there and lists them: a window mapped before
    // then, after openbox has named itself on the root, would never be shown.
    return waitUntil([] { return outputOf({"xprop", "-root", "_NET_CLIENT_LIST"}).value_or("").find("window id") != std::string::npos; });
}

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

// A screenshot of one flat colour, 800 × 600.
inline void writeColourShot(const fs::path& file, const QColor& colour) {
    fs::create_directories(file.parent_path());
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(colour);
    image.save(QString::fromStdString(file.string()), "PNG");
}

} // namespace orvane::e2e
