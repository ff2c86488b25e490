/*
 * Sends mouse, key and drop events straight to a StripView and checks what it hands to its
 * delegate. HandOvers writes each call as a line of text, so a test can compare the exact calls
 * and their order. StripPointer builds the view, keeps the button state the view asks for, and
 * turns cards and pills into points to click. Clicks, long presses and opening clusters wait on
 * real timers, so the tests serve the event loop until something arrives, or long enough to show
 * that nothing more does.
 */
#include "Orvane/Layers/ClipCardLayer.h"
#include "Orvane/Layers/PillLayer.h"
#include "Orvane/Strip/StripViewDelegate.h"
#include "StripFixture.h"

#include <QDrag>
#include <QGuiApplication>
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>
#include <QUrl>

using namespace orvane;
using namespace orvane::test;

namespace {

// Every hand-over, as one line each.
class HandOvers final : public StripViewDelegate {
public:
    void showBasket(const std::string&) override { log.push_back("basket"); }
    void authenticate(std::function<void()>) override { log.push_back("authenticate"); }
    // Shift alone is told apart; a click with any other modifier is logged as a plain "click".
    void clickLantern(StripView&, const LanternID& id, Qt::KeyboardModifiers m) override {
        log.push_back(std::string(m & Qt::ShiftModifier ? "select " : "click ") + id.description());
    }
    void openInPreview(const LanternID& id) override { log.push_back("open " + id.description()); }
    void editLantern(const LanternID& id) override { log.push_back("edit " + id.description()); }
    // Every pill except pin is logged as "pill".
    void pressLanternButton(LanternPill pill, const LanternID& id) override {
        log.push_back(std::string(pill == LanternPill::pin ? "pin " : "pill ") + id.description());
    }
    void compareDropped(const std::vector<LanternID>& dropped, const LanternID& onto) override {
        std::string line = "compare";
        for (const auto& id : dropped) line += " " + id.description();
        log.push_back(line + " onto " + onto.description());
    }
    void shelveDroppedFiles(const std::vector<std::filesystem::path>& files) override {
        for (const auto& file : files) log.push_back("shelve " + file.string());
    }
    // The call is logged before the answer is chosen, so a refused drag leaves a line too. Null
    // refuses the drag. Otherwise the caller gets a new object without a parent, carrying a
    // made-up format by which a test can recognise it.
    QMimeData* dragData(const std::vector<LanternID>& ids, bool shift) override {
        for (const auto& id : ids) log.push_back("drag " + id.description() + (shift ? " shift" : ""));
        if (!makesData) return nullptr;
        auto* data = new QMimeData;
        data->setData(QStringLiteral("application/x-hub-made"), "yes");
        return data;
    }
    // Logs how many lanterns were dragged, since dragData has already named them.
    void finishDrag(const std::vector<LanternID>& ids, DragOutcome outcome, const QPoint&) override {
        log.push_back(std::string(outcome == DragOutcome::cancelled ? "cancelled " : "ended ") +
                      std::to_string(ids.size()));
    }
    void clickClipText(StripView&, const ClipText& text, Qt::KeyboardModifiers) override { log.push_back("copy " + text.text); }
    void editClipText(const ClipText& text) override { log.push_back("edit " + text.text); }
    void openClipLinks(const std::vector<ClipText>& texts) override {
        for (const auto& text : texts) log.push_back("open " + text.text);
    }
    // The key is logged whether or not it is taken. True means the hub takes it, and that holds
    // for C with any modifiers.
    bool handleStripKey(StripView&, const QKeyEvent& key) override {
        log.push_back("key " + QKeySequence(key.keyCombination()).toString().toStdString());
        return key.key() == Qt::Key_C;
    }
    std::vector<std::string> log;
    // False by default, so a drag ends at the request for data unless a test switches this on.
    bool makesData = false;
};

class StripPointer : public StripFixture {
protected:
    // The base SetUp comes first because it makes the application, which must exist before the
    // view. That is also why the view is built here behind a pointer and not as a plain member.
    void SetUp() override {
        StripFixture::SetUp();
        owned_ = std::make_unique<StripView>();
        // The width matters to the scroll test: three cards of 128 points fit into 1000, while
        // twelve need at least 1536.
        view().resize(1000, 385);
        view().setDropped(true, false);
        view().setDelegate(&hub_);
        // Events sent by hand don't press a real button, so the view is given the test's own flag
        // to ask.
        view().setLeftButtonDown([this] { return buttonDown_; });
    }
    void mouse(QEvent::Type type, QPointF at, Qt::KeyboardModifiers modifiers = {}) {
        const bool release = type == QEvent::MouseButtonRelease;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        // The flag changes before the event is built, so a press already lists the left button as
        // down and a release lists none. A move has no button of its own but still reports the
        // held one.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) buttonDown_ = true;
        if (release) buttonDown_ = false;
        QMouseEvent event(type, at, view().mapToGlobal(at), button, buttonDown_ ? Qt::LeftButton : Qt::NoButton,
                          modifiers);
        QCoreApplication::sendEvent(&view(), &event);
    }
    void click(QPointF at, Qt::KeyboardModifiers modifiers = {}) {
        mouse(QEvent::MouseButtonPress, at, modifiers);
        mouse(QEvent::MouseButtonRelease, at, modifiers);
    }
    // Converts the card's rectangle, which starts 11.5 points down in its layer, to the root
    // layer, whose coordinates serve as view positions. The lantern must already be in the view,
    // because the layer pointer is dereferenced unchecked. The point is stale once the cards move.
    QPointF cardCentre(const LanternVisual& lantern) const {
        const LanternLayer& card = *view().lanternLayer(lantern.lantern.id);
        return card.convertRect(QRectF(QPointF(0, 11.5), card.cardSize()), view().rootLayer().get()).center();
    }
    QPointF inView(const LanternVisual& lantern, const PillLayer& pill) const {
        const LanternLayer& card = *view().lanternLayer(lantern.lantern.id);
        return card.convertRect(pill.frame(), view().rootLayer().get()).center();
    }
    // Serves the event loop past the double-click interval, so a waiting click had its chance.
    void outwaitDoubleClick() {
        QElapsedTimer timer;
        timer.start();
        // The extra 50 ms lets a timer set to the interval itself fire first: with an interval of
        // 400 ms, events are served for just over 450 ms.
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50;
        serveEventsUntil([&] { return timer.elapsed() > interval; });
    }
    // Sends the entry and then the drop at the same point, and returns whether the drop itself was
    // accepted. An empty list or text leaves that format out of the data altogether, so the view
    // sees a drop without it.
    bool drop(const QList<QUrl>& urls, QPointF at, const QString& text = {}) {
        QMimeData data;
        if (!urls.isEmpty()) data.setUrls(urls);
        if (!text.isEmpty()) data.setText(text);
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        QDragEnterEvent enter(at.toPoint(), offered, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&view(), &enter);
        QDropEvent event(at, offered, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&view(), &event);
        return event.isAccepted();
    }
    std::string id(const LanternVisual& lantern) const { return lantern.lantern.id.description(); }

