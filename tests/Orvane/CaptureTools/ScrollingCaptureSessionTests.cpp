#include "Orvane/CaptureTools/ScrollingCaptureSession.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/WidgetApplication.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QTranslator>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <random>

using namespace orvane;
using orvane::test::serveUntil;
using orvane::testing::Hub;

namespace {

constexpr int kRegionWidth = 200, kRegionHeight = 600;
const QRect kScrollRegion(100, 50, kRegionWidth, kRegionHeight);

// A long page: bands of three rows in blocks of their own colour, as text and pictures differ.
QImage scrollPage(int rows) {
    std::mt19937 generator(7);
    QImage image(kRegionWidth, rows, QImage::Format_RGB32);
    for (int band = 0; band < rows; band += 3)
        for (int block = 0; block < 8; ++block) {
            const QRgb colour = qRgb(generator() % 256, generator() % 256, generator() % 256);
            for (int y = band; y < std::min(band + 3, rows); ++y)
                for (int x = block * kRegionWidth / 8; x < (block + 1) * kRegionWidth / 8; ++x) image.setPixel(x, y, colour);
        }
    return image;
}

// Pixel by pixel, whatever colour space either image is tagged with.
bool sameScrollPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row)
        if (std::memcmp(x.constScanLine(row), y.constScanLine(row), std::size_t(x.width()) * 4) != 0) return false;
    return true;
}

// The desktop as the session sees it: a page behind the region that the wheel moves by a fixed
// distance a click, and the key grab, alerts and clock a test reads and drives.
struct ScrollDesktop {
    QImage content = scrollPage(4000);
    int pixelsPerClick = 65; // a terminal moving five lines of 13 pixels
    std::atomic<int> offset{0};
    std::atomic<int> grabs{0};
    std::atomic<bool> gone{false};
    bool mayScroll = true;
    bool openFails = false;
    int maxLength = ScrollingCaptureSession::maxLength;
    std::vector<int> clicks;
    std::function<void()> onReturn, onEscape;
    std::function<void(double)> onScroll;
    int keyGrabs = 0, keyReleases = 0;
    std::vector<std::string> alerts;
    double clock = 0;
    SelectionWindow::Completion selection;
    // Frames handed out before the page's own, in order.
    std::mutex mutex;
    std::deque<QImage> script;
    // While set, a grab waits until it is cleared.
    bool hold = false;
    std::condition_variable released;

    QImage frameAt(int y) const { return content.copy(0, y, kRegionWidth, kRegionHeight); }

    ScrollingCaptureSession::Services services() {
        ScrollingCaptureSession::Services s;
        s.screenUnderMouse = [] { return QGuiApplication::primaryScreen(); };
        s.presentSelection = [this](QScreen*, SelectionWindow::Completion done) {
            selection = std::move(done);
            return std::unique_ptr<SelectionWindow>();
        };
        s.mayScroll = [this] { return mayScroll; };
        s.scroll = [this](QPointF centre, QScreen&, bool horizontal, int n) {
            EXPECT_EQ(centre, QRectF(kScrollRegion).center());
            EXPECT_FALSE(horizontal);
            clicks.push_back(n);
            offset = std::min(offset + n * pixelsPerClick, content.height() - kRegionHeight);
        };
        s.openGrab = [this](const QRect& region, QScreen&) -> ScrollingCaptureSession::Grab {
            EXPECT_EQ(region, kScrollRegion);
            if (openFails) throw std::runtime_error("no display");
            return [this]() -> std::optional<QImage> {
                std::unique_lock lock(mutex);
                released.wait(lock, [this] { return !hold; });
                ++grabs;
                if (gone) return std::nullopt;
                if (!script.empty()) {
                    QImage next = script.front();
                    script.pop_front();
                    return next;
                }
                return frameAt(offset);
            };
        };
        s.grabKeys = [this](std::function<void()> r, std::function<void()> e) {
            ++keyGrabs;
            onReturn = std::move(r);
            onEscape = std::move(e);
            return true;
        };
        s.releaseKeys = [this] { ++keyReleases; };
        s.showAlert = [this](const std::string& message) { alerts.push_back(message); };
        s.logError = [](const std::string&) {};
        s.watchScrolls = [this](std::function<void(double)> heard) -> std::shared_ptr<void> {
            onScroll = std::move(heard);
            return std::make_shared<int>(0);
        };
        s.now = [this] { return clock; };
        s.maxLength = maxLength;
        // The cases tick the session themselves: the frame timer of a real session would add
        // steps of its own whenever serving a step takes longer than its pace on a busy machine.
        s.frameInterval = 3'600'000;
        return s;
    }
    void setHold(bool on) {
        {
            std::lock_guard lock(mutex);
            hold = on;
        }
        released.notify_all();
    }
};

