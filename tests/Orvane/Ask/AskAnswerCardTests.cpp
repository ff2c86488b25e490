/*
 * Checks the answer card from outside, through its child widgets: an AskCard goes in by setCard,
 * and the labels, buttons and pictures found under the card are compared with what its phase
 * should show. The helpers build sources and pictures, read the texts the card would show and send
 * clicks that reach the widget under the pointer. A chosen source comes back by its id through
 * onSelect. A widget application has to exist before a card is made, so the tests begin by
 * ensuring one.
 */
#include "Orvane/Ask/AskAnswerCard.h"

#include "Orvane/CaptureTools/VeiledPicture.h"
#include "Orvane/WidgetApplication.h"
#include "Support/ServeUntil.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QApplication>

#include <gtest/gtest.h>

using namespace orvane;
using orvane::test::serveUntil;
using orvane::testing::ensureWidgetApplication;

namespace {

// A fresh id per call lets a test tell sources apart by id alone, even where the numbers do not
// follow their places. Without a line the source stands for a capture with no text to quote.
AskCard::Source cardSource(int number, std::optional<std::string> line = std::nullopt, VeilLevel veil = VeilLevel::clear) {
    AskCard::Source s;
    s.id = LanternID::make();
    s.number = number;
    s.line = std::move(line);
    s.caption = "12 Mar, 09:41";
    s.veil = veil;
    return s;
}

QImage cardPicture(QColor colour) {
    QImage image(58, 44, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Every text the card shows, in reading order.
QStringList cardTexts(const AskAnswerCard& card) {
    QStringList out;
    // isVisibleTo asks whether a label would show once the card does, so this also works on a card
    // that was never shown.
    for (const QLabel* label : card.findChildren<QLabel*>())
        if (label->isVisibleTo(&card) && !label->text().isEmpty()) out << label->text();
    return out;
}

// A click where the pointer would land: on whatever the card shows at that point.
void clickOnCard(QWidget* widget, QPoint at) {
    QWidget* top = widget->window();
    const QPoint inTop = widget->mapTo(top, at);
    // childAt gives null where no child lies, and then the widget itself takes the click at the
    // point given. Otherwise the point is mapped into the child found; a child that ignores the
    // press has it passed on to its parent by QApplication, as with a real mouse.
    if (QWidget* under = top->childAt(inTop)) {
        at = under->mapFrom(top, inTop);
        widget = under;
    }
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &press);
    // A release names the left button as the one that changed but holds none down any more,
    // whereas the press counts it as held.
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(widget, &release);
}

std::vector<QAbstractButton*> cardButtons(const AskAnswerCard& card) {
    std::vector<QAbstractButton*> out;
    for (QAbstractButton* button : card.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&card)) out.push_back(button);
    return out;
}

} // namespace

TEST(AskAnswerCard, EachPhaseShowsItsOwnWordsAndItsSources) {
    ensureWidgetApplication();
    struct Case {
        const char* name;
        AskCard card;
        QStringList expected;
        std::size_t buttons;
    };
    // In these cases there are as many buttons as sources. An answered card adds just the numbers,
    // 1 and 3, while a possible one gives a line and a caption per source: the second source has
    // no line and shows “…” in its place.
    const Case cases[] = {
        {"working", {"q", AskCard::Phase::working, {}, {}}, {"Looking through your captures…"}, 0},
        {"answered", {"q", AskCard::Phase::answered, "The taxi fare was 45 dollars (1).", {cardSource(1), cardSource(3)}},
         {"The taxi fare was 45 dollars (1).", "1", "3"}, 2},
        {"answered alone", {"q", AskCard::Phase::answered, "Yes.", {}}, {"Yes."}, 0},
        {"possible", {"q", AskCard::Phase::possible, {}, {cardSource(1, "Taxi fare to the airport 45 dollars"), cardSource(2)}},
         {"Images that may hold the answer", "Taxi fare to the airport 45 dollars", "12 Mar, 09:41", "…", "12 Mar, 09:41"}, 2},
        {"possible, the model silent",
         {"q", AskCard::Phase::possible, {}, {cardSource(1, "Taxi")}, OnDeviceAnswerer::Failure::failed},
         {"The language model did not answer: its server reported an error.", "Images that may hold the answer", "Taxi",
          "12 Mar, 09:41"},
         1},
        {"not found", {"q", AskCard::Phase::notFound, {}, {}}, {"Nothing in your captures answers this."}, 0},
        {"not found, closest", {"q", AskCard::Phase::notFound, {}, {cardSource(2)}},
         {"Nothing in your captures answers this.", "Closest images", "2"}, 1},
        {"empty", {"q", AskCard::Phase::empty, {}, {}},
         {"Ask about something in your captures, like “wifi password yesterday?”"}, 0},
    };
    for (const auto& c : cases) {
        AskAnswerCard card(440);
        card.setCard(c.card);
        EXPECT_EQ(cardTexts(card), c.expected) << c.name;
        EXPECT_EQ(cardButtons(card).size(), c.buttons) << c.name;
    }
}

