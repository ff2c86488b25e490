/*
 * Checks how an editor document turns its state (crop, turns, flips, margins, look) into the
 * geometry a canvas draws with, and that the rendered pixels agree with that geometry. Most cases
 * put an edit into the document, ask for studioGeometry with a look, and compare rectangles or map
 * points from the opened image into the output. Points in the opened image and the output count y
 * from the bottom, while QImage rows and the balanced content rectangle count it from the top, so
 * several expected values are converted between the two. Later cases cover render jobs, the
 * covering of sensitive regions and the loading of a look's pictures, where background jobs are
 * held in a queue so that a test picks the order in which they finish.
 */
#include "Orvane/Brand/BrandRenderer.h"
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorFixture.h"
#include "Orvane/WidgetApplication.h"
#include "Support/ServeUntil.h"
#include "OrvaneCore/Store/StoreFixture.h"
#include "Support/TemporaryFolder.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Owns an editor document on a manual clock, so nothing in a test depends on how much real time
// passes.
struct StudioDocument {
    // The size counts only when no picture is given; a caller with its own picture can pass {} for
    // it.
    explicit StudioDocument(QSize size = {400, 300}, QImage picture = {})
        : document(picture.isNull() ? testing::plainPicture(size) : picture, "/tmp/Shot.png", nullptr,
                   std::make_shared<testing::ManualClock>()) {}
    // Edits a copy and hands it back whole through setState, so several fields change together. It
    // also lets a test store raw values, such as a crop with negative width or -1 turns, without
    // going through cropTo or rotateRight.
    void set(const std::function<void(EditorDocument::State&)>& change) {
        EditorDocument::State s = document.state();
        change(s);
        document.setState(s);
    }
    EditorDocument document;
};

// The default look: no balance and no inner margin, so the whole edited image is kept.
BrandPreset plainLook() { return BrandPreset::named(""); }

// The order is top, left, bottom, right, so each step to the next argument goes counter-clockwise
// round the image. One turn to the right therefore shifts the four values by one place.
ContentMargins margins(std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right) {
    ContentMargins m;
    m.top = top, m.left = left, m.bottom = bottom, m.right = right;
    return m;
}

class StudioGeometries : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so this runs ahead of each body here,
    // including those of the derived LookPictures.
    void SetUp() override { testing::ensureWidgetApplication(); }
};

TEST_F(StudioGeometries, WithNothingDoneTheImageIsOnlyMovedToItsPlace) {
    StudioDocument d;
    const StudioGeometry g = d.document.studioGeometry(plainLook());
    // cropRect is in the opened image's pixels and keptRect in the output's. Both are 400 × 300
    // here, so the transform between them has no scale, just the offset checked below.
    EXPECT_EQ(g.cropRect, QRectF(0, 0, 400, 300));
    EXPECT_EQ(g.keptRect, QRectF(g.layout.image.x, g.layout.image.y, 400, 300));
    EXPECT_GT(g.keptRect.x(), 0); // the look's padding
    EXPECT_EQ(g.contentTransform, QTransform::fromTranslate(g.keptRect.x(), g.keptRect.y()));
}

TEST_F(StudioGeometries, OneTurnStandsTheImageUpAndPutsItsLeftEdgeOnTop) {
    StudioDocument d({1200, 800});
    d.document.rotateRight();
    EXPECT_EQ(d.document.editedSize(), QSizeF(800, 1200));
    const StudioGeometry g = d.document.studioGeometry(plainLook());
    EXPECT_EQ(g.keptRect.size(), QSizeF(800, 1200));
    // With y up, (0, 0) is the opened image's bottom-left corner and (0, 800) its top-left. Turned
    // right, they become the top-left and top-right corners, both at the new height of 1200 above
    // the kept part's lower edge, so the old left edge runs along the top.
    const QPointF bottomLeft = g.contentTransform.map(QPointF(0, 0));
    const QPointF topLeft = g.contentTransform.map(QPointF(0, 800));
    EXPECT_EQ(bottomLeft, QPointF(g.keptRect.x(), g.keptRect.y() + 1200));
    EXPECT_EQ(topLeft, QPointF(g.keptRect.x() + 800, g.keptRect.y() + 1200));
}

