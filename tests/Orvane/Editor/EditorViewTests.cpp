/*
 * Drives the editor's view over a real document and checks what a user would meet: crop fields,
 * swatches, the variations tray, saving, sharing, copying, the footer's texts and the toolbar's
 * layout. The View struct joins document and view and collects what the output callbacks deliver
 * in saved, copied and alerts. Save, Copy and Share finish after their call has returned, so a
 * test waits with test::serveUntil before it reads a result. Tests that write files do so in a
 * temporary folder, and the toolbar test builds a separate view for each language.
 */
#include "Orvane/App/AppLanguage.h"
#include "Orvane/Editor/EditorColors.h"
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorOutput.h"
#include "Orvane/Editor/EditorTextMeasuring.h"
#include "Orvane/Editor/EditorView.h"
#include "Orvane/Editor/EditorFixture.h"
#include "Orvane/Studio/StudioSidebar.h"
#include "Orvane/WidgetApplication.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "Support/ClosedFolder.h"
#include "Support/ServeUntil.h"
#include "Support/TemporaryFolder.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QThreadPool>
#include <QTranslator>

#include <gtest/gtest.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;
using testing::editorMark;

// Built in the order of its members: output() runs while view is being constructed and copies the
// two folders, so they must be set by then, and the document must exist before the view that works
// on it and outlive it.
struct View {
    // The picture is handed over from memory, so a test that only needs the file's name can pass a
    // source that is not on disk.
    explicit View(fs::path source = "/tmp/Shot.png", QSize size = {400, 300}, fs::path desktop = {}, fs::path share = {})
        : shareDirectory(std::move(share)),
          desktop(std::move(desktop)),
          document(testing::plainPicture(size, Qt::red), std::move(source), std::make_shared<FontTextMeasuring>()),
          view(document, output(), EditorColors::palette()) {}
    // The callbacks hold this, so a View has to stay where it was built. They touch the vectors
    // only when called, which lets output() run before those exist.
    EditorView::Output output() {
        EditorView::Output o;
        o.onSave = [this](const fs::path& file) { saved.push_back(file); };
        o.onCopy = [this](const QImage& image) { copied.push_back(image); };
        o.alert = [this](const QString& message) { alerts.push_back(message); };
        o.shareDirectory = shareDirectory;
        o.desktop = desktop;
        return o;
    }
    fs::path shareDirectory, desktop;
    EditorDocument document;
    EditorView view;
    std::vector<fs::path> saved;
    std::vector<QImage> copied;
    std::vector<QString> alerts;
};

class EditorViews : public ::testing::Test {
protected:
    void SetUp() override { testing::ensureWidgetApplication(); }
};

