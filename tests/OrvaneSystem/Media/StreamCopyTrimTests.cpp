#include "OrvaneSystem/Media/StreamCopyTrim.h"

#include "Support/ScratchFolder.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <fstream>
#include <map>

using namespace orvane;
using namespace orvane::testing;
namespace fs = std::filesystem;

namespace {

// An 83-second test picture with a tone, a keyframe every second, as a screen recorder writes it.
void recordTestPicture(const fs::path& file, int seconds = 83) {
    const QString length = QString::number(seconds);
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=" + length,
                                           "-f", "lavfi", "-i", "sine=frequency=440:duration=" + length, "-c:v", "libx264",
                                           "-preset", "ultrafast", "-g", "10", "-c:a", "aac",
                                           QString::fromStdString(file.string())}),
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
        const auto key = line.section('=', 0, 0).toStdString(), value = line.section('=', 1).toStdString();
        if (key == "codec_name") codec = value;
        else if (key == "codec_type") facts[value] = codec;
        else facts[key] = value;
    }
    return facts;
}

// The ftyp box's major brand: "qt  " for a QuickTime movie, "isom" for MPEG-4.
std::string majorBrand(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[12] = {};
    in.read(head, sizeof head);
    return std::string(head + 8, 4);
}

} // namespace

TEST(StreamCopyTrim, AStretchIsCopiedWithItsCodecsIntoTheContainerTheExtensionAsksFor) {
    ScratchFolder folder;
    const fs::path clip = folder / "Clip.mov";
    recordTestPicture(clip);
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
    EXPECT_NEAR(share, 41.0 / 83, 0.08);
    EXPECT_EQ(StreamCopyTrim::containerFor("a.m4v"), StreamCopyTrim::Container::quickTime);
    EXPECT_EQ(StreamCopyTrim::containerFor("mp4"), StreamCopyTrim::Container::quickTime);
}

TEST(StreamCopyTrim, TheWholeRecordingIsCopiedFromZeroToItsEnd) {
    ScratchFolder folder;
    const fs::path clip = folder / "Short.mov";
    recordTestPicture(clip, 5);
    const double length = *StreamCopyTrim::duration(clip);
    StreamCopyTrim::write(clip, folder / "Short (trimmed).mov", 0, length, StreamCopyTrim::Container::quickTime);
    EXPECT_NEAR(*StreamCopyTrim::duration(folder / "Short (trimmed).mov"), length, 0.15);
}

TEST(StreamCopyTrim, AFailedOrCancelledCopyLeavesNoFileAndNeverOverwritesOne) {
    ScratchFolder folder;
    const fs::path clip = folder / "Clip.mov";
    recordTestPicture(clip, 5);
    const fs::path copy = folder / "Clip (trimmed).mov";

    const std::atomic<bool> cancelled{true};
    EXPECT_THROW(StreamCopyTrim::write(clip, copy, 1, 4, StreamCopyTrim::Container::quickTime, &cancelled), StreamCopyError);
    EXPECT_FALSE(fs::exists(copy));

    std::ofstream(folder / "notes.mov") << "not a recording";
    EXPECT_THROW(StreamCopyTrim::write(folder / "notes.mov", copy, 1, 4, StreamCopyTrim::Container::quickTime), StreamCopyError);
    EXPECT_FALSE(fs::exists(copy));

    std::ofstream(copy) << "kept";
    EXPECT_THROW(StreamCopyTrim::write(clip, copy, 1, 4, StreamCopyTrim::Container::quickTime), StreamCopyError);
    std::ifstream kept(copy);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}
