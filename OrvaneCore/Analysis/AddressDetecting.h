#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace orvane {

// A postal address a detector recognised in a text: UTF-8 byte offsets, [start, end).
struct AddressMatch {
    std::size_t start = 0;
    std::size_t end = 0;

    friend bool operator==(const AddressMatch&, const AddressMatch&) = default;
};

// Finds postal addresses in a text, in text order.
class AddressDetecting {
public:
    virtual ~AddressDetecting() = default;
    virtual std::vector<AddressMatch> matches(std::string_view text) const = 0;
};

} // namespace orvane
