#include "Orvane/Hub/HubFixture.h"

#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Strip/StripView.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <future>
#include <mutex>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

using PremiumSlot = PremiumState::Slot;

// A feature that writes every call it gets into a shared log under its name; it consumes keys and
// adds one menu item and one status item when told to.
class RecordingFeature final : public Feature {
public:
    RecordingFeature(std::string name, std::shared_ptr<std::vector<std::string>> log, bool acts = true)
        : name_(std::move(name)), log_(std::move(log)), acts_(acts) {}

    void start() override { note("start"); }
    void stripUpdated(const StripUpdate& update) override {
        note(update.change.is<StripChange::RiverChanged>() ? "river changed" : "update");
    }
    bool handleKey(const QKeyEvent& event, const std::optional<LanternID>& target) override {
        note("key " + event.text().toStdString() + (target ? " on target" : ""));
        return acts_;
    }
    void addMenuItems(QMenu& menu, const Lantern&, const std::vector<Lantern>& chosen) override {
        if (acts_) menu.addAction(QString::fromStdString(name_ + " " + std::to_string(chosen.size())));
    }
    QAction* statusItem(QObject* parent) override {
        return acts_ ? new QAction(QString::fromStdString(name_), parent) : nullptr;
    }

private:
    void note(const std::string& what) { log_->push_back(name_ + " " + what); }

    std::string name_;
    std::shared_ptr<std::vector<std::string>> log_;
    bool acts_;
};

struct Features {
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

    void install(AppController& hub, const std::vector<std::pair<PremiumSlot, std::string>>& into, bool act = true) {
        for (const auto& [slot, name] : into) hub.premium().install(slot, std::make_unique<RecordingFeature>(name, log, act));
    }
};

const std::vector<std::pair<PremiumSlot, std::string>> everySlot{
    {PremiumSlot::river, "river"},         {PremiumSlot::ask, "ask"},         {PremiumSlot::shield, "shield"},
    {PremiumSlot::data, "data"},           {PremiumSlot::actions, "actions"}, {PremiumSlot::translate, "translate"},
    {PremiumSlot::watch, "watch"},         {PremiumSlot::context, "context"}, {PremiumSlot::bugReport, "bugReport"},
    {PremiumSlot::voice, "voice"},         {PremiumSlot::rules, "rules"},     {PremiumSlot::pasteQueue, "pasteQueue"},
    {PremiumSlot::shared, "shared"},       {PremiumSlot::brand, "brand"}};

// A key as the X server reports it: the keysym is what the hook maps to a Mac key code.
struct Key {
    int qtKey;
    quint32 keysym;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool repeat = false;

    QKeyEvent event() const { return QKeyEvent(QEvent::KeyPress, qtKey, modifiers, 0, keysym, 0, text, repeat); }
};

Key key(int qtKey, quint32 keysym, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
        bool repeat = false) {
    return Key{qtKey, keysym, text, modifiers, repeat};
}

std::vector<std::string> texts(const QList<QAction*>& actions) {
    std::vector<std::string> out;
    for (const QAction* action : actions) out.push_back(action->isSeparator() ? "---" : action->text().toStdString());
    return out;
}

} // namespace

TEST(FeatureHooks, FeaturesHearTheirStartInOrderAndOnlyTheUpdatesTheirStepHandsThem) {
    for (const bool recognition : {true, false}) {
        Hub h(recognition ? "" : "textRecognitionEnabled=false\n");
        Features features;
        features.install(h.make(), everySlot);
        h.hub->start();
        ASSERT_TRUE(serveUntil([&] { return h.hub->appliedUpdates() > 0; }));
        const std::vector<std::string> started =
            recognition ? std::vector<std::string>{"river start", "ask start", "rules start", "shared start"}
                        : std::vector<std::string>{"river start", "rules start", "shared start"};
        ASSERT_GE(features.log->size(), started.size());
        EXPECT_EQ(std::vector<std::string>(features.log->begin(), features.log->begin() + long(started.size())), started);

        // Every applied update reaches the shared strips; only river changes reach the river.
        features.log->clear();
        const std::size_t applied = h.hub->appliedUpdates();
        h.hub->hangCapture(h.capture("one.png"));
        ASSERT_TRUE(serveUntil([&] { return h.hub->appliedUpdates() > applied; }));
        EXPECT_EQ(*features.log, std::vector<std::string>{"shared update"});
        features.log->clear();
        h.hub->enqueue(StripUpdate{StripChange::riverChanged(), {}, {}, StripID::main()});
        EXPECT_EQ(*features.log, (std::vector<std::string>{"river river changed", "shared river changed"}));
    }
}

