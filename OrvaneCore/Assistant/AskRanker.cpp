/*
 * Scores the candidates of one question and returns the best. rank adds three parts: meaning,
 * scaled by normalizedSimilarities against a pool; text, from coverage or the floor for a text
 * hit; and a small bonus for recent captures. The weights allow at most 0.8 + 1 + 0.25 = 2.05, so
 * changing a constant here also changes the range given for AskRanked::score.
 */
#include "OrvaneCore/Assistant/AskRanker.h"

#include "OrvaneCore/Assistant/AskQuery.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orvane::AskRanker {

namespace {

constexpr double secondsPerDay = 86400;
// A text hit counts at least as much as a third of the keywords would.
constexpr double textHitFloor = 0.34;
// Without a word in common, a capture stays only when its meaning stands out this far.
constexpr double meaningAlone = 1.0 / 3.0;
constexpr double meaningWeight = 0.8;
// A quarter point today, halving every two weeks.
constexpr double recencyToday = 0.25;
constexpr double recencyHalfLifeDays = 14;
// A library of near-identical meanings would otherwise make tiny differences count fully.
constexpr double smallestSpread = 0.02;

// A creation date in the future counts as today. At 14 days the bonus is 0.125, at 28 days 0.0625;
// it shrinks but never turns negative.
double recency(Date createdAt, Date now) {
    const double days = std::max(0.0, now.secondsSince(createdAt) / secondsPerDay);
    return recencyToday * std::exp2(-days / recencyHalfLifeDays);
}

// The line break keeps the last word of one line apart from the first word of the next.
std::string joinedLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i];
    }
    return out;
}

} // namespace

// Keywords match as prefixes: for hotel, paris and price, the line "Hotels in Paris" gives 2
// matched and a fraction of 0.67.
Coverage coverage(const std::vector<std::string>& foldedKeywords, const std::vector<std::string>& lines) {
    if (foldedKeywords.empty()) return {};
    const auto words = AskText::foldedWords(joinedLines(lines));
    const auto matched = static_cast<std::size_t>(std::count_if(
        foldedKeywords.begin(), foldedKeywords.end(),
        [&](const std::string& keyword) { return AskText::containsWords(words, keyword); }));
    return {matched, static_cast<double>(matched) / static_cast<double>(foldedKeywords.size())};
}

std::vector<double> normalizedSimilarities(const std::vector<std::optional<float>>& similarities,
                                           const std::optional<std::vector<float>>& pool) {
    std::vector<double> values;
    if (pool) {
        values.assign(pool->begin(), pool->end());
    } else {
        for (const auto& similarity : similarities)
            if (similarity) values.push_back(*similarity);
    }
    std::vector<double> out;
    out.reserve(similarities.size());
    if (values.size() < 2) {
        for (const auto& similarity : similarities) out.push_back(similarity ? std::max(0.0, double(*similarity)) : 0.0);
        return out;
    }
    const double count = static_cast<double>(values.size());
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / count;
    double squares = 0;
    for (double value : values) squares += (value - mean) * (value - mean);
    // The floor also prevents a division by zero when all values are equal. For 0.500 and 0.502
    // the deviation is 0.001; divided by 0.02 instead, the higher one gets about 0.017 and not
    // 0.33.
    const double spread = std::max(std::sqrt(squares / count), smallestSpread);
    for (const auto& similarity : similarities)
        out.push_back(similarity ? std::clamp((double(*similarity) - mean) / spread / 3.0, 0.0, 1.0) : 0.0);
    return out;
}

std::vector<AskRanked> rank(const std::vector<AskCandidate>& candidates, const AskQuery& query, Date now,
                            std::size_t limit, const std::optional<std::vector<float>>& pool) {
    if (candidates.empty() || limit == 0) return {};
    const auto keywords = query.foldedKeywords();
    std::vector<std::optional<float>> similarities;
    similarities.reserve(candidates.size());
    for (const auto& candidate : candidates) similarities.push_back(candidate.similarity);
    const auto meaning = normalizedSimilarities(similarities, pool);

    std::vector<AskRanked> ranked;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const AskCandidate& candidate = candidates[i];
        const double covered = coverage(keywords, candidate.lines).fraction;
        double text = 0;
        // A text hit always stays, even with no keyword in its lines, since the match may lie in a
        // note or file name. Other candidates need a covered keyword or a meaning of at least one
        // deviation above the mean. Without keywords nothing is dropped, and meaning and recency
        // decide.
        if (candidate.textHit) {
            text = std::max(covered, textHitFloor);
        } else if (!keywords.empty()) {
            if (covered > 0)
                text = covered;
            else if (meaning[i] < meaningAlone)
                continue;
        }
        // The stored coverage is the real share, not the raised floor. A text hit with no keyword
        // covered, a meaning of 0.5 and an age of 14 days scores 0.4 + 0.34 + 0.125 = 0.865.
        ranked.push_back({candidate, meaningWeight * meaning[i] + text + recency(candidate.createdAt, now), covered});
    }
    // Equal scores put the newer capture first.
    std::stable_sort(ranked.begin(), ranked.end(), [](const AskRanked& a, const AskRanked& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.candidate.createdAt > b.candidate.createdAt;
    });
    if (ranked.size() > limit) ranked.resize(limit);
    return ranked;
}

} // namespace orvane::AskRanker
