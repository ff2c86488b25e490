/*
 * Exercises the automation intents against a fake hub, from finding the latest capture to pinning,
 * searching, reading text and combining images. A test puts lanterns straight into the hub's strip
 * and calls an intent, then checks the returned value, the kind of error thrown, or what the store
 * and the hub recorded. The strip is a plain list of copies, so a change in the store reaches the
 * intents when the test copies it over. Tests that look at pixels or recognised text write real
 * image files into the Captures folder of a scratch directory.
 */
#include "FakeHub.h"

#include "Orvane/Automation/AutomationURL.h"
#include "Orvane/Automation/OrvaneIntentError.h"
#include "Orvane/Automation/OrvaneIntents.h"
#include "Orvane/Tools/CombineImages.h"
#include "OrvaneCore/Database/Database.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/LanternStore.h"
#include "OrvaneSystem/Imaging/ImageFiles.h"
#include "OrvaneSystem/Vision/VisionAnalyzer.h"
#include "Support/ScratchFolder.h"
#include "OrvaneSystem/GuiApplication.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <fstream>

using namespace orvane;
using orvane::testing::FakeHub;
using orvane::testing::lanternAt;
namespace fs = std::filesystem;

namespace {

// Runs the body and turns a thrown OrvaneIntentError into its kind, with nullopt meaning that
// nothing was thrown. An exception of another type is not caught here and fails the calling test,
// so a refusal cannot be confused with some other error.
template <class Body> std::optional<OrvaneIntentError::Kind> intentError(Body body) {
    try {
        body();
    } catch (const OrvaneIntentError& error) {
        return error.kind();
    }
    return std::nullopt;
}

// The members depend on each other in declaration order: the environment lives in the scratch
// folder, the hub points at the environment, and the intents ask for the hub. The lambda captures
// `this`, so a fixture must stay where it was built and not be copied or moved.
struct IntentsFixture {
    orvane::testing::ScratchFolder folder;
    AppEnvironment environment{OrvaneDirectories(folder / "support", folder / "caches"), PinnedPlacement::front, 100};
    FakeHub hub{&environment};
    OrvaneIntents intents{[this] { return &hub; }};

    // A real image file in the Captures folder, `height` pixels high in one colour.
    Lantern image(const std::string& name, double createdAt, int height, QColor colour) {
        fs::path file = environment.directories().captures() / name;
        // The fixed width of 4 keeps these pictures equally wide, so combining them needs no
        // scaling and their heights simply add up.
        QImage picture(4, height, QImage::Format_RGB32);
        picture.fill(colour);
        picture.save(QString::fromStdString(file.string()), "PNG");
        Lantern lantern = lanternAt(name, createdAt);
        // Points the lantern at the file just written, since the intents that read pixels open
        // whatever fileURL names.
        lantern.fileURL = file;
        return lantern;
    }
};

} // namespace

TEST(OrvaneIntents, WhileStartingEachIntentAnswersAsTheApplicationCan) {
    // A provider returning null stands for the time before the hub exists. The cast gives the
    // lambda the hub pointer type as its result.
    OrvaneIntents intents([] { return static_cast<StripHub*>(nullptr); });
    using Kind = OrvaneIntentError::Kind;
    // Without a hub the intents answer in three ways: toggling passes silently, asking for or
    // pinning the latest capture finds nothing on the strip, and the three that need more than the
    // strip's newest entry report that the application is not running yet.
    EXPECT_EQ(intentError([&] { intents.toggleStrip(); }), std::nullopt);
    EXPECT_EQ(intentError([&] { intents.latestCapture(); }), Kind::nothingOnStrip);
    EXPECT_EQ(intentError([&] { intents.pinLatest(); }), Kind::nothingOnStrip);
    EXPECT_EQ(intentError([&] { intents.recognizeLatestText(); }), Kind::notRunning);
    EXPECT_EQ(intentError([&] { intents.findCaptures("x"); }), Kind::notRunning);
    EXPECT_EQ(intentError([&] { intents.combineLatest(2); }), Kind::notRunning);
    // The wording is compared exactly, so a changed message has to be changed here too. The
    // std::string makes this a comparison of text rather than of pointers.
    EXPECT_EQ(OrvaneIntentError(Kind::nothingOnStrip).what(), std::string("There is no capture on the strip."));
    EXPECT_EQ(OrvaneIntentError(Kind::notRunning).what(), std::string("Orvane is still starting."));
}

