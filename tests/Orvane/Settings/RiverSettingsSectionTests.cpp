// The river's section of the capture pane over a hub whose store keeps an Archive folder: the
// switch, the days kept (and the trim a shorter time makes at once), and what the river holds.
#include "EnglishTexts.h"
#include "Orvane/Hub/SettingsHub.h"
#include "PickerChoice.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Settings/ByteCountText.h"
#include "Orvane/Settings/Panes/RiverSettingsSection.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "OrvaneSystem/Support/DiskUsage.h"

#include <QComboBox>
#include <QLabel>

#include <fcntl.h>
#include <unistd.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

struct RiverHub : Hub {
    using Hub::Hub;

    // The hub over a store with the Archive folder, and captures hung these many days ago, then
    // put out and drifted down to the river.
    AppController& startWithRiver(const std::vector<std::pair<std::string, int>>& namesAndAges) {
        store = std::make_shared<LanternStore>(
            repository, std::make_shared<FolderFileSystem>(folder / "Trash"),
            LanternStore::Configuration({folder / "support" / "Captures"}, folder / "support" / "Pinned",
                                        PinnedPlacement::front, directories.archive()),
            clock);
        AppController& controller = started();
        // Oldest first, the clock moved on between them; it ends at today.
        auto ordered = namesAndAges;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        std::vector<LanternID> ids;
        int age = ordered.empty() ? 0 : ordered.front().second;
        for (const auto& [name, made] : ordered) {
            clock->advance((age - made) * 86400.0);
            age = made;
            ids.push_back(controller.hangCapture(capture(name))->id);
        }
        clock->advance(age * 86400.0);
        store->takeDown(ids, RemovalDisposition::basket, false);
        EXPECT_EQ(store->sendToRiver(ids), std::int64_t(ids.size()));
        return controller;
    }
    std::vector<std::string> riverNames() const {
        std::vector<std::string> names;
        for (const auto& lantern : store->river())
            names.push_back(lantern.fileURL.filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace

TEST(RiverSettings, AShorterTimeOnTheRiverTrimsAtOnceAndForeverKeepsEverything) {
    RiverHub h("riverDays=365\n");
    auto& hub = h.startWithRiver({{"old.png", 120}, {"month.png", 40}, {"today.png", 0}});
    RiverSettingsSection section(settingsFaces(hub).captures);
    QComboBox& picker = *section.daysPicker();
    std::vector<QString> labels;
    for (int i = 0; i < picker.count(); ++i)
        labels.push_back(picker.itemText(i));
    EXPECT_EQ(labels, (std::vector<QString>{"3 months", "1 year", "Forever"}));
    EXPECT_EQ(picker.currentText(), "1 year");
    ASSERT_EQ(h.riverNames().size(), 3u);

    choose(picker, 0);
    EXPECT_EQ(h.settings->riverDays(), 0);
    EXPECT_EQ(h.riverNames().size(), 3u) << "forever removes nothing";
    choose(picker, 90);
    EXPECT_EQ(h.settings->riverDays(), 90);
    // On the river's worker, in the moment after the choice.
    EXPECT_TRUE(serveUntil([&] { return h.riverNames() == std::vector<std::string>{"month.png", "today.png"}; }))
        << "120 days old goes at once";

    // Days the picker does not offer select no choice until one is chosen.
    h.settings->setRiverDays(30);
    EXPECT_EQ(picker.currentIndex(), -1);
    EXPECT_TRUE(serveUntil([&] { return h.riverNames() == std::vector<std::string>{"today.png"}; }));
    choose(picker, 365);
    EXPECT_EQ(picker.currentText(), "1 year");
}

TEST(RiverSettings, TheUsageLineCountsTheRiversCapturesAndTheBlocksOfItsFolder) {
    RiverHub h;
    useEnglishTexts();
    auto& hub = h.startWithRiver({{"one.png", 2}, {"two.png", 1}});
    // A recording of 64 MiB of which one byte was written takes a block or so, not 64 MB.
    const fs::path sparse = h.directories.archive() / "Nested" / "sparse.mov";
    fs::create_directories(sparse.parent_path());
    const int descriptor = ::open(sparse.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(::pwrite(descriptor, "x", 1, 64 << 20), 1);
    ::close(descriptor);

    RiverSettingsSection section(settingsFaces(hub).captures);
    EXPECT_EQ(section.usageLabel()->text(), "On the river now: …");
    section.show();
    ASSERT_TRUE(serveUntil([&] { return section.usageLabel()->text() != "On the river now: …"; }));
    const std::int64_t bytes = DiskUsage::treeSize(h.directories.archive());
    EXPECT_LT(bytes, 10 << 20);
    EXPECT_EQ(section.usageLabel()->text(), "On the river now: 2 captures · " + byteCountText(bytes));

    // Turning the river off keeps what is on it; the usage is measured again only when shown anew.
    ASSERT_TRUE(section.riverToggle()->isChecked());
    section.riverToggle()->click();
    EXPECT_FALSE(h.settings->riverEnabled());
    EXPECT_EQ(h.riverNames().size(), 2u);
}

TEST(RiverSettings, AnEmptyRiverReadsNoCapturesAndTheFormattersZero) {
    RiverHub h;
    useEnglishTexts();
    auto& hub = h.startWithRiver({});
    RiverSettingsSection section(settingsFaces(hub).captures);
    section.show();
    ASSERT_TRUE(serveUntil([&] { return section.usageLabel()->text() != "On the river now: …"; }));
    EXPECT_EQ(section.usageLabel()->text(), "On the river now: 0 captures · " + byteCountText(0));
    EXPECT_EQ(byteCountText(0), "0 bytes");
}
