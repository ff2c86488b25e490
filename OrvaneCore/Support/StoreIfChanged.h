#pragma once
#include <utility>

namespace orvane {

// Stores the value and answers true when it differs from the field's; an equal value leaves the
// field alone and answers false, so observable models notify only of real changes.
template <class T> bool storeIfChanged(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
}

} // namespace orvane
