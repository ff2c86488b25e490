#pragma once
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Photos/PhotoLink.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace orvane {

// Which library assets may leave the Photos library because their lanterns were put out.
struct PhotosTidy {
    // Screenshot and screen-recording links still in the library, whose lantern is in the
    // basket and whose asset the caller offers; earliest asset first.
    static std::vector<std::string> assetsToRemove(const std::vector<PhotoLink>& links,
                                                   const std::vector<Lantern>& lanterns,
                                                   const std::unordered_set<std::string>& offered);
};

} // namespace orvane
