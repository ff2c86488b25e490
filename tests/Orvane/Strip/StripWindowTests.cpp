// The strip's windows: the panel, the overlay of a screen and the empty-strip card.
#include "Orvane/Layers/LayerView.h"
#include "Orvane/Strip/EmptyStripView.h"

#include <QDir>
#include "Orvane/Strip/OverlayWindow.h"
#include "Orvane/Strip/StripPanel.h"
#include "StripFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

using namespace orvane;
using namespace orvane::test;

namespace {

// Each test builds its own windows as locals, so none leaves a window behind for the next. Flags
// and geometry are read back directly, while results that arrive through the event loop are waited
// for with serveEventsUntil.
class StripWindows : public StripFixture {};

} // namespace

TEST_F(StripWindows, ThePanelTakesTheKeyboardOnlyWhenAllowed) {
    StripPanel panel;
    panel.setGeometry(0, 24, 400, 385);
    panel.orderFront();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(panel.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(panel.windowFlags() & Qt::FramelessWindowHint);
    // Read from the QWindow, where the later checks look for the change too. windowHandle() is
    // null until the widget has a native window, so orderFront() has to come first.
    EXPECT_TRUE(panel.windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);

    panel.setAllowsKey(true);
    // QWidget::setWindowFlags() hides a visible widget, so this fails if the flag is ever changed
    // that way.
    EXPECT_TRUE(panel.isVisible());  // told to the window in place, not by making it again
    EXPECT_FALSE(panel.windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);
    panel.makeKey();
    // The window system reports activation through an event, so the panel need not be key as soon
    // as makeKey() returns.
    EXPECT_TRUE(serveEventsUntil([&] { return panel.isKey(); }));
    panel.setAllowsKey(false);
    EXPECT_TRUE(panel.windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);
    panel.orderOut();
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(StripWindows, ThePanelLetsThePointerThroughOutsideItsInputRegion) {
    StripPanel panel;
    // Before a region is set the panel takes no pointer input at all; a region that isn't empty
    // switches that off.
    EXPECT_TRUE(panel.ignoresMouseEvents());
    panel.setInputRegion(QRegion(10, 20, 128, 110));
    EXPECT_FALSE(panel.ignoresMouseEvents());
    // The region spans x 10 to 137 and y 20 to 129, so 12 lies inside and 200 is past its right
    // edge.
    EXPECT_TRUE(panel.inputRegion().contains(QPoint(12, 22)));
    EXPECT_FALSE(panel.inputRegion().contains(QPoint(200, 22)));
}

TEST_F(StripWindows, AnOverlayCoversItsScreenAndLetsEverythingThrough) {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    OverlayWindow overlay(screen);
    EXPECT_EQ(overlay.geometry(), screen.geometry());
    EXPECT_EQ(overlay.screenName(), screen.name());
    EXPECT_TRUE(overlay.fits(screen));
    EXPECT_TRUE(overlay.windowFlags() & Qt::WindowTransparentForInput);
    EXPECT_TRUE(overlay.windowFlags() & Qt::WindowStaysOnTopHint);
    // Relative to the overlay, so the origin stays 0, 0 wherever the screen sits on the desktop.
    EXPECT_EQ(overlay.content().geometry(), QRect(QPoint(), screen.geometry().size()));
    // Qt holds back a hidden widget's resize event until it is shown, so this check must stay
    // ahead of show().
    EXPECT_EQ(overlay.content().rootLayer()->bounds().size(), QSizeF(0, 0));  // laid out as it shows
    overlay.show();
    EXPECT_TRUE(serveEventsUntil([&] { return overlay.content().rootLayer()->bounds().size() == QSizeF(screen.geometry().size()); }));
}

TEST_F(StripWindows, TheEmptyCardIsAtLeastFourHundredPointsWideWithTheDesktopsOwnScreenshotKeys) {
    EmptyStripView dark(true);
    EXPECT_GE(dark.sizeHint().width(), 400);
    EXPECT_EQ(EmptyStripView::invitation(), "Take a screenshot, a lantern lights up here");
    // The lists are compared whole, so the order of the hints counts as well as their text. The
    // first row names two desktops joined by a colon and must still get the GNOME keys.
    const std::vector<std::pair<QString, QStringList>> desktops{
        {"ubuntu:GNOME", {"Print Capture an area", "Shift+Print Whole screen", "Ctrl+Alt+Shift+R Record the screen"}},
        {"KDE", {"Meta+Shift+Print Capture an area", "Shift+Print Whole screen"}},
        {"XFCE", {"Shift+Print Capture an area", "Print Whole screen"}},
        {"X-Cinnamon", {"Shift+Print Capture an area", "Print Whole screen"}},
        {"MATE", {"Shift+Print Capture an area", "Print Whole screen"}},
        {"LXQt", {"Print Whole screen"}},
    };
    // Answers yes to every question about an installed tool, leaving the desktop's name alone to
    // decide the hints.
    const auto everything = [](const QString&) { return true; };
    // Built under the home folder because the label expected further down shortens that part to ~.
    const std::filesystem::path folder = QDir::homePath().toStdString() + "/Pictures/Screenshots";
    for (const auto& [desktop, wanted] : desktops) {
        QStringList caps;
        for (const auto& hint : EmptyStripView::hints(desktop, everything, folder)) caps << hint.keyCap + " " + hint.label;
        EXPECT_EQ(caps, wanted) << desktop.toStdString();
    }
    // Where no screenshot tool of the desktop answers a key (openbox alone, LXDE, Xfce without its
    // screenshooter), no key is shown: the strip says so and names the folder it watches.
    const QString none = "No screenshot tool is set up here · Orvane hangs what is saved in ~/Pictures/Screenshots";
    // The flag is the answer given for every tool. The first two desktops get no keys even with
    // true; XFCE and LXQt had keys in the table above, so there it is the false that removes them.
    for (const auto& [desktop, installed] : std::vector<std::pair<QString, bool>>{{"", true}, {"LXDE", true}, {"XFCE", false}, {"LXQt", false}}) {
        const auto hints = EmptyStripView::hints(desktop, [&](const QString&) { return installed; }, folder);
        ASSERT_EQ(hints.size(), 1u) << desktop.toStdString();
        EXPECT_EQ(hints[0].keyCap, "") << desktop.toStdString();
        EXPECT_EQ(hints[0].label, none) << desktop.toStdString();
    }
    // A folder outside the home folder is written out in full.
    EXPECT_EQ(EmptyStripView::hints("", everything, "/srv/shots")[0].label.endsWith("saved in /srv/shots"), true);
    // Its text is near-black on a light menu bar.
    const auto render = [](EmptyStripView& view) {
        view.resize(view.sizeHint());
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Cleared to transparent, whatever the card leaves
        // unpainted reads as grey 0 and can't raise the maximum taken below.
        image.fill(Qt::transparent);
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    EmptyStripView light(false);
    const QImage onDark = render(dark), onLight = render(light);
    // The invitation's line: white letters on a dark menu bar's card, near-black ones on a light one's.
    const auto brightest = [](const QImage& image) {
        int most = 0;
        // Twelve rows across the middle half of the card, x 100 to 299 at a width of 400. The
        // maximum is taken because thin letters would barely move an average.
        for (int y = 80; y < 92; ++y)
            for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x) most = std::max(most, qGray(image.pixel(x, y)));
        return most;
    };
    EXPECT_GT(brightest(onDark), 200);
    EXPECT_LT(brightest(onLight), 80);
}
