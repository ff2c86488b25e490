/*
 * Drives editor windows through a whole hub, from hanging an image to saving or copying the edited
 * result. EditorHub puts a fixed analyser into the hub's services, so the findings are known in
 * advance; its start() must run before an image is hung or a window opened. Opening, saving and
 * analysis finish while events are served, so the tests wait for a visible effect before they
 * check anything. They cover the remembered look, where a saved copy goes, the clipboard, how text
 * boxes become pixels, and the size limits.
 */
#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorLookMemory.h"
#include "Orvane/Editor/EditorWindow.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Brand/StudioLooks.h"

#include "Orvane/Hub/HubFixture.h"

#include <exiv2/exiv2.hpp>

#include <fstream>

#include <QClipboard>
#include <QImageReader>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>

using namespace orvane;
using namespace orvane::testing;

namespace {

// A hub whose analyser reads two e-mail addresses in every image.
struct EditorHub : Hub {
    // Replaces the analyser before the services are moved into the controller. It returns after
    // the first applied update, so the count hangImage compares with already lies past the start.
    AppController& start() {
        HubServices s = services();
        s.analyzeImage = [](const fs::path&, const LanternID& id) {
            LanternAnalysis analysis;
            analysis.lanternID = id;
            // Boxes are fractions of the image: in one of 1000 × 500 pixels the first is (100,
            // 100, 300, 25).
            analysis.lines = {TextLine{"ada@example.com", Rect{0.1, 0.2, 0.3, 0.05}},
                              TextLine{"grace@example.org", Rect{0.5, 0.6, 0.2, 0.1}}};
            return analysis;
        };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }
    Lantern hangImage(const std::string& name, QSize size) {
        // Counted before hanging, so the wait below ends on an update that came after this capture
        // and not on an earlier one.
        const std::size_t applied = hub->appliedUpdates();
        const auto lantern = hub->hangCapture(
            CaptureEvent{writeImage(folder / "Incoming", name, size), LanternSource::screenshotFolder, CaptureOrigin::unknown(),
                         std::nullopt, std::nullopt});
        EXPECT_TRUE(serveUntil([&] { return hub->appliedUpdates() > applied; }));
        return *lantern;
    }
    // Waits until the hub has one more tool window than before and returns the newest. Null means
    // that none came within the patience, in milliseconds, or that the newest is no editor. The
    // caller does not own the window, and the pointer dangles once the window closes and is
    // deleted.
    EditorWindow* open(const Lantern& lantern, bool beautify, int patience = 5000) {
        const std::size_t before = hub->windows().tools().size();
        hub->openEditor(lantern, beautify);
        if (!serveUntil([&] { return hub->windows().tools().size() > before; }, patience)) return nullptr;
        return qobject_cast<EditorWindow*>(hub->windows().tools().back().data());
    }
    std::string storedLook() const { return settings->editorLookJSON(); }
};

// A PNG file that says it is width × height pixels but holds no rows: its header is all a reader
// needs to tell the size, and all the editor reads before it refuses one too large.
void writePNGHeader(const fs::path& file, quint32 width, quint32 height) {
    // Highest byte first, as PNG wants its numbers: 20000 becomes 00 00 4E 20.
    const auto bigEndian = [](QByteArray& out, quint32 value) {
        for (int shift = 24; shift >= 0; shift -= 8) out.append(char((value >> shift) & 0xFF));
    };
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    // Writes the length, the type, the data and a checksum. The length counts the data alone,
    // while the checksum covers the type as well, so an empty chunk still has one over its four
    // letters.
    const auto chunk = [&](const char* type, const QByteArray& data) {
        const QByteArray body = QByteArray(type) + data;
        quint32 crc = 0xFFFFFFFF;
        for (const char byte : body) {
            // The cast keeps a byte of 0x80 or more from being sign-extended, which would flip the
            // upper bits of the checksum too.
            crc ^= quint8(byte);
            // 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the
            // constant is mixed in only for a set bit, without a branch.
            for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
        bigEndian(bytes, quint32(data.size()));
        bytes.append(body);
        bigEndian(bytes, crc ^ 0xFFFFFFFF);
    };
    QByteArray header;
    bigEndian(header, width);
    bigEndian(header, height);
    // The length is passed because the literal holds zero bytes, where a conversion from a plain
    // char pointer would stop.
    header.append("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, no interlacing
    chunk("IHDR", header);
    chunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)); // an empty stream
    chunk("IEND", {});
    // The temporary stream is closed at the end of this statement, so the file is complete on
    // return. The folder must already exist.
    std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
}

} // namespace

