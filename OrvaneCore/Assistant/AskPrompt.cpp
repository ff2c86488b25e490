/*
 * Builds the numbered source blocks of a prompt, each with an excerpt of its capture's text. The
 * excerpt is the whole text when that fits; otherwise lines are ranked, taken while the limit
 * allows and put back in reading order.
 */
#include "OrvaneCore/Assistant/AskPrompt.h"

#include "OrvaneCore/Assistant/AskQuery.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>

namespace orvane::AskPrompt {

namespace {

std::string joined(const std::vector<std::string>& lines, const std::vector<std::size_t>& which) {
    std::string out;
    for (std::size_t i = 0; i < which.size(); ++i) {
        if (i) out += '\n';
        out += lines[which[i]];
    }
    return out;
}

} // namespace

std::string sources(const std::vector<AskSource>& all, const std::vector<std::string>& keywords) {
    std::string out;
    for (std::size_t i = 0; i < std::min(all.size(), maxSources); ++i) {
        if (i) out += "\n\n";
        out += block(i, all[i], keywords);
    }
    return out;
}

std::string block(std::size_t index, const AskSource& source, const std::vector<std::string>& keywords) {
    std::string out = "[" + std::to_string(index + 1) + "] " + source.title + "\nDate: " + source.date;
    if (source.app && !source.app->empty()) out += "\nApp: " + *source.app;
    return out + "\nText:\n" + excerpt(source.lines, keywords);
}

std::string excerpt(const std::vector<std::string>& lines, const std::vector<std::string>& keywords,
                    std::size_t limit) {
    std::vector<std::string> kept;
    // Blank lines go first, so the neighbours of a matching line are the nearest lines with text.
    for (const auto& line : lines)
        if (auto trimmed = trimmingBlanks(line); !trimmed.empty()) kept.push_back(std::move(trimmed));
    std::vector<std::size_t> all(kept.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    std::string whole = joined(kept, all);
    // A capture without text also returns here, as its length is 0, so at least one line exists
    // further down.
    if (characterCount(whole) <= limit) return whole;

    std::vector<std::string> folded;
    for (const auto& keyword : keywords) folded.push_back(AskText::fold(keyword));
    std::vector<bool> offered(kept.size(), false);
    std::vector<std::size_t> order;
    const auto offer = [&](std::size_t i) {
        if (offered[i]) return;
        offered[i] = true;
        order.push_back(i);
    };
    for (std::size_t i = 0; i < kept.size() && !folded.empty(); ++i) {
        const auto words = AskText::foldedWords(kept[i]);
        const bool hit = std::ranges::any_of(folded, [&](const std::string& k) { return AskText::containsWords(words, k); });
        if (!hit) continue;
        if (i > 0) offer(i - 1);
        offer(i);
        if (i + 1 < kept.size()) offer(i + 1);
    }
    // The remaining lines follow in reading order and use whatever room the matches leave.
    for (std::size_t i = 0; i < kept.size(); ++i) offer(i);

    // A line that does not fit is passed over: a shorter one further on may still.
    std::vector<std::size_t> taken;
    std::size_t total = 0;
    for (std::size_t i : order) {
        // Each line after the first also pays for its line break: with a limit of 800, after 500
        // characters a line of 299 still fits and one of 300 does not.
        const std::size_t cost = characterCount(kept[i]) + (taken.empty() ? 0 : 1);
        if (total + cost > limit) continue;
        total += cost;
        taken.push_back(i);
    }
    // Nothing is taken only when each line alone exceeds the limit; the first is then cut to it.
    if (taken.empty()) return prefixCharacters(kept.front(), limit);
    std::sort(taken.begin(), taken.end());
    return joined(kept, taken);
}

} // namespace orvane::AskPrompt
