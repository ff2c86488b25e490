/*
 * Checks what a drag of lanterns hands to the program it is dropped on, both on the mime data
 * alone and through a running hub. The data names its formats at once but runs its producers,
 * which make the files, when a drop first asks for content. The hub chooses the lanterns that may
 * go and the file that stands for each. Later tests cover a single picture given as PNG bytes, and
 * the hand-over through the desktop's document portal on a bus started for the test.
 */
#include "Orvane/Hub/LanternDragData.h"

#include "Orvane/Hub/HubFixture.h"
#include "OrvaneSystem/Desktop/FileTransferPortal.h"
#include "Support/ScratchFolder.h"
#include "Support/SessionBus.h"

#include <QBuffer>
#include <QDBusMessage>
#include <QFile>
#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

// Asking for the formats leaves the count at 0. The first call to urls() runs both producers, and
// the one that yields no file drops out of the list. The count is still 2 after data(), so the
// second question is answered from the files already made, with the space written as %20 and the
// line ended by CRLF.
TEST(DragOut, TheFilesAreMadeOnlyWhenTheDropAsksAndOnlyOnce) {
    ensureApplication();
    int made = 0;
    LanternDragData data({[&]() -> std::optional<fs::path> { ++made; return fs::path("/tmp/a b.png"); },
                          [&]() -> std::optional<fs::path> { ++made; return std::nullopt; }});
    EXPECT_TRUE(data.hasFormat("text/uri-list"));
    EXPECT_TRUE(data.hasUrls());
    EXPECT_EQ(data.formats(), QStringList{"text/uri-list"});
    EXPECT_EQ(made, 0);
    EXPECT_EQ(data.urls(), QList<QUrl>{QUrl::fromLocalFile("/tmp/a b.png")});
    EXPECT_EQ(data.data("text/uri-list"), QByteArray("file:///tmp/a%20b.png\r\n"));
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(data.hasFormat("image/png"));
}

// A sealed lantern or an unknown ID is left out without spoiling the drag for the others. When
// nothing remains to drag, dragData gives null and the strip does not enter its dragging state.
TEST(DragOut, ASealedLanternStaysBehindAndAnOpenOneGoesAsItsFile) {
    Hub world("textRecognitionEnabled=false\nscrubMetadata=false\n");
    world.started();
    const auto open = world.hub->hangCapture(world.capture("open.png"));
    const auto sealed = world.hub->hangCapture(world.capture("sealed.png"));
    world.store->markPrivate({sealed->id}, true);
    // The drag data must not be built before the hub itself shows both lanterns and the private
    // mark, which was set in the store.
    ASSERT_TRUE(serveUntil([&] { return world.hub->lanterns().size() == 2 && world.hub->lantern(sealed->id)->isPrivate(); }));
    EXPECT_EQ(world.hub->dragData({LanternID::make()}, false), nullptr) << "no lantern, no drag";
    EXPECT_FALSE(world.hub->stripOverlay().isDraggingLanterns());
    std::unique_ptr<QMimeData> data(world.hub->dragData({open->id, sealed->id, LanternID::make()}, false));
    EXPECT_TRUE(world.hub->stripOverlay().isDraggingLanterns());
    EXPECT_EQ(data->urls(), QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(world.hub->lantern(open->id)->fileURL.string()))});
}

