/*
 * Exercises message boxes that stay open without blocking their caller, tracked in one
 * process-wide list that NonModalAlert::open() returns. The tests show alerts, reach them through
 * that list and press buttons by index, then check which actions ran and what is still listed.
 * Because the list outlives a single test, each must leave it empty, which the fixture checks on
 * the way out.
 */
#include "Orvane/Layers/NonModalAlert.h"
#include "OrvaneSystem/GuiApplication.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvane;

namespace {

class NonModalAlerts : public ::testing::Test {
protected:
    void SetUp() override { test::ensureGuiApplication(); }
    // Every test closes the alerts it opened: their actions use the test's own values.
    void TearDown() override {
        EXPECT_TRUE(NonModalAlert::open().empty());
        // Gives events still queued by the closed alerts a chance to run before the next test
        // starts.
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(NonModalAlerts, PressingTheFirstOfTwoClosesOnlyItThenRunsItsAction) {
    std::vector<std::string> ran;
    NonModalAlert::show("First", std::nullopt, NonModalAlert::Style::informational, nullptr,
                        {{"Keep", [&] { ran.push_back("keep"); }}, {"Drop", [&] { ran.push_back("drop"); }}});
    NonModalAlert::show("Second", std::string("Details"), NonModalAlert::Style::warning, nullptr,
                        {{"OK", [&] { ran.push_back("ok"); }}});
    ASSERT_EQ(NonModalAlert::open().size(), 2u);
    // Both pointers are taken before the press because closing the first alert shifts the list:
    // the second moves from index 1 to index 0.
    NonModalAlert* first = NonModalAlert::open()[0];
    NonModalAlert* second = NonModalAlert::open()[1];
    EXPECT_EQ(first->box().text(), "First");
    EXPECT_TRUE(first->box().isVisible());
    EXPECT_FALSE(first->box().isModal());
    EXPECT_TRUE(first->box().windowFlags() & Qt::WindowStaysOnTopHint);
    // Buttons in the order given, the first the default.
    const auto buttons = first->box().buttons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(first->box().defaultButton()->text(), "Keep");

    // Index 1 follows the order passed to show, so this is "Drop" and not the default "Keep".
    first->press(1);
    EXPECT_EQ(ran, std::vector<std::string>{"drop"});
    ASSERT_EQ(NonModalAlert::open().size(), 1u);
    EXPECT_EQ(NonModalAlert::open()[0], second);
    EXPECT_EQ(second->box().informativeText(), "Details");
    second->press(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"drop", "ok"}));
}

TEST_F(NonModalAlerts, AnActionRunsOnceTheAlertIsGoneAndMayShowAnother) {
    // Starts at a count the test cannot produce, so an action that never ran fails the comparison
    // with 0 below.
    std::size_t openDuringAction = 99;
    NonModalAlert::show("Saved?", std::nullopt, NonModalAlert::Style::critical, new QLabel("extra"),
                        {{"Again", [&] {
                              // Read before showMessage adds its own alert; 0 here means the
                              // pressed one had already left the list.
                              openDuringAction = NonModalAlert::open().size();
                              NonModalAlert::showMessage("Could not save.");
                          }}});
    EXPECT_TRUE(NonModalAlert::open().front()->box().findChild<QLabel*>() != nullptr);
    NonModalAlert::open().front()->press(0);
    EXPECT_EQ(openDuringAction, 0u);
    ASSERT_EQ(NonModalAlert::open().size(), 1u);
    // The hub's message: one "OK" that only closes it.
    const auto buttons = NonModalAlert::open().front()->box().buttons();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), "OK");
    EXPECT_EQ(NonModalAlert::open().front()->box().icon(), QMessageBox::Warning);
    // Closes the follow-up alert too, or the check in TearDown would fail.
    NonModalAlert::open().front()->press(0);
}

TEST_F(NonModalAlerts, AnAlertWithoutButtonsIsRefused) {
    EXPECT_THROW(NonModalAlert::show("Stuck", std::nullopt, NonModalAlert::Style::warning, nullptr, {}),
                 std::invalid_argument);
    // The throw must also leave no half-made alert listed.
    EXPECT_TRUE(NonModalAlert::open().empty());
}