struct ScrollCapture {
    ScrollDesktop desktop;
    std::unique_ptr<ScrollingCaptureSession> session;
    std::vector<std::optional<QImage>> finished;

    ScrollCapture() { orvane::testing::ensureWidgetApplication(); }
    ScrollCapture& begin() {
        session = std::make_unique<ScrollingCaptureSession>(desktop.services());
        session->start([this](std::optional<QImage> image) { finished.push_back(std::move(image)); });
        desktop.selection(kScrollRegion);
        return *this;
    }
    // One tick of the frame timer, served until its frame is joined.
    void step() {
        session->tick();
        EXPECT_TRUE(serveUntil([&] { return !session->isCapturing(); }));
    }
    bool waitForEnd() { return serveUntil([&] { return !finished.empty(); }); }
};

} // namespace

TEST(ScrollingCapture, EachStepTurnsTheWheelAboutFortyFivePercentAndReturnSavesTheJoinedPageOnce) {
    ScrollCapture c;
    c.begin();
    ASSERT_TRUE(c.session->isRunning());
    EXPECT_TRUE(c.session->scrollsByItself());
    EXPECT_TRUE(c.session->hudText().startsWith("Capturing while scrolling…")) << c.session->hudText().toStdString();
    ASSERT_NE(c.session->hud(), nullptr);
    EXPECT_TRUE(c.session->hud()->isVisible());
    for (int i = 0; i < 6; ++i) c.step();

    // A cautious first step, then the clicks the measured 65 pixels a click call for: 4 × 65 = 260
    // of the 270 points that 45 % of 600 makes.
    ASSERT_EQ(c.desktop.clicks.size(), 6u);
    EXPECT_EQ(c.desktop.clicks[0], 3);
    for (std::size_t i = 1; i < c.desktop.clicks.size(); ++i) EXPECT_EQ(c.desktop.clicks[i], 4) << i;
    EXPECT_TRUE(c.session->hudText().startsWith("6 frames · ")) << c.session->hudText().toStdString();
    EXPECT_TRUE(c.session->hudText().endsWith(" px · Return to finish, Esc to cancel"));
    EXPECT_FALSE(c.session->previewImage().isNull());
    EXPECT_LE(c.session->previewImage().height(), ScrollingCaptureSession::previewLength);
    // The panel beside the region shows the joined page, not only its dark card.
    ASSERT_NE(c.session->previewPanel(), nullptr);
    const QImage shown = c.session->previewPanel()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int pagePixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qGray(shown.pixel(x, y)) > 60) ++pagePixels;
    EXPECT_GT(pagePixels, shown.width() * shown.height() / 8) << "of " << shown.width() << " × " << shown.height();

    c.desktop.onReturn();
    c.desktop.onReturn(); // a second press while ending
    ASSERT_TRUE(c.waitForEnd());
    serveUntil([] { return false; }, 100);
    ASSERT_EQ(c.finished.size(), 1u);
    ASSERT_TRUE(c.finished[0].has_value());
    const QImage& joined = *c.finished[0];
    // The six frames the steps joined: what the wheel moved plus the first frame's height.
    const int moved = 3 * 65 + 4 * 65 * 4;
    EXPECT_EQ(joined.size(), QSize(kRegionWidth, kRegionHeight + moved));
    EXPECT_GE(joined.height(), 2 * kRegionHeight);
    EXPECT_TRUE(sameScrollPixels(joined, c.desktop.content.copy(0, 0, kRegionWidth, joined.height())));
    EXPECT_EQ(c.session->hud(), nullptr);
    EXPECT_EQ(c.session->previewPanel(), nullptr);
    EXPECT_EQ(c.desktop.keyReleases, 1);

    // Ended: ticks grab nothing more.
    const int grabs = c.desktop.grabs;
    c.session->tick();
    serveUntil([] { return false; }, 50);
    EXPECT_EQ(c.desktop.grabs, grabs);
}

