// The brand kit as the hub holds it: which look Shift-drag and "Beautify & Copy" take, the copy on
// the clipboard, the "Beautify With" submenu, the kit's saving, and the pictures it keeps in its
// "Brand" folder.
#include "Orvane/Brand/BrandKitFeature.h"
#include "Orvane/Brand/BrandTitles.h"
#include "Orvane/Brand/StudioAssets.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Strip/StripView.h"
#include "OrvaneCore/Brand/BrandPresets.h"
#include "OrvaneCore/Brand/StudioLooks.h"

#include <QImageReader>
#include <QLocale>
#include <QMenu>

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// A hub whose clipboard writes and picture chooser are recorded in the fields below instead of
// reaching the desktop. The controller exists only after start(), so kit() and hangPicture() must
// not be called before it; storeKit() and brand() work on the settings and the folders alone.
struct KitHub : Hub {
    KitHub() : Hub("textRecognitionEnabled=false\nscrubMetadata=false\n") {}

    // Both callbacks are put into the services before these are moved into the controller, since
    // the local copy is of no use afterwards. The loop then runs until a first update is applied,
    // so that the counts hangPicture() compares start from a settled hub.
    AppController& start() {
        HubServices s = services();
        s.writePasteboard = [this](const PasteboardContent& content) { copies.push_back(content); };
        // Answers with whatever the test put into nextPicture; an empty optional plays a chooser
        // that was cancelled. The filters of the latest call are kept for checking.
        s.choosePicture = [this](const QStringList& filters, const QString&) {
            askedFilters = filters;
            return nextPicture;
        };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }
    BrandKitFeature& kit() { return hub->brandKit(); }

    // Writes a picture of the given size, hangs it as a capture from the screenshot folder and
    // returns a copy of its lantern. Later changes to the hub's own lantern do not show in that
    // copy.
    Lantern hangPicture(const std::string& name, QSize size, LanternKind kind = LanternKind::image) {
        const fs::path file = writeImage(folder / "Incoming", name, size);
        // Taken before the capture is hung, so that an update applied during the call still counts
        // as a new one and the wait below cannot miss it.
        const std::size_t applied = hub->appliedUpdates();
        CaptureEvent event{file, LanternSource::screenshotFolder, CaptureOrigin::unknown(), std::nullopt,
                           std::nullopt};
        auto lantern = hub->hangCapture(event);
        EXPECT_TRUE(serveUntil([&] { return hub->appliedUpdates() > applied; }));
        // Set after the wait and just before the copy is made, so the returned lantern has the
        // kind asked for whatever the update did.
        lantern->kind = kind;
        return *lantern;
    }
    // Kits of n default looks named "Look 1" … "Look n".
    void storeKit(int count) {
        // Written straight to the settings, past the feature's save(), so that a test can begin
        // with a kit of seven looks without setting off what saving does.
        std::vector<BrandPreset> looks;
        for (int i = 1; i <= count; ++i)
            looks.push_back(BrandPreset::named("Look " + std::to_string(i)));
        settings->setBrandPresetsJSON(BrandPresets::encode(looks));
    }
    // Flattens a menu into text for comparison by position: a separator becomes "---" and a
    // checked action gets "✓ " in front. Separators keep their place, so they count when an entry
    // is picked by index.
    static std::vector<std::string> titles(const QMenu& menu) {
        std::vector<std::string> out;
        for (const QAction* a : menu.actions())
            out.push_back(a->isSeparator() ? "---" : (a->isChecked() ? "✓ " : "") + a->text().toStdString());
        return out;
    }
    fs::path brand() const { return directories.support / "Brand"; }

    std::vector<PasteboardContent> copies;
    std::optional<fs::path> nextPicture;
    QStringList askedFilters;
};

// Names a choice by the variant it holds, so that a built-in look and a preset of the same name
// still read differently in a failed check.
std::string choiceText(const BeautifyChoice& choice) {
    if (const auto* look = std::get_if<BeautifyPreset>(&choice.look))
        return "built-in " + std::string(toRaw(*look));
    // The variant must hold a preset here; std::get would throw on anything else and fail the
    // test.
    return "preset " + std::get<BrandPreset>(choice.look).name;
}

} // namespace

