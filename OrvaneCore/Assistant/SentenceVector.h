#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace orvane {

// Arithmetic and the stored byte form of sentence vectors (lists of 32-bit floats). Vectors of
// different lengths come from different models and are never compared or averaged.
struct SentenceVector {
    using Vector = std::vector<float>;
    using Bytes = std::vector<std::uint8_t>;

    static std::optional<Vector> mean(const std::vector<Vector>& vectors);
    static float cosine(const Vector& a, const Vector& b);
    // The same against a vector as stored, read where it lies.
    static float cosine(const Vector& a, const std::uint8_t* bytes, std::size_t count);

    // Each float as its 4 little-endian IEEE 754 bytes, in order, with no header.
    static Bytes data(const Vector& vector);
    // A length that is not a multiple of 4 is damaged or foreign data and gives the empty vector.
    static Vector vector(const std::uint8_t* bytes, std::size_t count);
    static Vector vector(const Bytes& bytes) { return vector(bytes.data(), bytes.size()); }
};

} // namespace orvane
