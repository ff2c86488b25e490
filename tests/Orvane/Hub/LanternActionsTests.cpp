/*
 * Drives an AppController through copying, sharing, exporting, trashing, dragging and hovering,
 * and checks what leaves the app and what stays. ActionsHub swaps the services that would reach
 * the pasteboard, file manager, browser, mail program and confirmation dialog for lambdas that
 * record their arguments, so most checks read those records. A test builds the fixture, sets what
 * it needs, calls start(), hangs its lanterns and then calls the action under test. Results that
 * arrive later are awaited with serveUntil before they are checked; checks without a wait state
 * that the effect, or its absence, is immediate.
 */
#include "Orvane/Shared/ShareFeature.h"
#include "Orvane/App/WindowRegistry.h"

#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Layers/LanternLayer.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/VideoTools/VideoHoverPreview.h"
#include "OrvaneSystem/Media/MediaBackend.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteContextIndex.h"
#include "OrvaneCore/Support/Uuid.h"
#include "OrvaneSystem/Clipboard/ClipboardWatcher.h"

#include "Orvane/Hub/HubFixture.h"
#include "OrvaneSystem/Imaging/PhonePhoto.h"
#include "Support/FakeMotionPreferences.h"

#include <QMenu>
#include <QMimeData>
#include <QGuiApplication>
#include <QClipboard>

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The hub exists only after start(), so every helper that hangs a lantern must come later.
// Settings can be changed before or after it; the tests do both.
struct ActionsHub : Hub {
    // Scrubbing starts off so that a copy hands out the original file; tests about clean copies
    // switch it on themselves.
    ActionsHub() : Hub("textRecognitionEnabled=false\n") { settings->setScrubMetadata(false); }

    AppController& start() {
        HubServices s = services();
        // These lambdas capture this, so the fixture has to stay where it was built for as long as
        // the hub lives.
        s.writePasteboard = [this](const PasteboardContent& content) { written.push_back(content); };
        s.revealFile = [this](const fs::path& file) { revealed.push_back(file); };
        s.openURL = [this](const std::string& url) { opened.push_back(url); };
        // Keeps the message and the yes label as "message / yes" and drops the middle string. The
        // answer is read at call time, so a test can decline first and accept later with the same
        // hub.
        s.confirm = [this](const std::string& message, const std::string&, const std::string& yes) {
            asked.push_back(message + " / " + yes);
            return answer;
        };
        s.deleteStoredClipTexts = [this] { ++storedTextsDeleted; };
        s.sendMail = [this](const std::vector<std::string>& arguments) {
            mailed.push_back(arguments);
            return true;
        };
        // The hub gets the same index objects the test holds: what a test saves there is what the
        // hub finds when it looks up a lantern.
        s.analysis = analysisIndex;
        s.contexts = contextIndex;
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        // Waits out the first applied update, so that the counter hangFile() compares against does
        // not move merely because the hub is starting.
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }
    Lantern hangFile(const fs::path& file, LanternKind kind = LanternKind::image) {
        // Taken before the capture is hung. Read afterwards, the count could already include the
        // new lantern, and the wait below would look for an update that never comes.
        const std::size_t applied = hub->appliedUpdates();
        auto lantern = hub->hangCapture({file, LanternSource::screenshotFolder, CaptureOrigin::unknown(), kind, std::nullopt});
        EXPECT_TRUE(lantern);
        EXPECT_TRUE(serveUntil([&] { return hub->appliedUpdates() > applied; })) << file;
        return *lantern;
    }
    Lantern hang(const std::string& name) { return hangFile(capture(name).fileURL); }
    Lantern hangRecording(const std::string& name) {
        fs::create_directories(folder / "Incoming");
        // The content is no playable movie; the kind passed on the next line is what makes this a
        // recording.
        std::ofstream(folder / "Incoming" / name) << "movie";
        return hangFile(folder / "Incoming" / name, LanternKind::video);
    }
    // A JPEG with a position and a camera in its EXIF block.
    Lantern hangPhoto(const std::string& name) {
        const fs::path file = folder / "Incoming" / name;
        fs::create_directories(file.parent_path());
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The format is named, so the file is a JPEG whatever extension the caller chose.
        image.save(QString::fromStdString(file.string()), "JPEG");
        // Qt has to write the picture first, as Exiv2 opens an existing file and adds the EXIF
        // block to it. All of it is done before the lantern is hung, so the hub never sees the
        // photo without its metadata.
        auto meta = Exiv2::ImageFactory::open(file.string());
        meta->readMetadata();
        Exiv2::ExifData exif;
        exif["Exif.Image.Make"] = "Canon";
        exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
        meta->setExifData(exif);
        meta->writeMetadata();
        return hangFile(file);
    }
    // Counts one call for each card, not for each copy: copying two lanterns together adds two.
    std::size_t copiedHUDs() const {
        return std::count_if(surface->calls.begin(), surface->calls.end(),
                             [](const std::string& call) { return call.starts_with("copied "); });
    }