TEST_F(StudioGeometries, TheCropInForceIsWholePixelsInsideTheImage) {
    struct Case {
        std::optional<QRectF> crop;
        QRectF effective;
    };
    // The low edges round down and the high edges round up, then the result is clipped to the 200
    // × 200 image. In the second case x runs from 10.4 to 110.6, giving 10 to 111 and a width of
    // 101; y runs from 20.6 to 71.1, giving 20 to 72 and a height of 52. A crop that ends up with
    // no area counts as no crop, so the whole image is kept.
    const Case cases[] = {
        {std::nullopt, {0, 0, 200, 200}},
        {QRectF(10.4, 20.6, 100.2, 50.5), {10, 20, 101, 52}},
        {QRectF(110.6, 71.1, -100.2, -50.5), {10, 20, 101, 52}}, // drawn backwards
        {QRectF(150.5, -30, 100, 60), {150, 0, 50, 30}},          // partly outside
        {QRectF(300, 300, 50, 50), {0, 0, 200, 200}},              // wholly outside
        {QRectF(20, 20, 0, 50), {0, 0, 200, 200}},                 // no area
    };
    for (const Case& c : cases) {
        StudioDocument d({200, 200});
        // The crop goes in raw, since it is the reading of it that is tested, not the storing.
        d.set([&](EditorDocument::State& s) { s.crop = c.crop; });
        EXPECT_EQ(d.document.effectiveCrop(), c.effective) << (c.crop ? c.crop->x() : -1);
        EXPECT_EQ(d.document.studioGeometry(plainLook()).cropRect, c.effective);
        EXPECT_EQ(d.document.editedSize(), c.effective.size());
    }
}

// Turns are counted modulo four, so -1 and 3 must give the same result in each derived value, not
// just in the picture's size.
TEST_F(StudioGeometries, ATurnBackIsThreeTurnsOn) {
    StudioDocument back({300, 200}), on({300, 200});
    for (auto* d : {&back, &on}) {
        // The four margins differ, and the crop is off-centre, so a turn the wrong way would show
        // in the compared values.
        d->document.setMargins(margins(10, 20, 30, 40));
        d->set([](EditorDocument::State& s) { s.crop = QRectF(5, 7, 250, 150); });
    }
    back.set([](EditorDocument::State& s) { s.quarterTurns = -1; });
    on.set([](EditorDocument::State& s) { s.quarterTurns = 3; });
    BrandPreset balanced = plainLook();
    // Balance brings the margins into the geometry; with the plain look the comparison below would
    // not depend on them.
    balanced.autoBalance = true;
    EXPECT_EQ(back.document.editedSize(), on.document.editedSize());
    EXPECT_EQ(back.document.editedMargins(), on.document.editedMargins());
    const StudioGeometry a = back.document.studioGeometry(balanced), b = on.document.studioGeometry(balanced);
    EXPECT_EQ(a.contentTransform, b.contentTransform);
    EXPECT_EQ(a.keptRect, b.keptRect);
    EXPECT_EQ(a.layout, b.layout);
}

