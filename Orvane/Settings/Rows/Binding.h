#pragma once
#include <functional>

namespace orvane {

// A value a control shows and changes, owned elsewhere (most often a field of AppSettings): the
// control reads it whenever it is drawn and hands every change to the owner, which stores it and
// applies it.
template <class T> struct Binding {
    std::function<T()> get;
    std::function<void(const T&)> set;
};

} // namespace orvane
