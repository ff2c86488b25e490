/*
 * Checks the basket from its model up to its widgets: search and change signals, captions and day
 * groups, the panel's frame, the buttons and questions, and the veiled picture's reveal. Items are
 * invented lanterns without files, and a fixed calendar and clock keep dates and wording the same
 * on different machines. The view tests set the model, let its signals update the view, then read
 * labels or press buttons and look at what the model's callbacks received. Widgets need the
 * application object first, and modal questions are answered by a timer that must be running
 * before the question opens.
 */
#include "Orvane/Basket/BasketCard.h"
#include "Orvane/Basket/BasketChipButton.h"
#include "Orvane/Basket/BasketGrid.h"
#include "Orvane/Basket/BasketPanel.h"
#include "Orvane/Basket/BasketPanelController.h"
#include "Orvane/Basket/BasketView.h"
#include "Orvane/CaptureTools/VeiledPicture.h"
#include "OrvaneCore/Support/CalendarMath.h"
#include "Support/ServeUntil.h"
#include "Orvane/WidgetApplication.h"

#include <QApplication>
#include <QScreen>
#include <QPointer>
#include <QCheckBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>

using namespace orvane;
using orvane::test::serveUntil;

namespace {

// How often a signal was emitted since the count began.
class BasketSignalCount {
public:
    // The lambda takes no arguments, so signals with any parameters can be counted. Counting
    // starts at construction, and earlier emissions are missed.
    template <class Object, class Signal> BasketSignalCount(Object* object, Signal signal) {
        QObject::connect(object, signal, &context_, [this] { ++count_; });
    }
    int count() const { return count_; }

private:
    // The receiver of the connection. Its destruction ends the connection, so a model that
    // outlives the count cannot call into it.
    QObject context_;
    int count_ = 0;
};

// Time zone and locale are fixed because both affect results: the zone decides where a day ends,
// and the locale gives titles such as "Monday, 3 Mar".
Calendar basketCalendar() {
    Calendar calendar;
    calendar.timeZoneID = "Europe/London";
    calendar.localeID = "en_GB";
    return calendar;
}

// A time in 2025 in the test calendar. The result is dereferenced unchecked, so pass only dates
// and times that exist.
Date basketTime(int month, int day, int hour, int minute = 0) { return *CalendarMath::date({2025, month, day, hour, minute, 0}, basketCalendar()); }

// Makes a new id on each call, so two items for the same file are still different lanterns. Keep
// the returned item when a test has to recognise its id later. Nothing is written at the path, and
// leaving out `putOut` gives a lantern without a time.
BasketModel::Item basketItem(const std::string& file, std::optional<Date> putOut = std::nullopt) {
    Lantern lantern;
    lantern.id = LanternID::make();
    lantern.fileURL = "/captures/" + file;
    lantern.state = LanternState::basket;
    lantern.extinguishedAt = putOut;
    return {lantern, std::nullopt, std::nullopt, std::nullopt};
}

// Reduces items to file names, so a failed comparison prints something readable and order is
// compared as well as content.
std::vector<std::string> itemNames(const std::vector<BasketModel::Item>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.lantern.fileURL.filename().string());
    return out;
}

