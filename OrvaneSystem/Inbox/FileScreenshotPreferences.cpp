/*
 * Keeps a domain of preferences as one JSON object in a file, with two layers in memory: the cache
 * holds what was last read, and pending holds changes not yet written. Lookups see pending first,
 * so a change is visible here at once but reaches the file only through synchronize, which merges
 * it into a fresh read, writes and reloads. Changes still pending at destruction are lost.
 */
#include "OrvaneSystem/Inbox/FileScreenshotPreferences.h"

#include "OrvaneCore/Support/Json.h"
#include "OrvaneSystem/Inbox/ScreenshotToolMirror.h"
#include "OrvaneSystem/Support/AtomicFile.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace orvane {

namespace fs = std::filesystem;
using json::Json;

namespace {

// Null, arrays and objects give none, so they stay out of the cache; they still survive in the
// file, because synchronize edits the parsed JSON and not the cache.
std::optional<PreferenceValue> preferenceFromJson(const Json& value) {
    if (value.is_string()) return PreferenceValue::string(value.get<std::string>());
    if (value.is_boolean()) return PreferenceValue::boolean(value.get<bool>());
    if (value.is_number_integer() && !value.is_number_unsigned()) return PreferenceValue::integer(value.get<std::int64_t>());
    // Unsigned numbers also count as integers, so they are tested apart: 9223372036854775807 fits,
    // while one more falls through to none instead of wrapping negative.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::uint64_t(INT64_MAX))
        return PreferenceValue::integer(value.get<std::int64_t>());
    if (value.is_number_float()) return PreferenceValue::real(value.get<double>());
    return std::nullopt;
}

Json preferenceToJson(const PreferenceValue& value) {
    if (auto s = value.stringValue()) return *s;
    if (auto b = value.boolValue()) return *b;
    if (auto i = value.intValue()) return *i;
    // Reached only when the other three kinds are absent, so the value must hold a double.
    return *value.doubleValue();
}

enum class Content { missing, readable, damaged };

// The domain is an empty object unless the result is readable. A file that exists but cannot be
// opened counts as damaged, not missing, so a later write moves it aside.
Content readDomain(const fs::path& file, Json& domain) {
    domain = Json::object();
    std::ifstream in(file, std::ios::binary);
    if (!in) return fs::exists(file) ? Content::damaged : Content::missing;
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = json::parse(text.str());
    if (!parsed || !parsed->is_object()) return Content::damaged;
    domain = std::move(*parsed);
    return Content::readable;
}

} // namespace

fs::path FileScreenshotPreferences::defaultFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG specification asks; without HOME either,
    // the base is /.config.
    fs::path base = config && *config == '/' ? fs::path(config) : fs::path(std::getenv("HOME") ? std::getenv("HOME") : "/") / ".config";
    return base / "Orvane" / "Domains";
}

FileScreenshotPreferences::FileScreenshotPreferences(std::string domainName, fs::path folder,
                                                     std::shared_ptr<ScreenshotToolMirror> mirror)
    : domainName_(std::move(domainName)), folder_(std::move(folder)), mirror_(std::move(mirror)) {
    reload();
}

FileScreenshotPreferences::~FileScreenshotPreferences() = default;

std::unique_ptr<FileScreenshotPreferences> FileScreenshotPreferences::standard(std::vector<fs::path> ownFolders) {
    fs::path folder = defaultFolder();
    return std::make_unique<FileScreenshotPreferences>(defaultDomainName, folder,
                                                       ScreenshotToolMirror::standard(folder, std::move(ownFolders)));
}

// After a missing or damaged file the cache is empty; pending changes are left alone.
void FileScreenshotPreferences::reload() {
    Json domain;
    readDomain(fileURL(), domain);
    cache_.clear();
    for (const auto& [key, value] : domain.items())
        if (auto converted = preferenceFromJson(value)) cache_.emplace(key, *converted);
}

std::optional<PreferenceValue> FileScreenshotPreferences::value(std::string_view key) const {
    // A pending entry holding none is a removal, and it is returned as such so that the cached
    // value does not show through.
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    return std::nullopt;
}

void FileScreenshotPreferences::set(const std::optional<PreferenceValue>& value, std::string_view key) {
    pending_.insert_or_assign(std::string(key), value);
}

void FileScreenshotPreferences::synchronize() {
    if (!pending_.empty()) {
        Json domain;
        fs::path file = fileURL();
        // Read again rather than built from the cache, so keys that others changed since the last
        // reload are kept.
        Content content = readDomain(file, domain);
        // For example, a file with a = 1 and b = 2, and pending b = none and c = 3, becomes a = 1
        // and c = 3.
        for (const auto& [key, value] : pending_) {
            if (value) domain[key] = preferenceToJson(*value);
            else domain.erase(key);
        }
        std::error_code error;
        fs::create_directories(folder_, error);
        try {
            // A damaged file is kept beside the new one rather than silently overwritten.
            if (content == Content::damaged) fs::rename(file, fs::path(file) += ".damaged");
            // The mirror follows only once this write has returned without throwing, and gets none
            // when the location was removed.
            writeFileAtomically(file, domain.dump(2) + "\n");
            if (auto location = pending_.find("location"); mirror_ && location != pending_.end())
                mirror_->follow(location->second);
        } catch (const std::exception&) {
            // The port reports no write errors; the cache below shows what is really stored.
        }
        // Cleared after a failed write too: those changes are dropped, not retried.
        pending_.clear();
    }
    // Runs with nothing pending as well, so synchronize also picks up changes made to the file
    // elsewhere.
    reload();
}

} // namespace orvane
