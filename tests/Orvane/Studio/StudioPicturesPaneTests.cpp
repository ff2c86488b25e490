// The Background tab's Pictures pane over a running hub: the user's own picture copied into the
// brand kit's folder and made the background, and the scene road driven by a generator the test
// feeds scene by scene.
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorFixture.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Studio/StudioBackgroundTab.h"
#include "Orvane/Studio/StudioPicturesPane.h"
#include "Orvane/Studio/StudioSidebar.h"
#include "Orvane/Studio/SwatchButton.h"
#include "OrvaneSystem/Imaging/SceneGenerating.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Support/KeyPresses.h"
#include "Support/ServeUntil.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// A generator whose scenes the test publishes.
struct FakeScenes final : SceneGenerating {
    bool available = true;
    std::vector<std::pair<std::string, int>> asked;
    std::shared_ptr<AsyncStreamPublisher<SceneResult>> run;

    bool isAvailable() override { return available; }
    AsyncStream<SceneResult> scenes(const std::string& description, int limit) override {
        asked.emplace_back(description, limit);
        // Each call makes a new publisher, so run belongs to the latest request. A test has to
        // start a run before it publishes into it.
        run = std::make_shared<AsyncStreamPublisher<SceneResult>>();
        return run->subscribe();
    }
};

// One flat colour, so any single pixel is enough to recognise the scene later.
QImage paintedScene(QColor colour) {
    QImage image(64, 36, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Replaces the fixture's hub with one whose picture panel is answered by the test. The service has
// to be swapped before the controller is built from it, and the constructor waits for the first
// applied update so that tests begin with a settled hub.
struct PicturesWorld : Hub {
    PicturesWorld() : Hub("textRecognitionEnabled=false\nscrubMetadata=false\n") {
        HubServices s = services();
        // nextPicture is read when the panel is asked for, not when the hub is built, so a test
        // can change the answer between clicks. An empty value stands for a cancelled panel.
        s.choosePicture = [this](const QStringList&, const QString& message) {
            panelMessages.push_back(message.toStdString());
            return nextPicture;
        };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
    }
    // Passing nullptr gives a pane without a scene generator, which keeps its scene controls
    // hidden.
    std::unique_ptr<StudioPicturesPane> pane(std::shared_ptr<SceneGenerating> generator) {
        auto made = std::make_unique<StudioPicturesPane>(document, hub->brandKit(), std::move(generator));
        made->resize(236, 600);
        made->show();
        return made;
    }
    // A directory is listed in no particular order, hence the sort. A space sorts before a dot, so
    // "x 2.png" comes ahead of "x.png" although it was copied second. Listing throws if the Brand
    // folder does not exist.
    std::vector<std::string> brandFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directories.support / "Brand")) names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }
    // Undoes everything in order to count it, so the document's look is gone afterwards.
    int undoSteps() {
        int steps = 0;
        for (; document.undoManager().canUndo(); ++steps) document.undoManager().undo();
        return steps;
    }

    std::optional<fs::path> nextPicture;
    std::vector<std::string> panelMessages;
    EditorDocument document{plainPicture({400, 300}), "/tmp/Pictures.png", nullptr, std::make_shared<ManualClock>()};
};

} // namespace