// The canvas draws the marks through the transform over the rendered edited image: under every
// crop, turn and flip a pixel of the opened image must land where the render put it.
TEST_F(StudioGeometries, TheTransformPutsAPixelWhereTheEditedImageHasIt) {
    QImage picture = testing::plainPicture({60, 40});
    const QPoint marked(12, 7); // y up
    // The mark is at y = 7 from the bottom, and QImage counts rows from the top, so it is painted
    // in row 40 - 1 - 7 = 32.
    picture.setPixelColor(marked.x(), 40 - 1 - marked.y(), Qt::red);
    // The values -1 and 5 lie outside one full round and check that turns wrap in both directions.
    // The fractional crop widens to x 5 to 46 and y 3 to 33, which still holds the marked pixel at
    // (12, 7).
    for (std::int64_t turns : {0, 1, 2, 3, -1, 5})
        for (bool flipH : {false, true})
            for (bool flipV : {false, true})
                for (std::optional<QRectF> crop : {std::optional<QRectF>(), std::optional<QRectF>(QRectF(5.5, 3, 40, 30))}) {
                    StudioDocument d({}, picture);
                    d.set([&](EditorDocument::State& s) {
                        s.quarterTurns = turns, s.flipHorizontal = flipH, s.flipVertical = flipV, s.crop = crop;
                    });
                    const QImage edited = *d.document.renderEdited();
                    const StudioGeometry g = d.document.studioGeometry(plainLook());
                    // Stops here on a size mismatch, because the pixel lookup below relies on both
                    // having the same extent.
                    ASSERT_EQ(g.keptRect.size(), QSizeF(edited.size())) << turns;
                    EXPECT_EQ(g.contentTransform.mapRect(g.cropRect), g.keptRect) << turns << flipH << flipV;
                    // Maps the pixel's centre, not its corner, because a flip or turn puts a
                    // corner on the border of the neighbouring pixel. Flipped across a width of
                    // 60, the centre 12.5 goes to 47.5 and is cut to column 47, which is right;
                    // the corner 12 would go to 48, one column off.
                    const QPointF at = g.contentTransform.map(QPointF(marked) + QPointF(0.5, 0.5)) - g.keptRect.topLeft();
                    // Back from y up to rows: with no turn, flip or crop, 40 - 7.5 = 32.5 is cut
                    // to 32, the row painted above.
                    const QPoint pixel(int(at.x()), int(edited.height() - at.y()));
                    EXPECT_EQ(edited.pixelColor(pixel), QColor(Qt::red))
                        << "turns " << turns << " flips " << flipH << flipV << " crop " << bool(crop);
                }
}

TEST_F(StudioGeometries, TheBorderFollowsTheCropFromTheBottomAndTheTurns) {
    struct Case {
        std::optional<QRectF> crop; // y up
        std::int64_t turns;
        bool flipH;
        ContentMargins expected;
    };
    // A crop takes its cut off the margin on that side, down to zero: the upper half loses 50 rows
    // at the bottom, more than the margin of 30, and leaves the top's 10 alone. One turn to the
    // right makes the old left margin the top, the bottom the left, the right the bottom and the
    // top the right. A horizontal flip swaps left and right.
    const Case cases[] = {
        {std::nullopt, 0, false, margins(10, 20, 30, 40)},
        {QRectF(0, 50, 200, 50), 0, false, margins(10, 20, 0, 40)}, // the upper half
        {QRectF(0, 0, 200, 50), 0, false, margins(0, 20, 30, 40)},  // the lower half
        {std::nullopt, 1, false, margins(20, 30, 40, 10)},
        {std::nullopt, 0, true, margins(10, 40, 30, 20)},
    };
    for (const Case& c : cases) {
        StudioDocument d({200, 100});
        d.document.setMargins(margins(10, 20, 30, 40));
        d.set([&](EditorDocument::State& s) { s.crop = c.crop, s.quarterTurns = c.turns, s.flipHorizontal = c.flipH; });
        EXPECT_EQ(d.document.editedMargins(), c.expected) << c.turns << c.flipH << bool(c.crop);
    }
}