    // Writes straight into the index and tells the hub nothing, so anything the hub has already
    // remembered about the lantern stays as it was. Lines and codes get empty boxes; a test that
    // needs a position saves its own analysis.
    void analyze(const Lantern& lantern, std::vector<std::string> lines, std::vector<std::string> codes = {}) {
        LanternAnalysis analysis{lantern.id, {}, {}, {}, Date{0}};
        for (auto& line : lines) analysis.lines.push_back({std::move(line), {}});
        for (auto& code : codes) analysis.codes.push_back({std::move(code), "QR", {}});
        analysisIndex->save(analysis);
    }

    std::vector<PasteboardContent> written;
    std::vector<fs::path> revealed;
    std::vector<std::string> opened;
    std::vector<std::vector<std::string>> mailed;
    std::vector<std::string> asked;
    // Declines by default, so a confirmed action happens only in a test that sets this to true.
    bool answer = false;
    int storedTextsDeleted = 0;
    // Declared before the two indexes because members are initialised in this order and both are
    // built from it. The folder belongs to the base, which is complete by then.
    OrvaneDatabase database = OrvaneDatabase::open(folder / "orvane.sqlite");
    std::shared_ptr<SQLiteAnalysisIndex> analysisIndex = std::make_shared<SQLiteAnalysisIndex>(database);
    std::shared_ptr<SQLiteContextIndex> contextIndex = std::make_shared<SQLiteContextIndex>(database);
};

} // namespace

// Follows the link handed out with a copy: where it lies, what it leads to, and that the next copy
// replaces it.
TEST(LanternActions, ACopyHandsOutFreshLinksToTheFilesAndConfirmsOnEachCard) {
    ActionsHub h;
    h.start();
    const Lantern shot = h.hang("Shot.png");
    const Lantern clip = h.hangRecording("Clip.mp4");

    h.hub->copyLantern(shot);
    ASSERT_EQ(h.written.size(), 1u);
    // A copy of the item, not a reference: the next copy appends to the vector, which may move its
    // elements, and this link is looked at again afterwards.
    const PasteboardItem first = h.written.back().items.at(0);
    EXPECT_EQ(first.imageFile, shot.fileURL);
    ASSERT_TRUE(first.fileURL);
    // The layout is Copied/<uuid>/Shot.png, hence two steps up to the shared folder and one to the
    // unique name.
    EXPECT_EQ(first.fileURL->parent_path().parent_path(), h.directories.caches / "Copied");
    EXPECT_TRUE(Uuid::parse(first.fileURL->parent_path().filename().string()));
    // Same file on disk, so the link leads to the capture itself and not to a duplicate of its
    // bytes.
    EXPECT_TRUE(fs::equivalent(*first.fileURL, shot.fileURL));
    EXPECT_EQ(h.surface->calls.back(), "copied " + shot.id.description());

    h.hub->copyLanterns({clip, shot});
    ASSERT_EQ(h.written.size(), 2u);
    const auto& items = h.written.back().items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0].imageFile) << "a recording has no picture";
    EXPECT_EQ(items[0].fileURL->filename(), "Clip.mp4");
    EXPECT_TRUE(fs::exists(*items[0].fileURL) && fs::exists(*items[1].fileURL)) << "both links of one copy stay";
    EXPECT_FALSE(fs::exists(*first.fileURL)) << "the last copy's link went";
    // One card from the first copy and two from the second make three.
    EXPECT_EQ(h.copiedHUDs(), 3u);

    // A recording asked for as a picture alone still carries its file.
    EXPECT_TRUE(h.hub->pasteboardItem(clip, true, false, true)->fileURL);
    // With the same flags a screenshot yields its picture and no file link, which is what sets it
    // apart from the recording above.
    EXPECT_EQ(h.hub->pasteboardItem(shot, true, false, true), std::optional(PasteboardItem{shot.fileURL, std::nullopt}));

    // Plain text with no lantern given has no card to confirm on, so the count stays at three.
    h.hub->copyString("https://example.org", std::nullopt);
    EXPECT_EQ(h.written.back(), (PasteboardContent{{}, std::string("https://example.org")}));
    EXPECT_EQ(h.copiedHUDs(), 3u);
}

