#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace orvane {

// An application the desktop knows by its entry, offered to take shared files.
struct DesktopApplication {
    std::string id; // the desktop-entry id, "org.gnome.eog.desktop"
    std::string name;

    friend bool operator==(const DesktopApplication&, const DesktopApplication&) = default;
};

// The applications whose desktop entries open files of these types, through GIO's registry of
// the entries; Orvane itself is never among them.
namespace ShareApplications {

// Those that open every one of the types, the default application of the first type first.
std::vector<DesktopApplication> forTypes(const std::vector<std::string>& mimeTypes);

} // namespace ShareApplications
} // namespace orvane
