// The strip on a 1920 × 1080 screen: it drops from under the top edge, hangs what the hub holds,
// and lets clicks beside its cards reach the windows below.
#include "e2e/StripWorld.h"
#include "OrvaneCore/Database/SQLiteClipTextRepository.h"
#include "OrvaneSystem/Security/KeychainCipher.h"

#include <QRegion>

#include <algorithm>
#include <cmath>
#include <thread>
#include <tuple>

using namespace orvane;
using namespace orvane::e2e;

namespace {

constexpr int panelHeight = 385; // a medium card, 99 points, and 285.5 below it

// A history of copied texts, "Copied text 1" the oldest, sealed as a past run left it: under the key
// file, which the application takes over (into the Secret Service when one answers).
void writeCopiedTexts(const HubWorld& w, int count) {
    const fs::path support = w.world.support();
    fs::create_directories(support);
    auto cipher = std::make_shared<KeychainCipher>(KeychainCipher::withKeyFile(support / "debug-clipboard.key"));
    SQLiteClipTextRepository history(OrvaneDatabase::open(support / "orvane.sqlite"), cipher);
    std::vector<ClipText> texts;
    const double now = double(std::time(nullptr));
    for (int i = 1; i <= count; ++i)
        texts.push_back(ClipText::make(Uuid::random(), "Copied text " + std::to_string(i), ClipTextKind::text,
                                       Date{now - 600 + i}, std::nullopt, std::nullopt, false));
    history.save(texts, {});
}

xcb_window_t activeWindow(X11Display& display) { return display.activeWindow().value_or(XCB_WINDOW_NONE); }

bool isRed(QColor c) { return c.red() > 150 && c.green() < 70 && c.blue() < 70; }
bool isGreen(QColor c) { return c.green() > 90 && c.red() < 60 && c.blue() < 60; }
bool isBlue(QColor c) { return c.blue() > 150 && c.red() < 70 && c.green() < 70; }

} // namespace

TEST(Strip, ShowDropsThePanelUnderTheTopEdgeAndHideTakesItAwayUnlessShownAgain) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    StripScreen screen;
    ASSERT_TRUE(tell({"orvane://show"}));
    ASSERT_TRUE(waitUntil([&] { return screen.panelShown(); }));
    const auto panel = *screen.panel();
    const auto frame = screen.panelFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->x, 0);
    EXPECT_EQ(frame->y, menuBar);
    EXPECT_EQ(frame->width, screenWidth);
    EXPECT_EQ(frame->height, panelHeight);
    // Above the others, out of the task bar and pager, on every desktop (openbox keeps that as the
    // window's desktop rather than as a sticky state, which it does not offer).
    for (const char* state : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        EXPECT_TRUE(screen.display().hasState(panel, state)) << state;
    EXPECT_EQ(screen.display().cardinal(panel, "_NET_WM_DESKTOP"), 0xFFFFFFFFu);
    screen.grab("shown");

    ASSERT_TRUE(tell({"orvane://hide"}));
    EXPECT_TRUE(waitUntil([&] { return !screen.panelShown(); }));

    // Hidden and at once shown again: the raise that was under way does not take the panel away.
    ASSERT_TRUE(tell({"orvane://show"}));
    ASSERT_TRUE(waitUntil([&] { return screen.panelShown(); }));
    ASSERT_TRUE(tell({"orvane://hide", "orvane://show"}));
    EXPECT_FALSE(waitUntil([&] { return !screen.panelShown(); }, std::chrono::milliseconds(2000)));
    screen.grab("hidden-and-shown-again");
}

