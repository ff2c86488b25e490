// The studio's sidebar and its Frame and Canvas tabs over a running hub, with look changes timed
// on a clock the test moves: what the controls show for the document's look, what each change
// leaves in the undo history, and the footer switch's setting.
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorFixture.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Studio/AnchorGrid.h"
#include "Orvane/Studio/AspectTile.h"
#include "Orvane/Studio/ChoiceRow.h"
#include "Orvane/Studio/StudioButton.h"
#include "Orvane/Studio/StudioCanvasTab.h"
#include "Orvane/Studio/StudioFrameTab.h"
#include "Orvane/Studio/StudioSidebar.h"
#include "Orvane/Studio/SidebarWorld.h"
#include "Orvane/Studio/StudioSlider.h"
#include "Orvane/Studio/StudioStyle.h"
#include "Orvane/Studio/SwatchButton.h"
#include "Orvane/Tools/SegmentedPicker.h"
#include "OrvaneCore/Brand/BrandPresets.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTranslator>


#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// What the Frame and Canvas tabs show, in their order, as a person reads them.
std::vector<std::string> shownValues(const StudioSidebar& sidebar) {
    // The result is twelve strings in a fixed order: four sliders, light, window, hairline,
    // texture, aspect, placement, balance and inner margin. Tests compare the whole list, so a
    // control added or moved here must be added or moved in each expected list too.
    const StudioFrameTab& frame = *sidebar.frameTab();
    const StudioCanvasTab& canvas = *sidebar.canvasTab();
    std::vector<std::string> shown;
    for (StudioSlider* s : {frame.margin(), frame.cornerRadius(), frame.strength(), frame.softness()})
        shown.push_back(s->valueLabel()->text().toStdString());
    // The two anchor grids carry no text to read, so their raw enum names stand in, as in
    // "topLeft". Window and texture give the text of the chosen button instead.
    shown.push_back(std::string(toRaw(frame.light()->selection())));
    shown.push_back(frame.window()->choice(frame.window()->selection())->text().toStdString());
    shown.push_back(frame.hairline()->isChecked() ? "on" : "off");
    shown.push_back(frame.texture()->choice(frame.texture()->selection())->text().toStdString());
    // Each selected tile adds its text, so with no tile selected the list is one short, and with
    // two it is one long. Either way the comparison fails.
    for (AspectTile* tile : canvas.tiles())
        if (tile->isSelected()) shown.push_back(tile->text().toStdString());
    shown.push_back(std::string(toRaw(canvas.placement()->selection())));
    shown.push_back(canvas.balance()->isChecked() ? "on" : "off");
    shown.push_back(canvas.innerMargin()->valueLabel()->text().toStdString());
    return shown;
}

// The picker's segments, left to right.
QPushButton* segment(SegmentedPicker* picker, int index) {
    // Only direct children count, so a button nested deeper in the picker cannot shift the
    // indexes. The index must be in range, as at() does not accept one past the end.
    return picker->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).at(index);
}

// Gives null when no tile has the aspect. The callers below use the result at once, so they must
// ask for aspects the Canvas tab has.
AspectTile* tile(const StudioSidebar& sidebar, BrandAspect aspect) {
    for (AspectTile* t : sidebar.canvasTab()->tiles())
        if (t->aspect() == aspect) return t;
    return nullptr;
}

} // namespace

