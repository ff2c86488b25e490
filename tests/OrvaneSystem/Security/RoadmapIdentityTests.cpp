/*
 * Checks that an installation's identity key is created once, kept in a secret store and read back
 * later, and that a store which cannot deliver it leads to no key instead of a fresh one. An
 * in-memory store takes the keyring's place: its flags make it refuse to answer or hide a secret,
 * and its counter shows whether a key was written. Several RoadmapIdentity objects over one store
 * play successive runs of the application.
 */
#include "OrvaneSystem/Security/RoadmapIdentity.h"

#include "OrvaneSystem/Security/KeychainCipher.h"
#include "OrvaneSystem/Security/SecretKeyStore.h"

#include <gtest/gtest.h>

#include <map>

using namespace orvane;

namespace {

// A Secret Service in memory that can stop answering, or keep an item locked, as a desktop's can.
class MemoryKeyStore final : public SecretKeyStore {
public:
    std::optional<Bytes> lookup(const std::string& service, const std::string& account) override {
        answer();
        // A locked item gives the same empty answer as a missing one, while exists still reports
        // it; only that difference tells a caller that a key is already there.
        if (locked) return std::nullopt;
        auto it = items.find(service + "/" + account);
        return it == items.end() ? std::nullopt : std::optional(it->second);
    }
    bool exists(const std::string& service, const std::string& account) override {
        answer();
        return items.contains(service + "/" + account);
    }
    void add(const std::string& service, const std::string& account, const std::string&, const Bytes& secret) override {
        answer();
        // Counted apart from emplace, which keeps an existing value, so a needless second add
        // shows up here even though the stored secret would not change.
        ++adds;
        items.emplace(service + "/" + account, secret);
    }
    void answer() const {
        if (!answering)
            throw KeychainCipherError(KeychainCipherError::Kind::secretServiceUnavailable, "no Secret Service");
    }

    std::map<std::string, Bytes> items;
    bool answering = true;
    bool locked = false;
    int adds = 0;
};

bool isHexKey(const std::string& key) {
    return key.size() == 64 && key.find_first_not_of("0123456789abcdef") == std::string::npos;
}

} // namespace

TEST(RoadmapIdentity, AKeyIsMadeOnceKeptInTheSecretServiceAndReadByLaterRuns) {
    MemoryKeyStore keys;
    std::vector<std::string> notices;
    const auto first = RoadmapIdentity(keys, [&](const std::string& n) { notices.push_back(n); }).currentKey();
    ASSERT_TRUE(first);
    EXPECT_TRUE(isHexKey(*first)) << *first;
    EXPECT_EQ(keys.adds, 1);
    EXPECT_EQ(RoadmapIdentity(keys).currentKey(), first) << "a later run speaks for the same installation";
    EXPECT_EQ(keys.adds, 1);
    EXPECT_TRUE(notices.empty());

    MemoryKeyStore other;
    EXPECT_NE(RoadmapIdentity(other).currentKey(), first) << "each installation gets its own random key";
}

TEST(RoadmapIdentity, WithoutAReadableStoreThereIsNoKeyAndAStoredKeyIsNeverReplaced) {
    MemoryKeyStore keys;
    const auto stored = RoadmapIdentity(keys).currentKey();
    ASSERT_TRUE(stored);
    keys.locked = true;
    std::vector<std::string> notices;
    // One identity is used across locking and unlocking, so an empty result must not be remembered
    // as final.
    RoadmapIdentity identity(keys, [&](const std::string& n) { notices.push_back(n); });
    EXPECT_EQ(identity.currentKey(), std::nullopt);
    EXPECT_EQ(keys.adds, 1) << "the locked key was not replaced";
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("locked"), std::string::npos) << notices[0];

    keys.locked = false;
    EXPECT_EQ(identity.currentKey(), stored) << "once the keyring opens, the stored key is the current one";
    for (const auto& notice : notices) EXPECT_EQ(notice.find(*stored), std::string::npos) << "the key is never logged";

    MemoryKeyStore silent;
    silent.answering = false;
    // The store throws on its first call, so the failure has to end inside currentKey as an empty
    // result.
    EXPECT_EQ(RoadmapIdentity(silent).currentKey(), std::nullopt) << "no keyring, no key";
    EXPECT_EQ(silent.adds, 0);
}
