/*
 * Checks screen streaming from the arithmetic up: first how a region and a monitor become a source
 * rectangle and an output size, then streams and a grabber reading X servers that the tests start
 * themselves, then the text and thumbnails FrameReader makes of a frame. Frames and stops arrive
 * on the stream's thread, so most live tests gather them in Received and wait on its condition
 * variable before looking. Tests that check colours keep one order: start the server, connect to
 * it, map a red window, wait until it is viewable, and only then grab.
 */
#include "DesktopSession.h"
#include "GuiApplication.h"

#include "OrvaneSystem/Capture/FrameReader.h"
#include "OrvaneSystem/Capture/RegionStream.h"
#include "OrvaneSystem/Capture/ScreenGrabber.h"
#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Desktop/X11Monitors.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QPainter>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>

using namespace orvane;
using namespace std::chrono_literals;

namespace {

// The 7 is also the default id of region() below, so the configuration tests can pair the two
// without naming an id.
X11Monitor monitorAt(int x, int y, int width, int height) { return X11Monitor{7, "screen", 9, x, y, width, height, true}; }

// `rect` and `display` are in logical units and `scale` is pixels per unit: 100 × 50 at scale 2
// covers 200 × 100 pixels.
RegionStream::Region region(Rect rect, double scale, Rect display, std::uint32_t id = 7) {
    return RegionStream::Region{rect, id, display, scale};
}

// Frames and stops as the stream's thread hands them over.
struct Received {
    // Guards `frames` and `stops`, which the handlers change on the stream's thread while the test
    // reads them.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<QImage> frames;
    int stops = 0;

    // The closure holds `this`, so a Received must outlive the stream it is given to; the tests
    // declare it before the stream, which is then destroyed first.
    RegionStream::FrameHandler frameHandler() {
        return [this](const QImage& frame) {
            std::lock_guard lock(mutex);
            frames.push_back(frame);
            changed.notify_all();
        };
    }
    RegionStream::StopHandler stopHandler() {
        return [this](std::exception_ptr) {
            std::lock_guard lock(mutex);
            ++stops;
            changed.notify_all();
        };
    }
    // The condition runs with the mutex held, so it must read the fields directly; locking again
    // would deadlock. It is also tested before the first wait, so a frame that came earlier is not
    // missed. False means 60 seconds passed without it.
    bool waitFor(const std::function<bool()>& condition) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 60s, condition);
    }
};

} // namespace

TEST(RegionStream, FrameSizesAndSource) {
    struct Case {
        Rect rect;
        double scale;
        QSize output;
    };
    // The monitor used with it has 8000 × 4000 pixels, and that is what regions are cut against.
    // The case 3000 units high at scale 1 passes this logical height of 2000, yet fits in 4000
    // rows and stays whole.
    const Rect display{0, 0, 4000, 2000};
    // The size in pixels is brought down to a longest side of 2400 and up to at least 16 a side,
    // keeping proportions in the reduction. 3000 × 1000 at scale 2 is 6000 × 2000, times 0.4 gives
    // 2400 × 800. 1201 × 10 at scale 2 is 2402 × 20, and the reduced height of 19.98 rounds back
    // to 20.
    for (const auto& c : {Case{{10, 10, 100, 50}, 2, {200, 100}}, Case{{0, 0, 3000, 1000}, 2, {2400, 800}},
                          Case{{0, 0, 4, 4}, 1, {16, 16}}, Case{{0, 0, 1000, 3000}, 1, {800, 2400}},
                          Case{{0, 0, 1201, 10}, 2, {2400, 20}}})
        EXPECT_EQ(RegionStream::configure(region(c.rect, c.scale, display), monitorAt(0, 0, 8000, 4000), 0.5).output,
                  c.output)
            << c.rect.width << "x" << c.rect.height << " @" << c.scale;

    // A region on a second display: its offset into that display, in its pixels, from
    // where RandR placed it.
    const auto config = RegionStream::configure(region({1380, 100, 200, 300}, 2, {1280, 0, 1280, 800}),
                                                monitorAt(2560, 0, 2560, 1600), 0.25);
    // Horizontally (1380 − 1280) × 2 = 200 pixels into the display, plus the monitor's own 2560,
    // gives 2760; vertically 100 × 2 = 200. The size 200 × 300 doubles to 400 × 600.
    EXPECT_EQ(config.source, QRect(2760, 200, 400, 600));
    EXPECT_EQ(config.minimumFrameInterval, 0.25);
    // A region at the display's top edge starts at its first row; one reaching past the
    // display is cut at its edge.
    EXPECT_EQ(RegionStream::configure(region({0, 0, 500, 300}, 1, {0, 0, 1000, 1000}), monitorAt(0, 0, 1000, 1000), 1)
                  .source,
              QRect(0, 0, 500, 300));
    // Its frames show that part at the region's own scale, never stretched to the whole region.
    const auto cut = RegionStream::configure(region({900, 900, 500, 300}, 1, {0, 0, 1000, 1000}),
                                             monitorAt(0, 0, 1000, 1000), 1);
    // The region would reach 1400 across and 1200 down; cut at 1000, 100 pixels remain each way.
    EXPECT_EQ(cut.source, QRect(900, 900, 100, 100));
    EXPECT_EQ(cut.output, QSize(100, 100));
    const auto cutAndReduced = RegionStream::configure(region({0, 500, 3000, 1000}, 2, {0, 0, 3000, 1000}),
                                                       monitorAt(0, 0, 6000, 2000), 1);
    // In pixels the region is 6000 × 2000 starting at row 1000, and the monitor ends at row 2000,
    // so 1000 rows are left.
    EXPECT_EQ(cutAndReduced.source, QRect(0, 1000, 6000, 1000));
    // The reduction applies to the part left after the cut: 6000 × 1000 times 0.4.
    EXPECT_EQ(cutAndReduced.output, QSize(2400, 400));
}