TEST_F(EditorViews, ApplyTakesOnlyFiniteDecimalSizesAndCentresTheFirstCrop) {
    // The whole text must be one finite number with a point as decimal sign. Spaces are not
    // trimmed, a comma or hexadecimal is refused, and 1e999 is refused because it is beyond the
    // range of a double.
    for (const char* bad : {"12,5", "", " 300", "300 ", "nan", "inf", "-inf", "0x10", "1e999", "3.2.1", "+"})
        EXPECT_FALSE(EditorView::readCropNumber(bad)) << bad;
    // A sign or a missing leading zero is fine. Reading judges the text alone, which is why -4
    // passes here although it is no sensible size.
    for (const auto& [text, value] : {std::pair{"300", 300.0}, {"12.5", 12.5}, {"-4", -4.0}, {".5", 0.5}, {"+7", 7.0}})
        EXPECT_EQ(EditorView::readCropNumber(text), value) << text;

    View v("/tmp/Shot.png", {1000, 800});
    v.document.setTool(EditorTool::crop);
    EXPECT_FALSE(v.view.cropBar()->isHidden());
    // One unreadable field is enough to stop both: the valid height is not applied, and no undo
    // step appears.
    v.view.cropWidthField()->setText("nan");
    v.view.cropHeightField()->setText("200");
    v.view.applyCropSize();
    EXPECT_FALSE(v.document.state().crop);
    EXPECT_FALSE(v.document.undoManager().canUndo());
    v.view.cropWidthField()->setText("300");
    v.view.applyCropSize();
    // With no crop yet, the new one is centred: (1000 - 300) / 2 = 350 and (800 - 200) / 2 = 300.
    EXPECT_EQ(v.document.state().crop, QRectF(350, 300, 300, 200));
    v.view.cropWidthField()->setText("500");
    v.view.applyCropSize();
    EXPECT_EQ(v.document.state().crop, QRectF(350, 300, 500, 200)) << "a crop keeps its corner";
    // Another tool hides the bar; its fields keep their texts.
    v.document.setTool(EditorTool::pen);
    EXPECT_TRUE(v.view.cropBar()->isHidden());
    EXPECT_EQ(v.view.cropWidthField()->text(), "500");

    // On a working copy of a larger picture the sizes are the saved picture's pixels.
    View copy("/tmp/Big.png", {1000, 800});
    // The full picture is twice the working copy each way, so 300 × 200 typed becomes a crop of
    // 150 × 100 in the copy's coordinates, centred at (1000 - 150) / 2 = 425 and (800 - 100) / 2 =
    // 350. Rendering then gives the 300 × 200 that was asked for.
    copy.document.setFullPicture(testing::plainPicture({2000, 1600}, Qt::red));
    copy.view.cropWidthField()->setText("300");
    copy.view.cropHeightField()->setText("200");
    copy.view.applyCropSize();
    EXPECT_EQ(copy.document.state().crop, QRectF(425, 350, 150, 100));
    EXPECT_EQ(copy.document.render()->size(), QSize(300, 200));
}

TEST_F(EditorViews, ASwatchSetsTheColourRecoloursOnlyASelectionAndTheSliderFollowsTheWidth) {
    View v;
    // Counts the swatches whose colour equals the document's current one, by exact QColor
    // comparison.
    const auto marked = [&] {
        int count = 0;
        for (int i = 0; i < 8; ++i) count += v.document.color() == EditorColors::palette()[std::size_t(i)].first;
        return count;
    };
    EXPECT_EQ(marked(), 0) << "the starting red is none of the swatches";
    // Nothing is selected, so the click changes only the colour for later marks, and that is no
    // undo step.
    v.view.swatch(4)->click();
    EXPECT_EQ(v.document.color(), EditorColors::systemBlue);
    EXPECT_FALSE(v.document.undoManager().canUndo());
    const Annotation box = editorMark(Annotation::Rectangle{QRectF(10, 10, 40, 40)});
    v.document.addAnnotations({box});
    // From here a click has a mark to act on, so the next swatch recolours the box as well.
    v.document.setSelection(box.id);
    v.view.swatch(6)->click();
    EXPECT_EQ(v.document.state().annotations[0].color, QColor(Qt::black));

    EXPECT_EQ(v.view.lineWidthSlider()->maximum(), 24);
    v.document.setLineWidth(20);
    // 20 would have fitted under 24, yet the maximum rises, so it follows the width and not only
    // an overflow. Both figures fit three times the width with a floor of 24: 3 × 3 = 9 stays at
    // 24, and 3 × 20 gives 60.
    EXPECT_EQ(v.view.lineWidthSlider()->maximum(), 60);
}

TEST_F(EditorViews, VariationsFirstAppliesTheDefaultLookAsOneStep) {
    View v;
    v.view.toggleVariations();
    ASSERT_TRUE(v.document.state().look);
    EXPECT_EQ(v.document.state().look->background, BrandPreset::named("").background);
    EXPECT_TRUE(v.view.showsVariations());
    v.view.toggleVariations();
    EXPECT_FALSE(v.view.showsVariations());
    EXPECT_TRUE(v.document.state().look) << "hiding the tray keeps the look";
    // One undo must be enough to lose the look. Had showing or hiding the tray added a step of its
    // own, the look would still be there.
    v.document.undoManager().undo();
    EXPECT_FALSE(v.document.state().look);
}

