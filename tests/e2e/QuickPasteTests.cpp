// Quick paste on a 1920 × 1080 screen: the newest captures fan out at the pointer, the chosen one
// goes on the clipboard, and with auto-paste on Ctrl+V reaches the terminal under the pointer. The
// picker is opened by its global shortcut, Ctrl+Alt+P.
#include "e2e/StripWorld.h"

#include <algorithm>
#include <cmath>

using namespace orvane;
using namespace orvane::e2e;

namespace {

// The picker is asked for by its shortcut; with nothing to offer it beeps and stays shut.
bool askForPicker() { return Process({"xdotool", "key", "--clearmodifiers", "ctrl+alt+p"}).wait() == 0; }

// The search provider is on the bus a moment before the hub starts and grabs its shortcuts; until
// then Ctrl+Alt+P would reach the focused window. The strip answering a link shows the hub runs.
bool hubRuns(StripScreen& screen) {
    return tell({"orvane://show"}) && waitUntil([&] { return screen.panelShown(); }) && tell({"orvane://hide"}) &&
           waitUntil([&] { return !screen.panelShown(); });
}

std::string hex(const std::string& bytes) {
    std::string text;
    for (unsigned char byte : bytes) text += QString::asprintf("%02x ", byte).toStdString();
    return text;
}

std::optional<xcb_window_t> windowNamed(const std::string& title, bool visible = false) {
    std::vector<std::string> search{"xdotool", "search", "--name", "^" + title + "$"};
    if (visible) search.insert(search.begin() + 2, "--onlyvisible");
    const auto found = lines(outputOf(search).value_or(""));
    if (found.empty()) return std::nullopt;
    return static_cast<xcb_window_t>(std::stoul(found.front()));
}

bool shown(X11Display& display, const std::string& title) {
    const auto window = windowNamed(title);
    return window && display.isViewable(*window);
}

bool isBadge(QColor c) { return std::abs(c.red() - 255) < 12 && std::abs(c.green() - 196) < 12 && std::abs(c.blue() - 128) < 12; }

// The centres of the number badges in a rectangle of the grab, left to right: one blob of the
// badges' warm colour per card (the digit in it splits no blob, it is counted around).
std::vector<QPointF> badges(const QImage& shot, const QRect& area) {
    std::vector<QPointF> found;
    std::vector<bool> seen(std::size_t(shot.width() * shot.height()), false);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[std::size_t(y * shot.width() + x)] || !isBadge(shot.pixelColor(x, y))) continue;
            // Gather the blob: every badge pixel within reach of one already taken.
            std::vector<QPoint> stack{{x, y}};
            double sx = 0, sy = 0;
            long count = 0;
            seen[std::size_t(y * shot.width() + x)] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                sx += p.x(), sy += p.y(), ++count;
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (!area.contains(q) || seen[std::size_t(q.y() * shot.width() + q.x())]) continue;
                        if (!isBadge(shot.pixelColor(q))) continue;
                        seen[std::size_t(q.y() * shot.width() + q.x())] = true;
                        stack.push_back(q);
                    }
            }
            if (count > 100) found.emplace_back(sx / double(count), sy / double(count));
        }
    std::sort(found.begin(), found.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    return found;
}

struct Terminal {
    fs::path received;
    std::unique_ptr<Process> process;
    xcb_window_t window = XCB_WINDOW_NONE;

    // A terminal whose program takes the first byte typed, raw, into `received`.
    Terminal(const fs::path& folder, const std::string& title) : received(folder / (title + ".bytes")) {
        process = std::make_unique<Process>(std::vector<std::string>{
            "xterm", "-T", title, "-geometry", "100x30+400+400", "-e", "sh", "-c",
            "stty raw -echo; dd bs=1 count=1 of='" + received.string() + "' 2>/dev/null"});
        waitUntil([&] { return (window = windowNamed(title, true).value_or(XCB_WINDOW_NONE)) != XCB_WINDOW_NONE; });
    }
    bool ready() const { return window != XCB_WINDOW_NONE; }
    // Holds the keyboard, with the pointer in its middle, 260 points below its top.
    void takeFocusAndPointer() const {
        Process({"xdotool", "windowfocus", "--sync", std::to_string(window)}).wait();
        Process({"xdotool", "mousemove", "800", "660"}).wait();
    }
    std::string typed() const { return fs::exists(received) ? readFile(received) : std::string(); }
};

