/*
 * Plays what a user does on the strip against a hub whose surface and services record the outcome:
 * dropping files, dropping lanterns on another strip's tab, clicking cards, using their menu and
 * opening copied links. Dropped files are taken in on a worker and the hub applies changes through
 * the event loop, so tests wait with serveUntil before they look at the store or the surface.
 * Where a service matters to a case, it is replaced before the hub is built from it.
 */
#include "HubFixture.h"

#include "Orvane/Strip/StripView.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"

#include <QMenu>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Lists the shelf's lanterns in the store's order, marking the pinned ones, so that one comparison
// checks source, order and pinning. Lanterns from other sources are left out.
std::vector<std::string> shelved(const LanternStore& store) {
    std::vector<std::string> out;
    for (const auto& lantern : store.lanterns())
        if (lantern.source == LanternSource::shelf)
            out.push_back(lantern.fileURL.filename().string() + (lantern.isPinned() ? " pinned" : ""));
    return out;
}

} // namespace

TEST(StripInput, DroppedFilesHangAsPinnedShelfCapturesOfTheirKind) {
    Hub fixture;
    AppController& hub = fixture.started();
    const fs::path picture = fixture.writeImage(fixture.folder / "Elsewhere", "drop.png");
    const fs::path notes = fixture.folder / "Elsewhere" / "notes.txt";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is dropped.
    std::ofstream(notes) << "notes";
    hub.shelveDroppedFiles({picture, notes});
    // Hung on the intake worker, then pinned on the main thread.
    const std::vector<std::string> pinned{"drop.png pinned", "notes.txt pinned"};
    ASSERT_TRUE(serveUntil([&] { return shelved(*fixture.store) == pinned; })) << shelved(*fixture.store).size();
    const auto lanterns = fixture.store->lanterns();
    EXPECT_EQ(named(lanterns, "notes.txt").kind, LanternKind::file);
    EXPECT_EQ(named(lanterns, "drop.png").kind, LanternKind::image);
}

// A dropped file that hangs on the strip already is pinned where it is, not hung twice.
TEST(StripInput, AFileDroppedThatHangsAlreadyIsPinnedInItsPlace) {
    Hub fixture;
    AppController& hub = fixture.started();
    const auto lantern = hub.hangCapture(fixture.capture("there.png"));
    ASSERT_TRUE(lantern);
    // The path dropped is the hung lantern's own file, which is how the hub can tell that it hangs
    // already.
    hub.shelveDroppedFiles({lantern->fileURL});
    ASSERT_TRUE(serveUntil([&] { return fixture.store->lantern(lantern->id)->isPinned(); }));
    EXPECT_EQ(fixture.store->allLanterns().size(), 1u);
}

// A drop of more files than may be pinned hangs them all in a few saves, pins up to the limit,
// and tells once, with the count, what was not pinned and why.
TEST(StripInput, ALargeDropHangsInBatchesAndTellsOnceWhatWasNotPinned) {
    // The capacity is far below the 20 that may be pinned, so the test also shows that pinned
    // lanterns are not pushed out by it.
    Hub fixture("capacity=5");
    AppController& hub = fixture.started();
    std::vector<fs::path> files;
    for (int i = 0; i < 230; ++i) files.push_back(fixture.writeImage(fixture.folder / "Elsewhere", "drop " + std::to_string(i) + ".png"));
    // Hub startup may save as well, so the saves of the drop are counted as a difference from
    // here.
    const int saves = fixture.repository->saves;
    hub.shelveDroppedFiles(files);
    // Waits for both conditions, since files can hang before the pinning has caught up.
    ASSERT_TRUE(serveUntil([&] { return fixture.store->allLanterns().size() == files.size() && fixture.store->pinnedCount() == 20; }));
    // Pinned as they hang, the first twenty of the drop: a strip of five puts none of them out.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(fixture.store->lantern(fixture.store->lanternsAt(fixture.directories.pinned() / files[i].filename()).at(0).id)->state, LanternState::lit) << i;
    ASSERT_TRUE(serveUntil([&] { return !fixture.errors.empty(); }));
    // Of 230 files 20 are pinned, which leaves 210. The list holds a single message, so neither
    // the second batch nor each file adds its own.
    EXPECT_EQ(fixture.errors, std::vector<std::string>{"210 dropped files were not pinned: no more than 20 lanterns are pinned at once"});
    // Two batches, not a save a file.
    EXPECT_EQ(fixture.repository->saves - saves, 2);
}

