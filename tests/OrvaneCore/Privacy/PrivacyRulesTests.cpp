#include "OrvaneCore/Privacy/PrivacyRules.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(PrivacyRules, OnlySecretsTokensAndCardNumbersMakeACapturePrivate) {
    auto regions = [](std::vector<SensitiveKind> kinds) {
        std::vector<SensitiveRegion> out;
        for (auto kind : kinds) out.push_back(SensitiveRegion{kind, {}, std::nullopt});
        return out;
    };
    EXPECT_FALSE(PrivacyRules::hasPrivateContent({}));
    EXPECT_FALSE(PrivacyRules::hasPrivateContent(regions({SensitiveKind::email, SensitiveKind::phone, SensitiveKind::face})));
    for (auto kind : {SensitiveKind::secret, SensitiveKind::token, SensitiveKind::cardNumber})
        EXPECT_TRUE(PrivacyRules::hasPrivateContent(regions({SensitiveKind::email, kind}))) << toRaw(kind);
}
