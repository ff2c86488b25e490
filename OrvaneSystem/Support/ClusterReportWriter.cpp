/*
 * Fills a new report folder with copies of the entries' files and then the markdown, and removes
 * the folder again if any of that fails.
 */
#include "OrvaneSystem/Support/ClusterReportWriter.h"

#include "OrvaneSystem/Support/AtomicFile.h"

namespace fs = std::filesystem;

namespace orvane {

namespace {

void writeInto(const std::vector<ReportEntry>& entries, const std::string& markdown, const fs::path& folder) {
    // Copies are numbered from 1, so entries[0] is named with number 1.
    for (std::size_t i = 0; i < entries.size(); ++i)
        fs::copy_file(entries[i].lantern.fileURL, folder / ClusterReport::copyName(i + 1, entries[i].lantern));
    writeFileAtomically(folder / "report.md", markdown);
}

} // namespace

void ClusterReportWriter::write(const std::vector<ReportEntry>& entries, const std::string& markdown,
                                const fs::path& folder) {
    fs::create_directories(folder.parent_path());
    // Claimed exclusively: a folder another export just made is not written into.
    if (!fs::create_directory(folder))
        throw fs::filesystem_error("report folder exists", folder, std::make_error_code(std::errc::file_exists));
    // The try starts after the folder is claimed: a folder that was already there throws before it
    // and is not removed.
    try {
        writeInto(entries, markdown, folder);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        throw;
    }
}

} // namespace orvane