TEST(OrvaneIntents, LatestCaptureSkipsFilesAndRefusesWhileLocked) {
    IntentsFixture f;
    auto older = lanternAt("older.png", 10);
    auto newest = lanternAt("newest.png", 20);
    // The PDF is the newest entry at 30 but has the kind file, so the answer falls to the image at
    // 20. That image is neither first nor last in the strip, which rules out an answer taken by
    // position.
    f.hub.strip = {older, newest, lanternAt("doc.pdf", 30, LanternKind::file)};
    EXPECT_EQ(f.intents.latestCapture(), newest.fileURL);

    // The strip still holds the same captures, so the refusals that follow come from the lock and
    // not from an empty strip.
    f.hub.locked = true;
    EXPECT_EQ(intentError([&] { f.intents.latestCapture(); }), OrvaneIntentError::Kind::locked);
    EXPECT_EQ(intentError([&] { f.intents.findCaptures("x"); }), OrvaneIntentError::Kind::locked);
}

// The newest capture being private, no intent hands it out, and none takes an older one in its
// place: the caller would act on a capture it never asked for and be told it succeeded.
TEST(OrvaneIntents, APrivateNewestCaptureIsRefusedNeverReplacedByAnOlderOne) {
    IntentsFixture f;
    fs::create_directories(f.environment.directories().captures());
    // Both in the store, so pinning either would succeed; the strip tells which is newer.
    std::vector<Lantern> hung;
    for (const char* name : {"older.png", "newest.png"}) {
        CaptureEvent event;
        event.fileURL = f.environment.directories().captures() / name;
        // Three bytes of text are enough here: this test needs a file the store will ingest, and
        // the intents must refuse before its pixels matter.
        std::ofstream(event.fileURL) << "png";
        auto lantern = f.environment.store().ingest(event, 10);
        ASSERT_TRUE(lantern);
        // Sets the time on the local copy that goes to the strip: 10 for the first pass, while
        // `hung` is empty, and 20 for the second. This makes the order certain even if both files
        // were ingested in the same instant.
        lantern->createdAt = Date{hung.empty() ? 10.0 : 20.0};
        hung.push_back(*lantern);
    }
    // The mark goes into the store and, on the next line, into the copy for the strip, because the
    // copy made earlier does not follow the store.
    f.environment.store().markPrivate({hung[1].id}, true);
    hung[1].privateAt = Date{21};
    f.hub.strip = hung;
    // Checks the premise: if the older lantern counted as the latest, the refusals below would
    // prove nothing about a private one.
    ASSERT_EQ(latestLantern(f.hub.strip)->id, hung[1].id);

    using Kind = OrvaneIntentError::Kind;
    EXPECT_EQ(intentError([&] { f.intents.latestCapture(); }), Kind::privateCapture);
    EXPECT_EQ(intentError([&] { f.intents.pinLatest(); }), Kind::privateCapture);
    // Reads both back from the store, since throwing the right error would not rule out that
    // something was pinned first.
    EXPECT_FALSE(f.environment.store().lantern(hung[0].id)->isPinned());
    EXPECT_FALSE(f.environment.store().lantern(hung[1].id)->isPinned());
    EXPECT_EQ(intentError([&] { f.intents.recognizeLatestText(); }), Kind::privateCapture);
    EXPECT_EQ(intentError([&] { f.intents.combineLatest(2); }), Kind::privateCapture);
    // No combined picture may have been handed to the hub either.
    EXPECT_TRUE(f.hub.hung.empty());
    EXPECT_EQ(OrvaneIntentError(Kind::privateCapture).what(), std::string("The latest capture is private."));
}

TEST(OrvaneIntents, TextOfARecordingOrWithoutRecognitionIsRefused) {
    IntentsFixture f;
    // A recording is the newest and sole entry, yet it has no still image to read, so the answer
    // is the same as for an empty strip.
    f.hub.strip = {lanternAt("clip.mov", 10, LanternKind::video)};
    EXPECT_EQ(intentError([&] { f.intents.recognizeLatestText(); }), OrvaneIntentError::Kind::nothingOnStrip);
    f.hub.strip = {lanternAt("shot.png", 10)};
    // The second argument is the recogniser. With null there, a readable kind of capture still
    // ends in an exception instead of an empty text.
    OrvaneIntents blind([&] { return &f.hub; }, nullptr);
    EXPECT_THROW(blind.recognizeLatestText(), std::runtime_error);

    // This recogniser ignores the path, so shot.png need not exist on disk. Its two lines come
    // back joined by a single newline, with none after the last.
    OrvaneIntents reading([&] { return &f.hub; }, [](const fs::path&, const LanternID& id) {
        LanternAnalysis analysis;
        analysis.lanternID = id;
        analysis.lines = {TextLine{"first", {}}, TextLine{"second", {}}};
        return analysis;
    });
    EXPECT_EQ(reading.recognizeLatestText(), "first\nsecond");
}

