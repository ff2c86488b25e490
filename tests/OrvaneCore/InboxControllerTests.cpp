#include "OrvaneCore/Inbox/InboxController.h"
#include "OrvaneCore/Inbox/InboxFolderPolicy.h"
#include "OrvaneCore/Inbox/ScreenshotPreferenceKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// Counts writes and synchronizations, so a test can demand that nothing was touched, which
// comparing the values alone would miss when a write repeats the same value.
struct MemoryPreferences : ScreenshotPreferencesStore {
    std::map<std::string, PreferenceValue, std::less<>> values;
    int writes = 0;
    int synchronizations = 0;

    std::optional<PreferenceValue> value(std::string_view key) const override {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void set(const std::optional<PreferenceValue>& value, std::string_view key) override {
        ++writes;
        // An empty optional erases the key. An absent preference therefore differs from one with a
        // value, and a restore can bring back that absence.
        if (value) values.insert_or_assign(std::string(key), *value);
        else values.erase(std::string(key));
    }
    void synchronize() override { ++synchronizations; }
};

// Holds the backup as its stored text, so every load goes through the real decoding.
struct MemoryBackupStorage : InboxBackupStorage {
    std::optional<std::string> stored;
    // Keeps the text moved out of the way, so a test can check that a damaged backup survives
    // unchanged.
    std::optional<std::string> setAsideText;
    bool failSave = false;
    bool failRemove = false;

    std::optional<InboxBackup> load() override {
        if (!stored) return std::nullopt;
        return InboxBackup::decode(*stored);
    }
    void save(const InboxBackup& backup) override {
        // Throws before assigning, so a failed save leaves the earlier stored text as it was.
        if (failSave) throw std::runtime_error("disk full");
        stored = backup.encoded();
    }
    void remove() override {
        if (failRemove) throw std::runtime_error("no permission");
        stored.reset();
    }
    void setAside() override {
        // The copy must come before the reset, or the set-aside text would be lost.
        setAsideText = stored;
        stored.reset();
    }
};

const fs::path inbox = "/home/ann/Inbox";
const fs::path defaultCaptures = "/home/ann/.local/share/Orvane/Captures";

struct InboxControllerTest : ::testing::Test {
    MemoryPreferences preferences;
    MemoryBackupStorage storage;
    // Builds a new controller on each call over the same two fakes, so consecutive calls act like
    // separate runs of the program: what one leaves for the next is in the preferences and the
    // storage.
    InboxController controller() { return InboxController(preferences, storage, inbox, {defaultCaptures}, "/home/ann"); }
    // Puts the values a takeover writes straight into the map, without a backup and without
    // raising the write counter. Another folder can be passed to imitate an own folder other than
    // the Inbox.
    void setOwnValues(const std::string& folder = inbox.string()) {
        for (auto key : ScreenshotPreferenceKeys::locations) preferences.values.insert_or_assign(std::string(key), PreferenceValue::string(folder));
        for (auto key : ScreenshotPreferenceKeys::targets) preferences.values.insert_or_assign(std::string(key), PreferenceValue::string("file"));
        preferences.values.insert_or_assign("show-thumbnail", PreferenceValue::boolean(false));
    }
};

} // namespace

TEST(PreferenceValue, ComparesByCaseAndPayloadWithNumericDoubles) {
    // Negative and positive zero compare equal, so their hashes must agree too; otherwise equal
    // values could land in different buckets of a hash container.
    EXPECT_EQ(PreferenceValue::real(-0.0), PreferenceValue::real(0.0));
    EXPECT_EQ(std::hash<PreferenceValue>{}(PreferenceValue::real(-0.0)), std::hash<PreferenceValue>{}(PreferenceValue::real(0.0)));
    EXPECT_NE(PreferenceValue::real(NAN), PreferenceValue::real(NAN));
    // The case counts as well as the payload: integer 1 is not real 1.0, and false is not integer
    // 0.
    EXPECT_NE(PreferenceValue::integer(1), PreferenceValue::real(1.0));
    EXPECT_NE(PreferenceValue::boolean(false), PreferenceValue::integer(0));
    EXPECT_EQ(PreferenceValue::string("file").kind(), PreferenceValue::Case::string);
}

