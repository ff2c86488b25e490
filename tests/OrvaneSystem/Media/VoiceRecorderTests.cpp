/*
 * Records voice notes in two ways: from a real audio server's microphone, and from a capture and
 * clock that the test drives by hand, which makes a minute pass at once. The finished files are
 * measured with ffprobe and with the recorder's own duration, and compared with the time the
 * recorder reports. Callbacks arrive through the Qt event loop, so tests serve events before they
 * count them. The error cases need a device that is absent or has just been removed.
 */
#include "OrvaneSystem/Media/MicrophoneCapture.h"
#include "OrvaneSystem/Media/VoiceRecorder.h"

#include "OrvaneSystem/GuiApplication.h"
#include "VoiceNoteTesting.h"
#include "Support/AudioServer.h"
#include "Support/ScratchFolder.h"
#include "Support/ServeUntil.h"

#include <QCoreApplication>
#include <QMediaDevices>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace orvane;
using namespace orvane::testing;

namespace {

// A recorder fed by hand on a clock the test moves.
struct FedRecorder {
    std::shared_ptr<MovedClock> clock = std::make_shared<MovedClock>();
    // Set whenever the recorder asks for a capture. The recorder owns the object, so this pointer
    // must not be used once that recording has ended.
    FedCapture* capture = nullptr;
    // Declared last because its initialiser uses the clock and its factory writes to the capture
    // pointer. The factory holds this, so a FedRecorder must stay where it was built.
    VoiceRecorder recorder{[this] {
                               auto made = std::make_unique<FedCapture>();
                               capture = made.get();
                               return made;
                           },
                           clock};
};

} // namespace

TEST(VoiceRecorder, ThreeSecondsFromTheDesktopsMicrophoneBecomeAMonoAacFileAt44100Hz) {
    test::ensureGuiApplication();
    if (!AudioServer::shared().ready()) GTEST_SKIP() << AudioServer::unavailable;
    ScratchFolder folder;
    const auto wav = folder / "tone.wav";
    {
        // A tone played into the server's sink reaches its microphone.
        QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "sine=frequency=440:duration=20", "-ar", "44100",
                                     "-ac", "1", QString::fromStdString(wav.string())});
    }
    const auto player = AudioServer::shared().play(wav.string());
    VoiceRecorder recorder;
    // The Notes folder does not exist yet; start has to create it.
    const auto note = folder / "Notes" / "note.m4a";
    recorder.start(note);
    ASSERT_TRUE(recorder.isRecording());
    // The server takes a moment before sound flows; the meter shows when it does.
    ASSERT_TRUE(test::serveUntil([&] { return recorder.level() > 0.5; }, 10000)) << "no sound reached the recorder";
    // The three seconds are counted from the first audible sound, so the total length is at least
    // 3 however long the server took.
    const double soundFrom = recorder.elapsed();
    ASSERT_TRUE(test::serveUntil([&] { return recorder.elapsed() >= soundFrom + 3; }, 10000));
    const double length = recorder.stop();
    EXPECT_GE(length, 3);
    EXPECT_EQ(recorder.level(), 0);

    const auto facts = probe(note);
    EXPECT_EQ(facts.at("codec_name"), "aac");
    EXPECT_EQ(facts.at("sample_rate"), "44100");
    EXPECT_EQ(facts.at("channels"), "1");
    const double seconds = std::stod(facts.at("duration"));
    EXPECT_GE(seconds, 2.9);
    // The file may not outlast the time the recorder reported, apart from a small allowance for
    // encoding.
    EXPECT_LE(seconds, length + 0.2);
    EXPECT_NEAR(*VoiceRecorder::duration(note), seconds, 0.05);
}

TEST(VoiceRecorder, ARecordingStopsByItselfAtOneMinuteAndSaysSoOnce) {
    test::ensureGuiApplication();
    ScratchFolder folder;
    FedRecorder fed;
    int stops = 0;
    fed.recorder.onStop = [&] {
        ++stops;
        EXPECT_FALSE(fed.recorder.isRecording()) << "still reads as started, no longer recording";
    };
    const auto note = folder / "long.m4a";
    fed.recorder.start(note);
    // Clock and samples both run one second past the limit, so the expected 60 below proves that
    // the recorder caps its time as well as the file.
    fed.clock->seconds += 61;
    // Taken before feeding, because the capture is destroyed during feed and fed.capture then
    // points at nothing; the shared flag survives it.
    const auto captureAlive = fed.capture->alive();
    fed.capture->feed(tone(61));
    EXPECT_FALSE(*captureAlive) << "the capture ends at the limit";
    EXPECT_EQ(stops, 0) << "onStop comes later, on the main thread";
    ASSERT_TRUE(test::serveUntil([&] { return stops > 0; }, 10000));
    // A second onStop still waiting in the queue would be delivered here and spoil the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(fed.recorder.elapsed(), 60);
    // After the recording has ended by itself, stop still returns its length and, as the last
    // check shows, causes no further onStop.
    EXPECT_EQ(fed.recorder.stop(), 60);
    EXPECT_NEAR(*VoiceRecorder::duration(note), 60, 0.03);
    EXPECT_NEAR(std::stod(probe(note).at("duration")), 60, 0.05);
    EXPECT_EQ(stops, 1);
}

