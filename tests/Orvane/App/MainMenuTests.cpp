/*
 * Builds the application menu with a callback that counts quits, then drives its actions by title
 * against one real window holding a text field. The window is created after the menu, so its
 * actions have to reach it as it shows. The editing steps then run as a chain, each relying on the
 * text and selection the one before it left.
 */
#include "Orvane/App/MainMenu.h"
#include "OrvaneSystem/GuiApplication.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace orvane;

TEST(MainMenu, EveryWindowGetsTheStandardKeysAndEditingGoesToTheFocusedField) {
    test::ensureGuiApplication();
    int quits = 0;
    auto menu = MainMenu::build([&] { ++quits; });
    std::vector<QString> titles;
    for (QAction* action : menu->actions()) titles.push_back(action->text());
    EXPECT_EQ(titles, (std::vector<QString>{"Quit Orvane", "Undo", "Redo", "Cut", "Copy", "Paste", "Select All",
                                            "Close", "Minimize"}));
    EXPECT_EQ(menu->action("Quit Orvane")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_TRUE(menu->action("Redo")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    EXPECT_EQ(menu->action("Minimize")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));

    // A window made later takes them as it shows.
    QWidget window;
    auto* field = new QLineEdit("lanterns", &window);
    window.show();
    for (QAction* action : menu->actions()) EXPECT_TRUE(window.actions().contains(action)) << action->text().toStdString();
    window.activateWindow();
    field->setFocus();
    // Activation and focus arrive through the event loop, so they are processed before the check.
    // Select All, Cut and Undo need a focused field to act on.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);
    menu->action("Select All")->trigger();
    EXPECT_EQ(field->selectedText(), "lanterns");
    menu->action("Cut")->trigger();
    EXPECT_EQ(field->text(), "");
    menu->action("Undo")->trigger();
    EXPECT_EQ(field->text(), "lanterns");
    menu->action("Quit Orvane")->trigger();
    EXPECT_EQ(quits, 1);
    menu->action("Close")->trigger();
    EXPECT_FALSE(window.isVisible());
}