TEST(InboxBackup, EncodesEachCaseUnderItsNameAndDecodesItBack) {
    InboxBackup backup{{{"location", PreferenceValue::string("/Users/a/Shots")},
                        {"show-thumbnail", PreferenceValue::boolean(true)},
                        {"target", PreferenceValue::integer(-3)},
                        {"location-screenshot", PreferenceValue::real(2.5)}}};
    auto text = backup.encoded();
    EXPECT_NE(text.find(R"("show-thumbnail": {)"), std::string::npos) << text;
    EXPECT_EQ(InboxBackup::decode(text), backup);
    // An unknown key beside _0 inside the case object is ignored, whereas a second key beside the
    // case name itself is an error, as the malformed cases below show.
    EXPECT_EQ(InboxBackup::decode(R"({"values":{"location":{"string":{"_0":"/x"},"other":1}}})").values.at("location"),
              PreferenceValue::string("/x"));
    EXPECT_EQ(InboxBackup::decode(R"({"values":{}})"), InboxBackup{});
}

TEST(InboxBackup, RejectsMalformedBackupsWithADecodingError) {
    using Kind = InboxBackupDecodingError::Kind;
    // A null message means that just the kind of error is checked, not its wording.
    struct Case { const char* text; Kind kind; const char* message; };
    const Case cases[] = {
        {R"({"values":{"location":{"string":{"_0":"/x"},"int":{"_0":1}}}})", Kind::typeMismatch, "Invalid number of keys found, expected one."},
        {R"({"values":{"location":{}}})", Kind::typeMismatch, "Invalid number of keys found, expected one."},
        {R"({"values":{"location":{"bool":{"_0":"yes"}}}})", Kind::typeMismatch, nullptr},
        {R"({"values":{"location":{"int":{"_0":1.5}}}})", Kind::typeMismatch, nullptr},
        {R"({"values":{"location":{"string":{}}}})", Kind::keyNotFound, nullptr},
        {R"({"other":{}})", Kind::keyNotFound, nullptr},
        {R"({"values":)", Kind::dataCorrupted, nullptr},
    };
    for (const auto& c : cases) {
        try {
            InboxBackup::decode(c.text);
            // Reached if decoding accepted the malformed text, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << c.text;
        } catch (const InboxBackupDecodingError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.text;
            if (c.message) {
                EXPECT_STREQ(error.what(), c.message);
            }
        }
    }
}

TEST_F(InboxControllerTest, LocationsMatchAfterTildeAndTrailingSlashButNotInOtherCase) {
    // The tilde stands for the home folder given to the controller, so "~/Inbox/" becomes
    // /home/ann/Inbox once the trailing slash is dropped.
    preferences.values.insert_or_assign("location-screenshot", PreferenceValue::string("~/Inbox/"));
    EXPECT_TRUE(controller().pointsAtCaptureFolder());
    preferences.values.insert_or_assign("location-screenshot", PreferenceValue::string("/home/ann/inbox"));
    EXPECT_FALSE(controller().pointsAtCaptureFolder());
    // After resolving "x/.." this is the default captures folder. That counts as an own folder but
    // not as the current capture folder, which is why the two checks below differ.
    preferences.values.insert_or_assign("location", PreferenceValue::string("/home/ann/x/../.local/share/Orvane/Captures//"));
    EXPECT_FALSE(controller().pointsAtCaptureFolder());
    EXPECT_TRUE(controller().pointsAtOwnFolder());
    // A location that isn't a string matches no folder, and the other location still differs by
    // case, so neither points at an own folder.
    preferences.values.insert_or_assign("location", PreferenceValue::integer(3));
    EXPECT_FALSE(controller().pointsAtOwnFolder());
}

