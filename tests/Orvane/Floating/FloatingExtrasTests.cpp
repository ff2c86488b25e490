// A floating lantern's extras: where its translate pill and microphone go as the panel narrows,
// the note flash's timing, and Space showing the capture under a shown translation.
#include "LayerKit/Animation/KeyframeAnimation.h"
#include "LayerKit/Layers/Layer.h"
#include "LayerKit/Layers/TextLayer.h"
#include "Orvane/Floating/FloatingExtras.h"
#include "Orvane/Floating/FloatingLanternPanel.h"
#include "Orvane/Floating/FloatingLanternView.h"
#include "Orvane/Layers/PillLayer.h"
#include "Orvane/WidgetApplication.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace orvane;

TEST(FloatingExtras, TheMicrophoneGoesFirstThenTheTranslatePillAsThePanelNarrows) {
    const QSizeF pill(60, 18), mic(20, 20);
    struct Case {
        const char* name;
        double copyLeft;
        bool canTranslate, showsMicrophone;
        QRectF translate;
        bool translateHidden;
        QRectF microphone;
        bool microphoneHidden;
    } cases[] = {
        // Copy pill 40 × 18 at (x, 8): translate 6 left of it on the same bottom edge, the
        // microphone 6 further left on the Copy pill's middle line.
        {"wide", 200, true, true, {134, 8, 60, 18}, false, {108, 7, 20, 20}, false},
        {"microphone at 34 exactly", 126, true, true, {60, 8, 60, 18}, false, {34, 7, 20, 20}, false},
        {"microphone under 34", 125, true, true, {59, 8, 60, 18}, false, {33, 7, 20, 20}, true},
        {"translate pill under 34 too", 99, true, true, {33, 8, 60, 18}, true, {7, 7, 20, 20}, true},
        {"no letters: the microphone beside Copy",
         200,
         false,
         true,
         {134, 8, 60, 18},
         true,
         {174, 7, 20, 20},
         false},
        {"no microphone: its place is kept",
         200,
         true,
         false,
         {134, 8, 60, 18},
         false,
         {108, 7, 20, 20},
         true},
    };
    for (const auto& c : cases) {
        const auto layout =
            ExtraPillsLayout::of(QRectF(c.copyLeft, 8, 40, 18), pill, c.canTranslate, mic, c.showsMicrophone);
        EXPECT_EQ(layout.translate, c.translate) << c.name;
        EXPECT_EQ(layout.translateHidden, c.translateHidden) << c.name;
        EXPECT_EQ(layout.microphone, c.microphone) << c.name;
        EXPECT_EQ(layout.microphoneHidden, c.microphoneHidden) << c.name;
    }
}

TEST(FloatingExtras, ANoteFadesInOverItsFirstFifteenHundredthsOfASecondAndOutOverItsLastQuarter) {
    orvane::testing::ensureWidgetApplication();
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    FloatingLanternPanel panel(LanternID::make(), picture, QRect(0, 0, 400, 300));
    FloatingLanternView& view = panel.content();
    view.flashNote("Translation into Vietnamese isn’t available for this text", 2.6);
    const auto& note = *view.notePill();
    EXPECT_EQ(note.label()->text(), "Translation into Vietnamese isn’t available for this text");
    const auto* flash = dynamic_cast<const layerkit::KeyframeAnimation*>(note.animation("note"));
    ASSERT_NE(flash, nullptr);
    EXPECT_DOUBLE_EQ(flash->duration, 2.6);
    ASSERT_EQ(flash->keyTimes.size(), 4u);
    EXPECT_NEAR(flash->keyTimes[1] * 2.6, 0.15, 1e-9);
    EXPECT_NEAR(flash->keyTimes[2] * 2.6, 2.35, 1e-9);
    EXPECT_EQ(note.opacity(), 0) << "only the flash shows it";
    // Centred, 10 points above the bottom.
    EXPECT_NEAR(note.frame().center().x(), 200, 0.5);
    EXPECT_NEAR(note.frame().bottom(), 290, 0.5);
}

TEST(FloatingExtras, SpaceHeldOverAShownTranslationShowsTheCaptureAndLetGoShowsTheTranslationAgain) {
    orvane::testing::ensureWidgetApplication();
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    FloatingLanternPanel panel(LanternID::make(), picture, QRect(0, 0, 400, 300));
    FloatingLanternView& view = panel.content();
    const auto press = [&](bool repeat = false) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, 65, 0x20, 0, " ", repeat);
        return panel.handleTranslationKey(event);
    };
    const auto release = [&] {
        QKeyEvent event(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, 65, 0x20, 0, " ");
        QCoreApplication::sendEvent(&panel, &event);
    };
    EXPECT_FALSE(press()) << "nothing is shown to hide";

    QImage translated = picture;
    translated.fill(Qt::red);
    view.setTranslationPhase(
        {"en",
         {{{0.1, 0.5, 0.5, 0.1}, "Hola", "Hello"}, {{0.1, 0.3, 0.5, 0.1}, "Adiós", "Goodbye"}},
         translated});
    const auto& overlay = *view.extras().translatedLayer;
    EXPECT_EQ(overlay.opacity(), 1);
    EXPECT_EQ(view.extras().translatePill->label()->text(), "Original");
    EXPECT_EQ(view.accessibleDescription(), "Hello\nGoodbye");

    EXPECT_TRUE(press());
    EXPECT_TRUE(press(true)) << "its repeats are taken too";
    EXPECT_EQ(overlay.opacity(), 0);
    EXPECT_EQ(view.accessibleDescription(), "");
    EXPECT_TRUE(view.extras().translation.is(TranslationPhase::Kind::shown));
    release();
    EXPECT_EQ(overlay.opacity(), 1);
    EXPECT_EQ(view.accessibleDescription(), "Hello\nGoodbye");
}