// Opens the same capture three times: with no stored look, with beautifying, and with a stored
// look that is out of range. The expectations depend on that order, since the changes in the
// middle are the first to store a look.
TEST(EditorWindows, OpenWithTheRememberedLookClampedAndWriteABurstOfChangesOnceWithTheLast) {
    EditorHub world;
    world.start();
    const Lantern lantern = world.hangImage("Shot 0.png", {128, 80});

    EditorWindow* plain = world.open(lantern, false);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->windowTitle(), "Shot 0.png");
    EXPECT_EQ(plain->size(), QSize(1220, 780));
    // The test screen is smaller than the window: its title bar and toolbar still start on it.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(plain->frameGeometry().left(), room.left());
    EXPECT_GE(plain->frameGeometry().top(), room.top());
    EXPECT_FALSE(plain->document().state().look) << "no look stored and no beautifying";
    EXPECT_FALSE(plain->document().showsStudio());
    EXPECT_EQ(plain->document().original().size(), QSize(128, 80));

    EditorWindow* beautified = world.open(lantern, true);
    ASSERT_TRUE(beautified);
    EXPECT_TRUE(beautified->document().state().look);
    EXPECT_FALSE(beautified->document().undoManager().canUndo()) << "the restored look is no step";
    EXPECT_FALSE(world.hub->editorLooks().isPending()) << "opening writes nothing";

    // Connected after both windows are open, so only the writes caused by the changes below are
    // counted.
    int writes = 0;
    QObject::connect(world.settings.get(), &AppSettings::editorLookJSONChanged, [&] { ++writes; });
    // No events are served between the three changes, so they fall into one pending write, which
    // must carry the last padding, 14.
    for (double padding : {10.0, 12.0, 14.0})
        beautified->document().changeLook(std::nullopt, [padding](BrandPreset& look) { look.padding = padding; });
    ASSERT_TRUE(serveUntil([&] { return !world.hub->editorLooks().isPending(); }));
    EXPECT_EQ(writes, 1);
    ASSERT_TRUE(StudioLooks::decode(world.storedLook()));
    EXPECT_EQ(StudioLooks::decode(world.storedLook())->padding, 14);

    // A stored look out of its ranges opens clamped, even without beautifying.
    BrandPreset wide = BrandPreset::named("Wide");
    // Over the top of the range: the document must open with 30.
    wide.padding = 100;
    world.settings->setEditorLookJSON(StudioLooks::encode(wide));
    EditorWindow* clamped = world.open(lantern, false);
    ASSERT_TRUE(clamped && clamped->document().state().look);
    EXPECT_EQ(clamped->document().state().look->padding, 30);
}

TEST(EditorWindows, SaveHangsTheEditedCopyInTheCapturesPlaceAndClosesTheWindow) {
    EditorHub world;
    world.start();
    const Lantern lantern = world.hangImage("Shot 0.png", {128, 80});
    EditorWindow* window = world.open(lantern, false);
    ASSERT_TRUE(window);
    // The window is deleted when it closes, so from here on it is watched through a pointer that
    // turns null by itself.
    QPointer<EditorWindow> watched(window);
    window->view().saveInOutputType();
    ASSERT_TRUE(serveUntil([&] { return watched.isNull(); })) << "the window closes";
    const fs::path edited = lantern.fileURL.parent_path() / "Shot 0 (edited).png";
    EXPECT_TRUE(fs::exists(edited));
    // The file can exist before the strip shows it, so this waits until the edited copy is the
    // only lantern left.
    ASSERT_TRUE(serveUntil([&] { return world.hub->lanterns().size() == 1 && world.hub->lanterns()[0].fileURL == edited; }));
    EXPECT_EQ(world.hub->lanterns()[0].source, LanternSource::derived);
    const auto basket = world.hub->basket().toVector();
    ASSERT_EQ(basket.size(), 1u);
    // The replaced capture is not lost: it lies in the basket under its own ID.
    EXPECT_EQ(basket[0].id, lantern.id);
    EXPECT_TRUE(world.alerts.empty());
}

// With its lantern gone there is no place to hang the copy in. The file is still written beside
// the capture, the alert names it, and the strip stays empty.
TEST(EditorWindows, ASaveWhoseCaptureLeftTheStripKeepsTheFileAndSaysSo) {
    EditorHub world;
    world.start();
    const Lantern lantern = world.hangImage("Shot 0.png", {128, 80});
    EditorWindow* window = world.open(lantern, false);
    ASSERT_TRUE(window);
    world.hub->putOut({lantern.id});
    // The strip must be empty before the save starts, or the edited copy could still take the
    // capture's place.
    ASSERT_TRUE(serveUntil([&] { return world.hub->lanterns().empty(); }));
    window->view().save(ImageFileType::png());
    ASSERT_TRUE(serveUntil([&] { return !world.alerts.empty(); }));
    EXPECT_NE(world.alerts[0].find("Shot 0 (edited).png"), std::string::npos) << world.alerts[0];
    EXPECT_TRUE(fs::exists(lantern.fileURL.parent_path() / "Shot 0 (edited).png"));
    ASSERT_FALSE(world.errors.empty());
    EXPECT_TRUE(world.hub->lanterns().empty());
}

