/*
 * Fills a combo box with translation languages and keeps it in step with the stored setting both
 * ways: a pick is written to the settings, and a changed setting rebuilds the list. Each show
 * event starts a background fetch, whose sorted result is posted to the application's thread,
 * stored in languages_ and put into the picker. A rebuild reads only that list and the setting, so
 * it also works before the first fetch has ended.
 */
#include "Orvane/Translate/TranslateSettingsSection.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "Orvane/Translate/TranslationLanguageName.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>

namespace orvane {

TranslateSettingsSection::TranslateSettingsSection(AppSettings& settings, TranslateFeature::Fetch fetch, QWidget* parent)
    : QWidget(parent), settings_(settings), fetch_(std::move(fetch)) {
    picker_ = new QComboBox;
    picker_->setObjectName("TranslationTarget");
    picker_->setAccessibleName(tr("Translate images into"));
    fillPicker();
    // activated is sent only for a pick by the user, so the rebuilds in fillPicker never write to
    // the setting.
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        settings_.setTranslationTarget(picker_->itemData(index).toString().toStdString());
    });
    connect(&settings_, &AppSettings::translationTargetChanged, this, &TranslateSettingsSection::fillPicker);
    auto* row = new SettingsRow(tr("Translate images into"),
                                tr("T on the strip, or Translate on a floating lantern. Automatic uses Orvane’s "
                                   "language, and English for text already in it. Apertium translates on this computer."),
                                false, picker_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SettingsSection(tr("Translation"), {row}, this));
}

void TranslateSettingsSection::fillPicker() {
    const QString stored = QString::fromStdString(settings_.translationTarget());
    const QSignalBlocker quiet(picker_);
    picker_->clear();
    picker_->addItem(tr("Automatic"), QString());
    if (!stored.isEmpty() && !languages_.contains(stored)) picker_->addItem(translationLanguageName(stored), stored);
    for (const QString& code : languages_) picker_->addItem(translationLanguageName(code), code);
    // findData gives -1 when no entry carries the stored value; the max turns that into 0, the
    // Automatic entry.
    picker_->setCurrentIndex(std::max(0, picker_->findData(stored)));
}

void TranslateSettingsSection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // If the section is shown twice quickly, the fetches are numbered 1 and 2, and the result
    // carrying 1 is dropped whenever it arrives after the second show.
    const int fetching = ++fetching_;
    QPointer<TranslateSettingsSection> self(this);
    runInBackground([self, fetching, fetch = fetch_] {
        QStringList sorted = TranslateFeature::sortedLanguages(fetch);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, fetching, sorted = std::move(sorted)] {
                if (!self || fetching != self->fetching_) return;
                self->languages_ = sorted;
                self->fillPicker();
                emit self->languagesLoaded();
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