TEST_F(StudioGeometries, ABalancedLookKeepsTheContentAndMapsItsCornerToTheKeptCorner) {
    StudioDocument d({200, 100});
    // Balancing trims the larger of two opposite margins to the smaller: left 40 becomes 20 like
    // the right, and top 30 becomes 10 like the bottom. That cuts 20 columns from the left and 20
    // rows from the top, leaving 180 × 80.
    d.document.setMargins(margins(30, 40, 10, 20));
    BrandPreset look = plainLook();
    look.autoBalance = true;
    look.innerMargin = 5;
    const StudioGeometry g = d.document.studioGeometry(look);
    // This rectangle counts y from the top. The transform takes y up, so the same corner is (20,
    // 100 - 20) = (20, 80) when it is mapped below.
    EXPECT_EQ(g.preparation.kept, (Rect{20, 20, 180, 80}));
    // The inner margin is the same 9 pixels on both axes, although 5 % of the height of 80 would
    // be 4.
    EXPECT_EQ(g.keptRect, QRectF(g.layout.image.x + 9, g.layout.image.y + 9, 180, 80)); // 5 % of 180
    // The content's top-left corner (20 in, 20 down) is the kept part's top-left corner.
    EXPECT_EQ(g.contentTransform.map(QPointF(20, 80)), QPointF(g.keptRect.x(), g.keptRect.y() + 80));
}

TEST_F(StudioGeometries, ALoadedLogoGetsItsRoomInTheLayout) {
    StudioDocument d;
    BrandPreset look = plainLook();
    look.logoPath = "/tmp/Logo.png";
    // A path in the look is not enough: room is made once the logo's picture is among the
    // document's assets.
    EXPECT_FALSE(d.document.studioGeometry(look).layout.logo);
    d.document.setAssets({std::nullopt, testing::plainPicture({64, 32}), {}});
    EXPECT_TRUE(d.document.studioGeometry(look).layout.logo);
}

TEST_F(StudioGeometries, TheShownLookIsTheOneUnderThePointerWhileThereIsOne) {
    StudioDocument d;
    EXPECT_FALSE(d.document.shownLook());
    d.document.applyLook(BrandPreset::named("Kept"));
    EXPECT_EQ(d.document.shownLook()->name, "Kept");
    d.document.setPreviewLook(BrandPreset::named("Hovered"));
    EXPECT_EQ(d.document.shownLook()->name, "Hovered");
    // Clearing the preview must bring back the applied look, so hovering cannot overwrite what the
    // state holds.
    d.document.setPreviewLook(std::nullopt);
    EXPECT_EQ(d.document.shownLook()->name, "Kept");
}

TEST_F(StudioGeometries, WithoutALookTheRenderIsTheEditedImageWhateverIsHovered) {
    StudioDocument d({120, 80});
    // The mark and the turn make the edited image differ from the opened one, so a render that
    // returned the plain picture would fail.
    d.document.addAnnotations({testing::editorMark(Annotation::Rectangle{QRectF(10, 10, 40, 30)})});
    d.document.rotateRight();
    d.document.setPreviewLook(BrandPreset::named("Hovered"));
    const auto rendered = d.document.render();
    ASSERT_TRUE(rendered);
    EXPECT_TRUE(testing::samePixels(*rendered, *d.document.renderEdited()));
}

TEST_F(StudioGeometries, TheRenderDrawsTheStatesLookNotTheHoveredOne) {
    StudioDocument d({120, 80});
    // Uneven margins, with autoBalance below, make the result depend on the edited margins being
    // passed on to the renderer.
    d.document.setMargins(margins(4, 6, 8, 10));
    d.document.setPalette({BrandColor::defaultAccentColor});
    d.document.setAssets({std::nullopt, std::nullopt, {BrandColor::white}}); // not the palette a render uses
    BrandPreset kept = plainLook();
    kept.background.kind = BrandBackground::Kind::matching;
    kept.autoBalance = true;
    BrandPreset hovered = plainLook();
    hovered.padding = 25;
    d.document.applyLook(kept);
    d.document.setPreviewLook(hovered);
    const auto rendered = d.document.render();
    ASSERT_TRUE(rendered);
    // The expected picture is built from the state's look and the palette given to setPalette. A
    // render that took the hovered padding of 25 would come out different.
    const auto expected = renderBrandLook(*d.document.renderEdited(), *d.document.state().look,
                                          d.document.editedMargins(),
                                          StudioAssets{std::nullopt, std::nullopt, {BrandColor::defaultAccentColor}});
    ASSERT_TRUE(expected);
    EXPECT_TRUE(testing::samePixels(*rendered, *expected));
}

