/*
 * Decides what counts as private, by content or by source application, and how long private
 * captures live. Text is cut into lines for the sensitive data detector, and the same set of kinds
 * both limits that search and judges the regions found. The default applications are worked out
 * once, on first use, and then shared by reference.
 */
#include "OrvaneCore/Privacy/PrivacyRules.h"

#include "OrvaneCore/Analysis/SensitiveDataDetector.h"
#include "OrvaneCore/Support/KnownApplications.h"

#include <algorithm>

namespace orvane::PrivacyRules {

const std::set<SensitiveKind>& privateKinds() {
    static const std::set<SensitiveKind> kinds{SensitiveKind::secret, SensitiveKind::token, SensitiveKind::cardNumber};
    return kinds;
}

bool hasPrivateContent(const std::vector<SensitiveRegion>& regions) {
    return std::any_of(regions.begin(), regions.end(),
                       [](const SensitiveRegion& region) { return privateKinds().contains(region.kind); });
}

bool hasPrivateText(std::string_view text) {
    std::vector<TextLine> lines;
    // The `<=` lets the text after the last break through as a line, even when empty: "a\n" gives
    // "a" and "", and an empty text gives one empty line. The loop ends because `start` then
    // becomes size + 1.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Takes off the carriage return that a CRLF line ending leaves behind.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back({std::string(line), Rect{}});
        start = end + 1;
    }
    return hasPrivateContent(SensitiveDataDetector::detect(lines, privateKinds()));
}

const std::vector<std::string>& defaultPrivateApps() {
    static const std::vector<std::string> apps = [] {
        static constexpr std::array<std::string_view, 10> given{
            "com.1password.1password", "com.agilebits.onepassword7", "com.bitwarden.desktop",
            "org.keepassxc.keepassxc", "com.apple.Passwords", "com.apple.keychainaccess", "com.apple.MobileSMS",
            "org.whispersystems.signal-desktop", "net.whatsapp.WhatsApp", "desktop.WhatsApp"};
        std::vector<std::string> ids;
        // Keeps the first place of an identifier, should several given ones lead to the same
        // desktop entry.
        const auto add = [&](const std::string& id) {
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        };
        for (std::string_view id : given) {
            const auto entries = KnownApplications::desktopEntryIDs(id);
            // An application with no Linux build here is left out: nothing on this computer
            // could ever be it, and its identifier would only stand in the list as a stray row.
            for (const auto& entry : entries) add(entry);
        }
        return ids;
    }();
    return apps;
}

// An unknown application is not private; identifiers must match exactly, including case.
bool isPrivateApp(const std::optional<std::string>& applicationID, const std::set<std::string>& privateApps) {
    return applicationID && privateApps.contains(*applicationID);
}

std::optional<double> lifetime(std::int64_t minutes) {
    if (minutes <= 0) return std::nullopt;
    // Converted before multiplying, so a huge minute count cannot overflow the integer; 90 minutes
    // give 5400 seconds.
    return static_cast<double>(minutes) * 60;
}

} // namespace orvane::PrivacyRules
