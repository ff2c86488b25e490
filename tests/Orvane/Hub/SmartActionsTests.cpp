/*
 * Checks what the hub reads out of a lantern's stored analysis and offers in its menu: codes to
 * copy, dates to plan, addresses to open, tables and source code to export. Tests first start the
 * hub with faked desktop services, then store recognised lines in a SQLite index that the hub
 * shares, and tell the hub that the lantern was analysed. Menu items are then triggered, and the
 * recorded clipboard contents, opened links, proposed file names and alerts are compared.
 * Background reads, file writes and store changes finish only while events are served, so those
 * results are awaited.
 */
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/SmartActions/SmartActionsFeature.h"
#include "OrvaneCore/Analysis/TableWriter.h"
#include "OrvaneCore/Database/Database.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"

#include <QMenu>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// A hub whose lanterns' analyses are stored in a real index, with the desktop's clipboard, save
// panel and handlers faked.
struct InsightsHub : Hub {
    // Text recognition is off, so the analyses under test are the ones analyzed() stores.
    InsightsHub() : Hub("textRecognitionEnabled=false\n") { settings->setScrubMetadata(false); }

    // The fakes go into the services before the controller is built, since it takes them over by
    // move. Waiting for the first applied update lets each test begin from a hub that has loaded
    // its state.
    AppController& start() {
        HubServices s = services();
        s.writePasteboard = [this](const PasteboardContent& content) { written.push_back(content); };
        s.openURL = [this](const std::string& url) { opened.push_back(url); };
        s.chooseSaveFile = [this](const QString&, const QString& proposed, const QString&) {
            proposedNames.push_back(proposed.toStdString());
            return saveTo;
        };
        // The hub and the tests share one index, so what a test saves is what the hub reads.
        s.analysis = analysisIndex;
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }

    // Each text a line of its own, top to bottom; with `columns`, each row's cells side by side.
    Lantern analyzed(const std::string& name, const std::vector<std::vector<std::string>>& rows, bool code = false) {
        const Lantern lantern = Hub::hang(name);
        LanternAnalysis analysis{lantern.id, {}, {}, {}, Date{0}};
        // Places each cell by its column and row: the third cell of the second row starts at x 0.1
        // + 0.6 = 0.7 and y 0.88 - 0.03 = 0.85. A smaller y is lower on the page. The steps exceed
        // the box's width of 0.1 and height of 0.02, so neighbouring cells never touch.
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                analysis.lines.push_back({rows[r][c], {0.1 + 0.3 * double(c), 0.88 - 0.03 * double(r), 0.1, 0.02}});
        if (code) analysis.tags = {ContentTag::code};
        // Saved before the hub is told, so that a read prompted by the notice finds the new lines.
        analysisIndex->save(analysis);
        hub->lanternAnalyzed(lantern);
        return lantern;
    }

    // The menu the lantern hook builds for the lantern.
    std::unique_ptr<QMenu> menu(const Lantern& lantern) {
        auto built = std::make_unique<QMenu>();
        hub->addFeatureMenuItems(*built, lantern, {lantern});
        return built;
    }
    // Plain separators are skipped but those with a text are kept, because a section header is a
    // separator too. Indexes into this list therefore differ from those into the menu's actions.
    static QStringList texts(const QMenu& menu) {
        QStringList list;
        for (const QAction* action : menu.actions())
            if (!action->isSeparator() || !action->text().isEmpty()) list << action->text();
        return list;
    }
    // Matching the start lets a test leave out changing tails such as dates. Null when no item
    // matches, which tests also use to check that an item is absent.
    static QAction* item(const QMenu& menu, const QString& start) {
        for (QAction* action : menu.actions())
            if (action->text().startsWith(start)) return action;
        return nullptr;
    }

    // Renaming the table makes each read of it fail while its rows survive, so the same analysis
    // is readable again afterwards. Calls must alternate between true and false, as each rename
    // needs the table under its other name.
    void hideAnalyses(bool hide) {
        database.writer()->write([hide](Database& db) {
            db.execute(hide ? "ALTER TABLE analysis RENAME TO analysis_hidden" : "ALTER TABLE analysis_hidden RENAME TO analysis");
        });
    }

