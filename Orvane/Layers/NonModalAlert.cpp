/*
 * Shows message boxes that leave the event loop free, each held by an object that deletes itself
 * once its box is finished. The open ones stand in one list shared by the whole process: show()
 * adds to it and finished() takes out of it. A pressed button ends the dialog, whose finished
 * signal leads to the cleanup here and then to that button's action. Buttons and actions lie in
 * two vectors matched by index.
 */
#include "Orvane/Layers/NonModalAlert.h"

#include "OrvaneSystem/Desktop/ScreenUtilities.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <stdexcept>

namespace orvane {

namespace {

std::vector<NonModalAlert*>& openAlerts() {
    static std::vector<NonModalAlert*> alerts;
    return alerts;
}

QMessageBox::Icon iconOf(NonModalAlert::Style style) {
    switch (style) {
    case NonModalAlert::Style::informational: return QMessageBox::Information;
    case NonModalAlert::Style::warning: return QMessageBox::Warning;
    case NonModalAlert::Style::critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The extra view goes between the texts and the buttons.
void addAccessory(QMessageBox& box, QWidget* accessory) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* buttons = box.findChild<QDialogButtonBox*>();
    const int index = grid && buttons ? grid->indexOf(buttons) : -1;
    if (index < 0) {
        box.layout()->addWidget(accessory);
        return;
    }
    // The place is read before the buttons leave the grid, since the index means nothing
    // afterwards. Buttons in row 3, say, give that row to the extra view and move to row 4.
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    grid->removeWidget(buttons);
    grid->addWidget(accessory, row, 0, 1, grid->columnCount());
    grid->addWidget(buttons, row + 1, column, rows, columns);
}

} // namespace

NonModalAlert::NonModalAlert(const std::string& message, const std::optional<std::string>& informative, Style style,
                             QWidget* accessory, std::vector<Button> buttons)
    : box_(new QMessageBox) {
    box_->setIcon(iconOf(style));
    box_->setWindowTitle(QStringLiteral("Orvane"));
    // Messages carry names other people chose (a shared strip's title, a person's name): never markup.
    box_->setTextFormat(Qt::PlainText);
    box_->setText(QString::fromStdString(message));
    box_->setInformativeText(QString::fromStdString(informative.value_or("")));
    box_->setWindowModality(Qt::NonModal);
    // Above ordinary windows, as a floating panel is.
    box_->setWindowFlag(Qt::WindowStaysOnTopHint);
    for (Button& button : buttons) {
        // With AcceptRole throughout, none of several buttons is a reject button that Escape could
        // pick. Both vectors grow together, so button i keeps action i.
        buttons_.push_back(box_->addButton(QString::fromStdString(button.title), QMessageBox::AcceptRole));
        actions_.push_back(std::move(button.action));
    }
    box_->setDefaultButton(qobject_cast<QPushButton*>(buttons_.front()));
    if (accessory) addAccessory(*box_, accessory);
    connect(box_, &QDialog::finished, this, &NonModalAlert::finished);
}

NonModalAlert::~NonModalAlert() { box_->deleteLater(); }

void NonModalAlert::show(const std::string& message, const std::optional<std::string>& informative, Style style,
                         QWidget* accessory, std::vector<Button> buttons) {
    if (buttons.empty()) throw std::invalid_argument("An alert needs at least one button to be closed with");
    auto* alert = new NonModalAlert(message, informative, style, accessory, std::move(buttons));
    openAlerts().push_back(alert);
    QMessageBox& box = *alert->box_;
    // Sized before the move, as half the box's size is taken off the screen's centre to find its
    // top left corner.
    box.adjustSize();
    if (const QScreen* screen = ScreenUtilities::underMouse())
        box.move(screen->availableGeometry().center() - box.rect().center());
    box.show();
    box.raise();
    box.activateWindow();
}

void NonModalAlert::showMessage(const std::string& message) {
    //: The button of an alert.
    const QString ok = QCoreApplication::translate("NonModalAlert", "OK");
    show(message, std::nullopt, Style::warning, nullptr, {{ok.toStdString(), [] {}}});
}

const std::vector<NonModalAlert*>& NonModalAlert::open() { return openAlerts(); }

// The click reaches finished() before it returns, so the alert has left the open list by then. An
// index out of range, a negative one included, throws std::out_of_range.
void NonModalAlert::press(int index) { buttons_.at(std::size_t(index))->click(); }

void NonModalAlert::finished() {
    // A lone button also answers Escape and the window's close box; with several, only they close it.
    const auto pressed = std::find(buttons_.begin(), buttons_.end(), box_->clickedButton());
    std::function<void()> action;
    if (pressed != buttons_.end()) action = actions_[std::size_t(pressed - buttons_.begin())];
    box_->hide();
    // Off the list before the action runs, so open() no longer shows it this alert. Deletion waits
    // for the event loop because the box is still emitting the signal that led here.
    std::erase(openAlerts(), this);
    deleteLater();
    // Last: the action may show another alert.
    if (action) action();
}

} // namespace orvane
