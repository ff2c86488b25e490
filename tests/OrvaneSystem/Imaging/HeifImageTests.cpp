/*
 * Writes small HEIF pictures with libheif and follows them through decoding, thumbnails,
 * measuring, copying and text reading. The main picture is red on the left and blue on the right,
 * so both its size and its colours tell whether the stored turn was applied. Decoded, thumbnailed
 * and pasted pixels are expected upright. Other cases cover a PNG under a HEIF name, a file that
 * is no image and a missing one.
 */
#include "OrvaneSystem/Capture/ScreenCaptureAttributes.h"
#include "OrvaneSystem/Clipboard/LanternPasteboard.h"
#include "OrvaneSystem/Imaging/HeifImage.h"
#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "OrvaneSystem/Imaging/ImageExporter.h"
#include "OrvaneSystem/Thumbnails/Thumbnailer.h"
#include "OrvaneSystem/Vision/VisionAnalyzer.h"

#include "../Clipboard/GuiApplication.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Support/ScratchFolder.h"

#include <QFont>
#include <QFontDatabase>
#include <QMimeData>
#include <QPainter>

#include <gtest/gtest.h>
#include <libheif/heif.h>

#include <cstring>
#include <memory>
#include <fstream>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// Loose limits rather than exact colours, since HEVC encoding at quality 95 is lossy and scaling
// blends neighbouring pixels.
bool looksRed(QRgb c) {
    return qRed(c) > 200 && qBlue(c) < 80;
}
bool looksBlue(QRgb c) {
    return qBlue(c) > 200 && qRed(c) < 80;
}

// Encodes the picture as HEIC with libheif, as a phone stores it: the pixels as the sensor saw
// them and the turn that shows them upright in the file's rotation and mirroring boxes.
void writeHeic(const QImage& picture, const fs::path& file, heif_orientation orientation) {
    // Comes first so that libheif's encoder plugins are registered before one is looked up. A
    // failed ASSERT here leaves only this function: the caller goes on with a path whose file may
    // not exist, and its own checks then fail too.
    heif_init(nullptr);
    ASSERT_TRUE(heif_have_encoder_for_format(heif_compression_HEVC)) << "libheif has no HEVC encoder";
    // Three bytes a pixel in R, G, B order, the layout of the interleaved RGB plane filled below.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    ASSERT_EQ(heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code,
              heif_error_Ok);
    heif_encoder_set_lossy_quality(encoder, 95);
    heif_image* image = nullptr;
    ASSERT_EQ(
        heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image)
            .code,
        heif_error_Ok);
    heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    // Both sides may pad their rows, and by different amounts, so rows are copied one at a time,
    // the plane advancing by its own stride and only width × 3 bytes moving: 480 for a 160-pixel
    // row.
    std::uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + y * stride, rgb.constScanLine(y), rgb.width() * 3);
    // The allocation fills in libheif's defaults, so only the orientation has to be set.
    heif_encoding_options* options = heif_encoding_options_alloc();
    options->image_orientation = orientation;
    EXPECT_EQ(heif_context_encode_image(context, image, encoder, options, nullptr).code, heif_error_Ok);
    EXPECT_EQ(heif_context_write_to_file(context, file.c_str()).code, heif_error_Ok);
    heif_encoding_options_free(options);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
}

class HeifImages : public ::testing::Test {
  protected:
    void SetUp() override { test::ensureGuiApplication(); }

    // 160 × 80, red on the left half and blue on the right, stored with that orientation.
    fs::path picture(const std::string& name, heif_orientation orientation) {
        // The colours meet at x 80. Turned a quarter clockwise the left edge becomes the top, so
        // red fills rows 0 to 79 of an 80 × 160 picture.
        QImage picture(160, 80, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                picture.setPixel(x, y, qRgb(255, 0, 0));
        const fs::path file = folder / name;
        writeHeic(picture, file, orientation);
        return file;
    }

    // GoogleTest builds a new fixture for each test, so tests do not share a folder object.
    orvane::testing::ScratchFolder folder;
};

} // namespace

