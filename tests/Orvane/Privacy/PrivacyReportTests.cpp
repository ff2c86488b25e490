// The privacy report of a running hub: its counts, the room its folders take, the features on, the
// network contacts of the last 30 days, its plain text, and the section that shows and copies it.
#include "Orvane/Clipboard/CopiedTextHistory.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/PrivacyReportSources.h"

#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/Privacy/PrivacyReport.h"
#include "Orvane/Settings/ByteCountText.h"
#include "Orvane/Settings/Panes/PrivacyReportSection.h"
#include "OrvaneSystem/Support/DiskUsage.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;
using Purpose = NetworkLog::Purpose;

namespace {

// A hub whose network contacts come from the log member, so a test states them directly instead of
// making connections.
struct ReportHub : Hub {
    using Hub::Hub;

    // The log is read through a callback that returns a copy at each call, so entries set before
    // the report is made are the ones it sees. The wait for a first applied update keeps a test
    // from counting before the hub has taken in its store.
    AppController& start() {
        HubServices s = services();
        s.networkLog = [this] { return log; };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }
    // The report arrives through a callback that writes to a local, so the events are served until
    // it is there. If the wait runs out, the failure is recorded and an empty report returned, as
    // an ASSERT cannot be used in a function that returns a value.
    PrivacyReport report() {
        std::optional<PrivacyReport> made;
        QObject context;
        PrivacyReport::make(privacyReportSources(*hub), &context, [&](PrivacyReport report) { made = std::move(report); });
        EXPECT_TRUE(serveUntil([&] { return made.has_value(); }));
        return made.value_or(PrivacyReport{});
    }
    NetworkLog log;
};

// A fixed zone and locale keep the expected dates the same on any computer.
const Calendar utc{"UTC", "en_US"};

using Rows = std::vector<PrivacyReport::Row>;

} // namespace

TEST(PrivacyReport, AFreshInstallationCountsNothingMeasuresZeroAndMadeNoConnections) {
    ReportHub h("clipboardStorage=memory\ntextRecognitionEnabled=false\nspotlightEnabled=true\n"
                "iCloudSyncEnabled=false\ncaptureContextEnabled=true\ncheckForUpdates=true\n");
    h.start();
    // Removed after the start, so the report meets folders that do not exist and has to measure
    // them as zero.
    std::filesystem::remove_all(h.directories.support);
    std::filesystem::remove_all(h.directories.caches);
    const PrivacyReport report = h.report();
    EXPECT_EQ(report.stored, (Rows{{"Captures on strips", "0"},
                                   {"In the basket", "0"},
                                   {"Snoozed", "0"},
                                   {"On the river", "0"},
                                   {"Private", "0"},
                                   {"Copied texts", "0 · in memory only"}}));
    // The rows are compared through the same formatter the report uses; the plain text further
    // down pins its wording, "0 bytes".
    const QString zero = byteCountText(0);
    EXPECT_EQ(report.disk, (Rows{{"Captures", zero},
                                 {"Pinned", zero},
                                 {"Edits and combined images", zero},
                                 {"Shelf", zero},
                                 {"River", zero},
                                 {"Voice notes", zero},
                                 {"Database (text in images, history)", zero},
                                 {"Thumbnails and temporary copies", zero}}));
    // Update checks stay off while this build has no update feed.
    EXPECT_EQ(report.features, (Rows{{"Text recognition (on this computer)", "Off"},
                                     {"Desktop search", "On"},
                                     {"Cloud folder sync", "Off"},
                                     {"Shared strips", "Off"},
                                     {"Where captures were taken", "On"},
                                     {"Update checks", "Off"}}));
    EXPECT_TRUE(report.network.empty());

    // One million seconds after the start of 1970 falls in the minute expected here: 11 days are
    // 950,400 s, and the 49,600 s left make 13:46:40.
    const Date now = h.clock->now();
    // Start and end are checked apart because locale data differ in the space they put before PM.
    const QString date = PrivacyReport::dateText(now, utc);
    // The medium date and the short time, without seconds.
    EXPECT_TRUE(date.startsWith("Jan 12, 1970, 1:46") && date.endsWith("PM")) << date.toStdString();
    // The whole text is pinned: two spaces before each row, an empty line between groups, a
    // sentence in place of an empty list of contacts, and no line break at the end.
    EXPECT_EQ(
        PrivacyReport::text(report, now, utc),
        "Orvane privacy report\n" + date +
            "\n\n"
            "Kept on this computer\n"
            "  Captures on strips: 0\n  In the basket: 0\n  Snoozed: 0\n  On the river: 0\n  Private: 0\n"
            "  Copied texts: 0 · in memory only\n\n"
            "Space used\n"
            "  Captures: 0 bytes\n  Pinned: 0 bytes\n  Edits and combined images: 0 bytes\n  Shelf: 0 bytes\n"
            "  River: 0 bytes\n  Voice notes: 0 bytes\n  Database (text in images, history): 0 bytes\n"
            "  Thumbnails and temporary copies: 0 bytes\n\n"
            "Turned on\n"
            "  Text recognition (on this computer): Off\n  Desktop search: On\n  Cloud folder sync: Off\n"
            "  Shared strips: Off\n  Where captures were taken: On\n  Update checks: Off\n\n"
            "Connections in the last 30 days\n"
            "  Orvane made no connections in the last 30 days.");
}

