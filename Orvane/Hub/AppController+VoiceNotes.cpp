// Voice notes on lanterns: recording while V is held (or between two clicks of a floating
// lantern's microphone), the meter on the card, storing and transcribing a kept note, playing and
// deleting it, and its items in the lantern menu.
#include "Orvane/Hub/AppController.h"

#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Hub/HubText.h"
#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Layers/LanternLayer.h"
#include "Orvane/Layers/NonModalAlert.h"
#include "Orvane/Strip/StripOverlayModel.h"
#include "Orvane/VoiceNotes/VoiceNotesFeature.h"
#include "Orvane/App/AppLanguage.h"
#include "OrvaneCore/Database/SQLiteNoteIndex.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"
#include "OrvaneSystem/Media/NoteFiles.h"
#include "OrvaneSystem/Media/NotePlayer.h"
#include "OrvaneSystem/Media/NoteTranscriber.h"
#include "OrvaneSystem/Media/VoiceRecorder.h"

#include <QMenu>
#include <QThreadPool>
#include <QTimer>
#include <QUuid>

#include <exception>

namespace orvane {

namespace {

// A shorter recording was a slip of the key: it leaves no trace.
constexpr double shortestNote = 0.6;

QString menuText(const char* english, const char* comment = "Lantern menu") { return hubText(english, comment); }

} // namespace

void AppController::installVoiceNotes() {
    auto recorder = services_.voiceRecorder ? services_.voiceRecorder() : std::make_unique<VoiceRecorder>();
    QPointer<AppController> self(this);
    VoiceNotesFeature::Context context;
    context.startNote = [self](const LanternID& id, bool held) {
        if (self) self->startVoiceNote(id, held);
    };
    context.menuItems = [self](QMenu& menu, const Lantern& lantern) {
        if (self) self->voiceNoteMenuItems(menu, lantern);
    };
    premium_->install(PremiumState::Slot::voice, std::make_unique<VoiceNotesFeature>(std::move(context), std::move(recorder),
                                                                                     std::make_unique<NotePlayer>()));
}

VoiceNotesFeature* AppController::voiceFeature() const {
    return dynamic_cast<VoiceNotesFeature*>(premium_->feature(PremiumState::Slot::voice));
}

const std::unordered_set<LanternID>& AppController::lanternsWithNotes() const {
    static const std::unordered_set<LanternID> none;
    VoiceNotesFeature* voice = voiceFeature();
    if (!voice) return none;
    if (!voice->loaded) {
        voice->loaded = true;
        try {
            voice->ids = services_.notes ? services_.notes->allLanternIDs() : std::unordered_set<LanternID>{};
        } catch (const std::exception&) {
            // Not asked again in this run: the set grows with the notes recorded from now on.
            voice->ids.clear();
        }
    }
    return voice->ids;
}

void AppController::startVoiceNote(const LanternID& id, bool held) {
    VoiceNotesFeature* voice = voiceFeature();
    if (!voice || voice->recording) return;
    if (!lantern(id) && !floating_->panel(id)) return;
    const bool granted = services_.microphoneAvailable ? services_.microphoneAvailable()
                                                       : VoiceRecorder::permission() == VoiceRecorder::Permission::granted;
    if (granted) beginVoiceRecording(id, held);
    else explainMicrophoneDenial();
}

void AppController::beginVoiceRecording(const LanternID& id, bool held) {
    VoiceNotesFeature& voice = *voiceFeature();
    const auto url = services_.directories.notes() /
                     ("recording-" + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString() + ".m4a");
    voice.player->stop();
    voice.playing.reset();
    try {
        voice.recorder->start(url);
    } catch (const std::exception& failure) {
        logError(std::string("Voice note could not start: ") + failure.what());
        return;
    }
    voice.recording = VoiceNotesFeature::Recording{id, url, held};
    QPointer<AppController> self(this);
    voice.recorder->onStop = [self] { if (self) self->finishVoiceNote(); };
    refreshVisual(id);
    voice.meterPhase = 0;
    voice.meterTimer = std::make_unique<QTimer>();
    voice.meterTimer->setInterval(1000 / 12);
    voice.meterTimer->setTimerType(Qt::PreciseTimer);
    connect(voice.meterTimer.get(), &QTimer::timeout, this, &AppController::tickVoiceMeter);
    voice.meterTimer->start();
}

void AppController::tickVoiceMeter() {
    VoiceNotesFeature* voice = voiceFeature();
    if (!voice || !voice->recording) return;
    // The key-up of V never reaches a strip that lost the keyboard: the note ends as if let go.
    if (voice->recording->isHeld && !services_.surface->hasKeyboard()) {
        finishVoiceNote();
        return;
    }
    if (MotionPreferences::shared().reduceMotion()) return;
    ++voice->meterPhase;
    if (LanternLayer* card = services_.surface->lanternLayer(voice->recording->id))
        card->updateNoteMeter(static_cast<float>(voice->recorder->level()), voice->meterPhase);
}

void AppController::finishVoiceNote() {
    VoiceNotesFeature* voice = voiceFeature();
    if (!voice || !voice->recording) return;
    const auto recording = *std::exchange(voice->recording, std::nullopt);
    voice->meterTimer.reset();
    if (voice->releaseTimer) voice->releaseTimer->stop();
    voice->recorder->onStop = nullptr;
    const double duration = voice->recorder->stop();
    if (LanternLayer* card = services_.surface->lanternLayer(recording.id)) card->updateNoteMeter(std::nullopt, 0);
    refreshVisual(recording.id);
    if (duration >= shortestNote) {
        keepVoiceNote(recording.id, recording.url, duration);
    } else {
        std::error_code ignored;
        std::filesystem::remove(recording.url, ignored);
    }
}

void AppController::releaseVoiceKey() {
    VoiceNotesFeature* voice = voiceFeature();
    if (!voice || !voice->recording || !voice->recording->isHeld) return;
    if (!voice->releaseTimer) {
        voice->releaseTimer = std::make_unique<QTimer>();
        voice->releaseTimer->setSingleShot(true);
        // A repeat's press follows its release at once; a person takes far longer to press again.
        voice->releaseTimer->setInterval(60);
        connect(voice->releaseTimer.get(), &QTimer::timeout, this, &AppController::finishVoiceNote);
    }
    voice->releaseTimer->start();
}

void AppController::keepVoiceNote(const LanternID& id, const std::filesystem::path& recorded, double duration) {
    VoiceNotesFeature& voice = *voiceFeature();
    const std::string language = AppLanguages::bundleLocalization().toStdString();
    const Date createdAt = services_.clock->now();
    // The badge shows at once; the file and the row follow.
    voice.ids.insert(id);
    refreshVisual(id);
    QPointer<AppController> self(this);
    const auto onMain = [self](std::function<void(AppController&)> step) {
        QMetaObject::invokeMethod(self.data(), [self, step] { if (self) step(*self); }, Qt::QueuedConnection);
    };
    voice.storing().start([index = services_.notes, folder = services_.directories.notes(), recorded, id, duration,
                           createdAt, language, onMain] {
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
            onMain([id, message = std::string("Voice note could not be saved: ") + failure.what()](AppController& hub) {
                hub.logError(message);
                hub.recoverVoiceNoteIDs(id);
            });
            return;
        }
        onMain([id](AppController& hub) { hub.voiceNoteChanged(id); });
        const auto text = NoteTranscriber::transcribe(file, language);
        if (!text || text->empty()) return;
        try {
            // Matched by its creation time: a newer note of the lantern keeps its own text.
            index->updateText(*text, id, createdAt);
        } catch (const std::exception&) {
            return;
        }
        onMain([id](AppController& hub) { hub.voiceNoteChanged(id); });
    });
}

