/*
 * Asks ICU for the zone and gives null for its "unknown" zone, which createTimeZone returns where
 * it might have failed.
 */
#include "OrvaneCore/Support/IcuTimeZone.h"

#include <unicode/unistr.h>

namespace orvane {

std::unique_ptr<icu::TimeZone> knownTimeZone(std::string_view id) {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(
        icu::UnicodeString::fromUTF8(icu::StringPiece(id.data(), static_cast<int32_t>(id.size())))));
    if (!zone || *zone == icu::TimeZone::getUnknown()) return nullptr;
    return zone;
}

} // namespace orvane
