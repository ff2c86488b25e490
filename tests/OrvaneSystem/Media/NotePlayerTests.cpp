/*
 * Plays short generated notes through a test audio server and watches which file the player names
 * as playing and when it reports a finish. The finish callback reads the player's state at the
 * moment it runs, which is how the order of the two is checked.
 */
#include "OrvaneSystem/Media/NotePlayer.h"

#include "OrvaneSystem/GuiApplication.h"
#include "OrvaneSystem/Media/AacFileWriter.h"

#include "Support/AudioServer.h"
#include "Support/ScratchFolder.h"
#include "Support/ServeUntil.h"
#include "VoiceNoteTesting.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

std::filesystem::path note(const ScratchFolder& folder, const std::string& name, double seconds) {
    const auto file = folder / name;
    AacFileWriter writer(file);
    const Pcm pcm = tone(seconds);
    writer.write(pcm.data(), pcm.size());
    writer.finish();
    return file;
}

} // namespace

TEST(NotePlayer, ANotePlayedToItsEndClearsWhatPlaysBeforeSayingSo) {
    test::ensureGuiApplication();
    if (!AudioServer::shared().ready()) GTEST_SKIP() << AudioServer::unavailable;
    ScratchFolder folder;
    // The first note is long enough to be still playing when it is replaced; the second is short,
    // so its end comes soon.
    const auto first = note(folder, "first.m4a", 5), second = note(folder, "second.m4a", 0.4);
    NotePlayer player;
    std::vector<std::optional<std::filesystem::path>> finishedWhilePlaying;
    player.onFinish = [&] { finishedWhilePlaying.push_back(player.playingURL()); };

    player.play(first);
    EXPECT_EQ(player.playingURL(), first);
    player.play(second); // stops the first without a finish
    EXPECT_EQ(player.playingURL(), second);
    ASSERT_TRUE(test::serveUntil([&] { return !finishedWhilePlaying.empty(); }, 20000)) << "the note never ended";
    // Exactly one finish, with nothing playing at that moment: replacing the first note added no
    // entry.
    EXPECT_EQ(finishedWhilePlaying, std::vector<std::optional<std::filesystem::path>>{std::nullopt});
    EXPECT_EQ(player.playingURL(), std::nullopt);

    player.play(first);
    player.stop();
    EXPECT_EQ(player.playingURL(), std::nullopt);
    // Gives a finish queued by stop the chance to arrive before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(finishedWhilePlaying.size(), 1u) << "a stop asked for is no finish";
}

TEST(NotePlayer, AFileThatIsNoNoteCannotBePlayed) {
    test::ensureGuiApplication();
    ScratchFolder folder;
    NotePlayer player;
    EXPECT_THROW(player.play(folder / "missing.m4a"), NotePlayerError);
    EXPECT_EQ(player.playingURL(), std::nullopt);
}
