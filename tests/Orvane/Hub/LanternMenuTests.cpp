/*
 * Checks the context menu the hub builds for a lantern and the keys it handles for a strip.
 * MenuHub records copies and revealed files, and the tests trigger real menu actions or pass key
 * events straight to the hub, then read those records, the view's selection or the store's effect
 * on the hub. What a command acts on depends on the view's selection, the hovered lantern and
 * whether a lantern is private, so each test sets these first. Changes made in the store reach the
 * hub later and are awaited before a menu is built or a key is sent.
 */
#include "Orvane/Preview/PreviewPanel.h"
#include "Orvane/Strip/HoverZoom.h"
#include "Orvane/Strip/StripView.h"

#include "Orvane/Hub/HubFixture.h"

#include <QKeyEvent>
#include <QMenu>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

struct MenuHub : Hub {
    MenuHub() : Hub("textRecognitionEnabled=false\nscrubMetadata=false\n") {}

    AppController& start() {
        HubServices s = services();
        // Keeps only the number of items, so one entry of 2 means a single copy of two lanterns,
        // not two copies.
        s.writePasteboard = [this](const PasteboardContent& content) { written.push_back(content.items.size()); };
        s.revealFile = [this](const fs::path& file) { revealed.push_back(file); };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }
    // Texts are compared as Qt stores them, so a visible ampersand appears as "&&". Separators
    // become "---", which lets one list check grouping and order as well.
    static std::vector<std::string> titles(const QMenu& menu) {
        std::vector<std::string> out;
        for (const QAction* a : menu.actions()) out.push_back(a->isSeparator() ? "---" : a->text().toStdString());
        return out;
    }
    // Returns the first match, or null if the menu has no such entry.
    static QAction* entry(const QMenu& menu, const std::string& title) {
        for (QAction* a : menu.actions())
            if (a->text().toStdString() == title) return a;
        return nullptr;
    }
    // Calls the handler directly, so no window or focus is needed. The result says whether the key
    // was taken, not whether its work is finished.
    bool key(StripView& view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        return hub->handleStripKey(view, event);
    }

    std::vector<std::size_t> written;
    std::vector<fs::path> revealed;
};

} // namespace

TEST(LanternMenu, TwoSelectedImagesGetOnlyTheEntriesThisBuildCanCarryOutActingOnBoth) {
    MenuHub world;
    world.start();
    const Lantern first = world.hang("a.png");
    const Lantern second = world.hang("b.png");
    StripView view;
    view.setSelection({first.id, second.id});
    const auto menu = world.hub->lanternContextMenu(view, second.id);
    ASSERT_TRUE(menu);
    // The whole list is compared, so an entry added, renamed or moved in the menu has to be
    // changed here too.
    EXPECT_EQ(MenuHub::titles(*menu),
              (std::vector<std::string>{"Copy", "Copy as Image", "Copy as File", "Beautify…", "Beautify && Copy", "Open",
                                        "Preview", "Float on Screen", "Edit Image…", "---", "Show in Folder",
                                        "Save to Desktop", "Share", "---", "Light Again…", "Pin", "Mark as Private",
                                        "Combine 2 Images…", "Compare", "---", "Record Note (hold V)", "Beautify With", "Create Bug Report…",
                                        "Paste in Sequence", "---", "Remove from Strip", "Move to Trash", "---",
                                        "Remove All on the Left", "Remove All on the Right"}))
        << "no Continuity Camera entries";
    MenuHub::entry(*menu, "Copy")->trigger();
    // One write holding both selected images.
    EXPECT_EQ(world.written, std::vector<std::size_t>{2});
    MenuHub::entry(*menu, "Show in Folder")->trigger();
    // Unlike Copy, this acts on the clicked lantern alone, although two are selected.
    EXPECT_EQ(world.revealed, std::vector<fs::path>{second.fileURL});
    // An ID the hub does not know gives no menu at all, not an empty one.
    EXPECT_EQ(world.hub->lanternContextMenu(view, LanternID::make()), nullptr);
}

