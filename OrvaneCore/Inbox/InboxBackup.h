#pragma once
#include "OrvaneCore/Inbox/PreferenceValue.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvane {

// The screenshot settings the Inbox takeover replaced: exactly the managed keys that had a value.
struct InboxBackup {
    std::map<std::string, PreferenceValue> values;

    friend bool operator==(const InboxBackup&, const InboxBackup&) = default;

    // {"values": {"location": {"string": {"_0": "/path"}}, ...}}, pretty-printed with sorted keys.
    std::string encoded() const;
    // Throws InboxBackupDecodingError when the text is not a backup of that shape.
    static InboxBackup decode(std::string_view text);
};

// A stored backup that cannot be read back: the file is damaged, not merely missing.
class InboxBackupDecodingError : public std::runtime_error {
public:
    enum class Kind { dataCorrupted, keyNotFound, typeMismatch };
    InboxBackupDecodingError(Kind kind, const std::string& description)
        : std::runtime_error(description), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace orvane
