#pragma once
#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvane {

// The window in which the owner hands out a strip: it says who can read what is shared, shows
// the invitation link, and offers to copy it (Return) or to send it by e-mail. Choosing either is
// what makes the share; the window itself changes nothing, and Escape closes it. Not modal. Main
// thread only.
class StripShareWindow final : public QDialog {
    Q_OBJECT

public:
    // No e-mail button when `offersMail` is false (no mail client on this desktop).
    StripShareWindow(const QString& stripTitle, const QString& link, bool offersMail);

    std::function<void()> onCopy = [] {};
    std::function<void()> onMail = [] {};

    // While the share is being made the buttons wait.
    void setBusy(bool busy);
    // Why the share could not be made; the window stays for another try.
    void showFailure(const QString& description);

    QString link() const;
    QString message() const;
    QString failure() const;
    // What the e-mail does with the link; empty without the e-mail button.
    QString mailNote() const;
    QPushButton* copyButton() const { return copy_; }
    QPushButton* mailButton() const { return mail_; }

signals:
    // Once, whichever way the window went.
    void closed();

private:
    QLabel* message_;
    QLineEdit* link_;
    QLabel* failure_;
    QLabel* mailNote_ = nullptr;
    QPushButton* copy_;
    QPushButton* mail_ = nullptr;
    QPushButton* cancel_;
};

} // namespace orvane