TEST(ScrollingCapture, EscapeSavesNothingAndReturnBeforeAnyFrameNeither) {
    for (const bool escape : {true, false}) {
        ScrollCapture c;
        c.begin();
        if (escape) c.step();
        (escape ? c.desktop.onEscape : c.desktop.onReturn)();
        ASSERT_TRUE(c.waitForEnd()) << escape;
        EXPECT_FALSE(c.finished[0].has_value()) << escape;
        EXPECT_EQ(c.session->hud(), nullptr);
        EXPECT_EQ(c.desktop.keyReleases, 1);
    }
}

TEST(ScrollingCapture, ReturnAfterOneFrameSavesThatFrameAndWithoutLeaveThePersonScrolls) {
    ScrollCapture c;
    c.desktop.mayScroll = false;
    c.begin();
    EXPECT_TRUE(c.session->hudText().startsWith("Scroll the page now…")) << c.session->hudText().toStdString();
    c.step();
    EXPECT_TRUE(c.desktop.clicks.empty());
    c.desktop.onReturn();
    ASSERT_TRUE(c.waitForEnd());
    ASSERT_TRUE(c.finished[0].has_value());
    EXPECT_TRUE(sameScrollPixels(*c.finished[0], c.desktop.frameAt(0)));
}

TEST(ScrollingCapture, AScreenThatCannotBeReadEndsTheCaptureWithAnAlert) {
    // At the start: nothing runs, nothing scrolls, the keys were never taken.
    ScrollCapture c;
    c.desktop.openFails = true;
    c.begin();
    ASSERT_TRUE(c.waitForEnd());
    EXPECT_FALSE(c.finished[0].has_value());
    EXPECT_EQ(c.desktop.alerts.size(), 1u);
    EXPECT_FALSE(c.session->isRunning());
    EXPECT_EQ(c.session->hud(), nullptr);
    EXPECT_EQ(c.desktop.keyGrabs, 0);

    // Midway: what was joined is kept, and the page is not scrolled on.
    ScrollCapture d;
    d.begin();
    d.step();
    d.step();
    d.desktop.gone = true;
    d.step();
    ASSERT_TRUE(d.waitForEnd());
    EXPECT_EQ(d.desktop.alerts.size(), 1u);
    EXPECT_EQ(d.desktop.clicks.size(), 2u);
    ASSERT_TRUE(d.finished[0].has_value());
    EXPECT_EQ(d.finished[0]->height(), kRegionHeight + 3 * 65);
    EXPECT_EQ(d.desktop.keyReleases, 1);
}

TEST(ScrollingCapture, TicksWhileAFrameIsInFlightAreSkippedNotQueued) {
    ScrollCapture c;
    c.begin();
    c.desktop.setHold(true);
    c.session->tick();
    EXPECT_TRUE(c.session->isCapturing());
    c.session->tick();
    c.session->tick();
    c.desktop.setHold(false);
    ASSERT_TRUE(serveUntil([&] { return !c.session->isCapturing(); }));
    serveUntil([] { return false; }, 50);
    EXPECT_EQ(c.desktop.grabs, 1);
    c.step();
    EXPECT_EQ(c.desktop.grabs, 2);
}

TEST(ScrollingCapture, UnsureStepsShowTheHintOnlyAfterMoreThanEightTenthsOfASecond) {
    ScrollCapture c;
    c.desktop.mayScroll = false;
    const QImage first = c.desktop.frameAt(0), unmatched = c.desktop.content.copy(0, 0, kRegionWidth, kRegionHeight - 10);
    const QString hint = "Scroll a little slower so each step overlaps the last";
    struct Step {
        double at;
        QImage frame;
        bool hinted;
    } steps[] = {{0.0, first, false},     {0.1, unmatched, false}, {0.9, unmatched, false}, // 0.8 is not more than 0.8
                 {0.95, unmatched, true}, {1.0, first, true},      {1.1, c.desktop.frameAt(100), false}};
    for (const auto& s : steps) c.desktop.script.push_back(s.frame);
    c.begin();
    for (const auto& s : steps) {
        c.desktop.clock = s.at;
        c.step();
        EXPECT_EQ(c.session->hudText() == hint, s.hinted) << s.at << " " << c.session->hudText().toStdString();
    }
    EXPECT_TRUE(c.session->hudText().startsWith("2 frames · "));
}

