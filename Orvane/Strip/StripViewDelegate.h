#pragma once
#include <string>

namespace orvane {

// What the strip view hands to the hub. Main thread only.
class StripViewDelegate {
public:
    virtual ~StripViewDelegate() = default;

    // The strip was pulled past its start far enough to open the basket, with this search.
    virtual void showBasket(const std::string& searchText) = 0;
};

} // namespace orvane
