// Quick Look while searching: which lines are marked, how large the window opens, where the marks
// sit on the picture, and when the hub opens the search preview rather than the preview panel.
#include "Orvane/Hub/HubFixture.h"

#include "Orvane/CaptureTools/SearchPreviewController.h"
#include "Orvane/Preview/PreviewPanel.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Boxes are fractions of the picture with y counted from the bottom, so the first text line lies
// highest. The id defaults to a fresh one; pass a lantern's own id when the analysis has to be
// found again for that lantern. Of the two codes one is a web address and one a file address, so a
// test can tell whether both become links.
LanternAnalysis receipt(const LanternID& id = LanternID::make()) {
    return LanternAnalysis{id,
                           {{"Café au lait 3.50", Rect{0.1, 0.7, 0.6, 0.1}},
                            {"Croissant 2.10", Rect{0.1, 0.5, 0.5, 0.1}},
                            {"TOTAL: 5.60", Rect{0.1, 0.3, 0.4, 0.1}},
                            {"cafe total, twice", Rect{0.1, 0.1, 0.5, 0.1}}},
                           {DetectedCode{"https://example.org/menu", "QR", Rect{0.8, 0.1, 0.1, 0.2}},
                            DetectedCode{"file:///etc/passwd", "QR", Rect{0.8, 0.5, 0.1, 0.2}}},
                           {},
                           0};
}

// Sets the path without creating the file; a test that needs something on disk writes it there
// itself.
Lantern imageAt(const fs::path& file) {
    Lantern lantern;
    lantern.id = LanternID::make();
    lantern.fileURL = file;
    return lantern;
}

// A failed ASSERT leaves just this helper, not the test that called it, so the test runs on and
// may fail again further down.
void writePicture(const fs::path& file, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "PNG"));
}

} // namespace

