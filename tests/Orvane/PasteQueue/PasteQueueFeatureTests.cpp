/*
 * Drives a paste queue end to end: reading the clipboard stands for another application's paste,
 * and the queue places its next text once those reads have settled. Driver supplies the payloads,
 * the alert and log sinks and a clock moved by hand, so a test sets the time between reads itself
 * and then serves events until the queue has reacted. The tests follow a queue through starting,
 * advancing and ending, the 20-item limit, an item that cannot be made, and the menus, Escape key
 * and close button.
 */
#include "Support/ServeUntil.h"
#include "Orvane/PasteQueue/PasteQueueFeature.h"
#include "Orvane/PasteQueue/PasteQueueHUD.h"
#include "Orvane/PasteQueue/PasteQueuePanel.h"
#include "Orvane/WidgetApplication.h"
#include "OrvaneCore/Model/Lantern.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <set>

using namespace orvane;

namespace {

using orvane::test::serveUntil;

// A queue of texts over the real (offscreen) clipboard, on a clock the test moves; a text named in
// `broken` cannot be made.
struct Driver {
    // The callbacks capture this, so a Driver has to stay where it was constructed. The
    // application comes first because the clipboard needs one.
    Driver() {
        orvane::test::ensureGuiApplication();
        PasteQueueFeature::Context context;
        // Answers through done before it returns, so making an item takes no extra turn of the
        // event loop here. An empty optional reports that the item could not be made.
        context.payload = [this](const PasteQueueItem& item, auto done) {
            ++built;
            const std::string text = item.textValue() ? *item.textValue() : "a lantern";
            done(broken.contains(text) ? std::nullopt : std::optional(textPayload(text)));
        };
        context.showAlert = [this](const std::string& message) { alerts.push_back(message); };
        context.logInfo = [this](const std::string& message) { log.push_back(message); };
        context.uptime = [this] { return now; };
        feature = std::make_unique<PasteQueueFeature>(std::move(context));
    }
    static std::vector<PasteQueueItem> texts(std::initializer_list<std::string> values) {
        std::vector<PasteQueueItem> items;
        for (const auto& value : values) items.push_back(PasteQueueItem::text(value));
        return items;
    }
    // What another application's paste reads.
    static std::string paste() { return QGuiApplication::clipboard()->mimeData()->data("text/plain").toStdString(); }
    // 0 stands for no queue, so a queue that ends also counts as a change of position.
    int position() const { return feature->queue() ? feature->queue()->position() : 0; }
    // Settles the reads of the item on the clipboard, so the next one follows.
    void pasteAndSettle() {
        // The 0.2 s sets the read apart from the placing, as a read at the very moment of placing
        // does not count as a paste. The 0.5 s after it is longer than the 0.4 s the reads need to
        // settle. A failed ASSERT leaves this helper but not the test that called it.
        const int before = position();
        now += 0.2;
        paste();
        now += 0.5;
        ASSERT_TRUE(serveUntil([&] { return position() != before; })) << before;
    }

    double now = 100;
    int built = 0;
    std::set<std::string> broken;
    std::vector<std::string> alerts, log;
    // Declared last, so it is destroyed first, while the clock, log and alerts its callbacks use
    // still exist.
    std::unique_ptr<PasteQueueFeature> feature;
};

} // namespace

