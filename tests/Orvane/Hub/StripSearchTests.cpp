#include "Orvane/Hub/HubFixture.h"
#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Basket/BasketPanelController.h"

#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteContextIndex.h"
#include "OrvaneCore/Database/SQLiteLanternSearch.h"
#include "OrvaneCore/Database/SQLiteNoteIndex.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"

#include <QCoreApplication>
#include <future>
#include <mutex>

using namespace orvane;
using namespace orvane::testing;

namespace {

using NameSet = std::set<std::string>;

// Wednesday 2025-03-12, 12:00 UTC: "yesterday" is the day before in every nearby time zone.
constexpr double noon = 1741780800;

// The hub over the real indexes of the store's own database file.
struct SearchHub : Hub {
    SearchHub() { clock->time = Date{noon}; }
    ~SearchHub() { hub.reset(); }

    AppController& start() {
        HubServices s = services();
        s.searchLanterns = [this](const std::string& text, bool withTitles, const std::vector<LanternID>* among) {
            ++queries;
            std::optional<std::shared_future<void>> wait;
            {
                std::lock_guard lock(askedLock);
                asked.push_back(text);
                if (text == heldText) wait = held;
            }
            if (wait) wait->wait();
            if (analysisFails) throw std::runtime_error("disk I/O error");
            return among ? lanternSearch.lanternsMatching(text, withTitles, *among)
                         : lanternSearch.lanternsMatching(text, withTitles);
        };
        s.lanternsTagged = [this](ContentTag tag) { return analysis.lanternIDs(tag); };
        // The history stays in memory: a sealed one, adopted on a worker whenever its key comes,
        // would list the texts again in the middle of a case.
        s.makeClipRepository = nullptr;
        s.writePasteboard = [this](const PasteboardContent& content) {
            copied.push_back(content.items.front().fileURL->filename().string());
        };
        s.copyClipTexts = [this](const std::vector<ClipText>& clips) {
            for (const auto& clip : clips) copied.push_back(clip.text);
        };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }

    // Hangs a capture made `daysAgo` days before noon; the clock is back at noon afterwards.
    LanternID hang(const std::string& name, double daysAgo = 0) {
        const std::size_t before = hub->lanterns().size();
        clock->time = Date{noon - daysAgo * 86400};
        hub->hangCapture(capture(name));
        clock->time = Date{noon};
        if (!serveUntil([&] { return hub->lanterns().size() > before; })) throw std::runtime_error("not hung");
        return named(hub->lanterns(), name).id;
    }

    // Copied texts reach the hub through its own history, as a copy does, so that no snapshot of the
    // history still on its way replaces them; given as the strip lists them, newest first.
    void copiedTexts(const std::vector<ClipText>& listed) {
        for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
            clock->time = it->createdAt;
            clips->add(it->text, std::nullopt, std::nullopt, it->isPinned);
        }
        clock->time = Date{noon};
        if (!serveUntil([&] { return hub->visibleClips().size() == listed.size(); }))
            throw std::runtime_error("the copied texts never reached the hub");
    }

    void recognised(const LanternID& id, const std::string& text, std::set<ContentTag> tags = {}) {
        analysis.save(LanternAnalysis{id, {TextLine{text, {}}}, {}, std::move(tags), Date{noon}});
    }

    NameSet search(const std::string& query) {
        hub->setSearchQuery(query);
        hub->runSearch();
        settle();
        return matchNames();
    }
    // The indexes are asked on a worker: until the newest answer is shown.
    void settle() {
        if (!serveUntil([&] { return !hub->searchPending(); })) throw std::runtime_error("the search never answered");
    }
    NameSet matchNames() const {
        NameSet names;
        const auto& matches = hub->searchMatches();
        if (!matches) throw std::runtime_error("no lantern filter");
        const auto note = [&](const Lantern& lantern) {
            if (matches->contains(lantern.id)) names.insert(lantern.fileURL.filename().string());
        };
        std::ranges::for_each(hub->lanterns(), note);
        std::ranges::for_each(hub->basket(), note);
        return names;
    }