// QuestionAnswers the modal questions as they come, one answer each, in order: the button of that text,
// with the box's check box checked first when asked. Each answer waits for a question it has not
// answered yet, however long the machine takes to show it.
class QuestionAnswers {
public:
    struct Answer {
        QString button;
        // Set this only for a question that has a check box, since the box's checkBox() is used
        // without a test for null.
        bool check = false;
    };
    // Create this before the call that asks. A modal question blocks its caller in an event loop
    // of its own, and the timer goes on firing inside that loop. Give one answer for each expected
    // question, because once they run out the poll leaves a box alone.
    explicit QuestionAnswers(std::vector<Answer> answers) : answers_(answers.begin(), answers.end()) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Waits for the next tick while no message box is up, while the box is the one already
            // answered, or while it is not yet visible. Without the check against `last_`, a box
            // still closing would use up the answer meant for the next one.
            if (!box || box == last_ || answers_.empty() || !box->isVisible()) return;
            last_ = box;
            // A copy, not a reference, because pop_front destroys the element.
            const Answer answer = answers_.front();
            answers_.pop_front();
            asked.push_back(box->text().toStdString());
            // Must come before the click, which closes the question and so settles what its caller
            // reads from the check box.
            if (answer.check) box->checkBox()->setChecked(true);
            for (QAbstractButton* candidate : box->buttons())
                if (candidate->text() == answer.button) return candidate->click();
            // Reached when no button has the wanted text. The test is marked as failed and the box
            // rejected, as otherwise its event loop would keep the test waiting.
            ADD_FAILURE() << "no button " << answer.button.toStdString();
            box->reject();
        });
        poll_.start(5);
    }
    std::vector<std::string> asked;

private:
    std::deque<Answer> answers_;
    // A QPointer turns null when its box is destroyed, so a later box that happens to get the same
    // address still counts as new.
    QPointer<QMessageBox> last_;
    // Declared last and so destroyed first: the poll stops before the answers it reads are gone.
    QTimer poll_;
};

} // namespace

TEST(BasketModel, TheSearchKeepsFileNamesHoldingTheTrimmedTextAndTheTextMatches) {
    BasketModel model;
    auto invoice = basketItem("Invoice March.png"), photo = basketItem("photo.jpg"), shot = basketItem("Screenshot 1.png");
    model.setItems({invoice, photo, shot});
    struct Case {
        std::string query;
        std::optional<std::unordered_set<LanternID>> matches;
        std::vector<std::string> shown;
    };
    // The blank query comes with an empty match set and still shows everything, so matches do not
    // count without a query. "PNG" finds names in lower case too. No file name holds "receipt":
    // the photo appears through its text match alone, and without matches nothing is left.
    for (const Case& c : std::vector<Case>{
             {"", std::nullopt, {"Invoice March.png", "photo.jpg", "Screenshot 1.png"}},
             {" \t ", std::unordered_set<LanternID>{}, {"Invoice March.png", "photo.jpg", "Screenshot 1.png"}},
             {"  invoice ", std::nullopt, {"Invoice March.png"}},
             {"PNG", std::nullopt, {"Invoice March.png", "Screenshot 1.png"}},
             {"receipt", std::unordered_set<LanternID>{photo.lantern.id}, {"photo.jpg"}},
             {"receipt", std::nullopt, {}},
         }) {
        // Both values are set for each case, since the model is shared and would otherwise carry
        // the last case's matches into the next.
        model.setQuery(c.query);
        model.setTextMatches(c.matches);
        EXPECT_EQ(itemNames(model.visibleItems()), c.shown) << "'" << c.query << "'";
    }
}

TEST(BasketModel, AnEqualValueNotifiesNobodyButItemsAndCallbacksAlwaysDo) {
    BasketModel model;
    BasketSignalCount days(&model, &BasketModel::retentionDaysChanged), query(&model, &BasketModel::queryChanged),
        full(&model, &BasketModel::stripIsFullChanged), matches(&model, &BasketModel::textMatchesChanged),
        items(&model, &BasketModel::itemsChanged), restore(&model, &BasketModel::onRestoreChanged);
    // These four values equal what a new model already holds, 7 days among them, so none of the
    // setters may emit.
    model.setRetentionDays(7);
    model.setQuery("");
    model.setStripIsFull(false);
    model.setTextMatches(std::nullopt);
    EXPECT_EQ(days.count() + query.count() + full.count() + matches.count(), 0);
    model.setRetentionDays(30);
    model.setQuery("a");
    model.setTextMatches(std::unordered_set<LanternID>{});
    // The second empty set equals the first, so the count stays at one. The first one counted
    // because an empty set means a search that found nothing, while nullopt means no result.
    model.setTextMatches(std::unordered_set<LanternID>{});
    EXPECT_EQ(days.count(), 1);
    EXPECT_EQ(query.count(), 1);
    EXPECT_EQ(matches.count(), 1) << "an empty set differs from none, once";
    // Unlike the values above, items notify on each call, even when an empty list replaces an
    // empty list.
    model.setItems({});
    model.setItems({});
    // Two std::function objects cannot be compared for equality, so setting a callback has to
    // notify each time.
    model.setOnRestore([](const LanternID&) {});
    model.setOnRestore([](const LanternID&) {});
    EXPECT_EQ(items.count(), 2);
    EXPECT_EQ(restore.count(), 2);
}