TEST(EditorWindows, CopyOffersPNGAndOurMarkerAndKeepsTheWindow) {
    EditorHub world;
    world.start();
    const Lantern lantern = world.hangImage("Shot 0.png", {128, 80});
    EditorWindow* window = world.open(lantern, true);
    ASSERT_TRUE(window);
    // Emptied first, so the wait below cannot be met by a picture that was there before.
    QGuiApplication::clipboard()->clear();
    window->view().copyEdited();
    ASSERT_TRUE(serveUntil([] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasFormat("image/png");
    }));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(data->formats(), (QStringList{"image/png", "mellix.own"}));
    // The marker carries no content; its presence among the formats is the whole message.
    EXPECT_TRUE(data->data("mellix.own").isEmpty());
    QImage copied;
    ASSERT_TRUE(copied.loadFromData(data->data("image/png"), "PNG"));
    // Opened with beautifying, so the look's surroundings make the copy wider than the capture's
    // 128 pixels.
    EXPECT_GT(copied.width(), 128) << "copied inside its look";
    EXPECT_EQ(world.hub->windows().tools().size(), 1u);
}

TEST(EditorWindows, SensitiveTextFoundInTheImageBecomesAFindingInItsPixels) {
    EditorHub world;
    world.start();
    const Lantern lantern = world.hangImage("Mail.png", {1000, 500});
    EditorWindow* window = world.open(lantern, false);
    ASSERT_TRUE(window);
    // The finding arrives after the window has opened, and the optional stays empty until then.
    ASSERT_TRUE(serveUntil([&] { return window->document().sensitive().has_value(); }));
    const SensitiveFinding& finding = *window->document().sensitive();
    EXPECT_EQ(finding.kinds, (std::vector<SensitiveKind>{SensitiveKind::email, SensitiveKind::email}));
    ASSERT_EQ(finding.regions.size(), 2u);
    // On the first line, whose box is (100, 100, 300, 25) in pixels.
    const Rect& first = finding.regions[0];
    // Only the middle of the box is tested, 100 + 300 / 2 = 250 and 100 + 25 / 2 = 112.5, so the
    // region may be somewhat larger or smaller than the line.
    EXPECT_TRUE(first.minX() <= 250 && first.maxX() >= 250 && first.minY() <= 112.5 && first.maxY() >= 112.5)
        << first.x << ", " << first.y << ", " << first.width << ", " << first.height;
    EXPECT_FALSE(finding.hidden);
}

TEST(EditorWindows, APhotoStoredSidewaysOpensUprightWithItsFindingOnTheTextAsSeen) {
    EditorHub world;
    world.start();
    // Stored 400 × 200 and turned a quarter clockwise to be seen: 200 × 400.
    const fs::path photo = world.folder / "Incoming" / "Photo.jpg";
    fs::create_directories(photo.parent_path());
    QImage stored(400, 200, QImage::Format_RGB32);
    stored.fill(Qt::white);
    ASSERT_TRUE(stored.save(QString::fromStdString(photo.string()), "JPEG"));
    // Qt has written the pixels as stored; the orientation is added to the same file afterwards.
    // Both must be done before the capture is hung, or the hub could read it without the turn.
    auto image = Exiv2::ImageFactory::open(photo.string());
    image->readMetadata();
    Exiv2::ExifData exif;
    exif["Exif.Image.Orientation"] = uint16_t(6);
    image->setExifData(exif);
    image->writeMetadata();
    // The photo is prepared by hand, so hangImage cannot be used and its count and wait are
    // repeated here.
    const std::size_t applied = world.hub->appliedUpdates();
    const auto lantern = world.hub->hangCapture(
        CaptureEvent{photo, LanternSource::screenshotFolder, CaptureOrigin::unknown(), std::nullopt, std::nullopt});
    ASSERT_TRUE(lantern && serveUntil([&] { return world.hub->appliedUpdates() > applied; }));

    EditorWindow* window = world.open(*lantern, false);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->document().original().size(), QSize(200, 400));
    ASSERT_TRUE(serveUntil([&] { return window->document().sensitive().has_value(); }));
    // The analyser's boxes are of the upright image, and so are the document's pixels.
    const Rect& first = window->document().sensitive()->regions.at(0);
    // In the upright 200 × 400 image the first line is (20, 80, 60, 20), with its middle at (50,
    // 90). Scaled by the stored 400 × 200 it would span only 40 to 50 in height and miss that
    // point.
    EXPECT_TRUE(first.minX() <= 50 && first.maxX() >= 50 && first.minY() <= 90 && first.maxY() >= 90)
        << first.x << ", " << first.y << ", " << first.width << ", " << first.height;
}

