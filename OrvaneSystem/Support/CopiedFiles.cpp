/*
 * Gives a stored file a second name that can be handed out, and clears such names later.
 * readableLink makes a fresh folder, links or copies the file into it, and turns a failure into a
 * log notice and an empty result. clear removes whole holder folders, so a link goes together with
 * the folder made for it.
 */
#include "OrvaneSystem/Support/CopiedFiles.h"
#include "OrvaneCore/Support/OwnerOnly.h"

#include "OrvaneCore/Support/Uuid.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <cerrno>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace orvane {

namespace {

void makePrivateFolder(const fs::path& folder) {
    OwnerOnly::makeFolders(folder.parent_path());
    // mkdir fails on a folder that exists, so a holder is never shared with an earlier link.
    if (::mkdir(folder.c_str(), 0700) != 0) throw fs::filesystem_error("mkdir", folder, std::error_code(errno, std::generic_category()));
}

void link(const fs::path& file, const fs::path& target) {
    std::error_code error;
    fs::create_hard_link(file, target, error);
    // Another file system cannot hold a hard link to the file: a copy serves as well.
    if (error == std::errc::cross_device_link) fs::copy_file(file, target, error);
    // This is the link's error or, after the fallback, the copy's own, which a successful copy
    // clears.
    if (error) throw fs::filesystem_error("link", file, target, error);
}

} // namespace

std::optional<fs::path> CopiedFiles::readableLink(const fs::path& file, const fs::path& folder) {
    const fs::path holder = folder / Uuid::random().text();
    try {
        makePrivateFolder(holder);
        const fs::path target = holder / file.filename();
        link(file, target);
        return target;
    } catch (const std::exception& error) {
        logNotice(std::string("No link for a copied or shared file: ") + error.what());
        std::error_code ignored;
        fs::remove_all(holder, ignored);
        return std::nullopt;
    }
}

void CopiedFiles::clear(const std::optional<fs::path>& keep) const {
    // The kept path is a link, so its parent is what the loop meets: keeping dir/U1/a.png spares
    // dir/U1.
    const auto kept = keep ? std::optional(keep->parent_path().lexically_normal()) : std::nullopt;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory_, error)) {
        if (kept && entry.path().lexically_normal() == *kept) continue;
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
}

} // namespace orvane
