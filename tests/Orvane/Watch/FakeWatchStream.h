#pragma once
#include "Orvane/Watch/WatchSession.h"

#include <stdexcept>
#include <vector>

namespace orvane::testing {

// A region stream the test feeds and ends by hand.
struct FakeWatchStream final : WatchSession::Stream {
    RegionStream::FrameHandler onFrame;
    RegionStream::StopHandler onStop;
    std::vector<double> intervals;
    bool running = false;
    bool refuses = false;

    void start(const WatchSession::Region&, double interval) override {
        if (refuses) throw std::runtime_error("no display");
        running = true;
        intervals.push_back(interval);
    }
    void setFrameInterval(double interval) override { intervals.push_back(interval); }
    void stop() override { running = false; }
};

} // namespace orvane::testing
