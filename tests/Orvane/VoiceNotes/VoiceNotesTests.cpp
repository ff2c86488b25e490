// Voice notes through the hub: V held on the strip records one, a short one leaves nothing, kept
// notes of one lantern are stored in the order they were made, a failed store leaves no recording
// behind, and the lantern menu plays, copies and deletes them. The microphone is a fed capture.
#include "../Hub/HubFixture.h"

#include "Orvane/Layers/NonModalAlert.h"
#include "Orvane/VoiceNotes/VoiceNotesFeature.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteNoteIndex.h"
#include "OrvaneSystem/Clipboard/PasteboardContent.h"
#include "OrvaneSystem/Media/AudioCapture.h"
#include "OrvaneSystem/Media/VoiceRecorder.h"

#include <QKeyEvent>
#include <QMenu>

#include <cmath>
#include <future>

using namespace orvane;
using namespace orvane::testing;

namespace {

// A microphone the test speaks into: a tone of so many seconds at a time.
struct Microphone {
    AudioCapture::Samples samples;
    void say(double seconds) {
        std::vector<std::int16_t> tone(std::size_t(seconds * 44100));
        for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = std::int16_t(8000 * std::sin(double(i) * 0.0627));
        // In pieces, as a device hands them over.
        for (std::size_t at = 0; samples && at < tone.size(); at += 4410)
            samples(tone.data() + at, std::min<std::size_t>(4410, tone.size() - at));
    }
};

class FedCapture final : public AudioCapture {
public:
    explicit FedCapture(std::shared_ptr<Microphone> microphone) : microphone_(std::move(microphone)) {}
    void start(Samples samples) override { microphone_->samples = std::move(samples); }
    void stop() override { microphone_->samples = nullptr; }

private:
    std::shared_ptr<Microphone> microphone_;
};

struct VoiceHub : Hub {
    VoiceHub() : Hub("textRecognitionEnabled=false\n") {}

    AppController& start() {
        HubServices s = services();
        s.notes = noteIndex;
        s.voiceRecorder = [this] {
            return std::make_unique<VoiceRecorder>([this] { return std::make_unique<FedCapture>(microphone); }, clock);
        };
        s.microphoneAvailable = [this] { return hasMicrophone; };
        s.writePasteboard = [this](const PasteboardContent& content) { pasteboard.push_back(content); };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }

    // V pressed (or repeated) over the strip with this lantern as the target.
    bool pressV(const LanternID& target, bool repeat = false) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::NoModifier, 55, 'v', 0, "v", repeat);
        return hub->handleFeatureKey(press, target);
    }

    // Holds V for so many seconds of speech, then lets it go.
    void holdV(const LanternID& target, double seconds) {
        ASSERT_TRUE(pressV(target));
        microphone->say(seconds);
        clock->advance(seconds);
        release();
    }

    // V let go: the note ends a moment later, when no press of a repeat followed.
    void release() {
        hub->releaseVoiceKey();
        ASSERT_TRUE(serveUntil([&] { return !hub->voiceFeature()->recording(); }, 2000));
    }

    std::vector<std::string> notesFolder() const {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(directories.notes(), ignored)) names.push_back(entry.path().filename().string());
        return names;
    }

    // The card's visual as the hub would draw it now.
    std::optional<LanternVisual> visual(const LanternID& id) const {
        for (auto& v : hub->currentVisuals())
            if (v.lantern.id == id) return v;
        return std::nullopt;
    }

    std::vector<std::string> menu(const Lantern& lantern) {
        QMenu menu;
        hub->voiceFeature()->menuItems(menu, lantern);
        std::vector<std::string> titles;
        for (QAction* action : menu.actions())
            titles.push_back(action->text().toStdString() + (action->isEnabled() ? "" : " (disabled)"));
        return titles;
    }

    void choose(const Lantern& lantern, const std::string& title) {
        QMenu menu;
        hub->voiceFeature()->menuItems(menu, lantern);
        for (QAction* action : menu.actions())
            if (action->text().toStdString() == title) return action->trigger();
        ADD_FAILURE() << "no " << title;
    }

    std::shared_ptr<Microphone> microphone = std::make_shared<Microphone>();
    bool hasMicrophone = true;
    std::vector<PasteboardContent> pasteboard;
    OrvaneDatabase database = OrvaneDatabase::open(folder / "orvane.sqlite");
    std::shared_ptr<SQLiteNoteIndex> noteIndex = std::make_shared<SQLiteNoteIndex>(database);
};

} // namespace

