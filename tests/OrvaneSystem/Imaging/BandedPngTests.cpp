#include "OrvaneSystem/Imaging/BandedPng.h"

#include "OrvaneSystem/GuiApplication.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// A picture with what each filter meets: flat areas, edges, gradients, noise, and (with alpha)
// translucent and clear pixels.
QImage busy(QSize size, QImage::Format format) {
    QImage picture(size, QImage::Format_ARGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = x < size.width() / 5 ? (x * 255) / std::max(1, size.width() / 5) : 255;
            if (y % 97 < 30) row[x] = qRgba((x * 7) & 255, (y * 3) & 255, 128, alpha);
            else if (y % 97 < 60) row[x] = qRgba(240, 240, 245, alpha);
            else row[x] = qRgba(int(random.bounded(256)), int(random.bounded(256)), int(random.bounded(256)), alpha);
        }
    }
    QImage converted = picture.convertToFormat(format);
    return converted;
}

QImage decoded(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

// What a picture's pixels are once read back, in one form for comparing.
QImage straight(const QImage& image) { return image.convertToFormat(QImage::Format_RGBA8888); }

// Every band count and every form the writer takes reads back as the same pixels, whatever the
// split: a band's filters look at the row above it, and the joined zlib stream checks out.
TEST(BandedPng, EveryFormAndBandCountReadsBackAsTheSamePixels) {
    test::ensureGuiApplication();
    struct Case {
        QImage::Format format;
        QSize size;
        int threads;
    };
    const Case cases[] = {
        {QImage::Format_RGBA8888_Premultiplied, {517, 1031}, 4}, {QImage::Format_RGBA8888_Premultiplied, {517, 1031}, 1},
        {QImage::Format_ARGB32_Premultiplied, {300, 777}, 3},    {QImage::Format_RGB32, {640, 2048}, 4},
        {QImage::Format_RGB888, {333, 600}, 2},                   {QImage::Format_RGBA8888, {1, 1}, 4},
        {QImage::Format_RGBX8888, {1200, 257}, 4},
    };
    for (const Case& c : cases) {
        const QImage picture = busy(c.size, c.format);
        const std::optional<QByteArray> bytes = BandedPng::encode(picture, c.threads);
        ASSERT_TRUE(bytes) << c.format;
        const QImage back = decoded(*bytes);
        ASSERT_EQ(back.size(), c.size) << c.format;
        EXPECT_EQ(back.hasAlphaChannel(), picture.hasAlphaChannel()) << c.format;
        // Premultiplied pixels keep only what premultiplying kept: they are compared in that form.
        const QImage expected = straight(picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied));
        const QImage got = straight(back.convertToFormat(QImage::Format_RGBA8888_Premultiplied));
        EXPECT_EQ(got, expected) << c.format << " in " << c.threads << " bands";
    }
}

// The picture's colour space and resolution travel; what this writer cannot carry (another
// colour space, text keys, other depths) is left to Qt's writer.
TEST(BandedPng, AnSRGBPictureAndItsResolutionAreKeptAndWhatItCannotCarryIsRefused) {
    test::ensureGuiApplication();
    QImage picture = busy({64, 64}, QImage::Format_RGBA8888_Premultiplied);
    picture.setColorSpace(QColorSpace(QColorSpace::SRgb));
    picture.setDotsPerMeterX(5669);
    picture.setDotsPerMeterY(5669);
    const QImage back = decoded(BandedPng::encode(picture).value_or(QByteArray()));
    EXPECT_EQ(back.colorSpace(), QColorSpace(QColorSpace::SRgb));
    EXPECT_EQ(back.dotsPerMeterX(), 5669);

    QImage wide = picture;
    wide.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    EXPECT_FALSE(BandedPng::takes(wide));
    QImage noted = picture;
    noted.setText("Comment", "kept by Qt's writer");
    EXPECT_FALSE(BandedPng::takes(noted));
    EXPECT_FALSE(BandedPng::takes(picture.convertToFormat(QImage::Format_Grayscale8)));
    EXPECT_FALSE(BandedPng::takes(QImage()));
    EXPECT_FALSE(BandedPng::encode(QImage()));
}

} // namespace
} // namespace orvane
