/*
 * Makes the record of a capture for a shared strip, turns a downloaded one into an event to hang,
 * and hashes records. A capture made from a lantern passes through the full constructor.
 */
#include "OrvaneCore/Shared/SharedCapture.h"

#include "OrvaneCore/Support/HashCombine.h"

namespace orvane {

SharedCapture::SharedCapture(std::string recordName, std::string fileName, LanternKind kind, Date createdAt,
                             std::optional<std::string> senderName, std::optional<std::string> creator,
                             std::optional<std::string> deviceID)
    : recordName(std::move(recordName)), fileName(std::move(fileName)), kind(kind), createdAt(createdAt),
      senderName(std::move(senderName)), creator(std::move(creator)), deviceID(std::move(deviceID)) {}

// Only the last part of the lantern's path is taken, so the local folder does not go into the
// record. The creator stays empty.
SharedCapture::SharedCapture(const Lantern& lantern, std::optional<std::string> senderName,
                             std::optional<std::string> deviceID)
    : SharedCapture(lantern.id.description(), lantern.fileURL.filename().string(), lantern.kind, lantern.createdAt,
                    std::move(senderName), std::nullopt, std::move(deviceID)) {}

// The path is that of the local copy, supplied by the caller. Sender, creator and creation date
// are not carried into the event.
CaptureEvent SharedCapture::captureEvent(const std::filesystem::path& fileURL) const {
    return CaptureEvent{fileURL, LanternSource::sync, CaptureOrigin::unknown(), kind, std::nullopt};
}

} // namespace orvane

// Mixes in the same fields that the defaulted equality compares, so equal captures hash alike, as
// unordered containers require.
std::size_t std::hash<orvane::SharedCapture>::operator()(const orvane::SharedCapture& c) const noexcept {
    std::size_t seed = 0;
    orvane::hashCombine(seed, c.recordName);
    orvane::hashCombine(seed, c.fileName);
    orvane::hashCombine(seed, c.kind);
    orvane::hashCombine(seed, c.createdAt);
    orvane::hashCombine(seed, c.senderName);
    orvane::hashCombine(seed, c.creator);
    orvane::hashCombine(seed, c.deviceID);
    return seed;
}
