#pragma once
#include "cloud/Database/FolderCloudDatabase.h"

#include <filesystem>
#include <string>

class QSettings;

namespace orvane {

class AppSettings;

// Who this installation is in the cloud folder.
struct CloudIdentity {
    // The stored keys of the two ids, which joining another computer's list rewrites.
    static constexpr char userKey[] = "premium.cloud.userID";
    static constexpr char deviceKey[] = "premium.cloud.deviceID";

    // The user's owner name, made once under `userKey` (the user copies it to their other machines),
    // this installation's own id under `deviceKey`, the name of the account, from its full name, and
    // the keys of its shared strips in `keys`.
    static FolderCloudDatabase::Identity load(QSettings& defaults, const std::filesystem::path& keys);
    // Where the installation keeps those keys: the data folder's "Cloud Keys".
    static std::filesystem::path keysFolder(const std::filesystem::path& support) { return support / "Cloud Keys"; }
    // The account's full name: the first field of its user entry, else its login name.
    static std::string accountName();
    // The folder the setting names, "~/" taken as the home folder; empty when none is set, and for a
    // relative path, which would depend on where the program was started.
    static std::filesystem::path folder(const std::string& setting, const std::filesystem::path& home);
};

} // namespace orvane