    OrvaneDatabase database = OrvaneDatabase::open(folder / "orvane.sqlite");
    SQLiteAnalysisIndex analysis{database};
    SQLiteSummaryIndex summaries{database};
    SQLiteNoteIndex notes{database};
    SQLiteContextIndex contexts{database};
    SQLiteLanternSearch lanternSearch{database};
    bool analysisFails = false;
    std::atomic<int> queries = 0;
    // The texts the indexes were asked for; a query for the held text waits until it is released.
    std::mutex askedLock;
    std::vector<std::string> asked;
    std::string heldText;
    std::shared_future<void> held;
    std::promise<void> hold(const std::string& text) {
        std::promise<void> release;
        std::lock_guard lock(askedLock);
        heldText = text;
        held = release.get_future().share();
        return release;
    }
    std::vector<std::string> askedTexts() {
        std::lock_guard lock(askedLock);
        return asked;
    }
    std::vector<std::string> copied;
};

ClipText clip(const std::string& text, double at, bool pinned = false) {
    return ClipText::make(Uuid::random(), text, std::nullopt, Date{at}, std::nullopt, std::nullopt, pinned);
}

} // namespace

TEST(StripSearch, FindsLanternsByTheirTextTitlesFileNamesNotesAndContexts) {
    SearchHub h;
    auto& hub = h.start();
    h.recognised(h.hang("a.png"), "Quarterly invoice 2024");
    h.summaries.save(LanternSummary{h.hang("b.png"), "Boarding pass", "A boarding pass to Hanoi",
                                    LanternSummary::Origin::text});
    h.hang("Receipt-cafe.png");
    const auto noted = h.hang("d.png");
    h.notes.save(LanternNote{noted, "call the dentist", LanternNote::audioFileName(noted), 2, Date{noon}});
    h.contexts.save(CaptureContext(h.hang("e.png"), "Pull request #42", "https://example.org/pull/42", ""));

    hub.beginSearch(std::nullopt);
    const std::pair<const char*, NameSet> cases[] = {
        {"invoice", {"a.png"}},
        {"  QUARTER inv\t", {"a.png"}},
        {"boarding", {"b.png"}},
        {"receipt", {"Receipt-cafe.png"}},
        {"dentist", {"d.png"}},
        {"pull request", {"e.png"}},
        {"png", {"a.png", "b.png", "Receipt-cafe.png", "d.png", "e.png"}},
        {"zebra", {}},
        // A question is searched by its keywords.
        {"where is my invoice?", {"a.png"}},
    };
    for (const auto& [query, expected] : cases) EXPECT_EQ(h.search(query), expected) << query;

    EXPECT_EQ(h.search("invoice"), NameSet{"a.png"});
    EXPECT_EQ(hub.stripOverlay().matchCount(), 1);
    for (const auto& visual : h.surface->lastVisuals)
        EXPECT_EQ(visual.highlight, visual.lantern.fileURL.filename() == "a.png" ? LanternHighlight::match
                                                                                  : LanternHighlight::miss);

    // Titles are searched only while smart titles are on.
    h.settings->setSmartTitlesEnabled(false);
    EXPECT_EQ(h.search("boarding"), NameSet{});
}

TEST(StripSearch, DateWordsNarrowToTheirDaysAndBasketMatchesAreNotCounted) {
    SearchHub h;
    auto& hub = h.start();
    h.recognised(h.hang("today.png"), "invoice");
    h.recognised(h.hang("y1.png", 1), "invoice");
    h.hang("y2.png", 1.01);
    h.recognised(h.hang("older.png", 3), "invoice");
    hub.beginSearch(std::nullopt);

    EXPECT_EQ(h.search("yesterday"), (NameSet{"y1.png", "y2.png"}));
    EXPECT_EQ(hub.stripOverlay().matchCount(), 2);
    EXPECT_EQ(h.search("invoice yesterday"), NameSet{"y1.png"});

    // A basket lantern matches, but the count is the strip's.
    h.store->takeDown({named(hub.lanterns(), "y2.png").id}, RemovalDisposition::basket, false);
    ASSERT_TRUE(serveUntil([&] { return hub.basket().size() == 1; }));
    EXPECT_EQ(h.search("yesterday"), (NameSet{"y1.png", "y2.png"}));
    EXPECT_EQ(hub.stripOverlay().matchCount(), 1);

    // Without smart titles the word is only text.
    h.settings->setSmartTitlesEnabled(false);
    EXPECT_EQ(h.search("yesterday"), NameSet{});
    h.settings->setSmartTitlesEnabled(true);
    EXPECT_EQ(h.search("last week"), NameSet{});
}