TEST(StudioPicturesPane, AChosenPictureIsCopiedUnderAFreeNameAndBecomesTheBackgroundWithoutASecondRead) {
    PicturesWorld world;
    world.nextPicture = world.writeImage(world.folder / "Chosen", "x.png", {90, 60});
    auto pane = world.pane(nullptr);
    // Events get time to run before the check below, so controls that would appear a little late
    // are caught too.
    test::serveFor(50);
    EXPECT_EQ(pane->chooseButton()->text(), "Choose Picture…");
    EXPECT_FALSE(pane->sceneControls()->isVisible()) << "this machine has no scene generator";

    const fs::path brand = world.directories.support / "Brand";
    std::vector<std::string> looks;
    for (int pick = 1; pick <= 2; ++pick) {
        pane->chooseButton()->click();
        // The copy finishes after the click returns. On the second pick the document still has the
        // first picture's path, so waiting for just any path would succeed too early; the wait is
        // for one not yet in looks.
        ASSERT_TRUE(serveUntil([&] {
            const auto& look = world.document.state().look;
            return look && look->background.imagePath && std::ranges::find(looks, *look->background.imagePath) == looks.end();
        }));
        looks.push_back(*world.document.state().look->background.imagePath);
    }
    EXPECT_EQ(world.panelMessages.front(), "Choose a picture for the background");
    // The same source file is picked twice, and the second copy gets a number instead of replacing
    // the first, which an earlier look may still point to.
    EXPECT_EQ(world.brandFiles(), (std::vector<std::string>{"x 2.png", "x.png"}));
    EXPECT_EQ(looks, (std::vector<std::string>{(brand / "x.png").string(), (brand / "x 2.png").string()}));
    const BrandPreset look = *world.document.state().look;
    EXPECT_EQ(look.background.kind, BrandBackground::Kind::image);
    ASSERT_TRUE(world.document.assets().picture);
    EXPECT_EQ(world.document.assets().picture->size(), QSize(90, 60));
    // The path of the picture held in memory is noted on the document, and it matches the look's
    // path. This is what the reload below relies on.
    EXPECT_EQ(world.document.loadedPicturePath, looks.back());

    // The look's loader finds the picture in place: with the file gone, a read would empty it.
    fs::remove(looks.back());
    world.document.loadLookPictures(look);
    test::serveFor(50);
    EXPECT_TRUE(world.document.assets().picture) << "the loader read the file again";

    world.nextPicture.reset();
    pane->chooseButton()->click();
    test::serveFor(50);
    EXPECT_EQ(world.document.state().look, look) << "a cancelled panel changes nothing";
    // Two picks give two steps; neither the reload nor the cancelled panel adds one.
    EXPECT_EQ(world.undoSteps(), 2) << "each picture one step";
}

