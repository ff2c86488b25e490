#include "OrvaneCore/Model/CaptureEvent.h"
#include "OrvaneCore/Model/FileCompleteness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace orvane;
namespace fs = std::filesystem;

TEST(CaptureOrigin, RegionsCompareAndHashByTheirStandardisedRectangles) {
    auto flipped = CaptureOrigin::region(10, 10, -5, -5);
    auto plain = CaptureOrigin::region(5, 5, 5, 5);
    EXPECT_EQ(flipped, plain);
    EXPECT_EQ(std::hash<CaptureOrigin>{}(flipped), std::hash<CaptureOrigin>{}(plain));
    EXPECT_NE(CaptureOrigin::cursor(0, 0), CaptureOrigin::region(0, 0, 0, 0));
    EXPECT_NE(CaptureOrigin::cursor(0, 0), CaptureOrigin::cursor(0, 1));
    EXPECT_EQ(CaptureOrigin::unknown(), CaptureOrigin{});
    EXPECT_NE(CaptureOrigin::unknown(), CaptureOrigin::cursor(0, 0));
}

TEST(CaptureEvent, EqualityAndHashCoverAllFiveFields) {
    CaptureEvent a{"/tmp/a.png", LanternSource::clipboard, CaptureOrigin::region(1, 2, -3, 4), LanternKind::image,
                   "com.example.app"};
    CaptureEvent b = a;
    b.origin = CaptureOrigin::region(-2, 2, 3, 4);
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<CaptureEvent>{}(a), std::hash<CaptureEvent>{}(b));
    b.kind.reset();
    EXPECT_NE(a, b);
    b = a;
    b.sourceApp.reset();
    EXPECT_NE(a, b);
}

namespace {

using Bytes = std::vector<std::uint8_t>;

class ByteFile {
public:
    ByteFile(const std::string& name, const Bytes& bytes) {
        path_ = fs::temp_directory_path() /
                ("orvane-completeness-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" + name);
        std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    ~ByteFile() { fs::remove(path_); }

    bool complete(std::optional<std::int64_t> previousSize = std::nullopt) const {
        auto size = static_cast<std::int64_t>(fs::file_size(path_));
        std::string ext = path_.extension().string().substr(1);
        return FileCompleteness::isComplete(ext, size, previousSize, [&](std::int64_t offset, std::int64_t length) {
            ++reads;
            std::ifstream in(path_, std::ios::binary);
            in.seekg(offset);
            Bytes out(static_cast<std::size_t>(std::max<std::int64_t>(length, 0)));
            in.read(reinterpret_cast<char*>(out.data()), length);
            out.resize(static_cast<std::size_t>(in.gcount()));
            return out;
        });
    }
    mutable int reads = 0;

private:
    fs::path path_;
};

Bytes filler(std::size_t n) { return Bytes(n, 0x11); }

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Bytes pngEnd{0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

Bytes riff(std::uint32_t declared, std::size_t total) {
    Bytes b{'R', 'I', 'F', 'F', std::uint8_t(declared), std::uint8_t(declared >> 8), std::uint8_t(declared >> 16),
            std::uint8_t(declared >> 24)};
    return b + filler(total - 8);
}

Bytes box(std::uint32_t size, std::size_t actual) {
    Bytes b{std::uint8_t(size >> 24), std::uint8_t(size >> 16), std::uint8_t(size >> 8), std::uint8_t(size),
            'f', 't', 'y', 'p'};
    return b + filler(actual - 8);
}

Bytes largeBox(std::uint64_t size) {
    Bytes b{0, 0, 0, 1, 'm', 'd', 'a', 't'};
    for (int i = 7; i >= 0; --i) b.push_back(std::uint8_t(size >> (8 * i)));
    return b + filler(size - 16);
}

} // namespace

TEST(FileCompleteness, FixedFormatsLookAtTheirMarkers) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool complete;
    };
    const Case cases[] = {
        {"a.png", filler(100) + pngEnd, true},
        {"upper.PNG", filler(3) + pngEnd, true},
        {"short.png", Bytes(pngEnd.begin() + 1, pngEnd.end()), false},
        {"empty.png", {}, false},
        {"trailing.png", filler(10) + pngEnd + Bytes{0}, false},
        {"a.jpg", filler(40) + Bytes{0xFF, 0xD9} + filler(20), true},
        {"a.jpeg", filler(40) + Bytes{0xFF, 0xD9}, true},
        {"early.jpg", filler(10) + Bytes{0xFF, 0xD9} + filler(31), false},
        {"a.gif", filler(5) + Bytes{0x3B}, true},
        {"b.gif", filler(5) + Bytes{0x3A}, false},
        {"a.webp", riff(100, 108), true},
        {"big.webp", riff(100, 200), true},
        {"b.webp", riff(100, 107), false},
        {"rifx.webp", Bytes{'R', 'I', 'F', 'X'} + riff(0, 20), false},
        {"tiny.webp", Bytes{'R', 'I', 'F', 'F'}, false},
        // A size field near 2^32 must not wrap round to a small number.
        {"wrap.webp", riff(0xFFFFFFFCu, 16), false},
    };
    for (const auto& c : cases) {
        ByteFile file(c.name, c.bytes);
        EXPECT_EQ(file.complete(), c.complete) << c.name;
        EXPECT_LE(file.reads, 1) << c.name;
    }
}