TEST(StripSearch, TagChipsAndPrivateCapturesAndAnEmptyQueryClearingTheFilter) {
    SearchHub h;
    auto& hub = h.start();
    const auto code = h.hang("code.png");
    h.recognised(code, "let x = 1", {ContentTag::code});
    const auto secret = h.hang("secret.png");
    h.recognised(secret, "let password = 2", {ContentTag::code});
    h.hang("photo.png");
    h.store->markPrivate({secret}, true);
    ASSERT_TRUE(serveUntil([&] { return named(hub.lanterns(), "secret.png").isPrivate(); }));
    hub.beginSearch(std::nullopt);

    // A chip alone counts a private capture; anything typed hides it.
    hub.stripOverlay().setTagFilter(ContentTag::code);
    EXPECT_EQ(h.search(""), (NameSet{"code.png", "secret.png"}));
    EXPECT_EQ(h.search("let"), NameSet{"code.png"});
    EXPECT_EQ(h.search("password"), NameSet{});

    hub.stripOverlay().setTagFilter(std::nullopt);
    hub.setSearchQuery("");
    hub.runSearch();
    EXPECT_FALSE(hub.searchMatches());
    EXPECT_EQ(hub.stripOverlay().matchCount(), 3);
    for (const auto& visual : h.surface->lastVisuals) EXPECT_EQ(visual.highlight, LanternHighlight::none);

    // Closing resets the field, every filter and the matches.
    hub.stripOverlay().setTagFilter(ContentTag::code);
    hub.stripOverlay().setIncludeBasket(true);
    hub.stripOverlay().setClipKindFilter(ClipTextKind::link);
    h.search("let");
    ASSERT_TRUE(hub.windows().basket()) << "the basket opens on the same search";
    EXPECT_EQ(hub.windows().basket()->model().query(), "let");
    hub.endSearch();
    const auto& overlay = hub.stripOverlay();
    EXPECT_FALSE(overlay.isSearching());
    EXPECT_EQ(overlay.query(), "");
    EXPECT_FALSE(overlay.tagFilter() || overlay.clipKindFilter() || overlay.includeBasket());
    EXPECT_FALSE(hub.searchMatches());
    for (const auto& visual : h.surface->lastVisuals) EXPECT_EQ(visual.highlight, LanternHighlight::none);
}

TEST(StripSearch, EachRunStartsFromScratchAndAFailingIndexOnlyDropsItsOwnIds) {
    SearchHub h;
    auto& hub = h.start();
    h.recognised(h.hang("a.png"), "invoice");
    h.recognised(h.hang("b.png"), "boarding pass");
    h.hang("invoice-scan.png");

    // Finished analyses re-run an open search only.
    hub.setSearchQuery("invoice");
    hub.runSearch();
    EXPECT_FALSE(hub.searchMatches());

    hub.beginSearch(std::nullopt);
    EXPECT_EQ(h.search("invoice"), (NameSet{"a.png", "invoice-scan.png"}));
    EXPECT_EQ(h.search("boarding"), NameSet{"b.png"});
    EXPECT_EQ(hub.stripOverlay().matchCount(), 1);

    h.analysisFails = true;
    EXPECT_EQ(h.search("invoice"), NameSet{"invoice-scan.png"});
    // A lantern analysed meanwhile is found by the next run.
    h.analysisFails = false;
    h.recognised(named(hub.lanterns(), "b.png").id, "boarding pass invoice");
    hub.runSearch();
    h.settle();
    EXPECT_EQ(h.matchNames(), (NameSet{"a.png", "b.png", "invoice-scan.png"}));
}

