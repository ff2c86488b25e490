/*
 * Checks AppSettings against real INI files: the defaults of an empty store, the reading of
 * malformed or out-of-range text, the change signals, and what survives a restart. Store supplies
 * the file and the QSettings open on it, and its restart() hands back a second QSettings on a
 * copy, so later reads come from disk. The first tests name settings one by one with worked
 * values; the last three walk the whole table with forEachSetting, so a setting added there is
 * covered without a new test. An AppSettings works on the QSettings it is given, so the Store has
 * to be declared first and outlive it.
 */
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Privacy/PrivacyRules.h"
#include "OrvaneCore/Support/RawEnum.h"

#include "Support/ScratchFolder.h"

#include <QMetaMethod>
#include <QSettings>
#include <algorithm>
#include <fstream>
#include <set>
#include <type_traits>
#include <gtest/gtest.h>

using namespace orvane;
using orvane::testing::ScratchFolder;

namespace {

// A throwaway folder with one INI file and the QSettings open on it. The members depend on their
// order: `file` is built from `folder`, and on destruction `settings` goes before `folder`, so
// QSettings can still write its pending changes there.
struct Store {
    // QSettings files keys without a group under [General], so a test can pass bare key=value
    // lines. The temporary stream is flushed and closed at the end of its statement, before
    // QSettings opens the file. Empty text creates no file at all, which is the first-start case.
    explicit Store(const std::string& iniText = "") {
        if (!iniText.empty()) std::ofstream(file) << "[General]\n" << iniText;
        settings = std::make_unique<QSettings>(QString::fromStdString(file.string()), QSettings::IniFormat);
    }
    // A later start: the file as it is on disk, read by a settings object of its own.
    std::unique_ptr<QSettings> restart() {
        // QSettings delays its writes; without the sync the copy would miss the latest ones. The
        // copy also needs an existing file, so a test has to store something before it calls this.
        settings->sync();
        // QSettings objects on one path share their values in memory, so reopening the same file
        // would prove nothing about the disk. The counter gives each copy a new name, because
        // copy_file fails on an existing target.
        auto copy = folder / ("restart" + std::to_string(++restarts) + ".conf");
        std::filesystem::copy_file(file, copy);
        return std::make_unique<QSettings>(QString::fromStdString(copy.string()), QSettings::IniFormat);
    }
    ScratchFolder folder;
    std::filesystem::path file = folder / "Orvane.conf";
    std::unique_ptr<QSettings> settings;
    int restarts = 0;
};

} // namespace

