#include "OrvaneCore/Clipboard/DropDestination.h"

#include <unordered_set>

namespace orvane {

DropDestination dropDestination(const std::optional<std::string>& appIdentifier) {
    static const std::unordered_set<std::string> chatApps{
        "com.tinyspeck.slackmacgap", "com.hnc.Discord", "ru.keepcoder.Telegram", "org.telegram.desktop",
        "com.apple.MobileSMS", "com.vng.zalo", "com.microsoft.teams", "com.microsoft.teams2", "com.apple.mail",
        "com.microsoft.Outlook", "net.whatsapp.WhatsApp", "desktop.WhatsApp", "com.facebook.archon",
        "org.whispersystems.signal-desktop", "com.readdle.smartemail-Mac", "com.skype.skype", "com.electron.lark"};
    static const std::unordered_set<std::string> assistantApps{"com.anthropic.claudefordesktop", "com.openai.chat"};
    static const std::unordered_set<std::string> designApps{
        "com.figma.Desktop", "com.bohemiancoding.sketch3", "com.pixelmatorteam.pixelmator.x",
        "com.seriflabs.affinitydesigner2", "com.seriflabs.affinityphoto2", "com.adobe.Photoshop",
        "com.adobe.illustrator"};
    if (!appIdentifier) return DropDestination::original;
    if (chatApps.contains(*appIdentifier)) return DropDestination::chat;
    if (assistantApps.contains(*appIdentifier)) return DropDestination::assistant;
    if (designApps.contains(*appIdentifier)) return DropDestination::design;
    return DropDestination::original;
}

} // namespace orvane
