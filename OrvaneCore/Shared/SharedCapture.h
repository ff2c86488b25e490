#pragma once
#include "OrvaneCore/Model/CaptureEvent.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Model/LanternKind.h"
#include "OrvaneCore/Support/Date.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace orvane {

// One capture posted to a shared strip, as the other side of the share knows it.
struct SharedCapture {
    // Unique within the strip's zone; for a capture posted from here the lantern id's text.
    std::string recordName;
    std::string fileName;
    LanternKind kind = LanternKind::image;
    Date createdAt;
    // The name the poster sent along; the peer chooses it, so it is shown only when nothing better is known.
    std::optional<std::string> senderName;
    // The user who wrote the record, as the cloud stamps it; absent on a capture made here for posting.
    std::optional<std::string> creator;
    // The posting installation, so one's own posts are never pulled back.
    std::optional<std::string> deviceID;

    SharedCapture() = default;
    SharedCapture(std::string recordName, std::string fileName, LanternKind kind, Date createdAt,
                  std::optional<std::string> senderName, std::optional<std::string> creator,
                  std::optional<std::string> deviceID);
    // The capture to post for a lantern: named by the lantern id, so the ledger knows its own posts.
    SharedCapture(const Lantern& lantern, std::optional<std::string> senderName, std::optional<std::string> deviceID);

    // How a downloaded copy is hung: source sync, origin unknown, the capture's kind, no application.
    CaptureEvent captureEvent(const std::filesystem::path& fileURL) const;

    friend bool operator==(const SharedCapture&, const SharedCapture&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::SharedCapture> {
    std::size_t operator()(const orvane::SharedCapture& capture) const noexcept;
};
