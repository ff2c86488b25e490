/*
 * Checks how thumbnails are made, cached and dropped for pictures, recordings and other files. A
 * request is looked up by a key built from path, modification date, file size and pixel size;
 * pictures are kept in memory and as PNG files on disk, while recordings and icons stay in memory.
 * Sources are created in a temporary folder, many painted in two colours so that scaling and
 * turning can be seen in single pixels. The memory cache is also filled directly through remember,
 * to test its limits on count and bytes.
 */
#include "OrvaneSystem/Thumbnails/Thumbnailer.h"

#include "OrvaneCore/Layers/DurationText.h"

#include "GuiApplication.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <vector>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

class ThumbnailerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ensureGuiApplication();
        ASSERT_TRUE(dir.isValid());
    }
    fs::path path(const std::string& name) const { return fs::path(dir.path().toStdString()) / name; }
    // Only named here, not created, so a test can tell from its absence that nothing was written
    // to disk.
    fs::path cache() const { return path("Thumbnails"); }

    // A two-colour picture: red on the left half, blue on the right.
    fs::path writeImage(const std::string& name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width / 2; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
        EXPECT_TRUE(image.save(QString::fromStdString(path(name).string()), "png"));
        return path(name);
    }

    QTemporaryDir dir;
};

void setModified(const fs::path& file, time_t seconds, long nanoseconds) {
    // The first entry is the access time, the second the modification time that goes into the key.
    timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

bool isReddish(QRgb c) { return qRed(c) > 200 && qBlue(c) < 80; }
bool isBluish(QRgb c) { return qBlue(c) > 200 && qRed(c) < 80; }

Thumbnail blank(int side = 4) {
    // Four bytes a pixel make the sizes easy to reckon: side 4 takes 64 bytes, side 400 takes
    // 640,000.
    QImage image(side, side, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::white);
    return Thumbnail{image, QSize(side, side), std::nullopt};
}

} // namespace

TEST_F(ThumbnailerTest, CacheKeyHoldsPathModifiedDateSizeAndPixelSize) {
    auto file = writeImage("shot.png", 40, 20);
    auto size = fs::file_size(file);
    setModified(file, 1700000000, 0);
    // The date is written in seconds with a fraction: zero nanoseconds give .0, and the
    // 500,000,000 set below give .5.
    EXPECT_EQ(Thumbnailer::cacheKey(file, 320),
              file.string() + "|1700000000.0|" + std::to_string(size) + "|320");
    setModified(file, 1700000000, 500000000);
    EXPECT_EQ(Thumbnailer::cacheKey(file, 120),
              file.string() + "|1700000000.5|" + std::to_string(size) + "|120");
    EXPECT_FALSE(Thumbnailer::cacheKey(path("gone.png"), 320));
}

TEST_F(ThumbnailerTest, CacheFileIsNamedBySha256OfTheKey) {
    Thumbnailer thumbnailer(cache());
    // The name depends on the key's text alone, so any string will do and no file needs to exist.
    EXPECT_EQ(thumbnailer.cacheFileURL("abc"),
              cache() / "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad.png");
}

