/*
 * Shows the stored language in a picker and keeps the note, the restart button and the selection
 * in step with it. A pick goes through choose(), which stores it in the settings, then refreshes
 * the row, then asks about restarting if the choice is pending. The row decides nothing about
 * pending or shipped languages itself: it asks the callbacks it was given.
 */
#include "Orvane/Settings/Rows/LanguageRow.h"

#include "Orvane/Settings/Window/SettingsStyle.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace orvane {

// `isPending` must be callable, as it is called unguarded, already from the refresh() below.
// `ships` and `relaunch` may be empty: the language then counts as translated, and the restart
// buttons do nothing. `defaults` is held by reference and must outlive the row.
LanguageRow::LanguageRow(QSettings& defaults, std::function<bool(AppLanguage)> isPending,
                         std::function<bool(AppLanguage)> ships, std::function<void()> relaunch, QWidget* parent)
    : QWidget(parent), defaults_(defaults), isPending_(std::move(isPending)), ships_(std::move(ships)),
      relaunch_(std::move(relaunch)),
      language_(AppLanguages::stored(defaults)), picker_(new QComboBox(this)), note_(new QLabel(this)),
      restart_(new QPushButton(tr("Restart Now"), this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // The settings page's own colours, as every row's: the palette's are a light page's.
    texts->addWidget(SettingsStyle::label(tr("Language"), SettingsStyle::font(13), SettingsStyle::primaryText(), this));
    note_->setFont(SettingsStyle::font(11));
    note_->setWordWrap(true);
    QPalette secondary = note_->palette();
    secondary.setColor(QPalette::WindowText, SettingsStyle::secondaryText());
    note_->setPalette(secondary);
    texts->addWidget(note_);
    row->addLayout(texts, 1);
    row->addWidget(restart_, 0, Qt::AlignVCenter);
    row->addWidget(picker_, 0, Qt::AlignVCenter);

    for (AppLanguage language : AppLanguages::allCases())
        picker_->addItem(AppLanguages::pickerLabel(language), static_cast<int>(language));
    picker_->setCurrentIndex(picker_->findData(static_cast<int>(language_)));
    picker_->setAccessibleName(tr("Language"));
    // activated comes only from the user's picks, so the setCurrentIndex calls here and in
    // refresh() never run choose() again.
    connect(picker_, &QComboBox::activated, this,
            [this](int index) { choose(static_cast<AppLanguage>(picker_->itemData(index).toInt())); });
    connect(restart_, &QPushButton::clicked, this, [this] {
        if (relaunch_) relaunch_();
    });
    refresh();
}

void LanguageRow::refresh() {
    const bool pending = isPending();
    const bool ships = !ships_ || ships_(language_);
    QStringList note;
    if (!ships) note << tr("Not translated yet: Orvane shows its texts in English.");
    if (pending) note << tr("Orvane switches when it opens again.");
    note_->setText(note.join(QLatin1Char(' ')));
    note_->setVisible(!note.isEmpty());
    restart_->setVisible(pending);
    // choose() can also be called from code, which leaves the picker on the old entry until this
    // moves it.
    const int index = picker_->findData(static_cast<int>(language_));
    if (picker_->currentIndex() != index) picker_->setCurrentIndex(index);
}

void LanguageRow::choose(AppLanguage language) {
    // Set before refresh() and isPending(), since both judge language_ and would otherwise answer
    // for the previous choice.
    language_ = language;
    AppLanguages::apply(defaults_, language);
    refresh();
    if (!isPending()) return;
    auto* alert = new QMessageBox(QMessageBox::NoIcon, QString(), tr("Restart Orvane to switch the language?"),
                                  QMessageBox::NoButton, this);
    alert->setInformativeText(tr("Orvane quits and opens again in a moment. Your strip and pins stay."));
    alert->setWindowTitle(QStringLiteral("Orvane"));
    QPushButton* now = alert->addButton(tr("Restart Now"), QMessageBox::AcceptRole);
    alert->addButton(tr("Later"), QMessageBox::RejectRole);
    alert->setDefaultButton(now);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::ApplicationModal);
    connect(alert, &QMessageBox::buttonClicked, this, [this, now](QAbstractButton* button) {
        if (button == now && relaunch_) relaunch_();
    });
    // Returns at once, so the answer arrives later through buttonClicked; "Later" leaves the
    // stored choice and the row's own restart button in place.
    alert->open();
}

} // namespace orvane