TEST(Strip, AnEmptyStripShowsItsCardAndThreeScreenshotsHangInTheOrderTheyCame) {
    // Three captures in a row would stack as a burst's cluster: here each hangs on its own.
    HubWorld w("capacity=3\nclustersEnabled=false\n");
    auto app = startEmpty();
    ASSERT_TRUE(app);
    StripScreen screen;
    ASSERT_TRUE(tell({"orvane://show"}));
    ASSERT_TRUE(waitUntil([&] { return screen.panelShown(); }));
    // The empty card hangs from the middle of the wire and takes the pointer; the rest lets it through.
    ASSERT_TRUE(waitUntil([&] { return screen.cardInput().size() == 1; }));
    const QRect card = screen.cardInput().front();
    EXPECT_GE(card.width(), 400);
    EXPECT_NEAR(card.center().x(), screenWidth / 2, 1);
    EXPECT_EQ(card.top(), 14);
    // Its invitation, read off the screen once its white letters are there.
    QImage empty;
    ASSERT_TRUE(waitUntil([&] {
        empty = screen.grab("empty-strip");
        const QRect onScreen = card.translated(0, menuBar);
        for (int y = onScreen.top(); y < onScreen.bottom(); ++y)
            if (empty.pixelColor(onScreen.center().x() - 40, y).lightness() > 200) return true;
        return false;
    }));
    const fs::path text = fs::path(ORVANE_E2E_GRABS) / "empty-strip-text.png";
    empty.copy(card.translated(0, menuBar)).scaled(card.size() * 3, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .save(QString::fromStdString(text.string()));
    const std::string read = readText(text);
    EXPECT_NE(read.find("Take a screenshot, a lantern lights up here"), std::string::npos) << read;
    // A window manager alone binds no screenshot key: none is shown, and the card says where
    // screenshots are taken from instead.
    if (qEnvironmentVariable("XDG_CURRENT_DESKTOP").isEmpty()) {
        EXPECT_NE(read.find("No screenshot tool is set up here"), std::string::npos) << read;
        EXPECT_NE(read.find("Pictures/Screenshots"), std::string::npos) << read;
        EXPECT_EQ(read.find("Print"), std::string::npos) << read;
    }

    ASSERT_TRUE(hangShot(w, "Red", Qt::red));
    ASSERT_TRUE(hangShot(w, "Green", QColor(0, 160, 0)));
    ASSERT_TRUE(hangShot(w, "Blue", Qt::blue));
    // Three cards on the wire, oldest at the left, one pitch (152 points) apart, the row centred:
    // read once they hang still, two grabs alike, since a card that lands swings on its hook.
    std::optional<double> red, green, blue;
    ASSERT_TRUE(waitUntil([&] {
        const QImage shot = screen.grab("three-screenshots");
        const int top = menuBar, bottom = menuBar + 140;
        const auto before = std::tuple(red, green, blue);
        red = meanColumn(shot, top, bottom, isRed);
        green = meanColumn(shot, top, bottom, isGreen);
        blue = meanColumn(shot, top, bottom, isBlue);
        const auto still = [](std::optional<double> a, std::optional<double> b) {
            return a && b && std::abs(*a - *b) < 0.5;
        };
        return still(red, std::get<0>(before)) && still(green, std::get<1>(before)) && still(blue, std::get<2>(before));
    }));
    EXPECT_LT(*red, *green);
    EXPECT_LT(*green, *blue);
    EXPECT_NEAR(*green - *red, 152, 3);
    EXPECT_NEAR(*blue - *green, 152, 3);
    EXPECT_NEAR(*green, screenWidth / 2, 3);
    // The cards take the pointer over their hooks and glass, 128 points wide, and nothing between them does.
    QRegion cards;
    ASSERT_TRUE(waitUntil([&] {
        cards = QRegion();
        for (const QRect& rect : screen.cardInput()) cards += rect;
        return cards.boundingRect().width() == 2 * 152 + 128;
    })) << "the cards take the pointer over " << cards.boundingRect().x() << "+" << cards.boundingRect().width();
    EXPECT_NEAR(cards.boundingRect().center().x(), screenWidth / 2, 1);
    for (const double column : {*red, *green, *blue}) EXPECT_TRUE(cards.contains(QPoint(int(column), 60)));
    EXPECT_FALSE(cards.contains(QPoint(int(*red + 76), 60)));
    EXPECT_FALSE(cards.contains(QPoint(int(*red), 140)));
}

TEST(Strip, ClicksBesideTheCardsReachTheWindowBelowAndTheCopiedTextsOpenAsShallowAsTheirControls) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    HubWorld w;
    auto app = startEmpty();
    ASSERT_TRUE(app);
    StripScreen screen;
    X11Display& display = screen.display();
    // A terminal under the strip, and another one below that has the keyboard.
    const auto windowNamed = [](const std::string& title) -> xcb_window_t {
        const auto found = lines(outputOf({"xdotool", "search", "--name", "^" + title + "$"}).value_or(""));
        return found.empty() ? xcb_window_t(XCB_WINDOW_NONE) : static_cast<xcb_window_t>(std::stoul(found.front()));
    };
    // They run cat, not a shell whose prompt would retitle them.
    xcb_window_t underWindow = XCB_WINDOW_NONE, frontWindow = XCB_WINDOW_NONE;
    Process under({"xterm", "-T", "under the strip", "-geometry", "60x20+40+40", "-e", "cat"});
    ASSERT_TRUE(waitUntil([&] { return (underWindow = windowNamed("under the strip")) != XCB_WINDOW_NONE; }));
    ASSERT_TRUE(waitUntil([&] { return activeWindow(display) == underWindow; }));
    Process front({"xterm", "-T", "in front", "-geometry", "60x10+40+700", "-e", "cat"});
    ASSERT_TRUE(waitUntil([&] { return (frontWindow = windowNamed("in front")) != XCB_WINDOW_NONE; }));
    ASSERT_TRUE(waitUntil([&] { return activeWindow(display) == frontWindow; }));

    ASSERT_TRUE(tell({"orvane://show"}));
    ASSERT_TRUE(waitUntil([&] { return screen.panelShown() && screen.cardInput().size() == 1; }));
    // Over the empty card the strip takes the click: the terminal below stays where it was.
    const QRect card = screen.cardInput().front();
    Process({"xdotool", "mousemove", std::to_string(card.center().x()), std::to_string(menuBar + card.center().y()),
             "click", "1"}).wait();
    EXPECT_FALSE(waitUntil([&] { return activeWindow(display) == underWindow; }, std::chrono::milliseconds(800)));
    // Beside it, on the strip's band, the click reaches the terminal, which takes the keyboard.
    Process({"xdotool", "mousemove", "120", std::to_string(menuBar + 60), "click", "1"}).wait();
    EXPECT_TRUE(waitUntil([&] { return activeWindow(display) == underWindow; })) << "active: " << activeWindow(display);
    screen.grab("click-through");

    // The copied texts with none yet: no card depth, so the strip opens only as deep as its
    // controls and their message reach, 16 points below them; the controls alone take the
    // pointer. Without a compositing manager the panel is opaque and covers just that band.
    ASSERT_TRUE(tell({"orvane://hide"}));
    ASSERT_TRUE(waitUntil([&] { return !screen.panelShown(); }));
    ASSERT_TRUE(tell({"orvane://clipboard"}));
    ASSERT_TRUE(waitUntil([&] {
        const auto band = screen.shape(XCB_SHAPE_SK_BOUNDING);
        const auto controls = screen.shape(XCB_SHAPE_SK_INPUT);
        return band.size() == 1 && controls.size() == 1 && controls.front().top() == 38 &&
               band.front().height() == controls.front().bottom() + 1 + 16;
    }));
    screen.grab("copied-texts-without-any");
    // Hiding gives the images back; they open as deep as a card needs. The pointer leaves the
    // band first: over it the strip offers its mode switch, whose controls reach deeper.
    ASSERT_TRUE(tell({"orvane://hide"}));
    ASSERT_TRUE(waitUntil([&] { return !screen.panelShown(); }));
    Process({"xdotool", "mousemove", "960", "600"}).wait();
    ASSERT_TRUE(tell({"orvane://show"}));
    std::vector<QRect> band;
    EXPECT_TRUE(waitUntil([&] {
        band = screen.shape(XCB_SHAPE_SK_BOUNDING);
        return band.size() == 1 && band.front().height() == 175;
    })) << band.size() << " rectangles, the first " << (band.empty() ? 0 : band.front().height()) << " high";
}