TEST(AppSettings, FreshStoreReadsEveryDefault) {
    Store store;
    AppSettings s(*store.settings);
    EXPECT_TRUE(s.revealOnHover() && s.peekOnNewCapture() && s.swipeFromMenuBar() && s.soundEnabled() &&
                s.seasonalLight() && s.clustersEnabled() && s.recordingsOnStrip() && s.riverEnabled() &&
                s.clipboardHistoryEnabled() && s.hangCopiedLinks() && s.textRecognitionEnabled() &&
                s.smartDropEnabled() && s.spotlightEnabled() && s.smartTitlesEnabled() && s.secretShieldEnabled() &&
                s.hideFromScreenSharing() && s.veilWhenWatched() && s.privateFromApps() && s.privateFromContent() &&
                s.scrubMetadata() && s.checkForUpdates());
    EXPECT_FALSE(s.revealOverFullScreen() || s.takeDownAfterDrop() || s.zoomOnHover() || s.notchAnnounce() ||
                 s.focusQuietStrip() || s.inboxEnabled() || s.inboxPrompted() || s.loginItemDeclined() ||
                 s.copyNewScreenshots() || s.hangCopiedImages() || s.focusPausesClipboard() || s.autoPaste() ||
                 s.joinRecognizedLines() || s.captureContextEnabled() || s.veilOn() || s.appLockEnabled() ||
                 s.excludeFromBackups() || s.iCloudSyncEnabled());
    EXPECT_EQ(s.capacity(), 25);
    EXPECT_EQ(s.basketDays(), 7);
    EXPECT_EQ(s.clipboardLimit(), 100);
    EXPECT_EQ(s.riverDays(), 365);
    EXPECT_EQ(s.watchFramesPerSecond(), 1);
    EXPECT_EQ(s.appLockIdleMinutes(), 15);
    EXPECT_EQ(s.privateLifetimeMinutes(), 0);
    EXPECT_EQ(s.lanternSize(), LanternSize::medium);
    EXPECT_EQ(s.captureAnimation(), CaptureAnimation::fly);
    EXPECT_EQ(s.pinnedPlacement(), PinnedPlacement::front);
    EXPECT_EQ(s.clipboardStorage(), ClipboardStorage::encrypted);
    EXPECT_EQ(s.toggleShortcut(), KeyCombo::defaultToggle);
    EXPECT_EQ(s.clipboardShortcut(), KeyCombo::defaultClipboard);
    EXPECT_EQ(s.searchShortcut(), KeyCombo::defaultSearch);
    EXPECT_EQ(s.quickPasteShortcut(), KeyCombo::defaultQuickPaste);
    EXPECT_EQ(s.veilShortcut(), KeyCombo::defaultVeil);
    // Compared as plain numbers, unlike the five shortcuts above, so a changed default shows up
    // here instead of moving along with a named constant.
    EXPECT_EQ(s.wipeShortcut(), (KeyCombo{51, 0x1900}));
    EXPECT_EQ(s.redactionStyle(), "blur");
    EXPECT_EQ(s.beautifyPreset(), "gradient");
    // The joined text is empty only if each of the six is, so one comparison covers them all.
    EXPECT_EQ(s.translationTarget() + s.brandPresetsJSON() + s.selectedBrandPreset() + s.editorLookJSON() +
                  s.languageModelAddress() + s.languageModelName(),
              "");
    // These are optionals and the check is for presence: even a stored empty text would count as
    // true and fail it.
    EXPECT_FALSE(s.loginOfferedVersion() || s.copyOfferedVersion() || s.inboxFolderBookmark() ||
                 s.clipboardPausedUntil());
    EXPECT_TRUE(s.watchedFolders().empty());
    EXPECT_EQ(s.excludedApps(), AppSettings::defaultExcludedApps());
    // begin() and end() come from two separate calls, so the getter has to return a reference to
    // one list; a returned copy would pair iterators of different vectors.
    EXPECT_TRUE(std::is_sorted(s.excludedApps().begin(), s.excludedApps().end()));
    // The search is exact, letter case included, which is why both spellings of the KeePassXC id
    // have to be in the list.
    for (const char* app : {"com.1password.1password", "com.agilebits.onepassword7", "com.apple.Passwords",
                            "com.apple.keychainaccess", "com.bitwarden.desktop", "org.keepassxc.keepassxc",
                            "org.keepassxc.KeePassXC", "org.gnome.seahorse.Application"})
        EXPECT_NE(std::find(s.excludedApps().begin(), s.excludedApps().end(), app), s.excludedApps().end()) << app;
    EXPECT_EQ(s.privateApps(), PrivacyRules::defaultPrivateApps());
    EXPECT_EQ(s.sensitiveKinds(),
              (std::vector<std::string>{"email", "cardNumber", "phone", "token", "secret", "face"}));
    // Six names in, six kinds out: a default name that did not decode to a kind, or decoded to the
    // same one twice, would lower the count.
    EXPECT_EQ(s.enabledSensitiveKinds().size(), 6u);
    // A default that got written on reading would stay in the file and no longer follow a later
    // change of that default.
    EXPECT_TRUE(store.settings->allKeys().isEmpty()) << "reading writes nothing";
}