    // Gives a changeable view even from const helpers, since a const unique_ptr does not make its
    // object const.
    StripView& view() const { return *owned_; }
    std::unique_ptr<StripView> owned_;
    HandOvers hub_;
    bool buttonDown_ = false;
    const std::vector<LanternVisual> three_ = stripLanterns(3);
};

} // namespace

TEST_F(StripPointer, ASingleClickWaitsOutTheDoubleClickIntervalAndADoubleClickOpensWithoutCopying) {
    view().setLanterns(three_, {});
    const QPointF first = cardCentre(three_[0]);
    click(first);
    // A second press could still turn this into a double click, so the click is held back and
    // marked as pending.
    EXPECT_TRUE(hub_.log.empty());
    EXPECT_TRUE(view().clickPending());
    ASSERT_TRUE(serveEventsUntil([&] { return !hub_.log.empty(); }));
    EXPECT_EQ(hub_.log, std::vector<std::string>{"click " + id(three_[0])});

    hub_.log.clear();
    // A double click arrives as press, release, double-click, release: the second press has its
    // own event type. Waiting out the interval afterwards shows that the pending first click was
    // dropped and not just late.
    click(first);
    mouse(QEvent::MouseButtonDblClick, first);
    mouse(QEvent::MouseButtonRelease, first);
    outwaitDoubleClick();
    EXPECT_EQ(hub_.log, std::vector<std::string>{"open " + id(three_[0])});

    // Shift (or Ctrl, the Mac's Command) selects at once.
    hub_.log.clear();
    // No waiting before the check: a selecting click is handed over during the release itself.
    click(cardCentre(three_[1]), Qt::ShiftModifier);
    EXPECT_EQ(hub_.log, std::vector<std::string>{"select " + id(three_[1])});
}