// The final render as a job keeps what it read when made: it runs after the document has gone. A
// working copy's edit is drawn anew on the full picture, marks and crop scaled, so the file has
// the picture's own pixels; a look is laid around that full-size content.
TEST_F(StudioGeometries, TheRenderJobOutlivesItsDocumentAndDrawsAWorkingCopysEditOnTheFullPicture) {
    QImage full(400, 300, QImage::Format_RGBA8888_Premultiplied);
    full.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so painting is finished before the
    // picture is scaled and handed on.
    QPainter(&full).fillRect(QRect(0, 0, 400, 100), Qt::blue); // the top third
    // The copy is half the picture's size in each direction, so each coordinate of an edit doubles
    // on the full picture.
    auto document = std::make_unique<EditorDocument>(full.scaled(200, 150), "/tmp/Big.png");
    document->setFullPicture(full);
    // y up: a redaction 20 × 10 at (50, 50) of the copy is 40 × 20 at (100, 100) of the picture.
    document->addAnnotations({testing::editorMark(Annotation::Redact{QRectF(50, 50, 20, 10)})});
    // Each job is made between edits and must hold the state of that moment: this one has the mark
    // but neither the crop nor the look that follow.
    EditorDocument::RenderJob plain = document->renderJob();
    document->cropTo(QRectF(0, 0, 100, 150)); // the left half
    EditorDocument::RenderJob cropped = document->renderJob();
    BrandPreset look = plainLook();
    document->applyLook(look);
    EditorDocument::RenderJob framed = document->renderJob();
    // The document goes before the first job runs, so a job that still reached into it would fail
    // here.
    document.reset();

    const auto whole = plain();
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->size(), QSize(400, 300));
    // The redaction covers y 100 to 120 from the bottom, which is rows 180 to 199, and columns 100
    // to 139. The two white samples after this one lie just outside it, at column 98 and row 178.
    EXPECT_EQ(whole->pixelColor(120, 190), QColor(Qt::black)) << "rows counted from the top: 300 - 110";
    EXPECT_EQ(whole->pixelColor(98, 190), QColor(Qt::white));
    EXPECT_EQ(whole->pixelColor(120, 178), QColor(Qt::white));
    EXPECT_EQ(whole->pixelColor(300, 50), QColor(Qt::blue));
    const auto half = cropped();
    ASSERT_TRUE(half);
    EXPECT_EQ(half->size(), QSize(200, 300));
    // The crop starts at the left edge and keeps the full height, so the redaction stays at the
    // same pixel.
    EXPECT_EQ(half->pixelColor(120, 190), QColor(Qt::black));
    const auto inLook = framed();
    ASSERT_TRUE(inLook);
    // The look is laid out around the cropped content at full size, 200 × 300, not the copy's 100
    // × 150.
    const BrandLayout layout(look, {200, 300});
    EXPECT_EQ(inLook->size(), QSize(int(layout.output.width), int(layout.output.height)));
}

// --- Hiding sensitive content ---

TEST_F(StudioGeometries, HidingCoversEveryRegionInOneStepAndOnlyOnce) {
    StudioDocument d;
    d.document.setColor(Qt::blue);
    const std::vector<Rect> regions{{10, 10, 50, 20}, {100, 40, 30, 10}, {5, 200, 80, 15}};
    // The last member, the count of hidden regions, starts unset, which marks the finding as not
    // yet acted on.
    d.document.setSensitive(SensitiveFinding{regions, {SensitiveKind::email}, std::nullopt});
    d.document.hideSensitive();
    const auto& marks = d.document.state().annotations;
    ASSERT_EQ(marks.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* box = std::get_if<Annotation::Pixelate>(&marks[i].shape);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->rect, QRectF(regions[i].x, regions[i].y, regions[i].width, regions[i].height));
        EXPECT_EQ(marks[i].color, QColor(Qt::blue));
        EXPECT_EQ(marks[i].lineWidth, d.document.lineWidth());
    }
    // The count is what makes the second call do nothing. It stays at 3 after the undo, so undoing
    // does not make the finding ready to be hidden again.
    EXPECT_EQ(d.document.sensitive()->hidden, 3);
    d.document.hideSensitive(); // already hidden
    EXPECT_EQ(d.document.state().annotations.size(), 3u);
    d.document.undoManager().undo();
    EXPECT_TRUE(d.document.state().annotations.empty());
    EXPECT_FALSE(d.document.undoManager().canUndo());
    EXPECT_EQ(d.document.sensitive()->hidden, 3); // the finding is not part of the undoable state
}

