// Image translation through the hub: the strip's T and the lantern menu float a capture and draw
// its text translated by the installed Apertium pair, the floating lantern's pill, menu, copy and
// hang, the notes for text already in the target language and for a pair that is not installed,
// cancelling on close, and the microphone button's clicks. Analyses live in a real index.
#include "../Hub/HubFixture.h"

#include "LayerKit/Animation/Animation.h"
#include "LayerKit/Layers/TextLayer.h"
#include "Orvane/Floating/FloatingLanternPanel.h"
#include "Orvane/Floating/FloatingLanternView.h"
#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Layers/PillLayer.h"
#include "Orvane/Translate/TranslateFeature.h"
#include "Orvane/VoiceNotes/VoiceNotesFeature.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneSystem/Clipboard/PasteboardContent.h"
#include "OrvaneSystem/Media/AudioCapture.h"
#include "OrvaneSystem/Media/VoiceRecorder.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

using namespace orvane;
using namespace orvane::testing;

namespace {

using Phase = TranslationPhase::Kind;

// Takes the place of the audio device: start() drops the Samples it is given, so a recorder built
// on it runs and stops like a real one but receives no sound.
class SilentCapture final : public AudioCapture {
  public:
    void start(Samples) override {}
    void stop() override {}
};

// start() has to come first in a test, because pressT() and panel() go through the hub it builds.
// After that the usual path is analyzed() to hang a capture with known text, pressT() or
// floatLantern() to float it, and panel() to look at the result.
struct TranslateHub : Hub {
    // The caller's ini text follows the recognition line, so each setting in it needs its own
    // line. With recognition off, the text of a capture is what analyzed() saves and not what its
    // picture holds.
    TranslateHub(const std::string& ini = "") : Hub("textRecognitionEnabled=false\n" + ini) {}

    AppController& start() {
        HubServices s = services();
        // The hub and analyzed() share this one index, which is how lines saved by a test reach
        // the translation.
        s.analysis = analysisIndex;
        s.writePasteboard = [this](const PasteboardContent& content) { pasteboard.push_back(content); };
        s.voiceRecorder = [this] {
            return std::make_unique<VoiceRecorder>([] { return std::make_unique<SilentCapture>(); }, clock);
        };
        s.microphoneAvailable = [] { return true; };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        // Tests begin after the first applied update, not in the middle of starting. The result of
        // the wait is dropped here, so a start that times out shows up only in a later check.
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }

    // A capture whose recognised lines are these, top to bottom.
    Lantern analyzed(const std::string& name, const std::vector<std::string>& lines) {
        pictureSizes[name] = QSize(800, 600);
        const Lantern lantern = hang(name);
        LanternAnalysis analysis{lantern.id, {}, {}, {}, Date{0}};
        for (std::size_t i = 0; i < lines.size(); ++i)
            analysis.lines.push_back({lines[i], {0.1, 0.8 - 0.1 * double(i), 0.6, 0.08}});
        analysisIndex->save(analysis);
        return lantern;
    }

    // T on the strip with the lantern as its target.
    bool pressT(const LanternID& target) {
        // Calls the hub's key handler directly instead of sending the event to a widget, so
        // keyboard focus plays no part. The result tells whether the key was taken, not whether
        // anything was floated.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, 28, 't', 0, "t");
        return hub->handleFeatureKey(press, target);
    }

    // Null until the lantern floats, which takes some turns of the event loop after the request,
    // so tests wait for it before they dereference it.
    FloatingLanternPanel* panel(const Lantern& lantern) { return hub->floating().panel(lantern.id); }

    // Flattens a menu to text so that one comparison covers order, separators, enabled state and
    // ticks. An item that is both disabled and ticked reads "Name (disabled) ✓".
    static std::vector<std::string> titles(const QMenu& menu) {
        std::vector<std::string> list;
        for (const QAction* action : menu.actions()) {
            if (action->isSeparator())
                list.push_back("—");
            else
                list.push_back(action->text().toStdString() + (action->isEnabled() ? "" : " (disabled)") +
                               (action->isChecked() ? " ✓" : ""));
        }
        return list;
    }
    // Finds the first item whose text matches exactly, or null. Tests that expect the item use the
    // result at once, so a renamed title stops them there.
    static QAction* item(const QMenu& menu, const std::string& title) {
        for (QAction* action : menu.actions())
            if (action->text().toStdString() == title) return action;
        return nullptr;
    }