TEST(BasketView, CaptionsCountTheWholeDaysToTheDeadlineOrSayHowLongAgoTodaysWentOut) {
    const Calendar calendar = basketCalendar();
    const Date now = basketTime(3, 12, 10);
    struct Case {
        std::optional<Date> putOut;
        int days;
        QString caption;
    };
    // Now is 12 March, 10:00. Ten days ago with 7 days to keep is past the deadline and stops at 0
    // instead of going negative. 11 March 23:59 plus 7 days is 18 March 23:59, six whole days and
    // a part away, and the part is dropped. A lantern without a time is treated as put out now.
    for (const Case& c : std::vector<Case>{
             {now.adding(-60), 7, "Put out 1 minute ago"},
             // A moment ahead of the clock reads as now, in the formatter's words for now.
             {now.adding(30), 7, "Put out in 0 seconds"},
             {std::nullopt, 7, "Put out in 0 seconds"},
             {now.adding(-10 * 86400), 7, "0 days left"},
             // 23:59 yesterday: six days and 10 minutes to its deadline, not seven days to midnight.
             {basketTime(3, 11, 23, 59), 7, "6 days left"},
             {basketTime(3, 10, 10, 30), 30, "28 days left"},
         }) {
        Lantern lantern = basketItem("a.png", c.putOut).lantern;
        EXPECT_EQ(BasketView::caption(lantern, c.days, now, calendar), c.caption);
    }
}

TEST(BasketView, DayGroupsPutTodayFirstAndKeepEachDaysOrder) {
    const Calendar calendar = basketCalendar();
    const Date now = basketTime(3, 12, 0, 30);
    // At 00:30 the item from 23:59 is just 31 minutes old, yet it belongs to yesterday: calendar
    // days decide, not hours passed. The undated item counts as today's. Monday's item comes
    // before yesterday noon's in the input, but its group still comes last.
    const auto groups = BasketView::dayGroups(
        {basketItem("today late.png", basketTime(3, 12, 0, 20)), basketItem("undated.png"), basketItem("last minute.png", basketTime(3, 11, 23, 59)),
         basketItem("monday.png", basketTime(3, 3, 9)), basketItem("yesterday noon.png", basketTime(3, 11, 12))},
        now, calendar);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].title, "Today");
    EXPECT_EQ(itemNames(groups[0].items), (std::vector<std::string>{"today late.png", "undated.png"}));
    EXPECT_EQ(groups[1].title, "Yesterday");
    // Both keep their input order within the day, although other items stood between them.
    EXPECT_EQ(itemNames(groups[1].items), (std::vector<std::string>{"last minute.png", "yesterday noon.png"}));
    EXPECT_EQ(groups[2].title, "Monday, 3 Mar");
}

