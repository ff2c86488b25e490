// The strip's controls on a 1920 × 1080 screen: the search field narrows the cards as words are
// typed, and the text line lists the copies over the history's footer.
#include "e2e/StripWorld.h"

#include <algorithm>

using namespace orvane;
using namespace orvane::e2e;

namespace {

bool analysed(const HubWorld& w, const fs::path& file) {
    return !rows(w.database(), "SELECT a.rowid FROM analysis a JOIN lantern l ON l.id = a.lantern_id WHERE l.file_path = '" +
                                   file.string() + "'").empty();
}

// The cards hanging on the line, left to right, in the panel's coordinates: without cards the
// controls rise into their place, so they are told apart by where they start.
std::vector<QRect> cardsOn(StripScreen& screen) {
    std::vector<QRect> found;
    for (const QRect& rect : screen.shape(XCB_SHAPE_SK_INPUT))
        if (rect.top() < 30 && rect.height() > 50) found.push_back(rect);
    std::sort(found.begin(), found.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    return found;
}

} // namespace

TEST(StripControls, TypingInTheSearchFieldNarrowsTheCardsAndEscapeEmptiesItThenClosesTheSearch) {
    // One card per capture: the two come close enough to stack as a burst.
    HubWorld w{"clustersEnabled=false\n"};
    auto app = w.start();
    ASSERT_TRUE(app);
    const auto invoice = w.screenshots() / "Invoice.png";
    writeTextImage(invoice, {"Quarterly invoice 2024"});
    ASSERT_TRUE(w.hangs(invoice));
    const auto note = w.screenshots() / "Note.png";
    writeTextImage(note, {"Delivery note 17"});
    ASSERT_TRUE(w.hangs(note));
    ASSERT_TRUE(waitUntil([&] { return analysed(w, invoice) && analysed(w, note); }, std::chrono::seconds(60)));
    // A search opened while the strip only peeks ends with the peek: the peek goes first.
    StripScreen screen;
    ASSERT_TRUE(waitUntil([&] { return !screen.panelShown(); }));

    ASSERT_TRUE(tell({"orvane://show"}));
    std::vector<std::pair<int, int>> cards;
    ASSERT_TRUE(waitUntil([&] { return screen.panelShown() && (cards = screen.inputAcross(60)).size() == 3; }));
    // The warm-up capture, the invoice and the note, in the order they came.
    const auto light = [&](const QImage& shot, std::size_t card) {
        return lightness(shot, QRect(cards[card].first, menuBar + 30, cards[card].second - cards[card].first, 60));
    };
    ASSERT_TRUE(tell({"orvane://search"}));
    // The search bar, 440 wide, with the tabs and chips under it, has the keyboard.
    ASSERT_TRUE(waitUntil([&] {
        const auto bar = screen.controls();
        return bar.size() == 1 && bar.front().width() == 440;
    }));
    screen.grab("search-open");
    Process({"xdotool", "type", "--delay", "40", "invoice"}).wait();
    QImage shot;
    EXPECT_TRUE(waitUntil([&] {
        shot = screen.grab("search-invoice");
        return light(shot, 2) < light(shot, 1) - 40 && light(shot, 0) < 85;
    })) << light(shot, 0) << " " << light(shot, 1) << " " << light(shot, 2);
    const QRect bar = screen.controls().front();
    const std::string typed = textIn(shot, bar, "search-invoice-controls");
    EXPECT_NE(typed.find("invoice"), std::string::npos) << typed;
    EXPECT_NE(typed.find("Images 1"), std::string::npos) << typed;

    // Copying the typed word is the user's own: the clipboard has it, the text line never does.
    Process({"xdotool", "key", "ctrl+a"}).wait();
    Process({"xdotool", "key", "ctrl+c"}).wait();
    EXPECT_TRUE(waitUntil([] { return outputOf({"xclip", "-o", "-selection", "clipboard"}).value_or("") == "invoice"; }));
    Process({"sleep", "1.5"}).wait(); // three polls of the clipboard
    EXPECT_TRUE(rows(w.database(), "SELECT id FROM clip_text").empty());
    Process({"xdotool", "key", "End"}).wait();

    // Escape empties the field, and every card is lit again; the search stays open.
    Process({"xdotool", "key", "Escape"}).wait();
    EXPECT_TRUE(waitUntil([&] {
        shot = screen.grab("search-emptied");
        return light(shot, 2) > light(shot, 1) - 10;
    }));
    const std::string emptied = textIn(shot, bar, "search-emptied-controls");
    // (The caret stands over the placeholder's first letter.)
    EXPECT_NE(emptied.find("earch images and copied text"), std::string::npos) << emptied;
    // The second closes it: the bar and its rows are gone, the cards stay.
    Process({"xdotool", "key", "Escape"}).wait();
    EXPECT_TRUE(waitUntil([&] { return screen.controls().empty(); }));
    EXPECT_TRUE(screen.panelShown());
    EXPECT_EQ(screen.inputAcross(60).size(), 3u);
    screen.grab("search-closed");
}

TEST(StripControls, TheTextLineListsCopiesNewestLastInLineOverTheHistoryFooter) {
    HubWorld w;
    auto app = startEmpty();
    ASSERT_TRUE(app);
    StripScreen screen;
    ASSERT_TRUE(tell({"orvane://clipboard"}));
    ASSERT_TRUE(waitUntil([&] { return screen.panelShown() && screen.controls().size() == 1; }));

    // Three copies, one after another once the last has hung.
    std::vector<std::unique_ptr<Process>> owners;
    const std::vector<std::string> texts{"Alpha copied text", "Beta copied text", "Gamma copied text"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto file = w.home() / ("copy " + std::to_string(i) + ".txt");
        writeBytes(file, texts[i]);
        owners.push_back(copyToClipboard(file));
        ASSERT_TRUE(waitUntil([&] { return cardsOn(screen).size() == i + 1; })) << texts[i];
    }
    // The newest hangs at the line's newest end, the right, each older one left of it, once the
    // last one has come to rest: a copy read as soon as it is made hangs while the one before
    // still settles.
    QImage shot;
    std::vector<std::string> read;
    waitUntil([&] {
        shot = screen.grab("copied-texts");
        const auto cards = cardsOn(screen);
        read.clear();
        for (std::size_t i = 0; i < cards.size(); ++i)
            read.push_back(textIn(shot, cards[i].translated(0, menuBar), "copied-text-" + std::to_string(i)));
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (i >= read.size() || read[i].find(texts[i].substr(0, texts[i].find(' '))) == std::string::npos) return false;
        return true;
    });
    ASSERT_EQ(read.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_NE(read[i].find(texts[i].substr(0, texts[i].find(' '))), std::string::npos) << i << ": " << read[i];
    // Read with a margin: the footer's text runs to the very edges of the controls.
    const auto footer = [&] {
        shot = screen.grab("copied-texts-footer");
        const auto rects = screen.controls();
        return rects.empty() ? std::string() : textIn(shot, rects.front().adjusted(-24, 0, 24, 0), "copied-texts-controls");
    };
    const std::string plain = footer();
    EXPECT_NE(plain.find("History stays on this computer"), std::string::npos) << plain;

    // Three copies a password manager marked secret are skipped, and counted.
    const auto secret = w.home() / "secret.txt";
    writeBytes(secret, "secret");
    for (int skipped = 1; skipped <= 3; ++skipped) {
        owners.push_back(copyToClipboard(secret, "x-kde-passwordManagerHint"));
        std::string read;
        ASSERT_TRUE(waitUntil([&] {
            read = footer();
            return read.find("Skipped " + std::to_string(skipped) + " item") != std::string::npos;
        })) << read;
    }
    const std::string counted = footer();
    EXPECT_NE(counted.find("Skipped 3 items from password managers"), std::string::npos) << counted;
    EXPECT_NE(counted.find("history stays on this computer"), std::string::npos) << counted;
    EXPECT_EQ(cardsOn(screen).size(), 3u) << "a skipped copy hangs nothing";
}
