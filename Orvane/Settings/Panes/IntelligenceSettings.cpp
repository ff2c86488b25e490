/*
 * Builds the settings page for text recognition, hiding of sensitive content, image presets and
 * the shortcut run on captures, with two sections made by their own classes. Switches and chips
 * read and write the settings through pairs of closures, while the two pickers are filled once and
 * marked from the stored values afterwards. A change of either stored choice, from here or
 * elsewhere, marks both pickers again. The shortcut name is the exception: it goes straight into
 * the underlying store, and the file writer is told of it separately.
 */
#include "Orvane/Settings/Panes/IntelligenceSettings.h"
#include "Orvane/Settings/SettingsFileWriter.h"

#include "Orvane/Automation/CaptureShortcut.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Panes/FlowLayout.h"
#include "Orvane/Settings/Panes/LanguageModelSection.h"
#include "Orvane/Settings/Panes/MacExtrasSection.h"
#include "Orvane/Settings/Panes/SensitiveChip.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Settings/SettingsHub.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "OrvaneCore/Analysis/SensitiveKind.h"
#include "OrvaneCore/Editor/BeautifyPreset.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

namespace {

// The view's length is passed along, because a string_view need not end in a zero.
QString rawText(std::string_view raw) { return QString::fromUtf8(raw.data(), qsizetype(raw.size())); }

// A free function has no tr of its own, so it borrows the class's, which keeps these texts in the
// same translation context as the rest of the page. A value outside the listed cases gives an
// empty label.
QString kindLabel(SensitiveKind kind) {
    switch (kind) {
    case SensitiveKind::email: return IntelligenceSettings::tr("E-mail addresses");
    case SensitiveKind::cardNumber: return IntelligenceSettings::tr("Card numbers");
    case SensitiveKind::phone: return IntelligenceSettings::tr("Phone numbers");
    case SensitiveKind::token: return IntelligenceSettings::tr("API keys and tokens (sk-…, ghp_…)");
    case SensitiveKind::secret: return IntelligenceSettings::tr("Passwords and private keys");
    case SensitiveKind::face: return IntelligenceSettings::tr("Faces");
    }
    return {};
}

QString presetTitle(BeautifyPreset preset) {
    switch (preset) {
    case BeautifyPreset::gradient: return IntelligenceSettings::tr("Gradient background");
    case BeautifyPreset::solid: return IntelligenceSettings::tr("Plain background");
    case BeautifyPreset::window: return IntelligenceSettings::tr("Window");
    case BeautifyPreset::rounded: return IntelligenceSettings::tr("Rounded with shadow");
    }
    return {};
}

// A stored value none of the items carries marks no item.
void markStored(QComboBox& picker, const std::string& value) {
    // findData returns -1 for a value it does not find, and a combo box set to index -1 shows no
    // selection. The first item is therefore never shown as chosen when it is not what is stored.
    picker.setCurrentIndex(picker.findData(QString::fromStdString(value)));
}

QWidget* halfDivider() {
    auto* holder = new QWidget;
    auto* inset = new QHBoxLayout(holder);
    inset->setContentsMargins(12, 0, 0, 0);
    auto* line = new QWidget(holder);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QColor colour = SettingsStyle::divider();
    // Half of the usual divider's opacity: an alpha of 0.2 becomes 0.1, whatever the theme's
    // colour is.
    colour.setAlphaF(colour.alphaF() * 0.5f);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    inset->addWidget(line);
    return holder;
}

} // namespace

std::vector<std::string> IntelligenceSettings::withKind(std::vector<std::string> kinds, const std::string& kind,
                                                        bool on) {
    // Removing first keeps a kind from being listed twice. From email and phone, switching email
    // on gives phone, email; switching it off gives phone alone. Switching off a kind that is not
    // listed changes nothing. The list is a copy, so the caller's own stays as it was.
    std::erase(kinds, kind);
    if (on) kinds.push_back(kind);
    return kinds;
}

IntelligenceSettings::IntelligenceSettings(SettingsHub& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    extras_ = new MacExtrasSection(controller, this);
    languageModel_ = new LanguageModelSection(controller, this);
    // The order in these braces is the order on the page, and braces also run the calls from left
    // to right. The two section objects are created beforehand because their pointers are kept as
    // members as well.
    sections_ = {textSection(), sensitiveSection(), extras_, languageModel_, automationSection()};
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    for (QWidget* section : sections_) column->addWidget(section);
    // Must come after the sections are built, since it uses the redaction and preset pickers that
    // they create.
    showStoredChoices();
    AppSettings& settings = controller.settings();
    // Both signals lead to the same method, which marks both pickers; marking one whose value has
    // not changed has no effect.
    for (auto changed : {&AppSettings::redactionStyleChanged, &AppSettings::beautifyPresetChanged})
        connect(&settings, changed, this, &IntelligenceSettings::showStoredChoices);
}

QWidget* IntelligenceSettings::textSection() {
    QPointer<SettingsHub> hub(&controller_);
    // The hub follows the setting: switched on, every image still unread is sent to be read.
    recognition_ = new ToggleRow(tr("Recognize text on this computer"),
                                 tr("Vietnamese and English, in the background. Needed for search and copying text."),
                                 bindSetting(hub->settings(), Setting::textRecognitionEnabled),
                                 true);
    joinLines_ = new ToggleRow(tr("Join lines into one paragraph when copying text"), std::nullopt,
                               bindSetting(hub->settings(), Setting::joinRecognizedLines),
                               false);
    return new SettingsSection(tr("Text in images"), {recognition_, joinLines_}, this);
}

