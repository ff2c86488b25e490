#include "OrvaneSystem/Security/KeychainCipher.h"

#include "OrvaneSystem/DesktopSession.h"

#include "OrvaneSystem/Log/AppLog.h"
#include "OrvaneSystem/Security/SecretKeyStore.h"
#include "OrvaneSystem/Security/SecretServiceKeyStore.h"
#include "Support/ScratchFolder.h"
#include "Support/SessionBus.h"

#include <cstdio>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace orvane;
using orvane::testing::ScratchFolder;
using orvane::testing::SessionBus;

namespace {

constexpr const char* service = "mellix.clipboard-history";

mode_t modeOf(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

Bytes fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// No Secret Service can answer: the session bus address leads nowhere.
void withoutSessionBus() { ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvane-test-bus", 1); }

// A Secret Service that answers as a desktop's does: an item in a locked keyring whose unlock
// prompt the user dismissed is found by a search, but a lookup gives no value and no error.
class DismissedPromptKeyStore final : public SecretKeyStore {
public:
    std::optional<Bytes> lookup(const std::string&, const std::string&) override { return std::nullopt; }
    bool exists(const std::string&, const std::string&) override { return true; }
    void add(const std::string&, const std::string&, const std::string&, const Bytes&) override { ++adds; }
    int adds = 0;
};

} // namespace

TEST(KeychainCipher, AKeyBehindADismissedUnlockPromptIsNeverReplaced) {
    ScratchFolder folder;
    DismissedPromptKeyStore keys;
    auto keyFile = folder / "debug-clipboard.key";
    for (bool sealedTextsStored : {false, true}) {
        try {
            KeychainCipher::preferred(service, keyFile, sealedTextsStored, keys);
            FAIL() << "a key that could not be read was taken for a missing one";
        } catch (const KeychainCipherError& e) {
            EXPECT_EQ(e.kind(), KeychainCipherError::Kind::secretServiceFailed);
        }
    }
    EXPECT_THROW(KeychainCipher::withService(service, keys), KeychainCipherError);
    EXPECT_EQ(keys.adds, 0);
    EXPECT_FALSE(std::filesystem::exists(keyFile));
}

TEST(KeychainCipher, KeyFileIsMadeOnceAsOwnerOnlyAndReadBack) {
    ScratchFolder folder;
    auto keyFile = folder / "Orvane/debug-clipboard.key";
    auto first = KeychainCipher::withKeyFile(keyFile);
    EXPECT_EQ(first.keyStore(), KeychainCipher::KeyStore::keyFile);
    EXPECT_EQ(fileBytes(keyFile).size(), 32u);
    EXPECT_EQ(modeOf(keyFile), 0600u);
    EXPECT_EQ(modeOf(keyFile.parent_path()), 0700u);

    Bytes blob = first.sealText("kept across starts");
    EXPECT_EQ(KeychainCipher::withKeyFile(keyFile).openText(blob), "kept across starts");
}

TEST(KeychainCipher, KeyFileOfAWrongLengthIsReplacedButAnUnreadableOneIsNot) {
    ScratchFolder folder;
    auto keyFile = folder / "debug-clipboard.key";
    std::ofstream(keyFile, std::ios::binary) << std::string(31, 'k');
    ::chmod(keyFile.c_str(), 0644);
    KeychainCipher::withKeyFile(keyFile);
    EXPECT_EQ(fileBytes(keyFile).size(), 32u);
    EXPECT_EQ(modeOf(keyFile), 0600u);

    // A key that is there but cannot be read stays: replacing it would lose every sealed text.
    Bytes before = fileBytes(keyFile);
    std::filesystem::remove(keyFile);
    std::filesystem::create_directory(keyFile); // reading a folder fails with an error other than "missing"
    try {
        KeychainCipher::withKeyFile(keyFile);
        FAIL() << "an unreadable key file must not get a new key";
    } catch (const KeychainCipherError& e) {
        EXPECT_EQ(e.kind(), KeychainCipherError::Kind::keyFileFailed);
    }
    EXPECT_TRUE(std::filesystem::is_directory(keyFile));
}

TEST(KeychainCipher, WithoutASecretServiceFallsBackToTheKeyFileAndSaysSoOnce) {
    ScratchFolder folder;
    withoutSessionBus();
    ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    try {
        KeychainCipher::withService(service);
        FAIL() << "no Secret Service answers here";
    } catch (const KeychainCipherError& e) {
        EXPECT_EQ(e.kind(), KeychainCipherError::Kind::secretServiceUnavailable);
    }
    auto keyFile = folder / "debug-clipboard.key";
    auto cipher = KeychainCipher::preferred(service, keyFile, false);
    EXPECT_EQ(cipher.keyStore(), KeychainCipher::KeyStore::keyFile);
    EXPECT_EQ(modeOf(keyFile), 0600u);
    KeychainCipher::preferred(service, keyFile, false);
    auto lines = appLogFile().recentLines(10);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("notice No Secret Service answers"), std::string::npos) << lines[0];
}

TEST(KeychainCipher, WithoutASecretServiceStoredTextsGetNoSecondKey) {
    ScratchFolder folder;
    withoutSessionBus();
    // Texts are stored and no key file exists: they were sealed with the Secret Service's key.
    auto keyFile = folder / "debug-clipboard.key";
    try {
        KeychainCipher::preferred(service, keyFile, true);
        FAIL() << "a second key was made for texts sealed with the Secret Service's";
    } catch (const KeychainCipherError& e) {
        EXPECT_EQ(e.kind(), KeychainCipherError::Kind::secretServiceUnavailable);
    }
    EXPECT_FALSE(std::filesystem::exists(keyFile));

    // A key file of earlier runs without a Secret Service is those texts' key.
    Bytes blob = KeychainCipher::withKeyFile(keyFile).sealText("sealed with the key file");
    EXPECT_EQ(KeychainCipher::preferred(service, keyFile, true).openText(blob), "sealed with the key file");
}

class KeychainCipherWithSecretService : public ::testing::Test {
protected:
    void SetUp() override {
        if (!orvane::testing::toolInstalled("dbus-daemon") || !orvane::testing::toolInstalled("gnome-keyring-daemon"))
            GTEST_SKIP() << "dbus-daemon or gnome-keyring-daemon is not installed";
        bus = std::make_unique<SessionBus>(home);
        ASSERT_TRUE(bus->startKeyring()) << "gnome-keyring did not take the Secret Service name";
    }
    ScratchFolder home;
    std::unique_ptr<SessionBus> bus;
};

TEST_F(KeychainCipherWithSecretService, KeyIsStoredThereAndNoKeyFileExists) {
    auto keyFile = home / "data/Orvane/debug-clipboard.key";
    auto first = KeychainCipher::preferred(service, keyFile, false);
    EXPECT_EQ(first.keyStore(), KeychainCipher::KeyStore::secretService);
    EXPECT_FALSE(std::filesystem::exists(keyFile));

    Bytes blob = first.sealText("secret service");
    EXPECT_EQ(KeychainCipher::withService(service).openText(blob), "secret service");
    EXPECT_EQ(KeychainCipher::preferred(service, keyFile, false).openText(blob), "secret service");
}

TEST_F(KeychainCipherWithSecretService, KeyLeftInAKeyFileMovesIntoTheSecretService) {
    auto keyFile = home / "data/Orvane/debug-clipboard.key";
    Bytes blob = KeychainCipher::withKeyFile(keyFile).sealText("sealed while no keyring ran");
    auto cipher = KeychainCipher::preferred(service, keyFile, false);
    EXPECT_EQ(cipher.keyStore(), KeychainCipher::KeyStore::secretService);
    EXPECT_EQ(cipher.openText(blob), "sealed while no keyring ran");
    EXPECT_FALSE(std::filesystem::exists(keyFile));
    EXPECT_EQ(KeychainCipher::withService(service).openText(blob), "sealed while no keyring ran");
}

TEST_F(KeychainCipherWithSecretService, ALockedKeyringIsAnErrorAndItsKeyStays) {
    auto keyFile = home / "data/Orvane/debug-clipboard.key";
    KeychainCipher::preferred(service, keyFile, false);
    const QMap<QString, QString> attributes{{"service", service}, {"account", "key"}};
    ASSERT_EQ(bus->itemCount(attributes), 1);
    ASSERT_TRUE(bus->lockDefaultKeyring());
    // No prompter answers on this bus: the unlock prompt is dismissed, as a user would dismiss it.
    try {
        KeychainCipher::preferred(service, keyFile, true);
        FAIL() << "a locked keyring was taken for one without a key";
    } catch (const KeychainCipherError& e) {
        EXPECT_EQ(e.kind(), KeychainCipherError::Kind::secretServiceFailed) << e.what();
        // Found by the search that asks for no unlock, before any key is made.
        EXPECT_NE(std::string(e.what()).find("was not unlocked"), std::string::npos) << e.what();
    }
    EXPECT_EQ(bus->itemCount(attributes), 1);
    EXPECT_FALSE(std::filesystem::exists(keyFile));
}

namespace {

// What xdotool says, on the test's own desktop.
std::string xdotoolOn(const std::string& display, const std::string& arguments) {
    std::string output;
    FILE* pipe = ::popen(("DISPLAY=" + display + " xdotool " + arguments + " 2>/dev/null").c_str(), "r");
    if (!pipe) return output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    ::pclose(pipe);
    return output;
}

} // namespace

// A fresh account under a plain window manager: the keyring service runs but has made no keyring
// yet. Its own prompter (gcr's, started by the bus) asks for the new keyring's password on a desktop
// of the test's own, where the test answers as the person would.
class KeychainCipherWithoutAKeyring : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"dbus-daemon", "gnome-keyring-daemon", "xdotool", "Xvfb"})
            if (!orvane::testing::toolInstalled(tool)) GTEST_SKIP() << tool << " is not installed";
        if (!std::filesystem::exists("/usr/libexec/gcr-prompter")) GTEST_SKIP() << "gcr's prompter is not installed";
        desktop = std::make_unique<DesktopSession>();
        ASSERT_FALSE(desktop->display().empty());
        // The bus starts the prompter with the environment it was started with.
        ::setenv("DISPLAY", desktop->display().c_str(), 1);
        bus = std::make_unique<SessionBus>(home);
        ASSERT_TRUE(bus->startKeyring(false)) << "gnome-keyring did not take the Secret Service name";
        ASSERT_FALSE(bus->hasDefaultKeyring());
    }
    // The prompter's window, once it shows ("Choose password for new keyring").
    std::string prompt() {
        std::string window;
        DesktopSession::waitUntil([&] {
            return !(window = xdotoolOn(desktop->display(), "search --onlyvisible --class gcr-prompter")).empty();
        });
        return window.substr(0, window.find('\n'));
    }
    void answer(const std::string& keys) { xdotoolOn(desktop->display(), keys); }

    ScratchFolder home;
    std::unique_ptr<DesktopSession> desktop;
    std::unique_ptr<SessionBus> bus;
};