// The search runs on every key typed, so each key costs one query of the indexes, and the cards
// and the copied texts are handed to the strip again only when what matches changed.
TEST(StripSearch, EachKeyRunsOneQueryAndHandsTheStripOnlyWhatChanged) {
    SearchHub h;
    auto& hub = h.start();
    h.recognised(h.hang("a.png"), "invoice");
    h.recognised(h.hang("b.png"), "boarding pass");
    const auto noted = h.hang("c.png");
    h.notes.save(LanternNote{noted, "call the dentist", LanternNote::audioFileName(noted), 2, Date{noon}});
    h.copiedTexts({clip("invoice draft", 30), clip("menu", 20)});
    hub.beginSearch(std::nullopt);
    // What the hangs set going is over before the first key: only the keys' own work is counted.
    ASSERT_TRUE(serveUntil([&] { return hub.landing().empty() && !hub.isApplyingUpdates() && h.surface->shown; }));
    // The last capture's arrival is posted once its update is applied: served until a pass of the
    // loop hands the strip nothing more.
    for (std::size_t calls = SIZE_MAX; calls != h.surface->calls.size();) {
        calls = h.surface->calls.size();
        QCoreApplication::processEvents();
    }
    struct Handed {
        int queries, cards, clips;
        bool operator==(const Handed&) const = default;
    };
    const auto type = [&](const std::string& typed) {
        h.queries = 0;
        h.surface->calls.clear();
        hub.setSearchQuery(typed);
        hub.runSearch();
        h.settle();
        const auto& calls = h.surface->calls;
        return Handed{h.queries, int(std::count(calls.begin(), calls.end(), "reload")),
                      int(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("clips"); }))};
    };
    const std::pair<const char*, Handed> keys[] = {
        {"i", {1, 1, 1}},  // a.png, and the invoice draft alone
        {"in", {1, 0, 0}}, {"inv", {1, 0, 0}}, {"invoice", {1, 0, 0}},
        {"invoice ", {1, 0, 0}},
        {"invoice x", {1, 1, 1}},  // nothing at all
        {"invoice xy", {1, 0, 0}},
        {"d", {1, 1, 1}},  // the note, and the draft again
        {"de", {1, 0, 1}},  // the note still, and no copied text
        {"", {0, 1, 1}},   // every card and text, without a query
    };
    for (const auto& [typed, handed] : keys) {
        const Handed got = type(typed);
        EXPECT_EQ(got, handed) << "\"" << typed << "\": " << got.queries << " queries, " << got.cards << " card reloads, "
                               << got.clips << " copied-text reloads";
    }
}

// A year of captures makes the index query slow: the keys never wait for it, the answers of keys
// typed over come to nothing, and Return copies what the last key finds.
TEST(StripSearch, KeysNeverWaitForTheIndexesAndEachAnswerIsShownUnlessANewerOneIsIn) {
    SearchHub h;
    auto& hub = h.start();
    h.recognised(h.hang("invoice.png"), "invoice");
    h.recognised(h.hang("ink.png"), "ink stains");
    auto& overlay = hub.stripOverlay();
    hub.beginSearch(std::nullopt);
    ASSERT_TRUE(serveUntil([&] { return hub.landing().empty() && !hub.isApplyingUpdates(); }));
    auto release = h.hold("i");
    const auto type = [&](const std::string& text) {
        overlay.setQuery(text);
        overlay.onQueryChange(text);
    };

    type("i");
    ASSERT_TRUE(serveUntil([&] { return h.askedTexts() == std::vector<std::string>{"i"}; }));
    // The first key's query is held on the worker; the keys after it return at once all the same.
    type("in");
    type("inv");
    overlay.onSubmitQuery("inv");
    EXPECT_TRUE(hub.searchPending());
    EXPECT_FALSE(hub.searchMatches());
    EXPECT_TRUE(h.copied.empty());
    h.surface->calls.clear();
    release.set_value();
    h.settle();
    // "in" was overtaken before it began and is never asked; "i" answered before any newer key's
    // answer was in, so it is shown, then "inv" replaces it.
    EXPECT_EQ(h.askedTexts(), (std::vector<std::string>{"i", "inv"}));
    EXPECT_EQ(h.matchNames(), NameSet{"invoice.png"});
    EXPECT_EQ(std::count(h.surface->calls.begin(), h.surface->calls.end(), "reload"), 2);
    EXPECT_EQ(h.copied, std::vector<std::string>{"invoice.png"}) << "Return copies what its own key finds";

    // An answer still on its way when the field closes is never shown, there or in the next search.
    auto later = h.hold("ink");
    type("ink");
    ASSERT_TRUE(serveUntil([&] { return h.askedTexts().back() == "ink"; }));
    hub.endSearch();
    EXPECT_FALSE(hub.searchPending());
    later.set_value();
    hub.beginSearch(std::nullopt);
    type("zebra");
    h.settle();
    EXPECT_EQ(h.matchNames(), NameSet{});
}