TEST(PasteQueueDriver, EachSettledPasteBringsTheNextItemUntilTheLastWasPasted) {
    Driver d;
    d.feature->start(Driver::texts({"one", "two", "three"}));
    ASSERT_TRUE(serveUntil([] { return Driver::paste() == "one"; }));
    // Besides the text, the clipboard carries marker formats by which clipboard histories can tell
    // a passing or concealed entry from an ordinary copy.
    const QStringList formats = QGuiApplication::clipboard()->mimeData()->formats();
    EXPECT_TRUE(formats.contains("org.nspasteboard.TransientType") && formats.contains("org.nspasteboard.ConcealedType") &&
                formats.contains("mellix.own"))
        << formats.join(",").toStdString();
    ASSERT_TRUE(d.feature->hud().panel());
    EXPECT_EQ(d.feature->hud().panel()->heading(), "Paste queue 1/3");
    EXPECT_EQ(d.feature->hud().panel()->detail(), "Ctrl+V pastes \u201Cone\u201D");

    d.pasteAndSettle();
    EXPECT_EQ(Driver::paste(), "two");
    EXPECT_EQ(d.feature->hud().panel()->heading(), "Paste queue 2/3");
    d.pasteAndSettle();
    // The last item settles like the others, but with nothing to follow it the queue itself goes
    // away, so the wait is for that.
    d.now += 0.2;
    Driver::paste();
    d.now += 0.5;
    ASSERT_TRUE(serveUntil([&] { return !d.feature->queue(); }));
    EXPECT_EQ(d.log, (std::vector<std::string>{"Paste queue ended after 3 of 3 items"}));
    // The last item stays and can be pasted again.
    EXPECT_EQ(Driver::paste(), "three");
}

TEST(PasteQueueDriver, ReadsCloseTogetherPushTheAdvanceBackAndAnEarlyReadPutsTheItemBackOnce) {
    Driver d;
    d.feature->start(Driver::texts({"one", "two"}));
    ASSERT_TRUE(serveUntil([] { return Driver::paste() == "one"; }));
    // That read came at once after the placing: it does not count, and the item goes on again.
    const QMimeData* first = QGuiApplication::clipboard()->mimeData();
    // A different data object on the clipboard while the position is still 1 shows that the same
    // item was placed again.
    ASSERT_TRUE(serveUntil([&] { return QGuiApplication::clipboard()->mimeData() != first; }));
    EXPECT_EQ(d.position(), 1);
    // With the item placed again at 100.0, the reads come at 100.2 and 100.5. At 100.7 the second
    // read is 0.2 s old, which is too soon; at 101.0 it is 0.5 s old and the queue advances.
    d.now += 0.2;
    Driver::paste();
    d.now += 0.3;
    Driver::paste();
    // 0.4 s after the first read but not after the second: still the first item.
    d.now += 0.2;
    // Nothing is expected to happen, so there is no condition to wait for; the events get 50 ms in
    // which a wrong advance would show.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(d.position(), 1);
    d.now += 0.3;
    ASSERT_TRUE(serveUntil([&] { return d.position() == 2; }));
    // Reaching the last item does not end the queue; that item has yet to be pasted.
    EXPECT_TRUE(d.feature->queue()->isRunning());
}

TEST(PasteQueueDriver, ACopyElsewhereEndsTheQueueAndHidesThePill) {
    Driver d;
    d.feature->start(Driver::texts({"one", "two", "three"}));
    ASSERT_TRUE(serveUntil([] { return Driver::paste() == "one"; }));
    QGuiApplication::clipboard()->setText("copied elsewhere");
    ASSERT_TRUE(serveUntil([&] { return !d.feature->queue(); }));
    // The log gives the position reached, not the pastes settled: the clock has not moved since
    // "one" was placed, yet it counts as 1 of 3.
    EXPECT_EQ(d.log, (std::vector<std::string>{"Paste queue ended after 1 of 3 items"}));
    EXPECT_FALSE(d.feature->hud().panel());
    // Stopping with no queue writes nothing more.
    d.feature->stop(PasteQueueStop::stopped);
    EXPECT_EQ(d.log.size(), 1u);
}