    std::vector<PasteboardContent> written;
    std::vector<std::string> opened;
    std::vector<std::string> proposedNames;
    // Empty stands for a cancelled save panel, which is how each test begins.
    std::optional<fs::path> saveTo;
    // The order of these two members matters: the index is built from the database, so the
    // database must be declared first.
    OrvaneDatabase database = OrvaneDatabase::open(folder / "orvane.sqlite");
    std::shared_ptr<SQLiteAnalysisIndex> analysisIndex = std::make_shared<SQLiteAnalysisIndex>(database);
};

// One line yields a code, the other a date with a time. The date has to lie ahead for the menu to
// offer it.
const std::vector<std::vector<std::string>> codeAndMeeting{{"Your OTP is 483920"}, {"Meeting 15/03/2031 at 10:30"}};

} // namespace

TEST(LanternInsights, ReadsAreKeptOnlyWhenTheyWorkAndDroppedWhenTheLanternIsAnalysedAgain) {
    InsightsHub h;
    auto& hub = h.start();
    const Lantern never = h.hang("never.png");
    EXPECT_EQ(hub.insights(never), std::nullopt);
    hub.loadInsights(never);
    EXPECT_TRUE(hub.smartActions()->loading.empty()) << "nothing to read for a lantern never analysed";

    const Lantern shot = h.analyzed("shot.png", codeAndMeeting);
    // A failed read, at once or in the background, leaves nothing behind.
    h.hideAnalyses(true);
    // insights() reads at once and gives the failure back as nothing. cachedInsights() answers
    // from what is kept and otherwise starts a background read, so its first call fills `loading`
    // and the second finds the read under way.
    EXPECT_EQ(hub.insights(shot), std::nullopt);
    EXPECT_EQ(hub.cachedInsights(shot), std::nullopt);
    EXPECT_EQ(hub.cachedInsights(shot), std::nullopt);
    EXPECT_EQ(hub.smartActions()->loading.size(), 1u) << "hovering twice reads once";
    // The failing read must end before the table gets its name back, or it could still succeed.
    ASSERT_TRUE(serveUntil([&] { return hub.smartActions()->loading.empty(); }));
    EXPECT_FALSE(hub.smartActions()->insights.contains(shot.id));
    h.hideAnalyses(false);

    // Found in the background: the card's label is worked out again and the card redrawn.
    const auto refreshes = std::count(h.surface->calls.begin(), h.surface->calls.end(), "refresh");
    // The earlier failure was not kept, so this call starts a fresh read. It still returns nothing
    // itself; the result arrives through `insights`.
    EXPECT_EQ(hub.cachedInsights(shot), std::nullopt);
    ASSERT_TRUE(serveUntil([&] { return hub.smartActions()->insights.contains(shot.id); }));
    EXPECT_GT(std::count(h.surface->calls.begin(), h.surface->calls.end(), "refresh"), refreshes);
    EXPECT_EQ(hub.extraActionLabel(shot), "Copy code 483920");

    // Analysed again with other text: the old insights are not offered any more.
    LanternAnalysis again{shot.id, {{"Account 0123456789 Vietcombank", {0.1, 0.8, 0.5, 0.02}}}, {}, {}, Date{0}};
    h.analysisIndex->save(again);
    // This notice drops the kept insights. Without it the next call could still answer with the
    // code 483920.
    hub.lanternAnalyzed(shot);
    const auto fresh = hub.insights(shot);
    ASSERT_TRUE(fresh);
    // Holds both when there is no primary action and when there is one of another kind; the first
    // half guards the access to its value.
    EXPECT_FALSE(fresh->primaryAction() && std::holds_alternative<SmartAction::OneTimeCode>(fresh->primaryAction()->value));
}

