#pragma once
#include "OrvaneCore/Analysis/SensitiveRegion.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The fixed rules of private captures: which content and which source applications make a capture
// private, and how long a private capture may live. Pure; any thread.
namespace orvane::PrivacyRules {

// Secrets, tokens and card numbers. E-mail addresses, phone numbers and faces do not.
const std::set<SensitiveKind>& privateKinds();

// Whether any finding is of a private kind; false for none.
bool hasPrivateContent(const std::vector<SensitiveRegion>& regions);

// Whether a text, read line by line as recognised lines are, holds content of a private kind.
bool hasPrivateText(std::string_view text);

// The applications private by default: password managers, the system's password and keychain
// applications and messengers, each by the desktop-entry ids of its Linux builds where it has any,
// else by the identifier it goes by elsewhere.
const std::vector<std::string>& defaultPrivateApps();

// Whether the application is one of the private ones: its id exactly, case included; false
// without an id.
bool isPrivateApp(const std::optional<std::string>& applicationID, const std::set<std::string>& privateApps);

// The lifetimes offered for private captures, in minutes; 0: they never burn.
inline constexpr std::array<std::int64_t, 4> lifetimeChoices{0, 15, 60, 1440};

// The lifetime in seconds; none for 0 minutes or less.
std::optional<double> lifetime(std::int64_t minutes);

} // namespace orvane::PrivacyRules
