// The describe-a-look field over an editor document: words read by the phrase rules become one undo
// step on the look as it was at Return, words that ask for nothing leave a hint, blanks do nothing,
// and Ctrl+K brings the focus.
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorFixture.h"
#include "Orvane/Studio/DescribeLookField.h"
#include "Orvane/WidgetApplication.h"
#include "OrvaneCore/Brand/LookPrompt.h"
#include "OrvaneCore/Store/StoreFixture.h"
#include "Support/ServeUntil.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>

#include "Support/KeyPresses.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

struct FieldApplication {
    FieldApplication() { ensureWidgetApplication(); }
};

struct FieldWorld : FieldApplication {
    FieldWorld() {
        auto* column = new QVBoxLayout(&window);
        field = new DescribeLookField(document, nullptr);
        column->addWidget(field);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }
    // Types the words and presses Return; waits for the reading when one starts.
    void describe(const QString& words) {
        field->field()->setText(words);
        test::pressKey(*field->field(), Qt::Key_Return, Qt::NoModifier);
        if (field->isWorking()) EXPECT_TRUE(test::serveUntil([&] { return !field->isWorking(); }));
    }
    int undoSteps() {
        int steps = 0;
        for (; document.undoManager().canUndo(); ++steps) document.undoManager().undo();
        return steps;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    EditorDocument document{plainPicture({400, 300}), "/tmp/Describe.png", nullptr, clock};
    QWidget window;
    DescribeLookField* field = nullptr;
};

} // namespace

TEST(DescribeLookField, WordsMakeTheLookInOneStepAndWordsThatAskNothingLeaveTheHint) {
    FieldWorld world;
    DescribeLookField& field = *world.field;
    EXPECT_TRUE(field.hintLabel()->isHidden());
    EXPECT_EQ(field.field()->placeholderText(), "Describe a look…");

    field.field()->setFocus();
    world.describe("zzzz");
    EXPECT_TRUE(field.notUnderstood());
    EXPECT_TRUE(field.field()->hasFocus()) << "the words can be mended at once";
    EXPECT_TRUE(field.hintLabel()->isVisible());
    EXPECT_EQ(field.hintLabel()->text(), "Try words like “dark”, “square”, “soft shadow”, “browser”, “aurora”.");
    EXPECT_EQ(field.field()->text(), "zzzz") << "the words stay to be mended";
    EXPECT_FALSE(world.document.state().look);

    // Blanks and line breaks are no words: nothing starts and the hint stays as it was.
    for (const char* blank : {"", "   ", " \n\t "}) {
        world.describe(blank);
        EXPECT_FALSE(field.isWorking()) << "[" << blank << "]";
        EXPECT_TRUE(field.hintLabel()->isVisible());
    }
    EXPECT_FALSE(world.document.undoManager().canUndo());

    // Without a look the words apply to the default look, which the document then has.
    world.describe("  dark square\n");
    EXPECT_FALSE(field.notUnderstood());
    EXPECT_TRUE(field.hintLabel()->isHidden());
    EXPECT_TRUE(field.field()->text().isEmpty());
    ASSERT_TRUE(world.document.state().look);
    const BrandPreset& look = *world.document.state().look;
    EXPECT_EQ(look.aspect, BrandAspect::square);
    EXPECT_EQ(look.background.kind, BrandBackground::Kind::gradient);
    EXPECT_EQ(look.background.color, rgb(0x10, 0x14, 0x2B));
    EXPECT_EQ(look.background.endColor, rgb(0x2E, 0x2A, 0x5C));
    EXPECT_EQ(world.undoSteps(), 1);
    EXPECT_FALSE(world.document.state().look);
}

TEST(DescribeLookField, ALookChangedWhileTheWordsAreReadIsOverwrittenAndSlidersStartTheirOwnStep) {
    FieldWorld world;
    BrandPreset base = BrandPreset::named("Mine");
    base.padding = 4;
    world.document.applyLook(base);
    // A slider drag just before: the described look is still a step of its own.
    world.document.changeLook("padding", [](BrandPreset& l) { l.padding = 9; });
    const BrandPreset dragged = *world.document.state().look;

    world.field->field()->setText("square");
    world.field->submit();
    ASSERT_TRUE(world.field->isWorking());
    EXPECT_FALSE(world.field->field()->isEnabled()) << "no second Return while reading";
    world.document.changeLook("padding", [](BrandPreset& l) { l.padding = 20; }); // meanwhile, elsewhere
    ASSERT_TRUE(test::serveUntil([&] { return !world.field->isWorking(); }));
    const BrandPreset described = LookPrompt::edit("square", dragged).applied(dragged);
    EXPECT_EQ(*world.document.state().look, described) << "applied to the look as it was at Return";
    EXPECT_EQ(world.document.state().look->padding, 9);

    // A slider moved within a second after it starts a new step.
    world.document.changeLook("padding", [](BrandPreset& l) { l.padding = 15; });
    world.document.undoManager().undo();
    EXPECT_EQ(*world.document.state().look, described);
    // Under it the drag, which the change made meanwhile joined, then the look before the drag.
    world.document.undoManager().undo();
    EXPECT_EQ(world.document.state().look->padding, 20);
    world.document.undoManager().undo();
    EXPECT_EQ(*world.document.state().look, base.sanitized());
}

TEST(DescribeLookField, CtrlKPutsTheFocusInTheFieldAndItsOutlineStrengthens) {
    FieldWorld world;
    DescribeLookField& field = *world.field;
    // The focus elsewhere in the window, as on the canvas.
    auto* elsewhere = new QLineEdit(&world.window);
    world.window.layout()->addWidget(elsewhere);
    elsewhere->show();
    elsewhere->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(field.shortcutLabel()->text(), QKeySequence(Qt::CTRL | Qt::Key_K).toString(QKeySequence::NativeText));
    EXPECT_EQ(field.shortcutLabel()->text(), "Ctrl+K");
    EXPECT_FALSE(field.field()->hasFocus());
    EXPECT_DOUBLE_EQ(field.borderOpacity(), 0.1);
    // The window's Ctrl+K (the running application's case types it).
    QShortcut* focusKeys = nullptr;
    for (QShortcut* shortcut : field.findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::CTRL | Qt::Key_K)) focusKeys = shortcut;
    ASSERT_NE(focusKeys, nullptr);
    EXPECT_EQ(focusKeys->context(), Qt::WindowShortcut);
    emit focusKeys->activated();
    EXPECT_TRUE(field.field()->hasFocus());
    EXPECT_DOUBLE_EQ(field.borderOpacity(), 0.25);
}