TEST(SearchPreview, EveryLineWithAnySearchedWordIsMarkedOnceIgnoringCaseAndAccents) {
    const auto analysis = receipt();
    // Expected boxes are taken from the analysis by line index, so the table stays right if the
    // coordinates in receipt() change.
    const auto box = [&](std::size_t line) { return analysis.lines[line].box; };
    const struct {
        std::string query;
        std::vector<Rect> marked;
    } cases[] = {
        {"cafe  total", {box(0), box(2), box(3)}},
        {"CAFÉ", {box(0), box(3)}},
        {"sant\t\n5.6", {box(1), box(2)}},
        {"oissa", {box(1)}}, // inside a word: no word boundaries
        {"   ", {}},
        {"tea", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SearchPreviewController::matchingBoxes(analysis, c.query), c.marked) << c.query;
    EXPECT_TRUE(SearchPreviewController::matchingBoxes(std::nullopt, "cafe").empty());
}

TEST(SearchPreview, TheWindowFollowsThePictureNeverEnlargedAtMostFourFifthsOfTheScreenAndNeverUnder320By200) {
    const QRect screen(0, 0, 1440, 900);
    // Four fifths of 1440 × 900 is 1152 × 720. A 6000 × 4000 picture is shrunk by min(0.192, 0.18)
    // = 0.18 to 1080 × 720. At 3000 × 100 the factor 0.384 leaves a height of 38, which is then
    // raised to 200, so the window need not keep the picture's shape. An empty or invalid size
    // gets the smallest window.
    const struct {
        QSize picture, window;
    } cases[] = {
        {{100, 50}, {320, 200}},   {{800, 600}, {800, 600}},    {{6000, 4000}, {1080, 720}},
        {{3000, 100}, {1152, 200}}, {{0, 0}, {320, 200}},        {{}, {320, 200}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SearchPreviewController::windowSize(c.picture, screen), c.window) << c.picture.width() << "x" << c.picture.height();
}

TEST(SearchPreview, TheMarksSitOnTheirLinesOfTheFittedPictureAsTheWindowResizes) {
    ensureApplication();
    TemporaryFolder folder;
    const Lantern lantern = imageAt(folder / "Receipt.png");
    writePicture(lantern.fileURL, {100, 50});
    SearchPreviewController preview(lantern, receipt(lantern.id), "cafe total");
    EXPECT_EQ(preview.window().windowTitle(), "Receipt.png");
    EXPECT_EQ(preview.window().size(), QSize(320, 200));
    preview.show([] {});
    EXPECT_TRUE(preview.highlights().empty()) << "no marks before the picture";
    // The picture is handed over directly, so the geometry below can be checked at once without
    // waiting for a decoder.
    preview.setPicture(QImage(100, 50, QImage::Format_RGB32));
    // Scaled up to 320 × 160, centred; the first line's box (0.1, 0.7, 0.6 × 0.1 from the bottom).
    EXPECT_EQ(preview.pictureRect(), QRectF(0, 20, 320, 160));
    ASSERT_EQ(preview.highlights().size(), 3u);
    // The box's top edge is 1 - 0.7 - 0.1 = 0.2 of the height from the top, hence 20 + 32. The
    // mark is grown by 3 points at the left and right and 2 above and below: x 29, y 50, 198 × 20.
    EXPECT_EQ(preview.highlights()[0], QRectF(32 - 3, 20 + 0.2 * 160 - 2, 0.6 * 320 + 6, 0.1 * 160 + 4));

    // Now the height limits the scale: min(640 / 100, 200 / 50) = 4 gives 400 × 200, with (640 -
    // 400) / 2 = 120 free at the left. The marks have to be worked out again from the new
    // rectangle.
    preview.window().resize(640, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(preview.pictureRect(), QRectF(120, 0, 400, 200));
    EXPECT_EQ(preview.highlights()[0], QRectF(120 + 40 - 3, 0.2 * 200 - 2, 0.6 * 400 + 6, 0.1 * 200 + 4));

    // Every stored line lies over the picture as text to select; only the web address is a link.
    const auto lines = preview.window().findChildren<QLabel*>("LiveTextLine");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2]->text(), "TOTAL: 5.60");
    // The text label covers the bare box, 120 + 0.1 × 400 = 160 across and 0.2 × 200 = 40 down,
    // without the margin the marks have.
    EXPECT_EQ(lines[0]->geometry(), QRect(160, 40, 240, 20));
    EXPECT_TRUE(lines[0]->textInteractionFlags() & Qt::TextSelectableByMouse);
    const auto links = preview.window().findChildren<QPushButton*>("LiveTextLink");
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0]->toolTip(), "https://example.org/menu");
}

TEST(SearchPreview, AFileThatWillNotDecodeOpensAnEmptyWindowWithItsNameAndNoMarks) {
    ensureApplication();
    TemporaryFolder folder;
    const Lantern lantern = imageAt(folder / "Broken.png");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the preview is built.
    std::ofstream(lantern.fileURL) << "not a picture";
    SearchPreviewController preview(lantern, receipt(lantern.id), "cafe");
    preview.show([] {});
    // A null image stands for the failed decode. "cafe" does match two lines of the analysis, so
    // the missing marks come from the missing picture.
    preview.setPicture(QImage());
    EXPECT_EQ(preview.window().windowTitle(), "Broken.png");
    EXPECT_EQ(preview.window().size(), QSize(320, 200));
    EXPECT_TRUE(preview.highlights().empty());
}

namespace {

// The hub with the stored analyses in a database of its own.
struct SearchHub : Hub {
    using Hub::Hub;
    AppController& start() {
        HubServices s = services();
        // The hub gets the very index the test saves into, and it must be in the services before
        // the controller is built from them.
        s.analysis = analysis;
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        // Waits for the first applied update, so a test does not act on a hub that is still
        // loading.
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }
    void search(const std::string& text) {
        hub->beginSearch(StripMode::images);
        hub->setSearchQuery(text);
    }
    // Must stay above the index, which is built from it: members are initialised in the order they
    // are declared.
    OrvaneDatabase database = OrvaneDatabase::open(folder / "analysis.sqlite");
    std::shared_ptr<SQLiteAnalysisIndex> analysis = std::make_shared<SQLiteAnalysisIndex>(database);
};

} // namespace