// Scrubbing makes a photo's copy finish later than the call, which raises two questions: who is
// told when it is done, and which of two overlapping copies ends up on the clipboard.
TEST(LanternActions, WithScrubbingOnAPhotoLeavesAsAScrubbedCopyAndAScreenshotAsItself) {
    ActionsHub h;
    h.start();
    const Lantern photo = h.hangPhoto("Photo.jpg");
    const Lantern shot = h.hang("Shot.png");

    h.hub->copyLantern(photo);
    EXPECT_EQ(h.written.back().items.at(0).imageFile, photo.fileURL) << "scrubbing is off";

    // The clean copy is made on a worker; the clipboard is written once it is there, and then
    // whoever waits for the copy (a quick paste's keystroke) goes on.
    h.settings->setScrubMetadata(true);
    bool copied = false;
    h.hub->copyLantern(photo, [&] { copied = true; });
    // Checked without serving events: the call has returned and only the earlier, unscrubbed copy
    // has been written.
    EXPECT_EQ(h.written.size(), 1u) << "nothing rewritten on the main thread";
    ASSERT_TRUE(serveUntil([&] { return copied; }));
    ASSERT_EQ(h.written.size(), 2u);
    // Held by value, since later copies append to the vector this comes from.
    const auto scrubbed = h.written.back().items.at(0).imageFile;
    ASSERT_TRUE(scrubbed);
    EXPECT_EQ(scrubbed->filename(), "Photo.jpg");
    EXPECT_EQ(scrubbed->parent_path().parent_path(), h.directories.caches / "Scrubbed");
    // The file link has to lead to the clean copy as well. A clean picture beside a link to the
    // original would still give the position away.
    EXPECT_TRUE(fs::equivalent(*h.written.back().items.at(0).fileURL, *scrubbed)) << "the file handed out is the clean one";
    // Copying the same photo again makes another clean copy in a folder of its own instead of
    // reusing the last one.
    h.hub->copyLantern(photo);
    ASSERT_TRUE(serveUntil([&] { return h.written.size() == 3; }));
    EXPECT_NE(h.written.back().items.at(0).imageFile->parent_path(), scrubbed->parent_path());

    // A copy made while the photo's clean copy is still being made keeps the clipboard: the
    // photo's, made later, does not take it over.
    copied = false;
    // The photo's copy is under way when the screenshot's is asked for. The callback still fires,
    // so a waiter is not left hanging, yet the total goes from three to four, not five: only the
    // screenshot was written.
    h.hub->copyLantern(photo, [&] { copied = true; });
    h.hub->copyLantern(shot);
    ASSERT_TRUE(serveUntil([&] { return copied; }));
    ASSERT_EQ(h.written.size(), 4u);
    EXPECT_EQ(h.written.back().items.at(0).imageFile, shot.fileURL);
    // Three scrubbed copies of the photo were asked for and three entries exist. The overtaken one
    // was still made, and the screenshot added none.
    EXPECT_EQ(std::distance(fs::directory_iterator(h.directories.caches / "Scrubbed"), {}), 3);
    // True marks a file found to carry metadata, false one that was looked at and had none. at()
    // throws for a file that was never checked, so both lines also prove the check took place.
    EXPECT_TRUE(h.hub->privacy().metadataChecked.at(photo.fileURL.string()));
    EXPECT_FALSE(h.hub->privacy().metadataChecked.at(shot.fileURL.string()));
}