TEST(OrvaneIntents, TextIsReadAfreshFromTheLatestImage) {
    // Qt needs a GUI application object before fonts can be used and text painted, so this comes
    // first.
    orvane::test::ensureGuiApplication();
    IntentsFixture f;
    QFont font("DejaVu Sans");
    font.setPixelSize(34);
    QImage picture(900, 240, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(60, 130, "Quarterly invoice 2024");
    // Painting must be finished before the picture is saved.
    painter.end();
    Lantern shot = lanternAt("invoice.png", 10);
    shot.fileURL = f.environment.directories().captures() / "invoice.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(shot.fileURL.string()), "PNG"));
    // A stored analysis of other text is not what is answered.
    f.environment.analysis().save(LanternAnalysis{shot.id, {TextLine{"stale text", {}}}, {}, {}, Date{1}});
    f.hub.strip = {shot};
    // Looks for the phrase inside the answer, which leaves room for other recognised characters
    // around it. The stale text saved above does not contain it, so an answer from the index would
    // fail.
    EXPECT_NE(f.intents.recognizeLatestText().find("Quarterly invoice 2024"), std::string::npos);

    // An image that cannot be read is an error, not an empty text.
    f.hub.strip = {lanternAt("gone.png", 20)};
    EXPECT_THROW(f.intents.recognizeLatestText(), VisionAnalyzerError);
}

TEST(OrvaneIntents, FindCapturesKeepsStripThenBasketOrderAndReportsASearchError) {
    IntentsFixture f;
    auto a = lanternAt("a.png", 1), b = lanternAt("b.png", 2), c = lanternAt("c.png", 3), d = lanternAt("d.png", 4);
    for (const auto& lantern : {a, b, c, d}) {
        LanternAnalysis analysis;
        analysis.lanternID = lantern.id;
        // Gives c other words, so a search for "receipt" has to leave out one lantern in the
        // middle of the strip.
        analysis.lines = {TextLine{lantern.id == c.id ? "nothing here" : "receipt total", {}}};
        f.environment.analysis().save(analysis);
    }
    f.hub.strip = {b, c, a};
    f.hub.basketLanterns = {d};
    // The strip order is b, c, a and the basket adds d, so dropping c leaves b, a, d. Sorting by
    // name or by time would put a before b and fail.
    EXPECT_EQ(f.intents.findCaptures("receipt"), (std::vector<fs::path>{b.fileURL, a.fileURL, d.fileURL}));
    EXPECT_TRUE(f.intents.findCaptures("absent").empty());
    // A search the database cannot run is an error for the caller, not an empty answer.
    f.environment.database().writer()->write([](Database& db) {
        // Removes the search table together with its triggers, so the query that found three files
        // above now has nothing to run against.
        db.executeScript("DROP TRIGGER __analysis_fts_ai; DROP TRIGGER __analysis_fts_ad; "
                         "DROP TRIGGER __analysis_fts_au; DROP TABLE analysis_fts");
    });
    EXPECT_ANY_THROW(f.intents.findCaptures("receipt"));
}

TEST(OrvaneIntents, CombineTakesTheNewestImagesOldestOnTopAndNamesEachFileAnew) {
    IntentsFixture f;
    auto oldest = f.image("1.png", 10, 3, Qt::red);
    auto middle = f.image("2.png", 20, 5, Qt::green);
    auto newest = f.image("3.png", 30, 7, Qt::blue);
    // Listed out of order on purpose, so the choice and the stacking must follow the creation
    // times 10, 20 and 30.
    f.hub.strip = {newest, oldest, middle};

    fs::path first = f.intents.combineLatest(2);
    EXPECT_EQ(first, f.environment.directories().made() / "Combined.png");
    QImage combined(QString::fromStdString(first.string()));
    // The two newest are 5 and 7 pixels high, together 12. Row 0 is then the green older one and
    // row 11, the last, the blue newest.
    ASSERT_EQ(combined.height(), 12);
    EXPECT_EQ(combined.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(combined.pixelColor(0, 11), QColor(Qt::blue));
    ASSERT_EQ(f.hub.hung.size(), 1u);
    EXPECT_EQ(f.hub.hung[0].source, LanternSource::derived);
    EXPECT_EQ(f.hub.hung[0].fileURL, first);

    // Asking for more than there are takes what there is: 3 + 5 + 7 = 15 rows. The first result
    // keeps its name, so this one gets a number.
    fs::path second = f.intents.combineLatest(50);
    EXPECT_EQ(second, f.environment.directories().made() / "Combined 2.png");
    EXPECT_EQ(QImage(QString::fromStdString(second.string())).height(), 15);

    // The strip still lists two images, but one file is gone. A single image is left to join, and
    // the intent refuses rather than return a copy of it.
    fs::remove(middle.fileURL);
    f.hub.strip = {newest, middle};
    EXPECT_EQ(intentError([&] { f.intents.combineLatest(2); }), OrvaneIntentError::Kind::nothingOnStrip);
}

TEST(OrvaneIntents, CombineJoinsLikeTheCombineToolVerticallyOnWhiteWithoutSpacing) {
    IntentsFixture f;
    // Of other widths and with transparency, so scaling and the white behind them show.
    const auto picture = [&](const std::string& name, double createdAt, QSize size, QColor colour) {
        const fs::path file = f.environment.directories().captures() / name;
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        // One clear corner pixel shows the background colour through, which an opaque picture
        // would hide.
        image.setPixelColor(0, 0, Qt::transparent);
        image.save(QString::fromStdString(file.string()), "PNG");
        Lantern lantern = lanternAt(name, createdAt);
        lantern.fileURL = file;
        return lantern;
    };
    const Lantern older = picture("wide.png", 10, {30, 7}, QColor(200, 40, 40, 180));
    const Lantern newer = picture("narrow.png", 20, {11, 13}, Qt::darkGreen);
    f.hub.strip = {newer, older};

    const fs::path written = f.intents.combineLatest(2);
    std::vector<QImage> read;
    // Reads the sources in the order they should be stacked, older first, with the same loader and
    // arguments as the result below, so that loading adds no difference of its own.
    for (const auto& file : {older.fileURL, newer.fileURL}) read.push_back(*loadImage(file, 0, true));
    const auto expected = combineImages(read, CombineLayout::vertical, Qt::white, 0);
    ASSERT_TRUE(expected);
    const auto result = loadImage(written, 0, true);
    ASSERT_TRUE(result);
    // The narrow picture is scaled from 11 to the common width of 30, so its 13 rows become 13 ×
    // 30 / 11 = 35.45, taken as 35. With the 7 rows of the wide one the result is 42 high.
    ASSERT_EQ(result->size(), QSize(30, 7 + 35));
    // Both go to one format before their bytes are compared, as equal pixels can be stored
    // differently. At four bytes a pixel a row is 120 bytes, so no padding with undefined content
    // enters the comparison.
    const QImage mine = result->convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage theirs = expected->convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(mine.constBits()), int(mine.sizeInBytes())),
              QByteArray(reinterpret_cast<const char*>(theirs.constBits()), int(theirs.sizeInBytes())));
}