    std::vector<PasteboardContent> pasteboard;
    // Declared before the index because members are initialised in order and the index is built
    // from this database.
    OrvaneDatabase database = OrvaneDatabase::open(folder / "orvane.sqlite");
    std::shared_ptr<SQLiteAnalysisIndex> analysisIndex = std::make_shared<SQLiteAnalysisIndex>(database);
};

// Everyday words on purpose: the first test looks for "dog" and "house" in the English, which come
// from perro and casa.
const std::vector<std::string> spanish = {"El perro come pan en la casa grande", "La casa es muy bonita"};

QString noteOf(FloatingLanternPanel& panel) {
    return panel.content().notePill()->label()->text();
}
QString pillOf(FloatingLanternPanel& panel) {
    return panel.content().extras().translatePill->label()->text();
}

} // namespace

// Follows one capture through the whole round: off, working, shown, copied, hung, off and shown
// again. Each step depends on the state the one before left, so the order of the blocks matters.
TEST(ImageTranslation, TOnTheStripFloatsASpanishCaptureAndDrawsItInEnglishWhichCanBeCopiedHungAndTakenBack) {
    TranslateHub h;
    auto& hub = h.start();
    const Lantern lantern = h.analyzed("perro.png", spanish);
    {
        QMenu menu;
        hub.addFeatureMenuItems(menu, lantern, {lantern});
        QAction* translate = TranslateHub::item(menu, "Translate Image");
        ASSERT_NE(translate, nullptr);
        EXPECT_EQ(translate->shortcut(), QKeySequence(Qt::Key_T));
    }

    ASSERT_TRUE(h.pressT(lantern.id));
    // The panel is made in a later turn of the event loop, not inside pressT().
    ASSERT_TRUE(serveUntil([&] { return h.panel(lantern) != nullptr; }));
    FloatingLanternPanel& panel = *h.panel(lantern);
    FloatingExtras& extras = panel.content().extras();
    EXPECT_TRUE(extras.canTranslate);
    EXPECT_TRUE(extras.showsMicrophone);
    EXPECT_FALSE(extras.translatePill->isHidden());
    // Read before the next serveUntil(), since the run ends while the event loop is served and the
    // working state would be gone.
    EXPECT_TRUE(extras.translation.is(Phase::working));
    EXPECT_EQ(pillOf(panel), "Translating…");
    ASSERT_TRUE(serveUntil([&] { return extras.translation.is(Phase::shown); }, 20000))
        << noteOf(panel).toStdString();
    EXPECT_EQ(pillOf(panel), "Original");
    // A copy, not a reference: T changes the translation state further down, and the last check
    // compares the text shown then with this one.
    const TranslatedImage shown = *extras.translation.translated;
    EXPECT_EQ(shown.target, "en");
    ASSERT_EQ(shown.lines.size(), 2u);
    EXPECT_EQ(shown.lines[0].original, spanish[0]);
    // Only single words are looked for, because the exact sentence depends on the installed pair's
    // dictionaries and rules.
    EXPECT_NE(shown.joinedText().find("dog"), std::string::npos) << shown.joinedText();
    EXPECT_NE(shown.joinedText().find("house"), std::string::npos) << shown.joinedText();
    // The drawing covers the capture, so both pictures must have the same size.
    EXPECT_EQ(shown.image.size(), panel.content().image().size());
    EXPECT_EQ(extras.translatedLayer->opacity(), 1);

    auto menu = panel.content().makeMenu();
    EXPECT_EQ(TranslateHub::titles(*menu),
              (std::vector<std::string>{"Copy", "—", "Show Original", "Translate Into", "Copy Translation",
                                        "Hang Translated Image", "—", "Close"}));
    TranslateHub::item(*menu, "Copy Translation")->trigger();
    ASSERT_EQ(h.pasteboard.size(), 1u);
    EXPECT_EQ(h.pasteboard.back().text, shown.joinedText());
    // The copy carries text alone; the translated picture is not put on the pasteboard with it.
    EXPECT_TRUE(h.pasteboard.back().items.empty());

    // Hung: the English drawn over the file's own pixels, a new derived capture in Made.
    const auto before = hub.lanterns().size();
    // The hung picture is written and added later, so the test waits for exactly one lantern more
    // than before and then takes the last in the list.
    TranslateHub::item(*menu, "Hang Translated Image")->trigger();
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == before + 1; }, 10000));
    const Lantern& hung = hub.lanterns().back();
    EXPECT_EQ(hung.source, LanternSource::derived);
    EXPECT_TRUE(hung.fileURL.filename().string().starts_with("Translated to English ")) << hung.fileURL;
    // The size is the one of the file on disk, not the 800 by 600 that analyzed() enters in
    // pictureSizes.
    EXPECT_EQ(QImage(QString::fromStdString(hung.fileURL.string())).size(), QSize(40, 30));

    // T on the floating lantern goes back to the original and again to the kept drawing, at once.
    const auto t = [&] {
        // The same key as in pressT(), but given to the floating panel, which toggles its own
        // translation.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, 28, 't', 0, "t");
        return panel.handleTranslationKey(press);
    };
    ASSERT_TRUE(t());
    EXPECT_TRUE(extras.translation.is(Phase::off));
    EXPECT_EQ(extras.translatedLayer->opacity(), 0);
    EXPECT_EQ(pillOf(panel), "Translate");
    ASSERT_TRUE(t());
    // Nothing serves the event loop between the key and this check, so a new run could not have
    // finished: the drawing has to be the kept one.
    EXPECT_TRUE(extras.translation.is(Phase::shown)) << "the last translation is shown again without a run";
    EXPECT_EQ(extras.translation.translated->joinedText(), shown.joinedText());
}

