// The studio's Background tab over a running hub: which swatch is marked for the look, what each
// choice makes of the background and how many undo steps it leaves, the colour wells through
// their dialog, and the swatches' own pictures.
#include "Orvane/Brand/BrandTitles.h"
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorFixture.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Studio/BackgroundSwatches.h"
#include "Orvane/Studio/StudioBackgroundTab.h"
#include "Orvane/Studio/SidebarWorld.h"
#include "Orvane/Studio/StudioSidebar.h"
#include "Orvane/Studio/StudioSlider.h"
#include "Orvane/Studio/SwatchButton.h"
#include "Orvane/Studio/WallpaperThumbnails.h"
#include "OrvaneCore/Brand/StudioLooks.h"
#include "OrvaneCore/Editor/ImagePalette.h"

#include <QColorDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

using BackgroundKind = BrandBackground::Kind;
using BackgroundPane = StudioSidebar::BackgroundTab;

// The sidebar's world, with the background as the document's look holds it.
struct TabWorld : SidebarWorld {
    // Without a look this falls back to the default preset's background, the one the tab then
    // shows. It returns a copy, so a value kept by a test does not follow later edits.
    BrandBackground background() const { return document.state().look.value_or(BrandPreset::named("")).background; }
};

// The result is dereferenced unchecked, so pass it valid colour texts alone.
BrandColor fromHexText(const char* text) { return *BrandColor::fromHex(text); }

// The indexes of the marked swatches.
std::vector<int> markedSwatches(const std::vector<SwatchButton*>& swatches) {
    // Returns all marked indexes in order, so comparing with a list of one also proves that no
    // second swatch is marked.
    std::vector<int> out;
    for (std::size_t i = 0; i < swatches.size(); ++i)
        if (swatches[i]->isSelected()) out.push_back(int(i));
    return out;
}

// The colour a well shows, read from its middle.
QColor wellColourShown(SwatchButton* well) {
    const QImage shown = well->grab().toImage();
    return shown.pixelColor(shown.width() / 2, shown.height() / 2);
}

// The click must open the dialog without blocking, or this would not return. The dialog is looked
// up by object name among the well's children, and the result is null when none was opened.
QColorDialog* openWellDialog(SwatchButton* well) {
    well->click();
    return well->findChild<QColorDialog*>("StudioColorDialog");
}

} // namespace

TEST(StudioBackgroundTab, GradientsMarkTheLooksOwnAndMeshKeepsItsTwoColours) {
    // Set before the sidebar is built, so that numbers in its labels are not formatted by the
    // locale of the machine running the test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TabWorld world;
    auto sidebar = world.show();
    StudioBackgroundTab& tab = *sidebar->backgroundPanes();

    // No look: the default background is the twelfth gradient.
    EXPECT_EQ(markedSwatches(tab.gradients()), std::vector<int>{11});
    EXPECT_FALSE(tab.fromImage()->isSelected());
    EXPECT_FALSE(tab.mesh()->isSelected());
    EXPECT_TRUE(tab.colorsRow()->isVisible());
    EXPECT_TRUE(tab.wells()[0]->isVisible() && tab.wells()[1]->isVisible());
    EXPECT_FALSE(tab.wells()[2]->isVisible());
    EXPECT_EQ(wellColourShown(tab.wells()[0]), QColor(0x27, 0x2B, 0x5C));
    EXPECT_EQ(wellColourShown(tab.wells()[1]), QColor(0xFF, 0xC8, 0x82));
    EXPECT_EQ(tab.direction()->valueLabel()->text(), "135°");
    EXPECT_TRUE(tab.direction()->isVisible());
    EXPECT_TRUE(markedSwatches(tab.plainColors()).empty());
    // The custom well belongs to the plain colours but follows the background's main colour, even
    // while that background is a gradient.
    EXPECT_EQ(wellColourShown(tab.customWell()), QColor(0x27, 0x2B, 0x5C));

    tab.gradients()[0]->click();
    BrandBackground first = world.background();
    EXPECT_EQ(first, StudioLooks::gradients()[0]);
    EXPECT_EQ(first.color, fromHexText("#A1C4FD"));
    EXPECT_EQ(first.endColor, fromHexText("#C2E9FB"));
    EXPECT_EQ(first.angle, 120);
    EXPECT_EQ(markedSwatches(tab.gradients()), std::vector<int>{0});
    EXPECT_EQ(tab.direction()->valueLabel()->text(), "120°");

    // Choosing the mesh carries over the gradient's two colours and adds a third, which is why a
    // third well appears. Direction has no meaning for blobs and is hidden.
    tab.mesh()->click();
    BrandBackground blobs = world.background();
    EXPECT_EQ(blobs.kind, BackgroundKind::mesh);
    EXPECT_EQ(blobs.color, fromHexText("#A1C4FD"));
    EXPECT_EQ(blobs.endColor, fromHexText("#C2E9FB"));
    EXPECT_EQ(blobs.accentColor, fromHexText("#E5DDF7"));
    EXPECT_EQ(blobs.seed, 7u);
    EXPECT_TRUE(tab.mesh()->isSelected());
    EXPECT_TRUE(markedSwatches(tab.gradients()).empty());
    EXPECT_TRUE(tab.wells()[2]->isVisible()) << "three wells for soft blobs";
    EXPECT_FALSE(tab.direction()->isVisible());

    // A click on the mesh while it is already chosen draws a new seed and so moves the blobs.
    tab.mesh()->click();
    const BrandBackground reseeded = world.background();
    EXPECT_NE(reseeded.seed, 7u);
    EXPECT_NE(reseeded.seed, 0u);
    // The new seed is copied into the earlier value, so the comparison covers all the other fields
    // and fails if one of them changed.
    blobs.seed = reseeded.seed;
    EXPECT_EQ(reseeded, blobs) << "only the seed changes";
    // Counting undoes everything, so it comes last. The clock has not moved, so the three steps
    // are kept apart by being separate choices and not by time.
    EXPECT_EQ(world.undoSteps(), 3) << "each choice its own step";
}

