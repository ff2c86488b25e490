#pragma once
#include "OrvaneCore/Support/Date.h"

#include <filesystem>
#include <optional>

namespace orvane {

// Since when the folder sources of the next start look back for captures, as a quit leaves it:
// a burst that ended just before the quit had files no scan had reported yet, and without this
// a start after a clean quit takes only what comes after it. The moment is kept in a file of its
// own until a later quit finds nothing left unreported, so a kill after the next start still finds
// it too.
class IntakeLookBack {
public:
    // An empty `file` keeps nothing.
    explicit IntakeLookBack(std::filesystem::path file) : file_(std::move(file)) {}

    // What the last quit wrote down; none when it left nothing unreported.
    std::optional<Date> load() const;
    // Writes the moment down, or removes the file for none; false when that could not be done
    // (a full disk): the next start must then look back as after a crash.
    bool keep(std::optional<Date> since) const;

private:
    std::filesystem::path file_;
};

} // namespace orvane