TEST(StripInput, TabsListTheStripsAndADropMovesTheDraggedLanternsOnlyToAnotherStrip) {
    Hub fixture;
    fixture.strips = {Strip{StripID("work"), "Work", 1, {}, std::nullopt}};
    AppController& hub = fixture.started();
    hub.hangCapture(fixture.capture("one.png"));
    // The tab's count follows the hub's updates, so it is waited for before the choices are read.
    ASSERT_TRUE(serveUntil([&] { return hub.stripOverlay().stripChoices().at(0).count == 1; }));
    const auto& choices = hub.stripOverlay().stripChoices();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0], (StripChoice{StripID::main(), "Main Strip", 1, true, false}));
    EXPECT_EQ(choices[1], (StripChoice{StripID("work"), "Work", 0, false, false}));

    // Nothing dragged: the drop is refused.
    EXPECT_FALSE(hub.stripOverlay().onDropOnStrip(StripID("work")));
    const LanternID id = hub.lanterns().front().id;
    // Stands in for a drag under way: the hub asks the surface which lanterns are being dragged.
    fixture.surface->dragged = {id};
    // A drop on the strip the lantern is on already is accepted, yet moves nothing.
    EXPECT_TRUE(hub.stripOverlay().onDropOnStrip(StripID::main()));
    EXPECT_EQ(fixture.store->lantern(id)->stripID, StripID::main());
    EXPECT_TRUE(hub.stripOverlay().onDropOnStrip(StripID("work")));
    EXPECT_EQ(fixture.store->lantern(id)->stripID, StripID("work"));
    EXPECT_TRUE(serveUntil([&] { return hub.stripOverlay().stripChoices().at(1).count == 1; }));
}

TEST(StripInput, BurstsStackOnlyWhileClustersAreOnAndNoSearchRuns) {
    Hub fixture;
    AppController& hub = fixture.started();
    hub.hangCapture(fixture.capture("one.png"));
    hub.hangCapture(fixture.capture("two.png"));
    // The strip is drawn again once each capture's update is applied whole.
    ASSERT_TRUE(serveUntil([&] { return fixture.surface->clusters.size() == 1; }));
    EXPECT_EQ(fixture.surface->clusters.front().size(), 2u);
    hub.beginSearch(std::nullopt);
    EXPECT_TRUE(hub.stripClusters().empty());
    // The search is ended first, so that the empty result below comes from the setting alone.
    hub.endSearch();
    fixture.settings->setClustersEnabled(false);
    EXPECT_TRUE(hub.stripClusters().empty());
}

