#pragma once
#include "OrvaneCore/Support/Date.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace orvane {

// One fetched pinned-lantern or incoming-capture record.
struct CloudItem {
    std::string id;
    std::string name;
    Date createdAt;
    // The local copy of the record's file; none when it has no usable one.
    std::optional<std::filesystem::path> fileURL;
    friend bool operator==(const CloudItem&, const CloudItem&) = default;
};

// The record types of the private database's default zone.
struct CloudRecordType {
    static constexpr const char* pinnedLantern = "PinnedLantern";
    static constexpr const char* incomingCapture = "IncomingCapture";
};

} // namespace orvane

template <> struct std::hash<orvane::CloudItem> {
    std::size_t operator()(const orvane::CloudItem& item) const noexcept;
};
