// A batch of arrivals hangs as the same arrivals one after the other would, in one save and one
// update; a lantern is found by its path through an index that follows every change of paths.
#include "OrvaneCore/Store/StoreFixture.h"

using namespace orvane;
using namespace orvane::testing;

namespace {

struct Planned {
    std::string name;
    std::int64_t capacity = 3;
    std::optional<StripID> strip;
};

// What a person sees of the lanterns, ids left out: they are made afresh by each store.
std::vector<std::string> seen(const LanternStore& store) {
    std::vector<std::string> out;
    for (const auto& l : store.allLanterns())
        out.push_back(l.fileURL.filename().string() + " " + std::string(toRaw(l.state)) + " " + l.stripID.rawValue +
                      (l.isPinned() ? " pinned" : ""));
    std::ranges::sort(out);
    return out;
}

} // namespace

TEST_F(StoreTest, ABatchHangsWhatTheSameArrivalsOneAfterTheOtherWouldInOneSave) {
    // Each case starts from a strip of a pinned a, an unpinned b, and c in the basket.
    struct Case {
        std::string what;
        std::vector<Planned> arrivals;
    };
    const Case cases[] = {
        {"past the capacity, the batch's own lanterns go out as well", {{"d.png"}, {"e.png"}, {"f.png"}, {"g.png"}}},
        {"a path twice: the second is hung already", {{"d.png"}, {"d.png"}, {"e.png"}}},
        {"a path in the basket gives its place up", {{"c.png"}, {"d.png"}}},
        {"a path lit already", {{"b.png"}, {"d.png"}}},
        {"another strip", {{"d.png", 1, StripID("B")}, {"e.png", 1, StripID("B")}, {"f.png", 3}}},
        {"a lower capacity: still one out an arrival", {{"d.png", 1}, {"e.png", 1}}},
        {"pushed out by the batch, then arriving again", {{"d.png", 1}, {"e.png", 1}, {"d.png", 1}}},
        {"no known kind", {{"notes.txt"}, {"d.png"}}},
    };
    int number = 0;
    for (const auto& c : cases) {
        const auto prepare = [&](LanternStore& into, ManualClock& time) {
            for (const char* name : {"a.png", "b.png", "c.png"}) {
                time.advance(1);
                into.ingest({file(name), LanternSource::screenshotFolder, {}, {}, {}}, 100);
            }
            const auto held = into.allLanterns();
            into.pin(held[0].id, 20);
            into.takeDown({held[2].id}, RemovalDisposition::basket, false);
        };
        TemporaryFolder other;
        auto oneByOneClock = std::make_shared<ManualClock>();
        auto oneByOneRepository = std::make_shared<TestLanternRepository>(other / "orvane.sqlite");
        LanternStore oneByOne(oneByOneRepository, files, config, oneByOneClock);
        prepare(oneByOne, *oneByOneClock);
        std::vector<bool> hungOneByOne;
        for (const auto& a : c.arrivals) {
            oneByOneClock->advance(1);
            hungOneByOne.push_back(
                oneByOne.ingest({file(a.name), LanternSource::screenshotFolder, {}, {}, {}}, a.capacity, a.strip).has_value());
        }

        repository = std::make_shared<TestLanternRepository>(folder / ("batch " + std::to_string(++number) + ".sqlite"));
        makeStore();
        prepare(*store, *clock);
        drain();
        clock->advance(1);
        std::vector<LanternStore::Arrival> arrivals;
        for (const auto& a : c.arrivals)
            arrivals.push_back({{file(a.name), LanternSource::screenshotFolder, {}, {}, {}}, a.capacity, a.strip, false});
        const int saves = repository->saves;
        const auto answers = store->ingest(arrivals);
        EXPECT_EQ(repository->saves - saves, 1) << c.what;
        std::vector<bool> hung;
        for (const auto& answer : answers) hung.push_back(answer.has_value());
        EXPECT_EQ(hung, hungOneByOne) << c.what;
        EXPECT_EQ(seen(*store), seen(oneByOne)) << c.what;
        // What is in memory is what was saved.
        auto stored = store->allLanterns(), rows = repository->rows();
        std::ranges::sort(stored, {}, [](const Lantern& l) { return l.id; });
        std::ranges::sort(rows, {}, [](const Lantern& l) { return l.id; });
        EXPECT_EQ(stored, rows) << c.what;
        // Nothing it hung is found twice, or missing, by its path.
        for (const auto& answer : answers)
            if (answer) EXPECT_EQ(store->lanternsAt(answer->fileURL).size(), 1u) << c.what << ": " << answer->fileURL;
    }
}

