#include "OrvaneCore/Editor/ContentPreparation.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// A bitmap of four bytes a pixel, each pixel painted by a function of its column and row.
struct Bitmap {
    std::int64_t width, height, stride;
    std::vector<std::uint8_t> bytes;

    template <class Paint>
    Bitmap(std::int64_t w, std::int64_t h, Paint paint, std::int64_t padding = 0)
        : width(w), height(h), stride(w * 4 + padding), bytes(std::size_t(stride * h), 0) {
        for (std::int64_t y = 0; y < h; ++y)
            for (std::int64_t x = 0; x < w; ++x) {
                const std::array<std::uint8_t, 3> c = paint(x, y);
                std::copy(c.begin(), c.end(), bytes.begin() + y * stride + x * 4);
                bytes[std::size_t(y * stride + x * 4 + 3)] = 255;
            }
    }
    ContentMargins margins(int tolerance = 10) const {
        return ContentMargins::detect(bytes, width, height, stride, tolerance);
    }
};

using Rgb = std::array<std::uint8_t, 3>;
constexpr Rgb white{255, 255, 255}, dark{20, 30, 40};

TEST(ContentMargins, DetectionFindsTheFrameAndOnlyAFrame) {
    // A 10-pixel white frame around dark content; one border pixel off by exactly the tolerance.
    const Bitmap framed(100, 60, [](std::int64_t x, std::int64_t y) {
        if (x == 50 && y == 5) return Rgb{245, 255, 250};
        return (x >= 10 && x < 90 && y >= 10 && y < 50) ? dark : white;
    }, 12);
    EXPECT_EQ(framed.margins(), (ContentMargins{10, 10, 10, 10, {1, 1, 1, 1}}));

    // A top-left corner that disagrees: the other three give the colour (the top-right one's).
    const Bitmap outlier(120, 80, [](std::int64_t x, std::int64_t y) {
        if (x == 0 && y == 0) return Rgb{255, 0, 0};
        return (x >= 7 && x < 100 && y >= 3 && y < 71) ? dark : Rgb{0, 0, 255};
    });
    EXPECT_EQ(outlier.margins(), (ContentMargins{0, 0, 9, 20, {0, 0, 1, 1}})); // the red corner is no border

    const Bitmap corners(50, 50, [](std::int64_t x, std::int64_t y) {
        return Rgb{std::uint8_t(x * 5), std::uint8_t(y * 5), 0};
    });
    EXPECT_EQ(corners.margins(), ContentMargins::none);
    const Bitmap uniform(50, 50, [](std::int64_t, std::int64_t) { return Rgb{9, 9, 9}; });
    EXPECT_EQ(uniform.margins(), ContentMargins::none);
    const Bitmap thin(2, 100, [](std::int64_t, std::int64_t) { return dark; });
    EXPECT_EQ(thin.margins(), ContentMargins::none);
    EXPECT_EQ(ContentMargins::detect(framed.bytes, 100, 61, framed.stride, 10), ContentMargins::none); // short buffer
    EXPECT_EQ(ContentMargins::detect(framed.bytes, 100, 60, 399, 10), ContentMargins::none);         // short rows
}

TEST(ContentMargins, LargeImagesAreSampledAcrossEachScan) {
    // Shorter side 2400: every second pixel across a scan is tested, so a content pixel in an odd
    // column of the top rows goes unseen, one in an even column does not.
    auto paint = [](std::int64_t odd) {
        return [odd](std::int64_t x, std::int64_t y) {
            if (y == 0 && x == 1000 + odd) return dark;
            return (x >= 40 && x < 2360 && y >= 30 && y < 2370) ? dark : white;
        };
    };
    EXPECT_EQ(Bitmap(2400, 2400, paint(1)).margins().top, 30);
    EXPECT_EQ(Bitmap(2400, 2400, paint(0)).margins().top, 0);
}

TEST(ContentMargins, ExcessCropTurnsAndScale) {
    const ContentMargins m{30, 5, 10, 20, {0.5, 0.5, 0.5, 1}};
    EXPECT_EQ(m.excess(), (ContentMargins{20, 0, 0, 15, m.color}));
    EXPECT_EQ(m.scaled(0.5), (ContentMargins{15, 2, 5, 10, m.color}));
    EXPECT_EQ(m.edgeInsets(), (ContentMargins::EdgeInsets{30, 5, 10, 20}));

    const ContentMargins sides{1, 2, 3, 4, m.color};
    EXPECT_EQ(sides.transformed(1, true, false), (ContentMargins{4, 3, 2, 1, m.color}));
    EXPECT_EQ(sides.transformed(1, false, false), (ContentMargins{2, 3, 4, 1, m.color}));
    EXPECT_EQ(sides.transformed(2, false, true), (ContentMargins{1, 4, 3, 2, m.color}));
    EXPECT_EQ(sides.transformed(-1, false, false), sides.transformed(3, false, false));
    EXPECT_EQ(sides.transformed(3, false, false), (ContentMargins{4, 1, 2, 3, m.color}));
    EXPECT_EQ(sides.transformed(4, false, false), sides);

    // On a 200 × 100 image the content is (5, 30) to (180, 90).
    const Size image{200, 100};
    EXPECT_EQ(m.cropped({0, 0, 200, 100}, image), m);
    EXPECT_EQ(m.cropped({10.5, 20.2, 100, 50}, image), (ContentMargins{10, 0, 0, 0, m.color}));
    EXPECT_EQ(m.cropped({150.9, 99.5, -100.4, -90}, image), (ContentMargins{21, 0, 10, 0, m.color})); // standardized
    EXPECT_EQ(m.cropped({300, 0, 10, 10}, image), (ContentMargins{0, 0, 0, 0, m.color}));
    EXPECT_EQ(m.cropped({0, 0, 4, 100}, image), (ContentMargins{0, 0, 0, 0, m.color}));
}

TEST(ContentPreparation, BalanceAndInnerMargin) {
    const ContentMargins m{30, 5, 10, 20, {0.5, 0.5, 0.5, 1}};
    BrandPreset look = BrandPreset::named("");
    look.autoBalance = true;
    EXPECT_EQ(ContentPreparation::prepare(m, look, 200, 100).kept, (Rect{0, 20, 185, 80}));
    look.innerMargin = 5;
    const ContentPreparation padded = ContentPreparation::prepare(m, look, 200, 100);
    EXPECT_EQ(padded.inset, 9); // 9.25
    EXPECT_EQ(padded.size, (Size{203, 98}));
    EXPECT_FALSE(padded.isPassThrough());
    look.innerMargin = 40; // clamped to 12
    EXPECT_EQ(ContentPreparation::prepare(m, look, 200, 100).inset, 22);

    look.autoBalance = false;
    look.innerMargin = 0;
    const ContentPreparation whole = ContentPreparation::prepare(m, look, 200, 100);
    EXPECT_EQ(whole.kept, (Rect{0, 0, 200, 100}));
    EXPECT_TRUE(whole.isPassThrough());
    // Trims that would leave nothing keep the whole image.
    look.autoBalance = true;
    const ContentMargins lopsided{0, 0, 0, 300, m.color};
    EXPECT_EQ(ContentPreparation::prepare(lopsided, look, 200, 100).kept, (Rect{0, 0, 200, 100}));
}

} // namespace
} // namespace orvane
