#pragma once
#include "Orvane/Hub/Feature.h"
#include "OrvaneCore/Analysis/ImageInsights.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace orvane {

// The insights of analysed images, kept per lantern for the run, and the "Actions" section they
// give a lantern's menu. An entry goes when its lantern is analysed again. Main thread only.
class SmartActionsFeature final : public Feature {
public:
    struct Context {
        // The "Actions" section of the lantern's insights; nothing for a lantern without any.
        std::function<void(QMenu&, const Lantern&)> menuItems;
    };

    explicit SmartActionsFeature(Context context) : context_(std::move(context)) {}

    void addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>& chosen) override;

    std::unordered_map<LanternID, ImageInsights> insights;
    // Lanterns whose insights are being read off the main thread, each with the ticket of its
    // read: only the read still wanted may fill the cache.
    std::unordered_map<LanternID, std::uint64_t> loading;
    std::uint64_t lastTicket = 0;

private:
    Context context_;
};

} // namespace orvane