TEST(FeatureHooks, TheKeyHookHandsEachKeyToItsFeatureFirst) {
    Hub h;
    AppController& hub = h.started();
    const auto lantern = hub.hangCapture(h.capture("target.png"));
    ASSERT_TRUE(serveUntil([&] { return hub.lantern(lantern->id).has_value(); }));
    const std::optional<LanternID> target = lantern->id, unknown = LanternID::make(), none;

    // Nothing installed but the voice notes and translation, which the hub always holds and which
    // take V and T: every other key is left to the rest of the key handling.
    EXPECT_FALSE(hub.handleFeatureKey(key(Qt::Key_Escape, 0xff1b, "esc").event(), target));
    // T on a capture without recognised text: taken, and a beep says there is nothing to translate.
    const int beeps = h.beeps;
    EXPECT_TRUE(hub.handleFeatureKey(key(Qt::Key_T, 't', "t").event(), target));
    EXPECT_EQ(h.beeps, beeps + 1);

    Features features;
    features.install(hub, {{PremiumSlot::voice, "voice"}, {PremiumSlot::pasteQueue, "queue"}, {PremiumSlot::translate, "translate"}});
    struct Case {
        const char* what;
        Key key;
        std::optional<LanternID> target;
        bool consumed;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases{
        {"V records for the target", key(Qt::Key_V, 'v', "v"), target, true, {"voice key v on target"}},
        {"its repeats start nothing", key(Qt::Key_V, 'v', "v", Qt::NoModifier, true), target, true, {}},
        {"V without a target is left", key(Qt::Key_V, 'v', "v"), none, false, {}},
        {"V with Shift is left", key(Qt::Key_V, 'V', "V", Qt::ShiftModifier), target, false, {}},
        {"V with Command is left", key(Qt::Key_V, 'v', "v", Qt::MetaModifier), target, false, {}},
        {"Escape goes to the paste queue", key(Qt::Key_Escape, 0xff1b, "esc"), none, true, {"queue key esc"}},
        {"T translates the target", key(Qt::Key_T, 't', "t"), target, true, {"translate key t on target"}},
        {"T with Caps Lock translates", key(Qt::Key_T, 'T', "T"), target, true, {"translate key T on target"}},
        {"T on the keypad modifier still counts", key(Qt::Key_T, 't', "t", Qt::KeypadModifier), target, true,
         {"translate key t on target"}},
        {"T with Option is left", key(Qt::Key_T, 't', "t", Qt::AltModifier), target, false, {}},
        {"T for a lantern that is nowhere is left", key(Qt::Key_T, 't', "t"), unknown, false, {}},
        {"another key is left", key(Qt::Key_X, 'x', "x"), target, false, {}},
    };
    for (const auto& c : cases) {
        features.log->clear();
        EXPECT_EQ(hub.handleFeatureKey(c.key.event(), c.target), c.consumed) << c.what;
        EXPECT_EQ(*features.log, c.heard) << c.what;
    }
}

TEST(FeatureHooks, TheStripsKeysReachTheFeaturesAtTheirTargetAndItsMenuHoldsTheFeaturesItemsForTheSelection) {
    Hub h;
    AppController& hub = h.started();
    hub.hangCapture(h.capture("one.png"));
    hub.hangCapture(h.capture("two.png"));
    hub.hangCapture(h.capture("three.png"));
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 3; }));
    const LanternID one = named(hub.lanterns(), "one.png").id, three = named(hub.lanterns(), "three.png").id;
    Features features;
    features.install(hub, {{PremiumSlot::voice, "voice"}, {PremiumSlot::pasteQueue, "queue"}});

    // A plain Escape reaches the features before it puts the strip away; a key the strip's own
    // table lacks goes to them with the target, here the selected lantern.
    StripView view;
    view.setSelection({one});
    EXPECT_TRUE(hub.handleStripKey(view, key(Qt::Key_Escape, 0xff1b, "esc").event()));
    EXPECT_TRUE(hub.handleStripKey(view, key(Qt::Key_V, 'v', "v").event()));
    EXPECT_EQ(*features.log, (std::vector<std::string>{"queue key esc on target", "voice key v on target"}));

    // The menu of a lantern in the selection offers the features' items for the whole selection,
    // after the strip's own entries and before the removing ones.
    view.setSelection({one, three});
    const auto featureItems = [&](const LanternID& clicked) {
        const auto titles = texts(hub.lanternContextMenu(view, clicked)->actions());
        const auto first = std::ranges::find(titles, "voice", [](const std::string& t) { return t.substr(0, 5); });
        if (first == titles.begin() || first == titles.end()) return std::vector<std::string>{};
        return std::vector<std::string>(first - 1, first + std::min<std::ptrdiff_t>(4, titles.end() - first));
    };
    // The brand kit's looks and the bug report, which the hub always holds, come between them.
    EXPECT_EQ(featureItems(three),
              (std::vector<std::string>{"---", "voice 2", "Beautify With", "Create Bug Report…", "queue 2"}));
    EXPECT_EQ(featureItems(named(hub.lanterns(), "two.png").id),
              (std::vector<std::string>{"---", "voice 1", "Beautify With", "Create Bug Report…", "queue 1"}));
}