TEST_F(EditorViews, EditedFilesAreNamedAfterTheSourceInTheTypeTheyAreWrittenIn) {
    struct Case {
        const char* source;
        bool look;
        // A type picked by the user; when empty, the type follows from the look and the source.
        std::optional<ImageFileType> chosen;
        const char* name;
    };
    // Without a look the source's extension decides, in lower case and with jpg written as jpeg;
    // no extension gives png. A look turns the jpg into png. Only the last extension is dropped
    // from the name, and an earlier "(edited)" is kept and followed by another.
    for (const Case& k : {Case{"/a/shot.png", false, {}, "shot (edited).png"}, Case{"/a/shot.jpg", false, {}, "shot (edited).jpeg"},
                          Case{"/a/shot.jpg", true, {}, "shot (edited).png"}, Case{"/a/shot.HEIC", false, {}, "shot (edited).heic"},
                          Case{"/a/a.b.png", false, {}, "a.b (edited).png"}, Case{"/a/shot", false, {}, "shot (edited).png"},
                          Case{"/a/shot (edited).png", false, {}, "shot (edited) (edited).png"},
                          Case{"/a/shot.png", false, ImageFileType::jpeg(), "shot (edited).jpeg"}}) {
        const ImageFileType type = k.chosen.value_or(EditorOutput::outputType(k.look, k.source));
        EXPECT_EQ(EditorOutput::editedFileName(k.source, type), k.name) << k.source;
    }
}

TEST_F(EditorViews, SaveWritesANewFileBesideTheSourceOrOnTheDesktopAndAFailureIsShown) {
    testing::TemporaryFolder folder;
    const fs::path source = folder / "Shots" / "shot.png";
    fs::create_directories(source.parent_path());
    ASSERT_TRUE(testing::plainPicture({40, 30}, Qt::red).save(QString::fromStdString(source.string())));
    // The Desktop folder is only named here and not created until the fallback needs it, so the
    // first two saves have to land beside the source.
    View v(source, {40, 30}, folder / "Desktop");
    v.document.applyLook(BrandPreset::named(""));

    v.view.saveInOutputType();
    ASSERT_TRUE(test::serveUntil([&] { return v.saved.size() == 1; }));
    EXPECT_EQ(v.saved[0], source.parent_path() / "shot (edited).png");
    const QImage written(QString::fromStdString(v.saved[0].string()));
    EXPECT_GT(written.width(), 40) << "the look is around the image";
    // The name is taken by the first save, so this one gets a 2 and the earlier file is not
    // replaced.
    v.view.save(ImageFileType::png());
    ASSERT_TRUE(test::serveUntil([&] { return v.saved.size() == 2; }));
    EXPECT_EQ(v.saved[1], source.parent_path() / "shot (edited) 2.png");

    // Into a folder no one may write: the Desktop, under the same names.
    fs::create_directories(v.desktop);
    {
        // The block keeps the folder closed until the save has been delivered. closed() is
        // asserted because a folder that could still be written would take the file, and the
        // fallback would go untested.
        testing::ClosedFolder closed(source.parent_path());
        ASSERT_TRUE(closed.closed());
        v.view.save(ImageFileType::jpeg());
        ASSERT_TRUE(test::serveUntil([&] { return v.saved.size() == 3; }));
    }
    // No number is added, since the Desktop holds no file of that name yet.
    EXPECT_EQ(v.saved[2], v.desktop / "shot (edited).jpeg");

    // Neither the folder nor the Desktop can take it: the window says so and hands nothing on.
    fs::remove_all(v.desktop);
    {
        testing::ClosedFolder closed(source.parent_path());
        v.view.save(ImageFileType::png());
        ASSERT_TRUE(test::serveUntil([&] { return !v.alerts.empty(); }));
    }
    // onSave is called for written files only, so the count stays at the three earlier successes.
    EXPECT_EQ(v.saved.size(), 3u);
    // The message gives the plain edited name, although beside the source that name and its
    // numbered follower are both taken.
    EXPECT_EQ(v.alerts[0], "The file “shot (edited).png” could not be saved.");
}

