// The brand kit's settings section and its preset editor, driven through their buttons and
// controls over a running hub: what the rows say, what each action stores, and when the preview is
// drawn.
#include "Orvane/Brand/BrandKitFeature.h"
#include "Orvane/Brand/BrandKitSection.h"
#include "Orvane/Brand/BrandPresetEditor.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "OrvaneCore/Brand/BrandPresets.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Deletions are sent explicitly because processEvents() does not deliver deferred ones when no
// event loop is running. Without that, findChildren() would still return the old rows and buttons.
void settle() {
    // Replaced rows go on the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A hub that is running as soon as it is built. Extra settings lines can be passed in, for what
// has to be set before the start, such as the lock.
struct SectionHub : Hub {
    explicit SectionHub(const std::string& more = "") : Hub("textRecognitionEnabled=false\nscrubMetadata=false\n" + more) {
        started();
    }

    // The section keeps working on the hub's brand kit, so it must be destroyed before the hub;
    // the tests get this by declaring it after the world. Rows are read only after settle(), once
    // they have been built.
    std::unique_ptr<BrandKitSection> show() {
        auto section = std::make_unique<BrandKitSection>(hub->brandKit());
        section->resize(760, 900);
        section->show();
        settle();
        return section;
    }
    // Decoded anew from the settings at each call, so the checks see what was stored and not what
    // the section shows.
    std::vector<BrandPreset> stored() const {
        return BrandPresets::decode(settings->brandPresetsJSON()).presets;
    }
    void storeKit(const std::vector<std::string>& names) {
        std::vector<BrandPreset> looks;
        for (const auto& name : names)
            looks.push_back(BrandPreset::named(name));
        settings->setBrandPresetsJSON(BrandPresets::encode(looks));
    }
};

// Title and subtitle of the section's own rows, top to bottom.
std::vector<std::pair<std::string, std::string>> rowTexts(const BrandKitSection& section) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const SettingsRow* row : section.findChildren<SettingsRow*>()) {
        const QString name = row->objectName();
        // The preset editor sits inside the section and findChildren() goes all the way down, so
        // rows are picked by object name.
        if (name != "BrandBuiltInRow" && name != "BrandPresetRow" && name != "BrandCountRow") continue;
        // A row may have no subtitle label, which reads as an empty text.
        texts.emplace_back(row->titleLabel()->text().toStdString(),
                           row->subtitleLabel() ? row->subtitleLabel()->text().toStdString() : "");
    }
    return texts;
}

std::vector<QPushButton*> buttons(const QWidget& within, const QString& text) {
    std::vector<QPushButton*> found;
    for (QPushButton* b : within.findChildren<QPushButton*>())
        if (b->text() == text) found.push_back(b);
    return found;
}

// The first match, or null when there is none. Clicking rebuilds the rows, so look the button up
// again for each click and do not keep the pointer.
QPushButton* button(const QWidget& within, const QString& text) {
    const auto found = buttons(within, text);
    return found.empty() ? nullptr : found.front();
}

// Waits until the brand kit's worker has done what it was given before.
void waitForBrandKitWork(AppController& hub) {
    // Shared with the job, so the flag stays alive even if the wait times out and the job runs
    // after this function has returned.
    auto done = std::make_shared<std::atomic<bool>>(false);
    hub.brandKit().startJob([done] { *done = true; });
    EXPECT_TRUE(serveUntil([&] { return done->load(); }));
}

} // namespace