TEST_F(StripPointer, APressHeldForTheLongPressEditsAndItsReleaseIsNoClick) {
    view().setLanterns(three_, {});
    const QPointF at = cardCentre(three_[1]);
    mouse(QEvent::MouseButtonPress, at);
    EXPECT_TRUE(view().lanternLayer(three_[1].lantern.id)->isPressed());
    ASSERT_TRUE(serveEventsUntil([&] { return !hub_.log.empty(); }));
    EXPECT_EQ(hub_.log, std::vector<std::string>{"edit " + id(three_[1])});
    // The long press ends the pressed look by itself, while the button is still down.
    EXPECT_FALSE(view().lanternLayer(three_[1].lantern.id)->isPressed());
    mouse(QEvent::MouseButtonRelease, at);
    outwaitDoubleClick();
    // The count stays at 1 even after the double-click interval, so the release did not start a
    // waiting click.
    EXPECT_EQ(hub_.log.size(), 1u);

    // A release the view never heard of: the button is up when the timer fires, so nothing edits.
    hub_.log.clear();
    // The flag is cleared without a release event, so the view still believes in the press until
    // its timer asks. The 600 ms must be longer than the long-press delay, or the check would run
    // before the timer.
    mouse(QEvent::MouseButtonPress, at);
    buttonDown_ = false;
    QElapsedTimer timer;
    timer.start();
    serveEventsUntil([&] { return timer.elapsed() > 600; });
    EXPECT_TRUE(hub_.log.empty());
    EXPECT_FALSE(view().longPressFired());
}

TEST_F(StripPointer, ADragStartsOnlyPastTheDragDistanceAndItsReleaseDoesNothing) {
    view().setLanterns(three_, {});
    const QPointF at = cardCentre(three_[0]);
    const double distance = StripView::dragDistance();
    mouse(QEvent::MouseButtonPress, at);
    // A move of exactly the drag distance still counts as a press; the next move goes 0.1 farther
    // and starts the drag.
    mouse(QEvent::MouseMove, at + QPointF(distance, 0));
    EXPECT_TRUE(hub_.log.empty());
    EXPECT_TRUE(view().pressed());
    mouse(QEvent::MouseMove, at + QPointF(distance + 0.1, 0));
    // The hub gave no data, so the drag never starts.
    EXPECT_EQ(hub_.log, std::vector<std::string>{"drag " + id(three_[0])});
    // The refused drag also forgets the press, so the release that follows can't become a click.
    EXPECT_FALSE(view().pressed());
    EXPECT_TRUE(view().dragging().empty());
    mouse(QEvent::MouseButtonRelease, at + QPointF(distance + 0.1, 0));
    outwaitDoubleClick();
    EXPECT_EQ(hub_.log.size(), 1u);
}

