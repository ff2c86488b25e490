/*
 * Turns stored application ids into what a list can show. The overloads that take only ids pass
 * the shared environment entries to the ones that do the work. A name comes from the installed
 * entry first, then from the built-in table, then from the id itself; presentation adds the icon
 * and the installed flag, and the list function folds ids of one application into a single row.
 * Choosing goes the other way, from a picked file back to an id, over entries read when the dialog
 * is opened.
 */
#include "Orvane/Settings/ApplicationNames.h"

#include "OrvaneCore/Support/KnownApplications.h"
#include "OrvaneSystem/Desktop/DesktopEntries.h"

#include <QFileDialog>

#include <algorithm>
#include <filesystem>

namespace orvane {

namespace {

// What the dialog opens at: the first system application folder there is (they follow the user's
// own, which holds few entries), else the user's.
QString startFolder(const DesktopEntries& entries) {
    const auto& folders = entries.folders();
    // Starts at 1 because index 0 is the user's own folder, which serves only as the fallback
    // below.
    for (std::size_t i = 1; i < folders.size(); ++i)
        if (std::filesystem::is_directory(folders[i])) return QString::fromStdString(folders[i].string());
    return folders.empty() ? QString() : QString::fromStdString(folders.front().string());
}

} // namespace

const std::map<std::string, std::string>& knownPasswordManagers() {
    // Ids that share a value here fold into one row in listedApplications, so the spelling must
    // match exactly: "1password" and "com.1password.1password" share "1Password", while "1Password
    // 7" stays a row of its own.
    static const std::map<std::string, std::string> table{
        {"com.1password.1password", "1Password"},  {"com.agilebits.onepassword7", "1Password 7"},
        {"com.apple.keychainaccess", "Keychain Access"}, {"com.apple.Passwords", "Passwords"},
        {"com.bitwarden.desktop", "Bitwarden"},     {"org.keepassxc.keepassxc", "KeePassXC"},
        // The Linux builds the default private list names.
        {"1password", "1Password"}, {"bitwarden", "Bitwarden"}, {"org.keepassxc.KeePassXC", "KeePassXC"},
        {"keepassxc", "KeePassXC"}, {"org.gnome.World.Secrets", "Secrets"},
        {"org.gnome.seahorse.Application", "Passwords and Keys"}, {"seahorse", "Passwords and Keys"},
        {"org.kde.kwalletmanager5", "KWalletManager"}, {"org.kde.kwalletmanager", "KWalletManager"},
        {"signal-desktop", "Signal"}, {"org.signal.Signal", "Signal"},
        {"com.github.eneshecan.WhatsAppForLinux", "WhatsApp for Linux"}, {"com.rtosta.zapzap", "ZapZap"},
    };
    return table;
}

namespace {

// One reading of the application folders for the whole run, read again only after they changed.
const DesktopEntries& environmentEntries() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const DesktopEntries entries = DesktopEntries::fromEnvironment();
    return entries;
}

} // namespace

std::string appDisplayName(const std::string& id) { return appDisplayName(id, environmentEntries()); }

AppPresentation appPresentation(const std::string& id) { return appPresentation(id, environmentEntries()); }

AppPresentation appPresentation(const std::string& id, const DesktopEntries& entries) {
    AppPresentation shown{appDisplayName(id, entries), {}, false};
    // Without an entry the name still stands, from the table or the id, while the icon stays empty
    // and installed stays false.
    if (const auto entry = entries.entry(id)) {
        shown.installed = true;
        if (const auto icon = entry->keys.find("Icon"); icon != entry->keys.end()) shown.icon = icon->second;
    }
    return shown;
}

namespace {

// Whether the table knows the id only as a Mac's bundle identifier.
bool isOnlyAMacID(const std::string& id) {
    bool mac = false;
    for (const auto& application : KnownApplications::all()) {
        // A Linux match settles it at once, even when an earlier application already matched as a
        // Mac's. An id found in neither list gives false, so unknown ids stay in the list.
        if (std::find(application.linuxIDs.begin(), application.linuxIDs.end(), id) != application.linuxIDs.end())
            return false;
        mac = mac || std::find(application.macOSIDs.begin(), application.macOSIDs.end(), id) != application.macOSIDs.end();
    }
    return mac;
}

} // namespace

std::vector<ListedApplication> listedApplications(const std::vector<std::string>& ids) {
    return listedApplications(ids, environmentEntries());
}

std::vector<ListedApplication> listedApplications(const std::vector<std::string>& ids, const DesktopEntries& entries) {
    std::vector<ListedApplication> listed;
    // Builds of one application are told by the table's name for them, which an installed entry's
    // own name ("KeePassXC Beta") may not be.
    std::vector<std::string> keys;
    // `keys` and `listed` grow together, so a position found in one is the position in the other.
    const auto& known = knownPasswordManagers();
    for (const std::string& id : ids) {
        const AppPresentation shown = appPresentation(id, entries);
        // Skips before anything is pushed, which keeps the two vectors in step. An installed entry
        // is shown whatever the table says.
        if (!shown.installed && isOnlyAMacID(id)) continue;
        const auto name = known.find(id);
        // With "signal-desktop" and "org.signal.Signal" both keys are "Signal", so the second
        // joins the first's row. An id outside the table is keyed by its displayed name and can
        // join a row that way.
        const std::string key = name == known.end() ? shown.name : name->second;
        const auto at = std::find(keys.begin(), keys.end(), key);
        if (at == keys.end()) {
            keys.push_back(key);
            listed.push_back({shown, {id}});
            continue;
        }
        const auto same = listed.begin() + (at - keys.begin());
        // An id stored twice is kept once in its row.
        if (std::find(same->ids.begin(), same->ids.end(), id) == same->ids.end()) same->ids.push_back(id);
        // The first installed build replaces a presentation that was not installed; later
        // installed builds leave it alone, and the row keeps its place.
        if (shown.installed && !same->shown.installed) same->shown = shown;
    }
    return listed;
}

std::string appDisplayName(const std::string& id, const DesktopEntries& entries) {
    if (const auto entry = entries.entry(id)) {
        std::string name = DesktopEntries::displayName(*entry, DesktopEntries::messagesLocale());
        // Searches on from the place of each removal, so "Notes.app" becomes "Notes".
        for (auto at = name.find(".app"); at != std::string::npos; at = name.find(".app", at)) name.erase(at, 4);
        return name;
    }
    const auto& known = knownPasswordManagers();
    if (const auto found = known.find(id); found != known.end()) return found->second;
    return id;
}

std::optional<std::string> applicationID(const std::string& file, const DesktopEntries& entries) {
    const auto entry = entries.entryAt(file);
    if (!entry) return std::nullopt;
    const auto type = entry->keys.find("Type");
    // The comparison is exact, and an entry without a Type key is refused like one of another
    // type.
    if (type == entry->keys.end() || type->second != "Application") return std::nullopt;
    return entry->id;
}

std::optional<std::string> chooseApplication(QWidget* parent) {
    // Read anew for each dialog, and used both for the starting folder and for finding the chosen
    // file's id, so the two agree.
    const DesktopEntries entries = DesktopEntries::fromEnvironment();
    QFileDialog dialog(parent, QString(), startFolder(entries));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QFileDialog::tr("Applications (*.desktop)"));
    // exec blocks until the dialog closes; the selection is looked at only after it was accepted.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return applicationID(dialog.selectedFiles().front().toStdString(), entries);
}

} // namespace orvane
