/*
 * Checks what leaves the program when lanterns or copied texts are shared: texts as addresses or
 * whole, files as hard links in a sharing folder that is cleared by age. sharingInto() builds the
 * object under test with its desktop calls and clock replaced by lambdas that work on a Recorded,
 * so a test triggers a menu action and then reads what would have been mailed, opened or copied.
 * The lambdas hold the Recorded by reference, so it has to be declared before the sharing and
 * outlive it. The tests with a menu or timer first make sure of a widget application.
 */
#include "Orvane/Shared/LanternSharing.h"

#include "Orvane/WidgetApplication.h"
#include "Support/ScratchFolder.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

using namespace orvane;
using orvane::testing::ensureWidgetApplication;
namespace fs = std::filesystem;

namespace {

// Only text and kind matter to these tests; the id is random, the date zero and the remaining
// details are left out.
ClipText clip(const std::string& text, ClipTextKind kind) {
    return ClipText::make(Uuid::random(), text, kind, Date{0}, std::nullopt, std::nullopt, false);
}

// Null when no action has this exact text, which the menu test uses to poll for an entry that
// arrives later.
QAction* actionTitled(QMenu& menu, const QString& title) {
    for (QAction* action : menu.actions())
        if (action->text() == title) return action;
    return nullptr;
}

// Collects what the replaced desktop calls receive. The clock stands still at the moment of
// construction until a test moves now, and active lists every start and end reported, in order.
struct Recorded {
    std::vector<std::vector<std::string>> mails;
    std::vector<std::pair<std::string, std::vector<fs::path>>> opened;
    std::unique_ptr<QMimeData> copied;
    std::vector<bool> active;
    QDateTime now = QDateTime::currentDateTimeUtc();
};

std::unique_ptr<LanternSharing> sharingInto(const fs::path& directory, Recorded& r) {
    LanternSharing::Desktop desktop;
    desktop.sendMail = [&r](const std::vector<std::string>& arguments) {
        r.mails.push_back(arguments);
        return true;
    };
    desktop.applications = [](const std::vector<std::string>& types) {
        // Only a request for exactly image/png finds an application, so "Viewer" in the menu shows
        // that the file's type was worked out and asked for.
        return types == std::vector<std::string>{"image/png"} ? std::vector<DesktopApplication>{{"viewer.desktop", "Viewer"}}
                                                               : std::vector<DesktopApplication>{};
    };
    desktop.openWith = [&r](const std::string& id, const std::vector<fs::path>& files) {
        r.opened.emplace_back(id, files);
        return true;
    };
    // The data passes into the ownership of the Recorded; a second copy deletes the first, so
    // pointers into it do not last beyond that.
    desktop.copy = [&r](QMimeData* data) { r.copied.reset(data); };
    // Read at each call, so a test can move the time after the sharing was built.
    desktop.now = [&r] { return r.now; };
    auto sharing = std::make_unique<LanternSharing>(directory, std::move(desktop));
    sharing->onActiveChange = [&r](bool active) { r.active.push_back(active); };
    return sharing;
}

// The share's files are handed over at once, as an owner's check that is not needed does.
LanternSharing::FilesRun handing(std::vector<fs::path> files) {
    // The list is captured by value, because the menu runs this long after handing() has returned.
    return [files](auto share) { share(files); };
}

// The same inode means the same file and not a copy. The count of 2 allows the original and
// exactly one link, so this holds only while no second share of the file exists.
bool isHardLinkOf(const fs::path& link, const fs::path& file) {
    struct stat a {}, b {};
    return ::stat(link.c_str(), &a) == 0 && ::stat(file.c_str(), &b) == 0 && a.st_ino == b.st_ino && a.st_nlink == 2;
}

} // namespace