TEST(BrandKitSection, NewPresetsAreNamedUniquelyTheFirstIsChosenAndSixCloseTheList) {
    SectionHub world;
    auto section = world.show();
    EXPECT_EQ(rowTexts(*section),
              (std::vector<std::pair<std::string, std::string>>{
                  {"Built-in: Gradient background", "Chosen in Settings › Tools."},
                  {"0 of 6 presets", "Shift-drag a lantern, or choose “Beautify & Copy”, to use the "
                                     "chosen preset."}}));
    EXPECT_EQ(section->editor(), nullptr);

    // The first preset made is chosen as well, since nothing was chosen before; later ones leave
    // the choice alone.
    button(*section, "New Preset")->click();
    settle();
    ASSERT_EQ(world.stored().size(), 1u);
    const BrandPreset first = world.stored().front();
    EXPECT_EQ(first.name, "My Preset");
    EXPECT_EQ(world.settings->selectedBrandPreset(), first.id.text());
    EXPECT_EQ(world.settings->brandPresetsJSON(), BrandPresets::encode({first})) << "stored with sorted keys";
    ASSERT_TRUE(section->editor());
    EXPECT_EQ(section->editor()->presetID(), first.id);

    button(*section, "New Preset")->click();
    settle();
    ASSERT_EQ(world.stored().size(), 2u);
    EXPECT_EQ(world.stored()[1].name, "My Preset 2");
    EXPECT_EQ(world.settings->selectedBrandPreset(), first.id.text()) << "the choice stays";

    // Two presets are there already, so four more reach the limit of six.
    for (int more = 0; more < 4; ++more) {
        button(*section, "New Preset")->click();
        settle();
    }
    EXPECT_EQ(world.stored().size(), 6u);
    EXPECT_FALSE(button(*section, "New Preset")->isEnabled());
    for (QPushButton* duplicate : buttons(*section, "Duplicate"))
        EXPECT_FALSE(duplicate->isEnabled());
    EXPECT_EQ(rowTexts(*section).back().first, "6 of 6 presets");
    // Called past the disabled button: the limit is kept by the action itself and not just by the
    // look of the button.
    section->newPreset();
    EXPECT_EQ(world.stored().size(), 6u);
}

TEST(BrandKitSection, RowsPastTheSixthAreKeptUnusedAndCannotBeChosen) {
    SectionHub world;
    world.storeKit({"1", "2", "3", "4", "5", "6", "7", "8"});
    auto section = world.show();
    const auto texts = rowTexts(*section);
    // The built-in row, eight presets and the count row. The built-in row has index 0, so a
    // preset's number is also its index here.
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[1], (std::pair<std::string, std::string>{"1", "Gradient · Natural"}));
    EXPECT_EQ(texts[7], (std::pair<std::string, std::string>{
                            "7", "Kept, not used: only the first 6 presets are used."}));
    EXPECT_EQ(texts[8].second, "Kept, not used: only the first 6 presets are used.");
    const auto choices = section->findChildren<QToolButton*>("BrandChoice");
    // One choice for the built-in look and one for each preset. Index 6 is the sixth preset, the
    // last that can be chosen; 7 and 8 are the two kept but not used.
    ASSERT_EQ(choices.size(), 9);
    EXPECT_TRUE(choices[0]->isChecked()) << "the built-in look is chosen";
    EXPECT_TRUE(choices[6]->isEnabled());
    EXPECT_FALSE(choices[7]->isEnabled());
    EXPECT_FALSE(choices[8]->isEnabled());
}

TEST(BrandKitSection, DuplicatesFollowTheirSourceAndDeletingTheChosenPresetEmptiesTheChoice) {
    SectionHub world;
    world.storeKit({"Logo", "Other"});
    const Uuid logo = world.stored()[0].id;
    auto section = world.show();
    section->duplicate(logo);
    section->duplicate(logo);
    settle();
    std::vector<std::string> names;
    for (const auto& p : world.stored())
        names.push_back(p.name);
    // Each copy is put directly after its source. The first was "Logo Copy"; the second found that
    // name taken, became "Logo Copy 2" and pushed the first one down.
    EXPECT_EQ(names, (std::vector<std::string>{"Logo", "Logo Copy 2", "Logo Copy", "Other"}));
    ASSERT_TRUE(section->editor());
    EXPECT_EQ(section->editor()->presetID(), world.stored()[1].id) << "the newest copy is opened";

    section->choose(logo);
    // Only opens the question. The preset goes when the button in that box is clicked.
    section->confirmDelete(logo);
    ASSERT_TRUE(section->confirmation());
    EXPECT_EQ(section->confirmation()->text(), "Delete the preset “Logo”?");
    button(*section->confirmation(), "Delete Preset")->click();
    settle();
    EXPECT_EQ(world.stored().size(), 3u);
    // An empty choice means the built-in look, so its row must be the checked one again.
    EXPECT_EQ(world.settings->selectedBrandPreset(), "");
    EXPECT_TRUE(section->findChildren<QToolButton*>("BrandChoice").front()->isChecked());
}

