/*
 * Trims recordings made on the spot with ffmpeg and checks the copies from outside: ffprobe names
 * codecs and length, and single decoded pictures show where a copy begins and ends. Sources have
 * ten pictures a second, so a time multiplied by ten is a picture's index. Because the streams are
 * copied and not encoded again, a picture in the copy has to match its original byte for byte.
 * Keyframe spacing, picture order and container vary from test to test, as these decide where a
 * copy can start.
 */
#include "OrvaneSystem/Media/StreamCopyTrim.h"

#include "Support/ScratchFolder.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

using namespace orvane;
using namespace orvane::testing;
namespace fs = std::filesystem;

namespace {

// An 83-second test picture with a tone at ten pictures a second, a keyframe every `keyframeEvery` pictures.
void recordTestPicture(const fs::path& file, int seconds = 83, int keyframeEvery = 10) {
    // The same number serves as the largest and smallest keyframe distance, and scene-cut
    // detection is off, so keyframes fall at regular places: 10 gives one a second, 50 one every
    // five seconds.
    const QString length = QString::number(seconds), gop = QString::number(keyframeEvery);
    // A failed ASSERT returns from this helper only; the calling test carries on and fails at its
    // own checks.
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=" + length,
                                           "-f", "lavfi", "-i", "sine=frequency=440:duration=" + length, "-c:v", "libx264",
                                           "-preset", "ultrafast", "-g", gop, "-keyint_min", gop, "-sc_threshold", "0", "-c:a", "aac",
                                           QString::fromStdString(file.string())}),
              0);
}

// A WebM or Matroska recording as GNOME's recorder and OBS write them, 12 s with keyframes at 0, 5 and 10 s.
void recordWebM(const fs::path& file, const QString& video, const QString& audio) {
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=12",
                                           "-f", "lavfi", "-i", "sine=frequency=440:duration=12", "-c:v", video, "-b:v", "200k",
                                           "-g", "50", "-keyint_min", "50", "-c:a", audio, QString::fromStdString(file.string())}),
              0);
}

// ffprobe's word on the file: its format, length and each stream's codec.
std::map<std::string, std::string> streamFacts(const fs::path& file) {
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "format=format_name,duration:stream=codec_type,codec_name",
                              "-of", "default=noprint_wrappers=1", QString::fromStdString(file.string())});
    ffprobe.waitForFinished();
    std::map<std::string, std::string> facts;
    // Each stream's codec_name comes before its codec_type.
    std::string codec;
    for (const QString& line : QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        // The value is everything after the first "=", so one that contains "=" itself stays
        // whole.
        const auto key = line.section('=', 0, 0).toStdString(), value = line.section('=', 1).toStdString();
        if (key == "codec_name") codec = value;
        else if (key == "codec_type") facts[value] = codec;
        else facts[key] = value;
    }
    // Streams are keyed by type, so a second stream of the same type would replace the first.
    // Callers read with at(), which throws when a stream is missing and so fails the test.
    return facts;
}

// The `index`th picture as a player shows it (decoded by ffmpeg, edit lists honoured), in grey.
QByteArray pictureAt(const fs::path& file, int index) {
    QProcess ffmpeg;
    // The comma is escaped because ffmpeg would otherwise read it as the end of the filter.
    // Indexes count from 0, and one past the last picture yields no bytes, which the tests use to
    // prove that nothing follows.
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", QString::fromStdString(file.string()), "-vf", QString("select=eq(n\\,%1)").arg(index),
                            "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "gray", "-"});
    ffmpeg.waitForFinished();
    return ffmpeg.readAllStandardOutput();
}

// The ftyp box's major brand: "qt  " for a QuickTime movie, "isom" for MPEG-4.
std::string majorBrand(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The box starts with a four-byte size and the four letters "ftyp", so the brand is in bytes 8
    // to 11. A file that is too short leaves zeros there, which match neither brand.
    char head[12] = {};
    in.read(head, sizeof head);
    return std::string(head + 8, 4);
}

} // namespace