TEST_F(StudioGeometries, HidingWithNothingToCoverChangesNothing) {
    // Three ways to have nothing to do: no finding, a finding without regions, and one that has a
    // region but whose count is already set. In the last the count is 0, so it is the presence of
    // a count, not its size, that stops the covering.
    for (const std::optional<SensitiveFinding>& finding :
         {std::optional<SensitiveFinding>(), std::optional<SensitiveFinding>(SensitiveFinding{}),
          std::optional<SensitiveFinding>(SensitiveFinding{{{1, 2, 3, 4}}, {}, 0})}) {
        StudioDocument d;
        d.document.setSensitive(finding);
        d.document.hideSensitive();
        EXPECT_TRUE(d.document.state().annotations.empty());
        EXPECT_FALSE(d.document.undoManager().canUndo());
        // The finding itself stays as it was; an empty one does not get a count of 0.
        EXPECT_EQ(d.document.sensitive(), finding);
    }
}

// --- The look's pictures ---

class LookPictures : public StudioGeometries {
protected:
    // Writes a one-colour picture into the test's folder and returns its path. The extension in
    // the name picks the file format, and a repeated name replaces the earlier file.
    std::string picture(const std::string& name, QSize size, QColor color) {
        const auto path = folder / name;
        testing::plainPicture(size, color).save(QString::fromStdString(path.string()));
        return path.string();
    }
    // Switches the background to an image only when a picture is given, so a look with just a logo
    // keeps its default background.
    static BrandPreset lookWith(std::optional<std::string> picture, std::optional<std::string> logo) {
        BrandPreset look = BrandPreset::named("");
        if (picture) {
            look.background.kind = BrandBackground::Kind::image;
            look.background.imagePath = picture;
        }
        look.logoPath = std::move(logo);
        return look;
    }
    // Held by the fixture, so the files are still there when a test body runs its held jobs.
    testing::TemporaryFolder folder;
};

TEST_F(LookPictures, PicturesAreReadBoundedAndReadAgainOnlyWhenTheFilesChange) {
    StudioDocument d;
    testing::HeldJobs jobs;
    d.document.setBackground(jobs.runner());
    const std::string wide = picture("Wide.png", {5000, 20}, Qt::green), logo = picture("Logo.png", {3000, 30}, Qt::blue);
    d.document.loadLookPictures(lookWith(wide, logo));
    // The wanted paths are recorded at once, before any file is read. A later look is compared
    // with them to tell whether a new load is needed.
    EXPECT_EQ(d.document.loadedPicturePath, wide);
    EXPECT_EQ(d.document.loadedLogoPath, logo);
    // One job reads both files.
    ASSERT_EQ(jobs.count(), 1u);
    jobs.run();
    ASSERT_TRUE(d.document.assets().picture && d.document.assets().logo);
    EXPECT_EQ(d.document.assets().picture->width(), 4096);
    EXPECT_EQ(d.document.assets().logo->width(), 2048);

    BrandPreset same = lookWith(wide, logo);
    same.padding = 20;
    d.document.loadLookPictures(same);
    // The first job has left the queue, and a look with the same paths but another padding adds
    // none.
    EXPECT_EQ(jobs.count(), 0u);

    // A picture path left in a look of another kind is not wanted.
    BrandPreset gradient = lookWith(wide, logo);
    gradient.background.kind = BrandBackground::Kind::gradient;
    d.document.loadLookPictures(gradient);
    EXPECT_EQ(d.document.loadedPicturePath, std::nullopt);
    // Runs whatever was queued, if anything; the check is on the end result, where the picture has
    // gone and the logo has stayed.
    jobs.runAll();
    EXPECT_FALSE(d.document.assets().picture);
    EXPECT_TRUE(d.document.assets().logo);
}

