/*
 * Builds small pictures by hand and checks what ScreenCaptureAttributes reads from them and from
 * their extended attributes and names. The EXIF helper makes a bare TIFF block, which the tests
 * wrap in a JPEG segment or a PNG chunk, or hand to the HEIF writer. An attribute marking a file
 * as a capture is asked before the EXIF comment. The tests with huge or damaged files also limit
 * how much may be read, or run the reading in a child process under resource limits.
 */
#include "CaptureTesting.h"

#include "OrvaneSystem/Capture/ScreenCaptureAttributes.h"
#include "OrvaneSystem/Imaging/HeifImage.h"
#include "Support/ResourceCeiling.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <fstream>

#include <sys/xattr.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

std::string plistOf(const std::string& value) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0">)" + value + "</plist>";
}

// Flags of 0 create the attribute or replace it, so a test can set the same one repeatedly. The
// file system must support extended attributes, or the assertion fails.
void setAttribute(const fs::path& file, const char* name, const std::string& bytes) {
    ASSERT_EQ(::setxattr(file.c_str(), name, bytes.data(), bytes.size(), 0), 0) << name;
}

// Low byte first, as the "II" mark at the start of the TIFF data promises: 42 becomes 2A 00.
void append16(std::string& out, unsigned v) { out += char(v & 0xFF), out += char(v >> 8); }
void append32(std::string& out, unsigned v) { append16(out, v & 0xFFFF), append16(out, v >> 16); }

// EXIF as TIFF data holding `comment` as its user comment (character code ASCII).
std::string exifWithUserComment(const std::string& comment) {
    std::string tiff = "II";
    append16(tiff, 42), append32(tiff, 8);
    // One entry, the pointer to the EXIF directory, of type 4 (32-bit). Its value 26 is where that
    // directory begins: 8 bytes of header, 2 of count, 12 of entry and 4 for the offset of the
    // next directory, which is 0 for none.
    append16(tiff, 1), append16(tiff, 0x8769), append16(tiff, 4), append32(tiff, 1), append32(tiff, 26), append32(tiff, 0);
    // The explicit length keeps the three null bytes of the character code; a plain string literal
    // would end at the first one.
    std::string text = std::string("ASCII\0\0\0", 8) + comment;
    // The text is at least 8 bytes even for an empty comment, too long for the entry's 4-byte
    // value field, so it is stored by offset: 26 + 2 + 12 + 4 = 44.
    append16(tiff, 1), append16(tiff, 0x9286), append16(tiff, 7), append32(tiff, unsigned(text.size())), append32(tiff, 44), append32(tiff, 0);
    return tiff + text;
}

QByteArray encoded(const char* format) {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A small JPEG whose EXIF holds `comment` as its user comment.
std::string jpegWithUserComment(const std::string& comment) {
    const QByteArray jpeg = encoded("JPEG");
    std::string segment = std::string("Exif\0\0", 6) + exifWithUserComment(comment);
    // The length counts its own two bytes but not the marker. For "Screenshot" it is 6 + 44 + 18 +
    // 2 = 70. It has to fit in 16 bits, which bounds the comment.
    std::size_t length = segment.size() + 2;
    std::string app1 = "\xFF\xE1";
    // High byte first, as JPEG wants it, unlike the TIFF data inside the segment.
    app1 += char(length >> 8), app1 += char(length & 0xFF);
    // The segment goes right after the two-byte start marker, ahead of everything else the encoder
    // wrote.
    return std::string(jpeg.constData(), 2) + app1 + segment + std::string(jpeg.constData() + 2, jpeg.size() - 2);
}

namespace attributes_fixture {

std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const unsigned char c : bytes) {
        crc ^= c;
        // Subtracting the low bit from zero gives all ones or all zeros, so the polynomial is
        // applied only when that bit was set, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string bigEndian(std::uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

// The length covers the data alone, while the checksum covers type and data. An empty chunk is
// therefore 12 bytes long.
std::string chunk(const std::string& type, const std::string& data) {
    return bigEndian(std::uint32_t(data.size())) + type + data + bigEndian(crc32(type + data));
}

// What this process has read from files and pipes so far.
std::uint64_t bytesRead() {
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        std::uint64_t value = 0;
        io >> value;
        if (key == "rchar:") return value;
    }
    return 0;
}

} // namespace attributes_fixture

} // namespace

