/*
 * Pins down the arithmetic on float vectors and the byte form they are stored in. Unusable input
 * gives a neutral answer instead of an error: no mean, a cosine of zero, or an empty vector. The
 * two conversions are inverses, so a stored vector comes back bit for bit.
 */
#include "OrvaneCore/Assistant/SentenceVector.h"

#include <gtest/gtest.h>

using namespace orvane;
using Vec = SentenceVector::Vector;
using Bytes = SentenceVector::Bytes;

TEST(SentenceVector, MeanNeedsVectorsOfOneLength) {
    EXPECT_FALSE(SentenceVector::mean({}));
    EXPECT_FALSE(SentenceVector::mean({Vec{}, Vec{}}));
    EXPECT_FALSE(SentenceVector::mean({Vec{1, 2, 3}, Vec{1, 2, 3, 4}}));
    EXPECT_EQ(SentenceVector::mean({Vec{1, 2}, Vec{3, 6}}), (Vec{2, 4}));
    EXPECT_EQ(SentenceVector::mean({Vec{0.5f, -1}}), (Vec{0.5f, -1}));
}

TEST(SentenceVector, CosineIsZeroForMismatchedOrZeroVectors) {
    const Vec a{0.3f, -1.2f, 4.0f};
    EXPECT_NEAR(SentenceVector::cosine(a, a), 1.0f, 1e-6);
    EXPECT_NEAR(SentenceVector::cosine(a, Vec{-0.3f, 1.2f, -4.0f}), -1.0f, 1e-6);
    EXPECT_EQ(SentenceVector::cosine(a, Vec{0, 0, 0}), 0.0f);
    EXPECT_EQ(SentenceVector::cosine(a, Vec{1, 2, 3, 4}), 0.0f);
    EXPECT_EQ(SentenceVector::cosine(Vec{}, Vec{}), 0.0f);
}

TEST(SentenceVector, StoredAsLittleEndianFloats) {
    // 1.0f is 0x3F800000 in IEEE 754, which with the lowest byte first gives 00 00 80 3F.
    EXPECT_EQ(SentenceVector::data({1.0f}), (Bytes{0x00, 0x00, 0x80, 0x3F}));
    EXPECT_EQ(SentenceVector::data({1.0f, -2.0f}), (Bytes{0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0}));
    EXPECT_TRUE(SentenceVector::data({}).empty());

    const Vec v{3.14159f, -0.0f, 1e-30f, std::numeric_limits<float>::infinity()};
    const Vec back = SentenceVector::vector(SentenceVector::data(v));
    ASSERT_EQ(back.size(), v.size());
    // Bits are compared because -0.0f == 0.0f holds, so a lost sign would pass a float comparison.
    for (std::size_t i = 0; i < v.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back[i]), std::bit_cast<std::uint32_t>(v[i]));

    // A float takes four bytes; 7 and 10 leave a remainder, which voids the whole input.
    EXPECT_TRUE(SentenceVector::vector(Bytes(7, 0x11)).empty());
    EXPECT_TRUE(SentenceVector::vector(Bytes(10, 0x11)).empty());
    EXPECT_TRUE(SentenceVector::vector(Bytes{}).empty());
}
