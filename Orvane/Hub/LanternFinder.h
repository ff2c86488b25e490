#pragma once
#include "OrvaneCore/Analysis/ContentTag.h"
#include "OrvaneCore/Model/LanternList.h"
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/DateInterval.h"

#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace orvane {

// What a search of the captures finds, worked out from copies so it may run on any thread: the
// index hits and file names for the text, those made within the range, those of the tag. A year of
// analysed captures makes the index query cost more than a key may hold the main thread, so the
// strip asks it on a worker.
class LanternFinder final {
public:
    // A capture as the search sees it: its file name already lower-cased.
    struct Candidate {
        LanternID id;
        std::string foldedName;
        Date createdAt;
    };
    struct Query {
        std::string text;
        std::optional<DateInterval> range;
        bool smartTitles = false;
        std::optional<ContentTag> tag;
        friend bool operator==(const Query&, const Query&) = default;
    };
    // The full-text indexes (titles too when asked; among the listed lanterns only, or every one
    // for none) and the tag index; either may throw, and a failing one only leaves its own ids
    // out. Called on the thread that calls find().
    using TextSearch = std::function<std::unordered_set<LanternID>(const std::string& text, bool withTitles,
                                                                   const std::vector<LanternID>* among)>;
    using TagSearch = std::function<std::unordered_set<LanternID>(ContentTag)>;

    LanternFinder(TextSearch text, TagSearch tag) : text_(std::move(text)), tag_(std::move(tag)) {}

    // Which lanterns an answer may hold: every one the indexes find, or the candidates alone. A
    // strip of a few dozen and its basket are searched among their own (the indexes read only their
    // rows, and the answer handed back to the main thread is no larger than what it shows), and so
    // is the river, a stretch of its newest at a time.
    enum class Scope { everyLantern, candidates };

    // None when nothing constrains the query: every capture is shown as it is.
    std::optional<std::unordered_set<LanternID>> find(const Query& query, std::span<const Candidate> candidates,
                                                      Scope scope = Scope::everyLantern) const;

    // The lantern's file name as the search matches it.
    static std::string foldedName(const Lantern& lantern);

    // The candidates of one list, folded once, by whichever thread first asks: a river of ten
    // thousand is folded on a worker, not at the first key of its search.
    class FoldedList final {
    public:
        explicit FoldedList(LanternList lanterns) : size_(lanterns.size()), lanterns_(std::move(lanterns)) {}
        const std::vector<Candidate>& candidates();
        // How many there are, folded or not yet.
        std::size_t size() const { return size_; }

    private:
        std::size_t size_;
        LanternList lanterns_;
        std::once_flag folded_;
        std::vector<Candidate> candidates_;
    };

private:
    TextSearch text_;
    TagSearch tag_;
};

} // namespace orvane