TEST(StudioSidebar, WithoutALookTheTabsShowTheDefaultLookDimmedAndTheFirstChangeMakesTheLook) {
    // The labels are compared as text, and "1.6" needs a decimal point. The default locale is
    // therefore set before the sidebar and its number labels are made.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SidebarWorld world;
    auto sidebar = world.show();
    EXPECT_EQ(sidebar->width(), 264);
    EXPECT_EQ(sidebar->tab(), StudioSidebar::Tab::background);
    EXPECT_EQ(sidebar->backgroundTab(), StudioSidebar::BackgroundTab::gradients);
    EXPECT_EQ(segment(sidebar->tabPicker(), 0)->text(), "Background");
    EXPECT_TRUE(segment(sidebar->tabPicker(), 0)->isChecked());
    EXPECT_TRUE(segment(sidebar->backgroundPicker(), 0)->isChecked());
    EXPECT_DOUBLE_EQ(sidebar->contentOpacity(), 0.55);
    EXPECT_EQ(shownValues(*sidebar), (std::vector<std::string>{"7", "1.6", "60", "60", "center", "None", "off", "None",
                                                               "Natural", "center", "off", "0"}));

    // Switching tabs is not an edit.
    segment(sidebar->tabPicker(), 1)->click();
    EXPECT_EQ(sidebar->tab(), StudioSidebar::Tab::frame);
    EXPECT_TRUE(sidebar->frameTab()->isVisible());
    EXPECT_FALSE(sidebar->canvasTab()->isVisible());
    EXPECT_FALSE(world.document.undoManager().canUndo());

    sidebar->frameTab()->hairline()->click();
    ASSERT_TRUE(world.document.state().look);
    // The expected look is built separately, so it takes over the id of the document's look. The
    // comparison then turns on the other fields, where only the hairline may differ from the
    // default.
    BrandPreset expected = BrandPreset::named("");
    expected.id = world.document.state().look->id;
    expected.hairline = true;
    EXPECT_EQ(*world.document.state().look, expected) << "the default look with that one change";
    EXPECT_DOUBLE_EQ(sidebar->contentOpacity(), 1.0);
    // The click both made the look and changed it in one step. A single undo therefore takes the
    // look away again, and the dimmed defaults come back.
    world.document.undoManager().undo();
    EXPECT_DOUBLE_EQ(sidebar->contentOpacity(), 0.55);
    EXPECT_FALSE(sidebar->frameTab()->hairline()->isChecked());

    // Hiding the studio and showing it again starts over on the first tabs.
    segment(sidebar->backgroundPicker(), 2)->click();
    // Both pickers are moved off their first segment before the studio is hidden. Otherwise the
    // checks below would pass even if showing it again reset nothing.
    segment(sidebar->tabPicker(), 2)->click();
    world.document.setShowsStudio(false);
    world.document.setShowsStudio(true);
    EXPECT_EQ(sidebar->tab(), StudioSidebar::Tab::background);
    EXPECT_EQ(sidebar->backgroundTab(), StudioSidebar::BackgroundTab::gradients);
    EXPECT_TRUE(segment(sidebar->tabPicker(), 0)->isChecked());
}

TEST(StudioSidebar, ASliderDragIsOneUndoStepAndEachOtherControlItsOwn) {
    SidebarWorld world;
    auto sidebar = world.show();
    StudioFrameTab& frame = *sidebar->frameTab();
    // The numbers are the slider's range and the value to reach. With 1000 steps over 0 to 30, 20
    // falls at step 666.67 and the knob lands on 667, which is 20.01. The tolerance of 0.015 is
    // half a step.
    world.drag(frame.margin(), 0, 30, 20);
    EXPECT_NEAR(world.document.state().look->padding, 20, 0.015) << "the knob moves in thousandths of the range";
    EXPECT_EQ(frame.margin()->valueLabel()->text(), "20");
    // Counting uses the steps up: this gives 1, and the two later drags give 2 rather than 3. Each
    // count therefore covers only what was done since the one before.
    EXPECT_EQ(world.undoSteps(), 1);

    // A new gesture, well after the last.
    world.lookClock->advance(1.5);
    world.drag(frame.margin(), 0, 30, 12);
    // The test does not advance the clock between these two drags. What keeps them apart in the
    // history is that they belong to different controls.
    world.drag(frame.cornerRadius(), 0, 12, 4);
    EXPECT_EQ(world.undoSteps(), 2) << "margin, then corner radius";

    // The slider runs from 0 to 100 while the look stores 0 to 1, so 100 becomes 1.0. Both ends
    // fall exactly on a step, which is why they are compared without a tolerance.
    world.drag(frame.strength(), 0, 100, 100);
    EXPECT_DOUBLE_EQ(world.document.state().look->shadow, 1.0);
    EXPECT_EQ(frame.strength()->valueLabel()->text(), "100");
    world.drag(frame.strength(), 0, 100, 0);
    EXPECT_DOUBLE_EQ(world.document.state().look->shadow, 0.0);
    EXPECT_EQ(frame.strength()->valueLabel()->text(), "0");
    // Called for its effect, with the count ignored: it clears the strength drags out of the
    // history so that the last count of this test sees only the picks.
    world.undoSteps();
    world.lookClock->advance(1.5);

    // Picks: a step each; the one already chosen adds none.
    frame.window()->choice(1)->click();
    // A tenth of a second is far less than the 1.5 used between gestures, yet the two window picks
    // must still stay separate steps.
    world.lookClock->advance(0.1);
    frame.window()->choice(2)->click();
    world.lookClock->advance(0.1);
    frame.window()->choice(2)->click();
    EXPECT_EQ(world.document.state().look->window, BrandWindow::browser);
    EXPECT_EQ(frame.window()->selection(), 2);
    tile(*sidebar, BrandAspect::instagram)->click();
    tile(*sidebar, BrandAspect::wide)->click();
    tile(*sidebar, BrandAspect::wide)->click();
    EXPECT_TRUE(tile(*sidebar, BrandAspect::wide)->isSelected());
    EXPECT_FALSE(tile(*sidebar, BrandAspect::instagram)->isSelected());
    // Four steps: window choices 1 and 2, then the instagram and wide tiles. The second click on
    // choice 2 and the second on the wide tile add nothing.
    EXPECT_EQ(world.undoSteps(), 4);
}

