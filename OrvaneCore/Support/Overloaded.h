#pragma once

namespace orvane {

// One visitor of a variant made of a lambda per alternative.
template <class... F> struct Overloaded : F... {
    using F::operator()...;
};

} // namespace orvane
