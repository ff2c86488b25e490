#pragma once
#include "OrvaneCore/Inbox/PreferenceValue.h"

#include <optional>
#include <string_view>

namespace orvane {

// The system screenshot preference domain. Writes report no errors: the domain is the system's.
class ScreenshotPreferencesStore {
public:
    virtual ~ScreenshotPreferencesStore() = default;
    // None when the key is absent or holds a value of no supported type.
    virtual std::optional<PreferenceValue> value(std::string_view key) const = 0;
    // None removes the key.
    virtual void set(const std::optional<PreferenceValue>& value, std::string_view key) = 0;
    // Writes pending changes out and reads the domain again.
    virtual void synchronize() = 0;
};

} // namespace orvane