TEST(RegionStream, StreamsFramesOfALiveScreen) {
    // Without a window manager nothing moves or frames the window, so it sits exactly where it was
    // created and the pixel positions below hold.
    DesktopSession session(DesktopSession::Options{.width = 6000, .height = 2000, .windowManager = false});
    ASSERT_FALSE(session.display().empty());
    auto display = X11Display::open(session.display());
    ASSERT_TRUE(display);
    const auto monitors = x11Monitors(*display);
    ASSERT_EQ(monitors.size(), 1u);

    // A red window on the black screen, at pixels 100,100 and 400 × 200 large.
    xcb_connection_t* c = display->connection();
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t red = 0xFF0000;
    // The value list must hold one entry for each bit set in the mask, here the background pixel
    // alone. The server paints that background itself, so the test draws nothing.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, display->root(), 100, 100, 400, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, &red);
    xcb_map_window(c, window);
    xcb_flush(c);
    // Mapping happens in the server some time after the request; a grab made before then could
    // still show the black screen.
    ASSERT_TRUE(DesktopSession::waitUntil([&] { return display->isViewable(window); }));

    Received received;
    RegionStream stream(received.frameHandler(), received.stopHandler(), session.display());
    // Changing the interval and stopping are both allowed before the first start.
    EXPECT_NO_THROW(stream.setFrameInterval(1));
    EXPECT_NO_THROW(stream.stop());

    try {
        // With a single monitor attached, its output plus one is an id that no monitor has.
        stream.start(region({0, 0, 3000, 1000}, 2, {0, 0, 3000, 1000}, monitors[0].output + 1), 1);
        FAIL() << "a display that is not attached was accepted";
    } catch (const RegionStreamError& error) {
        EXPECT_EQ(error.kind(), RegionStreamErrorKind::displayNotFound);
    }
    // A refused start leaves the stream stopped but usable: the same object is started again next.
    EXPECT_FALSE(stream.isRunning());

    // An hour between frames: the first comes at once, the next only when the interval shrinks.
    stream.start(region({0, 0, 3000, 1000}, 2, {0, 0, 3000, 1000}, monitors[0].output), 3600);
    ASSERT_TRUE(received.waitFor([&] { return received.frames.size() >= 1; }));
    {
        // Held for this block only. The next waitFor takes the same mutex, so a lock kept longer
        // would deadlock.
        std::lock_guard lock(received.mutex);
        const QImage& frame = received.frames.front();
        EXPECT_EQ(frame.size(), QSize(2400, 800));
        // The window lands at 40,40 to 200,120 after the 0.4 reduction.
        EXPECT_EQ(QColor(frame.pixel(120, 80)), QColor(Qt::red));
        // Divided by 0.4 this is 3000,1500 on the screen, well outside the window, whereas 120,80
        // above is 300,200 and inside it.
        EXPECT_EQ(QColor(frame.pixel(1200, 600)), QColor(Qt::black));
        EXPECT_EQ(received.frames.size(), 1u);
    }
    stream.setFrameInterval(0);
    // At least two, not exactly two: with no interval more frames may arrive before the test
    // looks.
    ASSERT_TRUE(received.waitFor([&] { return received.frames.size() >= 2; }));
    // The frames are cleared without the lock after this, which relies on no handler being at work
    // once stop() has returned.
    stream.stop();
    EXPECT_FALSE(stream.isRunning());

    // A small region at scale 1 reads the window's own pixels.
    received.frames.clear();
    stream.start(region({150, 150, 100, 50}, 1, {0, 0, 6000, 2000}, monitors[0].output), 3600);
    ASSERT_TRUE(received.waitFor([&] { return !received.frames.empty(); }));
    {
        std::lock_guard lock(received.mutex);
        EXPECT_EQ(received.frames.front().size(), QSize(100, 50));
        // The frame's last pixel is 249,199 on the screen, still inside the window, so the whole
        // frame was read at the right offset.
        EXPECT_EQ(QColor(received.frames.front().pixel(99, 49)), QColor(Qt::red));
    }

    // The display goes away: the owner hears of it once, and stopping afterwards does nothing.
    stream.setFrameInterval(0);
    session.endServer();
    ASSERT_TRUE(received.waitFor([&] { return received.stops == 1; }));
    EXPECT_FALSE(stream.isRunning());
    stream.stop();
    EXPECT_EQ(received.stops, 1);
}

