#include "Orvane/VoiceNotes/VoiceNotesFeature.h"

#include "Orvane/Hub/LanternVisual.h"
#include "Orvane/Layers/LanternLayer.h"
#include "Orvane/Layers/NonModalAlert.h"
#include "OrvaneCore/Database/SQLiteNoteIndex.h"
#include "OrvaneSystem/Media/NoteFiles.h"
#include "OrvaneSystem/Media/NotePlayer.h"
#include "OrvaneSystem/Media/NoteTranscriber.h"
#include "OrvaneSystem/Media/VoiceRecorder.h"

#include <QMenu>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QUuid>

#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace orvane {

namespace {

// A shorter recording was a slip of the key: it leaves no trace.
constexpr double shortestNote = 0.6;

} // namespace

std::unordered_map<LanternID, std::string> voiceNoteTranscripts(SQLiteNoteIndex* index, const std::vector<LanternID>& ids) {
    std::unordered_map<LanternID, std::string> texts;
    if (ids.empty() || !index) return texts;
    try {
        for (auto& [id, note] : index->notes(ids))
            if (!note.text.empty()) texts.emplace(id, std::move(note.text));
    } catch (const std::exception&) {
        texts.clear();
    }
    return texts;
}

VoiceNotesFeature::VoiceNotesFeature(Context context, std::unique_ptr<VoiceRecorder> recorder,
                                     std::unique_ptr<NotePlayer> player)
    : context_(std::move(context)), recorder_(std::move(recorder)), player_(std::move(player)),
      storing_(std::make_unique<QThreadPool>()) {
    storing_->setMaxThreadCount(1);
}

VoiceNotesFeature::~VoiceNotesFeature() {
    // A note being stored finishes before the application goes: its file and row stay together.
    storing_->waitForDone();
}

bool VoiceNotesFeature::handleKey(const QKeyEvent&, const std::optional<LanternID>& target) {
    if (!target) return false;
    // The press after a repeat's release: the key is still held.
    if (releaseTimer_ && releaseTimer_->isActive()) {
        releaseTimer_->stop();
        return true;
    }
    start(*target, true);
    return true;
}

void VoiceNotesFeature::addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>&) {
    menuItems(menu, lantern);
}

const std::unordered_set<LanternID>& VoiceNotesFeature::lanternsWithNotes() {
    if (!loaded_) {
        loaded_ = true;
        try {
            ids_ = context_.index ? context_.index->allLanternIDs() : std::unordered_set<LanternID>{};
        } catch (const std::exception&) {
            // Not asked again in this run: the set grows with the notes recorded from now on.
            ids_.clear();
        }
    }
    return ids_;
}

void VoiceNotesFeature::forget(const std::vector<LanternID>& gone) {
    for (const LanternID& id : gone) ids_.erase(id);
}

void VoiceNotesFeature::start(const LanternID& id, bool held) {
    if (recording_) return;
    if (!context_.canTakeNote(id)) return;
    const bool granted = context_.microphoneAvailable ? context_.microphoneAvailable()
                                                      : VoiceRecorder::permission() == VoiceRecorder::Permission::granted;
    if (granted) beginRecording(id, held);
    else explainDenial();
}

void VoiceNotesFeature::beginRecording(const LanternID& id, bool held) {
    const auto url = context_.folder /
                     ("recording-" + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString() + ".m4a");
    player_->stop();
    playing_.reset();
    try {
        recorder_->start(url);
    } catch (const std::exception& failure) {
        context_.logError(std::string("Voice note could not start: ") + failure.what());
        return;
    }
    recording_ = Recording{id, url, held};
    QPointer<VoiceNotesFeature> self(this);
    recorder_->onStop = [self] { if (self) self->finish(); };
    context_.refresh(id);
    meterPhase_ = 0;
    meterTimer_ = std::make_unique<QTimer>();
    meterTimer_->setInterval(1000 / 12);
    meterTimer_->setTimerType(Qt::PreciseTimer);
    connect(meterTimer_.get(), &QTimer::timeout, this, &VoiceNotesFeature::tickMeter);
    meterTimer_->start();
}

void VoiceNotesFeature::tickMeter() {
    if (!recording_) return;
    // The key-up of V never reaches a strip that lost the keyboard: the note ends as if let go.
    if (recording_->isHeld && !context_.stripHasKeyboard()) {
        finish();
        return;
    }
    if (context_.reduceMotion && context_.reduceMotion()) return;
    ++meterPhase_;
    if (LanternLayer* card = context_.card(recording_->id))
        card->updateNoteMeter(static_cast<float>(recorder_->level()), meterPhase_);
}

void VoiceNotesFeature::finish() {
    if (!recording_) return;
    const auto recording = *std::exchange(recording_, std::nullopt);
    meterTimer_.reset();
    if (releaseTimer_) releaseTimer_->stop();
    recorder_->onStop = nullptr;
    const double duration = recorder_->stop();
    if (LanternLayer* card = context_.card(recording.id)) card->updateNoteMeter(std::nullopt, 0);
    context_.refresh(recording.id);
    if (duration >= shortestNote) {
        keep(recording.id, recording.url, duration);
    } else {
        std::error_code ignored;
        std::filesystem::remove(recording.url, ignored);
    }
}

void VoiceNotesFeature::releaseKey() {
    if (!recording_ || !recording_->isHeld) return;
    if (!releaseTimer_) {
        releaseTimer_ = std::make_unique<QTimer>();
        releaseTimer_->setSingleShot(true);
        // A repeat's press follows its release at once; a person takes far longer to press again.
        releaseTimer_->setInterval(60);
        connect(releaseTimer_.get(), &QTimer::timeout, this, &VoiceNotesFeature::finish);
    }
    releaseTimer_->start();
}

