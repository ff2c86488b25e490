// The studio's row of looks over a running hub: what Save, Update and Delete store in the brand
// kit, which tile is marked, that each action works on the kit as it is stored at that moment, and
// that a mouse wheel reaches every tile.
#include "Orvane/Brand/BrandKitFeature.h"
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorFixture.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Studio/LookThumbnail.h"
#include "Orvane/Studio/StudioButton.h"
#include "Orvane/Studio/StudioHeading.h"
#include "Orvane/Studio/StudioLooksRow.h"
#include "OrvaneCore/Brand/BrandPresets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// A started hub together with an open document, the two things a row is built on. The row gets
// both from here, so a test declares its world first and the row after it, which destroys the row
// first.
struct RowWorld : Hub {
    RowWorld() : Hub("textRecognitionEnabled=false\nscrubMetadata=false\n") { started(); }

    // The row is 236 wide, too narrow for many tiles, and events are processed once so that it is
    // laid out before a test looks at visibility or positions.
    std::unique_ptr<StudioLooksRow> show() {
        auto row = std::make_unique<StudioLooksRow>(document, hub->brandKit());
        row->resize(236, 100);
        row->show();
        QCoreApplication::processEvents();
        return row;
    }
    // Decodes the settings text anew on each call, so checks see what was really stored and not
    // what the row or the brand kit holds in memory.
    std::vector<BrandPreset> stored() const { return BrandPresets::decode(settings->brandPresetsJSON()).presets; }
    std::vector<std::string> storedNames() const {
        std::vector<std::string> names;
        for (const auto& p : stored()) names.push_back(p.name);
        return names;
    }
    // Writes the settings text directly, without the brand kit's save, which lets a test store
    // what the row itself would refuse, such as a seventh look.
    void storeKit(std::vector<BrandPreset> looks) { settings->setBrandPresetsJSON(BrandPresets::encode(looks)); }
    // Counts by undoing until nothing is left, so the document is back at its beginning
    // afterwards. Call it last in a test.
    int undoSteps() {
        int steps = 0;
        for (; document.undoManager().canUndo(); ++steps) document.undoManager().undo();
        return steps;
    }

    EditorDocument document{plainPicture({400, 300}, QColor(40, 110, 190)), "/tmp/Row.png"};
};

// Tile texts in row order: None, Default, then the kept looks, so the stored look at index i is
// tile i + 2.
std::vector<QString> titles(const StudioLooksRow& row) {
    std::vector<QString> texts;
    for (const StudioButton* tile : row.tiles()) texts.push_back(tile->text());
    return texts;
}

// Which tiles are read as chosen, in order.
std::vector<bool> marks(const StudioLooksRow& row) {
    std::vector<bool> chosen;
    for (const StudioButton* tile : row.tiles()) chosen.push_back(tile->isSelected());
    return chosen;
}

} // namespace

