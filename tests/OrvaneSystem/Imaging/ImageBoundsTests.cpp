// Files of a few hundred bytes that claim gigabytes, read as the thumbnails and the screenshot
// reader read them: each is refused, in a child held to a fraction of what it claims, with a line
// that says why, and the sound files beside them still decode.
#include "OrvaneSystem/Imaging/HeifImage.h"
#include "OrvaneSystem/Imaging/ImageBounds.h"
#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "OrvaneSystem/Thumbnails/Thumbnailer.h"

#include "OrvaneSystem/GuiApplication.h"
#include "Support/ResourceCeiling.h"
#include "Support/TemporaryFolder.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

using namespace orvane;
namespace fs = std::filesystem;

namespace bounds_fixture {

std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string bigEndian(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
    return bigEndian(std::uint32_t(data.size())) + type + data + bigEndian(crc32(type + data));
}

const std::string endChunk = chunk("IEND", "");

// An 8 × 6 PNG as Qt writes it.
std::string smallPng() {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The PNG with `chunks` before its end.
std::string beforeEnd(const std::string& png, const std::string& chunks) {
    return png.substr(0, png.size() - endChunk.size()) + chunks + endChunk;
}

// An 8 × 6 HEIC as libheif writes so small a picture, a grid of one tile whose grid header (in
// the file's item data) says its size apart from the size the file states; with that header then
// claiming 32767 × 32767.
std::string heicClaimingAHugeGrid() {
    QImage image(8, 6, QImage::Format_RGB888);
    image.fill(Qt::darkCyan);
    const auto encoded = HeifImage::encode(image, 80);
    if (!encoded) return {};
    std::string bytes = encoded->toStdString();
    const std::string grid("\0\0\0\0\0\x08\0\x06", 8);
    const auto at = bytes.find("idat");
    if (at == std::string::npos || bytes.compare(at + 4, grid.size(), grid) != 0) return {};
    bytes.replace(at + 8, 4, "\x7f\xff\x7f\xff");
    return bytes;
}

// Decodes the file as a thumbnail and as the reader does, in a child that may take 512 MiB more
// than it holds: exits 0 when both refuse with a problem holding `why`, 1 when one decoded it, 2
// when the problem says something else (printed).
void expectRefused(const fs::path& file, const std::string& why) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            orvane::testing::limitProcess(20, 512u << 20);
            if (Thumbnailer::imageThumbnail(file, 256)) std::_Exit(1);
            std::string problem;
            if (decodeScaledImage(file, 1600, &problem)) std::_Exit(1);
            std::fprintf(stderr, "problem: %s\n", problem.c_str());
            std::_Exit(problem.find(why) == std::string::npos ? 2 : 0);
        },
        ::testing::ExitedWithCode(0), "problem: .*" + why)
        << file.filename();
}

// A 16 × 16 JPEG as Qt writes it, progressively or not, its frame header then claiming a side
// of `side` pixels.
std::string jpegClaiming(int side, bool progressive) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    const auto frame = bytes.indexOf(progressive ? "\xff\xc2" : "\xff\xc0");
    if (frame < 0) return {};
    for (const int at : {5, 7}) bytes[frame + at] = char(side >> 8), bytes[frame + at + 1] = char(side & 0xff);
    return bytes.toStdString();
}

} // namespace bounds_fixture

using namespace bounds_fixture;

TEST(ImageBounds, AHeicWhoseGridClaimsMoreThanItsSizeIsRefusedBeforeItIsDecoded) {
    orvane::test::ensureGuiApplication();
    orvane::testing::TemporaryFolder folder;
    const std::string heic = heicClaimingAHugeGrid();
    ASSERT_FALSE(heic.empty()) << "libheif wrote the small picture in another form";
    ASSERT_LT(heic.size(), 1024u);
    expectRefused(folder.write("grid.heic", heic), "the image is 32767 x 32767 pixels, more than the decoder takes");
    // The same file with its grid telling the truth decodes.
    std::string sound = heic;
    sound.replace(sound.find("idat") + 8, 4, std::string("\0\x08\0\x06", 4));
    const auto decoded = decodeScaledImage(folder.write("sound.heic", sound), 1600);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), QSize(8, 6));
}

TEST(ImageBounds, APngChunkThatClaimsMoreThanTheFileHoldsIsRefusedBeforeQtReadsIt) {
    orvane::test::ensureGuiApplication();
    orvane::testing::TemporaryFolder folder;
    const std::string png = smallPng();
    // The chunk's header alone, its length 2 GB: the file ends long before.
    const std::string claimed = bigEndian(0x7ffffff0u) + "tEXtComment";
    const struct {
        const char* name;
        std::string bytes;
        std::string why;
    } cases[] = {
        {"text-after-picture.png", png.substr(0, png.size() - endChunk.size()) + claimed + endChunk,
         "tEXt chunk claims 2147483632 bytes"},
        {"text-before-picture.png", png.substr(0, 33) + claimed + png.substr(33), "tEXt chunk claims 2147483632 bytes"},
        {"nameless-chunk.png", beforeEnd(png, std::string(64, '\0')), "has no name"},
        {"no-end.png", png.substr(0, png.size() - endChunk.size()), "ends before its end chunk"},
    };
    for (const auto& c : cases) {
        ASSERT_LT(c.bytes.size(), 400u);
        const fs::path file = folder.write(c.name, c.bytes);
        expectRefused(file, c.why);
        EXPECT_FALSE(storedPixelSize(file)) << c.name;
    }
    // Text of its true length before and after the picture reads as before.
    const fs::path sound = folder.write("sound.png", png.substr(0, 33) + chunk("tEXt", std::string("Title\0a", 7)) +
                                                         beforeEnd(png.substr(33), chunk("tEXt", std::string("Comment\0b", 9))));
    EXPECT_EQ(storedPixelSize(sound), QSize(8, 6));
    const auto thumbnail = Thumbnailer::imageThumbnail(sound, 256);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->image.size(), QSize(8, 6));
}

TEST(ImageBounds, AProgressiveJpegIsHeldToTheDecodersSizeAndASequentialOneIsNot) {
    orvane::test::ensureGuiApplication();
    orvane::testing::TemporaryFolder folder;
    const std::string progressive = jpegClaiming(20000, true);
    ASSERT_FALSE(progressive.empty());
    ASSERT_LT(progressive.size(), 1024u);
    // Decoded, its coefficients alone would take over a gigabyte; bytes before its first segment,
    // which the decoder passes over, hide nothing.
    expectRefused(folder.write("progressive.jpg", progressive),
                  "the image is 20000 x 20000 pixels, more than the decoder takes");
    expectRefused(folder.write("garbage-first.jpg", progressive.substr(0, 2) + std::string(120, 'g') + progressive.substr(2)),
                  "the image is 20000 x 20000 pixels, more than the decoder takes");
    // At its true size it decodes, and a sequential JPEG's claim is the decoder's to judge.
    const auto small = decodeScaledImage(folder.write("small.jpg", jpegClaiming(16, true)), 256);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), QSize(16, 16));
    EXPECT_FALSE(ImageBounds::jpegProblem(folder.write("sequential.jpg", jpegClaiming(20000, false))));
    EXPECT_FALSE(ImageBounds::jpegProblem(folder.write("not-a-jpeg.jpg", "text")));
}
