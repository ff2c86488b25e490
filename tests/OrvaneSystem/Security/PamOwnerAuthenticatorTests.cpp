/*
 * Runs the authenticator through the real PAM library against rule files written to a scratch
 * folder, so no result depends on the account's password. PamRules writes the services and gives
 * the options that point at them, ScriptedPrompt plays the person and records each question, and
 * failure() turns a thrown error into its kind. The handler refers back to its ScriptedPrompt, so
 * the prompt has to outlive the authenticator that uses it.
 */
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
        // pam_exec passes the typed password on standard input. The first read takes it up to a
        // NUL byte; if that fails, as in a shell without -d, the second reads a line. The
        // comparison comes last, so its result is the script's exit status.
        std::ofstream(check) << "#!/bin/sh\nIFS= read -r -d '' pw 2>/dev/null || IFS= read -r pw\n"
                                "[ \"$pw\" = \"open sesame\" ]\n";
        // pam_exec runs the script directly, which needs the execute permission.
        std::filesystem::permissions(check, std::filesystem::perms::owner_all);
        std::ofstream(folder / "permit") << "auth required pam_permit.so\n";
        std::ofstream(folder / "deny") << "auth required pam_deny.so\n";
        // pam_exec reports a failing check as a system error; the usual jump over pam_deny turns
        // it into the refusal a password module gives.
        std::ofstream(folder / "secret") << "auth optional pam_echo.so Touch the reader or type\n"
                                         << "auth [success=1 default=ignore] pam_exec.so expose_authtok quiet "
                                         << check.string() << "\n"
                                         << "auth requisite pam_deny.so\nauth required pam_permit.so\n";
        // PAM turns to "other" when a service has no rules of its own, so a misspelt service name
        // is refused.
        std::ofstream(folder / "other") << "auth required pam_deny.so\n";
        // As "secret", with a module after the password that records every failed attempt.
        auto count = folder / "count-failure";
        // The file appears with the first recorded failure, so a test need only ask whether it
        // exists.
        std::ofstream(count) << "#!/bin/sh\necho failed >> " << (folder / "failures").string() << "\n";
        std::filesystem::permissions(count, std::filesystem::perms::owner_all);
        // A right password jumps two modules, over the recorder and pam_deny, to pam_permit. A
        // wrong one is ignored here, so it runs the recorder and then stops at pam_deny.
        std::ofstream(folder / "counted") << "auth [success=2 default=ignore] pam_exec.so expose_authtok quiet "
                                          << check.string() << "\n"
                                          << "auth optional pam_exec.so quiet " << count.string() << "\n"
                                          << "auth requisite pam_deny.so\nauth required pam_permit.so\n";
        std::ofstream(folder / "broken") << "auth required pam_orvane_missing.so\n";
    }
    // The fingerprint service is left out so that a reader on the test machine cannot change the
    // expected availability.
    PamOwnerAuthenticator::Options options(const std::string& service) const {
        return {service, folder.path(), /*askFingerprintService*/ false};
    }
    ScratchFolder folder;
};

// Gives its answers in order, one per question. The handler captures this object's address, so the
// object must not be moved or destroyed while a handler is in use.
struct ScriptedPrompt {
    explicit ScriptedPrompt(std::vector<std::optional<std::string>> scripted = {}) : answers(std::move(scripted)) {}
    std::vector<std::optional<std::string>> answers;
    std::vector<OwnerPrompt> asked;
    OwnerPromptHandler handler() {
        return [this](const OwnerPrompt& prompt) -> std::optional<std::string> {
            // Recorded before the answer is chosen, so a cancelled question is counted too.
            asked.push_back(prompt);
            // When the script runs out, the answer is the same as cancelling, so an unexpected
            // extra question ends the attempt instead of waiting.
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
    // Reached only after the failure above is recorded; the value just satisfies the return type.
    return Kind::systemError;
}

} // namespace

TEST(PamOwnerAuthenticator, TheRightPasswordConfirmsTheOwnerAndEveryCallAsksAgain) {
    PamRules rules;
    // One answer for each call. If the second call reused the first success, only one question
    // would be recorded.
    ScriptedPrompt prompt({"open sesame", "open sesame"});
    PamOwnerAuthenticator authenticator(prompt.handler(), rules.options("secret"));
    EXPECT_TRUE(authenticator.authenticate("unlock Orvane"));
    EXPECT_TRUE(authenticator.authenticate("show private captures"));
    ASSERT_EQ(prompt.asked.size(), 2u) << "an earlier success is never reused";
    EXPECT_EQ(prompt.asked[0].reason, "unlock Orvane");
    EXPECT_EQ(prompt.asked[1].reason, "show private captures");
    EXPECT_FALSE(prompt.asked[0].echo);
    // The text comes from the pam_echo line of "secret", which runs before the password is asked
    // for, and reaches the person together with that question.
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

    // Neither "deny" nor "permit" asks anything, so one empty script serves both, and the last
    // check confirms that no question came.
    ScriptedPrompt none;
    PamOwnerAuthenticator c(none.handler(), rules.options("deny"));
    EXPECT_EQ(failure(c, "unlock Orvane"), Kind::authenticationFailed);
    PamOwnerAuthenticator d(none.handler(), rules.options("permit"));
    EXPECT_TRUE(d.authenticate("unlock Orvane"));
    EXPECT_TRUE(none.asked.empty());
}

TEST(PamOwnerAuthenticator, AvailabilityRunsTheStackUpToItsFirstQuestionOnly) {
    using Availability = OwnerAuthenticator::Availability;
    PamRules rules;
    // "permit" succeeds without a question and still counts as passwordOnly; "broken" names a
    // module that cannot be loaded, so it ends up like "deny".
    const std::pair<const char*, Availability> cases[] = {
        {"secret", Availability::passwordOnly},
        {"counted", Availability::passwordOnly},
        {"permit", Availability::passwordOnly},
        // A stack that fails on its own can never confirm the owner, whatever is typed.
        {"deny", Availability::unavailable},
        {"broken", Availability::unavailable},
    };
    ScriptedPrompt none;
    for (const auto& [service, expected] : cases) {
        PamOwnerAuthenticator authenticator(none.handler(), rules.options(service));
        EXPECT_EQ(authenticator.availability(), expected) << service;
    }
    EXPECT_TRUE(none.asked.empty()) << "asking for the availability prompts for nothing";
    // "counted" was among the cases, and its recorder comes after the password module, so the
    // probe must end without running on into it.
    EXPECT_FALSE(std::filesystem::exists(rules.folder / "failures")) << "the probe counted as a failed attempt";

    // The module after the password does record a real failure.
    ScriptedPrompt wrong({"open barley"});
    // The counterpart to the check above: with a real wrong password the same rules do create the
    // file, so its absence there was not due to a recorder that never works.
    PamOwnerAuthenticator counted(wrong.handler(), rules.options("counted"));
    EXPECT_EQ(failure(counted, "unlock Orvane"), Kind::authenticationFailed);
    EXPECT_TRUE(std::filesystem::exists(rules.folder / "failures"));
}
