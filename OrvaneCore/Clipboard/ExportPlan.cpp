/*
 * Decides whether an image is converted for its destination, and to what size and format, and
 * hashes the resulting plan.
 */
#include "OrvaneCore/Clipboard/ExportPlan.h"

#include "OrvaneCore/Support/HashCombine.h"

#include <algorithm>

namespace orvane {

std::string ExportPlan::fileExtension() const { return format.kind == Format::Kind::png ? "png" : "jpg"; }

std::optional<ExportPlan> ExportPlan::conversionPlan(DropDestination destination, bool keepOriginal, int64_t byteCount,
                                                     std::optional<std::pair<double, double>> pixelSize) {
    if (keepOriginal || destination == DropDestination::design || destination == DropDestination::original)
        return std::nullopt;
    // An unknown size counts as 0, so no cap is set and the byte estimate below stays unscaled.
    const double longest = pixelSize ? std::max(pixelSize->first, pixelSize->second) : 0;
    ExportPlan plan;
    plan.stripsMetadata = true;
    if (destination == DropDestination::assistant) {
        plan.format = Format::png();
        if (longest > assistantMaxPixelSize) plan.maxPixelSize = assistantMaxPixelSize;
        return plan;
    }
    double scale = 1;
    if (longest > chatMaxPixelSize) {
        plan.maxPixelSize = chatMaxPixelSize;
        scale = static_cast<double>(chatMaxPixelSize) / longest;
    }
    // Bytes are assumed to shrink with the pixel area, hence the squared scale. An image 4800 wide
    // and 3000 high has scale 0.5: 5,000,000 bytes become 1,250,000 and stay PNG, while 8,000,000
    // become 2,000,000 and go to JPEG.
    const double estimate = static_cast<double>(byteCount) * scale * scale;
    plan.format = estimate <= static_cast<double>(chatByteBudget) ? Format::png() : Format::jpeg(0.9);
    return plan;
}

} // namespace orvane

std::size_t std::hash<orvane::ExportPlan>::operator()(const orvane::ExportPlan& p) const noexcept {
    using namespace orvane;
    std::size_t seed = 0;
    hashCombine(seed, p.format.kind);
    // Equality ignores quality for PNG, so it must stay out of the hash there, or equal plans
    // could hash differently.
    if (p.format.kind == ExportPlan::Format::Kind::jpeg) hashCombine(seed, p.format.quality);
    hashCombine(seed, p.maxPixelSize.has_value());
    if (p.maxPixelSize) hashCombine(seed, *p.maxPixelSize);
    hashCombine(seed, p.stripsMetadata);
    for (const auto& r : p.redactions) hashCombine(seed, r);
    return seed;
}
