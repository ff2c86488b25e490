#pragma once
// ICU's time zone for a zone id. Pulls in ICU: include it only from .cpp files.
#include <unicode/timezone.h>

#include <memory>
#include <string_view>

namespace orvane {

// The zone of that IANA id; none for an id ICU does not know, which ICU itself would quietly
// read as GMT and so shift every day boundary.
std::unique_ptr<icu::TimeZone> knownTimeZone(std::string_view id);

} // namespace orvane
