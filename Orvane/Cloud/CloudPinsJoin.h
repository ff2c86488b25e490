#pragma once
#include "cloud/Database/FolderCloudDatabase.h"

#include <string>
#include <vector>

namespace orvane {

// What asking to join the pinned lanterns already in the cloud folder came to. One person's
// computers keep one list of pins when they write as one user; this computer takes that user's
// name from the folder.
struct CloudPinsJoin {
    enum class Outcome {
        // This computer now writes as `user`, with `computers` other installations of theirs.
        joined,
        // It already wrote as the one user there, with `computers` others.
        alreadyJoined,
        // No other installation keeps pins in the folder yet.
        nobodyElse,
        // Several users keep pins there: the person picks theirs among `choices`.
        choose,
        // Its shared strips go by its own user's name, which joining would leave behind.
        sharesStrips,
        // No cloud folder is set, or it cannot be read now.
        noFolder,
    };
    Outcome outcome = Outcome::noFolder;
    std::string user;
    std::size_t computers = 0;
    std::vector<FolderCloudDatabase::FolderUser> choices;

    // The decision for this installation (`me`, writing from `device`) over the folder's users;
    // `chosen`, when given, is the user the person picked. Reads nothing.
    static CloudPinsJoin decide(const std::vector<FolderCloudDatabase::FolderUser>& users, const std::string& me,
                                const std::string& device, const std::optional<std::string>& chosen);
};

} // namespace orvane
