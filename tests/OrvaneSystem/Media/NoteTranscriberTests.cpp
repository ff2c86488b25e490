/*
 * Turns generated speech and silence into .m4a notes and checks the text recognised in them.
 * Speech is synthesised to a WAV file, read back as samples and encoded again, so the transcriber
 * gets the same kind of file as from a recording. Cases without a text are expected to return an
 * empty optional, not to throw.
 */
#include "OrvaneSystem/Media/NoteTranscriber.h"

#include "OrvaneSystem/Media/AacFileWriter.h"

#include "Support/ScratchFolder.h"
#include "VoiceNoteTesting.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The sound as the recorder would have kept it: mono AAC at 44,100 Hz in an .m4a.
std::filesystem::path recorded(const Pcm& pcm, const std::filesystem::path& file) {
    AacFileWriter writer(file);
    writer.write(pcm.data(), pcm.size());
    writer.finish();
    return file;
}

} // namespace

TEST(NoteTranscriber, ASpokenEnglishNoteBecomesItsWords) {
    ScratchFolder folder;
    ASSERT_TRUE(speak("hello world", folder / "spoken.wav")) << "espeak-ng could not speak";
    Pcm pcm = silence(0.3); // a moment of silence before and after, as a real note has
    const Pcm words = samplesOf(folder / "spoken.wav");
    pcm.insert(pcm.end(), words.begin(), words.end());
    // 13230 samples are 0.3 s at 44,100 Hz, the same pause as at the front.
    pcm.resize(pcm.size() + 13230, 0);
    const auto note = recorded(pcm, folder / "note.m4a");

    const auto text = NoteTranscriber::transcribe(note, "en-US");
    ASSERT_TRUE(text);
    // Looks for one word instead of comparing the whole text, so a slip in the other word does not
    // fail the test.
    EXPECT_NE(text->find("hello"), std::string::npos) << *text;
    EXPECT_EQ(text->find("  "), std::string::npos) << "single spaces";
    EXPECT_EQ(NoteTranscriber::transcribe(note, "en"), text) << "a language alone serves too";
}

TEST(NoteTranscriber, SilenceGivesNoText) {
    ScratchFolder folder;
    const auto note = recorded(silence(1.5), folder / "silence.m4a");
    EXPECT_EQ(NoteTranscriber::transcribe(note, "en-US"), std::nullopt);
}

TEST(NoteTranscriber, OnlyEnglishIsAvailableAndUnreadableOrLateNotesGiveNothing) {
    ScratchFolder folder;
    ASSERT_TRUE(speak("hello world", folder / "spoken.wav"));
    // A note that can be read, so in the loop below the locale is the one reason for getting no
    // text.
    const auto note = recorded(samplesOf(folder / "spoken.wav"), folder / "note.m4a");
    EXPECT_TRUE(NoteTranscriber::isAvailable("en-US"));
    for (const char* locale : {"vi-VN", "vi", "de-DE", "fr", ""}) {
        EXPECT_FALSE(NoteTranscriber::isAvailable(locale)) << locale;
        EXPECT_EQ(NoteTranscriber::transcribe(note, locale), std::nullopt) << locale;
    }
    EXPECT_EQ(NoteTranscriber::transcribe(folder / "missing.m4a", "en-US"), std::nullopt);
    // The name has the right extension but the content is plain text, so opening it as sound has
    // to fail quietly.
    std::ofstream(folder / "text.m4a") << "not a recording";
    EXPECT_EQ(NoteTranscriber::transcribe(folder / "text.m4a", "en-US"), std::nullopt);
    // Recognition that outlasts its limit is given up, with no text.
    EXPECT_EQ(NoteTranscriber::transcribe(note, "en-US", std::chrono::nanoseconds(0)), std::nullopt);
}
