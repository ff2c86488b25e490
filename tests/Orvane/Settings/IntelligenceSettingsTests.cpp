// The top of the Tools pane over a running hub: the sensitive kinds as the chips turn them, the
// pickers that mark no item for a value of elsewhere, the shortcut name kept on every edit, and
// the titles row's note, which depends on whether a language model can be asked.
#include "Orvane/Settings/Panes/IntelligenceSettings.h"
#include "Orvane/Settings/Panes/LanguageModelSection.h"

#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/SettingsHub.h"
#include "Orvane/Settings/Panes/MacExtrasSection.h"
#include "Orvane/Settings/Panes/SensitiveChip.h"
#include "Orvane/Settings/Rows/SwitchToggle.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "Orvane/Settings/Window/SettingsView.h"
#include "OrvaneCore/Assistant/LanguageModel.h"
#include "OrvaneSystem/FakeModelServer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

using Kinds = std::vector<std::string>;

// The titles keep the order of the chips, so a comparison with a list checks their order too.
std::vector<QString> chipTitles(const IntelligenceSettings& settings) {
    std::vector<QString> titles;
    for (const SensitiveChip* chip : settings.chips()) titles.push_back(chip->text());
    return titles;
}

// The title must match in full; without a match the result is nullptr, which callers here do not
// check.
SensitiveChip* chipFor(const IntelligenceSettings& settings, const QString& title) {
    for (SensitiveChip* chip : settings.chips())
        if (chip->text() == title) return chip;
    return nullptr;
}

// Keys typed into the widget, as the keyboard would.
void type(QWidget* widget, Qt::Key key, const QString& text = {}) {
    // The press alone is sent, without a release, as a line edit acts on the press. It inserts the
    // event's text and not the key code, so a letter needs both, while Backspace works with an
    // empty text.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
}

// A model that can always be asked; nothing here asks it anything.
struct ReadyModel final : LanguageModel {
    // The note about titles depends on availability alone, so a session is never needed and
    // makeSession can return nothing.
    bool isAvailable() const override { return true; }
    std::unique_ptr<LanguageModelSession> makeSession(const std::string&) override { return nullptr; }
};

} // namespace

TEST(IntelligenceSettings, AChipSwitchedOnGoesLastAndSwitchedOffTakesEveryCopy) {
    // The order of the other kinds is kept. Switching phone off in {phone, email, phone} removes
    // both copies and leaves {email}. Switching it on in {phone, email} moves it to the end,
    // {email, phone}, and does not add a second one.
    const struct {
        Kinds stored;
        std::string kind;
        bool on;
        Kinds result;
    } cases[] = {
        {{"email", "cardNumber", "phone", "token", "secret", "face"}, "phone", false,
         {"email", "cardNumber", "token", "secret", "face"}},
        {{"email", "cardNumber", "token", "secret", "face"}, "phone", true,
         {"email", "cardNumber", "token", "secret", "face", "phone"}},
        {{"phone", "email", "phone"}, "phone", false, {"email"}},
        {{"phone", "email"}, "phone", true, {"email", "phone"}},
        {{"iban", "email"}, "email", false, {"iban"}},
    };
    for (const auto& c : cases) EXPECT_EQ(IntelligenceSettings::withKind(c.stored, c.kind, c.on), c.result) << c.kind;
}

TEST(IntelligenceSettings, AFreshProfileShowsEveryChipOnAndTheChipsStoreTheirKinds) {
    Hub h;
    IntelligenceSettings settings(settingsFaces(h.started()).hub);
    EXPECT_EQ(chipTitles(settings),
              (std::vector<QString>{"E-mail addresses", "Card numbers", "Phone numbers", "API keys and tokens (sk-…, ghp_…)",
                                    "Passwords and private keys", "Faces"}));
    for (const SensitiveChip* chip : settings.chips()) EXPECT_TRUE(chip->isChecked()) << chip->text().toStdString();
    SensitiveChip* phone = chipFor(settings, "Phone numbers");
    phone->click();
    EXPECT_FALSE(phone->isChecked());
    // The remaining five keep their order. The second click then puts phone last and not back in
    // third place, as the stored list below shows.
    EXPECT_EQ(h.settings->sensitiveKinds(), (Kinds{"email", "cardNumber", "token", "secret", "face"}));
    phone->click();
    EXPECT_TRUE(phone->isChecked());
    h.defaults->sync();
    // The list is read back as raw strings, which checks the words kept in the profile and not
    // just the typed setting.
    EXPECT_EQ(h.defaults->value("sensitiveKinds").toStringList(),
              (QStringList{"email", "cardNumber", "token", "secret", "face", "phone"}));
}

