#pragma once
#include "OrvaneSystem/Security/OwnerAuthenticator.h"

#include <functional>
#include <memory>
#include <optional>

namespace orvane {

// Which way the owner check offers, without waiting for it: asking runs PAM and the fingerprint
// service, each of which may take a second or more to answer. The question goes out on a thread
// of its own; a read on the main thread gets the last answer at once and asks again, unless a
// question is still out. An answer that differs from the one before (the first one included) is
// told on the main thread. Main thread only.
class KeptOwnerAvailability final {
public:
    using Availability = OwnerAuthenticator::Availability;

    KeptOwnerAvailability(std::function<Availability()> ask, std::function<void()> changed);
    // Waits for a question still out: it uses what its asker owns.
    ~KeptOwnerAvailability();
    KeptOwnerAvailability(const KeptOwnerAvailability&) = delete;
    KeptOwnerAvailability& operator=(const KeptOwnerAvailability&) = delete;

    // The last answer, none before the first.
    std::optional<Availability> current();

private:
    struct State;
    void askAgain();

    std::shared_ptr<State> state_;
};

} // namespace orvane
