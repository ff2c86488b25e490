#pragma once
#include <cstddef>

namespace orvane {

// A half-open range of user-perceived character positions in a text.
struct CharacterRange {
    std::size_t start = 0;
    std::size_t end = 0;

    std::size_t length() const { return end - start; }
    bool isEmpty() const { return end <= start; }
    // Both non-empty and each starting before the other ends.
    bool overlaps(const CharacterRange& other) const {
        return !isEmpty() && !other.isEmpty() && start < other.end && other.start < end;
    }

    friend bool operator==(const CharacterRange&, const CharacterRange&) = default;
};

} // namespace orvane