TEST_F(StripPointer, ADragCarriesWhatTheHubMakesWithShiftAndEndsThroughTheHub) {
    view().setLanterns(three_, {});
    hub_.makesData = true;
    const QPointF at = cardCentre(three_[0]);
    const QPointF past = at + QPointF(StripView::dragDistance() + 1, 0);
    // A drag that runs a loop of its own is called off from inside it.
    QTimer::singleShot(0, &view(), [] { QDrag::cancel(); });
    mouse(QEvent::MouseButtonPress, at, Qt::ShiftModifier);
    mouse(QEvent::MouseMove, past, Qt::ShiftModifier);
    // The ended drag waits for the event loop to be deleted; the newest is this one.
    const auto drags = view().findChildren<QDrag*>();
    ASSERT_FALSE(drags.isEmpty());
    // The hub's format is the whole list, so the view adds none of its own to the data.
    EXPECT_EQ(drags.last()->mimeData()->formats(), QStringList{"application/x-hub-made"});
    mouse(QEvent::MouseButtonRelease, past, Qt::ShiftModifier);
    // A cancelled drag is reported to the hub too, and the late release adds no line.
    EXPECT_EQ(hub_.log, (std::vector<std::string>{"drag " + id(three_[0]) + " shift", "cancelled 1"}));
    EXPECT_TRUE(view().dragging().empty());
}

TEST_F(StripPointer, APillRunsOnlyWhenReleasedOverTheSamePillAndASealedCardOnlyAsksToUnlock) {
    auto lanterns = three_;
    // The veil is set before the lanterns are handed over, so the card is sealed from the start.
    lanterns[2].veil = VeilLevel::sealed;
    view().setLanterns(lanterns, {});
    // Puts the pointer over the card first, as it would be before a real press on one of its
    // pills.
    view().updateHover(cardCentre(three_[0]), false);
    const LanternLayer& card = *view().lanternLayer(three_[0].lantern.id);
    const QPointF pin = inView(three_[0], *card.pinPill()), putOut = inView(three_[0], *card.putOutPill());
    // Pressing one pill and releasing over another runs neither, so a user can slide off to change
    // their mind.
    mouse(QEvent::MouseButtonPress, pin);
    mouse(QEvent::MouseButtonRelease, putOut);
    EXPECT_TRUE(hub_.log.empty());
    click(pin);
    EXPECT_EQ(hub_.log, std::vector<std::string>{"pin " + id(three_[0])});

    hub_.log.clear();
    click(cardCentre(three_[2]));
    outwaitDoubleClick();
    // After the full interval the log has just this line, so the sealed card's click was neither
    // copied nor opened.
    EXPECT_EQ(hub_.log, std::vector<std::string>{"authenticate"});
}

TEST_F(StripPointer, FilesDropInButTextAndDropsWithoutTheHubAreRefused) {
    view().setLanterns(three_, {});
    const QPointF at = cardCentre(three_[0]);
    // One local file is enough to accept the drop. The web address beside it is left out of what
    // the hub gets, and on its own it is refused below.
    EXPECT_TRUE(drop({QUrl::fromLocalFile("/tmp/a.png"), QUrl("https://example.com/b.png")}, at));
    // Waiting covers a hand-over that comes from the event loop after the drop has returned; if it
    // has already come, the wait ends at once.
    ASSERT_TRUE(serveEventsUntil([&] { return !hub_.log.empty(); }));
    EXPECT_EQ(hub_.log, std::vector<std::string>{"shelve /tmp/a.png"});
    EXPECT_FALSE(drop({}, at, "plain text"));
    EXPECT_FALSE(drop({QUrl("https://example.com/b.png")}, at));
    // No hub to hang them: the source keeps its files.
    view().setDelegate(nullptr);
    EXPECT_FALSE(drop({QUrl::fromLocalFile("/tmp/a.png")}, at));
}