TEST(ScreenCaptureAttributes, TheMarkDecidesAndTheExifCommentIsTheFallback) {
    capturetest::Folder folder;
    struct Case { const char* name; std::optional<std::string> mark; std::string comment; bool expected; };
    // A false or zero mark overrides a matching comment. Without a mark the comment must be
    // "Screenshot" exactly, in case and in length.
    const Case cases[] = {
        {"false-mark", plistOf("<false/>"), "Screenshot", false},
        {"true-mark", plistOf("<true/>"), "", true},
        {"number-mark", plistOf("<integer>1</integer>"), "", true},
        {"zero-mark", plistOf("<integer>0</integer>"), "Screenshot", false},
        {"string-mark", plistOf("<string>yes</string>"), "Screenshot", true},
        {"comment", std::nullopt, "Screenshot", true},
        {"lower-comment", std::nullopt, "screenshot", false},
        {"longer-comment", std::nullopt, "Screenshot 2", false},
        {"garbage-mark", "not a plist", "", false},
    };
    for (const auto& c : cases) {
        auto file = folder.write(std::string(c.name) + ".jpg", jpegWithUserComment(c.comment));
        if (c.mark) setAttribute(file, ScreenCaptureAttributes::isScreenCaptureAttribute, *c.mark);
        EXPECT_EQ(ScreenCaptureAttributes::isScreenCapture(file), c.expected) << c.name;
    }
    EXPECT_EQ(ScreenCaptureAttributes::exifUserComment(folder / "comment.jpg"), "Screenshot");
    EXPECT_EQ(ScreenCaptureAttributes::exifUserComment(folder.write("plain.txt", "text")), std::nullopt);
    EXPECT_FALSE(ScreenCaptureAttributes::isScreenCapture(folder / "missing.png"));
}

// A PNG's EXIF sits before its picture data; what follows is not walked for it, so a file that holds
// a hole of a gigabyte after its picture is asked as quickly as any other.
TEST(ScreenCaptureAttributes, APngsCommentIsReadFromTheChunksBeforeItsPictureAlone) {
    using namespace attributes_fixture;
    capturetest::Folder folder;
    const std::string png = encoded("PNG").toStdString();
    // Its size lets the closing chunk be cut from the encoder's file and put back later. The other
    // cut, at 33, falls after the 8-byte signature and the 25-byte header chunk.
    const std::string end = chunk("IEND", "");
    // Signature and header, the EXIF, the picture data.
    const std::string head = png.substr(0, 33) + chunk("eXIf", exifWithUserComment("Screenshot")) +
                             png.substr(33, png.size() - 33 - end.size());
    const fs::path sound = folder.write("sound.png", head + end);
    EXPECT_EQ(ScreenCaptureAttributes::exifUserComment(sound), "Screenshot");
    EXPECT_TRUE(ScreenCaptureAttributes::isScreenCapture(sound));

    const fs::path holed = folder.write("holed.png", head);
    fs::resize_file(holed, head.size() + (std::uintmax_t(1) << 30));
    // Opened for appending, because a plain output stream would empty the file; the closing chunk
    // lands behind the gigabyte of zeros.
    std::ofstream(holed, std::ios::binary | std::ios::app) << end;
    const std::uint64_t before = bytesRead();
    EXPECT_TRUE(ScreenCaptureAttributes::isScreenCapture(holed));
    // The limit is 64 MiB against a file of over 1 GiB, which leaves room for ordinary buffering
    // but not for walking the hole.
    EXPECT_LT(bytesRead() - before, std::uint64_t(64) << 20) << "the hole was read";
    // A file of another kind past what is read from it: its start alone.
    const fs::path large = folder.write("large.jpg", jpegWithUserComment("Screenshot"));
    fs::resize_file(large, std::uintmax_t(1) << 30);
    const std::uint64_t again = bytesRead();
    EXPECT_EQ(ScreenCaptureAttributes::exifUserComment(large), "Screenshot");
    EXPECT_LT(bytesRead() - again, std::uint64_t(64) << 20);
}

