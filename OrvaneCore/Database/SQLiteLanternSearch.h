#pragma once
#include "OrvaneCore/Database/DatabaseWriter.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Model/LanternID.h"

#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orvane {

// The strip's search, run on every key typed: one statement over every full-text index of what a
// capture holds (its recognised text, its voice note, the window it was taken in and, when asked,
// its title), answering the lanterns found in any of them, in no order. Unranked, and reading the
// ids from a small index rather than the analysis rows, so a word that starts on nearly every
// capture is found in milliseconds.
class SQLiteLanternSearch final {
public:
    explicit SQLiteLanternSearch(const OrvaneDatabase& database);

    // The lanterns whose text holds every word typed, each as a prefix; none for text without a word.
    std::unordered_set<LanternID> lanternsMatching(std::string_view text, bool withTitles);
    // The same, answered only for the lanterns listed: a strip, its basket and a stretch of the
    // river are searched among a year of captures without turning the year's matches into ids, and
    // each index is walked only between the lowest and highest rows of those lanterns. No
    // lanterns, none found.
    std::unordered_set<LanternID> lanternsMatching(std::string_view text, bool withTitles,
                                                   const std::vector<LanternID>& among);
    // Those of the lanterns listed whose recognised text or tags hold every word, each as a prefix
    // (the basket's search and the shortcut's, which read nothing else).
    std::unordered_set<LanternID> recognizedTextMatching(std::string_view text, const std::vector<LanternID>& among);

private:
    // The listed lanterns found in the first `tables` indexes of the search.
    std::unordered_set<LanternID> matchingAmong(std::string_view text, const std::vector<LanternID>& among,
                                                std::size_t tables);

    std::shared_ptr<DatabaseWriter> writer_;
};

} // namespace orvane
