/*
 * Checks how a document's picture is shrunk, cached and shared for the small previews of looks,
 * and how a look is then drawn over it. Several cases hold the background jobs back and count
 * those waiting: none means the cache answered, one means a new source is being made. A source
 * passes from the document through the downscale into a shared cache, where it is filed under the
 * document's serial with a key that changes on a crop, turn or flip. The last cases draw looks
 * over such a source and make two drawings finish in the wrong order.
 */
#include "Orvane/Studio/LookPreviews.h"

#include "Orvane/Brand/BrandRenderer.h"
#include "Orvane/Studio/LookThumbnail.h"

#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorFixture.h"
#include "Orvane/WidgetApplication.h"
#include "Support/ServeUntil.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// A document whose downscales wait for the test, so each one made can be counted.
struct PreviewDocument {
    // The runner is swapped before a test can ask for a source, so the downscales it asks for
    // later queue up in jobs.
    explicit PreviewDocument(QSize size = {1000, 500}) : document(testing::plainPicture(size), "/tmp/Shot.png") {
        document.setBackground(jobs.runner());
    }
    // The source for `size`, with how many downscales it took.
    std::pair<PreviewSource, std::size_t> source(double size) {
        // The waiting jobs are counted before they run, because a request the cache can answer
        // queues none and its callback has already been called. The callback writes to this local,
        // so the jobs must run before the method returns.
        std::optional<PreviewSource> got;
        lookPreviewSource(document, size, &document, [&](PreviewSource s) { got = std::move(s); });
        const std::size_t made = jobs.count();
        jobs.runAll();
        EXPECT_TRUE(got);
        return {got.value_or(PreviewSource{}), made};
    }
    // Declared before the document, which holds a runner taken from it: members are destroyed in
    // reverse order, so the jobs outlive the document.
    testing::HeldJobs jobs;
    EditorDocument document;
};

class LookPreviews : public ::testing::Test {
protected:
    void SetUp() override { testing::ensureWidgetApplication(); }
};

TEST_F(LookPreviews, TheDownscaleKeepsTheLongerSideWithinTwiceTheSizeAndNeverEnlarges) {
    struct Case {
        QSize image;
        double size;
        QSize expected;
        double scale;
    };
    // The longer side may be at most twice the size. For 1000x500 at 180 the limit is 360, so the
    // scale is 360/1000 = 0.36 and the height 500 * 0.36 = 180. For 300x200 the same sum gives
    // 1.2, which is held at 1.
    const Case cases[] = {
        {{1000, 500}, 180, {360, 180}, 0.36},
        {{500, 1000}, 320, {320, 640}, 0.64},
        {{1, 5000}, 180, {1, 360}, 0.072}, // the thin side stays a pixel wide
        {{300, 200}, 180, {300, 200}, 1},  // already small enough
    };
    for (const Case& c : cases) {
        const PreviewSource source = downscaleForPreview(testing::plainPicture(c.image, Qt::green), c.size);
        ASSERT_TRUE(source.image);
        EXPECT_EQ(source.image->size(), c.expected) << c.image.width() << "x" << c.image.height();
        EXPECT_DOUBLE_EQ(source.scale, c.scale);
        EXPECT_EQ(source.image->format(), QImage::Format_RGBA8888_Premultiplied);
        EXPECT_EQ(source.image->pixelColor(0, 0), QColor(Qt::green));
    }
    // A null image has nothing to shrink, so the result carries no image instead of an empty one.
    EXPECT_FALSE(downscaleForPreview(QImage(), 180).image);
}

TEST_F(LookPreviews, OneSourceServesTheSmallerAndTheLargerSizeBothWays) {
    {
        PreviewDocument d;
        const auto [large, made] = d.source(320);
        EXPECT_EQ(made, 1u);
        ASSERT_TRUE(large.image);
        EXPECT_EQ(large.image->width(), 640);
        // The cached source is 640 wide, enough for 180, so it is handed out as it is. Equal cache
        // keys show that the pixels are shared, and the scale stays the source's own 0.64, not the
        // 0.36 a fresh downscale for 180 would have.
        const auto [small, again] = d.source(180);
        EXPECT_EQ(again, 0u);
        EXPECT_EQ(small.image->cacheKey(), large.image->cacheKey());
        EXPECT_DOUBLE_EQ(small.scale, 0.64);
    }
    {
        PreviewDocument d;
        const auto [small, made] = d.source(180);
        EXPECT_EQ(made, 1u);
        EXPECT_EQ(small.image->width(), 360);
        EXPECT_EQ(d.source(320).second, 0u); // 360 is at least 320
        EXPECT_EQ(d.source(400).second, 1u); // 360 is not
    }
}