TEST(AskAnswerCard, TextsFromOtherScreensAndTheModelStayPlainText) {
    ensureWidgetApplication();
    // QLabel by default guesses rich text from tags like these, and would then treat them as an
    // image and a link instead of showing them as written.
    const std::string markup = "<img src=\"file:///etc/passwd\"><a href=\"https://x.test\">link</a>";
    AskAnswerCard card(440);
    card.setCard({"q", AskCard::Phase::answered, markup, {}});
    for (const QLabel* label : card.findChildren<QLabel*>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_FALSE(label->openExternalLinks());
    }
    EXPECT_TRUE(cardTexts(card).contains(QString::fromStdString(markup)));
    card.setCard({"q", AskCard::Phase::possible, {}, {cardSource(1, markup)}});
    for (const QLabel* label : card.findChildren<QLabel*>()) EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST(AskAnswerCard, NumberedPicturesAndWholeRowsSelectTheirSourceAndVeilsHoldUnlessMerelyVeiled) {
    ensureWidgetApplication();
    std::vector<LanternID> selected;
    // Numbers 2, 1 and 3 sit at places 0, 1 and 2, so a badge that counted places instead of
    // showing the source's number would fail.
    AskCard answered{"q", AskCard::Phase::answered, "Yes (2).", {cardSource(2), cardSource(1, std::nullopt, VeilLevel::veiled),
                                                               cardSource(3, std::nullopt, VeilLevel::sealed)}};
    answered.sources[0].picture = cardPicture(Qt::red);
    for (int i : {1, 2}) {
        answered.sources[std::size_t(i)].picture = cardPicture(Qt::green);
        answered.sources[std::size_t(i)].veiled = cardPicture(Qt::gray);
    }
    AskAnswerCard card(440);
    card.onSelect = [&](const LanternID& id) { selected.push_back(id); };
    card.setCard(answered);
    card.show();
    const auto images = cardButtons(card);
    ASSERT_EQ(images.size(), 3u);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto* picture = images[i]->findChild<VeiledPicture*>();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), QSize(58, 44));
        const auto* badge = images[i]->findChild<QLabel*>("badge");
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->text(), QString::number(answered.sources[i].number));
        EXPECT_EQ(images[i]->toolTip(), "12 Mar, 09:41");
        EXPECT_EQ(images[i]->accessibleName(), QStringLiteral("Image %1, 12 Mar, 09:41").arg(answered.sources[i].number));
        clickOnCard(images[i], QPoint(2, 2));
    }
    // Veiled and sealed sources are selected like the clear one: a veil hides the picture, not the
    // choice.
    EXPECT_EQ(selected, (std::vector<LanternID>{answered.sources[0].id, answered.sources[1].id, answered.sources[2].id}));

    // The clear one shows its picture; the veiled one its veil, the picture only under a resting
    // pointer; the sealed one never reveals.
    const auto shown = [&](std::size_t i) { return images[i]->findChild<VeiledPicture*>(); };
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    for (std::size_t i : {1u, 2u}) QApplication::sendEvent(shown(i), &enter);
    // A condition that stays false turns this into a plain wait: the delay, the fade and 100 ms to
    // spare. Without it the sealed picture would pass merely because nothing had had time to
    // reveal.
    serveUntil([] { return false; }, VeiledPicture::revealDelayMs + VeiledPicture::revealFadeMs + 100);
    EXPECT_TRUE(shown(1)->isRevealed());
    EXPECT_FALSE(shown(2)->isRevealed());

    // A row of the likely images takes a click anywhere along it, past its text too.
    selected.clear();
    AskCard possible{"q", AskCard::Phase::possible, {}, {cardSource(1, "Total 45"), cardSource(2)}};
    card.setCard(possible);
    const auto rows = cardButtons(card);
    ASSERT_EQ(rows.size(), 2u);
    for (auto* row : rows) {
        EXPECT_EQ(row->width(), 440 - 28);
        EXPECT_EQ(row->findChild<VeiledPicture*>()->size(), QSize(54, 40));
        // Three pixels from the right edge of a 412 pixel row, so at x 409, well past a short text
        // such as “Total 45”.
        clickOnCard(row, QPoint(row->width() - 3, row->height() / 2));
    }
    EXPECT_EQ(selected, (std::vector<LanternID>{possible.sources[0].id, possible.sources[1].id}));
}

TEST(AskAnswerCard, KeepsItsWidthWhateverItsContentAndCutsALongLineAfterTwoLines) {
    ensureWidgetApplication();
    for (int width : {440, 520}) {
        AskAnswerCard card(width);
        card.setCard({"q", AskCard::Phase::answered, "Short.", {}});
        const int shortHeight = card.sizeHint().height();
        std::string longAnswer;
        for (int i = 0; i < 60; ++i) longAnswer += "The fare was paid in cash at the airport. ";
        card.setCard({"q", AskCard::Phase::answered, longAnswer, {cardSource(1)}});
        EXPECT_EQ(card.sizeHint().width(), width);
        EXPECT_EQ(card.width(), width);
        EXPECT_GT(card.sizeHint().height(), shortHeight + 100) << "a long answer wraps, never truncated";

        card.setCard({"q", AskCard::Phase::possible, {}, {cardSource(1, longAnswer)}});
        EXPECT_EQ(card.width(), width);
        const auto* line = card.findChild<QLabel*>("line");
        ASSERT_TRUE(line);
        // One line break in the label's own text means two lines: the card breaks and cuts the
        // text itself instead of leaving it to the label's wrapping.
        EXPECT_EQ(line->text().count('\n'), 1);
        EXPECT_TRUE(line->text().endsWith(QStringLiteral("…")));
    }
}