void VoiceNotesFeature::keep(const LanternID& id, const std::filesystem::path& recorded, double duration) {
    const std::string language = context_.language ? context_.language() : std::string();
    const Date createdAt = context_.now();
    // The badge shows at once; the file and the row follow.
    ids_.insert(id);
    context_.refresh(id);
    QPointer<VoiceNotesFeature> self(this);
    const auto onMain = [self](std::function<void(VoiceNotesFeature&)> step) {
        QMetaObject::invokeMethod(self.data(), [self, step] { if (self) step(*self); }, Qt::QueuedConnection);
    };
    storing_->start([index = context_.index, folder = context_.folder, recorded, id, duration, createdAt, language, onMain] {
        const auto name = LanternNote::audioFileName(id);
        const auto file = folder / name;
        try {
            if (!index) throw std::runtime_error("there is no note index");
            // rename replaces an older note of the lantern in one step.
            std::filesystem::rename(recorded, file);
            index->save(LanternNote{id, "", name, VoiceRecorder::duration(file).value_or(duration), createdAt});
        } catch (const std::exception& failure) {
            // Nothing would ever pick the recording up again.
            std::error_code ignored;
            std::filesystem::remove(recorded, ignored);
            onMain([id, message = std::string("Voice note could not be saved: ") + failure.what()](VoiceNotesFeature& voice) {
                voice.context_.logError(message);
                voice.recoverIDs(id);
            });
            return;
        }
        onMain([id](VoiceNotesFeature& voice) { voice.context_.changed(id); });
        const auto text = NoteTranscriber::transcribe(file, language);
        if (!text || text->empty()) return;
        try {
            // Matched by its creation time: a newer note of the lantern keeps its own text.
            index->updateText(*text, id, createdAt);
        } catch (const std::exception&) {
            return;
        }
        onMain([id](VoiceNotesFeature& voice) { voice.context_.changed(id); });
    });
}

void VoiceNotesFeature::recoverIDs(const LanternID& id) {
    try {
        if (!context_.index) throw std::runtime_error("there is no note index");
        ids_ = context_.index->allLanternIDs();
    } catch (const std::exception&) {
        ids_.erase(id);
    }
    context_.refresh(id);
}

void VoiceNotesFeature::explainDenial() {
    if (explainedDenial_) return;
    explainedDenial_ = true;
    // Desktop Linux has no settings page that grants one application the microphone, so no button opens one:
    // what is missing here is an audio input, which needs a running sound server and a microphone.
    NonModalAlert::show(tr("Orvane can't use the microphone").toStdString(),
                        tr("No sound server or microphone answers. Check that the sound server is running and a "
                                "microphone is connected to record voice notes.")
                            .toStdString(),
                        NonModalAlert::Style::informational, nullptr, {{tr("Not Now").toStdString(), [] {}}});
}

void VoiceNotesFeature::togglePlayback(const LanternID& id) {
    if (playing_ == id) {
        player_->stop();
        playing_.reset();
        return;
    }
    try {
        player_->play(context_.folder / LanternNote::audioFileName(id));
    } catch (const std::exception&) {
        // The player stopped the note it played before trying this one.
        playing_.reset();
        context_.showAlert(tr("The voice note could not be played.").toStdString());
        return;
    }
    playing_ = id;
    QPointer<VoiceNotesFeature> self(this);
    player_->onFinish = [self] {
        if (self) self->playing_.reset();
    };
}

void VoiceNotesFeature::remove(const LanternID& id) {
    if (playing_ == id) {
        player_->stop();
        playing_.reset();
    }
    ids_.erase(id);
    context_.refresh(id);
    QPointer<VoiceNotesFeature> self(this);
    // Behind any note of the lantern still being stored, so the row and file it saves go too.
    storing_->start([index = context_.index, folder = context_.folder, id, self] {
        std::vector<std::string> files;
        try {
            if (index) files = index->remove({id});
        } catch (const std::exception&) {
        }
        NoteFiles::remove(folder, files);
        QMetaObject::invokeMethod(self.data(), [self, id] { if (self) self->context_.changed(id); }, Qt::QueuedConnection);
    });
}

void VoiceNotesFeature::menuItems(QMenu& menu, const Lantern& lantern) {
    const LanternID id = lantern.id;
    QPointer<VoiceNotesFeature> self(this);
    if (!lanternsWithNotes().contains(id)) {
        // A hint: holding V over the card records one.
        menu.addAction(tr("Record Note (hold V)"))->setEnabled(false);
        return;
    }
    menu.addAction(playing_ == id ? tr("Stop Playing") : tr("Play Note"),
                   [self, id] { if (self) self->togglePlayback(id); });
    const auto notes = transcripts({id});
    if (const auto text = notes.find(id); text != notes.end())
        menu.addAction(tr("Copy Note"), [self, id, transcript = text->second] {
            if (self) self->context_.copyText(transcript, id);
        });
    menu.addAction(tr("Delete Note"), [self, id] { if (self) self->remove(id); });
}

void VoiceNotesFeature::applyFlags(LanternVisual& visual) {
    visual.hasVoiceNote = lanternsWithNotes().contains(visual.lantern.id);
    visual.isRecordingNote = recording_ && recording_->id == visual.lantern.id;
}

std::unordered_map<LanternID, std::string> VoiceNotesFeature::transcripts(const std::vector<LanternID>& ids) const {
    return voiceNoteTranscripts(context_.index.get(), ids);
}

} // namespace orvane