TEST(Strip, SeventyFiveCopiedTextsOpenAtTheNewestEndWhichBurnsBrightest) {
    HubWorld w("clipboardStorage=encrypted\n");
    writeCopiedTexts(w, 75);
    auto app = startEmpty();
    ASSERT_TRUE(app);
    StripScreen screen;
    // The text side is offered once the stored history is loaded.
    std::vector<std::pair<int, int>> cards;
    ASSERT_TRUE(waitUntil([&] {
        if (!tell({"orvane://clipboard"})) return false;
        return waitUntil([&] { return screen.panelShown() && (cards = screen.inputAcross(60)).size() >= 9; },
                         std::chrono::seconds(1));
    }));
    // A row far wider than the screen, scrolled to its newest end: the last card ends at the margin
    // (14 points) and half a gap (21 points) from the right edge; cards 195 points wide, 216 apart.
    // The oldest in view is cut by the screen's edge.
    ASSERT_EQ(cards.size(), 9u);
    EXPECT_EQ(cards.front().first, 0);
    EXPECT_EQ(cards.back().second, screenWidth - 14 - 10);
    for (std::size_t i = 1; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i].second - cards[i].first, 196) << i;
        if (i > 1) EXPECT_EQ(cards[i].first - cards[i - 1].first, 216) << i;
    }
    // The newest card burns brightest, each older one dimmer down to the sixth newest, and the
    // older ones alike (the oldest in view fades out at the edge). Read once the cards have faded
    // in, two grabs alike.
    std::vector<double> light, before;
    QImage shot;
    ASSERT_TRUE(waitUntil([&] {
        shot = screen.grab("seventy-five-copied-texts");
        before = light;
        light.clear();
        for (auto card = cards.rbegin(); card != cards.rend(); ++card)
            light.push_back(lightness(shot, QRect(card->first, menuBar + 30, card->second - card->first, 70)));
        // A panel mapped but not painted yet is black, and two black grabs are alike too.
        return before.size() == light.size() && light.front() > 0 &&
               std::equal(light.begin(), light.end(), before.begin(), [](double a, double b) { return std::abs(a - b) < 0.2; });
    }));
    for (std::size_t rank = 1; rank <= 5; ++rank) EXPECT_LT(light[rank], light[rank - 1] - 1) << rank;
    EXPECT_NEAR(light[6], light[5], 1);
    EXPECT_NEAR(light[7], light[5], 1);
    // The newest text at the right end, read off its card.
    const QRect newest(cards.back().first, menuBar + 10, cards.back().second - cards.back().first, 100);
    const std::string read = textIn(shot, newest, "newest-copied-text");
    EXPECT_NE(read.find("Copied text 75"), std::string::npos) << read;
}