// Covers the HEIC format, then the failure case, where handing out the original would be worse
// than handing out nothing.
TEST(LanternActions, APhonesHEICPhotoLeavesWithoutItsPositionAndAPhotoThatCannotBeCleanedDoesNotLeave) {
    ActionsHub h;
    h.settings->setScrubMetadata(true);
    h.start();
    const fs::path file = h.folder / "Incoming" / "IMG_0417.HEIC";
    fs::create_directories(file.parent_path());
    QImage picture(48, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    fixtures::writeHeicPhoto(file, picture);
    // Makes sure the fixture really carries a position; without it, the missing tags below would
    // prove nothing.
    ASSERT_TRUE(fixtures::exiftoolTags(file).contains("GPSLatitude"));
    const Lantern photo = h.hangFile(file);

    h.hub->copyLantern(photo);
    ASSERT_TRUE(serveUntil([&] { return h.written.size() == 1; }));
    const PasteboardItem& item = h.written.back().items.at(0);
    ASSERT_TRUE(item.imageFile && item.fileURL);
    EXPECT_EQ(item.imageFile->parent_path().parent_path(), h.directories.caches / "Scrubbed");
    // The picture and the file link both lead to the clean copy, which another reader finds clean too.
    for (const fs::path& handed : {*item.imageFile, *item.fileURL}) {
        const auto tags = fixtures::exiftoolTags(handed);
        // The date taken survives: scrubbing removes chosen tags, not the whole block.
        EXPECT_TRUE(tags.contains("DateTimeOriginal")) << handed;
        for (const char* gone : {"GPSLatitude", "GPSLongitude", "Make", "Model", "LensModel"})
            EXPECT_FALSE(tags.contains(gone)) << gone << " in " << handed;
    }

    // Where no clean copy can be made, nothing leaves, and the person is told.
    const Lantern jpeg = h.hangPhoto("Photo.jpg");
    // Puts a plain file where the folder belongs, so no directory for a clean copy can be created
    // inside it.
    fs::remove_all(h.directories.caches / "Scrubbed");
    std::ofstream(h.directories.caches / "Scrubbed") << "in the way";
    h.hub->copyLantern(jpeg);
    ASSERT_TRUE(serveUntil([&] { return !h.alerts.empty(); }));
    EXPECT_EQ(h.written.size(), 1u) << "the original with its position was not handed out instead";
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_NE(h.alerts.front().find("Photo.jpg"), std::string::npos) << h.alerts.front();
    // The one confirmation is the HEIC photo's; the failed copy must not claim success on its
    // card.
    EXPECT_EQ(h.copiedHUDs(), 1u);
}

// Each action is tried once where it works and once where it is refused, and a refusal must leave
// the lantern as it was and tell the user.
TEST(LanternActions, SaveToDesktopPinAndTrashChangeOnlyWhatTheyShould) {
    ActionsHub h;
    h.start();
    const Lantern shot = h.hang("Shot.png");
    h.hub->saveToDesktop(shot);
    // Saving twice must not overwrite: the second file becomes "Shot 2.png" beside the first.
    h.hub->saveToDesktop(shot);
    EXPECT_TRUE(fs::exists(h.desktop / "Shot.png"));
    EXPECT_TRUE(fs::exists(h.desktop / "Shot 2.png"));
    EXPECT_TRUE(fs::exists(shot.fileURL));
    EXPECT_TRUE(h.alerts.empty());

    // A plain file in place of the Desktop folder makes the save fail.
    fs::remove_all(h.desktop);
    std::ofstream(h.desktop) << "a file where the Desktop should be";
    h.hub->saveToDesktop(shot);
    EXPECT_EQ(h.alerts, (std::vector<std::string>{"The image could not be saved to the Desktop."}));

    std::vector<Lantern> hung;
    // Hangs one more than the limit: indexes 0 to 19 take the 20 places, and index 20 is the one
    // refused.
    for (int i = 0; i < 21; ++i) hung.push_back(h.hang("pin" + std::to_string(i) + ".png"));
    for (int i = 0; i < 20; ++i) h.hub->togglePin(hung[i]);
    h.hub->togglePin(hung[20]);
    EXPECT_EQ(h.alerts.back(), "You can pin up to 20 lanterns. Unpin one first.");
    EXPECT_FALSE(h.store->lantern(hung[20].id)->isPinned());
    EXPECT_TRUE(h.store->lantern(hung[19].id)->isPinned());

    // Read before the call, so that the wait below cannot miss an update applied right away.
    const std::size_t applied = h.hub->appliedUpdates();
    h.hub->trash({shot.id});
    ASSERT_TRUE(serveUntil([&] { return h.hub->appliedUpdates() > applied; }));
    EXPECT_FALSE(h.store->lantern(shot.id));
    EXPECT_TRUE(fs::exists(h.folder / "Trash" / "Shot.png"));
    // Earlier refusals already left alerts, so the next one is measured against this count.
    const std::size_t alerts = h.alerts.size();
    // A Trash that cannot take the file refuses it; the lantern stays.
    const Lantern kept = h.hang("Kept.png");
    fs::remove_all(h.folder / "Trash");
    std::ofstream(h.folder / "Trash") << "no folder";
    h.hub->trash({kept.id});
    // Checked at once, without waiting: the refused lantern is not taken down and then put back.
    EXPECT_TRUE(h.store->lantern(kept.id));
    EXPECT_EQ(h.alerts.size(), alerts + 1);
    EXPECT_EQ(h.alerts.back(), "The system refused to move the file to the Trash.");
}

// Exports the same two lanterns four times: cancelled, written, written again beside the first,
// and failed.
TEST(LanternActions, AClusterReportIsWrittenShownAndNeverLeftHalfDone) {
    ActionsHub h;
    h.start();
    const Lantern shot = h.hang("Shot.png");
    const Lantern clip = h.hangRecording("Clip.MP4");
    const fs::path target = h.folder / "Reports";
    fs::create_directories(target);

    // No folder has been chosen yet, which counts as cancelling the dialog.
    h.hub->exportReport({shot, clip});
    EXPECT_TRUE(h.revealed.empty()) << "cancelled: nothing happens";
    h.nextChoice = target;
    h.hub->exportReport({shot, clip});
    ASSERT_TRUE(serveUntil([&] { return h.revealed.size() == 1; }));
    const fs::path report = h.revealed.back().parent_path();
    EXPECT_EQ(h.revealed.back().filename(), "report.md");
    EXPECT_TRUE(report.filename().string().starts_with("Orvane Report "));
    // Files are named by their place in the report, with the extension in lower case: Clip.MP4,
    // second in the list, becomes 02.mp4.
    EXPECT_TRUE(fs::exists(report / "01.png") && fs::exists(report / "02.mp4"));
    const std::string markdown = TemporaryFolder::read(report / "report.md");
    // A picture is embedded, while a recording only gets a link.
    EXPECT_NE(markdown.find("![01](01.png)"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find("[02.mp4](02.mp4)"), std::string::npos) << markdown;

    // The name is taken by the first report, so this one gets " 2" at its end and the first stays
    // untouched.
    h.hub->exportReport({shot, clip});
    ASSERT_TRUE(serveUntil([&] { return h.revealed.size() == 2; }));
    EXPECT_EQ(h.revealed.back().parent_path().filename().string(), report.filename().string() + " 2");

    // With the recording's file gone the report cannot be completed. The two folders counted below
    // are the earlier reports, so the partial third one was removed.
    fs::remove(clip.fileURL);
    h.hub->exportReport({shot, clip});
    ASSERT_TRUE(serveUntil([&] { return !h.alerts.empty(); }));
    EXPECT_EQ(h.alerts, (std::vector<std::string>{"The report could not be written."}));
    EXPECT_EQ(std::distance(fs::directory_iterator(target), {}), 2) << "the failed report's folder is gone";
}

TEST(LanternActions, HideAndCopyPutsThePictureWithItsSecretCoveredWhereTheSettingsLookForOne) {
    ActionsHub h;
    // Set before the analysis is looked at: the e-mail address counts as a secret only because
    // this kind is listed.
    h.settings->setSensitiveKinds({"email"});
    h.settings->setRedactionStyle("black");
    h.start();
    const Lantern mail = h.hang("Mail.png"); // 40 x 30, dark cyan
    // The address fills the upper half (boxes run upward from the bottom-left).
    h.analysisIndex->save({mail.id, {{"write to anna@example.org", Rect{0, 0.5, 1, 0.5}}}, {}, {}, Date{0}});
    const auto pill = h.hub->extraAction(mail);
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->label, "Hide & copy");
    QMenu menu;
    h.hub->addCopyItems(menu, mail);
    QAction* entry = nullptr;
    // In a Qt menu text "&&" stands for one visible ampersand, while the pill's label carries a
    // single one.
    for (QAction* action : menu.actions())
        if (action->text() == "Hide && Copy") entry = action;
    ASSERT_NE(entry, nullptr);

    QClipboard* clipboard = QGuiApplication::clipboard();
    // A known text to start from, so the wait below can only end through the new picture.
    clipboard->setText("before");
    pill->action();
    // The picture reaches Qt's clipboard after the action has returned, so the clipboard itself is
    // polled here, not the recorded writes.
    ASSERT_TRUE(serveUntil([&] { return clipboard->mimeData()->hasFormat("image/png"); }));
    const QMimeData* copied = clipboard->mimeData();
    EXPECT_TRUE(copied->hasFormat(ClipboardWatcher::ownPasteboardType));
    EXPECT_FALSE(copied->hasUrls()) << "the file itself, uncovered, never goes with it";
    const QImage pasted = QImage::fromData(copied->data("image/png"), "PNG");
    ASSERT_EQ(pasted.size(), QSize(40, 30));
    EXPECT_EQ(pasted.pixelColor(20, 5), QColor(Qt::black));
    EXPECT_EQ(pasted.pixelColor(20, 25), QColor(Qt::darkCyan));
    EXPECT_EQ(h.copiedHUDs(), 1u);

    // The menu's entry does the same; a lantern whose picture cannot be read leaves the clipboard be.
    clipboard->setText("before");
    // The analysis still names a secret, so the entry goes ahead and fails only when it has to
    // read the picture.
    fs::remove(mail.fileURL);
    entry->trigger();
    ASSERT_TRUE(serveUntil([&] { return !h.errors.empty(); }));
    EXPECT_EQ(h.errors.back(), "Hide & copy could not render Mail.png");
    EXPECT_EQ(clipboard->text(), "before");
    EXPECT_EQ(h.copiedHUDs(), 1u);

    // Looking for nothing, there is nothing to hide: the address is only an address again.
    h.settings->setSensitiveKinds({});
    EXPECT_EQ(h.hub->extraAction(mail)->label, "Write e-mail");
    QMenu plain;
    h.hub->addCopyItems(plain, mail);
    for (QAction* action : plain.actions()) EXPECT_NE(action->text(), "Hide && Copy");
}

// One lantern for each outcome: a link to open, a code to copy, and two with nothing to offer.
TEST(LanternActions, TheExtraPillCopiesCodesAndOpensOnlyWebAndMailAddresses) {
    ActionsHub h;
    // Looking for no sensitive kind, the texts' addresses and codes decide the pill.
    h.settings->setSensitiveKinds({});
    h.start();
    const Lantern link = h.hang("Link.png");
    const Lantern code = h.hang("Code.png");
    const Lantern phone = h.hang("Phone.png");
    const Lantern plain = h.hang("Plain.png");
    // Holds a web address and a mail address; the web address decides the pill.
    h.analyze(link, {"docs at https://example.org/guide", "mail anna@example.org"});
    h.analyze(code, {}, {"javascript:alert(1)"});
    h.analyze(phone, {"call +49 30 1234567"});

    const auto open = h.hub->extraAction(link);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->label, "Open link");
    open->action();
    EXPECT_EQ(h.opened, (std::vector<std::string>{"https://example.org/guide"}));

    const auto copy = h.hub->extraAction(code);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->label, "Copy code");
    copy->action();
    EXPECT_EQ(h.written.back().text, "javascript:alert(1)");
    EXPECT_EQ(h.surface->calls.back(), "copied " + code.id.description());
    EXPECT_EQ(h.opened.size(), 1u) << "a payload of another scheme is never opened";

    EXPECT_FALSE(h.hub->extraAction(phone)) << "a phone number has no safe door here";
    // This lookup matters beyond its result: the hub now remembers that the lantern has no label,
    // which the next step relies on.
    EXPECT_FALSE(h.hub->extraActionLabel(plain));

    // The label is kept until the lantern's analysis arrives again.
    h.analyze(plain, {"https://example.org"});
    // The index already holds an address, but the remembered empty answer still stands. Whoever
    // changes an analysis has to have the label forgotten, or the card keeps showing the old one.
    EXPECT_FALSE(h.hub->extraActionLabel(plain));
    h.hub->forgetExtraActionLabels(plain.id);
    EXPECT_EQ(h.hub->extraActionLabel(plain), "Open link");

    // Option-click: the recognised text, as the settings join it; without lines, the image and file.
    h.settings->setJoinRecognizedLines(true);
    h.hub->copyText(link);
    // The two recognised lines come out as one, joined by a space.
    EXPECT_EQ(h.written.back().text, "docs at https://example.org/guide mail anna@example.org");
    h.hub->copyText(h.hang("Empty.png"));
    EXPECT_EQ(h.written.back().items.size(), 1u);
}

