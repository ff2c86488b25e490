#pragma once
#include <cstdint>

namespace orvane {

// The global shortcuts the hub registers, by the id each is registered and released under.
struct HotKeys {
    enum ID : std::uint32_t {
        toggleKey = 1,
        clipboardKey,
        nextStripKey,
        quickPasteKey,
        veilKey,
        wipeKey,
        putBackKey,
        searchKey
    };
};

} // namespace orvane