// Four captures that must not end in a translation, each for a different reason. They share one
// hub, so the beeps and errors counted at the end cover them all.
TEST(ImageTranslation,
     TextAlreadyInTheTargetAPairNotInstalledAndTextWithoutLettersEachEndAsThePersonExpects) {
    TranslateHub h;
    auto& hub = h.start();

    // English into an English interface: a note, nothing else.
    const Lantern english =
        h.analyzed("english.png", {"The quick brown fox jumps over the lazy dog", "and runs far away"});
    h.pressT(english.id);
    ASSERT_TRUE(serveUntil([&] { return h.panel(english) != nullptr; }));
    FloatingLanternPanel& englishPanel = *h.panel(english);
    // No wait is needed for the note: it is already written when the panel can first be found.
    EXPECT_EQ(noteOf(englishPanel), "The text is already in English");
    // The two notes stay up for different times, 2.4 here and 2.6 for the missing pair below.
    EXPECT_DOUBLE_EQ(englishPanel.content().notePill()->animation("note")->duration, 2.4);
    EXPECT_TRUE(englishPanel.content().extras().translation.is(Phase::off));
    EXPECT_EQ(pillOf(englishPanel), "Translate");

    // Vietnamese: no pair from it, so the note says so and the pill reads Translate again.
    const Lantern vietnamese = h.analyzed("tieng viet.png", {"Tôi đang học tiếng Việt ở trường đại học",
                                                             "Hôm nay trời rất đẹp và chúng tôi đi chơi"});
    h.pressT(vietnamese.id);
    ASSERT_TRUE(serveUntil([&] { return h.panel(vietnamese) != nullptr; }));
    FloatingLanternPanel& vietnamesePanel = *h.panel(vietnamese);
    EXPECT_EQ(noteOf(vietnamesePanel), "Translation into English isn’t available for this text");
    EXPECT_DOUBLE_EQ(vietnamesePanel.content().notePill()->animation("note")->duration, 2.6);
    EXPECT_TRUE(vietnamesePanel.content().extras().translation.is(Phase::off));
    EXPECT_EQ(pillOf(vietnamesePanel), "Translate");

    // Digits and signs only: no item, T beeps and floats nothing; its floating lantern has no pill.
    const Lantern digits = h.analyzed("digits.png", {"12:45", "+33 (0) 1 23 45 67 89"});
    QMenu menu;
    hub.addFeatureMenuItems(menu, digits, {digits});
    EXPECT_EQ(TranslateHub::item(menu, "Translate Image"), nullptr);
    // Counted just before the key, so that only the beep T itself causes is measured.
    const int beeps = h.beeps;
    // True although nothing floats: T is still taken by the feature, which answers with the beep.
    EXPECT_TRUE(h.pressT(digits.id));
    EXPECT_EQ(h.beeps, beeps + 1);
    // Floated directly, since T refuses this capture and its panel is needed to see the hidden
    // pill.
    hub.floatLantern(digits);
    ASSERT_TRUE(serveUntil([&] { return h.panel(digits) != nullptr; }));
    EXPECT_FALSE(h.panel(digits)->content().extras().canTranslate);
    EXPECT_TRUE(h.panel(digits)->content().extras().translatePill->isHidden());
    EXPECT_FALSE(h.panel(digits)->content().extras().micButton->isHidden())
        << "the microphone is for every capture";

    // A recording: T does nothing and makes no sound.
    Lantern video = h.analyzed("clip.png", spanish);
    // Only this local copy becomes a video, so it is passed to translate() itself; pressT() hands
    // over just the id. The Spanish lines keep the text translatable, which leaves the kind as the
    // reason nothing happens.
    video.kind = LanternKind::video;
    hub.translateFeature()->translate(video);
    // Still the single beep from the digits.
    EXPECT_EQ(h.beeps, beeps + 1);
    EXPECT_TRUE(h.errors.empty()) << h.errors.front();
}

