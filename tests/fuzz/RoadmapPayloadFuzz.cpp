// What the roadmap's server answers: decoded whole or not at all.
#include "OrvaneCore/Roadmap/RoadmapPayload.h"

#include <cstdint>
#include <string_view>

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RoadmapPayload::decode(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
