/*
 * Stands in for the flying animation in hub tests. A flight runs start, landing and done inside
 * the one call, so it is over when fly returns.
 */
#pragma once
#include "LayerKit/Animation/BasicAnimation.h"
#include "Orvane/Hub/FlyIn.h"

#include <vector>

namespace orvane::testing {

// A fly-in that draws nothing: it notes each mark and flight and lands it at once.
class FakeFlyIn final : public FlyIn {
public:
    int inFlight() const override { return busy; }
    bool canFly(QScreen&) override { return clear; }
    void fly(const Flight& flight, const StripMetrics&, bool, QScreen&, std::function<void()> onStart, Landing onLand,
             std::function<void()> done) override {
        flights.push_back(flight);
        if (onStart) onStart();
        // Lives on the stack: onLand may use the pointer during the call but must not keep it.
        const layerkit::BasicAnimation settle(layerkit::KeyPath("opacity"), 0.0, 1.0, 0.45);
        if (onLand) onLand(&settle);
        if (done) done();
    }
    void markOrigin(const CaptureOrigin& origin, QScreen&, std::function<void()> done) override {
        marks.push_back(origin);
        if (done) done();
    }

    // Set by the test; fly leaves it alone.
    int busy = 0;
    bool clear = true;
    std::vector<Flight> flights;
    std::vector<CaptureOrigin> marks;
};

} // namespace orvane::testing