TEST_F(StripPointer, AClosedClusterOpensAfterItsDwellAndClosesPastItsMargin) {
    const auto four = stripLanterns(4);
    view().setLanterns(four, {});
    // The cluster holds the second and third lanterns, and the later one is its top. The slots are
    // laid out without animation before the top's position is read, so the hover lands where the
    // card lies.
    view().setClusters({{four[1].lantern.id, four[2].lantern.id}});
    view().layoutSlots(false);
    const QPointF top = cardCentre(four[2]);
    view().updateHover(top, false);
    // Hovering only marks the cluster as pending; the dwell timer opens it later.
    EXPECT_EQ(view().pendingClusterTop(), four[2].lantern.id);
    EXPECT_FALSE(view().openClusterMember());
    ASSERT_TRUE(serveEventsUntil([&] { return view().openClusterMember().has_value(); }));
    // The only cluster is now open, so no card keeps a role in a closed one.
    EXPECT_TRUE(view().clusterRoles().empty());

    const auto region = view().openClusterRegion();
    ASSERT_TRUE(region);
    // The open region takes the pointer, its margin included.
    const auto rects = view().hitRects();
    EXPECT_NE(std::find(rects.begin(), rects.end(), *region), rects.end());
    const double below = region->bottom();
    // The two hovers lie one point inside and one point outside the bottom edge, which pins the
    // closing to the region's border.
    view().updateHover(QPointF(region->center().x(), below - 1), false);
    EXPECT_TRUE(view().openClusterMember());
    view().updateHover(QPointF(region->center().x(), below + 1), false);
    EXPECT_FALSE(view().openClusterMember());

    // Leaving before the dwell opens nothing; a single member is no closed cluster.
    view().updateHover(top, false);
    // The pointer leaves before the dwell is over, which must drop the pending cluster.
    view().updateHover({}, true);
    EXPECT_FALSE(view().pendingClusterTop());
    view().setClusters({{four[3].lantern.id}});
    EXPECT_FALSE(view().closedCluster(four[3].lantern.id));
}

TEST_F(StripPointer, ADragCarriesTheSelectionInStripOrderOrAClosedClusterUnderOnePile) {
    const auto four = stripLanterns(4);
    view().setLanterns(four, {});
    view().setClusters({{four[0].lantern.id, four[1].lantern.id}});
    // Dragging the second member takes the whole closed cluster along, while a lantern outside it
    // goes alone.
    EXPECT_EQ(view().dragList(four[1].lantern.id), (std::vector{four[0].lantern.id, four[1].lantern.id}));
    EXPECT_EQ(view().dragList(four[3].lantern.id), std::vector{four[3].lantern.id});
    view().setSelection({four[3].lantern.id, four[1].lantern.id});
    // The selection was given as fourth, second and comes back in strip order. It also wins over
    // the cluster: the second lantern's partner, the first, is not selected and stays behind.
    EXPECT_EQ(view().dragList(four[1].lantern.id), (std::vector{four[1].lantern.id, four[3].lantern.id}));

    const LanternLayer& a = *view().lanternLayer(four[2].lantern.id);
    const LanternLayer& b = *view().lanternLayer(four[3].lantern.id);
    const QImage pile = view().pileImage({&a, &b}, 1);
    // The second card is shifted by 6 points each way, so the pile is 6 points wider and taller
    // than one card.
    EXPECT_EQ(pile.size(), (a.cardSize() + QSizeF(6, 6)).toSize());
    // The first card lies on top at the corner, the second shows 6 points down and right.
    EXPECT_GT(qAlpha(pile.pixel(20, 20)), 0);
    // The bottom left corner must be clear: the first card ends 6 points above it, and the second
    // begins 6 points from the left.
    EXPECT_EQ(qAlpha(pile.pixel(2, pile.height() - 1)), 0);
    EXPECT_GT(qAlpha(pile.pixel(pile.width() - 20, pile.height() - 20)), 0);
}