// Automatic is ticked while no target is set. The submenu is read in up to three states: while the
// languages load, once they are there, and after a choice.
TEST(ImageTranslation, TheTranslateIntoMenuWaitsForTheLanguagesAndAChoiceIsTheSettingAndANewRun) {
    TranslateHub h;
    auto& hub = h.start();
    const Lantern lantern = h.analyzed("perro.png", spanish);
    hub.floatLantern(lantern);
    ASSERT_TRUE(serveUntil([&] { return h.panel(lantern) != nullptr; }));
    FloatingLanternPanel& panel = *h.panel(lantern);
    const auto submenu = [&] {
        // A new menu on each call shows the state of that moment. The titles are copied out as
        // strings before the menu is destroyed, and a missing item gives an empty list.
        auto menu = panel.content().makeMenu();
        QAction* into = TranslateHub::item(*menu, "Translate Into");
        return into ? TranslateHub::titles(*into->menu()) : std::vector<std::string>{};
    };
    // The panel asked for the languages when it was made; they come from the installed pairs.
    TranslateFeature& feature = *hub.translateFeature();
    // The list may already have arrived by now, so the loading entry is checked only while the
    // fetch is still under way.
    if (feature.loading())
        EXPECT_EQ(submenu(), (std::vector<std::string>{"Automatic ✓", "—", "Loading Languages… (disabled)"}));
    ASSERT_TRUE(serveUntil([&] { return !feature.languages().isEmpty(); }));
    EXPECT_EQ(submenu(), (std::vector<std::string>{"Automatic ✓", "—", "English", "Spanish"}));

    // Spanish chosen: the setting changes and the text, already Spanish, goes into English.
    auto menu = panel.content().makeMenu();
    // One click does two things before it returns: it stores "es" and starts a run. The checks
    // that follow therefore need no wait.
    TranslateHub::item(*TranslateHub::item(*menu, "Translate Into")->menu(), "Spanish")->trigger();
    EXPECT_EQ(h.settings->translationTarget(), "es");
    EXPECT_TRUE(panel.content().extras().translation.is(Phase::working));
    EXPECT_EQ(submenu(), (std::vector<std::string>{"Automatic", "—", "English", "Spanish ✓"}));
    auto working = panel.content().makeMenu();
    // While a run is working its item stays in the menu but cannot be chosen, so a second run
    // cannot be started from there.
    EXPECT_FALSE(TranslateHub::item(*working, "Translate Image")->isEnabled());
    ASSERT_TRUE(serveUntil([&] { return panel.content().extras().translation.is(Phase::shown); }, 20000));
    // The setting says "es", but the text is Spanish already, so the run's target is English
    // instead of the chosen language.
    EXPECT_EQ(panel.content().extras().translation.target, "en");
}

