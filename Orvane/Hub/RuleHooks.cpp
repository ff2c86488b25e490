/*
 * Checks that each callback is set before calling it. Only the phase before hanging answers its
 * caller; the other two just hand on the lantern or its id.
 */
#include "Orvane/Hub/RuleHooks.h"

namespace orvane {

bool RuleHooks::runBeforeHanging(const CaptureEvent& event, std::optional<StripID>& strip,
                                    const std::function<void(const std::string&)>& logNotice) const {
    if (!evaluator_ || event.source == LanternSource::derived || event.source == LanternSource::sync) return true;
    const Outcome outcome = evaluator_(event);
    if (!outcome.hang) {
        if (logNotice) logNotice("A rule kept " + event.fileURL.filename().string() + " off the strip");
        return false;
    }
    // An outcome that names no strip leaves the caller's choice as it was.
    if (outcome.strip) strip = outcome.strip;
    return true;
}

void RuleHooks::applyPending(const Lantern& lantern) const {
    if (pending_) pending_(lantern);
}

void RuleHooks::runAfterAnalysis(const LanternID& id) const {
    if (afterAnalysis_) afterAnalysis_(id);
}

} // namespace orvane
