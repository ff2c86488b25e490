#pragma once
#include "Orvane/Hub/Feature.h"
#include "OrvaneCore/Model/LanternID.h"

#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>

class QThreadPool;
class QTimer;

namespace orvane {

class NotePlayer;
class VoiceRecorder;

// The state of voice notes: which lanterns have one, the note being recorded (one at a time in the
// whole application), the note playing, the meter's timer and the queue that stores kept notes in
// the order they were recorded. The operations are the hub's (AppController+VoiceNotes); this
// object holds their state and hands the hub its key and its menu items. Main thread only.
class VoiceNotesFeature final : public Feature {
public:
    struct Recording {
        LanternID id;
        std::filesystem::path url;
        // Ends when V is let go; otherwise with another click or the recorder's limit.
        bool isHeld = false;
    };

    struct Context {
        // Starts recording a note for the lantern; `held` while V is down.
        std::function<void(const LanternID&, bool held)> startNote;
        // "Record Voice Note", "Play Voice Note" and their kin for the lantern.
        std::function<void(QMenu&, const Lantern&)> menuItems;
    };

    VoiceNotesFeature(Context context, std::unique_ptr<VoiceRecorder> recorder, std::unique_ptr<NotePlayer> player);
    ~VoiceNotesFeature() override;

    std::unordered_set<LanternID> ids;
    bool loaded = false;
    std::unique_ptr<VoiceRecorder> recorder;
    std::unique_ptr<NotePlayer> player;
    std::optional<Recording> recording;
    std::optional<LanternID> playing;
    std::unique_ptr<QTimer> meterTimer;
    // V let go ends a held note a moment later, unless V comes down again first: an X server
    // sends a release and a press for every repeat of a held key, which a client cannot always
    // tell from a real release.
    std::unique_ptr<QTimer> releaseTimer;
    int meterPhase = 0;
    bool explainedDenial = false;
    // Kept notes are moved into place and saved one after another: two notes of one lantern never
    // race for its file name or its row.
    QThreadPool& storing() const { return *storing_; }

    bool handleKey(const QKeyEvent& event, const std::optional<LanternID>& target) override;
    void addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>& chosen) override;

private:
    Context context_;
    std::unique_ptr<QThreadPool> storing_;
};

} // namespace orvane