TEST(BasketPanelController, ThePanelIsSizedByItsDaysAndRowsAndHangsUnderTheMenuBar) {
    struct Case {
        const char* name;
        // The menu bar's height is the distance between the tops of these two rectangles, or 24
        // where they coincide. The panel starts 8 below it: 24 + 8 = 32, or 30 + 8 = 38 on the
        // short screen.
        QRect screen, available;
        // The number of images on each day, one entry a day.
        std::vector<std::size_t> days;
        QRect frame;
    };
    const QRect wide(0, 0, 1440, 900), small(0, 0, 600, 900);
    // A row of cards takes 170, a day's title 30 and the rest of the panel 110. Five and two
    // images make one row each, so 2 × 170 + 2 × 30 + 110 = 510. The height stays between 200, as
    // for the empty basket, and 600, or less on a short screen: 500 - 40 = 460. The width of 820
    // is centred, (1440 - 820) / 2 = 310, and shrinks to 600 - 40 = 560 on the small screen, where
    // four images need two rows.
    for (const Case& c : std::vector<Case>{
             {"the worked example: 5 and 2 on two days", wide, wide, {5, 2}, {310, 32, 820, 510}},
             {"an empty basket", wide, wide, {}, {310, 32, 820, 200}},
             {"40 on one day", wide, wide, {40}, {310, 32, 820, 600}},
             {"a short screen caps at its usable height less 40", wide, QRect(0, 30, 1440, 500), {40}, {310, 38, 820, 460}},
             {"a 600-point screen has 3 columns", small, small, {4}, {20, 32, 560, 2 * 170 + 110 + 30}},
             {"a second screen to the right", QRect(1440, 0, 1920, 1080), QRect(1440, 0, 1920, 1080), {3},
              {1440 + 550, 32, 820, 310}},
         })
        EXPECT_EQ(BasketPanelController::frame(c.screen, c.available, c.available.top() - c.screen.top() > 0
                                                                              ? c.available.top() - c.screen.top()
                                                                              : 24,
                                               c.days),
                  c.frame)
            << c.name;
}

