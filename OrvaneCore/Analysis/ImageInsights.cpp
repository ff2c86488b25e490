#include "OrvaneCore/Analysis/ImageInsights.h"

#include "OrvaneCore/Analysis/CodeReconstructor.h"
#include "OrvaneCore/Analysis/ContentTagger.h"
#include "OrvaneCore/Analysis/SmartActionDetector.h"
#include "OrvaneCore/Analysis/TableReconstructor.h"
#include "OrvaneCore/Privacy/SecretShield.h"

#include <algorithm>

namespace orvane {

namespace {

// In a capture of code, aligned includes, assignments and the arms of a switch stand in columns as a
// table's cells do: only a block whose rows are mostly free of code's syntax is a table there.
std::optional<TextTable> tableOf(const LanternAnalysis& analysis) {
    if (!analysis.tags.contains(ContentTag::code)) return TableReconstructor::reconstruct(analysis.lines);
    return TableReconstructor::reconstruct(analysis.lines, [](const TableReconstructor::Block& block) {
        const auto syntax = std::count_if(block.begin(), block.end(), [](const TableReconstructor::Row& row) {
            std::string text;
            for (const auto& cell : row) text += (text.empty() ? "" : " ") + cell.text;
            return ContentTagger::hasCodeSyntax(text);
        });
        return 2 * std::size_t(syntax) < block.size();
    });
}

} // namespace

ImageInsights::ImageInsights(const LanternAnalysis& analysis, Date now, const Calendar& calendar)
    // E-mail addresses, card and phone numbers and faces are not insights: only what must not
    // be shared.
    : secrets(SecretShield::secretRegions(analysis.lines)),
      actions(SmartActionDetector::detect(analysis.lines, analysis.codes, now, calendar)),
      table(tableOf(analysis)),
      code(analysis.tags.contains(ContentTag::code) ? std::optional(CodeReconstructor::reconstruct(analysis.lines))
                                                    : std::nullopt) {}

std::optional<SmartAction> ImageInsights::primaryAction() const {
    for (const auto& action : actions)
        if (action.isPrimary()) return action;
    return std::nullopt;
}

} // namespace orvane

std::size_t std::hash<orvane::ImageInsights>::operator()(const orvane::ImageInsights& i) const noexcept {
    using namespace orvane;
    std::size_t seed = 0;
    hashCombine(seed, i.secrets.size());
    for (const auto& s : i.secrets) hashCombine(seed, s);
    hashCombine(seed, i.actions.size());
    for (const auto& a : i.actions) hashCombine(seed, a);
    hashCombine(seed, i.table.has_value());
    if (i.table) hashCombine(seed, *i.table);
    hashCombine(seed, i.code.has_value());
    if (i.code) hashCombine(seed, *i.code);
    return seed;
}