TEST(ScrollingCapture, ScrollingThatMovesNothingInTheRegionIsToldInTheHUDUntilThePageMoves) {
    ScrollCapture c;
    c.desktop.mayScroll = false;
    const QString still = "Nothing in the region moved as you scrolled";
    struct Step {
        double at;
        bool scrolled; // the person turned the wheel just before this frame
        int offset;
        bool told;
    } steps[] = {{0.0, false, 0, false}, {0.5, false, 0, false}, // standing still without scrolling is no news
                 {1.0, true, 0, false},  {1.9, false, 0, false}, {2.1, false, 0, true},
                 {2.4, true, 0, true},   {2.7, false, 130, false}, {3.0, false, 130, false}};
    c.begin();
    ASSERT_TRUE(c.desktop.onScroll);
    for (const auto& s : steps) {
        c.desktop.clock = s.at;
        if (s.scrolled) c.desktop.onScroll(1);
        c.desktop.offset = s.offset;
        c.step();
        EXPECT_EQ(c.session->hudText() == still, s.told) << s.at << " " << c.session->hudText().toStdString();
    }
    EXPECT_TRUE(c.session->hudText().startsWith("2 frames · "));
}

TEST(ScrollingCapture, AJoinedPictureAtTheLengthLimitEndsAsIfReturnWasPressed) {
    ScrollCapture c;
    c.desktop.maxLength = 1000;
    c.begin();
    for (int i = 0; i < 10 && c.finished.empty(); ++i) c.step();
    ASSERT_TRUE(c.waitForEnd());
    ASSERT_TRUE(c.finished[0].has_value());
    EXPECT_GE(c.finished[0]->height(), 1000);
    EXPECT_EQ(c.desktop.keyReleases, 1);
}

TEST(ScrollingCapture, ThePanelsStayClearOfTheRegion) {
    const QRect visible(0, 30, 1600, 970);
    struct Case {
        QRect region;
        std::optional<QRect> preview;
    } cases[] = {
        {{200, 100, 600, 400}, QRect(816, 100, 132, 400)},      // more room on the right
        {{1000, 100, 500, 400}, QRect(852, 100, 132, 400)},     // more on the left
        {{500, 100, 600, 400}, QRect(1116, 100, 132, 400)},     // as much on both sides: right
        {{100, 40, 1400, 960}, std::nullopt},                   // under 156 points on both sides
        {{1300, 40, 140, 990}, QRect(1152, 40, 132, 930)},      // no taller than the visible frame allows
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScrollingCaptureSession::previewFrame(c.region, visible), c.preview) << c.region.x();

    bool covers = true;
    EXPECT_EQ(ScrollingCaptureSession::hudFrame({200, 100, 600, 400}, visible, 460, &covers), QRect(570, 916, 460, 44));
    EXPECT_FALSE(covers);
    // A region down to the bottom has the panel at the top; one as tall as the screen is covered.
    EXPECT_EQ(ScrollingCaptureSession::hudFrame({200, 300, 600, 700}, visible, 460, &covers), QRect(570, 70, 460, 44));
    EXPECT_FALSE(covers);
    ScrollingCaptureSession::hudFrame({200, 30, 1000, 970}, visible, 460, &covers);
    EXPECT_TRUE(covers);
}

