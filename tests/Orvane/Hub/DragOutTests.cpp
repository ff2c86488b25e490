#include "Orvane/Hub/LanternDragData.h"

#include "Orvane/Hub/HubFixture.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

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

TEST(DragOut, ASealedLanternStaysBehindAndAnOpenOneGoesAsItsFile) {
    Hub world("textRecognitionEnabled=false\nscrubMetadata=false\n");
    world.started();
    const auto open = world.hub->hangCapture(world.capture("open.png"));
    const auto sealed = world.hub->hangCapture(world.capture("sealed.png"));
    world.store->markPrivate({sealed->id}, true);
    ASSERT_TRUE(serveUntil([&] { return world.hub->lanterns().size() == 2 && world.hub->lantern(sealed->id)->isPrivate(); }));
    EXPECT_EQ(world.hub->dragData({LanternID::make()}, false), nullptr) << "no lantern, no drag";
    EXPECT_FALSE(world.hub->stripOverlay().isDraggingLanterns());
    std::unique_ptr<QMimeData> data(world.hub->dragData({open->id, sealed->id, LanternID::make()}, false));
    EXPECT_TRUE(world.hub->stripOverlay().isDraggingLanterns());
    EXPECT_EQ(data->urls(), QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(world.hub->lantern(open->id)->fileURL.string()))});
}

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
    EXPECT_TRUE(fs::exists(beautified));
    world.hub->finishDrag({shot->id}, AppController::DragOutcome::cancelled, QPoint());

    // A picture that cannot be read goes as the capture's own file.
    fs::resize_file(shot->fileURL, 10);
    std::unique_ptr<QMimeData> broken(world.hub->dragData({shot->id}, true));
    EXPECT_EQ(broken->urls(), QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(shot->fileURL.string()))});
    world.hub->finishDrag({shot->id}, AppController::DragOutcome::cancelled, QPoint());

    std::unique_ptr<QMimeData> smart(world.hub->dragData({shot->id}, false));
    EXPECT_TRUE(world.hub->hasSmartDrop());
    world.store->markPrivate({shot->id}, true);
    ASSERT_TRUE(serveUntil([&] { return world.hub->lantern(shot->id)->isPrivate(); }));
    EXPECT_TRUE(smart->urls().isEmpty()) << "sealed before the drop asked";
    world.hub->finishDrag({shot->id}, AppController::DragOutcome::cancelled, QPoint());
}
