/*
 * Exports a photo whose pixels are stored sideways and checks that the copy hides the secret where
 * a viewer sees it and carries no more metadata than the plan allows. The tests write the fixture
 * photo into a temporary folder, run `pngData` or `write`, then read the result back, counting red
 * pixels for the picture and asking Exiv2 for the metadata. `secret` and `secretRegion` are one
 * rectangle in two coordinate systems, so they have to change together.
 */
#include "OrvaneSystem/Imaging/ShieldedExport.h"

#include "OrvaneSystem/Imaging/ImageExportError.h"
#include "SidewaysJpeg.h"

#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

#include <fstream>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// The photo as a person sees it: 400 × 200, white, with a red secret at x 40 to 120, y 30 to 60
// from the top.
const QRect secret(40, 30, 80, 30);
// The same in the redactor's regions: normalised, from the bottom-left.
const Rect secretRegion{40.0 / 400, 140.0 / 200, 80.0 / 400, 30.0 / 200};

// The red ends 60 rows from the top, so its lower edge is 200 - 60 = 140 rows from the bottom,
// which is the 140 / 200 in `secretRegion`.
QImage upright() {
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(secret, QColor(230, 20, 20));
    return image;
}

// A camera JPEG stored sideways, with a maker and a preview of the upright photo in its EXIF.
fs::path sidewaysPhoto(const fs::path& folder) {
    const fs::path file = folder / "photo.jpg";
    // With the preview on, an export that copied the EXIF whole would still carry the secret in
    // its thumbnail.
    fixtures::writeSidewaysJpeg(file, upright(), "Orvane Test Camera", true);
    return file;
}

// Returns a copy, because the data belongs to `image`, which is gone when the function returns.
Exiv2::ExifData exifOf(const fs::path& file) {
    auto image = Exiv2::ImageFactory::open(file.string());
    image->readMetadata();
    return image->exifData();
}

bool hasKey(const Exiv2::ExifData& exif, const char* key) { return exif.findKey(Exiv2::ExifKey(key)) != exif.end(); }

// The secret's (230, 20, 20) counts, white fails on green and black fails on red. The uncovered
// secret is 80 × 30 = 2400 pixels, so a bound of 2000 leaves room for JPEG's blurred edges.
int reddish(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 150 && c.green() < 100 && c.blue() < 100;
        }
    return count;
}

// Ignores any orientation tag, so a copy whose pixels are still sideways measures 200 × 400 here
// instead of passing as upright.
QImage readAsStored(const fs::path& file) {
    QImageReader reader(QString::fromStdString(file.string()));
    reader.setAutoTransform(false);
    return reader.read();
}

class ShieldedExportTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    fs::path folder() const { return dir.path().toStdString(); }
};

} // namespace

TEST_F(ShieldedExportTest, TheShieldedPngOfASidewaysPhotoCoversTheSecretWhereAPersonSeesIt) {
    const fs::path photo = sidewaysPhoto(folder());
    // Without this check, a fixture that had lost its red would let the zero count below pass.
    ASSERT_GT(reddish(QImage(QString::fromStdString(photo.string()))), 2000) << "the fixture shows its secret";
    const auto png = ShieldedExport::pngData(photo, {secretRegion}, Redactor::Style::black);
    ASSERT_TRUE(png);
    const QImage shown = QImage::fromData(*png, "png");
    ASSERT_EQ(shown.size(), QSize(400, 200));
    EXPECT_EQ(reddish(shown), 0);
    EXPECT_EQ(shown.pixelColor(secret.center()), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(200, 150), QColor(Qt::white)) << "nothing else is covered";
    // Nothing of the source's metadata goes along.
    const fs::path written = folder() / "shielded.png";
    // The unnamed stream closes at the end of the statement, so the file is complete before Exiv2
    // opens it.
    std::ofstream(written, std::ios::binary).write(png->data(), png->size());
    EXPECT_TRUE(exifOf(written).empty());
}