TEST_F(InboxControllerTest, TakeOverThenRestoreGivesBackTheOriginalValues) {
    preferences.values.insert_or_assign("location", PreferenceValue::string("/home/ann/Pictures"));
    preferences.values.insert_or_assign("show-thumbnail", PreferenceValue::boolean(true));
    preferences.values.insert_or_assign("unrelated", PreferenceValue::real(1.5));
    // A full copy, including the unrelated key, so the final comparison also catches a change
    // outside the screenshot preferences.
    auto original = preferences.values;

    controller().takeOver();
    for (auto key : ScreenshotPreferenceKeys::locations) EXPECT_EQ(preferences.values.at(std::string(key)), PreferenceValue::string(inbox.string()));
    for (auto key : ScreenshotPreferenceKeys::targets) EXPECT_EQ(preferences.values.at(std::string(key)), PreferenceValue::string("file"));
    EXPECT_EQ(preferences.values.at("show-thumbnail"), PreferenceValue::boolean(false));
    EXPECT_EQ(preferences.synchronizations, 1);
    // The backup holds true, the user's value, although the preference is false by now: it was
    // taken before the writes.
    EXPECT_EQ(InboxBackup::decode(*storage.stored).values.at("show-thumbnail"), PreferenceValue::boolean(true));

    controller().takeOver(); // a second start with the Inbox on keeps the first backup
    // Two entries, location and show-thumbnail: keys that had no value are left out, and so is the
    // unrelated key. A second backup would have recorded the takeover's own values and lost the
    // user's.
    EXPECT_EQ(InboxBackup::decode(*storage.stored).values.size(), 2u);

    controller().restore();
    // Equality of the whole map also proves that keys the takeover added, such as the targets,
    // were removed again because the backup has no value for them.
    EXPECT_EQ(preferences.values, original);
    EXPECT_FALSE(storage.stored);
}

TEST_F(InboxControllerTest, TakeOverOnAnEmptyDomainStoresAnEmptyBackupAndRestoreRemovesAllKeys) {
    controller().takeOver();
    // An empty backup is still stored. It records that no key had a value before, which is
    // different from having no backup.
    EXPECT_EQ(InboxBackup::decode(*storage.stored), InboxBackup{});
    // The location keys, the target keys and show-thumbnail make seven together.
    EXPECT_EQ(preferences.values.size(), 7u);
    controller().restore();
    EXPECT_TRUE(preferences.values.empty());
}

TEST_F(InboxControllerTest, AFailedBackupSaveWritesNoPreference) {
    storage.failSave = true;
    EXPECT_THROW(controller().takeOver(), std::runtime_error);
    // The backup has to be stored before the first preference changes; in the other order a full
    // disk would leave the user's values overwritten with no way back.
    EXPECT_EQ(preferences.writes, 0);
    EXPECT_EQ(preferences.synchronizations, 0);
}

TEST_F(InboxControllerTest, RestoreFollowsTheStateTable) {
    // Pointed elsewhere by the user since: preferences stay, the backup goes.
    storage.save(InboxBackup{{{"location", PreferenceValue::string("/old")}}});
    // The user's later choice wins over the backup: restoring /old here would undo it.
    preferences.values.insert_or_assign("location", PreferenceValue::string("/home/ann/Elsewhere"));
    auto before = preferences.values;
    controller().restore();
    EXPECT_EQ(preferences.values, before);
    EXPECT_FALSE(storage.stored);

    // Own values in place and no backup: only what the takeover wrote is cleared.
    setOwnValues();
    // These two keys no longer hold what a takeover writes, so they must survive the clearing
    // while the untouched own values go.
    preferences.values.insert_or_assign("location-screenrecording", PreferenceValue::string("/home/ann/Movies"));
    preferences.values.insert_or_assign("target-screenshot", PreferenceValue::string("clipboard"));
    controller().restore();
    EXPECT_EQ(preferences.values, (std::map<std::string, PreferenceValue, std::less<>>{
                                       {"location-screenrecording", PreferenceValue::string("/home/ann/Movies")},
                                       {"target-screenshot", PreferenceValue::string("clipboard")}}));

    // Neither own values nor a backup: apply(false) writes nothing.
    preferences.writes = preferences.synchronizations = 0;
    controller().apply(false);
    EXPECT_EQ(preferences.writes + preferences.synchronizations, 0);
}

TEST_F(InboxControllerTest, ApplyFalseGivesBackABackupLeftByAnEarlierRun) {
    storage.save(InboxBackup{{{"location", PreferenceValue::string("/old")}}});
    // The preferences are empty, so they point at no own folder; /old is not written and the
    // backup is just dropped.
    controller().apply(false);
    EXPECT_FALSE(storage.stored);
    EXPECT_TRUE(preferences.values.empty()); // not pointing at an own folder: preferences untouched
    setOwnValues(defaultCaptures.string());
    // The default captures folder is replaced by the Inbox. Backing up the values found here would
    // make a later restore bring back the program's own folder as if the user had chosen it.
    controller().apply(true);
    EXPECT_TRUE(controller().pointsAtCaptureFolder());
    EXPECT_FALSE(storage.stored); // already on an own folder: no backup of own values
}

