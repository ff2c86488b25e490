#pragma once
#include "OrvaneCore/Model/CaptureEvent.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Model/StripID.h"

#include <functional>
#include <optional>
#include <string>

namespace orvane {

// The capture rules as the hub meets them: a phase before a capture hangs, which may keep it off or
// send it to another strip, and the effects kept for after it hung. The rules feature fills the
// three slots; an empty slot lets every capture hang unchanged.
class RuleHooks {
public:
    struct Outcome {
        bool hang = true;
        // An existing strip the matching rule names.
        std::optional<StripID> strip;
    };
    using Evaluator = std::function<Outcome(const CaptureEvent&)>;
    using PendingEffects = std::function<void(const Lantern&)>;
    using AfterAnalysis = std::function<void(const LanternID&)>;

    void setEvaluator(Evaluator evaluator) { evaluator_ = std::move(evaluator); }
    void setPendingEffects(PendingEffects effects) { pending_ = std::move(effects); }
    void setAfterAnalysis(AfterAnalysis afterAnalysis) { afterAnalysis_ = std::move(afterAnalysis); }

    // Whether to hang the capture; may replace the chosen strip. Copies the application made
    // itself and synced ones are never held to the rules.
    bool runBeforeHanging(const CaptureEvent& event, std::optional<StripID>& strip,
                          const std::function<void(const std::string&)>& logNotice) const;
    void applyPending(const Lantern& lantern) const;
    // Runs the rules that were held back until this lantern's text was known; nothing when none were.
    void runAfterAnalysis(const LanternID& id) const;

private:
    Evaluator evaluator_;
    PendingEffects pending_;
    AfterAnalysis afterAnalysis_;
};

} // namespace orvane
