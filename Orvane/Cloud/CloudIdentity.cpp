#include "Orvane/Cloud/CloudIdentity.h"
#include "Orvane/Settings/SettingsFileWriter.h"

#include "OrvaneCore/Support/Uuid.h"

#include <QSettings>

#include <pwd.h>
#include <unistd.h>

namespace orvane {

namespace {

// An id kept under the key, made once. The device's names files, so it must be a UUID; the user's
// is taken as it was copied.
std::string storedID(QSettings& defaults, const char* key, bool anyText) {
    const std::string text = defaults.value(key).toString().toStdString();
    if (anyText && !text.empty()) return text;
    if (const auto stored = Uuid::parse(text)) return stored->text();
    const std::string made = Uuid::random().text();
    defaults.setValue(key, QString::fromStdString(made));
    SettingsFileWriter::sync(defaults);
    return made;
}

} // namespace

FolderCloudDatabase::Identity CloudIdentity::load(QSettings& defaults, const std::filesystem::path& keys) {
    return {storedID(defaults, userKey, true), storedID(defaults, deviceKey, false),
            accountName(), std::make_shared<CloudKeyring>(keys)};
}

std::string CloudIdentity::accountName() {
    const passwd* entry = ::getpwuid(::getuid());
    if (!entry) return {};
    const std::string gecos = entry->pw_gecos ? entry->pw_gecos : "";
    const std::string full = gecos.substr(0, gecos.find(','));
    if (!full.empty()) return full;
    return entry->pw_name ? entry->pw_name : "";
}

std::filesystem::path CloudIdentity::folder(const std::string& setting, const std::filesystem::path& home) {
    if (setting.empty()) return {};
    const bool inHome = setting == "~" || setting.starts_with("~/");
    // Never a folder relative to wherever the program was started.
    if (inHome && home.empty()) return {};
    if (setting == "~") return home;
    if (inHome) return home / setting.substr(2);
    if (std::filesystem::path(setting).is_relative()) return {};
    return std::filesystem::path(setting).lexically_normal();
}

} // namespace orvane
