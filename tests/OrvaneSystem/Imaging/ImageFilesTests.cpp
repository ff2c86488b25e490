/*
 * Exercises reading, writing and measuring pictures through real files. Most tests paint a small
 * known picture, send it through the load or write functions into the fixture's scratch folder,
 * and then compare sizes and a few sampled pixels with the painted values. Failure cases also look
 * at the folder afterwards, since a failed write must leave neither new files nor a changed old
 * one. GoogleTest builds a new fixture object for each test, so tests share no files and may run
 * in whatever order.
 */
#include "OrvaneSystem/Imaging/HeifImage.h"
#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "OrvaneSystem/Imaging/ImageFiles.h"
#include "OrvaneSystem/Imaging/LookMeasures.h"

#include "OrvaneSystem/GuiApplication.h"
#include "SidewaysJpeg.h"
#include "Support/ScratchFolder.h"

#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace orvane {
namespace {

// Compares channel by channel and leaves alpha out; a tolerance of 0 demands the exact colour,
// while lossy formats need some room.
bool near(QRgb a, QColor b, int levels) {
    return std::abs(qRed(a) - b.red()) <= levels && std::abs(qGreen(a) - b.green()) <= levels &&
           std::abs(qBlue(a) - b.blue()) <= levels;
}

// Red at the top left, blue elsewhere: tells an upright picture from a turned one.
QImage marked(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(30, 60, 200));
    // The unnamed painter is destroyed at the end of this statement, so painting has ended before
    // the picture is returned. For 5000 × 3000 the red patch covers 1250 × 750 pixels.
    QPainter(&picture).fillRect(0, 0, width / 4, height / 4, QColor(220, 30, 30));
    return picture;
}

// Directory iteration has no specified order, so the names are sorted to make them comparable with
// a fixed list. Only file names are kept, without the scratch folder's own path.
std::vector<fs::path> entries(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override { test::ensureGuiApplication(); }
    testing::ScratchFolder folder;
};

TEST_F(ImageFiles, APhotoStoredSidewaysReadsUprightBoundedAndFull) {
    // Stored 3000 × 5000 with EXIF orientation 6: 5000 × 3000 as a person sees it.
    const fs::path photo = folder / "photo.jpeg";
    fixtures::writeSidewaysJpeg(photo, marked(5000, 3000));
    const std::optional<QImage> bounded = loadImage(photo, 2400, false);
    ASSERT_TRUE(bounded);
    // The longer edge is brought to the bound and the other follows: 2400 / 5000 = 0.48, and 3000
    // × 0.48 = 1440.
    EXPECT_EQ(bounded->size(), QSize(2400, 1440));
    // At this scale the red patch ends at 600 × 360, so (100, 100) lies well inside it and away
    // from the blurred border. The 12 levels allow for JPEG loss.
    EXPECT_TRUE(near(bounded->pixel(100, 100), QColor(220, 30, 30), 12));
    EXPECT_TRUE(near(bounded->pixel(2300, 1300), QColor(30, 60, 200), 12));
    // Full size ignores the bound and is upright too: combined or beautified, it does not lie down.
    const std::optional<QImage> full = loadImage(photo, 100, true);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->size(), QSize(5000, 3000));
    EXPECT_TRUE(near(full->pixel(200, 200), QColor(220, 30, 30), 12));
    EXPECT_TRUE(near(full->pixel(4800, 2800), QColor(30, 60, 200), 12));

    EXPECT_EQ(loadImage(folder / "missing.png", 100, false), std::nullopt);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is loaded. The name says PNG but the content decides.
    std::ofstream(folder / "not-an-image.png") << "text";
    EXPECT_EQ(loadImage(folder / "not-an-image.png", 100, true), std::nullopt);
}

TEST_F(ImageFiles, PngJpegAndHeicWriteAndReadBack) {
    const QImage picture = marked(320, 200);
    // One picture goes through all three formats. The red patch of a 320 × 200 picture is 80 × 50,
    // which puts (20, 20) inside it and (300, 180) in the blue.
    for (const ImageFileType& type : {ImageFileType::png(), ImageFileType::jpeg(), ImageFileType::heic()}) {
        const fs::path file = folder / ("picture." + type.preferredExtension());
        writeImage(picture, file, type);
        const std::optional<QImage> back = loadImage(file, 1000, true);
        ASSERT_TRUE(back) << file;
        EXPECT_EQ(back->size(), picture.size()) << file;
        // PNG is lossless and must return the exact colour; JPEG and HEIC may drift by up to 12
        // levels.
        EXPECT_TRUE(near(back->pixel(20, 20), QColor(220, 30, 30), type == ImageFileType::png() ? 0 : 12)) << file;
        EXPECT_TRUE(near(back->pixel(300, 180), QColor(30, 60, 200), type == ImageFileType::png() ? 0 : 12)) << file;
    }
    EXPECT_EQ(QImageReader::imageFormat(QString::fromStdString((folder / "picture.jpeg").string())), "jpeg");
    EXPECT_TRUE(HeifImage::isHeif(folder / "picture.heic"));
    // A picture with clear parts keeps them in HEIC.
    QImage clear(64, 64, QImage::Format_RGBA8888_Premultiplied);
    // A new QImage holds uninitialised memory, so the right half has to be cleared explicitly
    // before the left half is painted opaque.
    clear.fill(Qt::transparent);
    QPainter(&clear).fillRect(0, 0, 32, 64, QColor(10, 200, 10));
    writeImage(clear, folder / "clear.heic", ImageFileType::heic());
    const std::optional<QImage> clearBack = HeifImage::decode(folder / "clear.heic");
    ASSERT_TRUE(clearBack);
    // Alpha passes through a lossy encoder as well, hence limits near 0 and 255 instead of exact
    // values.
    EXPECT_LT(qAlpha(clearBack->pixel(60, 30)), 10);
    EXPECT_GT(qAlpha(clearBack->pixel(10, 30)), 245);
}