TEST(FeatureHooks, MenuAndStatusItemsComeInTheirOrderWithOneSeparatorAfterThem) {
    // The river, which the hub always holds, offers nothing while it is off and empty; the brand
    // kit and the bug report, held always too, offer their one item each for an image; the watched
    // regions, held always as well, offer theirs in the status menu.
    Hub h("riverEnabled=false\n");
    AppController& hub = h.make();
    const Lantern lantern = *h.store->ingest(h.capture("menu.png"), 25);

    QMenu held;
    hub.addFeatureMenuItems(held, lantern, {lantern});
    // The voice notes' hint comes first.
    ASSERT_EQ(held.actions().size(), 4);
    EXPECT_EQ(held.actions()[0]->text(), "Record Note (hold V)");
    EXPECT_EQ(held.actions()[1]->text(), "Beautify With");
    EXPECT_EQ(held.actions()[2]->text(), "Create Bug Report…");
    EXPECT_TRUE(held.actions()[3]->isSeparator());
    EXPECT_EQ(texts(hub.featureStatusItems(&held)), std::vector<std::string>{"Watch a Screen Region…"});

    Features quiet;
    quiet.install(hub, everySlot, false);
    QMenu bare;
    hub.addFeatureMenuItems(bare, lantern, {lantern});
    EXPECT_TRUE(bare.actions().isEmpty()) << "features that add nothing leave no separator";

    Features features;
    features.install(hub, everySlot);
    QMenu menu;
    menu.addAction("Copy");
    hub.addFeatureMenuItems(menu, lantern, {lantern, lantern});
    EXPECT_EQ(texts(menu.actions()),
              (std::vector<std::string>{"Copy", "actions 2", "data 2", "translate 2", "context 2", "voice 2", "brand 2",
                                        "bugReport 2", "pasteQueue 2", "---"}));
    const auto items = hub.featureStatusItems(&menu);
    EXPECT_EQ(texts(items), (std::vector<std::string>{"river", "watch", "pasteQueue"}));
    for (const QAction* item : items) EXPECT_EQ(item->parent(), &menu);
}