TEST(StreamCopyTrim, AStretchIsCopiedWithItsCodecsIntoTheContainerTheExtensionAsksFor) {
    ScratchFolder folder;
    const fs::path clip = folder / "Clip.mov";
    recordTestPicture(clip);
    // value_or(0) turns an unreadable length into a failed comparison.
    ASSERT_NEAR(StreamCopyTrim::duration(clip).value_or(0), 83, 0.1);

    struct Case {
        std::string name;
        StreamCopyTrim::Container container;
        std::string brand;
    } cases[] = {{"Clip (trimmed).mov", StreamCopyTrim::Container::quickTime, "qt  "},
                 {"Recording (trimmed).MP4", StreamCopyTrim::Container::mpeg4, "isom"}};
    for (const auto& c : cases) {
        EXPECT_EQ(StreamCopyTrim::containerFor(c.name), c.container) << c.name;
        const fs::path copy = folder / c.name;
        // With a keyframe every second, both 20 and 61 fall on one, so this cut needs no hidden
        // pictures and should last 61 - 20 = 41 s.
        StreamCopyTrim::write(clip, copy, 20, 61, StreamCopyTrim::containerFor(copy));
        const auto facts = streamFacts(copy);
        EXPECT_NEAR(std::stod(facts.at("duration")), 41, 0.3) << c.name;
        EXPECT_EQ(facts.at("video"), "h264") << c.name;
        EXPECT_EQ(facts.at("audio"), "aac") << c.name;
        EXPECT_EQ(majorBrand(copy), c.brand) << c.name;
        EXPECT_NEAR(StreamCopyTrim::duration(copy).value_or(0), 41, 0.3);
    }
    // Copied, not encoded again: the copy is about its share of the source's bytes.
    const double share = double(fs::file_size(folder / "Clip (trimmed).mov")) / double(fs::file_size(clip));
    // 41 / 83 is about 0.49, so shares from roughly 0.41 to 0.57 pass; the container's own data
    // and uneven picture sizes take up the slack.
    EXPECT_NEAR(share, 41.0 / 83, 0.08);
    EXPECT_EQ(StreamCopyTrim::containerFor("a.m4v"), StreamCopyTrim::Container::quickTime);
    // "mp4" without a dot is a bare file name with no extension, so it gets the QuickTime default,
    // as .m4v does.
    EXPECT_EQ(StreamCopyTrim::containerFor("mp4"), StreamCopyTrim::Container::quickTime);
}

TEST(StreamCopyTrim, ACutBetweenSparseKeyframesStartsAndEndsWhereItWasAsked) {
    ScratchFolder folder;
    const fs::path clip = folder / "Clip.mp4";
    // Keyframes at 0, 5 and 10 s only, as an ordinary screen recorder writes them.
    recordTestPicture(clip, 12, 50);
    // The first stretch starts between the keyframes at 0 and 5 s and runs across the second one;
    // the other lies wholly between 5 and 10 s. In both, decoding has to begin at an earlier
    // keyframe whose pictures must not be shown.
    for (const auto& [start, end] : {std::pair{2.3, 6.7}, std::pair{5.4, 9.2}}) {
        const fs::path copy = folder / ("Clip " + std::to_string(start) + ".mp4");
        StreamCopyTrim::write(clip, copy, start, end, StreamCopyTrim::containerFor(copy));
        // The tolerance is just over one picture, which lasts 0.1 s.
        EXPECT_NEAR(StreamCopyTrim::duration(copy).value_or(0), end - start, 0.11) << start;
        EXPECT_NEAR(std::stod(streamFacts(copy).at("duration")), end - start, 0.11) << start;
        const QByteArray first = pictureAt(copy, 0);
        // Checked first because two failed decodes would both be empty and compare as equal.
        ASSERT_FALSE(first.isEmpty()) << start;
        // 2.3 s is picture 23 and 5.4 s picture 54. Rounding matters because the product may land
        // just below the whole number, and a plain cast would then pick the picture before.
        EXPECT_EQ(first, pictureAt(clip, int(std::lround(start * 10)))) << "the copy's first picture is the one at " << start;
    }
}

// H.264 with B-frames, as recorders write it by default: a picture decoded before the end but shown
// after it is kept for the ones before it, and the copy still shows nothing past the end handle.
TEST(StreamCopyTrim, ACutOfReorderedPicturesEndsOnTheLastPictureBeforeTheEnd) {
    ScratchFolder folder;
    const fs::path clip = folder / "Clip.mp4";
    // Up to three B-frames in a row make decoding order differ from showing order. There is no
    // sound track, so the length measured below is that of the pictures alone and can be held to
    // about half a picture.
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=14",
                                           "-c:v", "libx264", "-preset", "medium", "-bf", "3", "-g", "50", "-keyint_min", "50",
                                           "-sc_threshold", "0", QString::fromStdString(clip.string())}),
              0);
    for (const auto& [start, end] : {std::pair{7.3, 12.1}, std::pair{2.0, 4.5}}) {
        const fs::path copy = folder / ("Clip " + std::to_string(start) + ".mp4");
        StreamCopyTrim::write(clip, copy, start, end, StreamCopyTrim::containerFor(copy));
        // For 7.3 to 12.1 this gives first = 73 and count = 48, so the last picture is 73 + 47 =
        // 120, shown at 12.0 s. Picture 121 starts exactly at the end and is left out.
        const int first = int(std::lround(start * 10)), count = int(std::lround((end - start) * 10));
        EXPECT_NEAR(StreamCopyTrim::duration(copy).value_or(0), end - start, 0.051) << start;
        EXPECT_EQ(pictureAt(copy, 0), pictureAt(clip, first)) << start;
        const QByteArray last = pictureAt(copy, count - 1);
        ASSERT_FALSE(last.isEmpty()) << start;
        EXPECT_EQ(last, pictureAt(clip, first + count - 1)) << "the last picture is the one before " << end;
        EXPECT_TRUE(pictureAt(copy, count).isEmpty()) << "no picture after " << end;
    }
}

