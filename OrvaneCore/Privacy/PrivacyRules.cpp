#include "OrvaneCore/Privacy/PrivacyRules.h"

#include "OrvaneCore/Analysis/SensitiveDataDetector.h"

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
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back({std::string(line), Rect{}});
        start = end + 1;
    }
    return hasPrivateContent(SensitiveDataDetector::detect(lines, privateKinds()));
}

} // namespace orvane::PrivacyRules
