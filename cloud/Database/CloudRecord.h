#pragma once
#include "OrvaneCore/Support/Date.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace orvane {

// A record zone: its name and the name of the user who owns it.
struct CloudZoneID {
    std::string zoneName;
    std::string ownerName;
    friend bool operator==(const CloudZoneID&, const CloudZoneID&) = default;
    friend auto operator<=>(const CloudZoneID&, const CloudZoneID&) = default;
};

struct CloudRecordID {
    std::string recordName;
    CloudZoneID zoneID;
    friend bool operator==(const CloudRecordID&, const CloudRecordID&) = default;
    friend auto operator<=>(const CloudRecordID&, const CloudRecordID&) = default;
};

// A file carried by a record: on saving the file to send, on reading the local copy the database
// keeps (read it, never change it).
struct CloudAsset {
    std::filesystem::path fileURL;
    friend bool operator==(const CloudAsset&, const CloudAsset&) = default;
};

using CloudValue = std::variant<std::string, Date, bool, CloudAsset>;

struct CloudRecord {
    std::string recordType;
    CloudRecordID recordID;
    std::map<std::string, CloudValue> fields;
    // Stamped by the database from the installation that wrote the record; a writer cannot set them.
    std::optional<std::string> creatorUserRecordName;
    std::optional<Date> creationDate;

    // The field when it holds that kind of value, else none.
    const std::string* text(const std::string& key) const { return get<std::string>(key); }
    const Date* date(const std::string& key) const { return get<Date>(key); }
    const bool* flag(const std::string& key) const { return get<bool>(key); }
    const CloudAsset* asset(const std::string& key) const { return get<CloudAsset>(key); }

    friend bool operator==(const CloudRecord&, const CloudRecord&) = default;

private:
    template <class T> const T* get(const std::string& key) const {
        const auto found = fields.find(key);
        return found == fields.end() ? nullptr : std::get_if<T>(&found->second);
    }
};

} // namespace orvane