TEST_F(ThumbnailerTest, ImageThumbnailIsScaledCachedAndWrittenAtEachPixelSize) {
    auto file = writeImage("shot.png", 400, 200);
    Thumbnailer thumbnailer(cache());

    // The pixel size bounds the longer side: 400 x 200 at 100 gives 100 x 50.
    auto small = thumbnailer.thumbnail(file, LanternKind::image, 100);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->image.size(), QSize(100, 50));
    EXPECT_EQ(small->originalSize, QSize(400, 200));
    EXPECT_FALSE(small->duration);
    EXPECT_TRUE(isReddish(small->image.pixel(10, 25)));
    EXPECT_TRUE(isBluish(small->image.pixel(90, 25)));

    auto large = thumbnailer.thumbnail(file, LanternKind::image, 1000);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->image.size(), QSize(400, 200)) << "never enlarged";

    auto smallKey = *Thumbnailer::cacheKey(file, 100);
    auto largeKey = *Thumbnailer::cacheKey(file, 1000);
    EXPECT_EQ(thumbnailer.order(), (std::vector<std::string>{smallKey, largeKey}));
    EXPECT_TRUE(fs::exists(thumbnailer.cacheFileURL(smallKey)));
    EXPECT_TRUE(fs::exists(thumbnailer.cacheFileURL(largeKey)));
    EXPECT_EQ(QImage(QString::fromStdString(thumbnailer.cacheFileURL(smallKey).string())).size(), QSize(100, 50));

    // A hit changes nothing in the order.
    ASSERT_TRUE(thumbnailer.thumbnail(file, LanternKind::image, 100));
    EXPECT_EQ(thumbnailer.order().size(), 2u);
}

// Every PNG a screenshot tool or ImageMagick writes shows its picture: one of one or two bits or
// of a colour table (what `convert xc:magenta` writes) came out black, its card a grey blank.
TEST_F(ThumbnailerTest, PalettesAndGreysOfEveryDepthShowTheirColoursAtEverySize) {
    const QColor magenta(255, 0, 255), white(Qt::white);
    struct Case {
        const char* name;
        QImage::Format format;
        QColor left, right;
    };
    const std::vector<Case> cases{
        {"1-bit palette", QImage::Format_Mono, magenta, white},
        {"1-bit palette, bits the other way", QImage::Format_MonoLSB, magenta, white},
        {"8-bit palette", QImage::Format_Indexed8, magenta, QColor(0, 160, 255)},
        {"8-bit grey", QImage::Format_Grayscale8, QColor(200, 200, 200), QColor(40, 40, 40)},
        {"16-bit grey", QImage::Format_Grayscale16, QColor(200, 200, 200), QColor(40, 40, 40)},
        {"truecolour", QImage::Format_RGB32, magenta, white},
    };
    for (const Case& c : cases) {
        QImage painted(1600, 1000, QImage::Format_RGB32);
        painted.fill(c.right);
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width() / 2; ++x) painted.setPixel(x, y, c.left.rgb());
        QImage stored;
        if (c.format == QImage::Format_Mono || c.format == QImage::Format_MonoLSB || c.format == QImage::Format_Indexed8) {
            // Palette images are filled by index, 0 for the left colour and 1 for the right, so
            // the table holds exactly these two; a conversion would choose its own table.
            stored = QImage(painted.size(), c.format);
            stored.setColorTable({c.left.rgb(), c.right.rgb()});
            for (int y = 0; y < stored.height(); ++y)
                for (int x = 0; x < stored.width(); ++x) stored.setPixel(x, y, x < stored.width() / 2 ? 0 : 1);
        } else {
            stored = painted.convertToFormat(c.format);
        }
        const fs::path file = path(std::string(c.name) + ".png");
        ASSERT_TRUE(stored.save(QString::fromStdString(file.string()), "png")) << c.name;
        // The picture is 1600 wide, so three of these sides shrink it and 4000 leaves it at its
        // own size.
        for (int side : {100, 480, 900, 4000}) {
            // A fresh object with a folder for this side makes the picture come from the source
            // file, not from one made at another size.
            Thumbnailer thumbnailer(cache() / std::to_string(side));
            const auto made = thumbnailer.thumbnail(file, LanternKind::image, side);
            ASSERT_TRUE(made) << c.name << " at " << side;
            const QImage& picture = made->image;
            EXPECT_EQ(std::max(picture.width(), picture.height()), std::min(side, 1600)) << c.name;
            const auto near = [](QColor a, QColor b) {
                return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 && std::abs(a.blue() - b.blue()) < 12;
            };
            // Sampled at a quarter and three quarters of the width, far from the seam where
            // scaling blends the two colours.
            const QColor left = picture.pixelColor(picture.width() / 4, picture.height() / 2);
            const QColor right = picture.pixelColor(picture.width() * 3 / 4, picture.height() / 2);
            EXPECT_TRUE(near(left, c.left)) << c.name << " at " << side << ": " << left.name().toStdString();
            EXPECT_TRUE(near(right, c.right)) << c.name << " at " << side << ": " << right.name().toStdString();
        }
    }
}