TEST(StreamCopyTrim, TheWholeRecordingIsCopiedFromZeroToItsEnd) {
    ScratchFolder folder;
    const fs::path clip = folder / "Short.mov";
    recordTestPicture(clip, 5);
    // The measured length is used as the end, since it need not be exactly 5 s.
    const double length = *StreamCopyTrim::duration(clip);
    StreamCopyTrim::write(clip, folder / "Short (trimmed).mov", 0, length, StreamCopyTrim::Container::quickTime);
    EXPECT_NEAR(*StreamCopyTrim::duration(folder / "Short (trimmed).mov"), length, 0.15);
}

TEST(StreamCopyTrim, AFailedOrCancelledCopyLeavesNoFileAndNeverOverwritesOne) {
    ScratchFolder folder;
    const fs::path clip = folder / "Clip.mov";
    recordTestPicture(clip, 5);
    const fs::path copy = folder / "Clip (trimmed).mov";

    // The flag is set before the copy begins, so the call has to notice it and throw instead of
    // finishing.
    const std::atomic<bool> cancelled{true};
    EXPECT_THROW(StreamCopyTrim::write(clip, copy, 1, 4, StreamCopyTrim::Container::quickTime, &cancelled), StreamCopyError);
    EXPECT_FALSE(fs::exists(copy));

    std::ofstream(folder / "notes.mov") << "not a recording";
    EXPECT_THROW(StreamCopyTrim::write(folder / "notes.mov", copy, 1, 4, StreamCopyTrim::Container::quickTime), StreamCopyError);
    EXPECT_FALSE(fs::exists(copy));

    // Here the source and the range are good, and the existing file is the sole reason to refuse.
    // Its content is read back to show that it was neither truncated nor removed.
    std::ofstream(copy) << "kept";
    EXPECT_THROW(StreamCopyTrim::write(clip, copy, 1, 4, StreamCopyTrim::Container::quickTime), StreamCopyError);
    std::ifstream kept(copy);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}

// WebM and Matroska recordings are trimmed too: into MPEG-4 where their tracks go, so the copy starts
// at the chosen picture as an MPEG-4 one does; VP8 and Vorbis, which MPEG-4 does not hold, into
// their own container, from the keyframe before the start.
TEST(StreamCopyTrim, WebMAndMatroskaRecordingsAreTrimmed) {
    ScratchFolder folder;
    struct Case {
        const char* name;
        QString video, audio;
        const char* extension;
        const char* codec;
    };
    const Case cases[] = {{"Screencast from 2026-12-28 10-23-45.webm", "libvpx-vp9", "libopus", ".mp4", "vp9"},
                          {"2026-12-28 10-23-45.mkv", "libx264", "aac", ".mp4", "h264"},
                          {"Screencast VP8.webm", "libvpx", "libvorbis", ".webm", "vp8"}};
    for (const Case& c : cases) {
        const fs::path clip = folder / c.name;
        recordWebM(clip, c.video, c.audio);
        ASSERT_NEAR(StreamCopyTrim::duration(clip).value_or(0), 12, 0.2) << c.name;
        EXPECT_EQ(StreamCopyTrim::copyExtension(clip), c.extension) << c.name;
        // The extension comes from the source's tracks, not its name: the VP9 .webm and the H.264
        // .mkv both become .mp4, while VP8 stays .webm. containerFor then derives the container
        // from that new name.
        const fs::path copy = folder / (clip.stem().string() + " (trimmed)" + StreamCopyTrim::copyExtension(clip));
        const double start = 5.4, end = 9.2;
        StreamCopyTrim::write(clip, copy, start, end, StreamCopyTrim::containerFor(copy));
        const auto facts = streamFacts(copy);
        EXPECT_EQ(facts.at("video"), c.codec) << c.name;
        const QByteArray first = pictureAt(copy, 0);
        ASSERT_FALSE(first.isEmpty()) << c.name;
        if (std::string(c.extension) == ".mp4") {
            EXPECT_NEAR(StreamCopyTrim::duration(copy).value_or(0), end - start, 0.11) << c.name;
            EXPECT_EQ(first, pictureAt(clip, 54)) << c.name << ": the copy's first picture is the one at " << start;
        } else {
            // The cut asks for 5.4 s, but the copy begins at the keyframe at 5.0 s, so it lasts
            // 9.2 - 5.0 = 4.2 s instead of 3.8 and opens with picture 50.
            EXPECT_NEAR(StreamCopyTrim::duration(copy).value_or(0), end - 5.0, 0.15) << c.name;
            EXPECT_EQ(first, pictureAt(clip, 50)) << c.name << ": the copy begins at the keyframe before the start";
        }
    }
    EXPECT_EQ(StreamCopyTrim::containerFor("a (trimmed).WEBM"), StreamCopyTrim::Container::matroska);
    EXPECT_EQ(StreamCopyTrim::containerFor("a (trimmed).mkv"), StreamCopyTrim::Container::matroska);
    // No Clip.mov is made in this folder, so the answer has to come without a readable source.
    EXPECT_EQ(StreamCopyTrim::copyExtension(folder / "Clip.mov"), ".mov");
}
