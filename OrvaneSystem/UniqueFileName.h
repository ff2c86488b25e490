#pragma once
#include <filesystem>
#include <string>

namespace orvane {

// Free names for new files in a folder.
struct UniqueFileName {
    // The wanted name in the folder when nothing is there, else "base 2.ext", "base 3.ext", ...
    // ("a.tar.gz" gives "a.tar 2.gz"). Creates nothing; the caller must still create the file
    // exclusively, since another writer may take the name in between.
    static std::filesystem::path url(const std::string& name, const std::filesystem::path& folder);
};

} // namespace orvane
