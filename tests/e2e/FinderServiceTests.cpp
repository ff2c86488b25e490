// Files opened with Orvane from the file manager reach the running copy through a second `orvane`.
#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"
#include "OrvaneCore/Database/SQLiteClipTextRepository.h"
#include "OrvaneSystem/Security/KeychainCipher.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::e2e;

namespace {

// The copied texts as the application sealed them with its key file (no Secret Service runs).
std::vector<ClipText> copiedTexts(const HubWorld& w) {
    auto cipher = std::make_shared<KeychainCipher>(KeychainCipher::withKeyFile(w.world.support() / "debug-clipboard.key"));
    return SQLiteClipTextRepository(OrvaneDatabase::open(w.database()), cipher).all();
}

bool opened(const std::vector<fs::path>& files) {
    std::vector<std::string> arguments;
    for (const auto& file : files) arguments.push_back(file.string());
    return Process(orvaneCommand(arguments)).wait() == 0;
}

// As the file manager's "Open With" hands them: file: links, spaces and all encoded.
std::string link(const fs::path& file) {
    return QUrl::fromLocalFile(QString::fromStdString(file.string())).toString(QUrl::FullyEncoded).toStdString();
}

} // namespace

TEST(Finder, ImagesHangPinnedTextFilesBecomePinnedCopiedTextsAndTheRestIsRefused) {
    HubWorld w("clipboardStorage=encrypted\n");
    auto app = w.start();
    ASSERT_TRUE(app);
    const fs::path files = w.home() / "Files";
    writeBytes(files / "a.png", png);
    writeBytes(files / "n notes.txt", "Notes kept from the file manager\n");
    writeBytes(files / "d.pdf", "%PDF-1.4\n");
    const std::string shelved = "SELECT kind, state, pinned_at IS NOT NULL FROM lantern WHERE source = 'shelf' "
                                "ORDER BY created_at";

    ASSERT_EQ(Process(orvaneCommand({link(files / "a.png"), link(files / "n notes.txt"), (files / "d.pdf").string()})).wait(), 0);
    EXPECT_TRUE(waitUntil([&] { return rows(w.database(), shelved) == std::vector<std::string>{"image|lit|1"}; }))
        << rows(w.database(), shelved).size();
    std::vector<ClipText> texts;
    ASSERT_TRUE(waitUntil([&] { return !(texts = copiedTexts(w)).empty(); }));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Notes kept from the file manager\n");
    EXPECT_EQ(texts[0].sourceApp, "com.apple.finder");
    EXPECT_TRUE(texts[0].isPinned);
    // The text file hung no lantern, and one file taken is reason enough for no alert.
    EXPECT_EQ(rows(w.database(), "SELECT count(*) FROM lantern WHERE file_path LIKE '%notes.txt'"),
              std::vector<std::string>{"0"});
    EXPECT_FALSE(w.logHas("No file to hang among"));
    EXPECT_TRUE(windowsTitled("Orvane").empty());

    // Nothing that can hang: told once, and nothing hangs.
    ASSERT_TRUE(opened({files / "d.pdf"}));
    std::vector<std::string> alerts;
    ASSERT_TRUE(waitUntil([&] { return (alerts = windowsTitled("Orvane")).size() == 1; }));
    EXPECT_TRUE(w.logHas("No file to hang among the 1 opened with Orvane"));
    grab(alerts.front(), fs::path(ORVANE_E2E_GRABS) / "finder-refused-alert.png");
    Process({"xdotool", "windowclose", alerts.front()}).wait();

    // A text file one byte over a mebibyte is not read, and alone it is told.
    writeBytes(files / "big.txt", std::string(1'048'577, 'x'));
    ASSERT_TRUE(opened({files / "big.txt"}));
    ASSERT_TRUE(waitUntil([&] { return w.logHas("No text file opened with Orvane could be read"); }));
    ASSERT_TRUE(waitUntil([&] { return (alerts = windowsTitled("Orvane")).size() == 1; }));
    grab(alerts.front(), fs::path(ORVANE_E2E_GRABS) / "finder-unreadable-alert.png");
    EXPECT_EQ(copiedTexts(w).size(), 1u);

    // Twenty pinned: the next image hangs, unpinned, without a word.
    std::vector<fs::path> pictures;
    for (int i = 2; i <= 20; ++i) {
        pictures.push_back(files / ("p" + std::to_string(i) + ".png"));
        writeBytes(pictures.back(), png);
    }
    ASSERT_TRUE(opened(pictures));
    const std::string pinned = "SELECT count(*) FROM lantern WHERE pinned_at IS NOT NULL";
    ASSERT_TRUE(waitUntil([&] { return rows(w.database(), pinned) == std::vector<std::string>{"20"}; }))
        << rows(w.database(), pinned).at(0);
    writeBytes(files / "last.png", png);
    ASSERT_TRUE(opened({files / "last.png"}));
    EXPECT_TRUE(waitUntil([&] { return w.lantern(files / "last.png", "state, pinned_at IS NULL").size() == 1; }));
    EXPECT_EQ(w.lantern(files / "last.png", "state, pinned_at IS NULL"), std::vector<std::string>{"lit|1"});
    EXPECT_EQ(rows(w.database(), pinned), std::vector<std::string>{"20"});
    EXPECT_EQ(windowsTitled("Orvane").size(), 1u);
}
