/*
 * Follows hung captures out of the hub through the paste queue and through a drag, and checks what
 * each hands over. The fixture hangs the captures and turns the queue's callback into a plain
 * return value by serving the event loop. The cases then vary the lock, the smart drop setting and
 * the metadata scrubbing, and compare the payloads, the clipboard and the files that result.
 * Settings that have to hold from the start are given before the captures are hung.
 */
#include "Orvane/PasteQueue/PasteQueueFeature.h"

#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/SmartDrop/SmartDrop.h"
#include "Orvane/Strip/StripView.h"

#include "Orvane/Hub/HubFixture.h"
#include "OrvaneSystem/Imaging/PhonePhoto.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

struct QueueHub : Hub {
    using Hub::Hub;
    // Returns once the hub holds as many lanterns as there are names, which expects a hub that
    // starts with none. An empty list is met at once and gives a started hub with nothing hung.
    AppController& startWith(const std::vector<std::string>& names) {
        auto& controller = started();
        for (const auto& name : names) controller.hangCapture(capture(name));
        serveUntil([&] { return controller.lanterns().size() == names.size(); });
        return controller;
    }
    std::optional<PastePayload> payload(const PasteQueueItem& item) {
        std::optional<PastePayload> made;
        // Kept apart from the result, because an empty payload is an answer too and has to end the
        // wait.
        bool done = false;
        hub->pasteQueue()->payload(item, [&](std::optional<PastePayload> payload) {
            made = std::move(payload);
            done = true;
        });
        serveUntil([&] { return done; });
        return made;
    }
};

} // namespace

TEST(PasteAndDrop, ALanternsPayloadIsItsFileAndPictureAndTheLockSealsItAndStopsTheQueue) {
    QueueHub h("appLockEnabled=true\n");
    h.pictureSizes = {{"one.png", {40, 30}}, {"two.png", {40, 30}}};
    auto& hub = h.startWith({"one.png", "two.png"});
    // The lock is on from the start, so the first payload is asked for before the owner has been
    // checked; the same lantern gives its payload after the unlock.
    ASSERT_TRUE(hub.privacyLock().isLocked());
    const Lantern one = named(hub.lanterns(), "one.png");
    EXPECT_FALSE(h.payload(PasteQueueItem::lantern(one.id))) << "sealed: nothing of it leaves";

    hub.authenticate();
    h.answerOwner(true);
    ASSERT_FALSE(hub.privacyLock().isLocked());
    const auto payload = h.payload(PasteQueueItem::lantern(one.id));
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->detail, "one");
    EXPECT_EQ(payload->entries.front().type, "image/png");
    EXPECT_TRUE(payload->image);
    // An id that no lantern has gives an empty payload, as a sealed one does.
    EXPECT_FALSE(h.payload(PasteQueueItem::lantern(LanternID::make())));

    // A picture an earlier case left on the clipboard would pass for the queue's own item.
    QGuiApplication::clipboard()->clear();
    hub.pasteQueue()->pasteInSequence(hub.lanterns());
    ASSERT_TRUE(serveUntil([] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->formats().contains("image/png");
    }));
    ASSERT_TRUE(hub.pasteQueue()->queue());
    hub.privacyLock().lock(LockTrigger::of(LockTrigger::Kind::manual));
    ASSERT_TRUE(hub.privacyLock().isLocked());
    // Checked without serving the loop in between, so the queue has to be gone by the time lock()
    // returns.
    EXPECT_FALSE(hub.pasteQueue()->queue());
    // The item left on the clipboard is withheld while its capture is sealed.
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->data("image/png").isEmpty());
}

TEST(PasteAndDrop, OnlyImagesThatNeedItBecomeSmartItemsAndShiftKeepsThePlainFile) {
    QueueHub h("textRecognitionEnabled=false\n");
    // With scrubbing and text recognition both off, the smart drop setting is the only thing that
    // differs between the refusal and the acceptance below.
    h.settings->setScrubMetadata(false);
    auto& hub = h.startWith({"one.png"});
    const Lantern one = named(hub.lanterns(), "one.png");
    // The last argument is Shift held down: no smart item is made, even for a lantern that is
    // hung.
    EXPECT_FALSE(hub.prepareSmartDrop(one.id, one.fileURL, true));
    // The file is real but the id belongs to no lantern, so nothing is prepared.
    EXPECT_FALSE(hub.prepareSmartDrop(LanternID::make(), one.fileURL, false));
    h.settings->setSmartDropEnabled(false);
    EXPECT_FALSE(hub.prepareSmartDrop(one.id, one.fileURL, false)) << "nothing to convert, hide or scrub";
    // None of the three refusals may leave a smart item behind.
    EXPECT_FALSE(hub.hasSmartDrop());
    h.settings->setSmartDropEnabled(true);
    EXPECT_TRUE(hub.prepareSmartDrop(one.id, one.fileURL, false));
    EXPECT_TRUE(hub.hasSmartDrop());
    EXPECT_EQ(hub.smartDrop().directory(), h.directories.caches / "Drops");

    // No application under the pointer here: the smart item answers with the plain file.
    std::unique_ptr<QMimeData> data(hub.dragData({one.id, LanternID::make()}, false));
    EXPECT_EQ(data->urls(), QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(one.fileURL.string()))});
    hub.finishDrag({one.id}, AppController::DragOutcome::cancelled, QPoint());
}

