/*
 * Gathers the captures that may answer a question and hands them to AskRanker. hits first narrows
 * the lanterns to the question's dates, then collects candidates from text matches, from the
 * nearest sentence vectors and, when there are no keywords, from the newest captures. It loads the
 * lines of those candidates only, ranks them and copies the best into the result. Every reader is
 * optional and is called through orNothing, so a missing or failing one only makes the candidates
 * fewer or their text poorer.
 */
#include "OrvaneCore/Assistant/AskRetrieval.h"

#include "OrvaneCore/Assistant/AskRanker.h"
#include "OrvaneCore/Assistant/SentenceVector.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteEmbeddingIndex.h"

#include <algorithm>

namespace orvane::AskRetrieval {
namespace {

// A road that cannot be read adds nothing; the question is still answered from the others.
template <class T, class F> T orNothing(F&& read) {
    // Failure becomes an empty T: an empty list, an empty map or no value, which callers treat
    // like a reader that found nothing.
    try {
        return read();
    } catch (const std::exception&) {
        return T{};
    }
}

// Joins three sources: the full-text search, the caller's extra ids and the file names. An id in
// the result gets the ranking's text floor.
std::unordered_set<LanternID> textHits(const Inputs& inputs, const std::unordered_map<LanternID, const Lantern*>& window,
                                       const std::vector<const Lantern*>& ordered) {
    std::unordered_set<LanternID> found;
    const auto& query = inputs.query;
    if (inputs.readers.keywordSearch && !query.keywords.empty()) {
        for (const auto& id : orNothing<std::vector<LanternID>>([&] { return inputs.readers.keywordSearch(query.keywords, keywordLimit); }))
            found.insert(id);
    }
    found.insert(inputs.extra.begin(), inputs.extra.end());
    if (const auto keywords = query.foldedKeywords(); !keywords.empty()) {
        for (const Lantern* lantern : ordered) {
            // The stem leaves out the extension, so a keyword "png" does not match every PNG file.
            // One matching keyword is enough.
            const auto words = AskText::words(AskText::fold(lantern->fileURL.stem().string()));
            if (std::ranges::any_of(keywords, [&](const std::string& k) { return AskText::containsWords(words, k); }))
                found.insert(lantern->id);
        }
    }
    // The search and the extra ids know nothing of the question's dates, so ids outside the window
    // are removed here.
    std::erase_if(found, [&](const LanternID& id) { return !window.contains(id); });
    return found;
}

// Each image of the window with a stored vector, by its similarity to the question's keywords.
std::unordered_map<LanternID, float> similarities(const Inputs& inputs,
                                                  const std::unordered_map<LanternID, const Lantern*>& window) {
    std::unordered_map<LanternID, float> out;
    const Readers& readers = inputs.readers;
    // Without keywords there is nothing to embed, and without any one of the three readers no
    // comparison is possible. An empty map means that meaning plays no part.
    if (!inputs.useMeaning || inputs.query.keywords.empty() || !readers.modelVersion || !readers.embed || !readers.similarities)
        return out;
    // The version is passed on to the similarities reader so that the question is compared only
    // with vectors of the same model.
    const auto model = orNothing<std::optional<std::string>>([&] { return readers.modelVersion(); });
    if (!model) return out;
    std::string joined;
    for (const auto& keyword : inputs.query.keywords) joined += (joined.empty() ? "" : " ") + keyword;
    const auto question = orNothing<std::optional<std::vector<float>>>([&] { return readers.embed(joined); });
    if (!question) return out;
    auto stored = orNothing<std::unordered_map<LanternID, float>>([&] { return readers.similarities(*model, *question); });
    // Removing the other dates here also means that the mean and spread used in ranking describe
    // the question's window and not the whole library.
    std::erase_if(stored, [&](const auto& entry) { return !window.contains(entry.first); });
    return stored;
}

} // namespace

// The lambdas share ownership of the indexes, so these live as long as any copy of the readers. A
// null index leaves its functions unset, and hits skips them. Until the caller sets modelVersion
// and embed, nothing is found by meaning.
Readers Readers::over(std::shared_ptr<SQLiteAnalysisIndex> analysis, std::shared_ptr<SQLiteEmbeddingIndex> embeddings) {
    Readers readers;
    if (analysis)
        readers.analysis = [analysis](const LanternID& id) { return analysis->analysis(id); };
    if (embeddings) {
        readers.keywordSearch = [embeddings](const std::vector<std::string>& terms, int limit) {
            return embeddings->keywordSearch(terms, limit);
        };
        readers.similarities = [embeddings](const std::string& model, const std::vector<float>& question) {
            return embeddings->similarities(model, question);
        };
    }
    return readers;
}

std::vector<Hit> hits(const Inputs& inputs, const std::vector<Lantern>& lanterns, Date now) {
    const AskQuery& query = inputs.query;
    // The window first: every later step looks only at the captures of the question's dates.
    std::vector<const Lantern*> ordered;
    // Both ends of the range are included. The pointers refer into the caller's vector, which must
    // not change during the call.
    for (const auto& lantern : lanterns)
        if (!query.range || (query.range->start <= lantern.createdAt && lantern.createdAt <= query.range->end))
            ordered.push_back(&lantern);
    if (ordered.empty()) return {};
    std::unordered_map<LanternID, const Lantern*> window;
    for (const Lantern* lantern : ordered) window[lantern->id] = lantern; // a repeated id: the later one

    const auto text = textHits(inputs, window, ordered);
    const auto similar = similarities(inputs, window);

    std::unordered_set<LanternID> candidates = text;
    if (!similar.empty()) {
        // A hash map has no order, so the entries are copied out; only the first `kept` places
        // need sorting.
        std::vector<std::pair<LanternID, float>> best(similar.begin(), similar.end());
        const std::size_t kept = std::min(similarLimit, best.size());
        std::partial_sort(best.begin(), best.begin() + std::ptrdiff_t(kept), best.end(),
                          [](const auto& a, const auto& b) { return a.second > b.second; });
        for (std::size_t i = 0; i < kept; ++i) candidates.insert(best[i].first);
    }
    // A question made only of date or stop words has nothing to search for, so the newest captures
    // of the window stand in and the ranking orders them.
    if (query.keywords.empty()) {
        std::vector<const Lantern*> newest = ordered;
        std::ranges::stable_sort(newest, [](const Lantern* a, const Lantern* b) { return a->createdAt > b->createdAt; });
        for (std::size_t i = 0; i < std::min(recentLimit, newest.size()); ++i) candidates.insert(newest[i]->id);
    }

    // Keeps title and lines apart for the Hit, while the candidate holds them merged for ranking.
    struct Text {
        std::optional<std::string> title;
        std::vector<std::string> lines;
    };
    std::unordered_map<LanternID, Text> texts;
    std::vector<AskCandidate> asked;
    for (const auto& id : candidates) {
        const auto found = window.find(id);
        if (found == window.end()) continue;
        Text entry;
        if (inputs.readers.analysis) {
            const auto analysis = orNothing<std::optional<LanternAnalysis>>([&] { return inputs.readers.analysis(id); });
            if (analysis)
                for (const auto& line : analysis->lines) entry.lines.push_back(line.text);
        }
        if (const auto title = inputs.titles.find(id); title != inputs.titles.end()) entry.title = title->second;
        AskCandidate candidate{id, found->second->createdAt, {}, text.contains(id), std::nullopt};
        if (entry.title) candidate.lines.push_back(*entry.title);
        candidate.lines.insert(candidate.lines.end(), entry.lines.begin(), entry.lines.end());
        if (const auto s = similar.find(id); s != similar.end()) candidate.similarity = s->second;
        asked.push_back(std::move(candidate));
        texts.emplace(id, std::move(entry));
    }

    // The pool holds every similarity of the window, not just the best ones. A mean over the best
    // alone would be higher and make good matches look average.
    std::vector<float> pool;
    pool.reserve(similar.size());
    for (const auto& entry : similar) pool.push_back(entry.second);
    std::vector<Hit> out;
    for (const auto& ranked : AskRanker::rank(asked, query, now, hitLimit, pool)) {
        const LanternID& id = ranked.candidate.id;
        // candidates is a set, so each id is ranked once and its text can be moved out. The
        // lantern is copied, so a Hit does not depend on the caller's vector.
        Text& entry = texts.at(id);
        out.push_back(Hit{*window.at(id), std::move(entry.title), std::move(entry.lines)});
    }
    return out;
}

} // namespace orvane::AskRetrieval