TEST(StudioLooksRow, SavesAreNamedMyLookUniquelyAndTheSeventhIsRefused) {
    RowWorld world;
    auto row = world.show();
    EXPECT_EQ(row->findChild<StudioHeading*>()->text(), "Looks");
    EXPECT_EQ(titles(*row), (std::vector<QString>{"None", "Default"}));
    EXPECT_FALSE(row->saveButton()->isEnabled()) << "the bare image has no look to keep";
    EXPECT_FALSE(row->updateButton()->isVisible());
    EXPECT_EQ(marks(*row), (std::vector<bool>{true, false}));

    row->tiles()[1]->click();
    EXPECT_EQ(world.document.state().look->id, row->defaultLook().id);
    EXPECT_EQ(marks(*row), (std::vector<bool>{false, true})) << "the row's default look stays the same look";
    // Each save keeps the worn look under a new id and puts that copy on the document, so the
    // following save starts from the copy just made. After three saves the mark is on the fifth
    // tile.
    for (int i = 0; i < 3; ++i) row->saveButton()->click();
    EXPECT_EQ(world.storedNames(), (std::vector<std::string>{"My Look", "My Look 2", "My Look 3"}));
    EXPECT_EQ(titles(*row).back(), "My Look 3");
    EXPECT_EQ(world.document.state().look->id, world.stored().back().id) << "the new tile is the chosen one";
    EXPECT_EQ(marks(*row), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(world.stored()[0].padding, 7);

    // Gaps are filled whatever the letter case of the names kept.
    BrandPreset lower = BrandPreset::named("my look"), third = BrandPreset::named("My Look 3");
    // "my look" takes the plain name and "My Look 3" the third, so 2 is the first free number. The
    // new look still goes to the end of the kit, not into the gap.
    world.storeKit({lower, third});
    row->saveButton()->click();
    EXPECT_EQ(world.storedNames(), (std::vector<std::string>{"my look", "My Look 3", "My Look 2"}));

    std::vector<BrandPreset> six;
    for (int i = 0; i < 6; ++i) six.push_back(BrandPreset::named("Kept " + std::to_string(i)));
    six.push_back(BrandPreset::named("Seventh"));
    world.storeKit(six);
    // Seven stored looks plus None and Default make nine. No events are served after storing, so
    // the row follows a settings change at once.
    EXPECT_EQ(titles(*row).size(), 9u) << "every stored look has its tile";
    const auto lookBefore = world.document.state().look;
    // The whole text is kept for comparison, so a refused save that merely rewrote the kit in
    // another form would show as well.
    const std::string textBefore = world.settings->brandPresetsJSON();
    row->saveButton()->click();
    EXPECT_EQ(world.alerts,
              std::vector<std::string>{"You can keep up to 6 looks. Delete one in the editor or in Settings › Tools first."});
    EXPECT_EQ(world.settings->brandPresetsJSON(), textBefore);
    EXPECT_EQ(world.document.state().look, lookBefore);
}

TEST(StudioLooksRow, UpdateShowsOnlyWhileTheChosenLookDiffersFromItsStoredCopy) {
    RowWorld world;
    BrandPreset kept = BrandPreset::named("Kept");
    BrandPreset untitled = BrandPreset::named("");
    untitled.padding = 45; // stored beyond the range the document keeps
    world.storeKit({kept, untitled});
    // What the kit holds after reading (numbers in range): the stored text is read back sanitized.
    untitled = world.stored()[1];
    auto row = world.show();
    EXPECT_EQ(titles(*row), (std::vector<QString>{"None", "Default", "Kept", "Untitled Preset"}));

    row->tiles()[2]->click();
    EXPECT_FALSE(row->updateButton()->isVisible()) << "the chosen look is its stored copy";
    // The edit changes the document's look alone. The stored copy keeps its padding, and that
    // difference is what brings the Update button up.
    world.document.changeLook("padding", [](BrandPreset& look) { look.padding = 20; });
    EXPECT_TRUE(row->updateButton()->isVisible());
    EXPECT_EQ(marks(*row)[2], true) << "an edited look keeps its id and its mark";
    row->updateButton()->click();
    EXPECT_FALSE(row->updateButton()->isVisible());
    ASSERT_EQ(world.stored().size(), 2u);
    EXPECT_EQ(world.stored()[0], *world.document.state().look) << "written in place, name and all";
    EXPECT_EQ(world.stored()[1], untitled);
    EXPECT_EQ(world.stored()[1].name, "") << "the untitled look keeps its empty name";

    // Saving the chosen look's look makes a second look named afresh.
    row->saveButton()->click();
    // The copy is not named after the look it came from: "My Look" is free here, so it is used
    // without a number.
    EXPECT_EQ(world.storedNames(), (std::vector<std::string>{"Kept", "", "My Look"}));
    EXPECT_NE(world.stored()[2].id, world.stored()[0].id);
}

TEST(StudioLooksRow, DeletingTheChosenLookLeavesTheDocumentsLookAndMarksNoTile) {
    RowWorld world;
    BrandPreset first = BrandPreset::named("First"), second = BrandPreset::named("Second");
    world.storeKit({first, second});
    auto row = world.show();
    row->tiles()[3]->click();
    // A copy taken before the deletion, to compare with what the document wears afterwards.
    const BrandPreset worn = *world.document.state().look;
    // The caller owns the menu, and triggering its action runs the deletion without opening a
    // popup that would wait for input.
    std::unique_ptr<QMenu> menu(row->tileMenu(second.id));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text(), "Delete");
    menu->actions().front()->trigger();
    EXPECT_EQ(world.storedNames(), std::vector<std::string>{"First"});
    EXPECT_EQ(*world.document.state().look, worn);
    // None stays unmarked too, because the document still wears a look; it is just one that no
    // tile stands for any more.
    EXPECT_EQ(marks(*row), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(world.undoSteps(), 1) << "choosing was the only step";
}

TEST(StudioLooksRow, EachActionWorksOnTheKitAsStoredNowNotOnTheRowsEarlierCopy) {
    RowWorld world;
    BrandPreset mine = BrandPreset::named("Mine"), other = BrandPreset::named("Other");
    world.storeKit({mine, other});
    auto row = world.show();
    row->tiles()[2]->click();
    // Without an edit the chosen look would equal its stored copy and there would be no Update to
    // click.
    world.document.changeLook(std::nullopt, [](BrandPreset& look) { look.cornerRadius = 9; });

    // Meanwhile the brand kit's settings drop "Other" and add "Settings".
    BrandPreset added = BrandPreset::named("Settings");
    world.hub->brandKit().save({mine, added});
    row->updateButton()->click();
    // Update replaces the entry with the chosen look's id inside the current list. Writing back a
    // list read earlier would restore "Other" and lose "Settings".
    EXPECT_EQ(world.storedNames(), (std::vector<std::string>{"Mine", "Settings"})) << "Other is not brought back";
    EXPECT_EQ(world.stored()[0].cornerRadius, 9);

    world.hub->brandKit().save({world.stored()[0], added, BrandPreset::named("Third")});
    row->saveButton()->click();
    EXPECT_EQ(world.storedNames(), (std::vector<std::string>{"Mine", "Settings", "Third", "My Look"}));

    // This drops "Mine", so the next deletion names an id the kit no longer has, while "My Look"
    // moves to the front and is deleted after it.
    world.hub->brandKit().save({world.stored()[3], BrandPreset::named("Fresh")});
    row->deleteLook(mine.id); // no longer stored: nothing else changes
    EXPECT_EQ(world.storedNames(), (std::vector<std::string>{"My Look", "Fresh"}));
    row->deleteLook(world.stored()[0].id);
    EXPECT_EQ(world.storedNames(), std::vector<std::string>{"Fresh"});
    EXPECT_EQ(titles(*row), (std::vector<QString>{"None", "Default", "Fresh"}));
}

TEST(StudioLooksRow, TilesShowTheirLooksOverTheEditedImageAndAnUpdatedLookIsDrawnAgain) {
    RowWorld world;
    BrandPreset kept = BrandPreset::named("Kept");
    world.storeKit({kept});
    auto row = world.show();
    // Looks the thumbnail up through the row on each call, so the check after Update does not
    // depend on a pointer to a tile from before it.
    auto picture = [&](std::size_t at) { return row->tiles()[at]->findChild<LookThumbnail*>(); };
    // Thumbnails get their images some time after the row is shown, so events are served until all
    // three have one.
    ASSERT_TRUE(serveUntil([&] { return picture(0)->image() && picture(1)->image() && picture(2)->image(); }));
    EXPECT_EQ(picture(2)->look(), world.stored()[0]);
    EXPECT_EQ(picture(0)->look(), std::nullopt);
    EXPECT_EQ(picture(1)->size(), QSize(62, 42));

    row->tiles()[2]->click();
    world.document.changeLook(std::nullopt, [](BrandPreset& look) { look.padding = 25; });
    row->updateButton()->click();
    EXPECT_EQ(picture(2)->look()->padding, 25);
}

// A mouse wheel turns up and down; the row runs sideways. Turned over the tiles it brings the
// looks past the third into view, and at the row's start a turn back is left to the sidebar.
TEST(StudioLooksRow, AMouseWheelOverTheTilesMovesTheRowAlongToTheLastLook) {
    RowWorld world;
    std::vector<BrandPreset> six;
    for (int i = 1; i <= 6; ++i) six.push_back(BrandPreset::named("Look " + std::to_string(i)));
    world.storeKit(six);
    auto row = world.show();
    auto* scroller = row->findChild<QScrollArea*>("StudioLooksScroller");
    ASSERT_TRUE(scroller);
    StudioButton* last = row->tiles().back();
    // Takes the last tile's rectangle into the viewport's coordinates and asks for all of it to be
    // inside; a tile cut off at the edge does not count.
    const auto lastSeen = [&] {
        const QRect shown(last->mapTo(scroller->viewport(), QPoint(0, 0)), last->size());
        return scroller->viewport()->rect().contains(shown);
    };
    ASSERT_FALSE(lastSeen()) << "eight tiles are wider than the sidebar";

    // Where a turn over a tile arrives once the tile, which takes no wheel, has passed it on.
    const auto turn = [&](int angle) {
        QWidget* viewport = scroller->viewport();
        const QPointF at(40, 20);
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        return wheel.isAccepted();
    };
    EXPECT_FALSE(turn(120)) << "the row is at its start: the turn goes on to the sidebar";
    EXPECT_EQ(scroller->horizontalScrollBar()->value(), 0);
    // Each turn needed on the way must be accepted. The limit of 20 makes a row that does not move
    // fail the test instead of looping for ever.
    for (int i = 0; i < 20 && !lastSeen(); ++i) EXPECT_TRUE(turn(-120));
    EXPECT_TRUE(lastSeen());
    EXPECT_EQ(scroller->horizontalScrollBar()->value(), scroller->horizontalScrollBar()->maximum());
}
