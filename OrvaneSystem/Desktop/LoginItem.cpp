/*
 * Keeps the "open at login" setting as a desktop file, with no state beside it: being enabled
 * means that the file is there and does not switch itself off. Enabling builds the text in memory,
 * writes a temporary file and renames it into place; disabling deletes the entry. The paths are
 * fixed at construction, so the object can be asked again at any time and answers from the disk.
 */
#include "OrvaneSystem/Desktop/LoginItem.h"

#include "OrvaneSystem/Desktop/DesktopEntries.h"

#include <QDesktopServices>
#include <QUrl>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace orvane {

namespace fs = std::filesystem;

LoginItem::LoginItem(fs::path autostartFolder, fs::path executable)
    : folder_(std::move(autostartFolder)), entry_(folder_ / "orvane.desktop"), executable_(std::move(executable)) {}

LoginItem LoginItem::forCurrentUser(fs::path executable) {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // An XDG_CONFIG_HOME that is set but empty counts as unset.
    fs::path config = configHome && *configHome ? fs::path(configHome) : fs::path(home ? home : "") / ".config";
    return LoginItem(config / "autostart", std::move(executable));
}

bool LoginItem::isEnabled() const {
    auto keys = DesktopEntries::readGroup(entry_);
    if (!keys) return false;
    // Either key can switch off an entry that exists, so the file's presence alone is not enough.
    // Only the exact texts "true" and "false" do so.
    return (*keys)["Hidden"] != "true" && (*keys)["X-GNOME-Autostart-enabled"] != "false";
}

std::string LoginItem::execValue(const fs::path& executable) {
    // Quoted as one argument (desktop-entry rules: \ " ` $ escaped inside the quotes,
    // % doubled), then escaped once more as a string value, so no character of the path
    // can split it or smuggle in another command.
    std::string quoted = "\"";
    for (char c : executable.string()) {
        // A line break would end the Exec line and let the rest of the path start another key, so
        // such paths are refused.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            throw std::invalid_argument("the application's path holds a control character");
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    // For /opt/a$b the first pass gives "/opt/a\$b" and this one "/opt/a\\$b", quotes included;
    // reading the entry undoes the two layers in turn.
    for (char c : quoted) {
        if (c == '\\') value += '\\';
        value += c;
    }
    return value;
}

void LoginItem::setEnabled(bool enabled) const {
    if (!enabled) {
        // Removing an entry that does not exist is no error, so disabling twice is fine.
        fs::remove(entry_);
        return;
    }
    // Built before the disk is touched, so a path that execValue refuses leaves any present entry
    // as it was.
    const std::string text = "[Desktop Entry]\nType=Application\nName=Orvane\nExec=" + execValue(executable_) +
                             "\nX-GNOME-Autostart-enabled=true\n";
    fs::create_directories(folder_);
    // Written beside the entry and renamed over it, so a failed write never leaves half an entry.
    const fs::path temporary = folder_ / ".orvane.desktop.new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        // Closed before the check, because buffered text may fail to reach the disk only then.
        file.close();
        if (!file)
            throw fs::filesystem_error("cannot write the autostart entry", temporary,
                                       std::make_error_code(std::errc::io_error));
    }
    try {
        fs::rename(temporary, entry_);
    } catch (...) {
        // A failed cleanup must not replace the rename's own error, which is thrown on.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

void LoginItem::openSettings() const {
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder_.string())));
}

bool LoginItem::isInApplicationsFolder(const fs::path& executable, const fs::path& home) {
    // Normalised as text, without following links: /opt/../tmp/app becomes /tmp/app and does not
    // pass as installed.
    const std::string path = executable.lexically_normal().string();
    const auto startsWith = [&](const std::string& prefix) { return path.rfind(prefix, 0) == 0; };
    if (startsWith("/usr/") || startsWith("/opt/")) return true;
    const std::string homeText = home.lexically_normal().string();
    if (homeText.empty() || homeText == "/") return false;
    // The slash keeps whole folder names apart, so a home of /home/ann does not match
    // /home/anna/.local/.
    const std::string base = homeText.back() == '/' ? homeText : homeText + "/";
    return startsWith(base + ".local/") || startsWith(base + "Applications/");
}

} // namespace orvane
