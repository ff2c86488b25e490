#include "Orvane/Security/PasswordDialog.h"

#include "Orvane/Symbols/Symbols.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

namespace {

// Wide enough for the headline of either reason on one or two lines; the height follows the text.
constexpr int textWidth = 340;
constexpr int iconPoints = 48;

QLabel* wrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFixedWidth(textWidth);
    return label;
}

} // namespace

PasswordDialog::PasswordDialog(const OwnerPrompt& prompt, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Orvane");
    setModal(true);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(18);
    // The dialog is as large as what it says, and no larger or smaller: the window manager gets
    // one fixed size that holds every line.
    row->setSizeConstraint(QLayout::SetFixedSize);

    auto* icon = new QLabel(this);
    icon->setPixmap(Symbols::themeIcon("dialog-password").pixmap(iconPoints, iconPoints));
    row->addWidget(icon, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    row->addLayout(column);
    //: The owner dialog's headline; %1 is what waits for the owner ("unlock Orvane", "show private captures")
    auto* headline = wrappedLabel(tr("Authentication is needed to %1").arg(QString::fromStdString(prompt.reason)), this);
    QFont bold = headline->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    headline->setFont(bold);
    column->addWidget(headline);
    for (const auto& note : prompt.notes) column->addWidget(wrappedLabel(QString::fromStdString(note), this));

    // The authentication system's own question ("Password: "), as it asks it.
    QString message = QString::fromStdString(prompt.message).trimmed();
    if (message.isEmpty()) message = tr("Password:");
    auto* answer = new QHBoxLayout;
    auto* question = new QLabel(message, this);
    field_ = new QLineEdit(this);
    field_->setEchoMode(prompt.echo ? QLineEdit::Normal : QLineEdit::Password);
    question->setBuddy(field_);
    answer->addWidget(question);
    answer->addWidget(field_, 1);
    column->addLayout(answer);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* authenticate = buttons->addButton(tr("Authenticate"), QDialogButtonBox::AcceptRole);
    authenticate->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addSpacing(4);
    column->addWidget(buttons);
    field_->setFocus();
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
