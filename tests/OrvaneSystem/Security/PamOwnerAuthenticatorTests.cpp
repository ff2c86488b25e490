#include "OrvaneSystem/Security/PamOwnerAuthenticator.h"

#include "Support/ScratchFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace orvane;
using orvane::testing::ScratchFolder;
using Kind = OwnerAuthenticationError::Kind;

namespace {

// A PAM configuration of the test's own: the real library and modules run, but against rules
// that need no account password. "secret" takes the password "open sesame" through pam_exec.
struct PamRules {
    PamRules() {
        auto check = folder / "check-password";
        std::ofstream(check) << "#!/bin/sh\nIFS= read -r -d '' pw 2>/dev/null || IFS= read -r pw\n"
                                "[ \"$pw\" = \"open sesame\" ]\n";
        std::filesystem::permissions(check, std::filesystem::perms::owner_all);
        std::ofstream(folder / "permit") << "auth required pam_permit.so\n";
        std::ofstream(folder / "deny") << "auth required pam_deny.so\n";
        // pam_exec reports a failing check as a system error; the usual jump over pam_deny turns
        // it into the refusal a password module gives.
        std::ofstream(folder / "secret") << "auth optional pam_echo.so Touch the reader or type\n"
                                         << "auth [success=1 default=ignore] pam_exec.so expose_authtok quiet "
                                         << check.string() << "\n"
                                         << "auth requisite pam_deny.so\nauth required pam_permit.so\n";
        std::ofstream(folder / "other") << "auth required pam_deny.so\n";
    }
    PamOwnerAuthenticator::Options options(const std::string& service) const {
        return {service, folder.path(), /*askFingerprintService*/ false};
    }
    ScratchFolder folder;
};

struct ScriptedPrompt {
    explicit ScriptedPrompt(std::vector<std::optional<std::string>> scripted = {}) : answers(std::move(scripted)) {}
    std::vector<std::optional<std::string>> answers;
    std::vector<OwnerPrompt> asked;
    OwnerPromptHandler handler() {
        return [this](const OwnerPrompt& prompt) -> std::optional<std::string> {
            asked.push_back(prompt);
            if (answers.empty()) return std::nullopt;
            auto answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        };
    }
};

Kind failure(OwnerAuthenticator& authenticator, const std::string& reason) {
    try {
        authenticator.authenticate(reason);
    } catch (const OwnerAuthenticationError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "authentication did not throw";
    return Kind::systemError;
}

} // namespace

TEST(PamOwnerAuthenticator, TheRightPasswordConfirmsTheOwnerAndEveryCallAsksAgain) {
    PamRules rules;
    ScriptedPrompt prompt({"open sesame", "open sesame"});
    PamOwnerAuthenticator authenticator(prompt.handler(), rules.options("secret"));
    EXPECT_TRUE(authenticator.authenticate("unlock Orvane"));
    EXPECT_TRUE(authenticator.authenticate("show private captures"));
    ASSERT_EQ(prompt.asked.size(), 2u) << "an earlier success is never reused";
    EXPECT_EQ(prompt.asked[0].reason, "unlock Orvane");
    EXPECT_EQ(prompt.asked[1].reason, "show private captures");
    EXPECT_FALSE(prompt.asked[0].echo);
    EXPECT_EQ(prompt.asked[0].notes, std::vector<std::string>{"Touch the reader or type"});
}

TEST(PamOwnerAuthenticator, AWrongPasswordCancellingAndARefusingStackThrow) {
    PamRules rules;
    ScriptedPrompt wrong({"open barley"});
    PamOwnerAuthenticator a(wrong.handler(), rules.options("secret"));
    EXPECT_EQ(failure(a, "unlock Orvane"), Kind::authenticationFailed);

    ScriptedPrompt cancel({std::nullopt});
    PamOwnerAuthenticator b(cancel.handler(), rules.options("secret"));
    EXPECT_EQ(failure(b, "unlock Orvane"), Kind::userCancel) << "cancelling throws rather than answering false";

    ScriptedPrompt none;
    PamOwnerAuthenticator c(none.handler(), rules.options("deny"));
    EXPECT_EQ(failure(c, "unlock Orvane"), Kind::authenticationFailed);
    PamOwnerAuthenticator d(none.handler(), rules.options("permit"));
    EXPECT_TRUE(d.authenticate("unlock Orvane"));
    EXPECT_TRUE(none.asked.empty());
}

TEST(PamOwnerAuthenticator, AvailabilityIsPasswordOnlyWithoutAFingerprintService) {
    PamRules rules;
    ScriptedPrompt none;
    PamOwnerAuthenticator authenticator(none.handler(), rules.options("secret"));
    EXPECT_EQ(authenticator.availability(), OwnerAuthenticator::Availability::passwordOnly);
    EXPECT_TRUE(none.asked.empty()) << "asking for the availability prompts for nothing";
}