TEST(PasteAndDrop, ACopiedTextsMenuAddsItToThePasteQueue) {
    QueueHub h;
    auto& hub = h.startWith({"one.png", "two.png"});
    const ClipText text = ClipText::make(Uuid::random(), "queued words", std::nullopt, Date::fromSeconds(0),
                                         std::nullopt, std::nullopt, false);
    // The queue starts with the two lanterns, so the text added from the menu makes the third
    // item.
    hub.pasteQueue()->pasteInSequence(hub.lanterns());
    ASSERT_TRUE(hub.pasteQueue()->queue());
    StripView view;
    const auto menu = hub.clipTextMenu(view, text);
    ASSERT_TRUE(menu);
    const auto actions = menu->actions();
    const auto add = std::ranges::find(actions, QStringLiteral("Add to Paste Queue"), &QAction::text);
    ASSERT_NE(add, actions.end());
    EXPECT_TRUE((*std::next(add))->isSeparator()) << "the queue's entry closes the first group";
    (*add)->trigger();
    EXPECT_EQ(hub.pasteQueue()->queue()->items().size(), 3u);
}

TEST(PasteAndDrop, APhotoInThePasteQueueGoesAsItsScrubbedCopyWhileScrubbingIsOn) {
    QueueHub h("textRecognitionEnabled=false\n");
    h.settings->setScrubMetadata(true);
    auto& hub = h.startWith({});
    // A HEIC photo, whose fixture writes the tags that the checks at the end look for.
    const fs::path file = h.folder / "Incoming" / "IMG_0417.HEIC";
    fs::create_directories(file.parent_path());
    QImage picture(48, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    fixtures::writeHeicPhoto(file, picture);
    ASSERT_TRUE(hub.hangCapture({file, LanternSource::screenshotFolder, CaptureOrigin::unknown(), LanternKind::image, std::nullopt}));
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 1; }));

    const auto payload = h.payload(PasteQueueItem::lantern(hub.lanterns().front().id));
    ASSERT_TRUE(payload);
    const auto link = std::ranges::find(payload->entries, std::string("text/uri-list"), &PastePayload::Entry::type);
    ASSERT_NE(link, payload->entries.end());
    // A text/uri-list line ends in a line break and has its path percent-encoded, so it is trimmed
    // and decoded before it is used as a path.
    const fs::path pasted = QUrl::fromEncoded(link->data.trimmed()).toLocalFile().toStdString();
    // The copy lies one folder below Scrubbed, hence the parent taken twice; a link to the
    // original in Incoming would fail here.
    EXPECT_EQ(pasted.parent_path().parent_path(), h.directories.caches / "Scrubbed");
    const auto heic = std::ranges::find(payload->entries, std::string("image/heif"), &PastePayload::Entry::type);
    ASSERT_NE(heic, payload->entries.end()) << "the photo's own type goes first";
    // The bytes are written to a file of their own, because the tags are read from files.
    const fs::path bytes = h.folder / "pasted.heic";
    std::ofstream(bytes, std::ios::binary).write(heic->data.constData(), heic->data.size());
    // A paste may take either the linked file or the bytes themselves, so both have to be
    // scrubbed.
    for (const fs::path& handed : {pasted, bytes}) {
        const auto tags = fixtures::exiftoolTags(handed);
        // The date taken survives the scrubbing. Finding it also shows that the tags could be
        // read, so the missing position and model are not just an empty answer.
        EXPECT_TRUE(tags.contains("DateTimeOriginal")) << handed;
        EXPECT_FALSE(tags.contains("GPSLatitude")) << handed;
        EXPECT_FALSE(tags.contains("Model")) << handed;
    }
}
