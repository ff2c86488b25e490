/*
 * Picks at most one action for a capture from its analysis, with codes going before recognised
 * text.
 */
#include "OrvaneCore/Actions/ExtraAction.h"

#include "OrvaneCore/Analysis/TextItemDetector.h"
#include "OrvaneCore/Support/UnicodeText.h"

namespace orvane {

namespace {

ExtraAction::Kind kindOf(DetectedItem::Kind kind) {
    switch (kind) {
    case DetectedItem::Kind::email: return ExtraAction::Kind::writeEmail;
    case DetectedItem::Kind::phone: return ExtraAction::Kind::call;
    case DetectedItem::Kind::link: break;
    }
    return ExtraAction::Kind::openLink;
}

} // namespace

bool ExtraAction::mayOpen(const std::string& url) {
    // The scheme is compared in lower case, so "MAILTO:" passes too.
    return TextItemDetector::webURL(url).has_value() || asciiLowercased(url).starts_with("mailto:");
}

std::optional<ExtraAction> ExtraAction::decide(const std::optional<LanternAnalysis>& analysis) {
    if (!analysis) return std::nullopt;
    // Only the first code counts, and once there is one the text is not looked at. A payload that
    // is no web address is offered for copying.
    if (!analysis->codes.empty()) {
        const std::string& payload = analysis->codes.front().payload;
        if (const auto url = TextItemDetector::webURL(payload)) return ExtraAction{Kind::openCodeLink, *url};
        return ExtraAction{Kind::copyCode, payload};
    }
    const auto items = TextItemDetector::detect(analysis->text());
    // Only the first item is tried: if it cannot be opened, a later link does not take its place.
    if (items.empty() || !items.front().url) return std::nullopt;
    // Only web pages and e-mail drafts open from what an image says; a phone number has no such door.
    if (!mayOpen(*items.front().url)) return std::nullopt;
    return ExtraAction{kindOf(items.front().kind), *items.front().url};
}

} // namespace orvane
