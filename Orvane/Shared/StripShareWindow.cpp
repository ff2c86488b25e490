#include "Orvane/Shared/StripShareWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

StripShareWindow::StripShareWindow(const QString& stripTitle, const QString& link, bool offersMail)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    setModal(false);
    // However it ends (a button, Escape, the close box), it says so once and goes.
    connect(this, &QDialog::finished, this, [this] {
        emit closed();
        deleteLater();
    });
    //: Title of the window that shares a strip; %1 is the strip's name
    setWindowTitle(tr("Share “%1”").arg(stripTitle));
    auto* layout = new QVBoxLayout(this);
    message_ = new QLabel(tr("People who open this invitation in Orvane join the strip and see what is hung on it. "
                             "The cloud folder holds the strip sealed: only those who have the link can read it, "
                             "so send it only to the people you invite."),
                          this);
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setMinimumWidth(420);
    layout->addWidget(message_);
    link_ = new QLineEdit(link, this);
    link_->setReadOnly(true);
    link_->setCursorPosition(0);
    layout->addWidget(link_);
    failure_ = new QLabel(this);
    failure_->setTextFormat(Qt::PlainText);
    failure_->setWordWrap(true);
    failure_->setStyleSheet(QStringLiteral("color: #c0392b"));
    failure_->hide();
    layout->addWidget(failure_);
    if (offersMail) {
        // The link carries the strip's key: on a mail program's command line every account of this
        // computer could read it, so the mail goes without it and the person pastes it in.
        mailNote_ = new QLabel(tr("E-mail Invitation… copies the link and opens a new mail without it: paste the link "
                                  "into the mail. The link is never handed to the mail program, whose command line "
                                  "other accounts on this computer can read."),
                               this);
        mailNote_->setTextFormat(Qt::PlainText);
        mailNote_->setWordWrap(true);
        layout->addWidget(mailNote_);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel_);
    if (offersMail) {
        mail_ = new QPushButton(tr("E-mail Invitation…"), this);
        mail_->setAutoDefault(false);
        connect(mail_, &QPushButton::clicked, this, [this] { onMail(); });
        buttons->addWidget(mail_);
    }
    copy_ = new QPushButton(tr("Copy Invitation Link"), this);
    copy_->setDefault(true);
    copy_->setAutoDefault(true);
    connect(copy_, &QPushButton::clicked, this, [this] { onCopy(); });
    buttons->addWidget(copy_);
    layout->addLayout(buttons);
    // Sized to its wrapped texts, the failure's too once it shows: a window manager that keeps the
    // first size it was given would otherwise cut the buttons off.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void StripShareWindow::setBusy(bool busy) {
    copy_->setEnabled(!busy);
    if (mail_) mail_->setEnabled(!busy);
}

void StripShareWindow::showFailure(const QString& description) {
    //: Shown in the share window when the share could not be made; %1 says why
    failure_->setText(tr("The strip could not be shared: %1").arg(description));
    failure_->show();
}

QString StripShareWindow::link() const { return link_->text(); }
QString StripShareWindow::message() const { return message_->text(); }
QString StripShareWindow::mailNote() const { return mailNote_ ? mailNote_->text() : QString(); }
QString StripShareWindow::failure() const { return !failure_->isHidden() ? failure_->text() : QString(); }

} // namespace orvane
