#include "OrvaneCore/Support/KnownApplications.h"

#include <algorithm>

namespace orvane::KnownApplications {

const std::vector<Application>& all() {
    using enum Kind;
    static const std::vector<Application> table{
        {"1Password", passwordManager, {"com.1password.1password", "com.agilebits.onepassword7"}, {"1password"}},
        {"Bitwarden", passwordManager, {"com.bitwarden.desktop"}, {"bitwarden", "com.bitwarden.desktop"}},
        {"KeePassXC", passwordManager, {"org.keepassxc.keepassxc"}, {"org.keepassxc.KeePassXC", "keepassxc"}},
        {"Passwords, on Linux GNOME Secrets", passwordManager, {"com.apple.Passwords"}, {"org.gnome.World.Secrets"}},
        {"Keychain Access, on Linux Passwords and Keys (Seahorse) and KWalletManager",
         passwordManager,
         {"com.apple.keychainaccess"},
         {"org.gnome.seahorse.Application", "seahorse", "org.kde.kwalletmanager5", "org.kde.kwalletmanager"}},
        {"Messages", messenger, {"com.apple.MobileSMS"}, {}},
        {"Signal", messenger, {"org.whispersystems.signal-desktop"}, {"signal-desktop", "org.signal.Signal"}},
        {"WhatsApp", messenger, {"net.whatsapp.WhatsApp", "desktop.WhatsApp"}, {}},
        {"Finder, on Linux the desktops' file managers",
         fileManager,
         {"com.apple.finder"},
         {"org.gnome.Nautilus", "org.kde.dolphin", "thunar", "Thunar", "nemo", "caja", "caja-browser", "pcmanfm",
          "pcmanfm-qt", "io.elementary.files"}},
        {"Path Finder", fileManager, {"com.cocoatech.PathFinder"}, {}},
        {"ForkLift, on Linux the two-pane file managers",
         fileManager,
         {"com.binarynights.ForkLift", "com.binarynights.ForkLift-3"},
         {"org.kde.krusader", "doublecmd"}},
        {"Commander One", fileManager, {"com.eltima.cmd1"}, {}},
    };
    return table;
}

std::vector<std::string> identifiers(const std::vector<Kind>& kinds) {
    std::vector<std::string> ids;
    auto add = [&](auto member) {
        for (const Application& app : all()) {
            if (std::find(kinds.begin(), kinds.end(), app.kind) == kinds.end()) continue;
            for (std::string_view id : app.*member)
                if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.emplace_back(id);
        }
    };
    add(&Application::macOSIDs);
    add(&Application::linuxIDs);
    return ids;
}

std::vector<std::string> desktopEntryIDs(std::string_view macOSID) {
    for (const Application& app : all())
        if (std::find(app.macOSIDs.begin(), app.macOSIDs.end(), macOSID) != app.macOSIDs.end())
            return {app.linuxIDs.begin(), app.linuxIDs.end()};
    return {};
}

} // namespace orvane::KnownApplications
