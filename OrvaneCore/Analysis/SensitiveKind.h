#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvane {

// Kinds of sensitive content; declaration order is the order of `allSensitiveKinds`, which
// the settings take as the default list of wanted kinds.
enum class SensitiveKind { email, cardNumber, phone, token, secret, face };

template <> struct RawCases<SensitiveKind> {
    static constexpr std::array<std::pair<SensitiveKind, std::string_view>, 6> cases{{
        {SensitiveKind::email, "email"},
        {SensitiveKind::cardNumber, "cardNumber"},
        {SensitiveKind::phone, "phone"},
        {SensitiveKind::token, "token"},
        {SensitiveKind::secret, "secret"},
        {SensitiveKind::face, "face"},
    }};
};

inline constexpr std::array<SensitiveKind, 6> allSensitiveKinds{SensitiveKind::email, SensitiveKind::cardNumber,
                                                                SensitiveKind::phone, SensitiveKind::token,
                                                                SensitiveKind::secret, SensitiveKind::face};

// JSON form: the raw text as a JSON string.
std::string toJson(SensitiveKind kind);
std::optional<SensitiveKind> sensitiveKindFromJson(std::string_view json);

} // namespace orvane
