/*
 * Builds the message of a SharedStripError from its kind and an optional detail, while the kind
 * itself is kept for callers to compare.
 */
#include "cloud/Shared/SharedStripError.h"

namespace orvane {

namespace {

std::string describe(SharedStripError::Kind kind, const std::string& detail) {
    std::string text;
    switch (kind) {
    case SharedStripError::Kind::unavailable: text = "Shared strips are not available: no cloud folder is set."; break;
    case SharedStripError::Kind::noAccount: text = "The cloud folder cannot be used."; break;
    case SharedStripError::Kind::shareEnded: text = "The share has ended."; break;
    }
    // The detail follows after one space: shareEnded with "Ask again." reads "The share has ended.
    // Ask again."
    return detail.empty() ? text : text + " " + detail;
}

} // namespace

SharedStripError::SharedStripError(Kind kind, const std::string& detail)
    : std::runtime_error(describe(kind, detail)), kind_(kind) {}

} // namespace orvane
