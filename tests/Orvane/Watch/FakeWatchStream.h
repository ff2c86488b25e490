#pragma once
#include "Orvane/Watch/WatchSession.h"

#include <memory>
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
    // Outlives the stream, which its session destroys once stopped.
    std::shared_ptr<int> stops = std::make_shared<int>(0);

    void start(const WatchSession::Region&, double interval) override {
        if (refuses) throw std::runtime_error("no display");
        running = true;
        intervals.push_back(interval);
    }
    void setFrameInterval(double interval) override { intervals.push_back(interval); }
    void stop() override {
        running = false;
        ++*stops;
    }
};

} // namespace orvane::testing