TEST_F(LookPreviews, ACropTurnOrFlipMakesANewSourceAndAMarkDoesNot) {
    PreviewDocument d;
    d.source(180);
    d.document.addAnnotations({testing::editorMark(Annotation::Rectangle{QRectF(10, 10, 40, 30)})});
    EXPECT_EQ(d.source(180).second, 0u);
    // The changes pile up on one document. Each must cost one new source at the first request and
    // none at the second, which shows that the new source replaced the stale one in the cache.
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { d.document.cropTo(QRectF(0, 0, 600, 500)); },
             [&] { d.document.rotateRight(); },
             [&] { d.document.flipHorizontally(); },
             [&] { d.document.flipVertically(); },
         }) {
        change();
        EXPECT_EQ(d.source(180).second, 1u);
        EXPECT_EQ(d.source(180).second, 0u);
    }
    // The cropped, turned source is what the cache now holds.
    const auto* entry = LookPreviewCache::shared().find(d.document.serial());
    ASSERT_TRUE(entry);
    // The crop leaves 600x500, the turn makes it 500x600 and the flips keep that size. With the
    // longer side limited to 360 the scale is 0.6, hence 300x360.
    EXPECT_EQ(entry->image.size(), QSize(300, 360));
    EXPECT_EQ(entry->key, lookPreviewKey(d.document));
}

// A row of tiles coming on screen together: one drawing of the full image serves them all, and it
// is made with the downscale, away from the main thread (which therefore computes no blur).
TEST_F(LookPreviews, TilesAskingTogetherWaitForOneSourceDrawnAwayFromTheMainThread) {
    PreviewDocument d;
    // Drawing a blur fills the document's effect cache, so the cache staying empty tells that the
    // document was not drawn through it on the main thread.
    d.document.addAnnotations({testing::editorMark(Annotation::Blur{QRectF(100, 100, 300, 200)})});
    std::vector<PreviewSource> got;
    for (double size : {180.0, 180.0, 120.0})
        lookPreviewSource(d.document, size, &d.document, [&](PreviewSource s) { got.push_back(std::move(s)); });
    EXPECT_EQ(d.jobs.count(), 1u);
    EXPECT_TRUE(d.document.effectCache().empty()) << "nothing drawn on the main thread";
    // A finished source 360 wide would serve 320, but one still being made for 180 does not, so
    // this request queues a job of its own and ends with a source 640 wide.
    lookPreviewSource(d.document, 320, &d.document, [&](PreviewSource s) { got.push_back(std::move(s)); });
    EXPECT_EQ(d.jobs.count(), 2u) << "too small a source in the making for 320";
    d.jobs.runAll();
    ASSERT_EQ(got.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(got[i].image);
        EXPECT_EQ(got[i].image->cacheKey(), got[0].image->cacheKey());
    }
    EXPECT_EQ(got[3].image->width(), 640);
    EXPECT_TRUE(d.document.effectCache().empty());
}

TEST_F(LookPreviews, AnImageSmallerThanTheSizeIsDrawnAgainForEveryRequest) {
    // The downscale never enlarges, so the source stays 100 wide. That is below the 180 asked for,
    // and the cached copy is turned down each time.
    PreviewDocument d({100, 60});
    EXPECT_EQ(d.source(180).second, 1u);
    EXPECT_EQ(d.source(180).second, 1u);
}

TEST_F(LookPreviews, ACropOutsideTheImageKeysAsTheWholeImage) {
    PreviewDocument d;
    const std::string whole = lookPreviewKey(d.document);
    d.document.setCrop(QRectF(2000, 2000, 10, 10));
    EXPECT_EQ(lookPreviewKey(d.document), whole);
    // One column less than the 1000 wide image is already a different crop, and so a different
    // key.
    d.document.setCrop(QRectF(0, 0, 999, 500));
    EXPECT_NE(lookPreviewKey(d.document), whole);
}