TEST(PasteQueueDriver, TwentyItemsAtMostAndAnItemThatCannotBeMadeCostsNoPaste) {
    Driver d;
    std::vector<PasteQueueItem> many;
    for (int i = 0; i < 21; ++i) many.push_back(PasteQueueItem::text(std::to_string(i)));
    // One item over the limit refuses the whole list: no queue starts with the first 20.
    d.feature->start(many);
    EXPECT_EQ(d.alerts, (std::vector<std::string>{"A paste queue holds up to 20 items."}));
    EXPECT_FALSE(d.feature->queue());

    d.broken = {"two"};
    d.feature->start(Driver::texts({"one", "two", "three"}));
    // The limit holds for the sum: 3 waiting and 18 more make 21, so none of the 18 is added and
    // the count stays 3.
    d.feature->add(std::vector<PasteQueueItem>(18, PasteQueueItem::text("more")));
    EXPECT_EQ(d.alerts.size(), 2u);
    EXPECT_EQ(d.feature->queue()->count(), 3);
    ASSERT_TRUE(serveUntil([] { return Driver::paste() == "one"; }));
    // One paste leads from "one" past "two" to "three". The skipped item keeps its number, so the
    // position ends at 3, not 2.
    d.pasteAndSettle();
    ASSERT_TRUE(serveUntil([] { return Driver::paste() == "three"; }));
    EXPECT_EQ(d.position(), 3);
}

TEST(PasteQueueDriver, TheMenusAndEscapeOfferWhatTheQueueCanDo) {
    Driver d;
    Lantern older, newer;
    older.id = LanternID::make();
    newer.id = LanternID::make();
    older.createdAt = Date{10};
    newer.createdAt = Date{20};
    QMenu lone;
    // With no queue running, a single lantern makes no sequence, so the menu gets no entry, and
    // there is nothing to stop either.
    d.feature->addMenuItems(lone, older, {older});
    EXPECT_TRUE(lone.actions().isEmpty());
    EXPECT_FALSE(d.feature->statusItem(&lone));

    QMenu menu;
    d.feature->addMenuItems(menu, newer, {newer, older});
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().front()->text(), "Paste in Sequence");
    menu.actions().front()->trigger();
    ASSERT_TRUE(d.feature->queue());
    // Oldest first, whatever the selection's order.
    EXPECT_EQ(d.feature->queue()->items().front(), PasteQueueItem::lantern(older.id));

    QMenu more;
    d.feature->addMenuItems(more, newer, {newer});
    // A running queue changes the offer: even one lantern can be added, and the title gives the
    // number when there are more. Neither entry is triggered, so the queue still holds 2 items
    // below.
    d.feature->addMenuItems(more, newer, {newer, older});
    EXPECT_EQ(more.actions().at(0)->text(), "Add to Paste Queue");
    EXPECT_EQ(more.actions().at(1)->text(), "Add 2 to Paste Queue");
    QAction* stop = d.feature->statusItem(&more);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->text(), "Stop Paste Queue (1 of 2)");

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, 0, 0xff1b, 0);
    // The result tells whether the key was used. Escape is taken while there is a queue to stop;
    // the second time it is left for others.
    EXPECT_TRUE(d.feature->handleKey(escape, std::nullopt));
    EXPECT_FALSE(d.feature->queue());
    EXPECT_FALSE(d.feature->handleKey(escape, std::nullopt));
}

TEST(PasteQueueDriver, TheCloseButtonStopsTheQueueOnlyWhenReleasedOverIt) {
    Driver d;
    d.feature->start(Driver::texts({"one", "two"}));
    ASSERT_TRUE(serveUntil([&] { return d.feature->hud().panel() != nullptr; }));
    QWidget* button = d.feature->hud().panel()->closeButton();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->accessibleName(), "Stop Paste Queue");
    // Sends the release straight to the button, with the position in the button's own coordinates,
    // as Qt does for the widget that took the press even when the pointer has since left it.
    const auto release = [&](QPointF at) {
        QMouseEvent event(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(button, &event);
    };
    release(QPointF(40, 10));
    EXPECT_TRUE(d.feature->queue()) << "a press dragged off the button stops nothing";
    release(QPointF(10, 10));
    EXPECT_FALSE(d.feature->queue());
}
