#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

class QImage;

namespace orvane {

// Finds the near-duplicates of an image among lantern files by their perceptual hashes, keeping
// the print of every file it has seen so that a file is analysed once. An actor: one operation
// at a time.
class Lookalikes {
public:
    // A 64-bit perceptual hash (OpenCV's img_hash pHash): one bit for each of the 64 lowest
    // frequencies of the picture's cosine transform, set when it lies above their median. It holds
    // the picture's coarse layout, so re-encoding, rescaling and small local edits barely move it.
    using FeaturePrint = std::array<std::uint8_t, 8>;

    struct Match {
        LanternID id;
        // The share of the print's 64 bits that differ, scaled so that 0.6 (about 10 bits) is the
        // edge of a near-duplicate: 0 for the same picture; unrelated pictures differ in about
        // half their bits, a distance near 2. Always below the threshold.
        float distance = 0;

        friend bool operator==(const Match&, const Match&) = default;
    };

    static constexpr float threshold = 0.6f;
    static constexpr int candidateSide = 1024;
    static constexpr int printSide = 512;

    static Lookalikes& shared();

    // At most `limit` candidates whose distance from the query is below the threshold, nearest
    // first; equal distances keep the candidates' order. Unreadable candidates are skipped.
    std::vector<Match> matches(const QImage& query,
                               const std::vector<std::pair<LanternID, std::filesystem::path>>& candidates, int limit);

    // The file's print, made from an upright copy of at most 1024 pixels and kept; none (and
    // nothing kept, so it is tried again) when the file cannot be read.
    std::optional<FeaturePrint> featurePrint(const std::filesystem::path& file);

    // The print of a decoded image, made from a copy of at most 512 pixels on its longer side.
    static std::optional<FeaturePrint> print(const QImage& image);
    // The match distance between two prints.
    static float distance(const FeaturePrint& a, const FeaturePrint& b);

private:
    std::optional<FeaturePrint> cachedPrint(const std::filesystem::path& file);

    std::mutex mutex_;
    std::map<std::filesystem::path, FeaturePrint> prints_;
};

} // namespace orvane
