#pragma once
// An owner check for tests of the features behind it: it answers what the test scripts and
// counts how often it was asked, with no PAM and no dialog.
#include "OrvaneSystem/Security/OwnerAuthenticator.h"

#include <deque>
#include <variant>

namespace orvane::testing {

class FakeOwnerAuthenticator final : public OwnerAuthenticator {
public:
    using Outcome = std::variant<bool, OwnerAuthenticationError::Kind>;

    Availability available = Availability::passwordOnly;
    std::deque<Outcome> outcomes; // one per authentication; none left answers true
    std::vector<std::string> reasons;

    Availability availability() override { return available; }

    bool authenticate(const std::string& reason) override {
        reasons.push_back(reason);
        if (outcomes.empty()) return true;
        Outcome next = outcomes.front();
        outcomes.pop_front();
        if (auto* kind = std::get_if<OwnerAuthenticationError::Kind>(&next))
            throw OwnerAuthenticationError(*kind, "scripted failure");
        return std::get<bool>(next);
    }
};

} // namespace orvane::testing