TEST(StudioSidebar, ControlsFollowALookChangedElsewhere) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SidebarWorld world;
    auto sidebar = world.show();
    BrandPreset look = BrandPreset::named("Elsewhere");
    // The values show how the labels round and scale: 7.34 reads "7", a corner radius of 12 reads
    // "12.0" with its decimal, and a softness of 0.73 reads "73". Strength, window and hairline
    // are not set here and keep their defaults.
    look.padding = 7.34;
    look.cornerRadius = 12;
    look.shadowSoftness = 0.73;
    look.light = BrandAnchor::topLeft;
    look.texture = BrandTexture::flutedGlass;
    look.aspect = BrandAspect::dribbble;
    look.placement = BrandAnchor::bottom;
    look.autoBalance = true;
    look.innerMargin = 12;
    world.document.applyLook(look);
    EXPECT_EQ(shownValues(*sidebar), (std::vector<std::string>{"7", "12.0", "60", "73", "topLeft", "None", "off",
                                                               "Fluted Glass", "Dribbble", "bottom", "on", "12"}));
    EXPECT_TRUE(sidebar->frameTab()->light()->cell(0, 0)->isSelected());
    // An inner margin of 12 is the top of that slider's range, so the knob must stand on its last
    // step.
    EXPECT_EQ(sidebar->canvasTab()->innerMargin()->slider()->value(), StudioSlider::steps);

    // Cells are addressed by row, then column: (0, 1) is the middle of the top row, hence the top
    // anchor. Balance was on in the applied look, so one click turns it off.
    sidebar->canvasTab()->placement()->cell(0, 1)->click();
    sidebar->canvasTab()->balance()->click();
    EXPECT_EQ(world.document.state().look->placement, BrandAnchor::top);
    EXPECT_FALSE(world.document.state().look->autoBalance);
    EXPECT_EQ(world.document.state().look->id, look.id) << "an edit keeps the look's identity";
}

TEST(StudioSidebar, TheFooterSwitchMakesTheEditorsLookTheShiftDragLook) {
    SidebarWorld world;
    const BrandPreset kept = BrandPreset::named("Kept");
    // A saved preset is already selected before the sidebar is made. The switch must therefore
    // start off, and turning it on replaces a real choice.
    world.settings->setBrandPresetsJSON(BrandPresets::encode({kept}));
    world.settings->setSelectedBrandPreset(kept.id.text());
    auto sidebar = world.show();
    SwitchToggle* on = sidebar->footerSwitch();
    EXPECT_EQ(sidebar->footerLabel()->text(), "Use for Shift-drag");
    EXPECT_FALSE(on->isChecked());
    on->click();
    EXPECT_EQ(world.settings->selectedBrandPreset(), "editor");
    on->click();
    // Switching off clears the setting and does not bring back the preset that switching on
    // replaced.
    EXPECT_EQ(world.settings->selectedBrandPreset(), "") << "not the preset chosen before";
    world.settings->setSelectedBrandPreset("editor");
    EXPECT_TRUE(on->isChecked()) << "follows the brand kit's settings";
    // The switch writes to the settings and not to the document, so it leaves nothing to undo.
    EXPECT_FALSE(world.document.undoManager().canUndo());
}