TEST_F(StripPointer, CopiedTextsCopyAtOnceLinksWaitAndLongPressesEdit) {
    auto texts = numberedTexts(2);
    // Turns the newest text into a link but keeps its id and date, so its place in the row stays
    // the same.
    texts[0] = ClipText::make(texts[0].id, "https://example.com", ClipTextKind::link, texts[0].createdAt,
                              std::nullopt, std::nullopt, false);
    view().setMode(StripMode::clipboard);
    view().setClips(texts);
    // Newest at the right end.
    const QPointF link = view().hitRects()[1].center(), text = view().hitRects()[0].center();
    click(text);
    // No wait here: a plain text is copied on release, unlike the link below, whose double click
    // opens it and so has to be ruled out first.
    EXPECT_EQ(hub_.log, std::vector<std::string>{"copy Copied text 2"});

    hub_.log.clear();
    click(link);
    EXPECT_TRUE(hub_.log.empty());
    ASSERT_TRUE(serveEventsUntil([&] { return !hub_.log.empty(); }));
    EXPECT_EQ(hub_.log, std::vector<std::string>{"copy https://example.com"});

    hub_.log.clear();
    click(link);
    mouse(QEvent::MouseButtonDblClick, link);
    mouse(QEvent::MouseButtonRelease, link);
    outwaitDoubleClick();
    EXPECT_EQ(hub_.log, std::vector<std::string>{"open https://example.com"});

    hub_.log.clear();
    mouse(QEvent::MouseButtonPress, text);
    ASSERT_TRUE(serveEventsUntil([&] { return !hub_.log.empty(); }));
    mouse(QEvent::MouseButtonRelease, text);
    // The release after a long press adds no "copy", which for a plain text would already be in
    // the log.
    EXPECT_EQ(hub_.log, std::vector<std::string>{"edit Copied text 2"});
}

TEST_F(StripPointer, TheWheelScrollsOnlyARowWiderThanTheView) {
    view().setLanterns(three_, {});
    view().layoutSlots(false);
    // The three cards fit the view, so the wheel leaves the offset at 0.
    view().scrollBy({}, -80);
    EXPECT_EQ(view().scrollOffset(), 0);
    view().setLanterns(stripLanterns(12), {});
    view().setScrollOffset(0);
    view().scrollBy({}, -80);
    EXPECT_EQ(view().scrollOffset(), 80);
    // From 80, a turn of 500 the other way would give -420; the offset stops at 0, the start of
    // the row.
    view().scrollBy({}, 500);
    EXPECT_EQ(view().scrollOffset(), 0);
}

TEST_F(StripPointer, AKeyTheHubTakesComesBeforeTheApplicationsShortcutsAndOnlyOnce) {
    // Shortcuts answer only in the active window.
    view().show();
    view().activateWindow();
    ASSERT_TRUE(serveEventsUntil([&] { return view().isActiveWindow(); }));
    QAction copy;
    copy.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    copy.setShortcutContext(Qt::ApplicationShortcut);
    view().addAction(&copy);
    int copied = 0;
    QObject::connect(&copy, &QAction::triggered, [&] { ++copied; });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::sendEvent(&view(), &press);
    // A single line shows that the hub was asked once for this press, although a view may meet a
    // key both as a shortcut override and as a press.
    EXPECT_EQ(hub_.log, std::vector<std::string>{"key Ctrl+C"});
    EXPECT_EQ(copied, 0);
    // A key the hub leaves is no override: the application's shortcuts may have it.
    QKeyEvent other(QEvent::ShortcutOverride, Qt::Key_Q, Qt::ControlModifier);
    // The event starts out ignored, so if it were accepted afterwards, that could only have come
    // from its handling.
    other.ignore();
    QCoreApplication::sendEvent(&view(), &other);
    EXPECT_FALSE(other.isAccepted());
}
