/*
 * Turns a SharedCapture into a cloud record and back. Writing leaves absent optional values out,
 * and reading puts a fallback in place of a missing name, kind or date, so a sparse record still
 * gives a usable capture.
 */
#include "cloud/Shared/SharedCaptureRecord.h"

namespace orvane {

CloudRecord SharedCaptureRecord::make(const SharedCapture& capture, const std::filesystem::path& file, const CloudZoneID& zone) {
    CloudRecord record;
    record.recordType = recordType;
    record.recordID = CloudRecordID{capture.recordName, zone};
    record.fields["file"] = CloudAsset{file};
    record.fields["name"] = capture.fileName;
    record.fields["kind"] = std::string(toRaw(capture.kind));
    record.fields["createdAt"] = capture.createdAt;
    if (capture.senderName) record.fields["sender"] = *capture.senderName;
    if (capture.deviceID) record.fields["device"] = *capture.deviceID;
    return record;
}

std::optional<SharedCapture> SharedCaptureRecord::read(const CloudRecord& record, Date now) {
    if (record.recordType != recordType) return std::nullopt;
    SharedCapture capture;
    capture.recordName = record.recordID.recordName;
    // Set before the kind is chosen, because the kind may be taken from this name: with neither
    // field present, "Capture.png" is what lanternKindOfFile gets.
    capture.fileName = record.text("name") ? *record.text("name") : "Capture.png";
    const std::optional<LanternKind> stored = record.text("kind") ? fromRaw<LanternKind>(*record.text("kind")) : std::nullopt;
    // A stored text that fromRaw cannot turn into a kind is handled like a missing one.
    capture.kind = stored ? *stored : lanternKindOfFile(capture.fileName).value_or(LanternKind::image);
    capture.createdAt = record.date("createdAt") ? *record.date("createdAt") : record.creationDate.value_or(now);
    if (const auto* sender = record.text("sender")) capture.senderName = *sender;
    capture.creator = record.creatorUserRecordName;
    if (const auto* device = record.text("device")) capture.deviceID = *device;
    return capture;
}

} // namespace orvane
