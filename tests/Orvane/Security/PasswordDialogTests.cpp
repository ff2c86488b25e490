/*
 * Checks the password dialog on its own and through the handler that runs it modally. The first
 * test reads the labels, buttons and echo mode of a dialog built directly, then lets the handler
 * open its own, which a timer set beforehand answers. The second shows the dialog for a short and
 * a long prompt and measures whether its fixed size holds what is in it.
 */
#include "Orvane/Security/PasswordDialog.h"
#include "Orvane/WidgetApplication.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Answers the dialog the handler opens, once its modal loop runs.
void answerNextDialog(const QString& typed, bool accept) {
    // Must be called before the handler, which blocks until its dialog closes: the zero timer
    // fires only once that modal loop runs. Text and choice are captured by value, since this
    // function has returned by then.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<PasswordDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->field()->setText(typed);
        accept ? dialog->accept() : dialog->reject();
    });
}

} // namespace

TEST(PasswordDialog, AsksAsTheDesktopsAuthenticationDialogsDoHidesThePasswordAndReturnsItOrNothing) {
    orvane::testing::ensureWidgetApplication();
    OwnerPrompt prompt{"unlock Orvane", "Password: ", false, {"Place your finger on the reader"}};
    PasswordDialog dialog(prompt);
    EXPECT_EQ(dialog.field()->echoMode(), QLineEdit::Password);
    QStringList texts;
    for (auto* label : dialog.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains("Authentication is needed to unlock Orvane")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("Place your finger on the reader"));
    EXPECT_TRUE(texts.contains("Password:")) << "the system's question, beside the field";
    QStringList buttons;
    // The ampersand marks a button's shortcut letter and is no part of the wording. The texts are
    // then sorted, because the order of the buttons is not what is checked.
    for (auto* button : dialog.findChildren<QPushButton*>()) buttons << button->text().remove('&');
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Authenticate", "Cancel"}));

    auto handler = PasswordDialog::handler();
    answerNextDialog("open sesame", true);
    EXPECT_EQ(handler(prompt), "open sesame");
    // Text typed before cancelling must not come back: the result is no value at all, not the text
    // and not an empty string.
    answerNextDialog("typed then cancelled", false);
    EXPECT_EQ(handler(prompt), std::nullopt);
}

// The window manager is given one size, the one that holds every line: a frame it sizes itself
// would cut the dialog's lower edge.
TEST(PasswordDialog, TakesTheSizeOfWhatItSaysForEitherReasonAndAnyNotes) {
    orvane::testing::ensureWidgetApplication();
    const std::vector<std::string> longNotes = {
        "Place your finger on the reader, or type the password of the account this session belongs to",
        "The reader did not recognise the finger"};
    for (const OwnerPrompt& prompt : {OwnerPrompt{"unlock Orvane", "Password: ", false, {}},
                                      OwnerPrompt{"show private captures", "", false, longNotes}}) {
        PasswordDialog dialog(prompt);
        dialog.show();
        QCoreApplication::processEvents();
        // Equal limits leave the window manager no other size to choose.
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << prompt.reason;
        EXPECT_EQ(dialog.size(), dialog.maximumSize()) << prompt.reason;
        for (const QWidget* child : dialog.findChildren<QWidget*>()) {
            if (!child->isVisible()) continue;
            // Mapped into the dialog's coordinates, because a nested child's own position is
            // relative to its parent.
            const QRect place(child->mapTo(&dialog, QPoint(0, 0)), child->size());
            EXPECT_TRUE(dialog.rect().contains(place)) << prompt.reason << ": " << child->metaObject()->className();
            // A label that wraps can lie inside the dialog and still lose its last line, so its
            // height is also held against what its text needs at this width.
            if (const auto* label = qobject_cast<const QLabel*>(child); label && label->wordWrap())
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        }
    }
}