void AppController::voiceNoteChanged(const LanternID& id) {
    refreshVisual(id);
    // Transcripts are searched.
    if (stripOverlay_->isSearching()) runSearch();
    if (const auto found = lantern(id)) indexForSpotlight({*found});
}

void AppController::recoverVoiceNoteIDs(const LanternID& id) {
    VoiceNotesFeature* voice = voiceFeature();
    if (!voice) return;
    try {
        if (!services_.notes) throw std::runtime_error("there is no note index");
        voice->ids = services_.notes->allLanternIDs();
    } catch (const std::exception&) {
        voice->ids.erase(id);
    }
    refreshVisual(id);
}

void AppController::explainMicrophoneDenial() {
    VoiceNotesFeature* voice = voiceFeature();
    if (!voice || voice->explainedDenial) return;
    voice->explainedDenial = true;
    // Desktop Linux has no settings page that grants one application the microphone, so no button opens one:
    // what is missing here is an audio input, which needs a running sound server and a microphone.
    NonModalAlert::show(tr("Orvane can't use the microphone").toStdString(),
                        tr("No sound server or microphone answers. Check that the sound server is running and a "
                           "microphone is connected to record voice notes.").toStdString(),
                        NonModalAlert::Style::informational, nullptr, {{tr("Not Now").toStdString(), [] {}}});
}