TEST_F(ThumbnailerTest, DiskCacheServesANewProcessAndIsWrittenAgain) {
    auto file = writeImage("shot.png", 400, 200);
    auto key = *Thumbnailer::cacheKey(file, 100);
    {
        // Its memory goes with it at the end of the block, so only the PNG on disk is left for the
        // second object.
        Thumbnailer first(cache());
        ASSERT_TRUE(first.thumbnail(file, LanternKind::image, 100));
    }
    // Mark the cached PNG so that reading it back is visible.
    Thumbnailer second(cache());
    // No thumbnail of a 400 x 200 source at 100 would measure 7 x 3, so this size in the answer
    // proves that it came from disk.
    QImage marker(7, 3, QImage::Format_RGB32);
    marker.fill(Qt::green);
    ASSERT_TRUE(marker.save(QString::fromStdString(second.cacheFileURL(key).string())));
    // Dated an hour back, so that writing it again shows whatever the file system's time resolution.
    const auto before = fs::last_write_time(second.cacheFileURL(key)) - std::chrono::hours(1);
    fs::last_write_time(second.cacheFileURL(key), before);

    auto thumbnail = second.thumbnail(file, LanternKind::image, 100);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->image.size(), QSize(7, 3));
    EXPECT_EQ(thumbnail->originalSize, QSize(400, 200)) << "the source's size, not the PNG's";
    // A hit on disk writes the PNG again, which moves its date past the one set back.
    EXPECT_GT(fs::last_write_time(second.cacheFileURL(key)), before);

    // A changed file gets a new key and a new thumbnail.
    writeImage("shot.png", 300, 300);
    // The date alone is enough to change the key, even if the new file had the same length.
    setModified(file, 1800000000, 0);
    auto changed = second.thumbnail(file, LanternKind::image, 100);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->originalSize, QSize(300, 300));
    // The entry under the old key stays in memory beside the new one, since a changed file only
    // leads to another key.
    EXPECT_EQ(second.memory().size(), 2u);
}

TEST_F(ThumbnailerTest, ImageOrientationIsAppliedAndOriginalSizeIsAsStored) {
    // A JPEG whose EXIF orientation 6 says "turn 90 degrees clockwise to show".
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "jpeg", 95));
    const char exif[] = "\xFF\xE1\x00\x22"
                        "Exif\0\0"
                        "MM\0\x2a\0\0\0\x08"
                        "\0\x01"
                        "\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"
                        "\0\0\0\0";
    // Inserted right after the two-byte marker that opens a JPEG. The length is given because the
    // data holds zero bytes that would otherwise end it.
    jpeg.insert(2, QByteArray(exif, 36));
    QFile file(QString::fromStdString(path("turned.jpg").string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpeg);
    file.close();

    // Called directly, without a cache. The turn makes 40 x 20 into 20 x 40, and the limit of 20
    // then gives 10 x 20.
    auto thumbnail = Thumbnailer::imageThumbnail(path("turned.jpg"), 20);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->image.size(), QSize(10, 20));
    EXPECT_EQ(thumbnail->originalSize, QSize(40, 20));
    EXPECT_TRUE(isReddish(thumbnail->image.pixel(5, 2)));
    EXPECT_TRUE(isBluish(thumbnail->image.pixel(5, 17)));
}