// Goes through the outcomes a drag can report and checks, for each, which lanterns stay lit, move
// to the basket or disappear.
TEST(LanternActions, TheEndOfADragDecidesWhatLeavesTheStrip) {
    ActionsHub h;
    h.start();
    const Lantern moved = h.hang("Moved.png");
    const Lantern kept = h.hang("Kept.png");
    const Lantern pinned = h.hang("Pinned.png");
    h.hub->togglePin(pinned);
    const QPoint outside(-5000, -5000);

    // A cancelled drag changes nothing, nor does a drop while taking down after a drop is switched
    // off.
    h.hub->finishDrag({moved.id, kept.id}, AppController::DragOutcome::cancelled, outside);
    h.hub->finishDrag({kept.id, pinned.id}, AppController::DragOutcome::dropped, outside);
    EXPECT_EQ(h.store->lantern(kept.id)->state, LanternState::lit) << "the setting is off";

    fs::rename(moved.fileURL, h.folder / "Moved away.png"); // what the receiver did
    h.hub->finishDrag({moved.id, kept.id}, AppController::DragOutcome::moved, outside);
    // Right after the call the lantern is still there, because the receiver may not have moved the
    // file yet. It goes once its file is found missing, which is why the other lantern of the same
    // drag stays.
    EXPECT_TRUE(h.store->lantern(moved.id)) << "a moved lantern waits for the receiver";
    EXPECT_TRUE(serveUntil([&] { return !h.store->lantern(moved.id); }));
    EXPECT_TRUE(h.store->lantern(kept.id)) << "a lantern whose file is still there stays";

    h.settings->setTakeDownAfterDrop(true);
    // With the setting on, the unpinned lantern goes to the basket, while the pin keeps the other
    // one lit.
    h.hub->finishDrag({kept.id, pinned.id}, AppController::DragOutcome::dropped, outside);
    EXPECT_EQ(h.store->lantern(kept.id)->state, LanternState::basket);
    EXPECT_EQ(h.store->lantern(pinned.id)->state, LanternState::lit);

    // A pin holds against a drop but not against the Trash, where the file goes too.
    h.hub->finishDrag({pinned.id}, AppController::DragOutcome::trashed, outside);
    EXPECT_FALSE(h.store->lantern(pinned.id));
    EXPECT_TRUE(fs::exists(h.folder / "Trash" / "Pinned.png"));

    // A smart drop's copy takes the title's name with the plan's extension.
    EXPECT_EQ(h.hub->dropFileName(kept, ExportPlan{ExportPlan::Format::jpeg(0.8), std::nullopt, false, {}}), "Kept.jpg");
}

