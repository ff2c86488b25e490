#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The applications this system treats apart by default: password managers, whose copies are not
// recorded and whose captures are private; messengers, whose captures are private and which, with
// the other chat and mail applications, get a capture with its secrets covered; assistants, which
// get it covered too; design applications, which get the original; file managers, whose copied
// files are existing files. Each appears once, under every identifier it goes by: its macOS
// bundle identifiers, kept so that lists written on a Mac still match, and the desktop-entry ids
// of its Linux builds (distribution package, Flatpak, the vendor's own package), which is how
// this system names the front application.
namespace KnownApplications {

enum class Kind { passwordManager, messenger, chat, mail, assistant, design, fileManager };

struct Application {
    std::string_view name;
    Kind kind;
    std::vector<std::string_view> macOSIDs;
    std::vector<std::string_view> linuxIDs;
};

// The whole table, in a fixed order.
const std::vector<Application>& all();

// The identifiers of the applications of these kinds in table order: first every macOS
// identifier, then every Linux one.
std::vector<std::string> identifiers(const std::vector<Kind>& kinds);

// The desktop-entry ids of the application that goes by this macOS identifier; empty when the
// table knows no Linux build of it.
std::vector<std::string> desktopEntryIDs(std::string_view macOSID);

} // namespace KnownApplications
} // namespace orvane
