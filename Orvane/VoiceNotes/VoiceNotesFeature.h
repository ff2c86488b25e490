#pragma once
#include "Orvane/Hub/Feature.h"
#include "Orvane/Hub/LanternVisual.h"
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Support/Date.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QThreadPool;
class QTimer;

namespace orvane {

class LanternLayer;
class NotePlayer;
class SQLiteNoteIndex;
class VoiceRecorder;

// Voice-note transcripts of those lanterns that have a non-empty one, by lantern; none when the
// note index cannot be read (or there is none).
std::unordered_map<LanternID, std::string> voiceNoteTranscripts(SQLiteNoteIndex* index, const std::vector<LanternID>& ids);

// Voice notes on lanterns: recording while V is held (or between two clicks of a floating
// lantern's microphone), the meter on the card, storing and transcribing a kept note, playing and
// deleting it, and its items in the lantern menu. It keeps which lanterns have one, the note being
// recorded (one at a time in the whole application), the note playing, the meter's timer and the
// queue that stores kept notes in the order they were recorded. Main thread only.
class VoiceNotesFeature final : public QObject, public Feature {
    Q_OBJECT

public:
    struct Recording {
        LanternID id;
        std::filesystem::path url;
        // Ends when V is let go; otherwise with another click or the recorder's limit.
        bool isHeld = false;
    };

    struct Context {
        std::shared_ptr<SQLiteNoteIndex> index;
        // Where the notes' recordings are kept.
        std::filesystem::path folder;
        std::function<Date()> now;
        // The interface language a note is transcribed in.
        std::function<std::string()> language;
        // Whether a microphone can be recorded from now.
        std::function<bool()> microphoneAvailable;
        // Whether the lantern can take a note: on the strip, in the basket, on the river or floating.
        std::function<bool(const LanternID&)> canTakeNote;
        // Whether the strip holds the keyboard (a held V's release reaches it only then), and a card.
        std::function<bool()> stripHasKeyboard;
        std::function<LanternLayer*(const LanternID&)> card;
        std::function<bool()> reduceMotion;
        // Draws the lantern's card again.
        std::function<void(const LanternID&)> refresh;
        // After a note was stored, transcribed or deleted: what shows or searches the note hears.
        std::function<void(const LanternID&)> changed;
        std::function<void(const std::string& text, const LanternID&)> copyText;
        std::function<void(const std::string&)> showAlert;
        std::function<void(const std::string&)> logError;
    };

    VoiceNotesFeature(Context context, std::unique_ptr<VoiceRecorder> recorder, std::unique_ptr<NotePlayer> player);
    ~VoiceNotesFeature() override;

    // The lanterns that have a note, read from the index once and kept in step from then on.
    const std::unordered_set<LanternID>& lanternsWithNotes();
    // Records a note for the lantern: until V is let go when held, else until finished. One recording at a time.
    void start(const LanternID& id, bool held);
    // Ends the recording: kept from 0.6 s on, thrown away when shorter.
    void finish();
    // V let go: a held note ends a moment later, unless V comes down again first.
    void releaseKey();
    void togglePlayback(const LanternID& id);
    // The badge goes at once; the row and the recording shortly after, off the main thread.
    void remove(const LanternID& id);
    // Play or Stop, Copy once there is a transcript, and Delete; or the hint that V records one.
    void menuItems(QMenu& menu, const Lantern& lantern);
    void applyFlags(LanternVisual& visual);
    std::unordered_map<LanternID, std::string> transcripts(const std::vector<LanternID>& ids) const;
    // The lanterns left the store: their badges go.
    void forget(const std::vector<LanternID>& gone);

    const std::optional<Recording>& recording() const { return recording_; }
    const std::optional<LanternID>& playing() const { return playing_; }
    // Kept notes are moved into place and saved one after another: two notes of one lantern never
    // race for its file name or its row.
    QThreadPool& storing() const { return *storing_; }

    bool handleKey(const QKeyEvent& event, const std::optional<LanternID>& target) override;
    void addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>& chosen) override;

private:
    void beginRecording(const LanternID& id, bool held);
    void tickMeter();
    void keep(const LanternID& id, const std::filesystem::path& recorded, double duration);
    void recoverIDs(const LanternID& id);
    void explainDenial();

    Context context_;
    std::unordered_set<LanternID> ids_;
    bool loaded_ = false;
    std::unique_ptr<VoiceRecorder> recorder_;
    std::unique_ptr<NotePlayer> player_;
    std::optional<Recording> recording_;
    std::optional<LanternID> playing_;
    std::unique_ptr<QTimer> meterTimer_;
    // V let go ends a held note a moment later, unless V comes down again first: an X server
    // sends a release and a press for every repeat of a held key, which a client cannot always
    // tell from a real release.
    std::unique_ptr<QTimer> releaseTimer_;
    int meterPhase_ = 0;
    bool explainedDenial_ = false;
    std::unique_ptr<QThreadPool> storing_;
};

} // namespace orvane
