/*
 * Checks that identifying metadata is removed from copies of photos while pixels, orientation and
 * harmless tags survive, and that exports follow their plan. Each photo test first builds a file
 * with known tags, then runs the scrubber or exporter on it and reads the result back. JPEG and
 * PNG results are inspected through Exiv2, HEIC ones through the exiftool helper. Sources are read
 * again after scrubbing, because a copy must never alter its original. Unreadable input has to end
 * in an error of a particular kind, with no folder left behind.
 */
#include "OrvaneSystem/Imaging/HeifImage.h"
#include "OrvaneSystem/Imaging/ImageExportError.h"
#include "OrvaneSystem/Imaging/ImageExporter.h"
#include "OrvaneSystem/Imaging/ImageMetadata.h"
#include "OrvaneSystem/Imaging/MetadataScrubber.h"
#include "OrvaneCore/Support/Uuid.h"

#include "OrvaneSystem/GuiApplication.h"
#include "PhonePhoto.h"
#include "Support/TemporaryFolder.h"

#include <QImage>
#include <QImageReader>

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

#include <set>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// A photo 30 by 20 pixels, stored sideways, left half red and right half blue, with the
// metadata a phone writes: a position, the camera, the lens and who made it.
fs::path photo(const orvane::testing::TemporaryFolder& folder, const std::string& name = "photo.jpg") {
    test::ensureGuiApplication();
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 15; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
    const fs::path file = folder / name;
    // The pixels have to be saved first: Exiv2 then opens this existing JPEG and adds the metadata
    // to it. Saving the image afterwards would write a new file without the tags.
    image.save(QString::fromStdString(file.string()), "JPEG", 95);
    auto meta = Exiv2::ImageFactory::open(file.string());
    meta->readMetadata();
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Canon";
    exif["Exif.Image.Model"] = "EOS R5";
    // Orientation 6 asks the viewer for a quarter turn, so the 30 × 20 pixels stored here are seen
    // as 20 × 30.
    exif["Exif.Image.Orientation"] = uint16_t(6);
    exif["Exif.Image.XResolution"] = Exiv2::URational(300, 1);
    exif["Exif.Photo.LensModel"] = "RF 50mm";
    exif["Exif.Photo.DateTimeOriginal"] = "2024:05:01 14:05:00";
    exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    // Three fractions hold degrees, minutes and seconds: 48/1 8/1 0/1 is 48°8′0″, with the
    // hemisphere in its own tag.
    exif["Exif.GPSInfo.GPSLatitude"] = "48/1 8/1 0/1";
    Exiv2::XmpData xmp;
    xmp["Xmp.xmp.CreatorTool"] = "Camera app";
    xmp["Xmp.aux.SerialNumber"] = "12345";
    xmp["Xmp.dc.title"] = "Holiday";
    // The set calls change only the object in memory; nothing reaches the file before
    // writeMetadata.
    meta->setExifData(exif);
    meta->setXmpData(xmp);
    meta->writeMetadata();
    return file;
}

// Collects EXIF and XMP key names into one set and drops their values; IPTC data is not looked at.
std::set<std::string> keys(const fs::path& file) {
    auto meta = Exiv2::ImageFactory::open(file.string());
    meta->readMetadata();
    std::set<std::string> found;
    for (const auto& d : meta->exifData()) found.insert(d.key());
    for (const auto& d : meta->xmpData()) found.insert(d.key());
    return found;
}

QImage pixels(const fs::path& file) {
    QImageReader reader(QString::fromStdString(file.string()));
    // The orientation tag must not be applied here, so that the comparison sees the pixels as they
    // are stored.
    reader.setAutoTransform(false);
    return reader.read();
}

} // namespace