// The first byte a terminal's program read is that of a pasted path ("/") or file address ("f").
bool pastedAPathOrAddress(const std::string& typed) { return typed == "/" || typed == "f"; }

} // namespace

TEST(QuickPaste, TheNewestFiveFanOutAtThePointerAndTheChoiceIsCopiedAndPastedOnlyWithAutoPaste) {
    HubWorld w;
    auto app = startEmpty();
    ASSERT_TRUE(app);
    StripScreen screen;
    X11Display& display = screen.display();
    ASSERT_TRUE(hubRuns(screen));

    // With nothing on the strip the picker does not open.
    ASSERT_TRUE(askForPicker());
    EXPECT_FALSE(waitUntil([&] { return shown(display, "Quick paste"); }, std::chrono::milliseconds(1500)));

    // Six captures, wide ones (aspect 2) and last a file: the oldest one, yellow, is left out.
    for (const auto& [name, colour] : std::vector<std::pair<std::string, QColor>>{
             {"Yellow", QColor(230, 230, 0)}, {"Red", QColor(220, 0, 0)}, {"Green", QColor(0, 170, 0)},
             {"Blue", QColor(0, 0, 230)}, {"Magenta", QColor(220, 0, 220)}})
        ASSERT_TRUE(hangShot(w, name, colour, {800, 400}));
    writeBytes(w.home() / "notes.pdf", "%PDF-1.4\n%%EOF\n");
    ASSERT_TRUE(dropOnStrip(w.home(), {w.home() / "notes.pdf"}));
    ASSERT_TRUE(w.hangs(w.world.support() / "Pinned" / "notes.pdf"));

    Terminal terminal(w.home(), "paste here");
    ASSERT_TRUE(terminal.ready());
    terminal.takeFocusAndPointer();
    const QImage beforePicker = screen.grab("quick-paste-before");
    ASSERT_TRUE(askForPicker());
    ASSERT_TRUE(waitUntil([&] { return shown(display, "Quick paste"); }));
    // Read once the cards have sprung to rest: two grabs alike.
    const auto frame = display.frame(*windowNamed("Quick paste"));
    ASSERT_TRUE(frame);
    const QRect area(frame->x, frame->y, frame->width, frame->height);
    std::vector<QPointF> cards, before;
    QImage shot;
    ASSERT_TRUE(waitUntil([&] {
        shot = screen.grab("quick-paste-picker");
        before = cards;
        cards = badges(shot, area);
        return cards.size() == 5 && before == cards;
    })) << cards.size() << " badges";
    // No compositing manager here: the picker keeps only an opaque plate around its cards, so the
    // windows under it stay in view around the plate, and nothing of it is drawn black.
    long unchanged = 0, black = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shot.pixel(x, y) == beforePicker.pixel(x, y)) ++unchanged;
            else if (shot.pixelColor(x, y) == QColor(Qt::black)) ++black;
        }
    EXPECT_GT(unchanged, long(area.width()) * area.height() / 5);
    EXPECT_EQ(black, 0);

    // Newest first, left to right: the file's card is 1.3 × 68 wide, the pictures' 112 (held at
    // the widest); cards stand 12 apart, and each badge overhangs its card's corner by 6.
    EXPECT_NEAR(cards[1].x() - cards[0].x(), 1.3 * 68 + 12, 1.5);
    for (std::size_t i = 2; i < cards.size(); ++i) EXPECT_NEAR(cards[i].x() - cards[i - 1].x(), 112 + 12, 1.5) << i;
    const auto colourOf = [&](std::size_t card) {
        const double width = card == 0 ? 1.3 * 68 : 112;
        return shot.pixelColor((cards[card] + QPointF(width / 2 - 3, 31)).toPoint());
    };
    const std::vector<QColor> newestFirst{QColor(220, 0, 220), QColor(0, 0, 230), QColor(0, 170, 0), QColor(220, 0, 0)};
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
        const QColor seen = colourOf(i + 1);
        EXPECT_LT(std::abs(seen.red() - newestFirst[i].red()) + std::abs(seen.green() - newestFirst[i].green()) +
                      std::abs(seen.blue() - newestFirst[i].blue()), 40) << i << " " << seen.name().toStdString();
    }

    // Auto-paste off: the second card is copied, the label says so, and the terminal gets nothing.
    Process({"xdotool", "key", "2"}).wait();
    ASSERT_TRUE(waitUntil([&] { return !shown(display, "Quick paste"); }));
    // The window is looked for by a pattern, where the plus must stand for itself.
    const std::string copied = "Copied \u00B7 Ctrl\\+V to paste";
    ASSERT_TRUE(waitUntil([&] { return shown(display, copied); }));
    screen.grab("quick-paste-copied");
    EXPECT_TRUE(waitUntil([&] { return clipboardTargets().find("image/png") != std::string::npos; })) << clipboardTargets();
    EXPECT_FALSE(waitUntil([&] { return !terminal.typed().empty(); }, std::chrono::milliseconds(1500)));

    // Auto-paste on, at the next start: the choice reaches the terminal pasted, with Shift+Insert
    // (its Ctrl+V would be the literal-next key, byte 0x16): the file's path or address arrives.
    app->signal(SIGTERM);
    ASSERT_EQ(app->wait(), 0);
    std::ofstream(w.config(), std::ios::app) << "autoPaste=true\n";
    app = startEmpty();
    ASSERT_TRUE(app);
    ASSERT_TRUE(hubRuns(screen));
    terminal.takeFocusAndPointer();
    ASSERT_TRUE(askForPicker());
    ASSERT_TRUE(waitUntil([&] { return shown(display, "Quick paste"); }));
    Process({"xdotool", "key", "1"}).wait();
    ASSERT_TRUE(waitUntil([&] { return shown(display, "Pasted"); }));
    EXPECT_TRUE(waitUntil([&] { return pastedAPathOrAddress(terminal.typed()); })) << "typed: " << hex(terminal.typed());
    EXPECT_TRUE(waitUntil([&] { return clipboardTargets().find("text/uri-list") != std::string::npos; }));
    screen.grab("quick-paste-pasted");

    // Chosen with the shortcut's Ctrl and Alt still down, as a hand does: Ctrl+V would arrive as
    // Ctrl+Alt+V. The paste waits until they are let go, and goes then.
    ASSERT_TRUE(waitUntil([&] { return !shown(display, "Pasted"); }));
    Terminal held(w.home(), "keys held");
    ASSERT_TRUE(held.ready());
    held.takeFocusAndPointer();
    Process({"xdotool", "keydown", "ctrl+alt"}).wait();
    Process({"xdotool", "key", "p"}).wait();
    ASSERT_TRUE(waitUntil([&] { return shown(display, "Quick paste"); }));
    Process({"xdotool", "key", "1"}).wait();
    ASSERT_TRUE(waitUntil([&] { return !shown(display, "Quick paste"); }));
    EXPECT_FALSE(waitUntil([&] { return !held.typed().empty() || shown(display, "Pasted"); }, std::chrono::milliseconds(1500)))
        << "typed: " << hex(held.typed());
    Process({"xdotool", "keyup", "ctrl+alt"}).wait();
    EXPECT_TRUE(waitUntil([&] { return pastedAPathOrAddress(held.typed()); })) << "typed: " << hex(held.typed());
    EXPECT_TRUE(waitUntil([&] { return shown(display, "Pasted"); }));
}
