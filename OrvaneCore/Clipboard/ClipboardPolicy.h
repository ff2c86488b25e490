#pragma once
#include "OrvaneCore/Support/Date.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orvane {

// Which clipboard changes the application records: none while the history is paused, none from an
// excluded application, none that the copying application marked as concealed, transient or generated.
// Also which copied files count as fresh captures.
namespace ClipboardPolicy {

// Clipboard formats whose presence marks a copy as not to be recorded.
const std::set<std::string>& markerTypes();
// Password managers, by their macOS and Linux identifiers (KnownApplications): the default of the
// excluded applications.
const std::set<std::string>& defaultExcludedApps();
// File managers, likewise: files copied from these are existing files, never fresh captures.
const std::set<std::string>& fileManagerApps();
// How old, in seconds, a copied file may be and still count as fresh; it may also be up to 5 s ahead.
inline constexpr double freshCopyWindow = 30;

bool shouldIgnore(const std::vector<std::string>& types, const std::optional<std::string>& sourceApp,
                  const std::set<std::string>& excludedApps, const std::optional<Date>& pausedUntil, Date now);

bool isFreshCopiedFile(const std::optional<Date>& creationDate, const std::optional<std::string>& sourceApp, Date now);

} // namespace ClipboardPolicy
} // namespace orvane