namespace {

// A red window of 400 × 200 pixels at 100,100 on a black screen.
void showRedWindow(X11Display& display) {
    xcb_connection_t* c = display.connection();
    const xcb_window_t window = xcb_generate_id(c);
    // A pixel value depends on the depth. With 16 bits red has the top five, and 0x1F shifted left
    // by 11 is 0xF800.
    const std::uint32_t red = display.screen().root_depth == 16 ? 0xF800 : 0xFF0000;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, display.root(), 100, 100, 400, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, &red);
    xcb_map_window(c, window);
    xcb_flush(c);
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(DesktopSession::waitUntil([&] { return display.isViewable(window); }));
}

} // namespace

TEST(RegionStream, ReadsA16BitScreenAndRefusesAColourMappedOne) {
    DesktopSession session(DesktopSession::Options{.width = 1000, .height = 600, .windowManager = false, .depth = 16});
    ASSERT_FALSE(session.display().empty());
    auto display = X11Display::open(session.display());
    ASSERT_TRUE(display);
    showRedWindow(*display);
    const auto monitors = x11Monitors(*display);
    ASSERT_EQ(monitors.size(), 1u);

    Received received;
    RegionStream stream(received.frameHandler(), received.stopHandler(), session.display());
    // Half in the window, half on the black screen.
    stream.start(region({300, 250, 200, 100}, 1, {0, 0, 1000, 600}, monitors[0].output), 3600);
    ASSERT_TRUE(received.waitFor([&] { return !received.frames.empty(); }));
    {
        std::lock_guard lock(received.mutex);
        const QImage& frame = received.frames.front();
        EXPECT_EQ(frame.size(), QSize(200, 100));
        EXPECT_EQ(frame.format(), QImage::Format_RGB32);
        // The region starts at 300,250, so this is 310,260 in the window and 150,80 is 450,330,
        // below its last row at 299. Equality with Qt::red also requires five full bits of red to
        // widen to 255, not to 248.
        EXPECT_EQ(QColor(frame.pixel(10, 10)), QColor(Qt::red));
        EXPECT_EQ(QColor(frame.pixel(150, 80)), QColor(Qt::black));
    }
    stream.stop();

    DesktopSession mapped(DesktopSession::Options{.width = 640, .height = 480, .windowManager = false, .depth = 8});
    ASSERT_FALSE(mapped.display().empty());
    auto mappedDisplay = X11Display::open(mapped.display());
    ASSERT_TRUE(mappedDisplay);
    RegionStream refused(received.frameHandler(), received.stopHandler(), mapped.display());
    // At depth 8 the pixels are indexes into a colour map rather than colours, and start refuses
    // such a screen by throwing.
    EXPECT_THROW(refused.start(region({0, 0, 100, 100}, 1, {0, 0, 640, 480}, x11Monitors(*mappedDisplay)[0].output), 1),
                 std::runtime_error);
    EXPECT_FALSE(refused.isRunning());
}