TEST(LanternMenu, APinnedLanternOffersUnpinAndNoSnoozeAndStripsAndClustersAddTheirEntries) {
    MenuHub world;
    // Set before start(), so the hub finds a strip to offer when it is built.
    world.strips = {Strip{StripID("work"), "Work", 1, {}, std::nullopt}};
    world.start();
    const Lantern first = world.hang("a.png");
    const Lantern second = world.hang("b.png");
    // Pins through the store with a limit of 20, bypassing the hub, hence the wait until the hub
    // sees it.
    world.store->pin(first.id, 20);
    ASSERT_TRUE(serveUntil([&] { return world.hub->lantern(first.id)->isPinned(); }));
    StripView view;
    view.setClusters({{first.id, second.id}});
    const auto menu = world.hub->lanternContextMenu(view, first.id);
    const auto titles = MenuHub::titles(*menu);
    EXPECT_EQ(std::ranges::count(titles, "Light Again…"), 0);
    EXPECT_EQ(std::ranges::count(titles, "Unpin"), 1);
    QAction* move = MenuHub::entry(*menu, "Move to Strip");
    ASSERT_TRUE(move && move->menu());
    EXPECT_EQ(MenuHub::titles(*move->menu()), std::vector<std::string>{"Work"});
    ASSERT_TRUE(MenuHub::entry(*menu, "Export as Report…"));
    // The menu was opened on the first lantern, but it is the second that is noted as standing
    // apart.
    MenuHub::entry(*menu, "Ungroup")->trigger();
    EXPECT_TRUE(world.hub->experience().apart.contains(second.id));
}

// A private lantern offers nothing that would show or hand out its content; the short list is the
// complete menu.
TEST(LanternMenu, ASealedLanternGetsTheShortMenuOpenedWithThePasswordWithoutAFingerprintReader) {
    MenuHub world;
    world.start();
    const Lantern lantern = world.hang("a.png");
    world.store->markPrivate({lantern.id}, true);
    ASSERT_TRUE(serveUntil([&] { return world.hub->lantern(lantern.id)->isPrivate(); }));
    StripView view;
    const auto menu = world.hub->lanternContextMenu(view, lantern.id);
    EXPECT_EQ(MenuHub::titles(*menu), (std::vector<std::string>{"Open with Password…", "Unmark Private", "---",
                                                                "Remove from Strip", "Move to Trash"}));
    MenuHub::entry(*menu, "Open with Password…")->trigger();
    EXPECT_EQ(world.ownerAsked.size(), 1u);
    // The label depends on an answer the hub keeps, so the first menus built after this change may
    // still name the password. The loop builds a new menu on each try until the wording changes.
    world.ownerAvailability = OwnerAuthenticator::Availability::touchID;
    // The owner check is asked again off the main thread: the menu follows once its answer is in.
    EXPECT_TRUE(serveUntil([&] {
        return MenuHub::titles(*world.hub->lanternContextMenu(view, lantern.id)).front() == "Open with Fingerprint";
    }));
}

// One sealed lantern holds back the whole copy, including the open one selected with it.
TEST(LanternMenu, CtrlCOnASelectionHoldingASealedCaptureAsksTheOwnerFirst) {
    MenuHub world;
    world.start();
    const Lantern open = world.hang("a.png");
    const Lantern sealed = world.hang("b.png");
    world.store->markPrivate({sealed.id}, true);
    ASSERT_TRUE(serveUntil([&] { return world.hub->lantern(sealed.id)->isPrivate(); }));
    StripView view;
    view.setSelection({open.id, sealed.id});
    // The key counts as handled although nothing has been copied yet; the copy waits for the
    // owner.
    EXPECT_TRUE(world.key(view, Qt::Key_C, Qt::ControlModifier));
    EXPECT_TRUE(world.written.empty());
    ASSERT_EQ(world.ownerAsked.size(), 1u);
    // Delete leaves the sealed one of a selection where it is.
    EXPECT_EQ(world.hub->actionTargets(view, open.id), std::vector<LanternID>{open.id});
    // Approval completes the copy that was held back, with both lanterns in one write and no
    // second key press.
    world.answerOwner(true);
    EXPECT_EQ(world.written, std::vector<std::size_t>{2});
}