TEST(BrandTitles, TheDecimalRatioFollowsTheLocaleAndSizesAndColoursConvertAsShown) {
    // The default locale belongs to the whole process. A QLocale made without arguments takes the
    // current default, so this keeps it for putting back once the ratios are checked.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(BrandTitles::title(BrandAspect::link), "1.91:1");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(BrandTitles::title(BrandAspect::link), "1,91:1");
    EXPECT_EQ(BrandTitles::title(BrandAspect::wide), "16:9");
    EXPECT_EQ(BrandTitles::title(BrandAspect::productHunt), "Product Hunt");
    QLocale::setDefault(before);

    // The fraction is cut, not rounded: 1199.9 reads as 1199. The digits are not grouped either.
    EXPECT_EQ(BrandTitles::aspectSizeLabel(1199.9, 627), "1199 × 627");
    EXPECT_EQ(BrandTitles::aspectSizeLabel(1080, 1350), "1080 × 1350");
    // A logo corner and an image anchor are separate types, but the person must read the same
    // words for the same place.
    EXPECT_EQ(BrandTitles::title(BrandCorner::bottomRight), BrandTitles::title(BrandAnchor::bottomRight));
    EXPECT_EQ(BrandTitles::title(BrandAnchor::center), "Center");
    EXPECT_EQ(BrandTitles::title(BrandBackground::Kind::matching), "From Image");

    // A colour without an sRGB form is stored white; a picked one keeps its components and alpha.
    EXPECT_EQ(BrandTitles::brandColor(QColor()), BrandColor::white);
    // Hue 0 at full saturation and value is pure red, so the HSV colour must arrive as red 1 and
    // green 0 with its alpha of a half kept. QColor holds 16-bit components, which turns 0.5 into
    // 32768 / 65535, or about 0.500008; hence the tolerance.
    const BrandColor picked = BrandTitles::brandColor(QColor::fromHsvF(0, 1, 1, 0.5));
    EXPECT_NEAR(picked.red, 1, 1e-4);
    EXPECT_NEAR(picked.green, 0, 1e-4);
    EXPECT_NEAR(picked.alpha, 0.5, 1e-4);
    // There and back within what 16-bit components keep.
    const BrandColor back = BrandTitles::brandColor(BrandTitles::color(BrandColor::defaultEndColor));
    EXPECT_NEAR(back.green, BrandColor::defaultEndColor.green, 1e-4);
    EXPECT_NEAR(back.blue, BrandColor::defaultEndColor.blue, 1e-4);
}

TEST(BrandKit, TheChosenLookResolvesToTheFirstSixPresetsThenTheStudiosLookThenTheBuiltInOne) {
    KitHub world;
    world.start();
    world.storeKit(7);
    // Read back for the ids, because the setting for the chosen look names a preset by its id.
    // Index 5 is the sixth look, the last one in use, and index 6 is the seventh.
    const auto kit = world.kit().presets();
    ASSERT_EQ(kit.size(), 7u);
    const BrandPreset studio = BrandPreset::named("Studio look");

    // The selected text is a preset's id, the word "editor" for the studio's remembered look, or
    // empty for the built-in one. The other two inputs are the built-in look's raw name and the
    // remembered look as JSON.
    struct Case {
        std::string selected, builtIn, editorLook, expected;
    };
    // The fallbacks end at the built-in look: a missing or unreadable studio look leads there, and
    // so does an id no preset has. An unknown built-in name becomes gradient. The last case stores
    // a studio look as well, to show that a lost preset does not slide over to it.
    const std::vector<Case> cases{
        {kit[5].id.text(), "solid", "", "preset Look 6"},
        {kit[6].id.text(), "solid", "", "built-in solid"}, // the seventh is kept, never used
        {"editor", "window", "", "built-in window"},
        {"editor", "window", StudioLooks::encode(studio), "preset Studio look"},
        {"editor", "window", "{not json", "built-in window"},
        {"", "sparkles", "", "built-in gradient"},
        {Uuid::random().text(), "rounded", StudioLooks::encode(studio),
         "built-in rounded"}, // a deleted preset
    };
    for (const Case& c : cases) {
        // All three settings are written for each case, so nothing is carried over from the case
        // before.
        world.settings->setSelectedBrandPreset(c.selected);
        world.settings->setBeautifyPreset(c.builtIn);
        world.settings->setEditorLookJSON(c.editorLook);
        EXPECT_EQ(choiceText(world.kit().choice()), c.expected) << c.selected << " / " << c.builtIn;
    }
}

