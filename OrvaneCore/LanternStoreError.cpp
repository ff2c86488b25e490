#include "OrvaneCore/LanternStoreError.h"

namespace orvane {

// The case name only, for logs; users see the application's own wording.
const char* LanternStoreError::what() const noexcept {
    switch (kind_) {
    case Kind::trashFailed: return "trashFailed";
    case Kind::tooManyPins: return "tooManyPins";
    case Kind::fileMissing: return "fileMissing";
    case Kind::cannotSnoozePinned: return "cannotSnoozePinned";
    case Kind::unknownLantern: return "unknownLantern";
    }
    return "LanternStoreError";
}

} // namespace orvane