TEST(StudioPicturesPane, ScenesArriveOneByOneAndAFailureIsToldOnlyWhenNoneCame) {
    PicturesWorld world;
    auto generator = std::make_shared<FakeScenes>();
    auto pane = world.pane(generator);
    // The generator's availability is not known at once after the pane is shown, so the test
    // serves events until the pane has it.
    ASSERT_TRUE(serveUntil([&] { return pane->canGenerate(); }));
    EXPECT_TRUE(pane->sceneControls()->isVisible());

    // Blanks are no description: Create stays off and Return does nothing.
    pane->promptField()->setText("   \t ");
    EXPECT_FALSE(pane->createButton()->isEnabled());
    test::pressKey(*pane->promptField(), Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(generator->asked.empty());

    pane->promptField()->setText("  misty lake  ");
    ASSERT_TRUE(pane->createButton()->isEnabled());
    pane->createButton()->click();
    // The description is trimmed before it is handed on, and each run asks for up to 4 scenes. The
    // request is made within the click itself, so run is set as soon as click() returns.
    EXPECT_EQ(generator->asked, (std::vector<std::pair<std::string, int>>{{"misty lake", 4}}));
    EXPECT_TRUE(pane->isGenerating());
    EXPECT_FALSE(pane->createButton()->isEnabled());
    test::pressKey(*pane->promptField(), Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(generator->asked.size(), 1u) << "one run at a time";

    generator->run->publish(paintedScene(Qt::red));
    // Waiting for the first swatch before publishing the second scene shows that scenes appear as
    // they come, not together at the end.
    ASSERT_TRUE(serveUntil([&] { return pane->sceneSwatches().size() == 1; }));
    generator->run->publish(paintedScene(Qt::blue));
    // An error ends the run by itself; no finish() follows. With two scenes already in the grid it
    // is not reported.
    generator->run->publish(SceneGeneratorError(SceneGeneratorError::Kind::unavailable));
    ASSERT_TRUE(serveUntil([&] { return !pane->isGenerating(); }));
    EXPECT_EQ(pane->sceneSwatches().size(), 2u);
    EXPECT_FALSE(pane->hasFailed()) << "the scenes that came stay, untold";
    EXPECT_TRUE(pane->failureLabel()->isHidden());

    // A new run empties the grid at once; failing before any scene is told.
    pane->createButton()->click();
    EXPECT_TRUE(pane->sceneSwatches().empty());
    EXPECT_TRUE(pane->results().empty());
    generator->run->publish(SceneGeneratorError(SceneGeneratorError::Kind::unavailable));
    ASSERT_TRUE(serveUntil([&] { return !pane->isGenerating(); }));
    EXPECT_TRUE(pane->hasFailed());
    EXPECT_TRUE(pane->failureLabel()->isVisible());
    EXPECT_EQ(pane->failureLabel()->text(), "Image Playground could not paint this scene. Try other words.");

    // A run that simply ends without scenes is no failure.
    pane->createButton()->click();
    // Starting again clears the earlier failure before the new run has given any result.
    EXPECT_TRUE(pane->failureLabel()->isHidden());
    generator->run->finish();
    ASSERT_TRUE(serveUntil([&] { return !pane->isGenerating(); }));
    EXPECT_FALSE(pane->hasFailed());
    EXPECT_TRUE(pane->sceneSwatches().empty());
}

TEST(StudioPicturesPane, AClickedSceneIsWrittenUnderTheNextFreeSceneNameAndBecomesTheBackground) {
    PicturesWorld world;
    auto generator = std::make_shared<FakeScenes>();
    const fs::path brand = world.directories.support / "Brand";
    // The plain name is taken beforehand, by a picture of 10 × 10. The painted scene is 64 × 36,
    // so the size read back later tells whether the old file was overwritten.
    world.writeImage(brand, "Scene.png", {10, 10});
    auto pane = world.pane(generator);
    ASSERT_TRUE(serveUntil([&] { return pane->canGenerate(); }));
    pane->promptField()->setText("dunes at noon");
    // Starts the run through the same method a caller would use, without going through the button.
    pane->generate();
    generator->run->publish(paintedScene(QColor(200, 120, 40)));
    generator->run->finish();
    ASSERT_TRUE(serveUntil([&] { return !pane->isGenerating(); }));
    ASSERT_EQ(pane->sceneSwatches().size(), 1u);

    pane->sceneSwatches()[0]->click();
    // The document starts without a look and the scene is written after the click returns, so the
    // first look to appear is the one made from this scene.
    ASSERT_TRUE(serveUntil([&] { return world.document.state().look.has_value(); }));
    EXPECT_EQ(world.brandFiles(), (std::vector<std::string>{"Scene 2.png", "Scene.png"}));
    EXPECT_EQ(QImage(QString::fromStdString((brand / "Scene.png").string())).size(), QSize(10, 10)) << "left untouched";
    const BrandBackground& background = world.document.state().look->background;
    EXPECT_EQ(background.kind, BrandBackground::Kind::image);
    EXPECT_EQ(background.imagePath, (brand / "Scene 2.png").string());
    ASSERT_TRUE(world.document.assets().picture);
    // The colour is that of the painted scene, so the document holds the new picture and not the
    // one already in the folder.
    EXPECT_EQ(world.document.assets().picture->pixelColor(5, 5), QColor(200, 120, 40));
    EXPECT_EQ(pane->sceneSwatches().size(), 1u) << "the grid stays";
}

TEST(StudioPicturesPane, EachShowingOfThePaneStartsOver) {
    PicturesWorld world;
    StudioSidebar sidebar(world.document, world.hub->brandKit());
    sidebar.show();
    sidebar.setBackgroundTab(StudioSidebar::BackgroundTab::pictures);
    StudioPicturesPane* first = sidebar.backgroundPanes()->picturesPane();
    ASSERT_NE(first, nullptr);
    // The text marks this pane. Comparing pointers would prove little, since a new pane may be
    // given the same address as the old one.
    first->promptField()->setText("kept?");
    sidebar.setBackgroundTab(StudioSidebar::BackgroundTab::colors);
    // While another tab is shown there is no pictures pane to ask for, so callers must expect null
    // and fetch the pane again after each switch instead of keeping first.
    EXPECT_EQ(sidebar.backgroundPanes()->picturesPane(), nullptr);
    sidebar.setBackgroundTab(StudioSidebar::BackgroundTab::pictures);
    ASSERT_NE(sidebar.backgroundPanes()->picturesPane(), nullptr);
    EXPECT_TRUE(sidebar.backgroundPanes()->picturesPane()->promptField()->text().isEmpty());
}