TEST_F(LookPreviews, ADocumentTakesItsEntryWithItAndANewOneNeverFindsIt) {
    // The cache is shared by the whole process and may hold other documents' entries, so the size
    // is compared with this count and not with zero.
    const std::size_t before = LookPreviewCache::shared().size();
    std::uint64_t first = 0;
    {
        PreviewDocument d;
        d.source(180);
        first = d.document.serial();
        EXPECT_TRUE(LookPreviewCache::shared().find(first));
    }
    EXPECT_FALSE(LookPreviewCache::shared().find(first));
    EXPECT_EQ(LookPreviewCache::shared().size(), before);
    PreviewDocument next; // may well be made at the same address
    EXPECT_NE(next.document.serial(), first);
    EXPECT_EQ(next.source(180).second, 1u);
}

TEST_F(LookPreviews, TheDownscaleRunsOnTheThreadPoolAndArrivesOnTheMainThread) {
    // No runner is set here, so the downscale takes the document's ordinary background route and
    // the answer has to be waited for.
    EditorDocument document(testing::plainPicture({800, 600}, Qt::blue), "/tmp/Shot.png");
    std::optional<PreviewSource> got;
    lookPreviewSource(document, 180, &document, [&](PreviewSource s) { got = std::move(s); });
    ASSERT_TRUE(test::serveUntil([&] { return got.has_value(); }));
    ASSERT_TRUE(got->image);
    EXPECT_EQ(got->image->size(), QSize(360, 270));
    EXPECT_EQ(got->image->pixelColor(100, 100), QColor(Qt::blue));
}

TEST_F(LookPreviews, APreviewIsTheLookDrawnOverTheSourceWithTheMarginsScaledAndWithoutALookTheSourceItself) {
    PreviewDocument d;
    ContentMargins border;
    // The four margins differ, so sides that were mixed up would show in the pixels. At the
    // source's scale of 0.36 the left 100 becomes 36 and the top 50 becomes 18.
    border.top = 50, border.left = 100, border.bottom = 25, border.right = 10;
    d.document.setMargins(border);
    d.document.setPalette({BrandColor::defaultAccentColor});
    BrandPreset look = BrandPreset::named("");
    look.background.kind = BrandBackground::Kind::matching;
    look.autoBalance = true;
    std::optional<QImage> bare, drawn;
    renderLookPreview(std::nullopt, d.document, 180, &d.document, [&](std::optional<QImage> p) { bare = std::move(p); });
    d.jobs.runAll();
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->size(), QSize(360, 180));
    renderLookPreview(look, d.document, 180, &d.document, [&](std::optional<QImage> p) { drawn = std::move(p); });
    EXPECT_EQ(d.jobs.count(), 1u); // the drawing, over the cached source
    d.jobs.runAll();
    ASSERT_TRUE(drawn);
    const auto expected = renderBrandLook(*bare, look, border.scaled(0.36),
                                          StudioAssets{std::nullopt, std::nullopt, {BrandColor::defaultAccentColor}});
    ASSERT_TRUE(expected);
    EXPECT_TRUE(testing::samePixels(*drawn, *expected));
}

TEST_F(LookPreviews, AThumbnailKeepsOnlyTheDrawingOfItsLatestLook) {
    PreviewDocument d({600, 400});
    BrandPreset red = BrandPreset::named("Red"), blue = BrandPreset::named("Blue");
    red.background.kind = blue.background.kind = BrandBackground::Kind::solid;
    red.background.color = BrandColor{1, 0, 0, 1};
    blue.background.color = BrandColor{0, 0, 1, 1};
    LookThumbnail thumbnail(&d.document, red);
    thumbnail.resize(124, 84);
    thumbnail.show();
    d.jobs.run(); // the source
    thumbnail.setLook(blue);
    ASSERT_EQ(d.jobs.count(), 2u); // red's drawing, then blue's
    // The newer look's drawing finishes first and the older one's after it, so a thumbnail that
    // took whatever came last would end up red.
    d.jobs.run(1);
    d.jobs.run(0); // red's finishes last
    ASSERT_TRUE(thumbnail.image());
    EXPECT_EQ(thumbnail.image()->pixelColor(1, 1), QColor(Qt::blue));
    const QImage shown = thumbnail.grab().toImage();
    EXPECT_EQ(shown.pixelColor(62, 2), QColor(Qt::blue)); // fitted: 124 wide, centred
}

} // namespace
} // namespace orvane
