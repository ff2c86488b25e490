/*
 * Narrows lantern ids by up to three constraints: text, date range and tag. find() starts with no
 * set; the first constraint present supplies one and each later one intersects with it, so an
 * empty set means nothing matched, while none means nothing was asked. FoldedList prepares the
 * lower-cased names that find() compares with the lower-cased text.
 */
#include "Orvane/Hub/LanternFinder.h"

#include "OrvaneCore/Support/IcuConversion.h"

#include <exception>

namespace orvane {

namespace {

std::unordered_set<LanternID> intersection(const std::unordered_set<LanternID>& a, const std::unordered_set<LanternID>& b) {
    std::unordered_set<LanternID> out;
    for (const auto& id : a)
        if (b.contains(id)) out.insert(id);
    return out;
}

} // namespace

std::string LanternFinder::foldedName(const Lantern& lantern) { return lowercased(lantern.fileURL.filename().string()); }

const std::vector<LanternFinder::Candidate>& LanternFinder::FoldedList::candidates() {
    // Threads that arrive during the folding wait for it, so each gets a reference to a finished
    // list that no longer changes.
    std::call_once(folded_, [this] {
        candidates_.reserve(lanterns_.size());
        for (const Lantern& lantern : lanterns_) candidates_.push_back({lantern.id, foldedName(lantern), lantern.createdAt});
        // Only the folded names are needed from here on.
        lanterns_ = {};
    });
    return candidates_;
}

std::optional<std::unordered_set<LanternID>> LanternFinder::find(const Query& query,
                                                                 std::span<const Candidate> candidates,
                                                                 Scope scope) const {
    std::vector<LanternID> among;
    if (scope == Scope::candidates) {
        among.reserve(candidates.size());
        for (const auto& candidate : candidates) among.push_back(candidate.id);
    }
    std::optional<std::unordered_set<LanternID>> matches;
    if (!query.text.empty()) {
        std::unordered_set<LanternID> found;
        if (text_) {
            try {
                found = text_(query.text, query.smartTitles, scope == Scope::candidates ? &among : nullptr);
            } catch (const std::exception&) {
                // The indexes failing leaves the file names to find by.
            }
        }
        // Names add to the index hits: "Cat" finds Bobcat.png even when the text search is absent
        // or threw.
        const std::string wanted = lowercased(query.text);
        for (const auto& candidate : candidates)
            if (candidate.foldedName.find(wanted) != std::string::npos) found.insert(candidate.id);
        matches = std::move(found);
    }
    if (query.range) {
        // Both ends count: a range from 10 to 20 takes captures made at 10 and at 20. Only
        // candidates carry a date, so index hits outside them drop out here in either scope.
        std::unordered_set<LanternID> inSpan;
        for (const auto& candidate : candidates)
            if (candidate.createdAt >= query.range->start && candidate.createdAt <= query.range->end)
                inSpan.insert(candidate.id);
        matches = matches ? intersection(*matches, inSpan) : std::move(inSpan);
    }
    if (query.tag) {
        std::unordered_set<LanternID> tagged;
        // With no tag search, or one that throws, the tagged set stays empty and so nothing
        // matches.
        if (tag_) {
            try {
                tagged = tag_(*query.tag);
            } catch (const std::exception&) {
            }
        }
        // The tag search takes no list to look among, so its answer is cut down to the candidates
        // afterwards.
        if (scope == Scope::candidates) {
            const std::unordered_set<LanternID> listed(among.begin(), among.end());
            std::erase_if(tagged, [&](const LanternID& id) { return !listed.contains(id); });
        }
        matches = matches ? intersection(*matches, tagged) : std::move(tagged);
    }
    return matches;
}

} // namespace orvane
