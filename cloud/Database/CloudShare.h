#pragma once
#include "cloud/Database/CloudRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane {

// One person of a zone-wide share.
struct CloudShareParticipant {
    enum class Role { owner = 1, privateUser = 3 };
    enum class Acceptance { pending = 1, accepted = 2, removed = 3 };

    std::optional<std::string> userRecordName;
    std::optional<std::string> givenName;
    std::optional<std::string> familyName;
    std::optional<std::string> nickname;
    std::optional<std::string> email;
    Role role = Role::privateUser;
    Acceptance acceptance = Acceptance::pending;
    friend bool operator==(const CloudShareParticipant&, const CloudShareParticipant&) = default;
};

// What an invitation carries besides where to look, and what reading and writing a shared zone
// takes: the zone's key (whoever holds it reads the zone, nobody else does) and the installation
// that shares the zone with its public signing key (only it speaks for the owner). Bytes.
struct CloudShareAccess {
    std::string zoneKey;
    std::string ownerDevice;
    std::string ownerSigningKey;
    friend bool operator==(const CloudShareAccess&, const CloudShareAccess&) = default;
};

// The share of a whole zone.
struct CloudShare {
    // The record name every zone-wide share has.
    static constexpr const char* zoneWideShareName = "cloudkit.zoneshare";
    enum class Permission { none = 1, readOnly = 2, readWrite = 3 };

    CloudRecordID recordID;
    std::optional<std::string> title;
    Permission publicPermission = Permission::none;
    std::vector<CloudShareParticipant> participants;
    // The user record name of the participant who reads the share here, when known.
    std::optional<std::string> currentUserRecordName;
    // What an invitation to the share carries, for those who may hand one out.
    std::optional<CloudShareAccess> access;
    friend bool operator==(const CloudShare&, const CloudShare&) = default;
};

// What an invitation tells about the share it opens.
struct CloudShareMetadata {
    std::string containerIdentifier;
    CloudZoneID zoneID;
    std::optional<std::string> title;
    CloudShareParticipant::Role participantRole = CloudShareParticipant::Role::privateUser;
    // Who owns the share, as the cloud knows them; none until the cloud was asked.
    std::optional<CloudShareParticipant> ownerIdentity;
    // What the invitation carries to read the share; none in a link without it.
    std::optional<CloudShareAccess> access;
    friend bool operator==(const CloudShareMetadata&, const CloudShareMetadata&) = default;
};

} // namespace orvane