TEST(IntelligenceSettings, PickersMarkTheStoredLookOrNoneForAValueOfElsewhere) {
    // "pixel" and "brand-3F2A" match no item, so the pickers show an empty text instead of
    // claiming a look that is not the one stored.
    const struct {
        const char* ini;
        QString redaction, preset;
    } cases[] = {
        {"", "Blur", "Gradient background"},
        {"redactionStyle=black\nbeautifyPreset=rounded\n", "Black bars", "Rounded with shadow"},
        {"redactionStyle=pixel\nbeautifyPreset=brand-3F2A\n", "", ""},
    };
    for (const auto& c : cases) {
        Hub h(c.ini);
        IntelligenceSettings settings(settingsFaces(h.started()).hub);
        EXPECT_EQ(settings.redactionPicker()->currentText(), c.redaction) << c.ini;
        EXPECT_EQ(settings.presetPicker()->currentText(), c.preset) << c.ini;
    }
    Hub h("beautifyPreset=brand-3F2A\n");
    IntelligenceSettings settings(settingsFaces(h.started()).hub);
    QComboBox* preset = settings.presetPicker();
    // The unknown preset is not added as an item of its own: the picker keeps its four.
    EXPECT_EQ(preset->count(), 4);
    emit preset->activated(2);
    EXPECT_EQ(h.settings->beautifyPreset(), "window");
    // Raising activated by hand does not move the picker's index, so it can show "Window" only
    // because the pane marked the item after storing the choice.
    EXPECT_EQ(preset->currentText(), "Window");
}

TEST(IntelligenceSettings, TheShortcutNameIsKeptOnEveryEditTheEmptyOneToo) {
    Hub h;
    IntelligenceSettings settings(settingsFaces(h.started()).hub);
    QLineEdit* field = settings.shortcutField();
    EXPECT_EQ(field->placeholderText(), "Shortcut name");
    // Qt's key codes for letters are those of the capitals, so "e" is sent as the key E with the
    // text "e"; the text decides the case that appears in the field.
    for (QChar letter : QString("Ren")) type(field, Qt::Key(letter.toUpper().unicode()), letter);
    EXPECT_EQ(h.defaults->value("captureShortcut").toString(), "Ren");
    for (int i = 0; i < 3; ++i) type(field, Qt::Key_Backspace);
    const QVariant stored = h.defaults->value("captureShortcut");
    // A missing key would also read as an empty string through toString(). The type tells the two
    // apart: an invalid value has no string type, so this proves that the empty name was really
    // stored.
    EXPECT_EQ(stored.typeId(), QMetaType::QString);
    EXPECT_EQ(stored.toString(), "");
}

TEST(IntelligenceSettings, TheTitlesNoteTellsWhetherAModelCanDescribeCaptures) {
    for (const bool ready : {false, true}) {
        Hub h;
        HubServices services = h.services();
        // A null model stands for none that can be asked. The services are changed before the hub
        // is built, so this factory is the one it gets.
        services.languageModel = [ready](const LanguageModelEndpoint&) -> std::shared_ptr<LanguageModel> {
            return ready ? std::make_shared<ReadyModel>() : nullptr;
        };
        h.hub = std::make_unique<AppController>(*h.settings, std::move(services));
        h.hub->start();
        MacExtrasSection extras(settingsFaces(*h.hub).hub);
        EXPECT_TRUE(extras.titlesRow()->subtitleLabel()->text().startsWith(
            ready ? "With the language model you set up." : "From the first line of text in the image."))
            << ready;
    }
}

