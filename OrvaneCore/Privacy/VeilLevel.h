#pragma once

namespace orvane {

// How much of a capture a card may show. Anything but `clear` keeps the picture from showing plainly.
enum class VeilLevel {
    clear,
    veiled, // hidden until the user reveals it
    sealed, // hidden and locked
};

} // namespace orvane
