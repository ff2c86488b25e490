/*
 * Counts the stored lanterns by state across all strips; private ones are also counted separately.
 */
#include "OrvaneCore/LanternStore.h"

namespace orvane {

LanternStore::Counts LanternStore::counts() const {
    awaitRiver();
    Turn turn(*this);
    // A load() between the wait and the lock resets the river, so it is checked again.
    ensureRiver();
    Counts counts;
    for (const auto& l : stored_) {
        switch (l.state) {
        case LanternState::lit: ++counts.lit; break;
        case LanternState::basket: ++counts.basket; break;
        case LanternState::snoozed: ++counts.snoozed; break;
        case LanternState::archived: ++counts.archived; break;
        }
        if (l.isPrivate()) ++counts.privateOnes;
    }
    return counts;
}

} // namespace orvane
