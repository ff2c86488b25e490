#include "OrvaneSystem/Security/SecretServiceKeyStore.h"

#include "OrvaneSystem/Security/KeychainCipher.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace orvane {
namespace {

std::mutex keyringWaitsLock;
std::condition_variable keyringWaitsChanged;
bool keyringWaitsStopped = false; // guarded by keyringWaitsLock

// One call's cancellable, cancelled once the call has waited out the patience or the application
// quits. Cancelling a call that shows a prompt dismisses the prompt; the service's answer to that
// comes back on the watching thread's own context, never on the application's main one.
class KeyringPatience {
public:
    explicit KeyringPatience(std::chrono::milliseconds limit) : cancellable_(g_cancellable_new()), context_(g_main_context_new()) {
        watch_ = std::thread([this, limit] {
            {
                std::unique_lock lock(keyringWaitsLock);
                keyringWaitsChanged.wait_for(lock, limit, [this] { return done_ || keyringWaitsStopped; });
                if (done_) return;
                ranOut_ = true;
            }
            g_main_context_push_thread_default(context_);
            g_cancellable_cancel(cancellable_);
            while (!done()) g_main_context_iteration(context_, TRUE);
            g_main_context_pop_thread_default(context_);
        });
    }
    ~KeyringPatience() {
        {
            std::lock_guard lock(keyringWaitsLock);
            done_ = true;
        }
        keyringWaitsChanged.notify_all();
        g_main_context_wakeup(context_);
        watch_.join();
        g_main_context_unref(context_);
        g_object_unref(cancellable_);
    }
    KeyringPatience(const KeyringPatience&) = delete;
    KeyringPatience& operator=(const KeyringPatience&) = delete;

    GCancellable* cancellable() const { return cancellable_; }
    bool ranOut() const {
        std::lock_guard lock(keyringWaitsLock);
        return ranOut_;
    }

private:
    bool done() const {
        std::lock_guard lock(keyringWaitsLock);
        return done_;
    }