TEST(VoiceNotes, HeldVKeepsANoteFromSixTenthsOfASecondAndAShorterOneLeavesNothing) {
    VoiceHub h;
    auto& hub = h.start();
    const Lantern lantern = *hub.hangCapture(h.capture("talked about.png"));
    ASSERT_TRUE(serveUntil([&] { return h.visual(lantern.id).has_value(); }));

    // Half a second: no file, no row, no badge.
    h.holdV(lantern.id, 0.5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(h.notesFolder().empty());
    EXPECT_FALSE(h.noteIndex->note(lantern.id));
    EXPECT_FALSE(hub.voiceFeature()->lanternsWithNotes().contains(lantern.id));

    // Held, a repeat of the key and its release (an X server sends both for every repeat) change nothing.
    ASSERT_TRUE(h.pressV(lantern.id));
    EXPECT_TRUE(h.visual(lantern.id)->isRecordingNote);
    EXPECT_TRUE(h.pressV(lantern.id, true)) << "a repeat is taken and ignored";
    // A repeat the X server sent as a plain release and press: the note goes on.
    hub.releaseVoiceKey();
    EXPECT_TRUE(h.pressV(lantern.id));
    EXPECT_FALSE(serveUntil([&] { return !hub.voiceFeature()->recording(); }, 300));
    EXPECT_TRUE(h.pressV(lantern.id)) << "no second recording";
    EXPECT_EQ(hub.voiceFeature()->recording()->url.parent_path(), h.directories.notes());
    h.microphone->say(2);
    h.clock->advance(2);
    h.release();
    EXPECT_TRUE(h.visual(lantern.id)->hasVoiceNote) << "the badge shows before the note is stored";
    EXPECT_FALSE(h.visual(lantern.id)->isRecordingNote);
    ASSERT_TRUE(serveUntil([&] { return h.noteIndex->note(lantern.id).has_value(); }));
    const auto note = *h.noteIndex->note(lantern.id);
    EXPECT_EQ(note.audioFile, LanternNote::audioFileName(lantern.id));
    EXPECT_NEAR(note.duration, 2, 0.05) << "the file's own length";
    EXPECT_EQ(h.notesFolder(), std::vector<std::string>{note.audioFile}) << "no recording is left beside it";
    EXPECT_EQ(h.menu(lantern), (std::vector<std::string>{"Play Note", "Delete Note"})) << "no transcript, no Copy";

    // Without a target V is not the feature's.
    EXPECT_FALSE(hub.handleFeatureKey(QKeyEvent(QEvent::KeyPress, Qt::Key_V, Qt::NoModifier, 55, 'v', 0, "v"), std::nullopt));
}

TEST(VoiceNotes, TwoNotesOfOneLanternAreStoredInOrderAndAFailedStoreLeavesNoRecording) {
    VoiceHub h;
    auto& hub = h.start();
    const Lantern lantern = *hub.hangCapture(h.capture("twice.png"));
    h.clock->advance(1);
    const Lantern blocked = *hub.hangCapture(h.capture("blocked.png"));
    ASSERT_TRUE(serveUntil([&] { return h.visual(blocked.id).has_value(); }));

    // One note straight after another: the row and the file are both the second one's.
    h.holdV(lantern.id, 1);
    h.clock->advance(1);
    h.holdV(lantern.id, 3);
    // The second note is stored after the first one's transcript, which takes its time on a busy
    // machine: wait for the storing itself rather than for a clock.
    hub.voiceFeature()->storing().waitForDone();
    ASSERT_TRUE(serveUntil([&] {
        const auto note = h.noteIndex->note(lantern.id);
        return note && note->duration > 2;
    }));
    EXPECT_NEAR(h.noteIndex->note(lantern.id)->duration, 3, 0.05);
    EXPECT_NEAR(*VoiceRecorder::duration(h.directories.notes() / LanternNote::audioFileName(lantern.id)), 3, 0.05);

    // A folder in the way of the note's file: the move fails, is logged, and nothing stays behind.
    fs::create_directories(h.directories.notes() / LanternNote::audioFileName(blocked.id) / "in the way");
    // The storing queue held while the note ends: its failure is quick, and on a slow machine it came
    // back while the note was still being ended, before the badge could be looked at.
    std::promise<void> letGo;
    hub.voiceFeature()->storing().start([wait = letGo.get_future().share()] { wait.wait(); });
    h.holdV(blocked.id, 1);
    EXPECT_TRUE(hub.voiceFeature()->lanternsWithNotes().contains(blocked.id)) << "the badge shows while the note is stored";
    letGo.set_value();
    hub.voiceFeature()->storing().waitForDone();
    ASSERT_TRUE(serveUntil([&] { return !hub.voiceFeature()->lanternsWithNotes().contains(blocked.id); }));
    for (const auto& name : h.notesFolder()) EXPECT_FALSE(name.starts_with("recording-")) << name;
    EXPECT_TRUE(std::ranges::any_of(h.errors, [](const std::string& e) { return e.starts_with("Voice note could not be saved: "); }));
    EXPECT_FALSE(h.visual(blocked.id)->hasVoiceNote);
}

TEST(VoiceNotes, AHeldNoteEndsWhenTheStripLosesTheKeyboardAndOneReachingAMinuteStopsByItself) {
    VoiceHub h;
    auto& hub = h.start();
    const Lantern lantern = *hub.hangCapture(h.capture("long.png"));
    ASSERT_TRUE(serveUntil([&] { return h.visual(lantern.id).has_value(); }));

    ASSERT_TRUE(h.pressV(lantern.id));
    h.microphone->say(1);
    h.clock->advance(1);
    h.surface->keyboard = false;
    EXPECT_TRUE(serveUntil([&] { return !hub.voiceFeature()->recording(); }, 1000)) << "the meter's next tick ends it";
    EXPECT_TRUE(serveUntil([&] { return h.noteIndex->note(lantern.id).has_value(); }));

    // A minute of speech: the recorder stops by itself and the note is the minute.
    h.surface->keyboard = true;
    ASSERT_TRUE(h.pressV(lantern.id));
    h.clock->advance(61);
    h.microphone->say(61);
    EXPECT_TRUE(serveUntil([&] { return !hub.voiceFeature()->recording(); }, 2000));
    EXPECT_TRUE(serveUntil([&] {
        const auto note = h.noteIndex->note(lantern.id);
        return note && std::abs(note->duration - 60) < 0.05;
    }, 20000));
}

TEST(VoiceNotes, WithoutAMicrophoneTheFirstAttemptExplainsAndLaterOnesAreSilent) {
    VoiceHub h;
    h.hasMicrophone = false;
    auto& hub = h.start();
    const Lantern lantern = *hub.hangCapture(h.capture("silent.png"));
    ASSERT_TRUE(serveUntil([&] { return h.visual(lantern.id).has_value(); }));
    const auto before = NonModalAlert::open().size();
    h.pressV(lantern.id);
    ASSERT_EQ(NonModalAlert::open().size(), before + 1);
    EXPECT_EQ(NonModalAlert::open().back()->box().text(), "Orvane can't use the microphone");
    // No settings page here grants the microphone: the alert names what to check on this computer.
    const QString informative = NonModalAlert::open().back()->box().informativeText();
    EXPECT_TRUE(informative.contains("sound server") && informative.contains("microphone")) << informative.toStdString();
    EXPECT_FALSE(informative.contains("Privacy")) << informative.toStdString();
    h.pressV(lantern.id);
    EXPECT_EQ(NonModalAlert::open().size(), before + 1);
    EXPECT_FALSE(hub.voiceFeature()->recording());
    NonModalAlert::open().back()->press(0);
}

TEST(VoiceNotes, TheMenuCopiesATranscriptAndDeleteTakesTheBadgeAtOnceAndTheRowAndFileAfter) {
    VoiceHub h;
    auto& hub = h.start();
    const Lantern lantern = *hub.hangCapture(h.capture("menu.png"));
    ASSERT_TRUE(serveUntil([&] { return h.visual(lantern.id).has_value(); }));
    EXPECT_EQ(h.menu(lantern), std::vector<std::string>{"Record Note (hold V) (disabled)"});

    h.holdV(lantern.id, 1);
    ASSERT_TRUE(serveUntil([&] { return h.noteIndex->note(lantern.id).has_value(); }));
    const auto note = *h.noteIndex->note(lantern.id);
    h.noteIndex->updateText("buy more lanterns", lantern.id, note.createdAt);
    EXPECT_EQ(h.menu(lantern), (std::vector<std::string>{"Play Note", "Copy Note", "Delete Note"}));
    h.choose(lantern, "Copy Note");
    ASSERT_FALSE(h.pasteboard.empty());
    EXPECT_EQ(h.pasteboard.back().text, std::optional<std::string>("buy more lanterns"));

    // A note whose file went cannot be played: said so, and it does not count as playing.
    const auto file = h.directories.notes() / note.audioFile;
    const auto aside = h.folder / "aside.m4a";
    fs::rename(file, aside);
    h.choose(lantern, "Play Note");
    EXPECT_EQ(h.alerts, std::vector<std::string>{"The voice note could not be played."});
    EXPECT_EQ(h.menu(lantern).front(), "Play Note");
    fs::rename(aside, file);

    h.choose(lantern, "Delete Note");
    EXPECT_FALSE(h.visual(lantern.id)->hasVoiceNote) << "the badge goes at once";
    // The row and file go behind the note's transcription on the storing queue, which a busy machine or
    // the memory checkers (make check-sanitized) slow several times.
    EXPECT_TRUE(serveUntil([&] { return !fs::exists(file) && !h.noteIndex->note(lantern.id); }, 20000));
    EXPECT_EQ(h.menu(lantern), std::vector<std::string>{"Record Note (hold V) (disabled)"});
}
