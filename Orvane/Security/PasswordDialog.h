#pragma once
#include "OrvaneSystem/Security/OwnerAuthenticator.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace orvane {

// The dialog in which the owner answers the authentication system, worded as the desktop's own
// authentication dialogs are: "Authentication is needed to …", the system's notes, its question
// beside a field that hides what is typed unless the system asks for a visible answer, and
// Cancel and Authenticate. It takes the size of what it says.
class PasswordDialog : public QDialog {
    Q_OBJECT

public:
    explicit PasswordDialog(const OwnerPrompt& prompt, QWidget* parent = nullptr);
    ~PasswordDialog() override;

    QLineEdit* field() const { return field_; }
    // The typed answer; the field is emptied so the text does not linger in the widget.
    std::string takeAnswer();

    // A prompt handler that shows this dialog modally for each question; none when cancelled.
    static OwnerPromptHandler handler(QWidget* parent = nullptr);

private:
    QLineEdit* field_;
};

} // namespace orvane