TEST(StudioBackgroundTab, ColourWellsAndDirectionWriteThroughTheLookAndJoinOneDragIntoOneStep) {
    TabWorld world;
    auto sidebar = world.show();
    StudioBackgroundTab& tab = *sidebar->backgroundPanes();
    tab.gradients()[3]->click();

    // Moving Direction keeps the gradient marked; moving its end colour does not.
    tab.direction()->slider()->setValue(500);
    EXPECT_DOUBLE_EQ(world.background().angle, 180);
    // The mark goes by the gradient's colours and leaves the angle out, so a turned gradient still
    // counts as the same swatch.
    EXPECT_EQ(markedSwatches(tab.gradients()), std::vector<int>{3});
    QColorDialog* dialog = openWellDialog(tab.wells()[1]);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->testOption(QColorDialog::ShowAlphaChannel));
    EXPECT_EQ(dialog->currentColor(), QColor(0xFF, 0xA9, 0x9F)) << "it opens at the well's colour";
    // Three colours in a row stand for one drag in the dialog. Each is written to the look at
    // once, yet they join into a single undo step.
    for (int green : {10, 20, 30}) dialog->setCurrentColor(QColor(200, green, 40));
    dialog->close();
    // Closing the dialog keeps the last colour, 200, 30, 40, and does not bring back the one it
    // opened with.
    EXPECT_EQ(world.background().endColor, BrandTitles::brandColor(QColor(200, 30, 40)));
    EXPECT_TRUE(markedSwatches(tab.gradients()).empty());
    EXPECT_EQ(wellColourShown(tab.wells()[1]), QColor(200, 30, 40));
    EXPECT_EQ(world.undoSteps(), 3) << "the gradient, the direction, one drag through the dialog";
}