TEST_F(ImageFiles, AFailedWriteThrowsAndLeavesNothingNewOrHalfWritten) {
    const fs::path missing = folder / "missing";
    EXPECT_THROW(writeImage(marked(40, 30), missing / "a.png", ImageFileType::png()), ImageWriteError);
    // The write must fail without creating the absent parent folder; the same holds for the
    // variant that picks a free name.
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_THROW(writeImageUnder(marked(40, 30), "a.png", missing, ImageFileType::png()), ImageWriteError);
    EXPECT_FALSE(fs::exists(missing));

    // An existing file stays as it was when the new picture cannot be written.
    const fs::path kept = folder / "kept.png";
    writeImage(marked(40, 30), kept, ImageFileType::png());
    const auto before = fs::file_size(kept);
    // Two different failures hit the same existing file: a null picture, then a type for which
    // there is no encoder. Both must throw before the old content is touched.
    EXPECT_THROW(writeImage(QImage(), kept, ImageFileType::png()), ImageWriteError);
    EXPECT_THROW(writeImage(marked(40, 30), kept, ImageFileType{"image/x-no-such-type"}), ImageWriteError);
    EXPECT_EQ(fs::file_size(kept), before);
    // Listing the whole folder, not just checking the one file, also catches a temporary file left
    // behind by a failed write.
    EXPECT_EQ(entries(folder.path()), std::vector<fs::path>{"kept.png"});
    // A good write replaces it.
    writeImage(marked(80, 60), kept, ImageFileType::png());
    EXPECT_EQ(QImage(QString::fromStdString(kept.string())).size(), QSize(80, 60));
}

TEST_F(ImageFiles, WritingUnderANameNeverReplacesAFile) {
    const fs::path made = folder / "Made";
    fs::create_directories(made);
    EXPECT_EQ(writeImageUnder(marked(40, 30), "Combined.png", made, ImageFileType::png()), made / "Combined.png");
    // The name is taken by now, so a number goes between the stem and the extension.
    EXPECT_EQ(writeImageUnder(marked(40, 30), "Combined.png", made, ImageFileType::png()), made / "Combined 2.png");
    // The numbered file sorts first because a space compares lower than a dot.
    EXPECT_EQ(entries(made), (std::vector<fs::path>{"Combined 2.png", "Combined.png"}));
}

TEST_F(ImageFiles, ABeautifiedCopyReplacesTheCapturesEarlierOne) {
    const fs::path beautified = folder / "Caches" / "Beautified"; // made on the way
    // Shot.jpeg is never created here: the result's name is derived from the path alone, as its
    // stem plus a suffix and the PNG extension.
    const std::optional<fs::path> first = writeBeautifiedFile(marked(40, 30), folder / "Shot.jpeg", beautified);
    ASSERT_EQ(first, beautified / "Shot (beautified).png");
    const std::optional<fs::path> again = writeBeautifiedFile(marked(90, 50), folder / "Shot.jpeg", beautified);
    EXPECT_EQ(again, first);
    EXPECT_EQ(entries(beautified), std::vector<fs::path>{"Shot (beautified).png"});
    // The size tells the two writes apart: 90 × 50 proves that the second picture took the place
    // of the 40 × 30 one under the same name.
    EXPECT_EQ(QImage(QString::fromStdString(first->string())).size(), QSize(90, 50));
    // A null picture is reported as an empty result here, where writeImage throws for the same
    // input.
    EXPECT_EQ(writeBeautifiedFile(QImage(), folder / "Shot.jpeg", beautified), std::nullopt);
}

TEST_F(ImageFiles, TypesKnowTheirPreferredExtensions) {
    EXPECT_EQ(ImageFileType::jpeg().preferredExtension(), "jpeg");
    EXPECT_EQ(ImageFileType::heic().preferredExtension(), "heic");
    EXPECT_EQ(ImageFileType::png().preferredExtension(), "png");
    EXPECT_EQ(ImageFileType{"image/tiff"}.preferredExtension(), "tif"); // the MIME database's own
}

TEST_F(ImageFiles, LookMeasuresOfAPicture) {
    QImage framed(300, 200, QImage::Format_RGB32);
    framed.fill(Qt::white);
    // The rectangle spans x 20 to 270 and y 10 to 180 of a 300 × 200 picture, which leaves 10
    // pixels above, 20 on the left, 20 below and 30 on the right.
    QPainter(&framed).fillRect(20, 10, 250, 170, QColor(200, 20, 20));
    const ContentMargins margins = LookMeasures::marginsOfImage(framed);
    EXPECT_EQ(margins, (ContentMargins{10, 20, 20, 30, BrandColor::white}));
    const std::vector<BrandColor> palette = LookMeasures::paletteOfImage(framed);
    ASSERT_FALSE(palette.empty());
    EXPECT_NEAR(palette.front().red, 200 / 255.0, 0.02); // the saturated red outweighs the white
    EXPECT_TRUE(LookMeasures::paletteOfImage(QImage()).empty());
    EXPECT_EQ(LookMeasures::marginsOfImage(QImage()), ContentMargins::none);
}

} // namespace
} // namespace orvane
