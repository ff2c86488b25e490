/*
 * Builds one dialog layout and runs it modally in two ways, to collect a line of text or to get a
 * yes or no. make assembles the widgets and hands over an unparented dialog; askText and confirm
 * own it, run it and read the result before it is destroyed. The text field is found again by its
 * object name alone.
 */
#include "Orvane/App/TextAlert.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace orvane::TextAlert {

QDialog* make(const std::string& message, const std::string& informative, const std::optional<std::string>& text,
              const std::string& button) {
    auto* dialog = new QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    dialog->setWindowTitle(QString::fromStdString(message));
    auto* column = new QVBoxLayout(dialog);
    auto* heading = new QLabel(QString::fromStdString(message), dialog);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    column->addWidget(heading);
    if (!informative.empty()) {
        auto* explanation = new QLabel(QString::fromStdString(informative), dialog);
        explanation->setWordWrap(true);
        column->addWidget(explanation);
    }
    QLineEdit* field = nullptr;
    // An empty string still makes a field, an empty one; only nullopt leaves it out.
    if (text) {
        field = new QLineEdit(QString::fromStdString(*text), dialog);
        field->setObjectName("AlertField");
        field->setFixedSize(240, 24);
        column->addWidget(field);
    }
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* take = buttons->addButton(QString::fromStdString(button), QDialogButtonBox::AcceptRole);
    // As the default button it also answers Return typed in the field.
    take->setDefault(true);
    buttons->addButton(QDialog::tr("Cancel"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    if (field) field->setFocus();
    return dialog;
}

std::optional<std::string> askText(const std::string& message, const std::string& informative, const std::string& text,
                                   const std::string& button) {
    // The dialog has no parent, so this pointer is what deletes it on each way out.
    std::unique_ptr<QDialog> dialog(make(message, informative, text, button));
    dialog->activateWindow();
    if (dialog->exec() != QDialog::Accepted) return std::nullopt;
    // The name must match the one set in make. The field exists here because a plain string was
    // passed, and its text is copied out before the dialog goes.
    return dialog->findChild<QLineEdit*>("AlertField")->text().toStdString();
}

bool confirm(const std::string& message, const std::string& informative, const std::string& button) {
    std::unique_ptr<QDialog> dialog(make(message, informative, std::nullopt, button));
    dialog->activateWindow();
    return dialog->exec() == QDialog::Accepted;
}

} // namespace orvane::TextAlert