TEST(FeatureHooks, OneExpiryTimerFollowsTheNextExpiryAndPutsOutWhatIsDue) {
    Hub h;
    AppController& hub = h.started();
    EXPECT_FALSE(hub.premium().expiryTimer()) << "nothing expires, so no timer";
    const auto shows = [&](const LanternID& id, const std::function<bool(const Lantern&)>& as) {
        return serveUntil([&] {
            const auto& lit = hub.lanterns();
            const auto found = std::find_if(lit.begin(), lit.end(), [&](const Lantern& l) { return l.id == id; });
            return found != lit.end() && as(*found);
        });
    };
    const auto lit = [](const Lantern&) { return true; };

    const auto soon = hub.hangCapture(h.capture("soon.png"));
    const auto kept = hub.hangCapture(h.capture("kept.png"));
    h.store->setExpiry({soon->id}, h.clock->now().adding(3600));
    hub.scheduleExpiryTimer();
    ASSERT_TRUE(hub.premium().expiryTimer() && hub.premium().expiryTimer()->isActive());
    EXPECT_NEAR(hub.premium().expiryTimer()->interval(), 3'600'000, 5'000);

    // The next store update moves the timer; a date already gone fires a second from now, never in
    // the past.
    h.store->setExpiry({soon->id}, h.clock->now().adding(-30));
    const auto third = hub.hangCapture(h.capture("third.png"));
    ASSERT_TRUE(shows(third->id, lit));
    EXPECT_EQ(hub.premium().expiryTimer()->interval(), 1000);

    hub.expiryTimerFired();
    EXPECT_EQ(h.store->lantern(soon->id)->state, LanternState::basket);
    EXPECT_EQ(h.store->lantern(kept->id)->state, LanternState::lit);
    EXPECT_FALSE(hub.premium().expiryTimer()) << "nothing left to expire";

    // Pinning the only lantern with a date takes its timer away at the next update.
    h.store->setExpiry({kept->id}, h.clock->now().adding(600));
    hub.scheduleExpiryTimer();
    ASSERT_TRUE(hub.premium().expiryTimer());
    h.store->pin(kept->id, LanternStore::pinLimit);
    ASSERT_TRUE(shows(kept->id, [](const Lantern& l) { return l.isPinned(); }));
    EXPECT_FALSE(hub.premium().expiryTimer());
}

namespace {

// The test's files, whose trash waits until the test opens the gate: a trash the main thread waited
// for would hold the test up for good.
class GatedFileSystem final : public LanternFileSystem {
public:
    explicit GatedFileSystem(fs::path trash) : files_(std::move(trash)) {}
    bool fileExists(const fs::path& url) const override { return files_.fileExists(url); }
    std::optional<fs::path> trash(const fs::path& url) override {
        opened_.wait();
        return files_.trash(url);
    }
    void move(const fs::path& url, const fs::path& to) override { files_.move(url, to); }
    fs::path copyInto(const fs::path& url, const fs::path& folder) override { return files_.copyInto(url, folder); }
    fs::path moveInto(const fs::path& url, const fs::path& folder) override { return files_.moveInto(url, folder); }
    void remove(const fs::path& url) override { files_.remove(url); }
    void open() { std::call_once(once_, [this] { gate_.set_value(); }); }

private:
    FolderFileSystem files_;
    std::once_flag once_;
    std::promise<void> gate_;
    std::shared_future<void> opened_ = gate_.get_future().share();
};

} // namespace

TEST(FeatureHooks, TheRiverKeepsItsDaysAndForeverAtZero) {
    Hub h("riverDays=0\n");
    auto files = std::make_shared<GatedFileSystem>(h.folder / "Trash");
    // Opened before the hub ends, which waits for its workers, whatever the test found.
    const auto opening = qScopeGuard([&] { files->open(); });
    h.store = std::make_shared<LanternStore>(
        h.repository, files,
        LanternStore::Configuration({h.folder / "support" / "Captures"}, h.folder / "support" / "Pinned",
                                    PinnedPlacement::front, h.folder / "support" / "Archive"),
        h.clock);
    AppController& hub = h.started();
    const auto old = hub.hangCapture(h.capture("old.png"));
    h.clock->advance(91 * 86400.0);
    const auto recent = hub.hangCapture(h.capture("recent.png"));
    h.store->takeDown({old->id, recent->id}, RemovalDisposition::basket, false);
    ASSERT_EQ(h.store->sendToRiver({old->id, recent->id}), 2);

    EXPECT_FALSE(hub.riverCutoff());
    hub.trimRiver();
    EXPECT_EQ(h.store->river().size(), 2u);

    // Changing the retention trims the river, on the river's worker.
    h.settings->setRiverDays(90);
    ASSERT_TRUE(hub.riverCutoff());
    EXPECT_EQ(hub.riverCutoff()->secondsSince(h.clock->now()), -90 * 86400.0);
    ASSERT_TRUE(serveUntil([&] { return h.store->river().size() == 1; }));
    const auto river = h.store->river();
    ASSERT_EQ(river.size(), 1u);
    EXPECT_EQ(river.front().id, recent->id);
    // The old file goes to the trash on a worker, whenever the trash lets it.
    const fs::path oldFile = h.folder / "support" / "Archive" / "old.png";
    EXPECT_TRUE(fs::exists(oldFile));
    files->open();
    EXPECT_TRUE(serveUntil([&] { return fs::exists(h.folder / "Trash" / "old.png"); }));
    EXPECT_FALSE(fs::exists(oldFile));
}