TEST_F(StoreTest, ABatchIsOneUpdateOfItsNewestLitLanternAfterOneForTheLanternsItPutOut) {
    auto a = hang("a.png", 2), b = hang("b.png", 2);
    drain();
    clock->advance(1);
    std::vector<LanternStore::Arrival> arrivals;
    for (const char* name : {"c.png", "d.png", "e.png"})
        arrivals.push_back({{file(name), LanternSource::screenshotFolder, CaptureOrigin::cursor(1, 2), {}, {}}, 2, {}, false});
    const auto answers = store->ingest(arrivals);
    const auto updates = drain();
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0].change, StripChange::extinguished({a.id, b.id}, ExtinguishReason::capacity));
    EXPECT_EQ(updates[1].change, StripChange::lit(answers[2]->id, CaptureOrigin::cursor(1, 2)));
    EXPECT_EQ(ids(updates[1].lanterns), (std::vector<LanternID>{answers[1]->id, answers[2]->id}));
    EXPECT_EQ(updates[1].basket.size(), 3u);
    EXPECT_EQ(answers[0]->state, LanternState::basket) << "answered as it is after the batch";

    // Only to another strip: the basket's news, and the lanterns to read all the same.
    clock->advance(1);
    const auto elsewhere = store->ingest({{{file("x.png"), LanternSource::screenshotFolder, {}, {}, {}}, 5, StripID("B"), false},
                                          {{file("y.png"), LanternSource::screenshotFolder, {}, {}, {}}, 5, StripID("B"), false}});
    EXPECT_TRUE(changes().empty());
    EXPECT_EQ(ids(store->takeHungElsewhere()), (std::vector<LanternID>{elsewhere[0]->id, elsewhere[1]->id}));

    // Nothing to hang: no save, no update.
    const int saves = repository->saves;
    EXPECT_FALSE(store->ingest({{{file("d.png"), LanternSource::screenshotFolder, {}, {}, {}}, 5, {}, false}}).front());
    EXPECT_EQ(repository->saves, saves);
    EXPECT_TRUE(changes().empty());
}

TEST_F(StoreTest, AFailedBatchSaveHangsNoneOfItAndChangesNothing) {
    auto a = hang("a.png", 1);
    drain();
    repository->failSaves = 1;
    EXPECT_THROW(store->ingest({{{file("b.png"), LanternSource::screenshotFolder, {}, {}, {}}, 1, {}, false},
                                {{file("c.png"), LanternSource::screenshotFolder, {}, {}, {}}, 1, {}, false}}),
                 std::runtime_error);
    EXPECT_EQ(ids(store->allLanterns()), (std::vector<LanternID>{a.id}));
    EXPECT_EQ(store->lantern(a.id)->state, LanternState::lit);
    EXPECT_TRUE(store->lanternsAt(file("b.png")).empty());
    EXPECT_TRUE(drain().empty());
    // The same batch goes through later.
    EXPECT_EQ(store->ingest({{{file("b.png"), LanternSource::screenshotFolder, {}, {}, {}}, 1, {}, false}}).front()->fileURL,
              file("b.png"));
}

// The index follows every way a lantern's path comes, changes or goes: a load, a pin's copy, the
// river's move, a replacement, a removal, and the river brought in after the start.
TEST_F(StoreTest, ALanternIsFoundByItsPathWhereverItsFileMovesAndOnTheRiverToo) {
    const auto outside = file("outside.png", "Elsewhere");
    clock->advance(1);
    auto o = *store->ingest({outside, LanternSource::shelf, {}, {}, {}}, 100);
    auto r = hang("river.png"), g = hang("gone.png"), e = hang("edited.png");
    const auto at = [&](const fs::path& path) { return ids(store->lanternsAt(path)); };
    EXPECT_EQ(at(folder / "Elsewhere" / "sub/../outside.png"), std::vector<LanternID>{o.id});

    store->pin(o.id, 20);
    const auto copy = store->lantern(o.id)->fileURL;
    EXPECT_NE(copy, outside);
    EXPECT_TRUE(at(outside).empty());
    EXPECT_EQ(at(copy), std::vector<LanternID>{o.id});

    store->takeDown({r.id}, RemovalDisposition::basket, false);
    ASSERT_EQ(store->sendToRiver({r.id}), 1);
    const auto onRiver = store->lantern(r.id)->fileURL;
    ASSERT_NE(onRiver, captures / "river.png");
    EXPECT_TRUE(at(captures / "river.png").empty());
    EXPECT_EQ(at(onRiver), std::vector<LanternID>{r.id});

    const auto made = store->replace(e.id, file("edited copy.png"), std::nullopt);
    EXPECT_EQ(at(file("edited copy.png")), std::vector<LanternID>{made.id});
    EXPECT_EQ(at(file("edited.png")), std::vector<LanternID>{e.id}) << "put out, in the basket";

    store->forget({*store->lantern(g.id)});
    EXPECT_TRUE(at(file("gone.png")).empty());

    // A new start: the river comes in after the lanterns off it, and is found all the same.
    makeStore();
    store->load();
    EXPECT_EQ(at(copy), std::vector<LanternID>{o.id});
    EXPECT_EQ(at(onRiver), std::vector<LanternID>{r.id});
    makeStore();
    store->load();
    store->loadRiver();
    EXPECT_EQ(at(onRiver), std::vector<LanternID>{r.id});
    EXPECT_EQ(at(file("edited.png")), std::vector<LanternID>{e.id});
}