TEST_F(HeifImages, AreDecodedUprightAndMeasuredAsStored) {
    // Shown turned a quarter clockwise: 80 × 160, red on top.
    const fs::path turned = picture("IMG_0001.HEIC", heif_orientation_rotate_90_cw);
    ASSERT_TRUE(HeifImage::isHeif(turned));
    // The limit is above the picture's longer side, so the size must stay as it is: a limit
    // shrinks but does not enlarge.
    const auto full = decodeScaledImage(turned, 4096);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->size(), QSize(80, 160));
    EXPECT_TRUE(looksRed(full->pixel(40, 20)));
    EXPECT_TRUE(looksBlue(full->pixel(40, 140)));
    // The limit applies to the longer side after the turn: 160 becomes 40, a quarter, and 80
    // becomes 20.
    const auto small = decodeScaledImage(turned, 40);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), QSize(20, 40));
    EXPECT_EQ(decodeFullImage(turned)->size(), QSize(80, 160));

    Thumbnailer thumbnailer(folder / "Thumbnails");
    const auto thumbnail = thumbnailer.thumbnail(turned, LanternKind::image, 32);
    ASSERT_TRUE(thumbnail);
    // A fifth of 80 × 160. Red then fills the top 16 rows, and the sample at y 4 keeps well clear
    // of the blend at the border.
    EXPECT_EQ(thumbnail->image.size(), QSize(16, 32));
    EXPECT_TRUE(looksRed(thumbnail->image.pixel(8, 4)));

    // Measured from the file's own size box, without decoding a pixel.
    const fs::path upright = picture("IMG_0002.heif", heif_orientation_normal);
    EXPECT_EQ(storedPixelSize(upright), QSize(160, 80));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ScreenCaptureAttributes::pixelSize(upright), (ScreenCaptureAttributes::PixelSize{160, 80}));
    // The thumbnail is limited to 32 pixels, yet it still reports the size of the file's picture.
    EXPECT_EQ(thumbnailer.thumbnail(upright, LanternKind::image, 32)->originalSize, QSize(160, 80));
}

// A phone's photo copied from the strip: the pasted picture is the upright image, since no
// reader of a pasted PNG would turn it.
TEST_F(HeifImages, AreCopiedAsAnUprightPNG) {
    const fs::path turned = picture("IMG_0003.HEIC", heif_orientation_rotate_90_cw);
    // The returned object is owned here and freed when the test ends.
    const std::unique_ptr<QMimeData> copied(LanternPasteboard::mimeData({{{turned, turned}}, std::nullopt}));
    // The PNG need not be on offer straight away, so events are run until it is; reading the data
    // before that could find nothing.
    ASSERT_TRUE(orvane::testing::processEventsUntil([&] { return copied->hasFormat("image/png"); }));
    const QImage pasted = QImage::fromData(copied->data("image/png"), "PNG");
    ASSERT_EQ(pasted.size(), QSize(80, 160));
    EXPECT_TRUE(looksRed(pasted.pixel(40, 20)));
    EXPECT_TRUE(looksBlue(pasted.pixel(40, 140)));
    EXPECT_FALSE(ImageExporter::pngData(folder / "missing.heic"));
}

TEST_F(HeifImages, AreToldByTheirContentNotTheirName) {
    QImage png(20, 10, QImage::Format_RGB32);
    png.fill(Qt::red);
    const fs::path disguised = folder / "disguised.heic";
    // The format is named because Qt would otherwise choose it from the .heic suffix.
    ASSERT_TRUE(png.save(QString::fromStdString(disguised.string()), "PNG"));
    EXPECT_FALSE(HeifImage::isHeif(disguised));
    EXPECT_EQ(decodeScaledImage(disguised, 100)->size(), QSize(20, 10));

    const fs::path broken = folder / "broken.heic";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // file is read.
    std::ofstream(broken) << "not an image at all";
    EXPECT_FALSE(decodeScaledImage(broken, 100));
    EXPECT_FALSE(storedPixelSize(broken));
    EXPECT_FALSE(HeifImage::decode(folder / "missing.heic"));
}

TEST_F(HeifImages, HaveTheirTextRead) {
    // Loads a font from a fixed path so the drawn letters do not depend on the desktop's default;
    // a negative id means it could not be loaded.
    const int family = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_GE(family, 0) << "fonts-dejavu-core is missing";
    QFont font(QFontDatabase::applicationFontFamilies(family).first());
    // A size in pixels keeps the letters equally large whatever the screen's resolution.
    font.setPixelSize(40);
    QImage page(720, 160, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(30, 95, "Invoice 2024 paid");
    // Painting has to be finished before the page is converted and encoded.
    painter.end();
    const fs::path file = folder / "photo.heic";
    writeHeic(page, file, heif_orientation_normal);

    const LanternAnalysis analysis = VisionAnalyzer{4096}.analyze(file, LanternID::make());
    // The whole text must match, digits and spaces included, after going through the lossy
    // encoding.
    EXPECT_EQ(analysis.text(), "Invoice 2024 paid");
}
