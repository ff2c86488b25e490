/*
 * Builds a settings section with a single row and keeps that row's subtitle in step with the
 * settings. Construction, the three change signals and each showing lead to refresh(), which reads
 * the current state afresh and passes it to the static subtitle() for the wording.
 */
#include "Orvane/Ask/AskSettingsSection.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "OrvaneSystem/Assistant/OpenAICompatibleLanguageModel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orvane {

AskSettingsSection::AskSettingsSection(Context context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)),
      row_(new SettingsRow(tr("End a search with “?” and press Return"), QString(), false, nullptr)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The loop below deduces one type from its list, so a signal added there must have the same
    // signature as the others.
    column->addWidget(new SettingsSection(tr("Ask your captures"), {row_}, this));
    // The model's fields stand on the same page: an edit there changes what this says at once.
    for (auto changed : {&AppSettings::textRecognitionEnabledChanged, &AppSettings::languageModelAddressChanged,
                         &AppSettings::languageModelNameChanged})
        connect(context_.settings, changed, this, &AskSettingsSection::refresh);
    refresh();
}

QString AskSettingsSection::subtitle(bool textRecognition, bool modelAvailable,
                                     const std::optional<std::string>& remoteHost) {
    // The order of the checks matters. Recognition off wins even with a model available, and the
    // remote case must come before the local one, whose text promises that nothing leaves this
    // computer.
    if (!textRecognition) return tr("Turn on text recognition first: answers come from the text in your images.");
    if (modelAvailable && remoteHost)
        return tr("The language model at %1 answers from up to six images, which are shown. Your question and the "
                  "text of those images are sent there.")
            .arg(QString::fromStdString(*remoteHost));
    if (modelAvailable)
        return tr("The language model on this computer answers from up to six images and shows them. Nothing leaves this computer.");
    return tr("Shows the images most likely to hold the answer, with the matching line. With a language model set up, "
              "it also answers in a sentence.");
}

// No signal connected here reports a change in the model's availability, so it is asked again on
// showing.
void AskSettingsSection::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

void AskSettingsSection::refresh() {
    const bool recognition = context_.settings->textRecognitionEnabled();
    // Only asked when text recognition is on: without it the model cannot change the answer.
    const bool model = recognition && context_.modelAvailable && context_.modelAvailable();
    if (QLabel* label = row_->subtitleLabel()) {
        // The host is worked out even when no model is available; subtitle() then ignores it.
        label->setText(subtitle(recognition, model, remoteModelHost(context_.settings->languageModelAddress())));
        label->setVisible(true);
    }
}

} // namespace orvane