TEST(MetadataScrubber, APhotoIsCopiedWithoutWhatIdentifiesItAndWithItsPixelsAndOrientation) {
    orvane::testing::TemporaryFolder folder;
    const fs::path source = photo(folder);
    // Makes sure the source really carries something to remove; otherwise the checks on the copy
    // would prove nothing.
    ASSERT_TRUE(MetadataScrubber::needsScrubbing(source));

    const fs::path copy = MetadataScrubber::scrubbedCopy(source, folder / "Scrubbed");
    EXPECT_EQ(copy.filename(), "photo.jpg");
    // Each copy gets a folder of its own between the target folder and the file, as in
    // Scrubbed/<uuid>/photo.jpg. That lets the copy keep its original name without clashing with
    // another one.
    EXPECT_EQ(copy.parent_path().parent_path(), folder / "Scrubbed");
    EXPECT_TRUE(Uuid::parse(copy.parent_path().filename().string()));
    // Parsing and printing again must give the same text, so the folder name has to use the
    // canonical spelling and not merely one that parses.
    EXPECT_EQ(copy.parent_path().filename().string(), Uuid::parse(copy.parent_path().filename().string())->text());
    // The copy still has an orientation, a resolution and a date, so the answer depends on
    // identifying tags and not on whether there is metadata at all.
    EXPECT_FALSE(MetadataScrubber::needsScrubbing(copy));

    const auto left = keys(copy);
    for (const char* gone : {"Exif.Image.Make", "Exif.Image.Model", "Exif.Photo.LensModel", "Exif.GPSInfo.GPSLatitude",
                             "Xmp.xmp.CreatorTool", "Xmp.aux.SerialNumber"})
        EXPECT_FALSE(left.contains(gone)) << gone;
    for (const char* kept : {"Exif.Image.Orientation", "Exif.Image.XResolution", "Exif.Photo.DateTimeOriginal",
                             "Xmp.dc.title"})
        EXPECT_TRUE(left.contains(kept)) << kept;
    // Encoding a JPEG a second time would generally shift some values, so exact equality shows
    // that the image data was carried over.
    EXPECT_EQ(pixels(copy), pixels(source)) << "the metadata was rewritten without encoding the image again";
    EXPECT_TRUE(keys(source).contains("Exif.GPSInfo.GPSLatitude")) << "the original stays as it was";

    // Scrubbing the same source again must lead to a different folder, so an earlier copy is not
    // overwritten.
    const fs::path second = MetadataScrubber::scrubbedCopy(source, folder / "Scrubbed");
    EXPECT_NE(second.parent_path(), copy.parent_path());
}

TEST(MetadataScrubber, WhatIsNoImageNeedsNothingAndGetsNoFolder) {
    orvane::testing::TemporaryFolder folder;
    const fs::path text = folder.write("notes.jpg", "not an image");
    EXPECT_FALSE(MetadataScrubber::needsScrubbing(text));
    EXPECT_FALSE(MetadataScrubber::needsScrubbing(folder / "missing.png"));
    // The exception is caught by hand because its kind has to be checked too, which EXPECT_THROW
    // alone cannot do.
    try {
        MetadataScrubber::scrubbedCopy(text, folder / "Scrubbed");
        FAIL() << "no copy of what is no image";
    } catch (const ImageExportError& error) {
        EXPECT_EQ(error.kind(), ImageExportError::Kind::unreadable);
    }
    // The folder must not appear even though the call named it: unreadable input has to be refused
    // before anything is created.
    EXPECT_FALSE(fs::exists(folder / "Scrubbed"));

    test::ensureGuiApplication();
    QImage screenshot(8, 8, QImage::Format_ARGB32);
    screenshot.fill(Qt::white);
    const fs::path png = folder / "shot.png";
    screenshot.save(QString::fromStdString(png.string()));
    EXPECT_FALSE(MetadataScrubber::needsScrubbing(png));
}

