/*
 * Keeps one InboxBackup as text in a single file, where the file's absence is itself the answer
 * "no backup". Encoding and decoding are left to InboxBackup, so this code decides only how the
 * file is read, replaced, deleted or renamed.
 */
#include "OrvaneSystem/Inbox/JSONInboxBackupStorage.h"

#include "OrvaneSystem/Support/AtomicFile.h"

#include <fstream>
#include <sstream>

namespace orvane {

namespace fs = std::filesystem;

std::optional<InboxBackup> JSONInboxBackupStorage::load() {
    if (!fs::exists(fileURL_)) return std::nullopt;
    // Anything but a file in its place is a problem of the folder, not a damaged backup to set aside.
    if (!fs::is_regular_file(fileURL_))
        throw fs::filesystem_error("the screenshot settings backup is not a file", fileURL_, std::make_error_code(std::errc::is_a_directory));
    std::ifstream file(fileURL_, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // A file that could not be opened fails here. An empty one passes, because copying nothing
    // marks `text` as failed and not `file`, so the decoder gets to judge it.
    if (!file || file.bad())
        throw fs::filesystem_error("cannot read the screenshot settings backup", fileURL_, std::make_error_code(std::errc::io_error));
    return InboxBackup::decode(text.str());
}

void JSONInboxBackupStorage::save(const InboxBackup& backup) {
    fs::create_directories(fileURL_.parent_path());
    writeFileAtomically(fileURL_, backup.encoded());
}

void JSONInboxBackupStorage::remove() {
    std::error_code error;
    // `fs::remove` also returns false when there was nothing to remove, but then sets no error, so
    // removing twice is no failure.
    if (!fs::remove(fileURL_, error) && error) throw fs::filesystem_error("cannot remove the screenshot settings backup", fileURL_, error);
}

void JSONInboxBackupStorage::setAside() {
    if (!fs::exists(fileURL_)) return;
    fs::path aside = fileURL_;
    aside += ".damaged";
    fs::rename(fileURL_, aside);
}

} // namespace orvane