TEST(PrivacyReport, CountsSizesFeaturesAndTheContactsOfExactlyThirtyDays) {
    ReportHub h("capacity=2\nclipboardStorage=encrypted\ncheckForUpdates=true\n");
    // The last value is the share identifier, which is what turns the "Shared strips" row on
    // further down.
    h.strips = {Strip{StripID("team"), "Team", 1, {}, "share-1"}};
    // The clock starts less than 12 days into 1970, so 30 days back from there would fall before
    // it. Taken 40 days later, the oldest contact lies just under 10 days after the start.
    const Date now = h.clock->now().adding(40 * 86400.0);
    // Three contacts, oldest first: one second past the retention, exactly at it, and an hour old.
    // The first must drop out and the other two come back in reverse order.
    h.log.entries = {{now.adding(-NetworkLog::retention - 1), Purpose::iCloud, "old.example.org"},
                     {now.adding(-NetworkLog::retention), Purpose::updates, "updates.example.org"},
                     {now.adding(-3600), Purpose::roadmap, "roadmap.example.org"}};
    auto& hub = h.start();
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        // A second between captures gives each its own time. The strip holds 2, so hanging the
        // third leaves one in the basket, which the wait below looks for.
        h.clock->advance(1);
        h.hang(name);
    }
    ASSERT_TRUE(serveUntil([&] { return hub.basket().size() == 1; }));
    // Private and in the basket: counted in both.
    h.store->markPrivate({hub.basket().toVector().front().id}, true);
    h.clips->add("one", std::nullopt, std::nullopt, false);
    h.clips->add("two", std::nullopt, std::nullopt, false);
    ASSERT_TRUE(serveUntil([&] { return hub.clipHistory().texts().size() == 2; }));
    // Moves on by whatever is left to reach now, so the seconds spent on the captures do not shift
    // the ages of the contacts.
    h.clock->advance(now.secondsSince(h.clock->now()));
    h.folder.write("support/Captures/Shot.png", std::string(5000, 'p'));
    // The database counts its write-ahead log with it.
    h.folder.write("support/orvane.sqlite", std::string(4096, 'd'));
    h.folder.write("support/orvane.sqlite-wal", std::string(100, 'w'));

    // This property belongs to the whole process. It is set just for this report and cleared with
    // an invalid QVariant, which removes it; left in place, it would turn update checks on for
    // tests that expect them off.
    qApp->setProperty("OrvaneUpdateFeedReady", true);
    const PrivacyReport report = h.report();
    qApp->setProperty("OrvaneUpdateFeedReady", QVariant());
    EXPECT_EQ(report.stored, (Rows{{"Captures on strips", "2"},
                                   {"In the basket", "1"},
                                   {"Snoozed", "0"},
                                   {"On the river", "0"},
                                   {"Private", "1"},
                                   {"Copied texts", "2 · encrypted on this computer"}}));
    // An ASSERT, since the checks below index into the rows.
    ASSERT_EQ(report.disk.size(), 8u);
    EXPECT_EQ(
        report.disk[0],
        (PrivacyReport::Row{"Captures", byteCountText(DiskUsage::bytesOnDisk(h.directories.captures()))}));
    // The expected size above is measured by the same function, so both sides could agree on zero;
    // this rules that out.
    EXPECT_NE(report.disk[0].value, byteCountText(0));
    // 4096 bytes of database and 100 of write-ahead log make 4196: the lengths of the files, not
    // the whole blocks they take up.
    EXPECT_EQ(report.disk[6],
              (PrivacyReport::Row{"Database (text in images, history)", byteCountText(4196)}));
    EXPECT_EQ(report.features[3], (PrivacyReport::Row{"Shared strips", "On"}))
        << "a strip with a share identifier";
    EXPECT_EQ(report.features[5], (PrivacyReport::Row{"Update checks", "On"})) << "checks on and a feed";

    // Exactly 30 days old is listed, a second older is not; newest first.
    using Entry = NetworkLog::Entry;
    // Entry 2 is an hour old and entry 1 exactly 30 days, so the newer one leads; entry 0 is gone.
    EXPECT_EQ(report.network, (std::vector<Entry>{h.log.entries[2], h.log.entries[1]}));
    const QString text = PrivacyReport::text(report, now, utc);
    EXPECT_TRUE(text.endsWith("Connections in the last 30 days\n  " +
                              PrivacyReport::dateText(now.adding(-3600), utc) +
                              " · Roadmap · roadmap.example.org\n  " +
                              PrivacyReport::dateText(now.adding(-NetworkLog::retention), utc) +
                              " · Update check · updates.example.org"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("  Update checks: On\n\nConnections")) << "each group ends with one empty line";
}