// The lists are compared as whole sequences, so a missing separator, a seventh preset or a second
// check mark fails as surely as a wrong title.
TEST(BrandKit, BeautifyWithListsTheBuiltInLooksAndSixPresetsCheckingTheChosenLookOnlyForPictures) {
    KitHub world;
    world.start();
    world.storeKit(7);
    auto kit = world.kit().presets();
    // A preset may be saved without a name; the menu must still give it something to click, here
    // "Untitled Preset".
    kit[1].name = "";
    world.kit().save(kit);
    // Two fallbacks in a row: the seventh preset is never used, which leaves the built-in look,
    // and "nonsense" is no built-in look, which leaves gradient. The check mark must therefore be
    // on the first entry.
    world.settings->setSelectedBrandPreset(kit[6].id.text());
    world.settings->setBeautifyPreset("nonsense");
    const Lantern picture = world.hangPicture("Shot.png", {40, 30});

    QMenu menu;
    world.kit().addMenuItems(menu, picture, {picture});
    ASSERT_EQ(menu.actions().size(), 1);
    QMenu* submenu = menu.actions().front()->menu();
    ASSERT_TRUE(submenu);
    EXPECT_EQ(menu.actions().front()->text(), "Beautify With");
    EXPECT_EQ(KitHub::titles(*submenu),
              (std::vector<std::string>{"✓ Gradient background", "Plain background", "Window",
                                        "Rounded with shadow", "---", "Look 1", "Untitled Preset", "Look 3",
                                        "Look 4", "Look 5", "Look 6", "---", "Edit Brand Kit…"}));

    world.settings->setSelectedBrandPreset(kit[2].id.text());
    QMenu again;
    world.kit().addMenuItems(again, picture, {picture});
    // Four built-in looks take indexes 0 to 3 and the separator 4, so the presets start at 5 and
    // Look 3 is at 7.
    EXPECT_EQ(KitHub::titles(*again.actions().front()->menu())[7], "✓ Look 3");

    // For a video or another file the entry is left out altogether, not shown disabled.
    for (LanternKind other : {LanternKind::video, LanternKind::file}) {
        QMenu none;
        Lantern notPicture = picture;
        notPicture.kind = other;
        world.kit().addMenuItems(none, notPicture, {notPicture});
        EXPECT_TRUE(none.actions().isEmpty());
    }
}

// Goes through the real context menu for the first copy, then calls the feature directly for a
// picture whose file has gone.
TEST(BrandKit, BeautifyAndCopyPutsTheBeautifiedPNGAndItsFileOnTheClipboardAndAMissingFileIsOnlyLogged) {
    KitHub world;
    world.start();
    world.storeKit(1);
    world.settings->setSelectedBrandPreset(world.kit().presets().front().id.text());
    const Lantern shot = world.hangPicture("Report.png", {1000, 600});
    const auto lanterns = world.hub->lanterns().size();

    // The view dies when this lambda returns, before the action is triggered, so the menu and its
    // action have to work without it.
    const auto menu = [&] {
        StripView view;
        return world.hub->lanternContextMenu(view, shot.id);
    }();
    ASSERT_TRUE(menu);
    QAction* copy = nullptr;
    // Qt reads a single "&" in an action's text as a shortcut mark, so the text holds "&&" where
    // the person sees one "&".
    for (QAction* a : menu->actions())
        if (a->text() == "Beautify && Copy") copy = a;
    ASSERT_TRUE(copy);
    copy->trigger();
    ASSERT_TRUE(serveUntil([&] { return !world.copies.empty(); }));

    const fs::path made = world.directories.caches / "Beautified" / "Report (beautified).png";
    ASSERT_EQ(world.copies.size(), 1u);
    ASSERT_EQ(world.copies.front().items.size(), 1u);
    EXPECT_EQ(world.copies.front().items.front().imageFile, made);
    EXPECT_EQ(world.copies.front().items.front().fileURL, made);
    // The margin is 7 % of the longer side: 70 of 1000 on each side, giving 1000 + 140 by 600 +
    // 140.
    EXPECT_EQ(QImageReader(QString::fromStdString(made.string())).size(), QSize(1140, 740)); // a 7 % margin
    EXPECT_EQ(world.surface->calls.back(), "copied " + shot.id.description());
    EXPECT_EQ(world.hub->lanterns().size(), lanterns) << "no lantern is hung for the copy";
    EXPECT_TRUE(world.errors.empty());

    // With the source gone the same call must end in a logged error. The one copy made before also
    // has to remain the only one.
    fs::remove(shot.fileURL);
    world.kit().beautify(shot, world.kit().choice());
    ASSERT_TRUE(serveUntil([&] { return !world.errors.empty(); }));
    EXPECT_EQ(world.errors,
              std::vector<std::string>{"Could not beautify " + shot.fileURL.filename().string()});
    EXPECT_EQ(world.copies.size(), 1u) << "the clipboard is left alone";
}