TEST_F(EditorViews, ShareLeavesOnlyTheLatestFileInItsFolderAndCopyHandsOverTheImage) {
    testing::TemporaryFolder folder;
    View v("/tmp/shot.jpg", {40, 30}, {}, folder / "Shared");
    // A leftover from an earlier share, which must be gone once the new file is there.
    folder.write("Shared/old.png", "old");
    EditorShareButton* share = v.view.shareButton();
    share->share();
    // The menu appears only when the file is ready, so its presence marks the end of the work.
    ASSERT_TRUE(test::serveUntil([&] { return share->lastMenu() != nullptr; }));
    EXPECT_EQ(share->sharedFile(), v.shareDirectory / "shot (edited).jpeg");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(v.shareDirectory)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"shot (edited).jpeg"});
    share->lastMenu()->close();

    v.view.copyEdited();
    ASSERT_TRUE(test::serveUntil([&] { return v.copied.size() == 1; }));
    // No look and no crop were applied, so the copied image has the size of the opened one.
    EXPECT_EQ(v.copied[0].size(), QSize(40, 30));
}

// The final image is drawn and written away from the main thread: meanwhile the footer says what is
// being made and the commands wait, so a second Save or a Copy never starts beside it.
TEST_F(EditorViews, TheFooterSaysWhatIsBeingMadeAndTheCommandsWaitForIt) {
    testing::TemporaryFolder folder;
    const fs::path source = folder / "shot.png";
    ASSERT_TRUE(testing::plainPicture({40, 30}, Qt::red).save(QString::fromStdString(source.string())));
    View v(source, {40, 30}, {}, folder / "Shared");
    EXPECT_TRUE(v.view.working().isEmpty());
    v.view.saveInOutputType();
    // Read with no event processed in between: the text and the disabled button must be set before
    // the call returns, or a quick second click could get through.
    EXPECT_EQ(v.view.working(), "Saving…");
    EXPECT_FALSE(v.view.shareButton()->isEnabled());
    // Both calls come while the save is running. They are dropped rather than queued, as the
    // counts below show.
    v.view.copyEdited();
    v.view.save(ImageFileType::jpeg());
    ASSERT_TRUE(test::serveUntil([&] { return v.saved.size() == 1; }));
    EXPECT_TRUE(v.view.working().isEmpty());
    EXPECT_TRUE(v.view.shareButton()->isEnabled());
    // Lets any other job finish and then delivers what it posted to this thread. Without both, a
    // second save that had wrongly started could arrive after the counts were read.
    waitForBackgroundWork();
    QCoreApplication::processEvents();
    EXPECT_EQ(v.saved.size(), 1u) << "the second Save waited and was not made";
    EXPECT_TRUE(v.copied.empty());

    // The commands work again after the save, each with its own text while it runs.
    v.view.copyEdited();
    EXPECT_EQ(v.view.working(), "Copying…");
    ASSERT_TRUE(test::serveUntil([&] { return v.copied.size() == 1; }));
    v.view.shareButton()->share();
    EXPECT_EQ(v.view.working(), "Preparing to share…");
    ASSERT_TRUE(test::serveUntil([&] { return v.view.shareButton()->lastMenu() != nullptr; }));
    EXPECT_TRUE(v.view.working().isEmpty());
    v.view.shareButton()->lastMenu()->close();
}