TEST_F(ThumbnailerTest, MissingOrUnreadableFilesGiveNothingAndStoreNothing) {
    Thumbnailer thumbnailer(cache());
    EXPECT_FALSE(thumbnailer.thumbnail(path("gone.png"), LanternKind::image, 100));
    EXPECT_FALSE(thumbnailer.thumbnail(path("gone.mov"), LanternKind::video, 100));
    QFile text(QString::fromStdString(path("notes.png").string()));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The name says PNG but the content cannot be decoded, so this failure comes from reading and
    // not from a missing file.
    text.write("not a picture");
    text.close();
    EXPECT_FALSE(thumbnailer.thumbnail(path("notes.png"), LanternKind::image, 100));
    EXPECT_FALSE(thumbnailer.thumbnail(path("notes.png"), LanternKind::video, 100));
    EXPECT_TRUE(thumbnailer.memory().empty());
    EXPECT_TRUE(thumbnailer.order().empty());
    EXPECT_FALSE(fs::exists(cache()));
}

TEST_F(ThumbnailerTest, MemoryEvictsTheOldestRememberedEvenWhenReadRecently) {
    Thumbnailer thumbnailer(cache());
    // 160 entries fit exactly; at 64 bytes each they take only 10,240 bytes, so the limit on count
    // is the one tested.
    for (int i = 0; i < 160; ++i) thumbnailer.remember(blank(), "key" + std::to_string(i));
    EXPECT_EQ(thumbnailer.memory().size(), 160u);
    // This look at key0 must not save it when key160 arrives: age counts from remember, not from
    // use.
    EXPECT_TRUE(thumbnailer.memory().count("key0"));

    thumbnailer.remember(blank(), "key160");
    auto order = thumbnailer.order();
    ASSERT_EQ(order.size(), 160u);
    EXPECT_EQ(order.front(), "key1");
    EXPECT_EQ(order.back(), "key160");
    EXPECT_FALSE(thumbnailer.memory().count("key0"));

    // A key remembered again (two workers made one file's picture) becomes the newest and keeps
    // its fresh picture: its older place does not take it along when it reaches the front.
    thumbnailer.remember(blank(8), "key1");
    order = thumbnailer.order();
    EXPECT_EQ(order.size(), 160u);
    EXPECT_EQ(order.front(), "key2");
    EXPECT_EQ(order.back(), "key1");
    ASSERT_TRUE(thumbnailer.memory().count("key1"));
    EXPECT_EQ(thumbnailer.memory().at("key1").image.width(), 8);
    // The byte total must drop the picture that was replaced: 159 x 64 + 256 = 10,432.
    EXPECT_EQ(thumbnailer.memoryBytes(), 159 * blank().image.sizeInBytes() + blank(8).image.sizeInBytes());
}

TEST_F(ThumbnailerTest, MemoryHoldsAtMostItsBytesOfPicturesHoweverManyWereMade) {
    // Strip-sized pictures of a day of screenshots: the cache keeps the newest that fit in its
    // bytes, not one for each.
    Thumbnailer thumbnailer(cache());
    const Thumbnail large = blank(400); // 640,000 bytes
    // Rounded down to whole pictures, so one more than this would exceed the byte limit.
    const auto fit = static_cast<std::size_t>(Thumbnailer::memoryByteLimit / large.image.sizeInBytes());
    // Makes sure that the bytes run out before the count does, or the test would only repeat the
    // other limit.
    ASSERT_LT(fit, Thumbnailer::memoryLimit);
    for (int i = 0; i < 200; ++i) thumbnailer.remember(large, "shot" + std::to_string(i));
    EXPECT_EQ(thumbnailer.memory().size(), fit);
    EXPECT_LE(thumbnailer.memoryBytes(), Thumbnailer::memoryByteLimit);
    const auto order = thumbnailer.order();
    EXPECT_EQ(order.back(), "shot199");
    // The survivors are the newest of shot0 to shot199; if 25 fitted, for example, the oldest left
    // would be shot175.
    EXPECT_EQ(order.front(), "shot" + std::to_string(200 - fit));
    // Forgetting gives the bytes back.
    const fs::path file = writeImage("Screenshot.png", 10, 10);
    // Adding this one pushes out the oldest, so there are still as many as fit; forgetting it then
    // leaves one fewer.
    thumbnailer.remember(large, *Thumbnailer::cacheKey(file, 100));
    thumbnailer.forget(file);
    EXPECT_EQ(thumbnailer.memoryBytes(), static_cast<qsizetype>(fit - 1) * large.image.sizeInBytes());
    // One picture larger than the whole budget is still kept, alone, as the newest.
    thumbnailer.remember(blank(2100), "huge");
    // At 2100 x 2100 x 4 = 17,640,000 bytes it pushes out everything else, yet the newest entry
    // itself is not evicted to meet the limit.
    EXPECT_EQ(thumbnailer.order(), std::vector<std::string>{"huge"});
}