TEST(VoiceRecorder, StopKeepsCancelDeletesAndStartEndsTheRecordingBefore) {
    test::ensureGuiApplication();
    ScratchFolder folder;
    FedRecorder fed;
    bool stopped = false;
    fed.recorder.onStop = [&] { stopped = true; };
    EXPECT_EQ(fed.recorder.stop(), 0) << "nothing to stop";
    EXPECT_EQ(fed.recorder.elapsed(), 0);

    const auto first = folder / "deep" / "folder" / "first.m4a";
    fed.recorder.start(first);
    fed.capture->feed(tone(1.5));
    fed.clock->seconds += 1.5;
    const auto second = folder / "second.m4a";
    fed.recorder.start(second); // ends the first, keeping it
    EXPECT_NEAR(*VoiceRecorder::duration(first), 1.5, 0.03);
    // fed.capture is now the second recording's capture, since start called the factory again.
    fed.capture->feed(tone(0.5));
    fed.clock->seconds += 2.25;
    // Reported time follows the clock, not the samples: 0.5 s of sound was fed while the clock
    // moved 2.25 s. The 1.5 s of the first recording are not carried over.
    EXPECT_DOUBLE_EQ(fed.recorder.stop(), 2.25);
    EXPECT_TRUE(std::filesystem::exists(second));

    const auto third = folder / "third.m4a";
    fed.recorder.start(third);
    fed.capture->feed(tone(0.2));
    fed.recorder.cancel();
    EXPECT_FALSE(std::filesystem::exists(third));
    fed.recorder.cancel(); // nothing in progress
    // Lets any queued onStop run, so the flag below is not false merely because nothing was
    // delivered yet.
    QCoreApplication::processEvents();
    EXPECT_FALSE(stopped) << "stops the caller asks for never reach onStop";
    EXPECT_FALSE(VoiceRecorder::duration(folder / "missing.m4a"));
}

TEST(VoiceRecorder, AMissingOrVanishedMicrophoneIsAnErrorNotAHang) {
    test::ensureGuiApplication();
    // Qt Multimedia keeps the first audio server it meets, so the test's own comes first.
    const bool serverReady = AudioServer::shared().ready();
    ScratchFolder folder;
    // Tries the same recorder twice: at a free place, where no file may appear, and over an
    // existing note, which must stay untouched. So a refused start must not create or truncate its
    // target.
    const auto expectRefused = [&](QAudioDevice device, const char* why) {
        VoiceRecorder recorder([device] { return std::make_unique<MicrophoneCapture>(device); },
                               std::make_shared<SystemClock>());
        try {
            recorder.start(folder / "note.m4a");
            ADD_FAILURE() << why << ": recording started";
        } catch (const VoiceRecorderError& error) {
            EXPECT_STREQ(error.what(), "No microphone is available.") << why;
        }
        EXPECT_FALSE(recorder.isRecording()) << why;
        EXPECT_FALSE(std::filesystem::exists(folder / "note.m4a")) << why << ": nothing is recorded";
        // A note already at that place is left as it was.
        std::ofstream(folder / "kept.m4a") << "an earlier note";
        EXPECT_THROW(recorder.start(folder / "kept.m4a"), VoiceRecorderError) << why;
        std::ifstream kept(folder / "kept.m4a");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "an earlier note") << why;
    };
    // Needs no server, so it runs before the skip below.
    expectRefused(QAudioDevice(), "no device");

    if (!serverReady) GTEST_SKIP() << AudioServer::unavailable;
    auto& server = AudioServer::shared();
    // Adds a virtual microphone fed from the speaker's monitor, which can be removed again like a
    // pulled plug.
    ASSERT_EQ(server.pactl({"load-module", "module-remap-source", "source_name=unplugged", "master=speaker.monitor"}), 0);
    const auto listed = [](const char* id) {
        const auto inputs = QMediaDevices::audioInputs();
        return std::any_of(inputs.begin(), inputs.end(), [&](const QAudioDevice& d) { return d.id() == id; });
    };
    ASSERT_TRUE(test::serveUntil([&] { return listed("unplugged"); }, 10000));
    // The description is copied while the device is still listed, so it can be handed to a
    // recorder after the source is gone.
    QAudioDevice unplugged;
    for (const auto& d : QMediaDevices::audioInputs())
        if (d.id() == "unplugged") unplugged = d;
    ASSERT_EQ(server.pactl({"unload-module", "module-remap-source"}), 0);
    ASSERT_TRUE(test::serveUntil([&] { return !listed("unplugged"); }, 10000));
    expectRefused(unplugged, "unplugged device");
    // Unloading by module name removes every instance of that module, so a source called mic is
    // loaded and made the default for whatever uses the shared server next.
    ASSERT_EQ(server.pactl({"load-module", "module-remap-source", "source_name=mic", "master=speaker.monitor", "channels=1"}), 0);
    ASSERT_EQ(server.pactl({"set-default-source", "mic"}), 0);
}