// Left and top edges are rounded down, right and bottom edges up. In the second case x runs from
// 123.4 to 124.4, which gives 123 to 125 and a width of 2. A negative size is turned round first:
// from 0.4 with width -0.2 the box spans 0.2 to 0.4, or 200 to 400.
TEST(EditorWindows, AFindingsBoxesBecomeWholePixelsOfTheImageGrownOutward) {
    struct Case {
        Rect box;
        Rect pixels;
    };
    for (const Case& k : {Case{{0.1, 0.2, 0.3, 0.05}, {100, 100, 300, 25}}, Case{{0.1234, 0.5, 0.001, 0.001}, {123, 250, 2, 1}},
                          Case{{0.4, 0.4, -0.2, -0.2}, {200, 100, 200, 100}}}) {
        const auto finding = sensitiveFinding({SensitiveRegion{SensitiveKind::phone, k.box, std::nullopt}}, 1000, 500);
        ASSERT_TRUE(finding);
        EXPECT_EQ(finding->regions, std::vector<Rect>{k.pixels}) << k.box.x;
        EXPECT_EQ(finding->kinds, std::vector<SensitiveKind>{SensitiveKind::phone});
    }
    EXPECT_FALSE(sensitiveFinding({}, 1000, 500)) << "nothing found leaves the finding as it was";
}

// A picture larger than a look makes is edited as a working copy within the bound and saved from the
// full picture, as the footer says; one over the decoders' default allocation opens all the same;
// one past what the editor takes opens nothing and the person is told why.
TEST(EditorWindows, LargePicturesOpenAsAWorkingCopySavedAtFullSizeAndTooLargeOnesAreRefusedWithAMessage) {
    EditorHub world;
    world.start();
    const Lantern scroll = world.hangImage("Scroll.png", {100, 20000});
    // A picture this size is read, scaled and later written in seconds on a loaded machine.
    constexpr int patience = 30'000;
    EditorWindow* window = world.open(scroll, false, patience);
    ASSERT_TRUE(window);
    // The height is brought down to 16384 and the width follows: 100 × 16384 / 20000 = 81.92, cut
    // to 81.
    EXPECT_EQ(window->document().original().size(), QSize(81, 16384));
    EXPECT_EQ(window->document().fullSize(), QSize(100, 20000));
    EXPECT_NE(window->view().outputNote().indexOf("20,000"), -1) << window->view().outputNote().toStdString();
    QPointer<EditorWindow> watched(window);
    window->view().saveInOutputType();
    ASSERT_TRUE(serveUntil([&] { return watched.isNull(); }, patience));
    EXPECT_EQ(QImage(QString::fromStdString((scroll.fileURL.parent_path() / "Scroll (edited).png").string())).size(),
              QSize(100, 20000));

    // Qt's readers refuse what is over their limit; the editor makes room for what it checked.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    // At four bytes a pixel this picture takes 2.4 million bytes, more than the limit of one
    // megabyte just set.
    const Lantern photo = world.hangImage("Photo.png", {1000, 600});
    // An EXPECT and not an ASSERT, so a failure does not leave the test before the limit is
    // restored.
    EXPECT_TRUE(world.open(photo, false));
    QImageReader::setAllocationLimit(limit);

    // A copy of the photo's lantern pointed at another file; it is never hung, only given to the
    // editor. Its header claims 20000 × 20000, or 400 megapixels.
    Lantern huge = photo;
    huge.fileURL = world.folder / "Incoming" / "Huge.png";
    writePNGHeader(huge.fileURL, 20000, 20000);
    // Counted before the refused opening, to show that it adds no window. The helper open() would
    // not do, as it waits for a window and the sign of a refusal is the alert.
    const std::size_t windows = world.hub->windows().tools().size();
    world.hub->openEditor(huge, false);
    ASSERT_TRUE(serveUntil([&] { return !world.alerts.empty(); }));
    EXPECT_EQ(world.alerts.back(), "“Huge.png” is 20,000 × 20,000 pixels, larger than the editor opens: at most 268 megapixels.");
    EXPECT_EQ(world.hub->windows().tools().size(), windows);
}
