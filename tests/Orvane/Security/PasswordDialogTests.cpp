#include "Orvane/Security/PasswordDialog.h"
#include "Orvane/WidgetApplication.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Answers the dialog the handler opens, once its modal loop runs.
void answerNextDialog(const QString& typed, bool accept) {
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<PasswordDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->field()->setText(typed);
        accept ? dialog->accept() : dialog->reject();
    });
}

} // namespace

TEST(PasswordDialog, ShowsTheReasonHidesThePasswordAndReturnsItOrNothing) {
    orvane::testing::ensureWidgetApplication();
    OwnerPrompt prompt{"unlock Orvane", "Password: ", false, {"Place your finger on the reader"}};
    PasswordDialog dialog(prompt);
    EXPECT_EQ(dialog.field()->echoMode(), QLineEdit::Password);
    QStringList texts;
    for (auto* label : dialog.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains("Orvane is trying to unlock Orvane.")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("Place your finger on the reader"));
    EXPECT_EQ(dialog.field()->placeholderText(), "Password");

    auto handler = PasswordDialog::handler();
    answerNextDialog("open sesame", true);
    EXPECT_EQ(handler(prompt), "open sesame");
    answerNextDialog("typed then cancelled", false);
    EXPECT_EQ(handler(prompt), std::nullopt);
}
