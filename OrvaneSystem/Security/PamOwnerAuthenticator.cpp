#include "OrvaneSystem/Security/PamOwnerAuthenticator.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>

#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <security/pam_appl.h>
#include <shadow.h>
#include <unistd.h>

namespace orvane {
namespace {

using Kind = OwnerAuthenticationError::Kind;

std::string userName() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_name ? entry->pw_name : "";
}

void wipe(std::string& secret) {
    if (!secret.empty()) ::explicit_bzero(secret.data(), secret.size());
    secret.clear();
}

struct Conversation {
    const OwnerPromptHandler* prompt;
    std::string reason;
    std::vector<std::string> notes;
    bool cancelled = false;
};

int converse(int count, const pam_message** messages, pam_response** responses, void* data) {
    auto* conversation = static_cast<Conversation*>(data);
    auto* answers = static_cast<pam_response*>(std::calloc(static_cast<std::size_t>(count), sizeof(pam_response)));
    if (!answers) return PAM_BUF_ERR;
    auto fail = [&](int code) {
        for (int j = 0; j < count; ++j)
            if (answers[j].resp) {
                ::explicit_bzero(answers[j].resp, std::strlen(answers[j].resp));
                std::free(answers[j].resp);
            }
        std::free(answers);
        return code;
    };
    for (int i = 0; i < count; ++i) {
        const pam_message* message = messages[i];
        switch (message->msg_style) {
        case PAM_PROMPT_ECHO_OFF:
        case PAM_PROMPT_ECHO_ON: {
            OwnerPrompt question{conversation->reason, message->msg ? message->msg : "",
                                 message->msg_style == PAM_PROMPT_ECHO_ON, conversation->notes};
            conversation->notes.clear();
            std::optional<std::string> answer = (*conversation->prompt)(question);
            if (!answer) {
                conversation->cancelled = true;
                return fail(PAM_CONV_ERR);
            }
            answers[i].resp = ::strdup(answer->c_str());
            wipe(*answer);
            if (!answers[i].resp) return fail(PAM_BUF_ERR);
            break;
        }
        case PAM_ERROR_MSG:
        case PAM_TEXT_INFO:
            if (message->msg) conversation->notes.emplace_back(message->msg);
            break;
        default:
            return fail(PAM_CONV_ERR);
        }
    }
    *responses = answers;
    return PAM_SUCCESS;
}

// The conversation of a probe: every question is put off, so PAM freezes the stack right there
// (PAM_INCOMPLETE) instead of running on to modules that would count a failed attempt.
int postpone(int count, const pam_message** messages, pam_response** responses, void* data) {
    for (int i = 0; i < count; ++i)
        if (messages[i]->msg_style == PAM_PROMPT_ECHO_OFF || messages[i]->msg_style == PAM_PROMPT_ECHO_ON) {
            *static_cast<bool*>(data) = true;
            return PAM_CONV_AGAIN;
        }
    *responses = static_cast<pam_response*>(std::calloc(static_cast<std::size_t>(count), sizeof(pam_response)));
    return *responses ? PAM_SUCCESS : PAM_BUF_ERR;
}

int startPam(const PamOwnerAuthenticator::Options& options, const std::string& user, const pam_conv* conv,
             pam_handle_t** handle) {
    if (options.configFolder.empty()) return pam_start(options.service.c_str(), user.c_str(), conv, handle);
    return pam_start_confdir(options.service.c_str(), user.c_str(), conv, options.configFolder.c_str(), handle);
}

// An enrolled finger on fprintd's default reader; a missing daemon or reader answers false quickly.
bool fingerprintEnrolled(const std::string& user) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) return false;
    QDBusInterface manager("net.reactivated.Fprint", "/net/reactivated/Fprint/Manager",
                           "net.reactivated.Fprint.Manager", bus);
    manager.setTimeout(1000);
    QDBusReply<QDBusObjectPath> device = manager.call("GetDefaultDevice");
    if (!device.isValid()) return false;
    QDBusInterface reader("net.reactivated.Fprint", device.value().path(), "net.reactivated.Fprint.Device", bus);
    reader.setTimeout(1000);
    QDBusReply<QStringList> fingers = reader.call("ListEnrolledFingers", QString::fromStdString(user));
    return fingers.isValid() && !fingers.value().isEmpty();
}

