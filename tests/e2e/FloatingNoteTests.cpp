// Copied texts floating as notes on the running application: floated from the strip's text side,
// at most eight, gone with their text, and showing what "Edit Text" saved.
#include "e2e/DesktopWindows.h"
#include "e2e/StripWorld.h"

using namespace orvane::e2e;

namespace {

void noteXdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    Process(arguments).wait();
}

// The copied-text cards on the line, left (oldest) to right, in screen coordinates.
std::vector<QRect> noteTextCards(StripScreen& screen) {
    std::vector<QRect> found;
    const auto frame = screen.panelFrame();
    if (!frame) return found;
    for (const QRect& rect : screen.shape(XCB_SHAPE_SK_INPUT))
        if (rect.top() < 30 && rect.height() > 50) found.push_back(rect.translated(frame->x, frame->y));
    std::ranges::sort(found, {}, &QRect::left);
    return found;
}

std::vector<std::string> openNotes() { return windowsTitled("Floating Note"); }

std::vector<std::string> noteAppWindows(pid_t app) {
    return lines(outputOf({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(app), ""}).value_or(""));
}

// Opens the card's menu and picks its entry `down` steps from the top (or `up` from the bottom).
bool chooseInCardMenu(pid_t app, const QRect& card, const std::string& steps) {
    noteXdotool({"mousemove", "--sync", std::to_string(card.center().x()), std::to_string(card.center().y())});
    const auto before = noteAppWindows(app);
    noteXdotool({"click", "3"});
    std::string menu;
    if (!waitUntil([&] {
            for (const auto& window : noteAppWindows(app))
                if (std::ranges::find(before, window) == before.end()) menu = window;
            return !menu.empty();
        }))
        return false;
    std::vector<std::string> keys{"key", "--delay", "80"};
    for (char step : steps) keys.push_back(step == 'd' ? "Down" : "Up");
    keys.push_back("Return");
    noteXdotool(keys);
    return waitUntil([&] { return std::ranges::count(noteAppWindows(app), menu) == 0; });
}

// What a note window shows, read by Tesseract.
std::string readNote(const std::string& window, const std::string& name) {
    const QImage shot = grab(window, fs::path(ORVANE_E2E_GRABS) / (name + ".png"));
    return textIn(shot, shot.rect(), name + "-read");
}