// The two fields store the address and the model's name, and the check asks the real server (a
// small one on this computer here) on a worker, says what it found and is recorded as a contact;
// an address no request may go to is judged without one.
TEST(IntelligenceSettings, TheLanguageModelFieldsAreStoredAndTheCheckSaysWhetherTheServerAnswers) {
    test::FakeModelServer server;
    Hub h;
    IntelligenceSettings pane(settingsFaces(h.started()).hub);
    LanguageModelSection& section = *pane.languageModel();
    // Two models in a known order: the "not served" verdict lists them as "tiny, other".
    const std::string models = R"({"object":"list","data":[{"id":"tiny","object":"model"},{"id":"other"}]})";
    // serve prepares the server just before its case runs. contacted is false where the address is
    // judged without a request, and true even when nothing listens or the reply is an error,
    // because the attempt itself counts.
    const struct {
        const char* name;
        std::function<void()> serve;
        QString address;
        QString model;
        QString verdict;
        bool contacted;
    } cases[] = {
        {"no address", [] {}, "", "", "No address: answers come from the text in your images alone.", false},
        {"plain http elsewhere", [] {}, "http://192.0.2.7:8080", "tiny",
         "Orvane takes an https address, or an http one on this computer.", false},
        {"nothing listens", [] {}, " http://127.0.0.1:9 ", "tiny", "Nothing answers at this address.", true},
        {"HTTP 500", [&] { server.answer(500, "{}"); }, QString::fromStdString(server.address()), "tiny",
         "The server answered with error 500.", true},
        {"garbage", [&] { server.answer(200, "<html></html>"); }, QString::fromStdString(server.address()), "tiny",
         "Something answers there, but not as an OpenAI-compatible server.", true},
        {"served", [&] { server.answer(200, models); }, QString::fromStdString(server.address()), "tiny",
         "The server answers and serves “tiny”.", true},
        {"not served", [&] { server.answer(200, models); }, QString::fromStdString(server.address()), "big",
         "The server answers but does not serve “big”. It serves tiny, other.", true},
    };
    for (const auto& c : cases) {
        c.serve();
        // The list is emptied for each case, so a contact from the one before cannot be mistaken
        // for a new one.
        h.modelContacts.clear();
        section.addressField()->setText(c.address);
        section.modelField()->setText(c.model);
        section.checkButton()->click();
        // The address is stored without the spaces around it, as in the "nothing listens" case,
        // while the model's name is compared as typed. Both must be in the settings when click()
        // returns, before the check has ended.
        EXPECT_EQ(h.settings->languageModelAddress(), c.address.trimmed().toStdString()) << c.name;
        EXPECT_EQ(h.settings->languageModelName(), c.model.toStdString()) << c.name;
        // The button is disabled while a check runs, so its coming back marks the end. Reading the
        // verdict earlier could find the text of a check still under way.
        ASSERT_TRUE(serveUntil([&] { return section.checkButton()->isEnabled(); })) << c.name;
        EXPECT_EQ(section.verdictLabel()->text(), c.verdict) << c.name;
        // Contacts may be added from the worker's thread, so the list is read under its lock.
        std::lock_guard guard(h.modelContactsLock);
        // What is recorded is the host without its port, once for each check that went out.
        EXPECT_EQ(h.modelContacts, c.contacted ? std::vector<std::string>{"127.0.0.1"} : std::vector<std::string>{})
            << c.name;
    }
    // The section adds the path of the model list to the address, which was given without one.
    EXPECT_EQ(server.paths().back(), "/v1/models");

    // A change of the settings while the server is asked drops the check's answer.
    section.checkButton()->click();
    EXPECT_EQ(section.verdictLabel()->text(), "Checking…");
    // The name is changed through the settings and not the field, so the field has to follow, and
    // the check still running now concerns a model that is no longer set.
    h.settings->setLanguageModelName("other");
    EXPECT_EQ(section.modelField()->text(), "other");
    // Events are served for a fixed time because an absence cannot be waited for: the late answer
    // gets 300 ms to arrive, and the verdict must still stand unchecked afterwards.
    orvane::test::serveFor(300);
    EXPECT_EQ(section.verdictLabel()->text(), "Not checked yet.");
}

