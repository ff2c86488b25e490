#pragma once
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Support/Uuid.h"

#include <optional>
#include <string>

namespace orvane {

// What the strip view hands to the hub. Main thread only.
class StripViewDelegate {
public:
    virtual ~StripViewDelegate() = default;

    // The strip was pulled past its start far enough to open the basket, with this search.
    virtual void showBasket(const std::string& searchText) = 0;
    // The card under the pointer changed: a lantern, a copied text, or none when the pointer left
    // the cards. The strip's pointer input reports it on every change.
    virtual void cardHovered(const std::optional<LanternID>& /*lantern*/, const std::optional<Uuid>& /*clip*/) {}
};

} // namespace orvane