    GCancellable* cancellable_;
    GMainContext* context_;
    bool done_ = false;   // guarded by keyringWaitsLock
    bool ranOut_ = false; // guarded by keyringWaitsLock
    std::thread watch_;
};

const SecretSchema* schema() {
    // Matching on the attributes alone keeps items made by other Secret Service tools findable.
    static const SecretSchema s = {"org.freedesktop.Secret.Generic",
                                   SECRET_SCHEMA_DONT_MATCH_NAME,
                                   {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                   0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &s;
}

// Failures that mean nobody is there to answer, as opposed to a service that answered and refused.
bool nobodyAnswers(const GError* error) {
    if (error->domain == G_IO_ERROR) return true; // no session bus at all
    if (error->domain != G_DBUS_ERROR) return false;
    switch (error->code) {
    case G_DBUS_ERROR_SERVICE_UNKNOWN:
    case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
    case G_DBUS_ERROR_NO_SERVER:
    case G_DBUS_ERROR_DISCONNECTED:
    case G_DBUS_ERROR_FILE_NOT_FOUND:
    case G_DBUS_ERROR_SPAWN_EXEC_FAILED:
    case G_DBUS_ERROR_SPAWN_FORK_FAILED:
    case G_DBUS_ERROR_SPAWN_CHILD_EXITED:
    case G_DBUS_ERROR_SPAWN_CHILD_SIGNALED:
    case G_DBUS_ERROR_SPAWN_FAILED:
    case G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND:
    case G_DBUS_ERROR_SPAWN_SERVICE_INVALID:
    case G_DBUS_ERROR_SPAWN_FILE_INVALID:
    case G_DBUS_ERROR_SPAWN_NO_MEMORY:
        return true;
    default:
        return false;
    }
}

[[noreturn]] void fail(GError* error, const char* doing, const KeyringPatience& patience) {
    using Kind = KeychainCipherError::Kind;
    // A call cancelled for want of an answer is a keyring that did not give the key: it is there,
    // so no other store may take its place.
    const bool unanswered = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED) && patience.ranOut();
    Kind kind = !unanswered && nobodyAnswers(error) ? Kind::secretServiceUnavailable : Kind::secretServiceFailed;
    std::string what = std::string(doing) + ": " +
                       (unanswered ? std::string("the keyring or its prompt was not answered in time")
                                   : std::string(error->message ? error->message : "unknown error"));
    g_error_free(error);
    throw KeychainCipherError(kind, what);
}

} // namespace

std::optional<Bytes> SecretServiceKeyStore::lookup(const std::string& service, const std::string& account) {
    const KeyringPatience patience(patience_);
    GError* error = nullptr;
    SecretValue* value = secret_password_lookup_binary_sync(schema(), patience.cancellable(), &error, "service", service.c_str(),
                                                            "account", account.c_str(), nullptr);
    if (error) fail(error, "cannot read the key from the Secret Service", patience);
    if (!value) return std::nullopt;
    gsize length = 0;
    const gchar* data = secret_value_get(value, &length);
    Bytes bytes(reinterpret_cast<const std::uint8_t*>(data), reinterpret_cast<const std::uint8_t*>(data) + length);
    secret_value_unref(value);
    return bytes;
}

bool SecretServiceKeyStore::exists(const std::string& service, const std::string& account) {
    const KeyringPatience patience(patience_);
    GError* error = nullptr;
    // Without the unlock flag the search also lists items of locked keyrings, and prompts for nothing.
    GList* found = secret_password_search_sync(schema(), SECRET_SEARCH_ALL, patience.cancellable(), &error, "service", service.c_str(),
                                               "account", account.c_str(), nullptr);
    if (error) fail(error, "cannot look for the key in the Secret Service", patience);
    const bool any = found != nullptr;
    g_list_free_full(found, g_object_unref);
    return any;
}

void SecretServiceKeyStore::add(const std::string& service, const std::string& account, const std::string& label,
                                const Bytes& secret) {
    const KeyringPatience patience(patience_);
    GCancellable* cancellable = patience.cancellable();
    GError* error = nullptr;
    SecretService* secrets = secret_service_get_sync(SECRET_SERVICE_NONE, cancellable, &error);
    if (error) fail(error, "cannot reach the Secret Service", patience);
    SecretCollection* collection =
        secret_collection_for_alias_sync(secrets, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, cancellable, &error);
    // A fresh account under a plain window manager runs the service without a default keyring yet:
    // asked to make one, as other applications ask, the service shows its own prompt for the new
    // keyring's password.
    if (!error && !collection)
        collection = secret_collection_create_sync(secrets, "Default keyring", SECRET_COLLECTION_DEFAULT,
                                                   SECRET_COLLECTION_CREATE_NONE, cancellable, &error);
    g_object_unref(secrets);
    if (error) fail(error, "cannot reach or make the default keyring", patience);
    if (!collection)
        throw KeychainCipherError(KeychainCipherError::Kind::secretServiceFailed,
                                  patience.ranOut() ? "no default keyring was made: its prompt was not answered in time"
                                                    : "no default keyring was made: its prompt was dismissed");
    GHashTable* attributes =
        secret_attributes_build(schema(), "service", service.c_str(), "account", account.c_str(), nullptr);
    SecretValue* value = secret_value_new(reinterpret_cast<const gchar*>(secret.data()),
                                          static_cast<gssize>(secret.size()), "application/octet-stream");
    // Without the replace flag: an item made meanwhile by another copy is never overwritten.
    SecretItem* item = secret_item_create_sync(collection, schema(), attributes, label.c_str(), value,
                                               SECRET_ITEM_CREATE_NONE, cancellable, &error);
    secret_value_unref(value);
    g_hash_table_unref(attributes);
    g_object_unref(collection);
    if (error) fail(error, "cannot store the key in the Secret Service", patience);
    if (!item)
        throw KeychainCipherError(KeychainCipherError::Kind::secretServiceFailed,
                                  "the Secret Service did not store the key");
    g_object_unref(item);
}

void SecretServiceKeyStore::stopWaiting() {
    {
        std::lock_guard lock(keyringWaitsLock);
        keyringWaitsStopped = true;
    }
    keyringWaitsChanged.notify_all();
}

} // namespace orvane