// Runs several drags of one capture in turn. Each is closed with finishDrag before the next
// begins, and the file is damaged halfway, so the order of the blocks matters.
TEST(DragOut, SmartDropDecidesAnImageAtTheDropShiftHandsOverTheChosenLookAndOneSealedMeanwhileStaysBehind) {
    Hub world("textRecognitionEnabled=false\nscrubMetadata=false\n");
    world.settings->setSmartDropEnabled(true);
    world.started();
    const auto shot = world.hub->hangCapture(world.capture("shot.png"));
    ASSERT_TRUE(serveUntil([&] { return world.hub->lanterns().size() == 1; }));

    // Shift hands over the capture drawn in the brand kit's chosen look, and only the look's file.
    std::unique_ptr<QMimeData> shifted(world.hub->dragData({shot->id}, true));
    EXPECT_FALSE(world.hub->hasSmartDrop());
    const fs::path beautified = world.directories.caches / "Beautified" / "shot (beautified).png";
    EXPECT_EQ(shifted->urls(), QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(beautified.string()))});
    // Checked after urls(), since the look's file is made by that question.
    EXPECT_TRUE(fs::exists(beautified));
    world.hub->finishDrag({shot->id}, AppController::DragOutcome::cancelled, QPoint());

    // A picture that cannot be read goes as the capture's own file.
    fs::resize_file(shot->fileURL, 10);
    std::unique_ptr<QMimeData> broken(world.hub->dragData({shot->id}, true));
    EXPECT_EQ(broken->urls(), QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(shot->fileURL.string()))});
    world.hub->finishDrag({shot->id}, AppController::DragOutcome::cancelled, QPoint());

    std::unique_ptr<QMimeData> smart(world.hub->dragData({shot->id}, false));
    EXPECT_TRUE(world.hub->hasSmartDrop());
    // Sealed after the drag data exists but before its first urls() call, so the producer has to
    // look at the lantern's state at the drop and not at the start of the drag.
    world.store->markPrivate({shot->id}, true);
    ASSERT_TRUE(serveUntil([&] { return world.hub->lantern(shot->id)->isPrivate(); }));
    EXPECT_TRUE(smart->urls().isEmpty()) << "sealed before the drop asked";
    world.hub->finishDrag({shot->id}, AppController::DragOutcome::cancelled, QPoint());
}