TEST(FileCompleteness, BoxFormatsMustEndExactlyAtTheSize) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::optional<std::int64_t> previous;
        bool complete;
    };
    const Case cases[] = {
        {"a.heic", box(24, 24) + box(100, 100), std::nullopt, true},
        {"grown.heic", box(24, 24) + box(100, 100) + filler(6), std::nullopt, false},
        {"tiny-box.heif", box(4, 8) + box(16, 16), std::nullopt, false},
        {"over.avif", box(24, 24) + box(100, 50), std::nullopt, false},
        {"to-end-first.heic", box(24, 24) + box(0, 40), std::nullopt, false},
        {"to-end-same.heic", box(24, 24) + box(0, 40), 64, true},
        {"to-end-grew.heic", box(24, 24) + box(0, 40), 60, false},
        {"large.heic", box(8, 8) + largeBox(40), std::nullopt, true},
        {"cut-large.heic", box(8, 8) + Bytes{0, 0, 0, 1, 'm', 'd', 'a', 't', 0, 0}, std::nullopt, false},
        {"stub.heic", Bytes{0, 0, 0}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        ByteFile file(c.name, c.bytes);
        EXPECT_EQ(file.complete(c.previous), c.complete) << c.name;
    }
}

TEST(FileCompleteness, BoxWalkGivesUpAtTenThousandBoxes) {
    Bytes fewer;
    for (int i = 0; i < 9'999; ++i) fewer.insert(fewer.end(), {0, 0, 0, 8, 'f', 'r', 'e', 'e'});
    Bytes many = fewer + box(8, 8);
    EXPECT_FALSE(ByteFile("many.heic", many).complete());
    EXPECT_TRUE(ByteFile("fewer.heic", fewer).complete());
}

TEST(FileCompleteness, OtherFormatsAreCompleteOnlyWhenTheSizeHeldSinceTheLastLook) {
    ByteFile tiff("scan.tiff", filler(300));
    EXPECT_FALSE(tiff.complete());    // first look
    EXPECT_FALSE(tiff.complete(200)); // grew since the look before
    EXPECT_TRUE(tiff.complete(300));  // unchanged
    EXPECT_EQ(tiff.reads, 0);
    ByteFile movie("clip.MOV", filler(10));
    EXPECT_TRUE(movie.complete(10));
}

TEST(FileCompleteness, ATruncatedOrUnreadableFileIsNeverComplete) {
    // A writer that never finishes: however long the caller keeps looking, the answer stays no,
    // and the caller forgets the file after the give-up age.
    ByteFile stalled("stalled.png", filler(64));
    for (int look = 0; look * FileCompleteness::recheckInterval <= FileCompleteness::giveUpAge; look += 200)
        EXPECT_FALSE(stalled.complete(64));
    EXPECT_FALSE(FileCompleteness::isComplete("png", 100, 100, [](auto, auto) { return Bytes{}; }));
    EXPECT_FALSE(FileCompleteness::isComplete("gif", -1, -1, [](auto, auto) { return Bytes{0x3B}; }));
}
