#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <QImage>
#include <QPointer>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

class WipeHUD;

// The running application's privacy beside the lock (which PrivacyLock keeps) and the veil pictures
// (VeilPictures): the pending wipe and the scrub's answers, held by the hub for the life of the process and read and
// changed on the main thread only.
struct PrivacyState {
    // The floating lanterns the lock took off the screen, oldest first: the owner's unlock brings
    // back those still open.
    std::vector<LanternID> hiddenFloating;

    // The lanterns of a wipe that can still be undone; none while no wipe is pending.
    std::optional<std::unordered_set<LanternID>> pendingWipe;
    QPointer<QTimer> wipeTimer;
    std::shared_ptr<WipeHUD> wipeHUD;
    // The lanterns a committed wipe removed, kept out of the hub's lists until the store's update of
    // the removal, the `wipedUntil`th applied, is in: updates made before it still hold them.
    std::unordered_set<LanternID> wiped;
    std::size_t wipedUntil = 0;
    // A committed wipe whose files are still going on a worker (its lanterns stay pending, out of
    // sight and beyond an undo), what waits for its end, and whether the capsule said it is under way.
    bool wipeCommitting = false;
    std::vector<std::function<void()>> wipeWaiters;
    bool wipeProgressShown = false;

    // Whether each image file carries metadata the scrub removes, as read once this run.
    std::unordered_map<std::string, bool> metadataChecked;
};

} // namespace orvane