// In English and in French every segment's title and every swatch's caption has the room it needs
// in the sidebar's fixed width: "Arrière-plan" once filled its segment to the border, and "From
// Image" was cut to "From Ima…".
TEST(StudioSidebar, EverySegmentTitleAndSwatchCaptionFitsInEnglishAndFrench) {
    for (const char* language : {"en", "fr"}) {
        QTranslator translation;
        ASSERT_TRUE(translation.load(QStringLiteral(":/i18n/orvane_%1.qm").arg(language)));
        // The translator is installed before the sidebar is made, so that texts fetched during
        // construction are already in this language. It is declared before the world and so
        // outlives the widgets.
        ASSERT_TRUE(QCoreApplication::installTranslator(&translation));
        SidebarWorld w;
        auto sidebar = w.show();
        // Lets pending layout work finish, because the checks below read real widths and
        // positions.
        QCoreApplication::processEvents();
        const auto pickers = sidebar->findChildren<SegmentedPicker*>();
        ASSERT_GE(pickers.size(), 2) << language;
        for (SegmentedPicker* picker : pickers)
            for (QAbstractButton* segment : picker->segments()) {
                // Segments that would stay hidden even with the sidebar shown are skipped, as
                // their geometry need not have been laid out.
                if (!segment->isVisibleTo(sidebar.get())) continue;
                const int title = QFontMetrics(segment->font()).horizontalAdvance(segment->text());
                EXPECT_GE(segment->width(), title + 2 * SegmentedPicker::titlePadding)
                    << language << ": " << segment->text().toStdString();
            }
        int captions = 0;
        for (SwatchButton* swatch : sidebar->findChildren<SwatchButton*>()) {
            if (!swatch->title() || !swatch->isVisibleTo(sidebar.get())) continue;
            ++captions;
            const QRect room = swatch->captionRect().toAlignedRect();
            const QFontMetrics metrics(StudioStyle::font(10));
            // The caption is laid out in its room with the swatch's own flags. The returned
            // rectangle can be larger than the room, and that is how text that does not fit shows
            // up.
            const QRect needed = metrics.boundingRect(room, swatch->captionFlags(), *swatch->title());
            EXPECT_LE(needed.width(), room.width()) << language << ": " << swatch->title()->toStdString();
            EXPECT_LE(needed.height(), room.height()) << language << ": " << swatch->title()->toStdString();
            // Wrapping between words cannot help a single word wider than the room, so each word
            // is also measured alone.
            for (const QString& word : swatch->title()->split(' '))
                EXPECT_LE(metrics.horizontalAdvance(word), room.width()) << language << ": " << word.toStdString();
        }
        // Without this, a sidebar with no visible captions would pass the loop above with nothing
        // measured.
        EXPECT_GT(captions, 0) << language;
        // A captioned swatch is taller than its row's others, and its disc is still level with theirs:
        // swatches side by side start at one height.
        std::vector<SwatchButton*> shown;
        for (SwatchButton* swatch : sidebar->findChildren<SwatchButton*>())
            if (swatch->isVisibleTo(sidebar.get())) shown.push_back(swatch);
        for (SwatchButton* one : shown)
            for (SwatchButton* other : shown) {
                const QRect a = one->geometry(), b = other->geometry();
                // Only swatches with the same parent are compared, since geometry is relative to
                // the parent. QRect's bottom is the last row inside: a swatch at top 0 with height
                // 40 ends at 39, so one starting at 40 is in another row and skipped, while one
                // starting at 5 overlaps it and fails.
                if (one == other || one->parentWidget() != other->parentWidget() || a.bottom() < b.top() || b.bottom() < a.top()) continue;
                EXPECT_EQ(a.top(), b.top()) << language << ": " << one->title().value_or("").toStdString() << " beside "
                                            << other->title().value_or("").toStdString();
            }
        // Removed at the end of each pass, so that French is not looked up on top of a leftover
        // English translator.
        QCoreApplication::removeTranslator(&translation);
    }
}