TEST(BrandKit, APhotoStoredSidewaysIsBeautifiedUpright) {
    TemporaryFolder folder;
    const fs::path photo = folder / "Photo.jpg";
    // Twice as wide as high and in one colour, since only the direction of the result is checked.
    QImage pixels(80, 40, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    ASSERT_TRUE(pixels.save(QString::fromStdString(photo.string()), "JPEG"));
    // A camera held upright stores the picture lying down and says so in its metadata.
    auto image = Exiv2::ImageFactory::open(photo.string());
    image->readMetadata();
    Exiv2::ExifData exif;
    // Orientation 6 means that the stored rows need a quarter turn clockwise to be seen upright,
    // so these 80 × 40 pixels show as 40 × 80.
    exif["Exif.Image.Orientation"] = uint16_t(6);
    image->setExifData(exif);
    image->writeMetadata();

    // Called on the class, without a hub: the source, the look and the output folder are all it is
    // given.
    const auto made = BrandKitFeature::beautifiedFile(
        photo, BeautifyChoice::brand(BrandPreset::named("Look")), folder / "out");
    ASSERT_TRUE(made);
    QImageReader reader(QString::fromStdString(made->file.string()));
    // QImageReader reports the stored size and applies no orientation unless asked to. The result
    // must therefore be upright in its pixels, not merely marked as turned.
    const QSize size = reader.size();
    EXPECT_LT(size.width(), size.height()) << size.width() << " x " << size.height();
}

// A long scrolling capture makes a picture within the looks' bound and the person is told that it
// was made smaller (a preset's bound: BrandRenderer's tests); an ordinary one is not.
TEST(BrandKit, ALongCaptureIsBeautifiedWithinTheBoundAndThePersonIsToldItWasMadeSmaller) {
    // The note groups its digits by the default locale, and the text expected below is written
    // with English commas.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    KitHub world;
    world.start();
    // At 7 % of 20000 the margin is 1400 on each side, so 3000 × 22800 is asked for. Scaled by
    // 16384 / 22800 that becomes about 2156 × 16384, the size used in the note below.
    const Lantern tall = world.hangPicture("Scroll.png", {200, 20000});
    world.kit().beautify(tall, BeautifyChoice::builtIn(BeautifyPreset::gradient));
    // 35 megapixels drawn and written as PNG: seconds on a loaded machine.
    ASSERT_TRUE(serveUntil([&] { return !world.copies.empty(); }, 60'000));
    // With no image file the path is empty and the size read is invalid, so the height checks fail
    // without an empty optional being read.
    const fs::path made = world.copies.front().items.front().imageFile.value_or("");
    const QSize size = QImageReader(QString::fromStdString(made.string())).size();
    // The look's lengths are whole pixels of the image made smaller, so the bound is met to a pixel or two.
    EXPECT_LE(size.height(), 16384) << size.width() << " x " << size.height() << ", 22,800 asked for";
    EXPECT_GE(size.height(), 16380) << size.width() << " x " << size.height();
    // Waited for separately, because the note need not have arrived when the copy has.
    ASSERT_TRUE(serveUntil([&] { return !world.alerts.empty(); }));
    EXPECT_EQ(world.alerts.front(), BrandKitFeature::reducedNote(tall.fileURL, size).toStdString());
    // Fixed arguments pin the full wording, which the comparison above cannot do, as it takes both
    // sides from the live result.
    EXPECT_EQ(BrandKitFeature::reducedNote("/a/Scroll.png", {2156, 16384}).toStdString(),
              "“Scroll.png” was beautified at 2,156 × 16,384 pixels, the largest picture a look makes: at most 16,384 "
              "pixels on its longer side and 100 megapixels.");

    const Lantern ordinary = world.hangPicture("Report.png", {1000, 600});
    const auto plain = BrandKitFeature::beautifiedFile(ordinary.fileURL, BeautifyChoice::brand(BrandPreset::named("Look")),
                                                       world.folder / "out");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->reducedTo);
    QLocale::setDefault(before);
}

TEST(BrandKit, SavingKeepsAnUnreadableKitAsideNeverStoresAnEmptyKitForLooksAndWritesNothingWhenEqual) {
    KitHub world;
    world.start();
    // Valid JSON, but the id is a number where a preset's is text, so the kit as a whole cannot be
    // read and counts as empty.
    world.settings->setBrandPresetsJSON("[{\"id\": 12}]");
    EXPECT_TRUE(world.kit().presets().empty());

    // Saving over an unreadable kit would destroy the only copy of it. The old text therefore goes
    // to a file first, byte for byte, and the logged error names that file so the person can find
    // it.
    world.kit().save({BrandPreset::named("Fresh")});
    const fs::path aside = world.folder / "Brand kit that could not be read.json";
    ASSERT_TRUE(fs::exists(aside));
    std::ifstream in(aside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[{\"id\": 12}]");
    ASSERT_EQ(world.kit().presets().size(), 1u);
    EXPECT_EQ(world.kit().presets().front().name, "Fresh");
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors.front().find(aside.string()), std::string::npos);

    // A number that JSON cannot hold would encode as nothing: the stored kit stays.
    BrandPreset broken = BrandPreset::named("Broken");
    // JSON has no form for NaN, so encoding this look fails as a whole.
    broken.padding = std::nan("");
    world.kit().save({broken});
    EXPECT_EQ(world.kit().presets().front().name, "Fresh");

    int changes = 0;
    // The signal shows whether anything was written: saving the looks just read back must not
    // announce a change.
    QObject::connect(world.settings.get(), &AppSettings::brandPresetsJSONChanged, [&] { ++changes; });
    world.kit().save(world.kit().presets());
    EXPECT_EQ(changes, 0);
}

TEST(BrandKit, ImportsCopyPicturesUnderFreeNamesAndRefuseFilesThatAreNoPicture) {
    KitHub world;
    world.start();
    std::vector<std::optional<std::string>> results;
    // Imports one picture and waits for its answer. The number of answers is compared, not their
    // value, because a refusal is an answer too, an empty one.
    const auto import = [&](const fs::path& picture) {
        world.nextPicture = picture;
        const auto before = results.size();
        world.kit().importPicture(BrandKitFeature::PictureKind::logo, [&](std::optional<std::string> path) {
            results.push_back(std::move(path));
        });
        EXPECT_TRUE(serveUntil([&] { return results.size() > before; }));
    };
    // The same file is imported twice below. The second copy must not overwrite the first, which a
    // look may already name, so it becomes "logo 2.png".
    const fs::path logo = world.writeImage(world.folder / "Pick", "logo.png");
    import(logo);
    import(logo);
    EXPECT_EQ(results, (std::vector<std::optional<std::string>>{(world.brand() / "logo.png").string(),
                                                                (world.brand() / "logo 2.png").string()}));
    EXPECT_TRUE(fs::exists(logo)) << "the chosen file stays where it was";
    EXPECT_EQ(world.askedFilters, QStringList{"PNG pictures (*.png)"});

    // The temporary stream closes at the end of this statement, so the words are on disk before
    // the import. The extension is right and the content is not, which shows that the content
    // decides.
    std::ofstream(world.folder / "Pick" / "x.png") << "just words";
    import(world.folder / "Pick" / "x.png");
    EXPECT_EQ(results.back(), std::nullopt);
    EXPECT_EQ(world.alerts, std::vector<std::string>{"Orvane could not read this picture."});
    // Still the two copies of the logo: the refused file left nothing behind in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(world.brand()), {}), 2);

    // Cancelled: nothing, and nothing said.
    world.nextPicture.reset();
    world.kit().importPicture(BrandKitFeature::PictureKind::background,
                              [&](std::optional<std::string> path) { results.push_back(std::move(path)); });
    EXPECT_EQ(results.back(), std::nullopt);
    EXPECT_EQ(world.alerts.size(), 1u);
}

// A file's name need not be UTF-8: the logo imported under such a name is stored by its bytes, so
// the next start (a settings object of its own over the same file) still finds and draws it.
TEST(BrandKit, ALogoWhoseNameIsNotUTF8IsImportedSavedAndLoadedAtTheNextStart) {
    KitHub world;
    world.start();
    // The byte 0xFF occurs nowhere in valid UTF-8, so a detour through a Unicode string would lose
    // it. The escape ends at the dot, which is no hex digit.
    const std::string name = "logo\xff.png";
    world.nextPicture = world.writeImage(world.folder / "Pick", name, QSize(8, 4));
    // Empty until the import answers; an answer without a path becomes "none", so a refusal ends
    // the wait and fails the next check instead of timing out.
    std::optional<std::string> imported;
    world.kit().importPicture(BrandKitFeature::PictureKind::logo,
                              [&](std::optional<std::string> path) { imported = path.value_or("none"); });
    ASSERT_TRUE(serveUntil([&] { return imported.has_value(); }));
    ASSERT_EQ(*imported, (world.brand() / name).string());
    EXPECT_TRUE(world.alerts.empty());

    BrandPreset look = BrandPreset::named("Signed");
    // The path is used both as logo and as background picture, because each is a field of its own
    // that must survive storing.
    look.logoPath = *imported;
    look.background.kind = BrandBackground::Kind::image;
    look.background.imagePath = *imported;
    world.kit().save({look});
    // Writes the settings to their file before a second QSettings is opened over it.
    world.defaults->sync();

    QSettings defaults(QString::fromStdString((world.folder / "Orvane.conf").string()), QSettings::IniFormat);
    AppSettings next(defaults);
    const auto looks = BrandPresets::decode(next.brandPresetsJSON()).presets;
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].logoPath, imported);
    EXPECT_EQ(looks[0].background.imagePath, imported);
    // Loading from the decoded look proves that the path still opens the file, which equal strings
    // alone would not.
    const StudioAssets assets = StudioAssets::load(looks[0], QImage());
    ASSERT_TRUE(assets.logo);
    EXPECT_EQ(assets.logo->size(), QSize(8, 4));
    EXPECT_TRUE(assets.picture);
}

TEST(BrandKit, PruningTrashesWhatNoLookNamesKeepingTheStudiosRememberedAndOpenLooksPictures) {
    KitHub world;
    world.start();
    const fs::path brand = world.brand();
    // Three of these are named by a look that still counts; "gone.png" is not, and neither are the
    // hidden ".directory" and the subfolder made below.
    for (const char* name : {"kept.png", "gone.png", "studio.png", "open.png", ".directory"})
        world.writeImage(brand, name);
    fs::create_directories(brand / "folder");
    BrandPreset remaining = BrandPreset::named("Remaining");
    remaining.logoPath = (brand / "kept.png").string();
    BrandPreset remembered = BrandPreset::named("Studio");
    remembered.background.imagePath = (brand / "studio.png").string();
    world.settings->setEditorLookJSON(StudioLooks::encode(remembered));
    QObject editor;
    // The look is handed over as a function, so pruning can ask the open editor for its look as it
    // is then. The editor object must still be alive at that time for its picture to be kept.
    world.kit().addOpenLook(&editor, [&] {
        BrandPreset open = BrandPreset::named("Open");
        open.logoPath = (brand / "open.png").string();
        return std::optional(open);
    });
    {
        // This owner is destroyed before pruning, so its look no longer counts and "gone.png",
        // which only that look names, has to go.
        QObject closed;
        world.kit().addOpenLook(&closed, [&] {
            BrandPreset open = BrandPreset::named("Closed");
            open.logoPath = (brand / "gone.png").string();
            return std::optional(open);
        });
    }

    world.kit().prune({remaining});
    const auto left = [&] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(brand))
            names.insert(entry.path().filename().string());
        return names;
    };
    // Files leave one after another while the loop runs, so the count is waited for first and the
    // exact names are compared afterwards.
    ASSERT_TRUE(serveUntil([&] { return left().size() == 3; }));
    EXPECT_EQ(left(), (std::set<std::string>{"kept.png", "studio.png", "open.png"}));
    // What is pruned lands in the trash and can be fetched back, the subfolder included.
    EXPECT_TRUE(fs::exists(world.folder / "Trash" / "gone.png"));
    EXPECT_TRUE(fs::exists(world.folder / "Trash" / "folder"));
}