// A locked or empty password leaves nothing to unlock with; where the shadow file cannot be
// read (an ordinary user), PAM alone knows, and a password is assumed.
bool hasUsablePassword(const std::string& user) {
    const spwd* entry = ::getspnam(user.c_str());
    if (!entry || !entry->sp_pwdp) return true;
    const char* hash = entry->sp_pwdp;
    return hash[0] != '\0' && hash[0] != '!' && hash[0] != '*';
}

} // namespace

PamOwnerAuthenticator::PamOwnerAuthenticator(OwnerPromptHandler prompt, Options options)
    : prompt_(std::move(prompt)), options_(std::move(options)) {}

bool PamOwnerAuthenticator::stackCanConfirm(const std::string& user, bool runModules) const {
    bool asked = false;
    pam_conv conv{postpone, &asked};
    pam_handle_t* handle = nullptr;
    int rc = startPam(options_, user, &conv, &handle);
    if (rc == PAM_SUCCESS && runModules) rc = pam_authenticate(handle, PAM_SILENT);
    if (handle) pam_end(handle, rc);
    // A stack that wants an answer can be satisfied by the right one; one that ends without asking
    // confirms everyone or no one.
    return asked || rc == PAM_INCOMPLETE || rc == PAM_SUCCESS;
}

OwnerAuthenticator::Availability PamOwnerAuthenticator::availability() {
    const std::string user = userName();
    if (user.empty()) return Availability::unavailable;
    // A fingerprint module waits for the finger even in a probe: with an enrolled finger the stack
    // is only started, not run.
    const bool finger = options_.askFingerprintService && fingerprintEnrolled(user);
    if (!stackCanConfirm(user, !finger)) return Availability::unavailable;
    if (finger) return Availability::touchID;
    // A stack of the caller's own need not ask for the account password at all.
    if (options_.configFolder.empty() && !hasUsablePassword(user)) return Availability::unavailable;
    return Availability::passwordOnly;
}

bool PamOwnerAuthenticator::authenticate(const std::string& reason) {
    const std::string user = userName();
    if (user.empty()) throw OwnerAuthenticationError(Kind::unavailable, "the current user has no account entry");
    Conversation conversation{&prompt_, reason, {}, false};
    pam_conv conv{converse, &conversation};
    pam_handle_t* handle = nullptr;
    int rc = startPam(options_, user, &conv, &handle);
    if (rc != PAM_SUCCESS) {
        if (handle) pam_end(handle, rc);
        throw OwnerAuthenticationError(Kind::unavailable, "the authentication system cannot start");
    }
    rc = pam_authenticate(handle, 0);
    std::string text = pam_strerror(handle, rc);
    pam_end(handle, rc);

    if (rc == PAM_SUCCESS) return true;
    if (conversation.cancelled) throw OwnerAuthenticationError(Kind::userCancel, "authentication was cancelled");
    switch (rc) {
    case PAM_AUTH_ERR:
    case PAM_USER_UNKNOWN:
    case PAM_CRED_INSUFFICIENT:
        throw OwnerAuthenticationError(Kind::authenticationFailed, text);
    case PAM_MAXTRIES:
        throw OwnerAuthenticationError(Kind::tooManyAttempts, text);
    case PAM_AUTHINFO_UNAVAIL:
        throw OwnerAuthenticationError(Kind::unavailable, text);
    default:
        throw OwnerAuthenticationError(Kind::systemError, text);
    }
}

} // namespace orvane