TEST(BrandKitSection, ActionsApplyToTheKitAsStoredNowSoLooksSavedElsewhereMeanwhileStay) {
    SectionHub world;
    world.storeKit({"Mine"});
    auto section = world.show();
    // The studio saves a look while the section is open.
    auto kit = world.stored();
    // Saved through the feature, as another window would do it, after the section has already
    // built its rows from the kit with one look.
    BrandPreset studio = BrandPreset::named("From the studio");
    studio.logoPath = (world.directories.support / "Brand" / "studio.png").string();
    world.writeImage(world.directories.support / "Brand", "studio.png");
    kit.push_back(studio);
    world.hub->brandKit().save(kit);

    // Were this applied to the list the section was opened with, the studio's look would vanish
    // from the kit, and pruning would then take its picture too.
    section->deletePreset(kit[0].id);
    settle();
    ASSERT_EQ(world.stored().size(), 1u);
    EXPECT_EQ(world.stored().front().name, "From the studio");
    // The check that the picture still exists means something only once the pruning has had its
    // turn.
    waitForBrandKitWork(*world.hub);
    EXPECT_TRUE(fs::exists(world.directories.support / "Brand" / "studio.png"));
}

TEST(BrandPresetEditor, TheSliderStoresFractionsAndADragIsDrawnOnceAfterItsPauseAroundTheSample) {
    SectionHub world;
    world.storeKit({"Look"});
    auto section = world.show();
    BrandPresetEditor* editor = section->editor();
    ASSERT_TRUE(editor);
    // With no image lantern the look is drawn around the built-in sample.
    ASSERT_TRUE(world.hub->lanterns().empty());
    ASSERT_TRUE(serveUntil([&] { return editor->preview().has_value(); }));
    ASSERT_TRUE(editor->source());
    EXPECT_EQ(editor->source()->size(), QSize(1200, 760));
    // Counted after the first preview is there, so that only the drawing caused by the sliders is
    // measured below.
    const int before = editor->rendersStarted();

    QSlider* shadow = nullptr;
    QSlider* margin = nullptr;
    // The sliders share one object name and are told apart by what a screen reader would say.
    for (QSlider* slider : editor->findChildren<QSlider*>("BrandSlider")) {
        if (slider->accessibleName() == "Shadow") shadow = slider;
        if (slider->accessibleName() == "Margin") margin = slider;
    }
    ASSERT_TRUE(shadow && margin);
    // A slider counts in hundredths of the shown number: 0.6 is shown as 60 and held as 6000, and
    // 3500 comes back as 35, stored as 0.35.
    EXPECT_EQ(shadow->value(), 6000) << "a shadow of 0.6 sits at 60";
    shadow->setValue(3500);
    EXPECT_DOUBLE_EQ(world.stored().front().shadow, 0.35);

    // A drag from 7 to 20. The margin is stored as the shown number itself, so 2000 becomes 20 and
    // not 0.2. Each value is stored at once, while drawing waits for the pause.
    for (int step = 700; step <= 2000; step += 50)
        margin->setValue(step);
    EXPECT_DOUBLE_EQ(world.stored().front().padding, 20);
    EXPECT_EQ(editor->rendersStarted(), before) << "nothing is drawn while the slider moves";
    EXPECT_TRUE(editor->renderPending());
    // A wider margin changes the picture's size, so a new size tells that the new preview has
    // arrived.
    const QSize old = editor->preview()->size();
    ASSERT_TRUE(serveUntil([&] { return editor->preview()->size() != old; }));
    // The shadow's change and the whole drag together cost one drawing.
    EXPECT_EQ(editor->rendersStarted(), before + 1);
    EXPECT_FALSE(editor->renderPending());
}

// The preview draws a look around the newest capture only while that capture may be shown plainly:
// sealed by the lock (the settings open without the owner) or under the veil, the built-in sample.
TEST(BrandPresetEditor, TheSampleIsTheNewestCaptureOnlyWhileItIsClear) {
    for (const bool locked : {true, false}) {
        SectionHub world(locked ? "appLockEnabled=true\n" : "");
        world.hang("shot.png");
        world.storeKit({"Look"});
        auto section = world.show();
        BrandPresetEditor* editor = section->editor();
        ASSERT_TRUE(editor);
        ASSERT_TRUE(serveUntil([&] { return editor->source().has_value(); }));
        // The capture hung above is 40 × 30, so the size alone tells it from the 1200 × 760
        // sample.
        EXPECT_EQ(editor->source()->size(), locked ? QSize(1200, 760) : QSize(40, 30)) << (locked ? "locked" : "clear");
    }
}