TEST(AppSettings, MalformedStoredValuesReadAsTheirDefaultsOrTheirReadingSays) {
    // Each line gives a setting a text that its type reads only partly, oddly or not at all.
    // @ByteArray(...) and @Invalid() are the notation QSettings itself uses for bytes and for an
    // empty variant, \" is an escaped quote, and an unquoted comma makes a list.
    Store store(R"ini(capacity=many
revealOnHover=maybe
revealOverFullScreen=maybe
inboxEnabled=YES
zoomOnHover=nope
privateLifetimeMinutes=12 minutes
appLockIdleMinutes=soon
lanternSize=huge
captureAnimation=OFF
clipboardStorage=memory
pinnedPlacement=inplace
toggleShortcut=a text
clipboardShortcut=@ByteArray(not json)
searchShortcut=@ByteArray({\"keyCode\":3})
quickPasteShortcut=@ByteArray()
veilShortcut="@ByteArray({\"keyCode\":4,\"modifiers\":256})"
excludedApps=@Invalid()
watchedFolders=/home/a/one
privateApps=a, b
sensitiveKinds=token, bogus, token
basketDays=-5
clipboardLimit=-1
watchFramesPerSecond=0
riverDays=0
)ini");
    AppSettings s(*store.settings);
    EXPECT_EQ(s.capacity(), 25);
    // The same text "maybe" gives true here and false on the next check: an unreadable switch
    // falls back to its own default, not to off.
    EXPECT_TRUE(s.revealOnHover());
    EXPECT_FALSE(s.revealOverFullScreen());
    // "YES" turns on a setting whose default is off, so the word itself was understood in
    // capitals. "nope" gives false too, but that is also zoomOnHover's default.
    EXPECT_TRUE(s.inboxEnabled());
    EXPECT_FALSE(s.zoomOnHover());
    // Leading digits count and the rest is dropped, so "12 minutes" is 12; "soon" has no digits
    // and leaves the default of 15.
    EXPECT_EQ(s.privateLifetimeMinutes(), 12);
    EXPECT_EQ(s.appLockIdleMinutes(), 15);
    EXPECT_EQ(s.lanternSize(), LanternSize::medium);
    EXPECT_EQ(s.captureAnimation(), CaptureAnimation::fly);
    EXPECT_EQ(s.clipboardStorage(), ClipboardStorage::memory);
    // Letter case matters for the stored names of choices: "inplace" does not select inPlace and
    // falls back to front, while "memory" just above is taken as written.
    EXPECT_EQ(s.pinnedPlacement(), PinnedPlacement::front);
    // The shortcuts have three outcomes. Plain text, bytes that are no JSON and JSON without
    // modifiers all give the default. Present but empty bytes mean that the shortcut was cleared,
    // so quickPasteShortcut is none. Complete JSON is taken, with 256 read as 0x100.
    EXPECT_EQ(s.toggleShortcut(), KeyCombo::defaultToggle);
    EXPECT_EQ(s.clipboardShortcut(), KeyCombo::defaultClipboard);
    EXPECT_EQ(s.searchShortcut(), KeyCombo::defaultSearch);
    EXPECT_EQ(s.quickPasteShortcut(), std::nullopt);
    EXPECT_EQ(s.veilShortcut(), (KeyCombo{4, 0x100}));
    // QSettings writes an empty list as @Invalid(), so a present key with that value has to read
    // as a list somebody emptied. Falling back here would bring all the default apps back.
    EXPECT_TRUE(s.excludedApps().empty());
    // Without a comma QSettings delivers a single text and not a list; it still has to become a
    // list of one.
    EXPECT_EQ(s.watchedFolders(), std::vector<std::string>{"/home/a/one"});
    EXPECT_EQ(s.privateApps(), (std::vector<std::string>{"a", "b"}));
    // The unknown name "bogus" is dropped and the repeated "token" collapses in the set, leaving
    // one kind.
    EXPECT_EQ(s.enabledSensitiveKinds(), std::set<SensitiveKind>{SensitiveKind::token});
    // Kept within what their pickers offer, so no consumer sees an empty basket, a negative
    // count or a division by zero.
    EXPECT_EQ(s.basketDays(), 1);
    // Too small a number moves to the nearest allowed one, not to the default: -1 becomes 20 here,
    // although the default is 100.
    EXPECT_EQ(s.clipboardLimit(), 20);
    EXPECT_EQ(s.watchFramesPerSecond(), 1);
    EXPECT_EQ(s.riverDays(), 0) << "0 keeps the river without limit";
    EXPECT_EQ(s.clipboardShortcut(), KeyCombo::defaultClipboard);
    EXPECT_EQ(store.settings->value("clipboardShortcut").toByteArray(), "not json") << "undecodable data stays";

    // The upper ends. Together with the low values above they give the ranges: 1 to 30 days, 20 to
    // 500 entries, 1 to 5 frames per second.
    Store high("basketDays=90\nclipboardLimit=100000\nwatchFramesPerSecond=60\n");
    AppSettings h(*high.settings);
    EXPECT_EQ(h.basketDays(), 30);
    EXPECT_EQ(h.clipboardLimit(), 500);
    EXPECT_EQ(h.watchFramesPerSecond(), 5);
    // The limits hold for values set in code as well, not just for those found in a file.
    h.setBasketDays(-3);
    EXPECT_EQ(h.basketDays(), 1);
}

// The default of hangCopiedLinks is not fixed: while its key is missing it takes the value of
// clipboardHistoryEnabled. Once stored, its own value wins, even against a history that is off.
TEST(AppSettings, CopiedLinksFollowTheHistorySettingUntilStored) {
    Store off("clipboardHistoryEnabled=false\n");
    AppSettings a(*off.settings);
    EXPECT_FALSE(a.clipboardHistoryEnabled());
    EXPECT_FALSE(a.hangCopiedLinks());

    Store on("clipboardHistoryEnabled=false\nhangCopiedLinks=true\n");
    AppSettings b(*on.settings);
    EXPECT_TRUE(b.hangCopiedLinks());

    // An unreadable value counts as missing, so the history setting decides again and gives false;
    // a fixed default of true would fail here.
    Store junk("clipboardHistoryEnabled=false\nhangCopiedLinks=yes please\n");
    EXPECT_FALSE(AppSettings(*junk.settings).hangCopiedLinks());
}

TEST(AppSettings, ChangeNotifiesOnceAndAnEqualWriteOnlyWritesTheKey) {
    Store store;
    AppSettings s(*store.settings);
    // `others` listens to a setting this test never touches, to catch a signal sent for the wrong
    // one.
    int capacity = 0, apps = 0, shortcut = 0, others = 0;
    QObject::connect(&s, &AppSettings::capacityChanged, [&] { ++capacity; });
    QObject::connect(&s, &AppSettings::excludedAppsChanged, [&] { ++apps; });
    QObject::connect(&s, &AppSettings::wipeShortcutChanged, [&] { ++shortcut; });
    QObject::connect(&s, &AppSettings::revealOnHoverChanged, [&] { ++others; });

    // 25 is already the value in effect through the default, so nothing changed for a listener.
    // The write still happens and pins the value in the file.
    s.setCapacity(25);
    EXPECT_EQ(capacity, 0);
    EXPECT_EQ(store.settings->value("capacity").toLongLong(), 25) << "the key is written all the same";
    s.setCapacity(50);
    s.setCapacity(50);
    EXPECT_EQ(capacity, 1);
    EXPECT_EQ(s.capacity(), 50);

    s.setExcludedApps(AppSettings::defaultExcludedApps());
    EXPECT_EQ(apps, 0);
    s.setExcludedApps({"org.example.app"});
    EXPECT_EQ(apps, 1);

    s.setWipeShortcut(KeyCombo{51, 0x1900});
    EXPECT_EQ(shortcut, 0);
    // Two real changes, from 0x1900 to 0x1800 and from there to none, so clearing a shortcut
    // signals like any other change.
    s.setWipeShortcut(KeyCombo{51, 0x1800});
    s.setWipeShortcut(std::nullopt);
    EXPECT_EQ(shortcut, 2);
    EXPECT_EQ(others, 0);
}

TEST(AppSettings, ValuesSurviveARestartAndNoneRemovesItsKey) {
    Store store;
    {
        AppSettings s(*store.settings);
        // Many of these values are easy to mistake for a missing one: false, 0, an empty list, no
        // shortcut. Each has to come back as stored and not as the default.
        s.setRevealOnHover(false);
        s.setCapacity(0);
        s.setLanternSize(LanternSize::large);
        s.setPinnedPlacement(PinnedPlacement::inPlace);
        s.setWatchedFolders({"/srv/shots"});
        s.setExcludedApps({});
        s.setLoginOfferedVersion(std::string("2.1"));
        // A half is exact in binary, so the later comparison can demand equality and shows that
        // fractions of a second are kept.
        s.setClipboardPausedUntil(Date{1'700'000'000.5});
        // A zero byte in the middle would cut the data short if it passed through a C string, and
        // 255 is not valid UTF-8 if it were treated as text.
        s.setInboxFolderBookmark(Bytes{1, 2, 0, 255});
        s.setToggleShortcut(std::nullopt);
        s.setSearchShortcut(KeyCombo{3, 0x100});
        // Commas and quotes have a meaning of their own in an INI file; unescaped, this text would
        // come back as a list.
        s.setEditorLookJSON(R"({"a": [1, 2], "b": "x, y"})");
    }
    {
        auto later = store.restart();
        AppSettings s(*later);
        EXPECT_FALSE(s.revealOnHover());
        EXPECT_EQ(s.capacity(), 0);
        EXPECT_EQ(s.lanternSize(), LanternSize::large);
        EXPECT_EQ(s.pinnedPlacement(), PinnedPlacement::inPlace);
        EXPECT_EQ(s.watchedFolders(), std::vector<std::string>{"/srv/shots"});
        EXPECT_TRUE(s.excludedApps().empty());
        EXPECT_EQ(s.loginOfferedVersion(), "2.1");
        EXPECT_EQ(s.clipboardPausedUntil(), Date{1'700'000'000.5});
        EXPECT_EQ(s.inboxFolderBookmark(), (Bytes{1, 2, 0, 255}));
        EXPECT_EQ(s.toggleShortcut(), std::nullopt) << "a cleared shortcut stays cleared";
        EXPECT_EQ(s.searchShortcut(), (KeyCombo{3, 0x100}));
        EXPECT_EQ(s.editorLookJSON(), R"({"a": [1, 2], "b": "x, y"})");

        // None has two forms. These three have no default to fall back on, so none simply removes
        // the key. A shortcut has one, so its none must stay in the file, or the default would
        // return at the next start.
        s.setLoginOfferedVersion(std::nullopt);
        s.setClipboardPausedUntil(std::nullopt);
        s.setInboxFolderBookmark(std::nullopt);
        EXPECT_FALSE(later->contains("loginOfferedVersion") || later->contains("clipboardPausedUntil") ||
                     later->contains("inboxFolderBookmark"));
        later->remove("toggleShortcut");
        EXPECT_EQ(AppSettings(*later).toggleShortcut(), KeyCombo::defaultToggle) << "removing the key restores the default";
    }
}

namespace {

// Values to store in a setting of type T, the first unlike `fallback`, with the odd ones a stored
// file must keep: none, empty, texts with the separators of an INI file, bytes that are no text.
template <class T> std::vector<T> samplesUnlike(const T& fallback) {
    std::vector<T> values;
    if constexpr (std::is_same_v<T, bool>) {
        values = {!fallback, fallback};
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        // The first sample must differ from the default even after the range limits:
        // watchFramesPerSecond goes from 1 to 4, still within 5. The last two lie outside several
        // ranges; there the limited value is what has to round-trip.
        values = {fallback + 3, 2, 0, -1, 1'000'000};
    } else if constexpr (std::is_same_v<T, std::string>) {
        values = {R"(a, "b"; c = d \ é)", "", "true", "12"};
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        values = {std::string("2.1, beta"), std::nullopt, std::string("")};
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        values = {{"one", "two, three"}, {}, {"only, one"}, {"/home/a b/c"}};
    } else if constexpr (std::is_same_v<T, std::optional<Date>>) {
        values = {Date{1'700'000'000.25}, std::nullopt, Date{0}};
    } else if constexpr (std::is_same_v<T, std::optional<Bytes>>) {
        values = {Bytes{0, 1, '\n', ',', 255}, std::nullopt, Bytes{}};
    } else if constexpr (std::is_same_v<T, std::optional<KeyCombo>>) {
        values = {KeyCombo{3, 0x100}, std::nullopt, KeyCombo{122, 0}};
    } else {
        // The condition depends on T, so it stops the build only when the table gains a type that
        // has no branch here.
        static_assert(std::is_enum_v<T>, "a type of the settings table without samples");
        for (const auto& [value, raw] : RawCases<T>::cases) values.push_back(value);
    }
    // Moves any sample equal to the default behind the others and keeps their order otherwise. For
    // a text whose default is "", the empty sample goes last, so front() is a real change.
    std::stable_partition(values.begin(), values.end(), [&](const T& value) { return !(value == fallback); });
    return values;
}

struct Walk {
    std::string key;
    bool same;
};

// Every setting's value in `a` and in `b`, by key.
std::vector<Walk> compare(const AppSettings& a, const AppSettings& b) {
    std::vector<Walk> walks;
    // The lambda is generic because each setting has its own value type; reducing the comparison
    // to a bool lets all results share one vector.
    forEachSetting([&](const auto& setting) {
        walks.push_back({setting.key, (a.*setting.get)() == (b.*setting.get)()});
    });
    return walks;
}

} // namespace

TEST(AppSettings, EverySettingOfTheTableRoundTripsThroughTheStoredFile) {
    Store fresh;
    const AppSettings defaults(*fresh.settings);
    std::set<std::string> keys;
    // insert reports false for a key seen before; two settings under one key would overwrite each
    // other in the file.
    forEachSetting([&](const auto& setting) { EXPECT_TRUE(keys.insert(setting.key).second) << setting.key; });
    // Adding or removing a setting has to be matched here, so the table cannot lose an entry
    // unnoticed.
    EXPECT_EQ(keys.size(), 74u);

    // Each round stores every setting's next sample; a later start and the same open store read it all back.
    for (std::size_t round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Store store;
        AppSettings written(*store.settings);
        forEachSetting([&](const auto& setting) {
            // The default comes from the untouched store, because writes in this round can shift
            // what `written` reports for later settings, as clipboardHistoryEnabled does for
            // hangCopiedLinks.
            const auto samples = samplesUnlike((defaults.*setting.get)());
            (written.*setting.set)(samples[round % samples.size()]);
            if (round == 0) {
                EXPECT_FALSE((written.*setting.get)() == (defaults.*setting.get)())
                    << setting.key << " kept its default: the round proves nothing for it";
            }
        });
        // Only the first round can compare the full set of keys: later ones store none for some
        // settings, which removes their keys.
        if (round == 0) {
            const QStringList stored = store.settings->allKeys();
            EXPECT_EQ(std::set<std::string>(keys), [&] {
                std::set<std::string> names;
                for (const QString& key : stored) names.insert(key.toStdString());
                return names;
            }()) << "every setting writes its own key, and no other";
        }
        auto later = store.restart();
        const AppSettings read(*later);
        // Reads the values QSettings still holds in memory, whose types can differ from what comes
        // back after a trip through INI text; both have to decode alike.
        const AppSettings reopened(*store.settings);
        for (const auto& [key, same] : compare(written, read)) EXPECT_TRUE(same) << key << " after a restart";
        for (const auto& [key, same] : compare(written, reopened)) EXPECT_TRUE(same) << key << " in the open store";
    }
}

TEST(AppSettings, EverySettingReadsItsDefaultFromAMissingOrUnreadableValue) {
    Store fresh;
    const AppSettings defaults(*fresh.settings);
    // A value of a type no setting stores, and a text only the texts and lists take as they are.
    Store odd;
    Store text;
    forEachSetting([&](const auto& setting) {
        odd.settings->setValue(setting.key, QVariantMap{{"a", 1}});
        text.settings->setValue(setting.key, "garbage");
    });
    // Through the file the values arrive as QSettings decodes them from INI text, as they would at
    // a real start.
    auto oddLater = odd.restart();
    auto textLater = text.restart();
    const AppSettings fromOdd(*oddLater);
    const AppSettings fromText(*textLater);
    for (const auto& [key, same] : compare(defaults, fromOdd)) EXPECT_TRUE(same) << key;
    forEachSetting([&](const auto& setting) {
        using T = typename std::decay_t<decltype(setting)>::Value;
        const T value = (fromText.*setting.get)();
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
            EXPECT_EQ(value, T(std::string("garbage"))) << setting.key;
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            EXPECT_EQ(value, T{"garbage"}) << setting.key;
        } else {
            EXPECT_TRUE(value == (defaults.*setting.get)()) << setting.key;
        }
    });
}

TEST(AppSettings, EachSettingSignalsItsOwnChangeAndNoSignalIsOutsideTheTable) {
    Store store;
    AppSettings s(*store.settings);
    std::vector<std::string> heard;
    std::size_t tabled = 0;
    // The key is captured by copy and `heard` by reference, so each signal adds the name of its
    // own setting to the shared list.
    forEachSetting([&](const auto& setting) {
        ++tabled;
        QObject::connect(&s, setting.changed, [&heard, key = std::string(setting.key)] { heard.push_back(key); });
    });
    // Each setting gets a value unlike its present one. The list must then hold exactly its key,
    // which rules out a missing signal, a doubled one and one sent for another setting.
    forEachSetting([&](const auto& setting) {
        heard.clear();
        (s.*setting.set)(samplesUnlike((s.*setting.get)()).front());
        EXPECT_EQ(heard, std::vector<std::string>{setting.key});
    });
    const QMetaObject& meta = AppSettings::staticMetaObject;
    std::size_t declared = 0;
    // methodOffset skips what is inherited from QObject, such as the destroyed signal.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Signal) {
            ++declared;
            const std::string name = meta.method(i).name().toStdString();
            // "Changed" has seven letters, so capacityChanged is looked up as capacity. The loop
            // above has to run first, since it is what puts the keys into the store.
            EXPECT_TRUE(name.ends_with("Changed") && store.settings->contains(QString::fromStdString(name.substr(0, name.size() - 7))))
                << name << " names no setting that was written";
        }
    // Closes the last gap: two settings sharing one signal would leave fewer signals than
    // settings.
    EXPECT_EQ(declared, tabled);
}