TEST(StudioBackgroundTab, PlainColoursAndTheCustomWellMarkByExactValue) {
    TabWorld world;
    auto sidebar = world.show();
    sidebar->setBackgroundTab(BackgroundPane::colors);
    StudioBackgroundTab& tab = *sidebar->backgroundPanes();
    EXPECT_TRUE(tab.plainColors()[0]->isVisible());
    EXPECT_FALSE(tab.gradients()[0]->isVisible());
    EXPECT_FALSE(world.document.undoManager().canUndo()) << "switching panes is no edit";

    tab.plainColors()[3]->click();
    EXPECT_EQ(world.background().kind, BackgroundKind::solid);
    EXPECT_EQ(world.background().color, fromHexText("#1C1C1E"));
    EXPECT_EQ(markedSwatches(tab.plainColors()), std::vector<int>{3});

    // Through the custom well: white in every channel marks the white swatch; one channel off, none.
    QColorDialog* dialog = openWellDialog(tab.customWell());
    ASSERT_NE(dialog, nullptr);
    // One channel is off by a single unit, too little to see, and still no swatch is marked: the
    // comparison has no tolerance.
    dialog->setCurrentColor(QColor(255, 255, 254));
    EXPECT_TRUE(markedSwatches(tab.plainColors()).empty());
    dialog->setCurrentColor(Qt::white);
    EXPECT_EQ(markedSwatches(tab.plainColors()), std::vector<int>{1});
    EXPECT_EQ(world.background().seed, 1u);
    dialog->close();

    // The custom well shows a gradient's main colour and replaces the gradient by a plain colour.
    sidebar->setBackgroundTab(BackgroundPane::gradients);
    tab.gradients()[8]->click();
    sidebar->setBackgroundTab(BackgroundPane::colors);
    EXPECT_EQ(wellColourShown(tab.customWell()), QColor(0x66, 0x7E, 0xEA));
    // The clock stands still unless a test moves it, so these two seconds set the second drag in
    // the well apart from the edits before it.
    world.lookClock->advance(2);
    dialog = openWellDialog(tab.customWell());
    dialog->setCurrentColor(QColor(10, 20, 30));
    dialog->close();
    // Editing the custom well turns the gradient into a plain colour. The well shows a gradient's
    // colour but does not edit the gradient.
    EXPECT_EQ(world.background().kind, BackgroundKind::solid);
    EXPECT_EQ(world.background().color, BrandTitles::brandColor(QColor(10, 20, 30)));
    EXPECT_EQ(world.undoSteps(), 4) << "the plain colour, one drag in the well, the gradient, the second well";
}

TEST(StudioBackgroundTab, LandscapesKeepTheSeedThatShuffleDrawsAndOnlyPlainColoursResetIt) {
    TabWorld world;
    auto sidebar = world.show();
    sidebar->setBackgroundTab(BackgroundPane::paintings);
    StudioBackgroundTab& tab = *sidebar->backgroundPanes();
    EXPECT_FALSE(tab.shuffle()->isVisible()) << "no landscape yet";
    EXPECT_EQ(tab.landscapes()[2]->title(), "Mountains");

    tab.landscapes()[2]->click();
    EXPECT_EQ(world.background().kind, BackgroundKind::wallpaper);
    EXPECT_EQ(world.background().wallpaper, BrandWallpaper::mountains);
    EXPECT_EQ(world.background().seed, 1u);
    EXPECT_EQ(markedSwatches(tab.landscapes()), std::vector<int>{2});
    ASSERT_TRUE(tab.shuffle()->isVisible());
    // Shuffle must draw a seed other than the present one, or the click would seem to do nothing.
    // Zero is ruled out as well.
    tab.shuffle()->click();
    const std::uint64_t shuffled = world.background().seed;
    EXPECT_NE(shuffled, 1u);
    EXPECT_NE(shuffled, 0u);
    tab.landscapes()[5]->click();
    EXPECT_EQ(world.background().wallpaper, BrandWallpaper::sunset);
    EXPECT_EQ(world.background().seed, shuffled) << "the placement drawn stays";

    sidebar->setBackgroundTab(BackgroundPane::gradients);
    tab.fromImage()->click();
    // The seed also outlives a change to a background that is no landscape, so the placement drawn
    // earlier is not lost on the way.
    EXPECT_EQ(world.background().kind, BackgroundKind::matching);
    EXPECT_EQ(world.background().seed, shuffled);
    EXPECT_TRUE(tab.fromImage()->isSelected());
    EXPECT_FALSE(tab.colorsRow()->isVisible());
    sidebar->setBackgroundTab(BackgroundPane::paintings);
    // Shuffle depends on the kind of background and not on the open pane: the landscapes are on
    // view, but the look now takes its colours from the image.
    EXPECT_FALSE(tab.shuffle()->isVisible());
    EXPECT_TRUE(markedSwatches(tab.landscapes()).empty());
    sidebar->setBackgroundTab(BackgroundPane::colors);
    tab.plainColors()[0]->click();
    // A plain colour starts again from seed 1, in contrast to the landscape and the image colours
    // above, which kept the shuffled one.
    EXPECT_EQ(world.background().seed, 1u);
}

