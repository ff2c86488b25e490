#include "Orvane/Security/PasswordDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

PasswordDialog::PasswordDialog(const OwnerPrompt& prompt, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Orvane");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* headline = new QLabel(tr("Orvane is trying to %1.").arg(QString::fromStdString(prompt.reason)), this);
    headline->setWordWrap(true);
    QFont bold = headline->font();
    bold.setBold(true);
    headline->setFont(bold);
    layout->addWidget(headline);
    for (const auto& note : prompt.notes) {
        auto* label = new QLabel(QString::fromStdString(note), this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    QString message = QString::fromStdString(prompt.message).trimmed();
    if (message.endsWith(':')) message.chop(1);
    field_ = new QLineEdit(this);
    field_->setEchoMode(prompt.echo ? QLineEdit::Normal : QLineEdit::Password);
    field_->setPlaceholderText(message.isEmpty() ? tr("Password") : message);
    layout->addWidget(field_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

PasswordDialog::~PasswordDialog() { field_->clear(); }

std::string PasswordDialog::takeAnswer() {
    std::string answer = field_->text().toStdString();
    field_->clear();
    return answer;
}

OwnerPromptHandler PasswordDialog::handler(QWidget* parent) {
    QPointer<QWidget> owner(parent);
    return [owner](const OwnerPrompt& prompt) -> std::optional<std::string> {
        PasswordDialog dialog(prompt, owner.data());
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.takeAnswer();
    };
}

} // namespace orvane
