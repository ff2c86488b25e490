// Every control a settings pane shows can work on this desktop: one that is disabled waits for a
// state the person can bring about, and a facility this desktop lacks is said in words, with no
// switch or button that could never be used.
#include "Orvane/Settings/SettingsPane.h"
#include "Orvane/Settings/Window/SettingsView.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/SettingsHub.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

#include <set>

using namespace orvane;

namespace {

bool isControl(const QWidget& widget) {
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QSlider*>(&widget);
}

// The pane and what the control says: its text, else its accessible name, else its tip.
std::string described(const std::string& pane, const QWidget& control) {
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) text = button->text();
    if (text.isEmpty()) text = control.accessibleName();
    if (text.isEmpty()) text = control.toolTip();
    return pane + ": " + text.toStdString();
}

} // namespace

TEST(LiveControls, EveryDisabledControlOfTheSettingsWaitsForAStateThePersonCanChange) {
    // What each of them waits for; any other disabled control is one that nothing enables.
    const std::set<std::string> waiting{
        "strip: Put Back",   // a snoozed lantern
        "strip: Remove All", // the same
        "privacy: Also lock after the computer is idle for", // the lock turned on
    };
    orvane::testing::Hub h;
    std::set<std::string> disabled;
    for (const auto& [pane, raw] : RawCases<SettingsPane>::cases) {
        SettingsView view(pane, settingsPaneMaker(h.started()));
        view.resize(900, 700);
        view.show();
        QCoreApplication::processEvents();
        for (const QWidget* control : view.detail()->findChildren<QWidget*>())
            if (isControl(*control) && control->isVisibleTo(view.detail()) && !control->isEnabled())
                disabled.insert(described(std::string(raw), *control));
    }
    for (const auto& control : disabled) EXPECT_TRUE(waiting.count(control)) << control << " is never enabled";
}