TEST_F(ShieldedExportTest, ACoveredCopyIsUprightWithoutOrientationOrPreviewAndKeepsTheRest) {
    const fs::path photo = sidewaysPhoto(folder());
    ExportPlan plan;
    plan.format = ExportPlan::Format::png();
    plan.redactions = {secretRegion};
    const fs::path out = folder() / "out.png";
    ShieldedExport::write(photo, plan, Redactor::Style::black, out);
    const QImage stored = readAsStored(out);
    ASSERT_EQ(stored.size(), QSize(400, 200)) << "written upright";
    EXPECT_EQ(reddish(stored), 0);
    const auto exif = exifOf(out);
    // The pixels are already turned, so a leftover orientation of 6 would make viewers turn them
    // once more.
    EXPECT_FALSE(hasKey(exif, "Exif.Image.Orientation"));
    EXPECT_TRUE(hasKey(exif, "Exif.Image.Make"));
    EXPECT_TRUE(Exiv2::ExifThumbC(exif).copy().size_ == 0) << "the preview still shows the secret";
}

TEST_F(ShieldedExportTest, AScaledStrippedJpegCarriesNoMetadata) {
    const fs::path photo = sidewaysPhoto(folder());
    ExportPlan plan;
    plan.format = ExportPlan::Format::jpeg(0.9);
    plan.maxPixelSize = 200;
    plan.stripsMetadata = true;
    plan.redactions = {secretRegion};
    const fs::path out = folder() / "out.jpg";
    ShieldedExport::write(photo, plan, Redactor::Style::blur, out);
    const QImage stored = readAsStored(out);
    // The longer side goes from 400 to 200 and the other follows. At this scale the bare secret
    // would be about 40 × 15 = 600 red pixels, far above the bound below.
    EXPECT_EQ(stored.size(), QSize(200, 100));
    // Only the outer pixels of the blur's rounded corners show what was there.
    EXPECT_LT(reddish(stored), 16);
    EXPECT_TRUE(exifOf(out).empty());
}

TEST_F(ShieldedExportTest, WithoutRedactionsThePlainCopyIsWrittenAndReplacesAnOldFile) {
    const fs::path photo = sidewaysPhoto(folder());
    const fs::path out = folder() / "out.png";
    std::ofstream(out) << "an old file";
    ExportPlan plan;
    plan.format = ExportPlan::Format::png();
    plan.stripsMetadata = true;
    ShieldedExport::write(photo, plan, Redactor::Style::black, out);
    const QImage stored = readAsStored(out);
    EXPECT_EQ(stored.size(), QSize(400, 200)) << "upright";
    EXPECT_GT(reddish(stored), 2000);
    EXPECT_FALSE(hasKey(exifOf(out), "Exif.Image.Make"));
    // Kept with its metadata, it is upright too and loses only the orientation.
    plan.stripsMetadata = false;
    // The destination now holds the stripped copy, so finding the maker below also shows that this
    // second write replaced it.
    ShieldedExport::write(photo, plan, Redactor::Style::black, out);
    EXPECT_EQ(readAsStored(out).size(), QSize(400, 200));
    EXPECT_TRUE(hasKey(exifOf(out), "Exif.Image.Make"));
    EXPECT_FALSE(hasKey(exifOf(out), "Exif.Image.Orientation"));
}

TEST_F(ShieldedExportTest, FailuresAreNamed) {
    const fs::path text = folder() / "notes.txt";
    std::ofstream(text) << "not an image";
    ExportPlan plan;
    plan.redactions = {secretRegion};
    // An empty result means that nothing was thrown. It equals no error kind, so an export that
    // wrongly succeeds fails the comparison.
    const auto kindOf = [&](const fs::path& source, const fs::path& destination) {
        try {
            ShieldedExport::write(source, plan, Redactor::Style::black, destination);
        } catch (const ImageExportError& error) {
            return std::optional(error.kind());
        }
        return std::optional<ImageExportError::Kind>();
    };
    EXPECT_EQ(kindOf(text, folder() / "a.png"), ImageExportError::Kind::unreadable);
    // The photo is readable and the folder `missing` is never made, which leaves the destination
    // as the reason to fail.
    EXPECT_EQ(kindOf(sidewaysPhoto(folder()), folder() / "missing" / "a.png"), ImageExportError::Kind::unwritable);
    EXPECT_FALSE(ShieldedExport::pngData(text, {secretRegion}, Redactor::Style::black));
}