// Typed faster than the indexes answer, the cards follow a key behind: the answer of the key just
// before the newest is shown while the newest one's is still to come, but Return still copies what
// its own key finds.
TEST(StripSearch, TheAnswerOfTheKeyBeforeTheNewestIsShownWhileTheNewestOnesIsToCome) {
    SearchHub h;
    auto& hub = h.start();
    h.recognised(h.hang("invoice.png"), "invoice");
    h.recognised(h.hang("ink.png"), "ink stains");
    auto& overlay = hub.stripOverlay();
    hub.beginSearch(std::nullopt);
    ASSERT_TRUE(serveUntil([&] { return hub.landing().empty() && !hub.isApplyingUpdates(); }));
    auto release = h.hold("i");
    const auto type = [&](const std::string& text) {
        overlay.setQuery(text);
        overlay.onQueryChange(text);
    };
    type("i");
    ASSERT_TRUE(serveUntil([&] { return h.askedTexts() == std::vector<std::string>{"i"}; }));
    type("inv");
    overlay.onSubmitQuery("inv");
    // The newest key's query is held in its turn, once it begins.
    auto newest = h.hold("inv");
    h.surface->calls.clear();
    release.set_value();
    ASSERT_TRUE(serveUntil([&] { return hub.searchMatches().has_value(); }));
    EXPECT_EQ(h.matchNames(), (NameSet{"invoice.png", "ink.png"})) << "the key before the newest";
    EXPECT_TRUE(hub.searchPending());
    EXPECT_TRUE(h.copied.empty()) << "Return waits for its own key";
    newest.set_value();
    h.settle();
    EXPECT_EQ(h.matchNames(), NameSet{"invoice.png"});
    EXPECT_EQ(std::count(h.surface->calls.begin(), h.surface->calls.end(), "reload"), 2);
    EXPECT_EQ(h.copied, std::vector<std::string>{"invoice.png"});
}

// A year of captures holds the word on every one of them, but the strip shows a few: the answer the
// worker hands back names those of the strip and the basket only, whatever else the indexes hold,
// and a capture that comes to the strip while the field is open is asked about too.
TEST(StripSearch, TheAnswerNamesOnlyTheStripsAndTheBasketsLanternsAndOnesThatJoinAreAskedAbout) {
    SearchHub h;
    auto& hub = h.start();
    // Captures long gone from the strip, their texts still stored.
    h.database.writer()->write([](Database& db) {
        for (int n = 0; n < 2000; ++n)
            db.execute("INSERT INTO analysis (lantern_id, text, analyzed_at) VALUES (?, 'quarterly invoice', 1)",
                       {LanternID::make().rawValue});
    });
    h.recognised(h.hang("a.png"), "Quarterly invoice 2024");
    h.recognised(h.hang("b.png"), "quarterly report");
    h.recognised(h.hang("c.png"), "boarding pass");
    h.store->takeDown({named(hub.lanterns(), "b.png").id}, RemovalDisposition::basket, false);
    ASSERT_TRUE(serveUntil([&] { return hub.basket().size() == 1; }));
    hub.beginSearch(std::nullopt);

    EXPECT_EQ(h.search("quarterly"), (NameSet{"a.png", "b.png"}));
    EXPECT_EQ(hub.searchMatches()->size(), 2u);
    EXPECT_EQ(h.search("q"), (NameSet{"a.png", "b.png"}));
    EXPECT_EQ(hub.searchMatches()->size(), 2u);

    // Hung while the field is open, found by its file name without another key.
    h.hang("quarterly-plan.png");
    ASSERT_TRUE(serveUntil([&] { return !hub.searchPending() && h.matchNames().contains("quarterly-plan.png"); }));
    EXPECT_EQ(h.matchNames(), (NameSet{"a.png", "b.png", "quarterly-plan.png"}));
}