TEST(StripKeys, ArrowsSpaceEscapeBackspaceAndCtrlCDoWhatTheStripsKeysSay) {
    MenuHub world;
    world.start();
    const Lantern first = world.hang("a.png");
    const Lantern second = world.hang("b.png");
    StripView view;
    // Some platforms report arrow keys with the keypad modifier, so it must not stop them from
    // working. With nothing selected, Right picks the first lantern.
    EXPECT_TRUE(world.key(view, Qt::Key_Right, Qt::KeypadModifier));
    EXPECT_EQ(view.selection(), std::unordered_set<LanternID>{first.id});
    EXPECT_TRUE(world.key(view, Qt::Key_Right));
    // Already on the last lantern: the selection stays there and does not wrap round to the first.
    EXPECT_TRUE(world.key(view, Qt::Key_Right));
    EXPECT_EQ(view.selection(), std::unordered_set<LanternID>{second.id});

    EXPECT_TRUE(world.key(view, Qt::Key_Space));
    PreviewPanel* panel = world.hub->previewPanel();
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_EQ(panel->content(), PreviewPanel::Content::picture);
    EXPECT_EQ(panel->file(), second.fileURL);
    EXPECT_TRUE(world.hub->hoverZoom().isBlocked()) << "no zoom over the preview";
    // Sent to the panel, not to the strip, since the panel has to close itself and lift the block
    // on the hover zoom.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(world.hub->hoverZoom().isBlocked());

    EXPECT_TRUE(world.key(view, Qt::Key_C, Qt::ControlModifier));
    EXPECT_EQ(world.written, std::vector<std::size_t>{1});
    EXPECT_FALSE(world.key(view, Qt::Key_Space, Qt::AltModifier)) << "Alt-Space is no strip key";
    // Acts on the selection, which is still the second lantern, so the first is the one left.
    EXPECT_TRUE(world.key(view, Qt::Key_Backspace));
    EXPECT_TRUE(serveUntil([&] { return world.hub->lanterns().size() == 1; }));
    EXPECT_EQ(world.hub->lanterns().front().id, first.id);
}

TEST(StripKeys, AKeyActsOnTheSelectionElseTheLanternUnderThePointerElseTheNewest) {
    MenuHub world;
    world.start();
    const Lantern older = world.hang("a.png");
    const Lantern newer = world.hang("b.png");
    StripView view;
    // Size and lanterns are needed here because hovering is decided by position: without a layout
    // there would be no card under the point.
    view.resize(1000, 385);
    view.setDropped(true, false);
    view.setLanterns(world.hub->currentVisuals(), {});
    const LanternLayer& card = *view.lanternLayer(older.id);
    // The card's rectangle is converted to the view's root coordinates, the ones updateHover() is
    // given below.
    const QPointF onOlder = card.convertRect(QRectF(QPointF(0, 11.5), card.cardSize()), view.rootLayer().get()).center();

    // Nothing is selected or hovered yet, so the newest lantern is revealed.
    EXPECT_TRUE(world.key(view, Qt::Key_R, Qt::ControlModifier));
    view.updateHover(onOlder, false);
    ASSERT_EQ(view.hovered(), older.id);
    EXPECT_TRUE(world.key(view, Qt::Key_R, Qt::ControlModifier));
    // The pointer still rests on the older lantern, so the last reveal shows that a selection
    // outranks it.
    view.setSelection({newer.id});
    EXPECT_TRUE(world.key(view, Qt::Key_R, Qt::ControlModifier));
    EXPECT_EQ(world.revealed, (std::vector<fs::path>{newer.fileURL, older.fileURL, newer.fileURL}));
}
