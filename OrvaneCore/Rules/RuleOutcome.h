#pragma once
#include "OrvaneCore/Model/StripID.h"
#include "OrvaneCore/Rules/RuleExpiry.h"
#include "OrvaneCore/Rules/RuleWake.h"
#include "OrvaneCore/Support/Uuid.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The actions of every rule that matched one capture, merged into one thing to do.
struct RuleOutcome {
    // The rules that matched, in the order they were tested.
    std::vector<Uuid> ran;
    std::optional<StripID> strip;
    bool hang = true;
    bool pin = false;
    // As the rules hold them, without repeats.
    std::vector<std::string> folders;
    std::optional<RuleExpiry> expiry;
    std::optional<RuleWake> wake;
    // Trimmed names, without repeats.
    std::vector<std::string> shortcuts;

    // No rule matched.
    bool isEmpty() const { return ran.empty(); }
    // Something is left to do to the lantern once it hangs: a pin, a put-out time or a wake.
    bool appliesToLantern() const { return pin || expiry || wake; }

    friend bool operator==(const RuleOutcome&, const RuleOutcome&) = default;
};

} // namespace orvane