namespace {

// Returns the path it was given so that a file can be written and named in one expression. The
// file is closed on return, so its bytes can be read by then.
fs::path writeFile(const fs::path& file, const QByteArray& bytes) {
    QFile out(QString::fromStdString(file.string()));
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    return file;
}

// Encodes a small red picture in memory, so a test can both write the bytes to a file and compare
// them later.
QByteArray pngBytes() {
    QImage image(12, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The path is captured by value, so the producer stays valid after the call and can be copied into
// a table of cases. An empty optional stands for a file that could not be made.
LanternDragData::Producer yields(std::optional<fs::path> file) {
    return [file] { return file; };
}

} // namespace

TEST(DragOut, OnePictureIsOfferedAsPngDataWhicheverFormatTheFileMadeForTheDropHas) {
    ensureApplication();
    ScratchFolder folder;
    const QByteArray png = pngBytes();
    const fs::path shot = writeFile(folder / "shot.png", png);
    // Blue and of another size than the red PNG, so a converted photo cannot be mistaken for it.
    QImage blue(10, 6, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const fs::path photo = folder / "smart copy.jpg";
    blue.save(QString::fromStdString(photo.string()), "JPEG");
    // The length of 15 counts the four escaped bytes, the ten characters after them and the
    // literal's closing null.
    const fs::path broken = writeFile(folder / "broken.jpg", QByteArray("\xff\xd8\xff\xe0 cut short", 15));
    struct Case {
        const char* what;
        std::vector<LanternDragData::Producer> producers;
        // Either the exact bytes wanted or the marker "as PNG". Bytes encoded anew are not known
        // beforehand, so the loop checks the marked case by its signature and colour instead.
        QByteArray expected;
    };
    const std::vector<Case> cases{
        {"a PNG goes as its bytes", {yields(shot)}, png},
        {"a file written in another type is given as PNG", {yields(photo)}, QByteArray("as PNG")},
        {"a file that does not read gives nothing", {yields(broken)}, {}},
        {"a file that could not be made gives nothing", {yields(std::nullopt)}, {}},
        {"two files are no one picture", {yields(shot), yields(shot)}, {}},
    };
    for (const Case& c : cases) {
        LanternDragData data(c.producers, {.pictureType = "image/png"});
        // The picture type is listed even in the cases that end up empty, because the formats are
        // told before any file is made.
        EXPECT_TRUE(data.formats().contains("image/png")) << c.what;
        EXPECT_TRUE(data.formats().contains("text/uri-list")) << c.what;
        const QByteArray given = data.data("image/png");
        if (c.expected == "as PNG") {
            EXPECT_TRUE(given.startsWith("\x89PNG")) << c.what;
            const QRgb pixel = QImage::fromData(given, "PNG").pixel(3, 3);
            EXPECT_TRUE(qBlue(pixel) > 200 && qRed(pixel) < 50 && qGreen(pixel) < 50) << c.what; // JPEG is near
        } else {
            EXPECT_EQ(given, c.expected) << c.what;
        }
    }
}

TEST(DragOut, TheFilesGoThroughTheDesktopsDocumentPortalWhereItRunsAndTheListAloneWhereItDoesNot) {
    ensureApplication();
    ScratchFolder home;
    SessionBus bus(home);
    ASSERT_TRUE(fs::exists("/usr/libexec/xdg-document-portal")) << "xdg-desktop-portal is not installed";
    // The bus starts the portal when it is first asked, as the user's session does.
    auto connection = QDBusConnection::connectToBus(QString::fromStdString(bus.address()), "orvane-drag-portal");
    FileTransferPortal portal(connection);
    // Whether the portal is there is learned only while events are served, and its process may
    // have to start first, hence the long wait.
    portal.look();
    ASSERT_TRUE(serveUntil([&] { return portal.available(); }, 30000));

    const fs::path first = writeFile(home / "first.png", pngBytes());
    const fs::path second = writeFile(home / "second copy.txt", "plain words");
    int made = 0;
    LanternDragData data({[&]() -> std::optional<fs::path> { ++made; return first; },
                          [&]() -> std::optional<fs::path> { ++made; return second; }},
                         {.portal = &portal});
    EXPECT_TRUE(data.formats().contains(FileTransferPortal::transferType));
    EXPECT_TRUE(data.formats().contains(FileTransferPortal::olderTransferType)) << "GTK 3 asks by this name";
    EXPECT_EQ(made, 0) << "nothing is made or handed before the drop asks";
    // This question makes both files and returns the key of the transfer. The older name must then
    // give the same key without running the producers again.
    const QByteArray key = data.data(FileTransferPortal::transferType);
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(data.data(FileTransferPortal::olderTransferType), key) << "one transfer a drag";
    EXPECT_EQ(made, 2);

    // The target, another program on the bus, takes the files by the key.
    {
        auto target = QDBusConnection::connectToBus(QString::fromStdString(bus.address()), "orvane-drag-target");
        auto ask = QDBusMessage::createMethodCall("org.freedesktop.portal.Documents", "/org/freedesktop/portal/documents",
                                                  "org.freedesktop.portal.FileTransfer", "RetrieveFiles");
        ask << QString::fromUtf8(key) << QVariantMap{};
        const QDBusMessage reply = target.call(ask, QDBus::Block, 10000);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        const QStringList files = reply.arguments().value(0).toStringList();
        ASSERT_EQ(files.size(), 2);
        // The files come back in the order of the producers. Contents are compared and not paths,
        // as the portal may give the target a path of its own.
        for (const auto& [given, original] : {std::pair(files[0], first), std::pair(files[1], second)}) {
            QFile read(given), kept(QString::fromStdString(original.string()));
            ASSERT_TRUE(read.open(QIODevice::ReadOnly)) << given.toStdString();
            kept.open(QIODevice::ReadOnly);
            EXPECT_EQ(read.readAll(), kept.readAll()) << given.toStdString();
        }
        // The portal ended the transfer once the target took it: the key opens nothing again.
        const QDBusMessage again = target.call(ask, QDBus::Block, 10000);
        EXPECT_EQ(again.type(), QDBusMessage::ErrorMessage);
    }
    // Done after the block, when the target's handle is gone, because Qt keeps a connection open
    // while a handle to it remains.
    QDBusConnection::disconnectFromBus("orvane-drag-target");

    // Where no portal answers, the drag offers the list alone.
    FileTransferPortal none(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/orvane-no-bus"), "orvane-no-bus"));
    none.look();
    LanternDragData plain({yields(first)}, {.portal = &none});
    EXPECT_EQ(plain.formats(), QStringList{"text/uri-list"});
    QDBusConnection::disconnectFromBus("orvane-drag-portal");
}