// Whether the window manager stacks `window` above every one of `others`.
bool stackedAboveAll(const std::string& window, const std::vector<std::string>& others) {
    const std::string listed = outputOf({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"}).value_or("");
    std::vector<std::string> bottomToTop;
    for (std::size_t at = listed.find("0x"); at != std::string::npos; at = listed.find("0x", at + 2))
        bottomToTop.push_back(std::to_string(std::stoul(listed.substr(at), nullptr, 16)));
    const auto place = [&](const std::string& id) { return std::ranges::find(bottomToTop, id) - bottomToTop.begin(); };
    return place(window) < std::ssize(bottomToTop) &&
           std::ranges::all_of(others, [&](const std::string& other) { return place(other) < place(window); });
}

} // namespace

TEST(FloatingNote, AMarkdownTextFloatsWithFTheNinthClosesTheOldestADeletedTextsNoteGoesAndAnEditShowsInItsNote) {
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    HubWorld w;
    auto app = startEmpty();
    ASSERT_TRUE(app);
    StripScreen screen;
    ASSERT_TRUE(tell({"orvane://clipboard"}));
    ASSERT_TRUE(waitUntil([&] { return screen.panelShown() && screen.controls().size() == 1; }));

    std::vector<std::unique_ptr<Process>> owners;
    std::vector<std::string> texts{"# Groceries\n\n- milk\n- **eggs**\n- bread"};
    for (int i = 2; i <= 9; ++i) texts.push_back("Reminder number " + std::to_string(i));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto file = w.home() / ("copy " + std::to_string(i) + ".txt");
        writeBytes(file, texts[i]);
        owners.push_back(copyToClipboard(file));
        ASSERT_TRUE(waitUntil([&] { return noteTextCards(screen).size() == i + 1; })) << i;
    }
    owners.clear();

    // The search the link opened ends; Ctrl selects the Markdown card and F floats it.
    noteXdotool({"key", "Escape"});
    auto cards = noteTextCards(screen);
    const QRect markdown = cards.front();
    noteXdotool({"mousemove", "--sync", std::to_string(markdown.center().x()), std::to_string(markdown.center().y())});
    noteXdotool({"keydown", "ctrl"});
    noteXdotool({"click", "1"});
    noteXdotool({"keyup", "ctrl"});
    noteXdotool({"key", "f"});
    std::vector<std::string> open;
    ASSERT_TRUE(waitUntil([&] { return (open = openNotes()).size() == 1; }));
    EXPECT_TRUE(waitUntil([&] { return windowSize(open.front()) == std::pair(460, 360); }));
    std::string read;
    EXPECT_TRUE(waitUntil([&] {
        read = readNote(open.front(), "floating-note-markdown");
        return read.find("Groceries") != std::string::npos && read.find("eggs") != std::string::npos;
    })) << read;
    EXPECT_EQ(read.find('#'), std::string::npos) << "rendered, not shown as source: " << read;
    const std::string groceries = open.front();

    // Eight more from the cards' menus ("Float on Screen" is the third entry): the ninth closes the first.
    for (std::size_t i = 1; i < cards.size(); ++i) {
        ASSERT_TRUE(chooseInCardMenu(app->pid(), cards[i], "ddd")) << i;
        ASSERT_TRUE(waitUntil([&] { return openNotes().size() == std::min<std::size_t>(i + 1, 8); })) << i;
    }
    EXPECT_TRUE(waitUntil([&] { return std::ranges::count(openNotes(), groceries) == 0; })) << "the oldest note closed";

    // Deleting the newest text from the history closes its note.
    const auto before = openNotes();
    ASSERT_TRUE(chooseInCardMenu(app->pid(), cards.back(), "uu"));
    ASSERT_TRUE(waitUntil([&] { return openNotes().size() == 7; }));
    std::string deleted;
    for (const auto& window : before)
        if (std::ranges::count(openNotes(), window) == 0) deleted = window;
    ASSERT_FALSE(deleted.empty());

    // "Edit…" on the eighth text: Ctrl+Return saves, and its note shows the new words.
    ASSERT_TRUE(waitUntil([&] { return noteTextCards(screen).size() == 8; }));
    cards = noteTextCards(screen);
    ASSERT_TRUE(chooseInCardMenu(app->pid(), cards.back(), "dd"));
    std::vector<std::string> editor;
    ASSERT_TRUE(waitUntil([&] { return (editor = windowsTitled("Edit Text")).size() == 1; }));
    // It opens over the notes that stay above every other window, its own note among them, with the
    // keyboard in its text.
    EXPECT_TRUE(waitUntil([&] { return stackedAboveAll(editor.front(), openNotes()); }))
        << outputOf({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"}).value_or("");
    EXPECT_TRUE(waitUntil([&] { return outputOf({"xdotool", "getwindowfocus"}).value_or("") == editor.front() + "\n"; }));
    screen.grab("floating-note-editor");
    noteXdotool({"key", "ctrl+End"});
    noteXdotool({"type", "--delay", "30", " edited"});
    noteXdotool({"key", "ctrl+Return"});
    ASSERT_TRUE(waitUntil([] { return windowsTitled("Edit Text").empty(); }));
    bool shown = false;
    EXPECT_TRUE(waitUntil([&] {
        for (const auto& window : openNotes())
            if (readNote(window, "floating-note-edited").find("number 8 edited") != std::string::npos) shown = true;
        return shown;
    }, std::chrono::seconds(30)));
}