// The close must come while the run is still working, hence the assertion on the phase just before
// it; otherwise the test would prove nothing about cancelling.
TEST(ImageTranslation, ClosingAFloatingLanternWhileItTranslatesCancelsTheRunWithoutANoteOrALogLine) {
    TranslateHub h;
    auto& hub = h.start();
    const Lantern lantern = h.analyzed("perro.png", spanish);
    ASSERT_TRUE(h.pressT(lantern.id));
    ASSERT_TRUE(serveUntil([&] { return h.panel(lantern) != nullptr; }));
    // A QPointer turns null if closing deletes the panel, so the checks below run only if the
    // object is still there.
    QPointer<FloatingLanternPanel> panel = h.panel(lantern);
    ASSERT_TRUE(panel->content().extras().translation.is(Phase::working));
    hub.floating().close(lantern.id, false);
    if (panel) {
        EXPECT_TRUE(panel->content().extras().translation.is(Phase::off));
        // A single space is what the label holds when no note has been written.
        EXPECT_EQ(noteOf(*panel), " ");
    }
    // The condition is never true, so this serves the event loop for the full 1.5 seconds and
    // gives a late result or error time to arrive before the log is checked.
    serveUntil([] { return false; }, 1500);
    EXPECT_TRUE(h.errors.empty()) << h.errors.front();
}

// One recording at a time is the rule: the click's effect depends on whether nothing records,
// another lantern records or this one does. The three clicks go through these cases in that order.
TEST(ImageTranslation, TheMicrophoneStartsANoteStopsItOnItsOwnLanternAndMovesItFromAnother) {
    TranslateHub h;
    auto& hub = h.start();
    const Lantern first = h.analyzed("first.png", {"12"}), second = h.analyzed("second.png", {"34"});
    hub.floatLantern(first);
    hub.floatLantern(second);
    ASSERT_TRUE(serveUntil([&] { return h.panel(first) && h.panel(second); }));
    const auto clickMicrophone = [&](const Lantern& lantern) {
        FloatingLanternView& view = h.panel(lantern)->content();
        // The pointer enters the view first, as it would before a real click; the click then lands
        // on the centre of the button's own frame, wherever the layout puts it.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&view, &enter);
        return view.handlePillClick(view.extras().micButton->frame().center());
    };
    VoiceNotesFeature& voice = *hub.voiceFeature();
    ASSERT_TRUE(clickMicrophone(first));
    ASSERT_TRUE(voice.recording());
    EXPECT_EQ(voice.recording()->id, first.id);
    // A click starts a recording that goes on by itself, as opposed to one held down.
    EXPECT_FALSE(voice.recording()->isHeld);
    ASSERT_TRUE(clickMicrophone(second));
    ASSERT_TRUE(voice.recording());
    EXPECT_EQ(voice.recording()->id, second.id) << "the first stops and the second records";
    ASSERT_TRUE(clickMicrophone(second));
    EXPECT_FALSE(voice.recording()) << "clicked again on its own lantern it only stops";
    FloatingLanternView& view = h.panel(first)->content();
    // False hands the click back to the view, so a point away from the pills keeps its normal
    // meaning.
    EXPECT_FALSE(view.handlePillClick(QPointF(200, 200))) << "elsewhere the click is the view's";
}