TEST_F(ThumbnailerTest, ForgetDropsEveryEntryWhoseKeyStartsWithThePath) {
    auto shot = writeImage("shot.png", 40, 20);
    // Its path begins with the whole path of shot.png, so forget drops its entries along with that
    // file's.
    auto movie = writeImage("shot.png.mov", 40, 20);
    auto other = writeImage("other.png", 40, 20);
    Thumbnailer thumbnailer(cache());
    for (const auto& file : {shot, movie, other})
        for (int size : {120, 320}) thumbnailer.remember(blank(), *Thumbnailer::cacheKey(file, size));
    thumbnailer.forget(shot);
    auto order = thumbnailer.order();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], *Thumbnailer::cacheKey(other, 120));
    EXPECT_EQ(order[1], *Thumbnailer::cacheKey(other, 320));
    EXPECT_EQ(thumbnailer.memory().size(), 2u);
}

TEST_F(ThumbnailerTest, DiscardRemovesTheFilesThumbnailsFromMemoryAndDiskAtTheGivenSizesOnly) {
    auto shot = writeImage("shot.png", 400, 200);
    auto other = writeImage("other.png", 400, 200);
    Thumbnailer thumbnailer(cache());
    for (const auto& file : {shot, other})
        for (int size : {100, 320}) ASSERT_TRUE(thumbnailer.thumbnail(file, LanternKind::image, size));
    const auto disk = [&](const fs::path& file, int size) {
        // The key is worked out anew from the file, so the source must still exist when this is
        // called.
        return fs::exists(thumbnailer.cacheFileURL(*Thumbnailer::cacheKey(file, size)));
    };
    thumbnailer.discard(shot, {320, 500});
    EXPECT_FALSE(disk(shot, 320));
    EXPECT_TRUE(disk(shot, 100)) << "a size not asked for stays";
    EXPECT_TRUE(disk(other, 320) && disk(other, 100));
    // In memory every size of the file goes, even 100, whose PNG stays on disk.
    EXPECT_EQ(thumbnailer.order(), (std::vector<std::string>{*Thumbnailer::cacheKey(other, 100),
                                                             *Thumbnailer::cacheKey(other, 320)}));
    // The key needs the file's date and size, so discard has to come before the source is removed
    // if its PNG is to go.
    fs::remove(other);
    thumbnailer.discard(other, {320}); // a file already gone cannot be matched and is no error
}

TEST_F(ThumbnailerTest, FileKindGivesTheThemeIconOnlyThroughTheCache) {
    QFile text(QString::fromStdString(path("notes.txt").string()));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("plain words\n");
    text.close();
    Thumbnailer thumbnailer(cache());
    auto icon = thumbnailer.thumbnail(path("notes.txt"), LanternKind::file, 64);
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->image.isNull());
    EXPECT_LE(std::max(icon->image.width(), icon->image.height()), 64);
    // A text file has no picture size of its own, so the icon's size is given as the original.
    EXPECT_EQ(icon->originalSize, icon->image.size());
    EXPECT_EQ(thumbnailer.memory().size(), 1u);
    EXPECT_FALSE(fs::exists(cache())) << "icons stay in memory";
    // makeThumbnail has nothing for this kind; the icon above came from thumbnail without it.
    EXPECT_FALSE(thumbnailer.makeThumbnail(path("notes.txt"), LanternKind::file, 64));
}