TEST(StudioBackgroundTab, EachLandscapeIsPaintedOnceForTheRunHoweverOftenThePaneShows) {
    TabWorld world;
    auto first = world.show();
    first->setBackgroundTab(BackgroundPane::paintings);
    WallpaperThumbnails& thumbnails = WallpaperThumbnails::shared();
    auto allKept = [&] {
        return std::ranges::all_of(RawCases<BrandWallpaper>::cases,
                                   [&](const auto& c) { return thumbnails.cached(c.first).has_value(); });
    };
    ASSERT_TRUE(serveUntil(allKept));
    // The first sidebar is destroyed, so pictures found after this must come from the shared store
    // and not from its widgets.
    first.reset();
    auto second = world.show();
    second->setBackgroundTab(BackgroundPane::paintings);
    second->setBackgroundTab(BackgroundPane::gradients);
    second->setBackgroundTab(BackgroundPane::paintings);
    // Gives work queued by the second sidebar a chance to run, so that a repeated painting would
    // show up in the counts below.
    QCoreApplication::processEvents();
    for (const auto& [wallpaper, raw] : RawCases<BrandWallpaper>::cases) {
        // The count runs for the whole process, so it stays at one even if another test showed the
        // landscapes earlier.
        EXPECT_EQ(thumbnails.paintings(wallpaper), 1) << raw;
        EXPECT_EQ(thumbnails.cached(wallpaper)->size(), QSize(220, 124)) << raw;
    }
    // Always at seed 1: the picture is the landscape's own, whatever the look's seed.
    EXPECT_EQ(*thumbnails.cached(BrandWallpaper::sea), *WallpaperThumbnails::paint(BrandWallpaper::sea));
}

TEST(StudioBackgroundTab, SwatchPicturesDrawTheirColoursWithoutAPaletteToo) {
    QImage canvas(60, 40, QImage::Format_ARGB32_Premultiplied);
    const QRectF whole(0, 0, 60, 40);
    // The canvas is cleared first, so pixels of an earlier drawing cannot pass for the new one.
    // The painter ends with the lambda, before the pixels are read.
    auto paint = [&](const std::function<void(QPainter&)>& draw) {
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        draw(painter);
    };
    // Allows two units per channel for rounding in the blends and ignores alpha, which is why the
    // opacity is checked separately below.
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
    };
    // Far from both blobs' corners the main colour shows.
    paint([&](QPainter& p) { BackgroundSwatches::paintMatching(p, whole, {}, 1); });
    const QColor main = BrandTitles::color(ImagePalette::matchingColors({})[0]);
    EXPECT_TRUE(near(canvas.pixelColor(59, 0), main)) << canvas.pixelColor(59, 0).name().toStdString();
    EXPECT_EQ(canvas.pixelColor(30, 20).alpha(), 255);

    BrandBackground flat;
    // With all three colours equal, any mix of them is that same colour. A corner or centre that
    // differs would mean a gap or a foreign colour in the drawing.
    flat.color = flat.endColor = flat.accentColor = rgb(40, 160, 90);
    paint([&](QPainter& p) { BackgroundSwatches::paintMesh(p, whole, flat); });
    for (QPoint at : {QPoint(0, 0), QPoint(59, 0), QPoint(30, 20), QPoint(0, 39), QPoint(59, 39)})
        EXPECT_TRUE(near(canvas.pixelColor(at), QColor(40, 160, 90))) << at.x() << "," << at.y();

    // A gradient runs from its main colour at the top-left to its end colour at the bottom-right,
    // whatever its angle.
    BrandBackground gradient = StudioLooks::gradients()[2];
    // An angle of 0 is set to show that the swatch does not follow it: the corners checked below
    // are still the diagonal ones.
    gradient.angle = 0;
    paint([&](QPainter& p) { BackgroundSwatches::paintGradient(p, whole, gradient); });
    EXPECT_TRUE(near(canvas.pixelColor(0, 0), BrandTitles::color(gradient.color)));
    EXPECT_TRUE(near(canvas.pixelColor(59, 39), BrandTitles::color(gradient.endColor)));
}
