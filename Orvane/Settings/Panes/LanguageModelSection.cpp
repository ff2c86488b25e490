/*
 * Lets the user enter a model server's address and model name and ask whether that server answers.
 * Edited fields are trimmed and stored in the settings, whose change signals write the stored
 * values back into the fields and reset the verdict. A check stores the fields first, then hands
 * the hub a callback that turns the answer into a sentence. The counter checks_ ties an answer to
 * its request: a new check and a settings change both raise it, so a late answer finds another
 * number and is dropped.
 */
#include "Orvane/Settings/Panes/LanguageModelSection.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/SettingsHub.h"
#include "OrvaneSystem/Assistant/LanguageModelServerCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

namespace {

// The names a server lists, a few of them: a server may serve dozens.
QString someNames(const std::vector<std::string>& names) {
    // Five names or fewer are shown whole; of seven, the first five are followed by “…”, as in “a,
    // b, c, d, e, …”.
    constexpr std::size_t shown = 5;
    QStringList out;
    for (std::size_t i = 0; i < names.size() && i < shown; ++i) out << QString::fromStdString(names[i]);
    if (names.size() > shown) out << QStringLiteral("…");
    return out.join(QStringLiteral(", "));
}

QLineEdit* field(const QString& placeholder, const QString& name) {
    auto* edit = new QLineEdit;
    edit->setFixedWidth(220);
    edit->setPlaceholderText(placeholder);
    edit->setAccessibleName(name);
    return edit;
}

} // namespace

LanguageModelSection::LanguageModelSection(SettingsHub& controller, QWidget* parent)
    : QWidget(parent), controller_(controller),
      address_(field(QStringLiteral("http://127.0.0.1:8080"), tr("Server address"))),
      model_(field(tr("Model name"), tr("Model"))), check_(new QPushButton(tr("Check"))) {
    auto* checkRow = new SettingsRow(tr("Does the server answer?"), tr("Not checked yet."), false, check_);
    // The row's subtitle label doubles as the verdict, so later texts replace “Not checked yet.”
    // in place.
    verdict_ = checkRow->subtitleLabel();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SettingsSection(
        tr("Language model"),
        {new SettingsRow(tr("Server address"),
                         tr("An OpenAI-compatible server, such as llama.cpp or Ollama."),
                         true, address_),
         new SettingsRow(tr("Model"), tr("The name the server knows the model by."), true, model_), checkRow},
        this));
    showStored();
    connect(address_, &QLineEdit::editingFinished, this, &LanguageModelSection::storeFields);
    connect(model_, &QLineEdit::editingFinished, this, &LanguageModelSection::storeFields);
    connect(check_, &QPushButton::clicked, this, &LanguageModelSection::startCheck);
    AppSettings& settings = controller.settings();
    for (auto changed : {&AppSettings::languageModelAddressChanged, &AppSettings::languageModelNameChanged})
        connect(&settings, changed, this, [this] {
            showStored();
            forgetCheck();
        });
}

// Turns an outcome into the sentence shown in the check row. hasAddress matters for notAllowed
// alone, where it tells an address that is not accepted from an empty one.
QString LanguageModelSection::verdict(const LanguageModelServerCheck& check, const std::string& model, bool hasAddress) {
    using Outcome = LanguageModelServerCheck::Outcome;
    const QString named = QString::fromStdString(model);
    switch (check.outcome) {
    case Outcome::notAllowed:
        return hasAddress ? tr("Orvane takes an https address, or an http one on this computer.")
                          : tr("No address: answers come from the text in your images alone.");
    case Outcome::noServer: return tr("Nothing answers at this address.");
    case Outcome::noAnswer: return tr("The server could not be reached in time.");
    case Outcome::error: return tr("The server answered with error %1.").arg(check.status);
    case Outcome::notCompatible: return tr("Something answers there, but not as an OpenAI-compatible server.");
    // With model “a” and a server that lists b and c, the text ends in “does not serve “a”. It
    // serves b, c.” Both texts go into one arg call, so a “%2” inside a model name is not filled
    // in.
    case Outcome::modelMissing:
        return check.models.empty() ? tr("The server answers but serves no model named “%1”.").arg(named)
                                    : tr("The server answers but does not serve “%1”. It serves %2.")
                                          .arg(named, someNames(check.models));
    case Outcome::ready:
        // Without a model name there is nothing to confirm, so the names the server lists are
        // shown instead.
        if (!model.empty()) return tr("The server answers and serves “%1”.").arg(named);
        return check.models.empty() ? tr("The server answers.")
                                    : tr("The server answers. It serves %1.").arg(someNames(check.models));
    }
    return {};
}

void LanguageModelSection::storeFields() {
    // Both read first: storing one shows the stored values in both fields.
    const std::string address = address_->text().trimmed().toStdString();
    const std::string model = model_->text().trimmed().toStdString();
    AppSettings& settings = controller_.settings();
    settings.setLanguageModelAddress(address);
    settings.setLanguageModelName(model);
}

void LanguageModelSection::showStored() {
    const AppSettings& settings = controller_.settings();
    const QString address = QString::fromStdString(settings.languageModelAddress());
    const QString model = QString::fromStdString(settings.languageModelName());
    // Compared trimmed, so a field that already means the stored value is left alone: setText
    // would move the cursor to the end and clear the undo history.
    if (address_->text().trimmed() != address) address_->setText(address);
    if (model_->text().trimmed() != model) model_->setText(model);
}

void LanguageModelSection::forgetCheck() {
    // Raising the count makes a running check stale. Its callback then returns before it enables
    // the button, so that has to happen here.
    ++checks_;
    check_->setEnabled(true);
    verdict_->setText(tr("Not checked yet."));
}

void LanguageModelSection::startCheck() {
    // Comes before the count is taken: storing a changed value runs forgetCheck, which raises
    // checks_, and a number taken earlier would make this check drop its own answer.
    storeFields();
    const int asked = ++checks_;
    // A disabled button that had the keyboard hands it to the pane's first control, and the pane
    // scrolls up to that one, away from the answer: the section holds it while the check runs.
    if (check_->hasFocus()) setFocus(Qt::OtherFocusReason);
    check_->setEnabled(false);
    verdict_->setText(tr("Checking…"));
    const std::string model = controller_.settings().languageModelName();
    const bool hasAddress = !controller_.settings().languageModelAddress().empty();
    // The answer may come after the section is gone; the pointer is then null and the callback
    // does nothing.
    QPointer<LanguageModelSection> self(this);
    controller_.checkLanguageModel([self, asked, model, hasAddress](std::optional<LanguageModelServerCheck> found) {
        // If this check took number 3 and an edit has since made the count 4, the answer is for
        // old values and changes nothing.
        if (!self || asked != self->checks_) return;
        self->check_->setEnabled(true);
        // The button is enabled first because a disabled one cannot take the focus. It gets the
        // focus back only while the section still holds it, not if the user has moved on.
        if (self->hasFocus()) self->check_->setFocus(Qt::OtherFocusReason);
        self->verdict_->setText(found ? verdict(*found, model, hasAddress) : tr("This build cannot check the server."));
    });
}

} // namespace orvane
