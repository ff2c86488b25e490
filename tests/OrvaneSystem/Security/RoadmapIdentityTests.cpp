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
    const std::string first = RoadmapIdentity(keys, [&](const std::string& n) { notices.push_back(n); }).currentKey();
    EXPECT_TRUE(isHexKey(first)) << first;
    EXPECT_EQ(keys.adds, 1);
    EXPECT_EQ(RoadmapIdentity(keys).currentKey(), first) << "a later run speaks for the same installation";
    EXPECT_EQ(keys.adds, 1);
    EXPECT_TRUE(notices.empty());

    MemoryKeyStore other;
    EXPECT_NE(RoadmapIdentity(other).currentKey(), first) << "each installation gets its own random key";
}

TEST(RoadmapIdentity, WithoutAReadableStoreARunOnlyKeyStandsInAndAStoredKeyIsNeverReplaced) {
    MemoryKeyStore keys;
    const std::string stored = RoadmapIdentity(keys).currentKey();
    keys.locked = true;
    std::vector<std::string> notices;
    RoadmapIdentity identity(keys, [&](const std::string& n) { notices.push_back(n); });
    const std::string runOnly = identity.currentKey();
    EXPECT_TRUE(isHexKey(runOnly));
    EXPECT_NE(runOnly, stored);
    EXPECT_EQ(identity.currentKey(), runOnly) << "one key for the whole run while the store stays shut";
    EXPECT_EQ(keys.adds, 1) << "the locked key was not replaced";
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].find(runOnly), std::string::npos) << "the key is never logged";

    keys.locked = false;
    EXPECT_EQ(identity.currentKey(), stored) << "once the keyring opens, the stored key is the current one";

    MemoryKeyStore silent;
    silent.answering = false;
    EXPECT_TRUE(isHexKey(RoadmapIdentity(silent).currentKey()));
}