// The kind alone does not decide: a link that parses as an address loses the spaces around it, one
// that does not goes out as text, and a plain text keeps its spaces even if it holds an address.
TEST(LanternSharing, ALinkTextIsSharedAsItsAddressAndEveryOtherTextWhole) {
    const std::vector<std::pair<ClipText, LanternSharing::ClipItem>> cases = {
        {clip("  https://example.org/a?b=1 \n", ClipTextKind::link), {true, "https://example.org/a?b=1"}},
        {clip("not an address", ClipTextKind::link), {false, "not an address"}},
        {clip(" https://example.org ", ClipTextKind::text), {false, " https://example.org "}},
        {clip("#ff0000", ClipTextKind::color), {false, "#ff0000"}},
    };
    for (const auto& [text, item] : cases) EXPECT_EQ(LanternSharing::clipItems({text}), std::vector{item}) << text.text;
}

TEST(LanternSharing, FilesLeaveAsHardLinksInPrivateFoldersThatGoOnceOldOrAtAStart) {
    orvane::testing::ScratchFolder folder;
    const fs::path file = folder / "Shot.png", sharingFolder = folder / "Sharing";
    std::ofstream(file) << "picture";
    Recorded r;
    auto sharing = sharingInto(sharingFolder, r);
    sharing->removeOldFiles(0); // an absent folder is nothing to do

    // The second file does not exist, to show that one failing link neither drops an entry nor
    // upsets the order.
    const auto links = sharing->links({file, folder / "gone.png"});
    ASSERT_EQ(links.size(), 2u);
    // Each link lies two levels down, Sharing/<own folder>/Shot.png, so the file keeps its name
    // however often it is shared.
    EXPECT_EQ(links[0].parent_path().parent_path(), sharingFolder);
    EXPECT_EQ(links[0].filename(), "Shot.png");
    EXPECT_EQ(links[0].parent_path().filename().string().size(), 36u);
    EXPECT_TRUE(isHardLinkOf(links[0], file));
    // Masked to the plain permission bits, so that a set-group or sticky bit taken over from the
    // parent does not matter. Only the owner may enter.
    EXPECT_EQ(fs::status(links[0].parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    // What cannot be linked goes as itself.
    EXPECT_EQ(links[1], folder / "gone.png");

    // The clock has not moved, so the folder is too young and stays; 3601 seconds later the same
    // call removes it.
    sharing->removeOldFiles(LanternSharing::oldLinkSeconds);
    EXPECT_TRUE(fs::exists(links[0]));
    r.now = r.now.addSecs(3601);
    sharing->removeOldFiles(LanternSharing::oldLinkSeconds);
    EXPECT_FALSE(fs::exists(links[0].parent_path()));
    // Removing a hard link takes away one name of the file; the original must still be there.
    EXPECT_TRUE(fs::exists(file));

    sharing->links({file});
    // The clock was more than an hour ahead and is set back to real time, so the new folder is
    // nearly zero seconds old. A limit of 0 must remove even that one.
    r.now = QDateTime::currentDateTimeUtc();
    sharing->removeOldFiles(0);
    EXPECT_TRUE(fs::is_empty(sharingFolder));
}

// Counts the reports: two beginnings give one true, two endings one false, so a listener may hold
// and release the strip without counting.
TEST(LanternSharing, AShareHoldsTheStripUntilItEndsAndASecondOneOnlyRestartsTheSafetyTimer) {
    ensureWidgetApplication();
    orvane::testing::ScratchFolder folder;
    Recorded r;
    auto sharing = sharingInto(folder / "Sharing", r);
    sharing->beginSharing();
    ASSERT_TRUE(sharing->safetyTimer());
    EXPECT_TRUE(sharing->safetyTimer()->isActive());
    // Two minutes in milliseconds.
    EXPECT_EQ(sharing->safetyTimer()->interval(), 120'000);
    sharing->beginSharing();
    EXPECT_EQ(r.active, std::vector<bool>{true});
    EXPECT_TRUE(sharing->isActive());
    sharing->endSharing();
    sharing->endSharing();
    EXPECT_EQ(r.active, (std::vector<bool>{true, false}));
    // The timer exists only during a share; its accessor gives null afterwards.
    EXPECT_FALSE(sharing->safetyTimer());
}

// Goes through the menu of one picture and triggers copy, mail and application in turn; each must
// hand over a link and not the file itself.
TEST(LanternSharing, TheLanternMenuOffersMailTheApplicationsForTheTypeAndCopyEachWithLinks) {
    ensureWidgetApplication();
    orvane::testing::ScratchFolder folder;
    const fs::path file = folder / "Shot.png";
    std::ofstream(file) << "picture";
    Recorded r;
    auto sharing = sharingInto(folder / "Sharing", r);
    QMenu parent;
    QMenu* menu = sharing->picker(&parent, {file}, handing({file}));
    EXPECT_EQ(menu->title(), "Share");
    // The applications join the menu once the registry was read.
    for (int i = 0; i < 300 && !actionTitled(*menu, "Viewer"); ++i) {
        // The applications are added through the event loop, so it is served here, for at most 300
        // rounds of 10 ms, about three seconds.
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    QStringList titles;
    for (QAction* action : menu->actions()) titles << (action->isSeparator() ? "—" : action->text());
    EXPECT_EQ(titles, (QStringList{"E-mail…", "Viewer", "—", "Copy"}));

    actionTitled(*menu, "Copy")->trigger();
    ASSERT_TRUE(r.copied);
    ASSERT_EQ(r.copied->urls().size(), 1);
    const fs::path copiedLink = r.copied->urls().front().toLocalFile().toStdString();
    // Has to come before the mail is sent: that makes another link, the count rises to 3 and
    // isHardLinkOf() would no longer hold. The mail's link is therefore compared with
    // fs::equivalent().
    EXPECT_TRUE(isHardLinkOf(copiedLink, file));
    EXPECT_EQ(copiedLink.parent_path().parent_path(), folder / "Sharing");
    EXPECT_EQ(r.active, (std::vector<bool>{true, false}));

    actionTitled(*menu, "E-mail…")->trigger();
    ASSERT_EQ(r.mails.size(), 1u);
    ASSERT_EQ(r.mails[0].size(), 2u);
    EXPECT_EQ(r.mails[0][0], "--attach");
    EXPECT_NE(r.mails[0][1], copiedLink.string()) << "each share makes its own link";
    EXPECT_TRUE(fs::equivalent(r.mails[0][1], file));

    actionTitled(*menu, "Viewer")->trigger();
    ASSERT_EQ(r.opened.size(), 1u);
    EXPECT_EQ(r.opened[0].first, "viewer.desktop");
    ASSERT_EQ(r.opened[0].second.size(), 1u);
    EXPECT_EQ(r.opened[0].second[0].parent_path().parent_path(), folder / "Sharing");
    // Three shares, each reporting a start and an end.
    EXPECT_EQ(r.active.size(), 6u);
}

// Texts need no files: the mail carries them in its body, and a copy offers the address both as
// text and as a URL for programs that take only one of them.
TEST(LanternSharing, CopiedTextsGoByMailAsTheBodyAndCopyAsTextAndAddresses) {
    ensureWidgetApplication();
    orvane::testing::ScratchFolder folder;
    Recorded r;
    auto sharing = sharingInto(folder / "Sharing", r);
    QMenu parent;
    const std::vector<ClipText> texts = {clip(" https://example.org/x\n", ClipTextKind::link)};
    QMenu* menu = sharing->picker(&parent, texts, [](std::function<void()> share) { share(); });
    actionTitled(*menu, "E-mail…")->trigger();
    // The line break and the leading space of the copied text are gone, as clipItems() does for a
    // link.
    EXPECT_EQ(r.mails, (std::vector<std::vector<std::string>>{{"--utf8", "--body", "https://example.org/x"}}));
    actionTitled(*menu, "Copy")->trigger();
    ASSERT_TRUE(r.copied);
    EXPECT_EQ(r.copied->text(), "https://example.org/x");
    EXPECT_EQ(r.copied->urls(), QList<QUrl>{QUrl("https://example.org/x")});
}
