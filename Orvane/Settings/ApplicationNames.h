#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace orvane {

class DesktopEntries;

// Other applications are stored and compared by their desktop-entry id (where a Mac stores a
// bundle identifier); their names are only derived for display, never stored. Main thread only.

// The password managers and messengers named when they are not installed, by the identifiers
// lists written on a Mac use and by those of their Linux builds. Made once, never changed.
const std::map<std::string, std::string>& knownPasswordManagers();

// The name a person knows an application by: the installed entry's Name in the messages locale
// (less every ".app"), else the name in `knownPasswordManagers`, else the id itself. Never fails.
std::string appDisplayName(const std::string& id);
// The same over these entries.
std::string appDisplayName(const std::string& id, const DesktopEntries& entries);

// An application as a list shows it: its name as above, the icon its entry names (a theme icon's
// name or a file's path; empty when it names none) and whether it is installed here at all.
struct AppPresentation {
    std::string name;
    std::string icon;
    bool installed = false;
};
AppPresentation appPresentation(const std::string& id);
AppPresentation appPresentation(const std::string& id, const DesktopEntries& entries);

// One application of a stored list as the list shows it, with every id of the list it stands for.
struct ListedApplication {
    AppPresentation shown;
    std::vector<std::string> ids;
};
// The applications of a stored list, each once, in the order of its first id: the ids that bear the
// same name are one application (a distribution package and a Flatpak of it), shown installed when
// any of them is. An id that names only a Mac's build of an application, and no entry here, is kept
// in the list but not shown: nothing on this computer can ever be it.
std::vector<ListedApplication> listedApplications(const std::vector<std::string>& ids);
std::vector<ListedApplication> listedApplications(const std::vector<std::string>& ids, const DesktopEntries& entries);

// The id of an application entry file (Type=Application) chosen by the user: its id among the
// application folders, else its file name. Only its group is read; nothing in it is ever run.
// None for a file that is no application entry.
std::optional<std::string> applicationID(const std::string& file, const DesktopEntries& entries);

// Lets the user pick an application's desktop entry in a modal file dialog that starts in the
// system's application folder and offers only such files (no folders); the chosen application's
// id, or none when cancelled or when the file is no application entry.
std::optional<std::string> chooseApplication(QWidget* parent = nullptr);

} // namespace orvane