TEST(StripSearch, CopiedTextsMatchEveryWordAndTheStripFollowsTheSideThatMatches) {
    SearchHub h;
    auto& hub = h.start();
    h.recognised(h.hang("a.png"), "invoice");
    h.copiedTexts({clip("Café Résumé draft", 30), clip("https://example.org/cafe", 20), clip("cafe menu", 30),
                   clip("#ff8800", 10, true)});
    ASSERT_TRUE(hub.stripOverlay().offersTextTab());
    EXPECT_EQ(hub.visibleClips().size(), 4u);

    auto& overlay = hub.stripOverlay();
    hub.beginSearch(StripMode::images);
    const auto type = [&](const std::string& text) {
        overlay.setQuery(text);
        overlay.onQueryChange(text);
        h.settle();
    };
    type("cafe");
    EXPECT_EQ(overlay.clipMatchCount(), 3);
    EXPECT_EQ(overlay.mode(), StripMode::clipboard);
    EXPECT_EQ(h.surface->mode, StripMode::clipboard);
    EXPECT_EQ(h.surface->clips.size(), 3u);
    overlay.setClipKindFilter(ClipTextKind::link);
    overlay.onFilterChange();
    ASSERT_EQ(hub.visibleClips().size(), 1u);
    EXPECT_EQ(hub.visibleClips()[0].text, "https://example.org/cafe");
    overlay.setClipKindFilter(std::nullopt);
    overlay.onFilterChange();

    // Return copies the newest match; on equal dates the earlier in the list.
    overlay.onSubmitQuery("cafe");
    EXPECT_EQ(h.copied, std::vector<std::string>{"Café Résumé draft"});

    type("invoice");
    EXPECT_EQ(overlay.mode(), StripMode::images);
    overlay.onSubmitQuery("invoice");
    ASSERT_TRUE(serveUntil([&] { return h.copied.back() == "a.png"; }));

    // An empty field never switches sides.
    overlay.onModeChange(StripMode::clipboard);
    type("");
    EXPECT_EQ(overlay.mode(), StripMode::clipboard);
    EXPECT_EQ(overlay.clipMatchCount(), 4);
}

TEST(StripSearch, AQuestionGetsAWorkingCardThenItsAnswerAndEditingDropsIt) {
    SearchHub h;
    auto& hub = h.start();
    h.recognised(h.hang("a.png"), "invoice");
    auto& overlay = hub.stripOverlay();
    hub.beginSearch(std::nullopt);

    overlay.setQuery("where is my invoice?");
    overlay.onQueryChange(overlay.query());
    overlay.onSubmitQuery(overlay.query());
    EXPECT_TRUE(h.copied.empty());
    EXPECT_EQ(hub.askedQuery(), "where is my invoice?");
    ASSERT_TRUE(overlay.askCard());
    EXPECT_EQ(overlay.askCard()->question, "where is my invoice");
    EXPECT_EQ(overlay.askCard()->phase, AskCard::Phase::working);
    // The strip's text search finds the invoice for the question; no model is set up.
    ASSERT_TRUE(serveUntil([&] { return overlay.askCard()->phase != AskCard::Phase::working; }));
    EXPECT_EQ(overlay.askCard()->phase, AskCard::Phase::possible);

    overlay.onSubmitQuery("what is this?");
    EXPECT_EQ(overlay.askCard()->phase, AskCard::Phase::empty);

    overlay.setQuery("invoice");
    overlay.onQueryChange("invoice");
    EXPECT_FALSE(hub.askedQuery());
    EXPECT_FALSE(overlay.askCard());

    overlay.onSubmitQuery("a?");
    hub.endSearch();
    EXPECT_FALSE(hub.askedQuery());
    EXPECT_FALSE(overlay.askCard());
}