TEST(OrvaneIntents, PinLatestPinsThroughTheHubAndLeavesAPinnedOneAlone) {
    IntentsFixture f;
    fs::create_directories(f.environment.directories().captures());
    CaptureEvent event;
    event.fileURL = f.environment.directories().captures() / "shot.png";
    std::ofstream(event.fileURL) << "png";
    auto lantern = f.environment.store().ingest(event, 10);
    ASSERT_TRUE(lantern);
    // The strip gets the store's own lantern, so its id is one the store can pin.
    f.hub.strip = f.environment.store().lanterns();
    f.intents.pinLatest();
    auto pinned = f.environment.store().lantern(lantern->id);
    ASSERT_TRUE(pinned && pinned->isPinned());
    // Copied again after pinning, because the strip's earlier copy still says unpinned and the
    // second call would then not meet a pinned lantern.
    f.hub.strip = f.environment.store().lanterns();
    EXPECT_NO_THROW(f.intents.pinLatest());
    // The unchanged time shows that the second call did not pin afresh, and the single hub call
    // below shows that it did not go through the hub again.
    EXPECT_EQ(f.environment.store().lantern(lantern->id)->pinnedAt, pinned->pinnedAt);
    EXPECT_EQ(f.hub.calls, std::vector<std::string>{"pinned shot.png"}) << "pinned as the strip pins, once";
}