// A long scrolling capture in a square look would be larger than any look makes: the footer says
// the picture is made smaller, and stops saying so when the look fits.
TEST_F(EditorViews, TheFooterTellsWhenTheLookMakesThePictureSmaller) {
    // Without a look there is no note even at 20000 pixels high: the limit concerns the look, not
    // the picture.
    View v("/tmp/Scroll.png", {200, 20000});
    EXPECT_TRUE(v.view.outputNote().isEmpty());
    BrandPreset square = BrandPreset::named("");
    // A square around this picture would need sides of at least 20000, more than the 16384 the
    // note must mention.
    square.aspect = BrandAspect::square;
    v.document.applyLook(square);
    // The number is searched for as the current locale writes it, since its digit grouping differs
    // between languages.
    EXPECT_NE(v.view.outputNote().indexOf(QLocale().toString(16384)), -1) << v.view.outputNote().toStdString();
    // At 200 × 1000 the square fits under the limit, and the note must go without the look being
    // applied again.
    v.document.cropTo(QRectF(0, 0, 200, 1000));
    EXPECT_TRUE(v.view.outputNote().isEmpty());
}

// At the window's size beside the studio's sidebar, in every language the build ships, every
// control of the toolbar has the room it asks for: none is cut and none lies over the next.
TEST_F(EditorViews, TheToolbarFitsBesideTheSidebarWithNothingCutOrOverlapping) {
    for (const QString& language : AppLanguages::shippedLocalizations()) {
        SCOPED_TRACE(language.toStdString());
        auto translators = AppLanguages::translators(language);
        ASSERT_TRUE(translators);
        // Installed before the view is built, so that its texts and the widths they ask for are
        // those of this language.
        for (const auto& translator : *translators) QCoreApplication::installTranslator(translator.get());
        EditorDocument document(testing::plainPicture({400, 300}, Qt::red), "/tmp/Shot.png",
                                std::make_shared<FontTextMeasuring>());
        EditorView::StudioParts studio;
        // An empty widget as wide as the real sidebar takes the same room from the toolbar without
        // building the sidebar's contents.
        studio.sidebar = [](EditorDocument&) {
            auto* sidebar = new QWidget;
            sidebar->setFixedWidth(StudioSidebar::fixedWidth);
            return sidebar;
        };
        studio.sidebarWidth = StudioSidebar::fixedWidth;
        EditorView view(document, {}, EditorColors::palette(), studio);
        // A window shown by Qt is not made narrower than its layout's minimum, so a toolbar
        // needing more room shows up as a width above 1220.
        view.resize(1220, 780);
        view.show();
        QCoreApplication::processEvents();
        // English and French fit the size the window opens at; a language that names the tools at
        // greater length widens the window to what its toolbar needs (the checks below).
        if (language == "en" || language == "fr")
            EXPECT_EQ(view.width(), 1220) << "the toolbar asks for more than the window";
        EXPECT_GE(view.width(), 1220);

        QPushButton* variations = nullptr;
        // The button is found by its translated tooltip, so the text and the context note given to
        // tr must match those the view uses.
        for (QPushButton* button : view.findChildren<QPushButton*>())
            if (button->toolTip() == EditorView::tr("See four looks to choose from", "Editor toolbar"))
                variations = button;
        ASSERT_TRUE(variations);
        EXPECT_GE(variations->width(), variations->sizeHint().width()) << variations->text().toStdString();
        // The button's parent is taken as the toolbar. Hidden buttons are passed over, and so are
        // those without text, which have no words to cut.
        for (const QAbstractButton* button : variations->parentWidget()->findChildren<QAbstractButton*>())
            if (button->isVisible() && !button->text().isEmpty())
                EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        std::vector<QRect> places;
        for (QWidget* control : variations->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->isVisible()) places.push_back(control->geometry());
        // Sorted by left edge, so comparing neighbours is enough to find an overlap.
        std::ranges::sort(places, {}, &QRect::left);
        // QRect::right() is the last column inside the rectangle, so controls that merely touch
        // pass: one covering 0 to 9 beside one starting at 10 compares 9 with 10.
        for (std::size_t i = 1; i < places.size(); ++i) EXPECT_LT(places[i - 1].right(), places[i].left()) << i;
        EXPECT_LE(places.back().right(), variations->parentWidget()->width());
        // Taken out again so that the next language, and later tests, do not fall back on this
        // one's texts.
        for (const auto& translator : *translators) QCoreApplication::removeTranslator(translator.get());
    }
}

} // namespace
} // namespace orvane
