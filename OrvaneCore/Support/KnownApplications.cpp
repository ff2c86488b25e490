/*
 * Holds a fixed table of applications with their ids on macOS and Linux, and answers two questions
 * from it. identifiers() gathers the ids of whole kinds over both platforms; desktopEntryIDs()
 * goes from one macOS id to the Linux ids in the same row. The row is thus what ties the platforms
 * together, while the kind only groups. Both scan the table from the top and return copies, so row
 * order decides the order of results.
 */
#include "OrvaneCore/Support/KnownApplications.h"

#include <algorithm>

namespace orvane::KnownApplications {

// Built once, on the first call, even when several threads arrive together; the reference stays
// valid until the program exits.
const std::vector<Application>& all() {
    using enum Kind;
    // Each row gives a name, a kind, the macOS ids and the Linux ids, and an empty list means the
    // row offers none for that platform. A Linux id in a row without macOS ids still counts for
    // its kind but is nobody's counterpart: com.apple.mail leads to no Linux id, although other
    // mail rows have some. Ids are compared exactly, so spellings that differ only in case, such
    // as "thunar" and "Thunar", need an entry each.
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
        // WhatsApp has no Linux build of its own; these clients are how it is used here.
        {"WhatsApp, on Linux WhatsApp for Linux and ZapZap",
         messenger,
         {"net.whatsapp.WhatsApp", "desktop.WhatsApp"},
         {"com.github.eneshecan.WhatsAppForLinux", "com.rtosta.zapzap"}},
        {"Slack", chat, {"com.tinyspeck.slackmacgap"}, {"slack", "com.slack.Slack"}},
        {"Discord", chat, {"com.hnc.Discord"}, {"discord", "com.discordapp.Discord"}},
        {"Telegram", chat, {"ru.keepcoder.Telegram", "org.telegram.desktop"}, {"org.telegram.desktop", "telegramdesktop"}},
        {"Microsoft Teams, on Linux Teams for Linux",
         chat,
         {"com.microsoft.teams", "com.microsoft.teams2"},
         {"teams-for-linux", "com.github.IsmaelMartinez.teams_for_linux", "teams", "teams-insiders"}},
        {"Element", chat, {"im.riot.app"}, {"element-desktop", "im.riot.Riot"}},
        {"Zalo", chat, {"com.vng.zalo"}, {}},
        {"Skype", chat, {"com.skype.skype"}, {"skypeforlinux", "com.skype.Client"}},
        {"Messenger, on Linux Caprine", chat, {"com.facebook.archon"}, {"caprine", "com.sindresorhus.Caprine"}},
        {"Lark", chat, {"com.electron.lark"}, {}},
        {"Mattermost", chat, {"Mattermost.Desktop"}, {"mattermost-desktop", "com.mattermost.Desktop"}},
        {"Rocket.Chat", chat, {"chat.rocket"}, {"rocketchat-desktop", "chat.rocket.RocketChat"}},
        {"Zulip", chat, {"org.zulip.zulip-electron"}, {"zulip", "org.zulip.Zulip"}},
        {"Wire", chat, {"com.wearezeta.zclient.mac"}, {"wire-desktop", "com.wire.WireDesktop"}},
        {"Viber", chat, {"com.viber.osx"}, {"viber", "com.viber.Viber"}},
        {"The Linux desktops' chat clients",
         chat,
         {},
         {"org.gnome.Fractal", "org.kde.neochat", "im.dino.Dino", "org.gajim.Gajim", "pidgin", "im.pidgin.Pidgin",
          "org.gnome.Polari", "org.kde.konversation"}},
        {"Mail", mail, {"com.apple.mail"}, {}},
        {"Outlook", mail, {"com.microsoft.Outlook"}, {}},
        {"Spark", mail, {"com.readdle.smartemail-Mac"}, {}},
        {"Thunderbird", mail, {"org.mozilla.thunderbird"}, {"thunderbird", "org.mozilla.Thunderbird", "net.thunderbird.Thunderbird"}},
        {"Betterbird", mail, {}, {"betterbird", "eu.betterbird.Betterbird"}},
        {"Mailspring", mail, {}, {"Mailspring", "mailspring", "com.getmailspring.Mailspring"}},
        {"The Linux desktops' mail clients",
         mail,
         {},
         {"org.gnome.Evolution", "org.gnome.Geary", "org.kde.kmail2", "claws-mail", "org.claws_mail.Claws-Mail"}},
        {"Claude", assistant, {"com.anthropic.claudefordesktop"}, {"claude-desktop"}},
        {"ChatGPT", assistant, {"com.openai.chat"}, {}},
        {"The Linux desktops' assistants",
         assistant,
         {},
         {"com.jeffser.Alpaca", "io.gpt4all.gpt4all", "io.github.qwersyk.Newelle"}},
        {"Figma", design, {"com.figma.Desktop"}, {}},
        {"Sketch", design, {"com.bohemiancoding.sketch3"}, {}},
        {"Pixelmator Pro", design, {"com.pixelmatorteam.pixelmator.x"}, {}},
        {"Affinity Designer", design, {"com.seriflabs.affinitydesigner2"}, {}},
        {"Affinity Photo", design, {"com.seriflabs.affinityphoto2"}, {}},
        {"Photoshop", design, {"com.adobe.Photoshop"}, {}},
        {"Illustrator", design, {"com.adobe.illustrator"}, {}},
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

// Gives the macOS ids of the matching rows first, then the Linux ones, each part in table order
// whatever the order of the kinds. For fileManager alone that is five macOS ids followed by twelve
// Linux ones; an empty list of kinds gives no ids.
std::vector<std::string> identifiers(const std::vector<Kind>& kinds) {
    std::vector<std::string> ids;
    // Takes a pointer to member, so the same loop serves both id lists.
    auto add = [&](auto member) {
        for (const Application& app : all()) {
            if (std::find(kinds.begin(), kinds.end(), app.kind) == kinds.end()) continue;
            // Some rows carry the same id in both lists; it is kept once, at its macOS place.
            for (std::string_view id : app.*member)
                if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.emplace_back(id);
        }
    };
    add(&Application::macOSIDs);
    add(&Application::linuxIDs);
    return ids;
}

// The first row that lists the id decides, and its Linux ids come back in row order:
// com.apple.finder gives ten, from org.gnome.Nautilus to io.elementary.files. An empty result has
// two meanings the caller cannot tell apart: the id is not in the table, or its row has no Linux
// ids, as with com.apple.MobileSMS.
std::vector<std::string> desktopEntryIDs(std::string_view macOSID) {
    for (const Application& app : all())
        if (std::find(app.macOSIDs.begin(), app.macOSIDs.end(), macOSID) != app.macOSIDs.end())
            return {app.linuxIDs.begin(), app.linuxIDs.end()};
    return {};
}

} // namespace orvane::KnownApplications
