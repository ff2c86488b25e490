#pragma once
#include "Orvane/Hub/Feature.h"

#include <array>
#include <memory>

class QTimer;

namespace orvane {

// The holder of the hub's feature objects, one slot per feature, and of the timer that puts out
// lanterns when their expiry date passes. The hub makes one when it is made and keeps it for its
// life; each feature's subsystem installs its object in its slot, and a slot stays empty until
// then. The hooks reach the features only through it. Main thread only.
class PremiumState {
public:
    // In the order the objects are made.
    enum class Slot {
        river, ask, shield, data, actions, translate, watch, context, bugReport, voice, rules, pasteQueue, shared, brand
    };
    static constexpr std::size_t slotCount = 14;

    PremiumState();
    ~PremiumState();
    PremiumState(const PremiumState&) = delete;
    PremiumState& operator=(const PremiumState&) = delete;

    Feature* feature(Slot slot) const { return features_[index(slot)].get(); }
    // Replaces what the slot held.
    void install(Slot slot, std::unique_ptr<Feature> feature) { features_[index(slot)] = std::move(feature); }

    // The one scheduled expiry timer, or none.
    QTimer* expiryTimer() const { return expiryTimer_.get(); }
    void setExpiryTimer(std::unique_ptr<QTimer> timer);

private:
    static std::size_t index(Slot slot) { return static_cast<std::size_t>(slot); }

    std::unique_ptr<QTimer> expiryTimer_;
    std::array<std::unique_ptr<Feature>, slotCount> features_;
};

} // namespace orvane