// The panel reads whole in either language: it is as wide as its longest text needs, at least
// 460 points, and stays centred on the screen; without a compositing manager its corners are cut.
TEST(ScrollingCapture, TheHeadsUpPanelHoldsItsWholeTextInEnglishAndFrench) {
    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        ScrollCapture c;
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/orvane_%1.qm").arg(language)));
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        c.begin();
        ASSERT_NE(c.session->hud(), nullptr);
        const QWidget& hud = *c.session->hud();
        const QLabel& label = *hud.findChild<QLabel*>();
        const auto fits = [&] { return label.fontMetrics().horizontalAdvance(label.text()) <= label.width(); };
        EXPECT_TRUE(fits()) << label.text().toStdString() << " in " << label.width();
        for (int i = 0; i < 3; ++i) c.step();
        EXPECT_TRUE(c.session->hudText().contains(" px · ")) << c.session->hudText().toStdString();
        EXPECT_TRUE(fits()) << label.text().toStdString() << " in " << label.width();
        EXPECT_GE(hud.width(), 460);
        if (!hud.testAttribute(Qt::WA_TranslucentBackground)) {
            EXPECT_FALSE(hud.mask().contains(QPoint(0, 0))) << "an opaque panel shows its square corners";
            EXPECT_TRUE(hud.mask().contains(hud.rect().center()));
        }
        const QRect visible = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_LE(std::abs(hud.geometry().center().x() - visible.center().x()), 1);
        c.desktop.onEscape();
        EXPECT_TRUE(c.waitForEnd());
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST(ScrollingCapture, ANewCaptureEndsTheRunningOneAndTheHubSavesTheJoinedPageAsAMadeImage) {
    Hub h;
    auto& hub = h.started();
    std::vector<std::unique_ptr<ScrollDesktop>> desktops;
    hub.makeScrollingCaptureSession = [&] {
        desktops.push_back(std::make_unique<ScrollDesktop>());
        return std::make_unique<ScrollingCaptureSession>(desktops.back()->services());
    };
    hub.startScrollingCapture();
    desktops[0]->selection(kScrollRegion);
    ScrollingCaptureSession* first = hub.scrollingCapture();
    ASSERT_TRUE(first && first->isRunning());
    hub.startScrollingCapture();
    // The first let go of the keys and its panels before the second took them.
    EXPECT_EQ(desktops[0]->keyReleases, 1);
    EXPECT_NE(hub.scrollingCapture(), first);
    desktops[1]->selection(kScrollRegion);
    ScrollingCaptureSession* second = hub.scrollingCapture();
    ASSERT_TRUE(second->isRunning());
    h.clock->time = Date{1741079702};
    for (int i = 0; i < 3; ++i) {
        second->tick();
        ASSERT_TRUE(serveUntil([&] { return !second->isCapturing(); }));
    }
    desktops[1]->onReturn();
    ASSERT_TRUE(serveUntil([&] { return h.repository->rows().size() == 1; }));
    EXPECT_EQ(hub.scrollingCapture(), nullptr);

    const Lantern lantern = h.repository->rows()[0];
    const std::string stamp = QDateTime::fromSecsSinceEpoch(1741079702).toString("yyyy-MM-dd 'at' HH.mm.ss").toStdString();
    EXPECT_EQ(lantern.fileURL, h.directories.made() / ("Scrolling Capture " + stamp + ".png"));
    EXPECT_EQ(lantern.source, LanternSource::derived);
    const QImage saved(QString::fromStdString(lantern.fileURL.string()));
    EXPECT_EQ(saved.height(), kRegionHeight + 3 * 65 + 4 * 65);
}

TEST(ScrollingCapture, ThePersonsWheelClicksTellHowFarAPageOfRepeatingRowsMoved) {
    // 300 rows of their own, then one block of 20 rows over and over: once two frames share only
    // the repeated block, shifts 20 rows apart fit alike, and only the clicks heard since the last
    // frame kept (at what the first move measured a click to be) tell which.
    const QImage head = scrollPage(300), block = scrollPage(20);
    QImage page(kRegionWidth, 4000, QImage::Format_RGB32);
    {
        QPainter painter(&page);
        painter.drawImage(0, 0, head);
        for (int y = 300; y < page.height(); y += 20) painter.drawImage(0, y, block);
    }
    for (const bool heard : {true, false}) {
        ScrollCapture c;
        c.desktop.mayScroll = false;
        c.desktop.content = page;
        c.begin();
        ASSERT_TRUE(c.desktop.onScroll);
        c.step();
        for (int turn = 1; turn <= 3; ++turn) {
            // Three clicks of 65 pixels each.
            if (heard)
                for (int click = 0; click < 3; ++click) c.desktop.onScroll(1);
            c.desktop.offset = turn * 195;
            c.step();
        }
        // Clicks back up the page are no measure of the page going on.
        if (heard) c.desktop.onScroll(-3);
        c.session->end(false);
        ASSERT_TRUE(c.waitForEnd());
        ASSERT_TRUE(c.finished[0].has_value());
        // Without the clicks only the first move, which still showed rows of their own, is known.
        const int length = heard ? kRegionHeight + 3 * 195 : kRegionHeight + 195;
        EXPECT_TRUE(sameScrollPixels(*c.finished[0], page.copy(0, 0, kRegionWidth, length)))
            << (heard ? "clicks heard, " : "no clicks heard, ") << c.finished[0]->height() << " rows";
    }
}