// The threads that painted the strip end while it is hidden (their idle time shortened to a
// second); shown again, hovered cards draw their pills' words, grown by the hover, in every column
// of the frame. Text laid out on a thread that has ended, or drawn by two threads through one font
// engine, crashed the application here. Hidden that long, the strip has also let go of its group
// pictures, which its next frames paint afresh.
TEST(Strip, ShownAgainAfterItsPaintersEndedTheHoveredCardsDrawTheirWordsAndTheApplicationRuns) {
    ::setenv("ORVANE_THREAD_EXPIRY_MS", "1000", 1);
    HubWorld w("capacity=12\nclustersEnabled=false\n");
    auto app = startEmpty();
    ::unsetenv("ORVANE_THREAD_EXPIRY_MS");
    ASSERT_TRUE(app);
    StripScreen screen;
    const QColor colours[] = {Qt::red, QColor(0, 160, 0), Qt::blue, Qt::darkYellow, Qt::darkCyan, Qt::darkMagenta};
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(hangShot(w, "Shot " + std::to_string(i), colours[i]));
    ASSERT_TRUE(tell({"orvane://show"}));
    ASSERT_TRUE(waitUntil([&] { return screen.panelShown() && screen.cardInput().size() >= 3; }))
        << screen.cardInput().size() << " cards take the pointer";
    const auto hoverEach = [&] {
        for (const QRect& card : screen.cardInput()) {
            Process({"xdotool", "mousemove", "--sync", std::to_string(card.center().x()),
                     std::to_string(menuBar + card.center().y() + 30)}).wait();
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        }
    };
    hoverEach();
    Process({"xdotool", "mousemove", "960", "700"}).wait();
    ASSERT_TRUE(tell({"orvane://hide"}));
    ASSERT_TRUE(waitUntil([&] { return !screen.panelShown(); }));

    std::this_thread::sleep_for(std::chrono::seconds(40));
    ASSERT_TRUE(tell({"orvane://show"}));
    ASSERT_TRUE(waitUntil([&] { return screen.panelShown() && screen.cardInput().size() >= 3; }));
    hoverEach();
    const QRect last = screen.cardInput().back();
    const QImage shot = screen.grab("hovered-after-the-painters-ended");
    EXPECT_FALSE(app->wait(std::chrono::milliseconds(1500))) << "the application ended";
    ASSERT_GT(app->pid(), 0) << "the application ended";
    // The hovered card's pills carry their words: light letters under the card.
    const QRect pills(last.left() - 20, menuBar + last.bottom(), last.width() + 40, 60);
    const std::string read = textIn(shot, pills, "hovered-pills");
    EXPECT_NE(read.find("Pin"), std::string::npos) << read;
}