void AppController::toggleVoiceNotePlayback(const LanternID& id) {
    VoiceNotesFeature* voice = voiceFeature();
    if (!voice) return;
    if (voice->playing == id) {
        voice->player->stop();
        voice->playing.reset();
        return;
    }
    try {
        voice->player->play(services_.directories.notes() / LanternNote::audioFileName(id));
    } catch (const std::exception&) {
        // The player stopped the note it played before trying this one.
        voice->playing.reset();
        showAlert(tr("The voice note could not be played.").toStdString());
        return;
    }
    voice->playing = id;
    QPointer<AppController> self(this);
    voice->player->onFinish = [self] {
        if (VoiceNotesFeature* v = self ? self->voiceFeature() : nullptr) v->playing.reset();
    };
}

void AppController::deleteVoiceNote(const LanternID& id) {
    VoiceNotesFeature* voice = voiceFeature();
    if (!voice) return;
    if (voice->playing == id) {
        voice->player->stop();
        voice->playing.reset();
    }
    voice->ids.erase(id);
    refreshVisual(id);
    QPointer<AppController> self(this);
    // Behind any note of the lantern still being stored, so the row and file it saves go too.
    voice->storing().start([index = services_.notes, folder = services_.directories.notes(), id, self] {
        std::vector<std::string> files;
        try {
            if (index) files = index->remove({id});
        } catch (const std::exception&) {
        }
        NoteFiles::remove(folder, files);
        QMetaObject::invokeMethod(self.data(), [self, id] { if (self) self->voiceNoteChanged(id); }, Qt::QueuedConnection);
    });
}

void AppController::voiceNoteMenuItems(QMenu& menu, const Lantern& lantern) {
    const LanternID id = lantern.id;
    QPointer<AppController> self(this);
    if (!lanternsWithNotes().contains(id)) {
        // A hint: holding V over the card records one.
        menu.addAction(menuText("Record Note (hold V)"))->setEnabled(false);
        return;
    }
    const VoiceNotesFeature* voice = voiceFeature();
    menu.addAction(voice->playing == id ? menuText("Stop Playing") : menuText("Play Note"),
                   [self, id] { if (self) self->toggleVoiceNotePlayback(id); });
    const auto notes = voiceNotes({id});
    if (const auto text = notes.find(id); text != notes.end())
        menu.addAction(menuText("Copy Note"), [self, id, transcript = text->second] {
            if (self) self->copyString(transcript, id);
        });
    menu.addAction(menuText("Delete Note"), [self, id] { if (self) self->deleteVoiceNote(id); });
}

void AppController::applyVoiceNoteFlags(LanternVisual& visual) const {
    const VoiceNotesFeature* voice = voiceFeature();
    if (!voice) return;
    visual.hasVoiceNote = lanternsWithNotes().contains(visual.lantern.id);
    visual.isRecordingNote = voice->recording && voice->recording->id == visual.lantern.id;
}

std::unordered_map<LanternID, std::string> AppController::voiceNotes(const std::vector<LanternID>& ids) const {
    std::unordered_map<LanternID, std::string> texts;
    if (ids.empty() || !services_.notes) return texts;
    try {
        for (auto& [id, note] : services_.notes->notes(ids))
            if (!note.text.empty()) texts.emplace(id, std::move(note.text));
    } catch (const std::exception&) {
        texts.clear();
    }
    return texts;
}

} // namespace orvane