QWidget* IntelligenceSettings::sensitiveSection() {
    QPointer<SettingsHub> hub(&controller_);
    auto* kinds = new QWidget;
    auto* stack = new QVBoxLayout(kinds);
    stack->setContentsMargins(12, 10, 12, 10);
    stack->setSpacing(8);
    stack->addWidget(SettingsStyle::label(tr("Suggest hiding"), SettingsStyle::font(13), SettingsStyle::primaryText(), kinds));
    // Lets the chips wrap into further rows when the page is too narrow for one. It has no parent
    // until it is added to the column below.
    auto* flow = new FlowLayout(6);
    // One chip for each kind in the table, in the table's order, so a new kind gets its chip here
    // but also needs a label in kindLabel.
    for (const auto& [kind, raw] : RawCases<SensitiveKind>::cases) {
        const std::string name(raw);
        auto* chip = new SensitiveChip(kindLabel(kind),
                                       {[hub, name] {
                                            if (!hub) return false;
                                            // The stored list is looked up at each call and
                                            // nothing is remembered in the chip, so it follows
                                            // changes made elsewhere whenever it asks again.
                                            const auto& stored = hub->settings().sensitiveKinds();
                                            return std::find(stored.begin(), stored.end(), name) != stored.end();
                                        },
                                        [hub, name](const bool& on) {
                                            if (!hub) return;
                                            AppSettings& settings = hub->settings();
                                            // The list is read anew at each flip and only this
                                            // chip's kind is changed in it, so flipping one chip
                                            // keeps what the others have stored.
                                            settings.setSensitiveKinds(withKind(settings.sensitiveKinds(), name, on));
                                        }});
        chip->setObjectName(QString::fromStdString("SensitiveChip-" + name));
        chips_.push_back(chip);
        flow->addWidget(chip);
    }
    stack->addLayout(flow);

    redaction_ = new QComboBox;
    // The second argument is what gets stored and later searched for by markStored; only the first
    // is translated. Changing the stored word would leave existing settings without a marked item.
    redaction_->addItem(tr("Blur"), QStringLiteral("blur"));
    redaction_->addItem(tr("Black bars"), QStringLiteral("black"));
    redaction_->setAccessibleName(tr("Hide with"));
    redaction_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Only a choice by the user sends activated, so marking the stored value in showStoredChoices
    // does not write it again.
    connect(redaction_, &QComboBox::activated, this, [this, hub](int index) {
        if (hub) hub->settings().setRedactionStyle(redaction_->itemData(index).toString().toStdString());
    });

    // The group holds the bordered section and the footnote together, so the page's column treats
    // them as one entry and the note stays close below its section.
    auto* group = new QWidget(this);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new SettingsSection(
        tr("Hide sensitive information"),
        {kinds, halfDivider(), new SettingsRow(tr("Hide with"), std::nullopt, false, redaction_)}, group));
    auto* footnote = SettingsStyle::label(
        tr("Orvane only suggests: nothing is hidden until you choose “Hide & Copy”. The original file never changes."),
        SettingsStyle::font(11), SettingsStyle::secondaryText(), group);
    footnote->setWordWrap(true);
    footnote->setContentsMargins(6, 0, 0, 0);
    column->addWidget(footnote);
    return group;
}

QWidget* IntelligenceSettings::automationSection() {
    QPointer<SettingsHub> hub(&controller_);
    preset_ = new QComboBox;
    // Each item pairs a translated title with the raw text of its preset, and the raw text is what
    // the handler below stores.
    for (const auto& [preset, raw] : RawCases<BeautifyPreset>::cases) preset_->addItem(presetTitle(preset), rawText(raw));
    preset_->setAccessibleName(tr("Preset for Shift-drag and “Beautify & Copy”"));
    preset_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(preset_, &QComboBox::activated, this, [this, hub](int index) {
        if (hub) hub->settings().setBeautifyPreset(preset_->itemData(index).toString().toStdString());
    });

    shortcut_ = new QLineEdit;
    shortcut_->setFixedWidth(180);
    shortcut_->setPlaceholderText(tr("Shortcut name"));
    shortcut_->setAccessibleName(tr("Run a shortcut for every new capture"));
    // Read directly from the store by key. A value of another type, or none at all, leaves the
    // field empty instead of showing a converted value.
    const QVariant stored = controller_.settings().defaults().value(captureShortcutKey);
    shortcut_->setText(stored.typeId() == QMetaType::QString ? stored.toString() : QString());
    // Every edit is kept, the empty text too: then no shortcut runs.
    connect(shortcut_, &QLineEdit::textEdited, this, [hub](const QString& text) {
        if (!hub) return;
        hub->settings().defaults().setValue(captureShortcutKey, text);
        // The value was set past the AppSettings setters, so the file writer has to be told here,
        // after the new value is in place.
        SettingsFileWriter::changed(hub->settings().defaults());
    });
    return new SettingsSection(
        tr("Beautify and automation"),
        {new SettingsRow(tr("Preset for Shift-drag and “Beautify & Copy”"), std::nullopt, true, preset_),
         new SettingsRow(tr("Run a shortcut for every new capture"),
                         tr("The name of a program in ~/.local/share/Orvane/Shortcuts, run with the capture as its input: to "
                            "rename it, for example, or add its text to a notes file."),
                         false,
                         shortcut_)},
        this);
}

// Runs once as the page is built and again whenever either stored choice changes, which also
// covers a change made outside this page.
void IntelligenceSettings::showStoredChoices() {
    const AppSettings& settings = controller_.settings();
    markStored(*redaction_, settings.redactionStyle());
    markStored(*preset_, settings.beautifyPreset());
}

} // namespace orvane
