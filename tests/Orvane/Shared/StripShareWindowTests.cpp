#include "Orvane/Shared/StripShareWindow.h"
#include "../WidgetApplication.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace orvane;

// Sized to what it holds, whatever a window manager makes of a later resize: every button and
// text lies inside the window, the failure's too once it shows, and the mail note says what the
// e-mail does with the link.
TEST(StripShareWindow, EveryTextAndButtonFitsInsideTheWindowWithTheMailNoteAndAfterAFailure) {
    orvane::testing::ensureWidgetApplication();
    const QString link = "orvane://join?container=iCloud.mellix.mac&owner=A&zone=Strip-W&key=SECRET";
    for (const bool mail : {false, true}) {
        StripShareWindow window("Work", link, mail);
        window.adjustSize();
        window.show();
        const auto fits = [&] {
            for (QWidget* child : window.findChildren<QWidget*>()) {
                if (!child->isVisible()) continue;
                const QRect at(child->mapTo(&window, QPoint(0, 0)), child->size());
                if (!window.rect().contains(at)) return false;
                if (const auto* label = qobject_cast<QLabel*>(child); label && label->wordWrap() &&
                                                                     label->height() < label->heightForWidth(label->width()))
                    return false;
            }
            return true;
        };
        EXPECT_TRUE(fits()) << mail;
        const int before = window.height();
        window.showFailure("The cloud folder cannot be written. The disk is full, and this sentence runs on long "
                           "enough to wrap over a few lines of the window.");
        QCoreApplication::processEvents();
        EXPECT_GT(window.height(), before);
        EXPECT_TRUE(fits()) << mail << " after a failure";
        EXPECT_EQ(window.mailNote().isEmpty(), !mail);
        if (mail) EXPECT_TRUE(window.mailNote().contains("paste the link")) << window.mailNote().toStdString();
        window.close();
    }
}