TEST(BasketPanelController, ThePanelOpensWithTheKeyboardInItsSearch) {
    orvane::testing::ensureWidgetApplication();
    BasketPanelController controller([] { return Date{1'700'000'000}; });
    controller.show(*QGuiApplication::primaryScreen());
    // Asks the panel for its own focus widget rather than the application, so the check does not
    // depend on the window system making the panel active.
    EXPECT_EQ(controller.panel().focusWidget(), &controller.view().searchField());
    controller.hide();
}

TEST(BasketView, AnEmptyBasketSaysSoAndNothingMatchingSaysThatWithTheCountOfAll) {
    orvane::testing::ensureWidgetApplication();
    BasketModel model;
    // Set while the basket is empty, so the hidden banner below is due to the missing images and
    // not to a strip with room.
    model.setStripIsFull(true);
    BasketView view(model, [] { return basketTime(3, 12, 10); });
    view.resize(760, 400);
    view.show();
    EXPECT_EQ(view.subtitleText(), "0 images · each goes to the Trash after 7 days");
    EXPECT_EQ(view.message().text(), "The basket is empty.");
    // isHidden tells whether the widget itself was hidden, whatever the state of its parents.
    EXPECT_FALSE(view.message().isHidden());
    EXPECT_FALSE(view.emptyButton().isEnabled());
    EXPECT_TRUE(view.banner().isHidden()) << "no banner without images";
    EXPECT_TRUE(view.riverButton().isHidden());

    model.setItems({basketItem("a.png", basketTime(3, 12, 9)), basketItem("b.png", basketTime(3, 12, 8))});
    // Together these two move the subtitle from the Trash to the river and bring up the river
    // button.
    model.setLeadsToRiver(true);
    model.setOffersRiver(true);
    EXPECT_EQ(view.subtitleText(), "2 images · each drifts down to the river after 7 days");
    EXPECT_FALSE(view.banner().isHidden());
    EXPECT_FALSE(view.riverButton().isHidden());
    EXPECT_TRUE(view.emptyButton().isEnabled());
    EXPECT_FALSE(view.scrollArea().isHidden());
    ASSERT_EQ(view.grid().cards().size(), 2u);
    EXPECT_EQ(view.grid().titles().front().first, "Today");

    // Typing narrows the cards, asks the callback with the text as typed, and keeps the count of all.
    std::vector<std::string> asked;
    model.setOnQuery([&](const std::string& text) { asked.push_back(text); });
    view.searchField().setFocus();
    // Inserts one character at a time, as typing would, so the callback must run three times. The
    // last text keeps its trailing space: trimming belongs to the model's search, not to what the
    // callback is told.
    for (const char* typed : {"z", "z", " "}) view.searchField().insert(typed);
    EXPECT_EQ(asked, (std::vector<std::string>{"z", "zz", "zz "}));
    EXPECT_EQ(view.message().text(), "Nothing matches.");
    // The message takes the place of the cards, while the subtitle goes on counting both images
    // and not the zero shown.
    EXPECT_TRUE(view.scrollArea().isHidden());
    EXPECT_EQ(view.subtitleText(), "2 images · each drifts down to the river after 7 days");
}

TEST(BasketView, CardButtonsAndEscapeReachTheirCallbacks) {
    orvane::testing::ensureWidgetApplication();
    BasketModel model;
    auto recording = basketItem("clip.mov", basketTime(3, 12, 9));
    // 3725 seconds are 1 × 3600 + 2 × 60 + 5, hence the badge "1:02:05" with minutes and seconds
    // padded to two digits.
    recording.duration = 3725;
    model.setItems({recording, basketItem("b.png", basketTime(3, 12, 8))});
    std::vector<std::string> calls;
    model.setOnRestore([&](const LanternID& id) { calls.push_back("restore " + std::string(id == recording.lantern.id ? "clip" : "b")); });
    model.setOnDrift([&](const LanternID& id) { calls.push_back("drift " + std::string(id == recording.lantern.id ? "clip" : "b")); });
    model.setOnClose([&] { calls.push_back("close"); });
    model.setStripIsFull(true);
    BasketView view(model, [] { return basketTime(3, 12, 10); });
    view.resize(760, 400);
    view.show();
    BasketCard* clip = view.grid().card(recording.lantern.id);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->badge().text(), "1:02:05");
    EXPECT_FALSE(clip->badge().isHidden());
    // This hint depends on the full strip set above: restoring then pushes another image into the
    // basket.
    EXPECT_EQ(clip->restoreButton().toolTip(), "The oldest image on the strip goes to the basket to make room.");
    EXPECT_EQ(clip->caption().text(), "Put out 1 hour ago");
    clip->restoreButton().click();
    clip->driftButton().click();
    view.closeButton().click();
    EXPECT_EQ(calls, (std::vector<std::string>{"restore clip", "drift clip", "close"}));
    EXPECT_EQ(view.closeButton().toolTip(), "Close");
    EXPECT_EQ(clip->driftButton().accessibleName(), "Drift Down to the River");

    // The keyboard reaches them too: Tab from the search field comes to a card's buttons, Space presses.
    const auto key = [](Qt::Key key) {
        // Sends press and release, because a button clicks on the release of Space. The focus
        // widget is looked up for each event, as Tab moves the focus on the press.
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        }
    };
    // The application reports a focus widget only for an active window, so activation and the
    // pending events come before the focus is checked.
    view.activateWindow();
    view.searchField().setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &view.searchField());
    // Drops the three calls made by the clicks above, so that the count below belongs to the
    // keyboard.
    calls.clear();
    // Stops at the first card button, whichever it is. The limit of 12 steps makes a focus chain
    // without card buttons fail the assertion below instead of looping for ever.
    for (int step = 0; step < 12 && !qobject_cast<BasketChipButton*>(QApplication::focusWidget()); ++step) key(Qt::Key_Tab);
    ASSERT_TRUE(qobject_cast<BasketChipButton*>(QApplication::focusWidget())) << "no card button takes the keyboard";
    key(Qt::Key_Space);
    // Asks for exactly one call, without saying which, since the test does not fix which button
    // comes first.
    EXPECT_EQ(calls.size(), 1u);
}

