#include "OrvaneCore/Privacy/PrivacyRules.h"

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

} // namespace orvane::PrivacyRules