TEST_F(KeychainCipherWithoutAKeyring, TheServiceIsAskedToMakeTheDefaultKeyringAndTheKeyGoesThere) {
    const auto keyFile = home / "data/Orvane/debug-clipboard.key";
    std::optional<KeychainCipher> made;
    for (int attempt = 0; attempt < 2 && !made; ++attempt) {
        auto asked = std::async(std::launch::async, [&] { return KeychainCipher::preferred(service, keyFile, false); });
        const std::string window = prompt();
        ASSERT_FALSE(window.empty()) << "the service asked for the new keyring's password";
        answer("windowfocus --sync " + window);
        answer("type --delay 20 'keyring password'");
        answer("key Tab");
        answer("type --delay 20 'keyring password'");
        answer("key Return");
        ASSERT_EQ(asked.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        try {
            made.emplace(asked.get());
        } catch (const KeychainCipherError& e) {
            // gnome-keyring and gcr 3's prompter disagree on the key of their password exchange when
            // its shared value starts with a zero byte, one exchange in 256: the service cannot read
            // the answered password, says so in its log and makes nothing, and to the application the
            // prompt looks dismissed. The person, told so, asks again; any other failure is ours.
            ASSERT_EQ(attempt, 0) << e.what();
            ASSERT_NE(bus->keyringLog().find("Cannot import an invalid key"), std::string::npos) << e.what();
        }
    }
    ASSERT_TRUE(made);
    const KeychainCipher& cipher = *made;
    EXPECT_EQ(cipher.keyStore(), KeychainCipher::KeyStore::secretService);
    EXPECT_TRUE(bus->hasDefaultKeyring());
    EXPECT_EQ(bus->itemCount({{"service", service}, {"account", "key"}}), 1);
    EXPECT_FALSE(std::filesystem::exists(keyFile));
    const Bytes blob = cipher.sealText("kept in the new keyring");
    EXPECT_EQ(KeychainCipher::withService(service).openText(blob), "kept in the new keyring");
}

TEST_F(KeychainCipherWithoutAKeyring, ACancelledPromptMakesNoKeyringNoKeyAndNoKeyFile) {
    const auto keyFile = home / "data/Orvane/debug-clipboard.key";
    auto asked = std::async(std::launch::async, [&] { return KeychainCipher::preferred(service, keyFile, false); });
    const std::string window = prompt();
    ASSERT_FALSE(window.empty());
    answer("windowfocus --sync " + window);
    answer("key Escape");
    ASSERT_EQ(asked.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    try {
        asked.get();
        FAIL() << "a cancelled prompt gave a key";
    } catch (const KeychainCipherError& e) {
        EXPECT_EQ(e.kind(), KeychainCipherError::Kind::secretServiceFailed) << e.what();
    }
    EXPECT_FALSE(bus->hasDefaultKeyring());
    EXPECT_FALSE(std::filesystem::exists(keyFile));
}

// The person walks away from the prompt: after the store's patience the prompt is dismissed and the
// call ends as a refusal, so no key file is made in the keyring's place and the worker is free again.
TEST_F(KeychainCipherWithoutAKeyring, APromptNeverAnsweredEndsAfterThePatienceAsNoKeyAndGoesAway) {
    const auto keyFile = home / "data/Orvane/debug-clipboard.key";
    SecretServiceKeyStore patient(std::chrono::seconds(3));
    const auto started = std::chrono::steady_clock::now();
    auto asked = std::async(std::launch::async, [&] { return KeychainCipher::preferred(service, keyFile, false, patient); });
    ASSERT_FALSE(prompt().empty()) << "the service asked for the new keyring's password";
    ASSERT_EQ(asked.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the call waited on";
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    try {
        asked.get();
        FAIL() << "an unanswered prompt gave a key";
    } catch (const KeychainCipherError& e) {
        EXPECT_EQ(e.kind(), KeychainCipherError::Kind::secretServiceFailed) << e.what();
        EXPECT_NE(std::string(e.what()).find("not answered"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(DesktopSession::waitUntil([&] {
        return xdotoolOn(desktop->display(), "search --onlyvisible --class gcr-prompter").empty();
    })) << "the prompt stayed on screen";
    EXPECT_FALSE(bus->hasDefaultKeyring());
    EXPECT_FALSE(std::filesystem::exists(keyFile));
}
