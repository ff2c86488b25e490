/*
 * Ranks candidate files by how many hash bits they differ in from a query image, keeping the
 * hashes by path. The public methods that use this cache take the mutex and then call cachedPrint,
 * which expects it to be held. It must not call them back, because the mutex is not recursive.
 */
#include "OrvaneSystem/Imaging/Lookalikes.h"

#include "OrvaneSystem/Imaging/ImageDecoding.h"

#include <QImage>

#include <algorithm>
#include <bit>
#include <cmath>

namespace orvane {

namespace {

// Differing bits per unit of distance: 16 of 64 make 1.0, so the threshold 0.6 takes up to
// 9 differing bits.
constexpr float bitsPerUnit = 16;

} // namespace

Lookalikes& Lookalikes::shared() {
    static Lookalikes instance;
    return instance;
}

// XOR leaves a 1 wherever the prints differ: 1010 against 0110 gives 1100, two bits, a distance of
// 2 / 16 = 0.125.
float Lookalikes::distance(const FeaturePrint& a, const FeaturePrint& b) {
    int bits = 0;
    for (std::size_t i = 0; i < a.size(); ++i) bits += std::popcount(unsigned(a[i] ^ b[i]));
    return float(bits) / bitsPerUnit;
}

std::optional<Lookalikes::FeaturePrint> Lookalikes::cachedPrint(const std::filesystem::path& file) {
    if (auto found = prints_.find(file); found != prints_.end()) return found->second;
    const auto thumbnail = decodeScaledImage(file, candidateSide);
    const auto made = thumbnail ? print(*thumbnail) : std::nullopt;
    if (made) prints_.emplace(file, *made);
    return made;
}

std::optional<Lookalikes::FeaturePrint> Lookalikes::featurePrint(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    return cachedPrint(file);
}

std::vector<Lookalikes::Match> Lookalikes::matches(const QImage& query,
                                                   const std::vector<std::pair<LanternID, std::filesystem::path>>& candidates,
                                                   int limit) {
    // Held for the whole scan, decoding included, so other callers wait until it ends.
    std::lock_guard lock(mutex_);
    const auto queryPrint = print(query);
    if (!queryPrint) return {};
    std::vector<Match> found;
    for (const auto& [id, file] : candidates) {
        const auto candidatePrint = cachedPrint(file);
        if (!candidatePrint) continue;
        const float d = distance(*queryPrint, *candidatePrint);
        if (d < threshold) found.push_back({id, d});
    }
    std::stable_sort(found.begin(), found.end(), [](const Match& a, const Match& b) { return a.distance < b.distance; });
    // A negative limit counts as 0; cast directly to size_t it would become a huge number and cut
    // nothing.
    if (found.size() > std::size_t(std::max(0, limit))) found.resize(std::size_t(std::max(0, limit)));
    return found;
}

} // namespace orvane