TEST_F(LookPictures, AMissingFileKeepsItsPathAndLeavesNoPicture) {
    StudioDocument d;
    testing::HeldJobs jobs;
    d.document.setBackground(jobs.runner());
    // An earlier picture is put in first, so the failed read must clear it and not merely add
    // nothing.
    d.document.setAssets({testing::plainPicture({8, 8}), std::nullopt, {}});
    const std::string gone = (folder / "Gone.png").string();
    d.document.loadLookPictures(lookWith(gone, std::nullopt));
    jobs.runAll();
    // The path tells what the look asks for, not what could be read.
    EXPECT_EQ(d.document.loadedPicturePath, gone);
    EXPECT_FALSE(d.document.assets().picture);
}

// Loads are not cancelled: the one for the earlier look may finish first or last. Either way the
// document ends with the later look's files, never the earlier one's.
TEST_F(LookPictures, ALoadThatFinishesAfterTheLookChangedAgainIsDropped) {
    for (std::size_t earlierRunsAt : {0u, 1u}) {
        StudioDocument d;
        testing::HeldJobs jobs;
        d.document.setBackground(jobs.runner());
        const std::string red = picture("Red.png", {40, 40}, Qt::red), blue = picture("Blue.png", {30, 30}, Qt::blue);
        const std::string logo = picture("Logo.png", {10, 10}, Qt::black);
        d.document.loadLookPictures(lookWith(red, logo));
        d.document.loadLookPictures(lookWith(blue, logo));
        ASSERT_EQ(jobs.count(), 2u);
        // Running a job takes it out of the queue and the rest move up, so after either branch the
        // one left is at index 0.
        if (earlierRunsAt == 0) jobs.run(0); // earlier, then later
        else jobs.run(1);                     // later, then earlier
        jobs.run(0);
        ASSERT_TRUE(d.document.assets().picture) << earlierRunsAt;
        EXPECT_EQ(d.document.assets().picture->pixelColor(0, 0), QColor(Qt::blue)) << earlierRunsAt;
        EXPECT_EQ(d.document.assets().picture->size(), QSize(30, 30));
        // Both looks name the same logo, which must still arrive although the load that asked for
        // it first is out of date.
        EXPECT_TRUE(d.document.assets().logo);
    }
}

TEST_F(LookPictures, AReadOnTheThreadPoolArrivesOnTheMainThread) {
    StudioDocument d;
    const std::string red = picture("Red.png", {40, 40}, Qt::red);
    d.document.loadLookPictures(lookWith(red, std::nullopt));
    // No runner is set here, so the document uses its own background. The result comes in later,
    // and the test has to wait for it before reading the assets.
    ASSERT_TRUE(test::serveUntil([&] { return d.document.assets().picture.has_value(); }));
    EXPECT_EQ(d.document.assets().picture->pixelColor(3, 3), QColor(Qt::red));
}

TEST_F(LookPictures, ALoadForADocumentThatHasGoneIsDroppedQuietly) {
    // Declared outside the inner block, so the queued load outlives the document it was made for.
    testing::HeldJobs jobs;
    std::string red = picture("Red.png", {40, 40}, Qt::red);
    {
        StudioDocument d;
        d.document.setBackground(jobs.runner());
        d.document.loadLookPictures(lookWith(red, std::nullopt));
    }
    jobs.runAll(); // must not touch the destroyed document
    SUCCEED();
}

} // namespace
} // namespace orvane
