#include "Orvane/Settings/ApplicationNames.h"

#include "OrvaneSystem/Desktop/DesktopEntries.h"

#include <QFileDialog>

#include <filesystem>

namespace orvane {

namespace {

// What the dialog opens at: the first system application folder there is (they follow the user's
// own, which holds few entries), else the user's.
QString startFolder(const DesktopEntries& entries) {
    const auto& folders = entries.folders();
    for (std::size_t i = 1; i < folders.size(); ++i)
        if (std::filesystem::is_directory(folders[i])) return QString::fromStdString(folders[i].string());
    return folders.empty() ? QString() : QString::fromStdString(folders.front().string());
}

} // namespace

const std::map<std::string, std::string>& knownPasswordManagers() {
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
    static const DesktopEntries entries = DesktopEntries::fromEnvironment();
    return entries;
}

} // namespace

std::string appDisplayName(const std::string& id) { return appDisplayName(id, environmentEntries()); }

AppPresentation appPresentation(const std::string& id) { return appPresentation(id, environmentEntries()); }

AppPresentation appPresentation(const std::string& id, const DesktopEntries& entries) {
    AppPresentation shown{appDisplayName(id, entries), {}, false};
    if (const auto entry = entries.entry(id)) {
        shown.installed = true;
        if (const auto icon = entry->keys.find("Icon"); icon != entry->keys.end()) shown.icon = icon->second;
    }
    return shown;
}

std::string appDisplayName(const std::string& id, const DesktopEntries& entries) {
    if (const auto entry = entries.entry(id)) {
        std::string name = DesktopEntries::displayName(*entry, DesktopEntries::messagesLocale());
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
    if (type == entry->keys.end() || type->second != "Application") return std::nullopt;
    return entry->id;
}

std::optional<std::string> chooseApplication(QWidget* parent) {
    const DesktopEntries entries = DesktopEntries::fromEnvironment();
    QFileDialog dialog(parent, QString(), startFolder(entries));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QFileDialog::tr("Applications (*.desktop)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return applicationID(dialog.selectedFiles().front().toStdString(), entries);
}

} // namespace orvane
