#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace orvane {

// One person taking part in a share.
struct SharedParticipant {
    std::optional<std::string> userRecordName;
    std::optional<std::string> givenName;
    std::optional<std::string> familyName;
    std::optional<std::string> nickname;
    std::optional<std::string> email;
    bool isOwner = false;
    bool isCurrentUser = false;
    bool hasAccepted = false;

    // The name sent and shown as a sender: the nickname, else the given or the family name, blank
    // trimmed; else the address before its at sign.
    std::optional<std::string> shortName() const;
    // The name in a list of people: given and family name joined, else the short name.
    std::optional<std::string> displayName() const;

    friend bool operator==(const SharedParticipant&, const SharedParticipant&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::SharedParticipant> {
    std::size_t operator()(const orvane::SharedParticipant& participant) const noexcept;
};