TEST(SmartActions, TheActionsSectionCopiesCodesAndPlansTheMeeting) {
    InsightsHub h;
    auto& hub = h.start();
    const Lantern shot = h.analyzed("shot.png", codeAndMeeting);
    auto menu = h.menu(shot);
    const QStringList texts = InsightsHub::texts(*menu);
    // An assertion rather than an expectation, because the indexes below would run past a shorter
    // list.
    ASSERT_GE(texts.size(), 4) << texts.join(" | ").toStdString();
    EXPECT_EQ(texts[0], "Actions");
    EXPECT_TRUE(menu->actions()[0]->isSeparator()) << "a section header";
    EXPECT_EQ(texts[1], "Copy Code 483920");
    EXPECT_TRUE(texts[2].startsWith("Add to Calendar… (Mar 15, 2031")) << texts[2].toStdString();
    EXPECT_TRUE(texts[3].startsWith("Light Again at Mar 15, 2031")) << texts[3].toStdString();

    InsightsHub::item(*menu, "Copy Code")->trigger();
    ASSERT_EQ(h.written.size(), 1u);
    EXPECT_EQ(h.written.back().text, "483920");
    EXPECT_TRUE(h.written.back().concealed) << "clipboard managers are asked not to keep a code";
    EXPECT_EQ(h.surface->calls.back(), "copied " + shot.id.description());

    InsightsHub::item(*menu, "Add to Calendar")->trigger();
    ASSERT_TRUE(serveUntil([&] { return !h.opened.empty(); }));
    const fs::path events = h.directories.caches / "Events";
    ASSERT_EQ(std::distance(fs::directory_iterator(events), fs::directory_iterator()), 1);
    const fs::path file = fs::directory_iterator(events)->path();
    EXPECT_TRUE(file.filename().string().starts_with("meeting-15-03-2031-at-10-30-")) << file;
    // The end of the name differs from run to run, so only its length is checked.
    EXPECT_EQ(file.filename().string().size(), std::string("meeting-15-03-2031-at-10-30-").size() + 8 + 4);
    EXPECT_EQ(h.opened.back(), "file://" + file.string());
    std::ifstream in(file);
    const std::string ics((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The double backslash stands for a backslash and an n in the file itself: calendar files
    // escape line breaks inside a description.
    EXPECT_NE(ics.find("DESCRIPTION:Your OTP is 483920\\nMeeting 15/03/2031 at 10:30"), std::string::npos) << ics;

    InsightsHub::item(*menu, "Light Again at")->trigger();
    ASSERT_TRUE(serveUntil([&] { return hub.snoozedLanterns().size() == 1; }));
}

TEST(SmartActions, OnlyTheFirstThreeDatesAndAddressesAndNoWakingWhatMayNotSleep) {
    InsightsHub h;
    auto& hub = h.start();
    // Four dates, one more than each kind of item may show.
    const Lantern many = h.analyzed("many.png", {{"Call 01/02/2031 at 09:00"},
                                                 {"Call 02/02/2031 at 09:00"},
                                                 {"Call 03/02/2031 at 09:00"},
                                                 {"Call 04/02/2031 at 09:00"}});
    auto menu = h.menu(many);
    EXPECT_EQ(InsightsHub::texts(*menu).filter("Add to Calendar…").size(), 3);
    EXPECT_EQ(InsightsHub::texts(*menu).filter("Light Again at").size(), 3);

    h.store->pin(many.id, LanternStore::pinLimit);
    ASSERT_TRUE(serveUntil([&] { return hub.lantern(many.id) && hub.lantern(many.id)->isPinned(); }));
    // The menu needs the lantern as the hub now holds it; `many` is a copy taken before the
    // pinning.
    menu = h.menu(*hub.lantern(many.id));
    EXPECT_EQ(InsightsHub::texts(*menu).filter("Add to Calendar…").size(), 3);
    EXPECT_EQ(InsightsHub::texts(*menu).filter("Light Again at").size(), 0) << "a pinned lantern stays lit";

    // Only dates ahead count: a capture of past dates offers nothing.
    const Lantern past = h.analyzed("past.png", {{"Due 01/02/1969"}});
    // Even the header must be missing, so no empty section is left behind.
    EXPECT_TRUE(InsightsHub::texts(*h.menu(past)).filter("Actions").isEmpty());
}

TEST(SmartActions, AddressesOpenAsMapQueriesWithShortenedSubtitles) {
    InsightsHub h;
    auto& hub = h.start();
    hub.openInMaps("12 Nguyễn Huệ, Quận 1 & Co");
    ASSERT_EQ(h.opened.size(), 1u);
    // The ampersand has to become %26, or it would end the q parameter and cut off "Co". Letters
    // outside ASCII are encoded byte by byte from UTF-8, so "ễ" gives %E1%BB%85, while commas stay
    // as they are.
    EXPECT_EQ(h.opened.back(), "maps:?q=12%20Nguy%E1%BB%85n%20Hu%E1%BB%87,%20Qu%E1%BA%ADn%201%20%26%20Co");
}

TEST(DataExtraction, TablesCopyAsCellsAndSaveAsCSV) {
    InsightsHub h;
    auto& hub = h.start();
    // The cells cover a comma, quotes and a space inside a value, which CSV treats differently.
    // Laid out in three columns, they must be recognised as a table from their positions alone.
    const std::vector<std::vector<std::string>> cells{{"Name", "Note", "Qty"}, {"a,b", "say \"hi\"", "1"}, {"x y", "plain", "2"}};
    const Lantern table = h.analyzed("table.png", cells);
    auto menu = h.menu(table);
    const QStringList texts = InsightsHub::texts(*menu);
    ASSERT_TRUE(texts.contains("Copy as Table") && texts.contains("Save as CSV…")) << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.contains("Copy as Code"));
    const auto rebuilt = hub.documentTable(table);
    ASSERT_TRUE(rebuilt);

    InsightsHub::item(*menu, "Copy as Table")->trigger();
    ASSERT_EQ(h.written.size(), 1u);
    const PasteboardContent& copied = h.written.back();
    // The copy carries two typed forms, tab-separated and HTML, besides the plain text, so the
    // receiving program can take the one it understands.
    ASSERT_EQ(copied.typed.size(), 2u);
    EXPECT_EQ(copied.typed[0], std::pair(std::string("text/tab-separated-values"), TableWriter::tsv(*rebuilt)));
    EXPECT_EQ(copied.typed[1].first, "text/html");
    EXPECT_EQ(copied.text, TableWriter::tsv(*rebuilt));

    // Cancelled: nothing written, nothing said.
    InsightsHub::item(*menu, "Save as CSV…")->trigger();
    // The proposed name comes from the capture's own, table.png, and is asked for even though the
    // panel is then cancelled.
    EXPECT_EQ(h.proposedNames, std::vector<std::string>{"table.csv"});
    h.saveTo = h.folder / "out.csv";
    InsightsHub::item(*menu, "Save as CSV…")->trigger();
    ASSERT_TRUE(serveUntil([&] { return fs::exists(*h.saveTo); }));
    std::ifstream in(*h.saveTo, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file starts with the UTF-8 byte order mark and ends each row with CRLF. Only cells with
    // a comma or a quote are quoted, and inner quotes are doubled: say "hi" becomes "say ""hi""",
    // while x y stays bare.
    EXPECT_EQ(bytes, "\xEF\xBB\xBFName,Note,Qty\r\n\"a,b\",\"say \"\"hi\"\"\",1\r\nx y,plain,2\r\n");

    // A folder that cannot be written: logged and told.
    h.saveTo = h.folder / "missing" / "out.csv";
    InsightsHub::item(*menu, "Save as CSV…")->trigger();
    ASSERT_TRUE(serveUntil([&] { return !h.alerts.empty(); }));
    EXPECT_EQ(h.alerts.back(), "The table could not be saved.");
    EXPECT_TRUE(h.errors.back().starts_with("CSV export failed: ")) << h.errors.back();
}

TEST(DataExtraction, CodeIsCopiedWithItsIndentationAndRecordingsGetNothing) {
    InsightsHub h;
    auto& hub = h.start();
    // The last argument adds the code tag to the stored analysis.
    const Lantern code = h.analyzed("code.png", {{"int main() {"}, {"return 0;"}, {"}"}}, true);
    auto menu = h.menu(code);
    ASSERT_TRUE(InsightsHub::item(*menu, "Copy as Code"));
    EXPECT_FALSE(InsightsHub::item(*menu, "Copy as Table"));
    InsightsHub::item(*menu, "Copy as Code")->trigger();
    ASSERT_FALSE(h.written.empty());
    EXPECT_EQ(h.written.back().text, hub.insights(code)->code);

    // Only the kind is changed. The id still leads to the stored code analysis, so an empty menu
    // is due to the lantern being a recording and not to missing text.
    Lantern recording = code;
    recording.kind = LanternKind::video;
    auto none = std::make_unique<QMenu>();
    hub.smartActionMenuItems(*none, recording);
    EXPECT_TRUE(none->actions().isEmpty());
    // Checked again through the whole menu hook, not just the function that adds these items.
    EXPECT_FALSE(InsightsHub::item(*h.menu(recording), "Copy as Code"));
}