TEST(BasketView, EmptyingAsksOnceForTheTrashAndTwiceToSkipIt) {
    orvane::testing::ensureWidgetApplication();
    BasketModel model;
    model.setItems({basketItem("a.png", basketTime(3, 12, 9))});
    std::vector<bool> emptied;
    model.setOnEmpty([&](bool permanently) { emptied.push_back(permanently); });
    BasketView view(model, [] { return basketTime(3, 12, 10); });

    {
        // Each set of answers lives in its own block, so its timer is gone before the next one
        // starts and cannot answer a later question.
        QuestionAnswers answers({{"Cancel"}});
        view.confirmEmpty();
        EXPECT_EQ(answers.asked, std::vector<std::string>{"Empty the basket?"});
    }
    EXPECT_TRUE(emptied.empty());
    {
        QuestionAnswers answers({{"Empty Basket"}});
        view.confirmEmpty();
    }
    // False means that the images go to the Trash. With the check box left alone there is no
    // second question.
    EXPECT_EQ(emptied, std::vector<bool>{false});
    {
        // The box checked, then "Cancel" in the second question: nothing.
        QuestionAnswers answers({{"Empty Basket", true}, {"Cancel"}});
        view.confirmEmpty();
        EXPECT_EQ(answers.asked, (std::vector<std::string>{"Empty the basket?", "Delete these images permanently?"}));
    }
    // Still the one entry from before: cancelling the second question does not fall back to the
    // Trash.
    EXPECT_EQ(emptied, std::vector<bool>{false});
    {
        QuestionAnswers answers({{"Empty Basket", true}, {"Delete Permanently"}});
        view.confirmEmpty();
    }
    // Only the box and the second confirmation together lead to true, added after the earlier
    // false.
    EXPECT_EQ(emptied, (std::vector<bool>{false, true}));
}

TEST(VeiledPicture, TheClearPictureShowsOnlyAfterThePointerRestedAndTheVeilReturnsWhenItLeaves) {
    orvane::testing::ensureWidgetApplication();
    QImage veil(10, 10, QImage::Format_RGB32), clear(10, 10, QImage::Format_RGB32);
    veil.fill(Qt::gray);
    clear.fill(Qt::red);
    VeiledPicture picture;
    picture.resize(100, 75);
    picture.setPictures(veil, clear);
    picture.show();
    // Enter and leave are sent by hand, so the test does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QEvent leave(QEvent::Leave);
    // A reference to the picture's own timer, so the checks below read its state at that moment.
    const QTimer& rest = picture.revealTimer();

    // The pointer must rest 0.15 s; leaving before that reveals nothing and coming back waits afresh.
    QApplication::sendEvent(&picture, &enter);
    EXPECT_TRUE(rest.isActive());
    EXPECT_EQ(rest.interval(), 150);
    EXPECT_TRUE(rest.isSingleShot());
    EXPECT_FALSE(picture.isRevealed());
    QApplication::sendEvent(&picture, &leave);
    EXPECT_FALSE(rest.isActive());
    EXPECT_FALSE(picture.isRevealed());
    QApplication::sendEvent(&picture, &enter);
    EXPECT_TRUE(rest.isActive());
    // Lets the event loop run until the timer fires. An assertion, because the fading checked next
    // cannot happen without the reveal.
    ASSERT_TRUE(serveUntil([&] { return picture.isRevealed(); }));
    // The top opacity belongs to the veil: 0 shows the clear picture, 1 covers it. It follows by a
    // fade, so it is waited for, while isRevealed is already false right after the pointer leaves.
    EXPECT_TRUE(serveUntil([&] { return picture.topOpacity() == 0; }));
    QApplication::sendEvent(&picture, &leave);
    EXPECT_FALSE(picture.isRevealed());
    EXPECT_TRUE(serveUntil([&] { return picture.topOpacity() == 1; }));

    // Without a clear picture, resting starts no wait at all.
    picture.setPictures(veil, std::nullopt);
    QApplication::sendEvent(&picture, &enter);
    EXPECT_FALSE(rest.isActive());
    EXPECT_FALSE(picture.isRevealed());
    EXPECT_EQ(picture.topOpacity(), 1);
}
