/*
 * Keeps a list as shared, immutable runs of lanterns, so that prepending builds a new run table
 * and reuses the runs it does not merge. An empty list has no storage at all, which the size, the
 * iterators and the comparisons allow for. inFrontOf uses the shared runs in turn: equal pointers
 * prove equal lanterns without reading them.
 */
#include "OrvaneCore/Model/LanternList.h"

#include <algorithm>
#include <iterator>

namespace orvane {

using Run = std::shared_ptr<const std::vector<Lantern>>;

namespace {
// One counter per thread, so reading a shared list needs no lock. Indexing and dereferencing an
// iterator raise it; the copying in prepending does not.
thread_local std::size_t readOnThisThread = 0;
}

std::size_t LanternList::lanternsRead() { return readOnThisThread; }

struct LanternList::Storage {
    // Front to back; none is empty.
    std::vector<Run> runs;
    std::size_t size = 0;
};

LanternList::LanternList(std::vector<Lantern> lanterns) {
    if (lanterns.empty()) return;
    auto storage = std::make_shared<Storage>();
    storage->size = lanterns.size();
    storage->runs.push_back(std::make_shared<const std::vector<Lantern>>(std::move(lanterns)));
    storage_ = std::move(storage);
}

std::size_t LanternList::size() const { return storage_ ? storage_->size : 0; }

// Walks the runs from the front, taking off each run's size. The list must not be empty, as there
// is then no storage to walk.
const Lantern& LanternList::operator[](std::size_t index) const {
    ++readOnThisThread;
    for (const Run& run : storage_->runs) {
        if (index < run->size()) return (*run)[index];
        index -= run->size();
    }
    return storage_->runs.back()->back();
}

// Iterators hold a plain pointer, so a list sharing this storage must outlive them.
LanternList::const_iterator LanternList::begin() const { return {storage_.get(), 0}; }

LanternList::const_iterator LanternList::end() const { return {storage_.get(), storage_ ? storage_->runs.size() : 0}; }

const Lantern& LanternList::const_iterator::operator*() const {
    ++readOnThisThread;
    return (*storage_->runs[run_])[offset_];
}

// As no run is empty, stepping to the next run lands on a lantern or exactly on end().
LanternList::const_iterator& LanternList::const_iterator::operator++() {
    if (++offset_ == storage_->runs[run_]->size()) {
        ++run_;
        offset_ = 0;
    }
    return *this;
}

LanternList LanternList::prepending(std::vector<Lantern> front) const {
    if (front.empty()) return *this;
    if (!storage_) return LanternList(std::move(front));
    auto storage = std::make_shared<Storage>();
    storage->size = size() + front.size();
    storage->runs.reserve(storage_->runs.size() + 1);
    storage->runs.push_back(std::make_shared<const std::vector<Lantern>>(std::move(front)));
    storage->runs.insert(storage->runs.end(), storage_->runs.begin(), storage_->runs.end());
    // Merging the front runs while one is more than half the next keeps the runs few: like the
    // digits of a binary counter, a lantern is copied once each time its run doubles.
    auto& runs = storage->runs;
    // Prepending one lantern to runs of 1, 2 and 4 gives 1, 1, 2, 4, which merges to 2, 2, 4, then
    // 4, 4, then 8. Prepended to 2, 4 it stays 1, 2, 4. Checking the front pair is enough, since
    // the runs behind already keep the rule.
    while (runs.size() > 1 && runs[0]->size() * 2 > runs[1]->size()) {
        std::vector<Lantern> merged;
        merged.reserve(runs[0]->size() + runs[1]->size());
        merged.insert(merged.end(), runs[0]->begin(), runs[0]->end());
        merged.insert(merged.end(), runs[1]->begin(), runs[1]->end());
        runs.erase(runs.begin());
        runs[0] = std::make_shared<const std::vector<Lantern>>(std::move(merged));
    }
    return LanternList(std::shared_ptr<const Storage>(std::move(storage)));
}

std::optional<std::size_t> LanternList::inFrontOf(const LanternList& before) const {
    if (storage_ == before.storage_) return 0;
    const std::size_t count = size(), older = before.size();
    if (count < older) return std::nullopt;
    if (older == 0) return count;
    // The runs both end with are the same lanterns; only the runs the prepend merged are compared.
    const auto& mine = storage_->runs;
    const auto& theirs = before.storage_->runs;
    std::size_t i = mine.size(), j = theirs.size(), shared = 0;
    // Matches from the back, because prepending changes only the front of the table.
    while (i > 0 && j > 0 && mine[i - 1] == theirs[j - 1]) {
        --i;
        --j;
        shared += mine[i]->size();
    }
    // All of `before` is shared: runs 2, 4 against 1, 2, 4 share 6 of 7, so the answer is 1.
    if (j == 0 && shared == older) return count - older;
    // Lanterns [count - older, count - shared) of this list against the first older - shared of before.
    std::size_t skip = count - older, run = 0;
    while (skip >= mine[run]->size()) skip -= mine[run++]->size();
    // `older` is at least 1 here, so the skip ends inside a run and this iterator starts on a real
    // lantern.
    const_iterator here{storage_.get(), run};
    here.offset_ = skip;
    auto there = before.begin();
    for (std::size_t k = 0; k < older - shared; ++k, ++here, ++there)
        if (!(*here == *there)) return std::nullopt;
    return count - older;
}

bool operator==(const LanternList& a, const LanternList& b) {
    if (a.storage_ == b.storage_) return true;
    // The sizes must be compared first, as std::equal reads `b` for as long as `a` lasts.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

} // namespace orvane