TEST(StripInput, AltClickAndTheMenusCopyTextCopyTheRecognisedLinesAndAPlainClickTheLantern) {
    Hub fixture;
    HubServices services = fixture.services();
    // The test keeps its own share of the index, to save an analysis that the hub then reads.
    auto index = std::make_shared<SQLiteAnalysisIndex>(OrvaneDatabase::open(fixture.folder / "analysis.sqlite"));
    services.analysis = index;
    std::vector<std::string> copied;
    // Recognised text is recorded as it stands and a copied lantern by its file name, so `copied`
    // shows which of the two each click produced.
    services.writePasteboard = [&](const PasteboardContent& content) {
        if (content.text) copied.push_back(*content.text);
        for (const auto& item : content.items) copied.push_back(item.imageFile->filename().string());
    };
    fixture.hub = std::make_unique<AppController>(*fixture.settings, std::move(services));
    AppController& hub = *fixture.hub;
    hub.start();
    hub.hangCapture(fixture.capture("read.png"));
    hub.hangCapture(fixture.capture("blank.png"));
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 2; }));
    const Lantern read = named(hub.lanterns(), "read.png"), blank = named(hub.lanterns(), "blank.png");
    LanternAnalysis analysis;
    analysis.lanternID = read.id;
    // The spaces around the first line matter: copied line by line they are kept, while joining
    // trims them and puts one space between the lines.
    analysis.lines = {{"  first line ", Rect{0, 0, 1, 0.1}}, {"second", Rect{0, 0.2, 1, 0.1}}};
    index->save(analysis);

    StripView view;
    hub.clickLantern(view, read.id, Qt::AltModifier);
    // Changed between two clicks on the same lantern, so the setting must be read at each click.
    // It stays on for the rest of the test.
    fixture.settings->setJoinRecognizedLines(true);
    hub.clickLantern(view, read.id, Qt::AltModifier);
    // This lantern has no recognised text, so even an Alt-click falls back to copying the lantern.
    hub.clickLantern(view, blank.id, Qt::AltModifier);
    hub.clickLantern(view, read.id, {});
    EXPECT_EQ(copied, (std::vector<std::string>{"  first line \nsecond", "first line second", "blank.png", "read.png"}));
    // Each copy is confirmed on its card.
    EXPECT_EQ(std::count(fixture.surface->calls.begin(), fixture.surface->calls.end(), "copied " + read.id.description()), 3);

    // Copy Text is offered only where there is text to copy.
    const auto copyText = [](const QMenu& menu) -> QAction* {
        for (QAction* action : menu.actions())
            if (action->text() == "Copy Text") return action;
        return nullptr;
    };
    EXPECT_EQ(copyText(*hub.lanternContextMenu(view, blank.id)), nullptr);
    const auto menu = hub.lanternContextMenu(view, read.id);
    QAction* entry = copyText(*menu);
    ASSERT_TRUE(entry);
    entry->trigger();
    // Joining is still on, so the menu gives the same text as the second Alt-click.
    EXPECT_EQ(copied.back(), "first line second");
    EXPECT_EQ(fixture.surface->calls.back(), "copied " + read.id.description());
}

TEST(StripInput, ACopiedLinkOpensOnlyAsAWebOrMailAddress) {
    Hub fixture;
    std::vector<std::string> opened;
    HubServices services = fixture.services();
    services.openURL = [&](const std::string& url) { opened.push_back(url); };
    // The hub is not started, as opening links takes no more than its services.
    AppController hub(*fixture.settings, std::move(services));
    // Marks any text as a link, whatever its scheme, so the refusals below come from openClipLinks
    // and not from the kind.
    const auto link = [](const std::string& text) {
        return ClipText::make(Uuid::random(), text, ClipTextKind::link, Date::fromSeconds(0), std::nullopt,
                              std::nullopt, false);
    };
    std::vector<ClipText> links;
    // The first three must open: surrounding white space is trimmed, and a scheme in capitals is
    // accepted and passed on unchanged. The other four name a local file, a remote shell, an app's
    // own scheme and a script, and are dropped without stopping the rest.
    for (const char* text : {" https://example.com/a?b=1\n", "HTTP://example.com", "mailto:someone@example.com",
                             "file:///etc/passwd", "ssh://host", "orvane-test://run?x=1", "javascript:alert(1)"})
        links.push_back(link(text));
    hub.openClipLinks(links);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a?b=1", "HTTP://example.com",
                                                "mailto:someone@example.com"}));
    // A text that is no link opens nothing, whatever it reads.
    hub.openClipLinks({ClipText::make(Uuid::random(), "https://example.com", ClipTextKind::text, Date::fromSeconds(0),
                                      std::nullopt, std::nullopt, false)});
    // Still the three from before: an address that would open as a link does nothing when its kind
    // is plain text.
    EXPECT_EQ(opened.size(), 3u);
}