// The answer shows below the button: pressing it leaves the pane where it was and the keyboard on it.
TEST(IntelligenceSettings, CheckingTheServerKeepsThePaneWhereItWasAndTheKeyboardOnTheButton) {
    Hub h;
    SettingsView view(SettingsPane::tools, settingsPaneMaker(h.started()));
    view.resize(860, 620);
    view.show();
    view.activateWindow();
    // A widget has the keyboard focus only in an active window, so the focus checks below mean
    // nothing before this.
    ASSERT_TRUE(serveUntil([&] { return view.isActiveWindow(); }));
    LanguageModelSection& section = *view.findChild<IntelligenceSettings*>()->languageModel();
    QScrollBar* scroll = view.findChild<QScrollArea*>()->verticalScrollBar();
    // Without something to scroll, the position checks would pass whatever the pane did.
    ASSERT_GT(scroll->maximum(), 0);
    scroll->setValue(scroll->maximum());
    section.checkButton()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(section.checkButton()->hasFocus());
    section.checkButton()->click();
    // Qt moves the focus on when a focused widget is disabled, and a scroll area may follow it to
    // another control. The button is disabled during the check, so position and focus are compared
    // after it is enabled again.
    serveUntil([&] { return section.checkButton()->isEnabled(); });
    EXPECT_EQ(scroll->value(), scroll->maximum());
    EXPECT_TRUE(section.checkButton()->hasFocus());
}

TEST(IntelligenceSettings, SwitchesStoreTheirSettings) {
    Hub h;
    IntelligenceSettings settings(settingsFaces(h.started()).hub);
    // These four start switched on and one click turns them off. Joining lines starts off, so it
    // is handled apart and must end on.
    const std::vector<ToggleRow*> rows{settings.recognitionRow(), settings.extras()->titlesRow(),
                                       settings.extras()->spotlightRow(), settings.extras()->smartDropRow()};
    for (ToggleRow* row : rows) {
        EXPECT_TRUE(row->toggle()->isChecked()) << row->titleLabel()->text().toStdString();
        row->toggle()->click();
    }
    EXPECT_FALSE(settings.joinLinesRow()->toggle()->isChecked());
    settings.joinLinesRow()->toggle()->click();
    // The values are joined with "or", so a single switch that failed to store would make this
    // fail.
    EXPECT_FALSE(h.settings->textRecognitionEnabled() || h.settings->smartTitlesEnabled() ||
                 h.settings->spotlightEnabled() || h.settings->smartDropEnabled());
    EXPECT_TRUE(h.settings->joinRecognizedLines());
}

TEST(IntelligenceSettings, TheWheelOverAPickerScrollsThePaneAndLeavesTheLookAsItWas) {
    Hub h;
    SettingsView view(SettingsPane::tools, settingsPaneMaker(h.started()));
    view.resize(860, 620);
    view.show();
    QComboBox* preset = view.findChild<IntelligenceSettings*>()->presetPicker();
    QScrollBar* scroll = view.findChild<QScrollArea*>()->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    const QPointF inside(5, 5);
    // An angle of -120 is one notch of a common wheel, turned towards the user, which scrolls
    // down. The event needs the position both within the picker and on the screen.
    QWheelEvent turn(inside, preset->mapToGlobal(inside), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // The event goes to the picker itself. The pane can scroll only if the picker leaves it
    // unaccepted, so that Qt passes it on to the parents.
    QCoreApplication::sendEvent(preset, &turn);
    EXPECT_GT(scroll->value(), 0);
    // A combo box would by itself step to the next item on a wheel turn. Both the shown item and
    // the stored preset are checked, as either could change without the other.
    EXPECT_EQ(preset->currentText(), "Gradient background");
    EXPECT_EQ(h.settings->beautifyPreset(), "gradient");
}
