#pragma once
#include "cloud/Database/CloudRecord.h"
#include "OrvaneCore/Shared/SharedCapture.h"

#include <filesystem>
#include <optional>

namespace orvane {

// A capture on a shared strip as a "SharedCapture" record: "file" (the asset), "name", "kind",
// "createdAt", and "sender" and "device" when known. The creator is the cloud's, never a field.
struct SharedCaptureRecord {
    static constexpr const char* recordType = "SharedCapture";

    static CloudRecord make(const SharedCapture& capture, const std::filesystem::path& file, const CloudZoneID& zone);
    // None for a record of another type. A missing name reads "Capture.png"; a missing kind the
    // kind of the name's extension, else image; a missing date the record's creation, else `now`.
    static std::optional<SharedCapture> read(const CloudRecord& record, Date now);
};

} // namespace orvane