TEST(PrivacyReport, TheSectionOffersCopyReportOnlyOnceBuiltAndCopiesItsPlainText) {
    ReportHub h("clipboardStorage=memory\n");
    auto& hub = h.start();
    PrivacyReportSection section(settingsFaces(hub).privacy);
    // Constructing the section builds no report; showing it starts the work, and the result comes
    // once events are served.
    EXPECT_FALSE(section.report());
    section.show();
    EXPECT_FALSE(section.copyButton()->isVisible()) << "nothing to copy yet";
    ASSERT_TRUE(serveUntil([&] { return section.report().has_value(); }));
    EXPECT_TRUE(section.copyButton()->isVisible());
    // A known text goes on the clipboard first, so a click that copied nothing would be noticed.
    QGuiApplication::clipboard()->setText("before");
    section.copyButton()->click();
    const QString copied = QGuiApplication::clipboard()->text();
    // The copy uses the user's own calendar, not the fixed one above, so the expected text is made
    // with the same calendar and the hub's clock.
    EXPECT_EQ(copied, PrivacyReport::text(*section.report(), hub.now(), Calendar::current()));
    EXPECT_TRUE(copied.startsWith("Orvane privacy report\n"));
    EXPECT_FALSE(copied.endsWith("\n"));
}

// Titles and questions asked of a language model elsewhere leave this computer: its contacts are
// listed, and the note under the report names where they go instead of saying all runs here.
TEST(PrivacyReport, AModelOnAnotherComputerIsListedAndNamedInsteadOfRunningHere) {
    // Finds the note by how it begins, since the section holds other labels too. The caller checks
    // that exactly one was found before reading it.
    const auto footnotes = [](PrivacyReportSection& section) {
        QStringList texts;
        for (const QLabel* label : section.findChildren<QLabel*>())
            if (label->text().startsWith("Only the date")) texts << label->text();
        return texts;
    };
    // A remote address is named by its host alone, without scheme or path. A loopback address and
    // an empty one both count as this computer and give the same note.
    for (const auto& [address, says] : std::vector<std::pair<std::string, QString>>{
             {"https://models.example.net/v1", "titles and questions go to the language model at models.example.net."},
             {"http://127.0.0.1:8080", "Text recognition, titles, translation and questions all run on this computer."},
             {"", "Text recognition, titles, translation and questions all run on this computer."}}) {
        ReportHub h("languageModelAddress=" + address + "\n");
        const Date now = h.clock->now();
        // The contact is put in the log by hand, so it is listed in all three cases; the address
        // setting changes just the note.
        h.log.entries = {{now.adding(-60), Purpose::languageModel, "models.example.net"}};
        auto& hub = h.start();
        PrivacyReportSection section(settingsFaces(hub).privacy);
        section.show();
        ASSERT_TRUE(serveUntil([&] { return section.report().has_value(); }));
        EXPECT_TRUE(PrivacyReport::text(*section.report(), now, utc)
                        .endsWith(" · Language model · models.example.net"));
        const QStringList notes = footnotes(section);
        ASSERT_EQ(notes.size(), 1) << address;
        EXPECT_TRUE(notes.front().endsWith(says)) << notes.front().toStdString();
    }
}