// Recordings are made with the ffmpeg tool: red on the left, blue on the right.
class ThumbnailerVideoTest : public ThumbnailerTest {
protected:
    fs::path makeRecording(const std::string& name, double seconds, int rotation, const std::string& rate) {
        QStringList args{"-v", "error", "-y", "-f", "lavfi", "-i",
                         QString("color=c=red:s=64x32:r=%1:d=%2").arg(QString::fromStdString(rate)).arg(seconds),
                         "-vf", "drawbox=x=32:y=0:w=32:h=32:color=blue:t=fill", "-c:v", "mpeg4", "-q:v", "2"};
        QString out = QString::fromStdString(path(name).string());
        // With a rotation this is only an intermediate file; without one it is already the result.
        // execute gives ffmpeg's exit code, or a negative number if it could not start, so a
        // missing tool fails here.
        EXPECT_EQ(QProcess::execute("ffmpeg", args << (rotation ? out + ".plain.mp4" : out)), 0);
        // The rotation goes into the container's display matrix when the stream is copied.
        if (rotation != 0) {
            // The frames themselves are copied unturned, so a reader that ignored the matrix would
            // still show red on the left.
            EXPECT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-i", out + ".plain.mp4", "-c", "copy",
                                                   "-metadata:s:v:0", QString("rotate=%1").arg(rotation), out}),
                      0);
        }
        return path(name);
    }
};

TEST_F(ThumbnailerVideoTest, RecordingGivesUprightFrameTrackSizeAndDuration) {
    // Its display matrix turns it a quarter counter-clockwise: red ends at the bottom, as
    // ffmpeg's own player shows it.
    auto movie = makeRecording("clip.mp4", 59.5, 90, "2");
    Thumbnailer thumbnailer(cache());
    auto thumbnail = thumbnailer.thumbnail(movie, LanternKind::video, 48);
    ASSERT_TRUE(thumbnail);
    // The track of 64 x 32 is turned to 32 x 64, and the limit of 48 on the longer side gives 24 x
    // 48.
    EXPECT_EQ(thumbnail->image.size(), QSize(24, 48));
    EXPECT_TRUE(isBluish(thumbnail->image.pixel(12, 6)));
    EXPECT_TRUE(isReddish(thumbnail->image.pixel(12, 42)));
    EXPECT_EQ(thumbnail->originalSize, QSize(64, 32)) << "the track's size before its rotation";
    ASSERT_TRUE(thumbnail->duration);
    EXPECT_NEAR(*thumbnail->duration, 59.5, 0.01);
    // The duration is rounded to whole seconds before it is split into minutes: 59.5 becomes 60
    // and so 1:00, not 0:59 or 0:60.
    EXPECT_EQ(formatDuration(*thumbnail->duration), "1:00");
    EXPECT_EQ(thumbnailer.memory().size(), 1u);
    EXPECT_FALSE(fs::exists(cache())) << "recordings stay in memory";
}

TEST_F(ThumbnailerVideoTest, HourLongRecordingReadsAsOneHour) {
    auto movie = makeRecording("hour.mp4", 3600, 0, "1");
    auto thumbnail = Thumbnailer::videoThumbnail(movie, 640);
    ASSERT_TRUE(thumbnail);
    // 640 is far above the longer side of 64, so this shows that a recording is not enlarged
    // either.
    EXPECT_EQ(thumbnail->image.size(), QSize(64, 32));
    EXPECT_TRUE(isReddish(thumbnail->image.pixel(8, 16)));
    ASSERT_TRUE(thumbnail->duration);
    EXPECT_EQ(formatDuration(*thumbnail->duration), "1:00:00");
}