// A HEIF picture's EXIF is read through libheif: Exiv2 takes a file of boxes for a recording, and
// its reader of recordings loops for ever on some damaged ones.
TEST(ScreenCaptureAttributes, AHeicsCommentIsReadAndADamagedOneAnswersAtOnce) {
    capturetest::Folder folder;
    QImage picture(8, 6, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    const fs::path heic = folder / "shot.heic";
    // The EXIF is passed as bare TIFF data, without the "Exif" prefix that the JPEG segment
    // carries.
    ASSERT_TRUE(HeifImage::write(picture, heic, exifWithUserComment("Screenshot"), {}, 80));
    EXPECT_EQ(ScreenCaptureAttributes::exifUserComment(heic), "Screenshot");
    EXPECT_TRUE(ScreenCaptureAttributes::isScreenCapture(heic));
    // Its first box claiming 150 MB: the file is no longer a HEIF one libheif reads, nor anything else.
    std::string damaged = capturetest::Folder::read(heic);
    // The first byte is the highest of the box's four-byte length, so 0x09 makes it at least
    // 0x09000000, or 150,994,944 bytes.
    damaged[0] = '\x09';
    const fs::path broken = folder.write("broken.heic", damaged);
    // In this style the child process runs the test binary anew up to the statement instead of
    // continuing from a bare fork, which matters once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The limits bind the child alone, so an endless loop or a huge allocation ends there and
    // fails this check, not the whole run. Exit code 0 means that no comment was found.
    EXPECT_EXIT(
        {
            orvane::testing::limitProcess(10, 256u << 20);
            std::_Exit(ScreenCaptureAttributes::exifUserComment(broken) ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ScreenCaptureAttributes, CaptureRectNeedsFourNumbersAndASize) {
    capturetest::Folder folder;
    // Not a picture at all: the rectangle comes from the attribute alone.
    auto file = folder.write("shot.png", "x");
    auto rectFor = [&](const std::string& value) {
        setAttribute(file, ScreenCaptureAttributes::globalRectAttribute, value);
        return ScreenCaptureAttributes::captureRect(file);
    };
    EXPECT_EQ(rectFor(plistOf("<array><integer>10</integer><real>20.5</real><integer>300</integer><integer>200</integer></array>")),
              (Rect{10, 20.5, 300, 200}));
    // Too few or too many numbers, a width of zero or a number written as a string each void the
    // whole rectangle; nothing is filled in or dropped.
    EXPECT_EQ(rectFor(plistOf("<array><integer>10</integer><integer>20</integer><integer>300</integer></array>")), std::nullopt);
    EXPECT_EQ(rectFor(plistOf("<array><integer>1</integer><integer>2</integer><integer>3</integer><integer>4</integer><integer>5</integer></array>")),
              std::nullopt);
    EXPECT_EQ(rectFor(plistOf("<array><integer>1</integer><integer>2</integer><integer>0</integer><integer>4</integer></array>")), std::nullopt);
    EXPECT_EQ(rectFor(plistOf("<array><integer>1</integer><string>2</string><integer>3</integer><integer>4</integer></array>")), std::nullopt);
    EXPECT_EQ(rectFor("\x01\x02"), std::nullopt);
    // Turns the vertical axis over within a height of 1000: 1000 − 20 − 200 = 780. The other three
    // values stay.
    EXPECT_EQ(ScreenCaptureAttributes::appKitRect(Rect{10, 20, 300, 200}, 1000), (Rect{10, 780, 300, 200}));
}

TEST(ScreenCaptureAttributes, DateAndTimeNamesAndPixelSizes) {
    struct Case { const char* name; bool expected; };
    // A name needs both a date and a time, so a date alone is not enough, and neither is the form
    // joined by underscores and dashes. Digits of other scripts count as well.
    const Case cases[] = {
        {"Screenshot 2024-03-05 at 9.41.07.png", true}, {"Screen Recording 2024-03-05 at 21:41:07.mov", true},
        {"Screenshot_2024-03-05_21-41-07.png", false},  {"Screenshot 2024-03-05.png", false},
        {"2024.png", false},                            {"shot 2024-03-05 x.mov", false},
        {"Ảnh chụp ٢٠٢٤-٠٣-٠٥ lúc 9.41.07.png", true},
    };
    // The directory /x need not exist, since the answer rests on the name alone.
    for (const auto& c : cases) EXPECT_EQ(ScreenCaptureAttributes::hasScreenshotDateName(fs::path("/x") / c.name), c.expected) << c.name;

    capturetest::Folder folder;
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    image.save(QString::fromStdString((folder / "a.png").string()));
    EXPECT_EQ(ScreenCaptureAttributes::pixelSize(folder / "a.png"), (ScreenCaptureAttributes::PixelSize{7, 5}));
    // The content decides, not the extension.
    EXPECT_EQ(ScreenCaptureAttributes::pixelSize(folder.write("b.png", "not an image")), std::nullopt);
}