TEST_F(InboxControllerTest, AFailedRemovalIsReportedAfterTheValuesWereGivenBack) {
    controller().takeOver();
    storage.failRemove = true;
    // The takeover started from an empty domain, so giving back means removing the keys. That has
    // happened by the time the failed removal throws, and the backup stays stored.
    EXPECT_THROW(controller().restore(), std::runtime_error);
    EXPECT_TRUE(preferences.values.empty());
    EXPECT_TRUE(storage.stored);
}

TEST_F(InboxControllerTest, ADamagedBackupIsSetAsideAfterClearingTheOwnValues) {
    controller().takeOver();
    // Stands for a change the user made after the takeover; it must outlast the clearing.
    preferences.values.insert_or_assign("target", PreferenceValue::string("clipboard"));
    // Two cases under one key make the backup undecodable, so the original location can't be
    // known.
    std::string damaged = R"({"values":{"location":{"string":{"_0":"/x"},"int":{"_0":1}}}})";
    storage.stored = damaged;
    // The error still reaches the caller, but only after the own values were cleared and the
    // damaged text was set aside.
    EXPECT_THROW(controller().restore(), InboxBackupDecodingError);
    EXPECT_EQ(storage.setAsideText, damaged);
    EXPECT_EQ(preferences.values, (std::map<std::string, PreferenceValue, std::less<>>{{"target", PreferenceValue::string("clipboard")}}));
    // Nothing blocks the next attempt any more.
    EXPECT_NO_THROW(controller().restore());
    EXPECT_NO_THROW(controller().apply(false));

    storage.stored = "not json";
    // Turning the Inbox off meets the same damage with no own values left in place: the backup is
    // still set aside, so the next call finds nothing to decode.
    EXPECT_THROW(controller().apply(false), InboxBackupDecodingError);
    EXPECT_FALSE(storage.stored);
    EXPECT_NO_THROW(controller().apply(false));
}

TEST(InboxFolderPolicy, RefusesBusyOwnAndWatchedFolders) {
    // The random suffix keeps runs at the same time from sharing a folder.
    auto root = fs::temp_directory_path() / ("inbox-policy-" + std::to_string(std::random_device{}()));
    auto home = root / "home";
    for (auto sub : {"Desktop", "Downloads/Sub", "Documents", "Pictures", "Watched"}) fs::create_directories(home / sub);
    auto support = home / ".local/share/Orvane";
    fs::create_directories(support / "Captures");
    // Shares its leading characters with the Orvane folder but lies outside it, so a plain text
    // prefix check would wrongly refuse it.
    fs::create_directories(home / ".local/share/OrvaneOld");
    // A link to the desktop must be refused like the desktop itself, so the policy has to compare
    // the folder the link leads to.
    fs::create_directory_symlink(home / "Desktop", root / "desk-link");
    using P = InboxFolderPolicy::Problem;
    struct Case { fs::path folder; std::optional<P> problem; };
    const Case cases[] = {
        {home, P::busyFolder},
        {home.string() + "/", P::busyFolder},
        {home / "Desktop", P::busyFolder},
        {root / "desk-link", P::busyFolder},
        {home / "Downloads", P::busyFolder},
        {home / "Documents/", P::busyFolder},
        {home / "Downloads/Sub", std::nullopt},
        {support, P::insideOrvane},
        {support / "Captures", P::insideOrvane},
        {home / ".local/share/OrvaneOld", std::nullopt},
        {home / "Watched", P::alreadyWatched},
        {home / "Pictures", std::nullopt},
    };
    // Desktop is both busy and watched, and the table expects busyFolder, so that check takes
    // precedence. The trailing slash on Watched must not hide the match.
    std::vector<std::string> watched{(home / "Watched/").string(), (home / "Desktop").string()};
    // Busy folders are refused themselves but not their subfolders, whereas the support folder is
    // refused with what lies inside it.
    for (const auto& c : cases) EXPECT_EQ(InboxFolderPolicy::problem(c.folder, home, support, watched), c.problem) << c.folder;
    fs::remove_all(root);
}