TEST(ImageExporter, PlansChooseTheFormatTheSizeAndWhatMetadataGoesAlong) {
    orvane::testing::TemporaryFolder folder;
    const fs::path source = photo(folder);
    EXPECT_EQ(ImageExporter::pixelSize(source), std::pair(30.0, 20.0)) << "stored size, not the upright one";

    const fs::path kept = folder / "kept.jpg";
    // The destination already exists with other content, so the export also has to replace an
    // older file.
    std::ofstream(kept) << "an older file";
    // The third value of the plan decides about metadata: false keeps the position here, true
    // leaves the PNG below without a single EXIF or XMP key.
    ImageExporter::exportImage(source, ExportPlan{ExportPlan::Format::jpeg(0.9), std::nullopt, false, {}}, kept);
    EXPECT_TRUE(keys(kept).contains("Exif.GPSInfo.GPSLatitude"));
    // Upright, so the copy needs no orientation to be seen as the source is.
    EXPECT_EQ(ImageExporter::pixelSize(kept), std::pair(20.0, 30.0));
    // The turn is now in the pixels themselves. If the tag stayed, a viewer would turn the picture
    // a second time.
    EXPECT_FALSE(keys(kept).contains("Exif.Image.Orientation"));

    const fs::path stripped = folder / "stripped.png";
    ImageExporter::exportImage(source, ExportPlan{ExportPlan::Format::png(), std::nullopt, true, {}}, stripped);
    EXPECT_EQ(QImageReader(QString::fromStdString(stripped.string())).format(), "png");
    EXPECT_TRUE(keys(stripped).empty());

    // Scaled: upright, the longest edge at the cap, and no orientation carried to turn it twice.
    const fs::path small = folder / "small.jpg";
    ImageExporter::exportImage(source, ExportPlan{ExportPlan::Format::jpeg(0.9), 15, false, {}}, small);
    // Upright the source is 20 × 30; a cap of 15 on the longer edge halves both, giving 10 × 15.
    EXPECT_EQ(ImageExporter::pixelSize(small), std::pair(10.0, 15.0));
    EXPECT_TRUE(keys(small).contains("Exif.Image.Make"));
    EXPECT_FALSE(keys(small).contains("Exif.Image.Orientation"));

    try {
        ImageExporter::exportImage(folder.write("x.txt", "text"), ExportPlan{}, folder / "out.png");
        FAIL();
    } catch (const ImageExportError& error) {
        // Text as a source is reported with the same kind as in the scrubber, even under a default
        // plan.
        EXPECT_EQ(error.kind(), ImageExportError::Kind::unreadable);
    }
}

TEST(MetadataScrubber, APhonesHEICPhotoIsCopiedAsHEICWithoutItsPositionAndCamera) {
    orvane::testing::TemporaryFolder folder;
    test::ensureGuiApplication();
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 32; ++x) picture.setPixel(x, y, qRgb(255, 0, 0));
    const fs::path source = folder / "IMG_0417.HEIC";
    fixtures::writeHeicPhoto(source, picture);
    // Read before scrubbing, so that a tag absent from the copy is known to have been there at
    // first.
    const auto before = fixtures::exiftoolTags(source);
    ASSERT_TRUE(before.contains("GPSLatitude") && before.contains("Model")) << "the fixture carries a position and a camera";
    EXPECT_TRUE(MetadataScrubber::needsScrubbing(source));

    const fs::path copy = MetadataScrubber::scrubbedCopy(source, folder / "Scrubbed");
    // The name is kept exactly, including its upper-case extension.
    EXPECT_EQ(copy.filename(), "IMG_0417.HEIC");
    EXPECT_TRUE(HeifImage::isHeif(copy));
    EXPECT_FALSE(MetadataScrubber::needsScrubbing(copy));
    const auto after = fixtures::exiftoolTags(copy);
    for (const char* gone : {"GPSLatitude", "GPSLongitude", "GPSAltitude", "Make", "Model", "Software", "LensModel",
                             "CreatorTool"})
        EXPECT_FALSE(after.contains(gone)) << gone;
    // These checks also guard the ones above: an empty tag set would pass every test for absence
    // but fails here.
    for (const char* kept : {"DateTimeOriginal", "Title"}) EXPECT_TRUE(after.contains(kept)) << kept;
    const auto pixels = HeifImage::decode(copy);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->size(), QSize(64, 48));
    // x 8 lies in the red half and x 56 in the blue one, both far from the border at 32. The limit
    // of 200 leaves room for lossy encoding.
    EXPECT_GT(qRed(pixels->pixel(8, 24)), 200);
    EXPECT_GT(qBlue(pixels->pixel(56, 24)), 200);
    EXPECT_TRUE(fixtures::exiftoolTags(source).contains("GPSLatitude")) << "the original stays as it was";
}
