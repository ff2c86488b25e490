// A stored rule as the rules' table holds it (a JSON object per rule), which an older or newer
// version, or another hand, may have written: read whole or refused, and what is read written
// back.
#include "OrvaneCore/Rules/CaptureRuleJSON.h"
#include "OrvaneCore/Rules/RuleJSONError.h"

#include <cstdint>
#include <string_view>

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const CaptureRule rule = CaptureRuleJSON::read(std::string_view(reinterpret_cast<const char*>(data), size));
        CaptureRuleJSON::read(CaptureRuleJSON::write(rule));
    } catch (const RuleJSONError&) {
    }
    return 0;
}