// Asks three times: declined, accepted with encrypted storage, and accepted with storage in memory
// only.
TEST(LanternActions, TheCopiedTextHistoryIsClearedOnlyAfterTheUserSaysSo) {
    ActionsHub h;
    h.start();
    h.clips->add("first", std::nullopt, std::nullopt, false);
    h.hub->confirmClearClipboardHistory();
    EXPECT_EQ(h.asked, (std::vector<std::string>{"Clear the clipboard history? / Clear"}));
    EXPECT_EQ(h.clips->items().size(), 1u) << "cancelled";

    h.answer = true;
    h.settings->setClipboardStorage(ClipboardStorage::encrypted);
    h.hub->confirmClearClipboardHistory();
    EXPECT_TRUE(h.clips->items().empty());
    EXPECT_EQ(h.storedTextsDeleted, 0) << "the store's own repository is the table";

    h.settings->setClipboardStorage(ClipboardStorage::memory);
    // The list is empty by now, yet the deletion still runs: it concerns texts on disk, not the
    // ones shown.
    h.hub->confirmClearClipboardHistory();
    EXPECT_EQ(h.storedTextsDeleted, 1) << "texts kept on disk before the switch to memory go too";
}

TEST(LanternActions, ASharedPhotoIsScrubbedWhenChosenOnceUntilItChangesAndTheCopyGoesAfterAnHour) {
    ActionsHub h;
    h.start();
    h.settings->setScrubMetadata(true);
    const Lantern photo = h.hangPhoto("Photo.jpg");
    const fs::path scrubbed = h.directories.caches / "Scrubbed";
    // Keeps every menu alive to the end of the test, since the returned action and its submenu are
    // used after share() has returned.
    std::vector<std::unique_ptr<QMenu>> menus;
    const auto share = [&] {
        QMenu& menu = *menus.emplace_back(std::make_unique<QMenu>());
        QAction* item = h.hub->share().menuItem(menu, {photo});
        EXPECT_TRUE(item && item->menu());
        return item;
    };
    // The folder may not exist yet, and iterating over a missing one throws, so that case counts
    // as zero.
    const auto count = [&] { return fs::exists(scrubbed) ? std::distance(fs::directory_iterator(scrubbed), {}) : 0; };
    // Compares files by identity, as each share has a path of its own even when two lead to the
    // same copy. A file that cannot be read gives 0.
    const auto inode = [](const std::string& file) {
        struct stat info {};
        return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    // Returns the first file found, which is unambiguous only while count() is 1.
    const auto scrubbedCopy = [&] {
        for (const auto& entry : fs::recursive_directory_iterator(scrubbed))
            if (entry.is_regular_file()) return entry.path().string();
        return std::string();
    };
    share();
    share();
    EXPECT_EQ(count(), 0) << "opening the menu writes nothing";
    // The first entry of the submenu sends mail. No wait follows, so the photo is scrubbed within
    // the trigger itself, unlike on a copy.
    share()->menu()->actions().front()->trigger();
    share()->menu()->actions().front()->trigger();
    ASSERT_EQ(h.mailed.size(), 2u);
    EXPECT_EQ(h.mailed[0].at(0), "--attach");
    // Each share hands over a link of its own in the sharing folder, both to the one scrubbed copy.
    EXPECT_EQ(fs::path(h.mailed[0].at(1)).parent_path().parent_path(), h.directories.caches / "Sharing");
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(inode(h.mailed[0].at(1)), inode(scrubbedCopy()));
    EXPECT_EQ(inode(h.mailed[1].at(1)), inode(scrubbedCopy()));

    // One second more than an hour. The third share makes a new copy and the old one is removed,
    // so the count stays at one.
    h.clock->advance(3601);
    share()->menu()->actions().front()->trigger();
    ASSERT_EQ(h.mailed.size(), 3u);
    EXPECT_EQ(count(), 1);
    EXPECT_NE(inode(scrubbedCopy()), inode(h.mailed[0].at(1))) << "the hour-old copy went";
    EXPECT_EQ(inode(h.mailed[2].at(1)), inode(scrubbedCopy()));
}

// Moves the pointer from lantern to lantern and checks both what the preview says is playing and
// whether the card has a video layer.
TEST(LanternActions, ARecordingPlaysInItsCardUnlessSealedAndStopsWhenThePointerLeavesEveryLantern) {
    chooseMediaBackend();
    orvane::test::SharedMotionPreferences motion;
    ActionsHub world;
    auto& hub = world.start();
    const Lantern clip = world.hangRecording("Clip.mp4"), secret = world.hangRecording("Secret.mp4");
    const Lantern shot = world.hang("shot.png");
    world.store->markPrivate({secret.id}, true);
    // The store is marked first and the hub learns of it later; hovering earlier could still meet
    // a recording that looks unsealed.
    ASSERT_TRUE(serveUntil([&] { return hub.lantern(secret.id) && hub.lantern(secret.id)->isPrivate(); }));
    const auto card = LanternLayer::make(world.surface->lastVisuals.front(), StripMetrics{}, true, std::nullopt, 1);
    // The surface only borrows the card, which this test owns.
    world.surface->card = card.get();
    const VideoHoverPreview& preview = hub.windows().videoPreview();

    struct Step {
        std::optional<LanternID> hovered;
        std::optional<LanternID> playing;
        const char* what;
    };
    const std::vector<Step> steps{
        {clip.id, clip.id, "a clear recording plays"},
        {shot.id, std::nullopt, "an image stops it"},
        {clip.id, clip.id, "back on the recording"},
        {std::nullopt, std::nullopt, "leaving every lantern stops it"},
        {secret.id, std::nullopt, "a sealed recording never plays"},
    };
    // The order counts: each step starts from the state the last one left, so the two stops are
    // tested against a recording that is really playing.
    for (const Step& step : steps) {
        hub.hoverChanged(step.hovered);
        EXPECT_EQ(preview.current(), step.playing) << step.what;
        EXPECT_EQ(card->image()->sublayers().size(), step.playing ? 1u : 0u) << step.what;
    }

    // Veiled is not sealed: a veil covers the card but lets it play, while a private recording
    // does not start at all.
    world.settings->setVeilOn(true);
    ASSERT_EQ(hub.privacyLock().veilLevel(*hub.lantern(clip.id)), VeilLevel::veiled);
    hub.hoverChanged(clip.id);
    EXPECT_EQ(preview.current(), clip.id) << "a veiled recording plays inside its veiled card";
    // Stops the preview while the card still exists; as a later local, the card is destroyed
    // before the hub.
    hub.hoverChanged(std::nullopt);
}