namespace {

// What a handler that destroys its own stream leaves alive while it still runs: the token is held
// by the test and by the handler's closure, so the count drops to one only once the closure is
// freed. Statics, because the closure may be gone when they are read.
std::shared_ptr<int> token;
std::unique_ptr<RegionStream> owned;
// Written on the stream's thread and polled by the test. Zero can stand for "not run yet" because
// the test's own token keeps the real count at one or more.
std::atomic<long> holdersAfterDestroying{0};

} // namespace

TEST(RegionStream, AHandlerMayDestroyItsOwnStream) {
    DesktopSession session(DesktopSession::Options{.width = 640, .height = 480, .windowManager = false});
    ASSERT_FALSE(session.display().empty());
    auto display = X11Display::open(session.display());
    ASSERT_TRUE(display);
    const auto output = x11Monitors(*display)[0].output;
    const auto whole = region({0, 0, 100, 100}, 1, {0, 0, 640, 480}, output);

    // The order matters: the second round ends the server, after which no stream could be started
    // on it.
    for (const bool fromStopHandler : {false, true}) {
        token = std::make_shared<int>(0);
        holdersAfterDestroying = 0;
        // Made in place, so the stream's copy is the closure's only one.
        const auto destroying = [] {
            // `keep` is the second holder of the token, next to the static one. A closure left
            // behind in the test would make it three and spoil the count.
            return [keep = token](auto&&...) {
                // Destroys the stream on its own thread, from inside its handler. A thread cannot
                // join itself, so the destructor cannot wait here for that thread to end.
                owned.reset();
                holdersAfterDestroying = token.use_count();
            };
        };
        // Stored before start is called, because the handler finds the stream through `owned`. The
        // other handler is null, so a stream must also work with just one.
        owned = fromStopHandler ? std::make_unique<RegionStream>(nullptr, destroying(), session.display())
                                : std::make_unique<RegionStream>(destroying(), nullptr, session.display());
        // No interval brings the frame handler its call quickly. With an hour between frames the
        // stream is idle when the server ends, so the loss has to be noticed during the wait.
        owned->start(whole, fromStopHandler ? 3600 : 0);
        if (fromStopHandler) session.endServer();
        ASSERT_TRUE(DesktopSession::waitUntil([] { return holdersAfterDestroying != 0; })) << fromStopHandler;
        // Two holders are the static token and the closure; one would mean the closure was
        // destroyed under its own running code.
        EXPECT_EQ(holdersAfterDestroying, 2) << "the handler was freed while it ran";
        // The stream's thread ends by itself and lets the handler go.
        EXPECT_TRUE(DesktopSession::waitUntil([] { return token.use_count() == 1; }));
    }
}

TEST(FrameReader, TextAndThumbnail) {
    FrameReader reader([](const QImage&) { return std::vector<std::string>{"Total", "42 kg"}; });
    EXPECT_EQ(reader.text(QImage(10, 10, QImage::Format_RGB32)), "Total\n42 kg");
    FrameReader empty([](const QImage&) { return std::vector<std::string>{}; });
    EXPECT_EQ(empty.text(QImage()), "");
    // A recognition that throws reads as no text; the exception does not reach the caller.
    FrameReader failing([](const QImage&) -> std::vector<std::string> { throw std::runtime_error("engine"); });
    EXPECT_EQ(failing.text(QImage()), "");

    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x) image.setPixel(x, y, qRgb(255, 255, 255));
    // The picture is squeezed to 32 × 32 with one byte a pixel, 1024 in all, top row first. The
    // white upper half makes the first byte 255 and the black lower half makes the last one 0.
    const auto bytes = FrameReader::grayscale(image, 32);
    ASSERT_EQ(bytes.size(), 1024u);
    EXPECT_EQ(bytes.front(), 255);
    EXPECT_EQ(bytes.back(), 0);
    // A null image still gives the full length, so thumbnails can be compared without checking
    // their size.
    EXPECT_EQ(FrameReader::grayscale(QImage(), 32), std::vector<std::uint8_t>(1024, 0));
}

