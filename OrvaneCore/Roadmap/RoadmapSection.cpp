/*
 * Sorts the roadmap's features into sections by status and vote. positions does the work on
 * indices, and sections follows them to copy the features out, so both give the same order.
 */
#include "OrvaneCore/Roadmap/RoadmapSection.h"

#include <algorithm>

namespace orvane {
namespace {

// Higher interest first; equal interest, the newer (higher) id first.
bool byInterest(const RoadmapFeature& a, const RoadmapFeature& b) {
    if (a.heat != b.heat) return a.heat > b.heat;
    return a.id > b.id;
}

// Latest shipping first, an undated feature after every dated one; ties by the higher id.
bool byShipping(const RoadmapFeature& a, const RoadmapFeature& b) {
    // Two undated features are equal here and go on to the id. With one undated, the tests below
    // answer oppositely when the pair is swapped, as the sort requires.
    if (a.shippedAt != b.shippedAt) {
        if (!a.shippedAt) return false;
        if (!b.shippedAt) return true;
        return *a.shippedAt > *b.shippedAt;
    }
    return a.id > b.id;
}

} // namespace

std::vector<RoadmapSection::Positions> RoadmapSection::positions(const std::vector<RoadmapFeature>& features) {
    // Sorts indices, leaving the features in place. Three planned features with ids 1, 2, 3 and
    // heats 3, 7, 3 give 1, 2, 0: the hottest, then the tie by higher id.
    auto pick = [&](auto&& belongs, bool (*order)(const RoadmapFeature&, const RoadmapFeature&)) {
        std::vector<std::size_t> picked;
        for (std::size_t i = 0; i < features.size(); ++i)
            if (belongs(features[i])) picked.push_back(i);
        std::stable_sort(picked.begin(), picked.end(),
                         [&](std::size_t a, std::size_t b) { return order(features[a], features[b]); });
        return picked;
    };
    auto withStatus = [](RoadmapStatus status) {
        // Captured by value, since the returned test runs after withStatus has ended.
        return [status](const RoadmapFeature& feature) { return feature.status == status; };
    };
    // The order here is the order of the sections. A declined feature matches none of them and is
    // left out, and the vote splits shipped features so that none appears twice.
    const std::pair<Kind, std::vector<std::size_t>> candidates[] = {
        {Kind::newForYou,
         pick([](const RoadmapFeature& f) { return f.status == RoadmapStatus::shipped && f.voted; }, byShipping)},
        {Kind::building, pick(withStatus(RoadmapStatus::building), byInterest)},
        {Kind::beta, pick(withStatus(RoadmapStatus::beta), byInterest)},
        {Kind::planned, pick(withStatus(RoadmapStatus::planned), byInterest)},
        {Kind::idea, pick(withStatus(RoadmapStatus::idea), byInterest)},
        {Kind::shipped,
         pick([](const RoadmapFeature& f) { return f.status == RoadmapStatus::shipped && !f.voted; }, byShipping)},
    };
    std::vector<Positions> out;
    for (const auto& [kind, list] : candidates)
        if (!list.empty()) out.push_back({kind, list});
    return out;
}

std::vector<RoadmapSection> RoadmapSection::sections(const std::vector<RoadmapFeature>& features) {
    std::vector<RoadmapSection> out;
    for (const Positions& section : positions(features)) {
        RoadmapSection copied{section.kind, {}};
        // The indices hold only for the same, unchanged vector that positions was given.
        for (const std::size_t at : section.features) copied.features.push_back(features[at]);
        out.push_back(std::move(copied));
    }
    return out;
}

} // namespace orvane
