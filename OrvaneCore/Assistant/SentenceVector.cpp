/*
 * Averages float vectors, measures how alike two of them are, and turns them into bytes and back.
 * `data` and `vector` are inverses, and the second `cosine` decodes the same byte order on the
 * fly, so the three must change together. Unusable lengths give an empty result or a similarity of
 * 0, not an error.
 */
#include "OrvaneCore/Assistant/SentenceVector.h"

#include <bit>
#include <cmath>

namespace orvane {

std::optional<SentenceVector::Vector> SentenceVector::mean(const std::vector<Vector>& vectors) {
    if (vectors.empty() || vectors.front().empty()) return std::nullopt;
    const std::size_t n = vectors.front().size();
    Vector sum(n, 0.0f);
    for (const auto& v : vectors) {
        // One vector of another length voids the whole mean; it is not skipped.
        if (v.size() != n) return std::nullopt;
        for (std::size_t i = 0; i < n; ++i) sum[i] += v[i];
    }
    const float count = static_cast<float>(vectors.size());
    for (auto& x : sum) x /= count;
    return sum;
}

float SentenceVector::cosine(const Vector& a, const Vector& b) {
    if (a.empty() || a.size() != b.size()) return 0;
    float dot = 0, p = 0, q = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        dot += a[i] * b[i];
        p += a[i] * a[i];
        q += b[i] * b[i];
    }
    const float pq = p * q;
    // A vector of zeros has no direction and would divide by zero, so it gives 0. For (3, 4) and
    // (4, 3): 24 / sqrt(25 * 25) = 0.96.
    return pq > 0 ? dot / std::sqrt(pq) : 0.0f;
}

float SentenceVector::cosine(const Vector& a, const std::uint8_t* bytes, std::size_t count) {
    if (a.empty() || count != a.size() * 4) return 0;
    float dot = 0, p = 0, q = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint8_t* at = bytes + i * 4;
        // Built by shifts, so neither the machine's byte order nor the alignment of `bytes`
        // matters.
        const float b = std::bit_cast<float>(std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 |
                                             std::uint32_t(at[2]) << 16 | std::uint32_t(at[3]) << 24);
        dot += a[i] * b;
        p += a[i] * a[i];
        q += b * b;
    }
    const float pq = p * q;
    return pq > 0 ? dot / std::sqrt(pq) : 0.0f;
}

SentenceVector::Bytes SentenceVector::data(const Vector& vector) {
    Bytes out;
    out.reserve(vector.size() * 4);
    for (float x : vector) {
        const auto bits = std::bit_cast<std::uint32_t>(x);
        // Lowest byte first: 1.0f is 0x3F800000 and becomes 00 00 80 3F.
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
    return out;
}

SentenceVector::Vector SentenceVector::vector(const std::uint8_t* bytes, std::size_t count) {
    if (count % 4 != 0) return {};
    Vector out;
    out.reserve(count / 4);
    for (std::size_t i = 0; i < count; i += 4) {
        const std::uint32_t bits = std::uint32_t(bytes[i]) | std::uint32_t(bytes[i + 1]) << 8 |
                                   std::uint32_t(bytes[i + 2]) << 16 | std::uint32_t(bytes[i + 3]) << 24;
        out.push_back(std::bit_cast<float>(bits));
    }
    return out;
}

} // namespace orvane