TEST(FrameReader, ReadsAFramesTextWithTheRecognitionOnEveryThread) {
    test::ensureGuiApplication();
    const int family = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_GE(family, 0) << "fonts-dejavu-core is missing";
    QFont font(QFontDatabase::applicationFontFamilies(family).first());
    // Set in pixels rather than points, so the letters are equally large whatever resolution the
    // platform reports.
    font.setPixelSize(36);
    QImage frame(640, 120, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(30, 75, "Boarding gate B12");
    painter.end();
    QImage blank(640, 120, QImage::Format_RGB32);
    blank.fill(Qt::white);

    const FrameReader reader = FrameReader::withTextRecognition();
    EXPECT_EQ(reader.text(frame), "Boarding gate B12");
    EXPECT_EQ(reader.text(blank), "");
    EXPECT_EQ(reader.text(QImage()), "") << "a frame the engine cannot take reads as no text";
    // Two watch threads at once, each with an engine of its own.
    auto other = std::async(std::launch::async, [&] { return reader.text(frame); });
    EXPECT_EQ(reader.text(frame), "Boarding gate B12");
    EXPECT_EQ(other.get(), "Boarding gate B12");
}

TEST(RegionStream, AGrabbedFrameKeepsItsPixelsAfterTheNextGrabAndAfterItsGrabber) {
    DesktopSession session(DesktopSession::Options{.width = 800, .height = 600, .windowManager = false});
    ASSERT_FALSE(session.display().empty());
    auto display = X11Display::open(session.display());
    ASSERT_TRUE(display);
    const auto monitors = x11Monitors(*display);
    ASSERT_EQ(monitors.size(), 1u);
    xcb_connection_t* c = display->connection();
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t red = 0xFF0000;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, display->root(), 100, 100, 400, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, &red);
    xcb_map_window(c, window);
    xcb_flush(c);
    ASSERT_TRUE(DesktopSession::waitUntil([&] { return display->isViewable(window); }));

    // A grabber works without a stream: the test calls grab() itself, on its own thread.
    auto grabber = RegionStream::grabber(region({150, 150, 100, 50}, 1, {0, 0, 800, 600}, monitors[0].output), session.display());
    const std::optional<QImage> first = grabber->grab();
    ASSERT_TRUE(first && !first->isNull());
    EXPECT_EQ(first->size(), QSize(100, 50));
    EXPECT_EQ(QColor(first->pixel(10, 10)), QColor(Qt::red));
    // Joined onto a picture with an alpha channel, as the scrolling capture joins its frames, the
    // frame stays opaque.
    QImage joined(first->size(), QImage::Format_ARGB32_Premultiplied);
    joined.fill(Qt::transparent);
    {
        QPainter painter(&joined);
        // Source mode copies the alpha channel along with the colour, so a frame whose unused
        // fourth byte were taken for alpha would leave a hole in the picture.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, *first);
    }
    // qRgb sets alpha to 255, so this compares opacity as well as colour.
    EXPECT_EQ(joined.pixel(10, 10), qRgb(255, 0, 0));
    // The same pixels again give the same frame, not a fresh copy.
    const std::optional<QImage> again = grabber->grab();
    ASSERT_TRUE(again && !again->isNull());
    // Equal cache keys mean that both images share the same pixel data.
    EXPECT_EQ(again->cacheKey(), first->cacheKey());

    // Taking the window away uncovers the black root, so the next grab of the same region must
    // differ.
    xcb_unmap_window(c, window);
    xcb_flush(c);
    ASSERT_TRUE(DesktopSession::waitUntil([&] { return !display->isViewable(window); }));
    const std::optional<QImage> second = grabber->grab();
    ASSERT_TRUE(second && !second->isNull());
    EXPECT_EQ(QColor(second->pixel(10, 10)), QColor(Qt::black));
    // The earlier frame must not be a view of memory that the next grab overwrites, nor, as
    // checked below, of memory that goes with the grabber.
    EXPECT_EQ(QColor(first->pixel(10, 10)), QColor(Qt::red));
    grabber.reset();
    EXPECT_EQ(QColor(first->pixel(99, 49)), QColor(Qt::red));
}