TEST(SearchPreview, QuickLookOpensItOnlyForAnImageWhileTheStripIsSearchedForSomething) {
    SearchHub h;
    auto& hub = h.start();
    const Lantern image = h.hang("Receipt.png");
    // A copy with its own id and kind but the same file, so the kind alone decides the third case
    // below.
    Lantern video = image;
    video.id = LanternID::make();
    video.kind = LanternKind::video;
    h.analysis->save(receipt(image.id));

    // Each case breaks one condition: the search has ended, the query is blank, or the lantern is
    // a video.
    const struct {
        bool searching;
        std::string query;
        const Lantern* lantern;
    } declined[] = {{false, "cafe", &image}, {true, " \t ", &image}, {true, "cafe", &video}};
    for (const auto& c : declined) {
        if (c.searching) h.search(c.query);
        else {
            // The query is set before the search ends, to show that words left over from an ended
            // search do not count.
            h.search(c.query);
            hub.endSearch();
        }
        hub.quickLook(*c.lantern);
        EXPECT_EQ(hub.searchPreview(), nullptr) << c.query;
        ASSERT_TRUE(hub.previewPanel() && hub.previewPanel()->isVisible()) << c.query;
        EXPECT_EQ(hub.previewPanel()->file(), c.lantern->fileURL);
        // Closed so that the next round's visibility check sees a new opening, and so that the
        // panel is hidden when the search preview's turn comes.
        hub.previewPanel()->close();
    }

    h.search("  cafe  total ");
    hub.quickLook(image);
    // A QPointer turns null when its object is deleted, which lets the test watch the controller
    // go without keeping it alive.
    QPointer<SearchPreviewController> first = hub.searchPreview();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->window().isVisible());
    EXPECT_FALSE(hub.previewPanel()->isVisible());
    EXPECT_EQ(first->boxes().size(), 3u);
    EXPECT_TRUE(hub.reveal().menuIsOpen()) << "the strip is held out";
    EXPECT_TRUE(serveUntil([&] { return !first->highlights().empty(); })) << "the picture is decoded off the main thread";

    // A second look closes the first, whose close releases its hold, and holds the strip again.
    hub.quickLook(image);
    QPointer<SearchPreviewController> second = hub.searchPreview();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_TRUE(serveUntil([&] { return first.isNull(); }));
    // Still held after the first preview is gone: its release must not cancel the hold the second
    // one took.
    EXPECT_TRUE(hub.reveal().menuIsOpen());
    second->window().close();
    EXPECT_TRUE(serveUntil([&] { return second.isNull(); }));
    EXPECT_EQ(hub.searchPreview(), nullptr);
    EXPECT_FALSE(hub.reveal().menuIsOpen());
}

TEST(SearchPreview, WithoutAStoredAnalysisThePictureOpensUnmarkedAndTheLockClosesIt) {
    SearchHub h("appLockEnabled=true\n");
    auto& hub = h.start();
    // With the lock enabled the owner is asked first; the test answers yes before it hangs and
    // opens anything.
    hub.authenticate();
    h.answerOwner(true);
    const Lantern image = h.hang("Unread.png");
    h.search("cafe");
    hub.quickLook(image);
    QPointer<SearchPreviewController> preview = hub.searchPreview();
    ASSERT_TRUE(preview);
    // No analysis was saved for this lantern, so the search word has nothing to match and there is
    // no text to lay over the picture.
    EXPECT_TRUE(preview->boxes().empty());
    EXPECT_TRUE(preview->window().findChildren<QLabel*>("LiveTextLine").empty());

    hub.privacyLock().lock(LockTrigger::of(LockTrigger::Kind::manual));
    EXPECT_TRUE(serveUntil([&] { return preview.isNull(); })) << "the lock takes the picture off the screen";
    EXPECT_FALSE(hub.reveal().menuIsOpen());
}
