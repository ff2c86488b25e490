/*
 * Builds a column of translucent controls once and afterwards changes their visibility, text,
 * style and size. The constructor makes the rows, connects the model's signals and calls refresh,
 * which reads the whole state from the model, whichever signal came. Clicks and typing go the
 * other way: they write the query or a filter into the model, or call one of its callbacks, and a
 * changed value comes back as a signal. Both chip rows share chips_, which pairs each button with
 * the test that tells whether it is lit. A refresh ends in settleSize, so the new size is known
 * when it returns.
 */
#include "Orvane/Strip/StripControlsView.h"

#include "Orvane/Ask/AskAnswerCard.h"
#include "Orvane/Layers/GlassBackground.h"
#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Strip/ClipboardTab.h"
#include "Orvane/Strip/StripOverlayModel.h"
#include "Orvane/Strip/StripPicker.h"
#include "Orvane/Symbols/Symbols.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

namespace {

// These free functions have no tr() of their own, so the class name is passed as the context; it
// must match the one in the QT_TRANSLATE_NOOP tables below. A count of 0 or more picks the plural
// form and fills %Ln, while -1 leaves the text without a number.
QString controlsText(const char* text, const char* comment = nullptr, int n = -1) {
    return QCoreApplication::translate("orvane::StripControlsView", text, comment, n);
}

// Everything in the controls is white at some opacity, whatever the desktop's style.
QString whiteStyle(double alpha) { return QStringLiteral("rgba(245,245,245,%1)").arg(int(alpha * 255 + 0.5)); }
QString fillStyle(double alpha) { return QStringLiteral("rgba(255,255,255,%1)").arg(int(alpha * 255 + 0.5)); }

// Filled by position throughout, so the order of the fields matters: {11, 600, 1, 0.14, 6, 7, 3}
// is size 11, weight 600, full white text on a 0.14 fill, radius 6, 7 at the sides and 3 above and
// below.
struct Look {
    double points;
    int weight;
    double opacity;
    double background;
    double radius;
    double padX;
    double padY;
};

// Each arg call fills the lowest numbers still open, so the calls must keep the order of the
// placeholders. padY goes before padX because a style sheet names the vertical padding first.
QString buttonStyle(const Look& look) {
    return QStringLiteral("QPushButton{color:%1;background:%2;border:none;border-radius:%3px;padding:%4px %5px;"
                          "font-size:%6px;font-weight:%7;}")
        .arg(whiteStyle(look.opacity), fillStyle(look.background))
        .arg(look.radius)
        .arg(look.padY)
        .arg(look.padX)
        .arg(look.points)
        .arg(look.weight);
}

QPushButton* plainButton(QWidget* parent, const QString& title, const Look& look) {
    auto* button = new QPushButton(title, parent);
    button->setFlat(true);
    // A click must not take the keyboard from the search field, or typing would stop after
    // choosing a chip or a tab.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(buttonStyle(look));
    return button;
}

// A glass plate holding one widget, padded evenly.
GlassBackground* onGlass(QWidget* content, double radius, int padding) {
    // The plate starts without a parent, and adding the content to its layout makes the plate the
    // content's parent. The caller has to put the plate into a layout in turn, which gives it an
    // owner.
    auto* glass = new GlassBackground(radius);
    auto* layout = new QHBoxLayout(glass);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(0);
    layout->addWidget(content);
    return glass;
}

QHBoxLayout* row(QWidget* widget, int spacing) {
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->setAlignment(Qt::AlignCenter);
    return layout;
}

QLabel* controlLabel(const QString& text, double points, int weight, double opacity) {
    auto* result = new QLabel(text);
    result->setStyleSheet(QStringLiteral("color:%1;background:transparent;font-size:%2px;font-weight:%3;")
                              .arg(whiteStyle(opacity))
                              .arg(points)
                              .arg(weight));
    result->setAlignment(Qt::AlignCenter);
    return result;
}

QLabel* symbol(double points, double opacity) {
    auto* result = new QLabel;
    const int size = int(points + 3);
    result->setPixmap(Symbols::tinted("magnifyingglass", size, QColor::fromRgbF(0.96f, 0.96f, 0.96f, float(opacity)), 2));
    result->setStyleSheet(QStringLiteral("background:transparent;"));
    return result;
}

} // namespace

StripControlsView::StripControlsView(StripOverlayModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setAttribute(Qt::WA_TranslucentBackground);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(12);
    root->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The make methods also set the members that refresh uses without a null check, so all of them
    // have to run before the first refresh. Their order in the list is the order from top to
    // bottom.
    for (QWidget* part : {makeSearchBar(), makeTabsRow(), makeImageChips(), makeClipChips(), makeClipMessage()})
        root->addWidget(part, 0, Qt::AlignHCenter);
    // The answer to a question asked in the field stands under the rest of the search's controls.
    answerCard_ = new AskAnswerCard(440);
    answerCard_->onSelect = [this](const LanternID& id) { model_.onAskSource(id); };
    root->addWidget(answerCard_, 0, Qt::AlignHCenter);
    connect(&model_, &StripOverlayModel::askCardChanged, this, &StripControlsView::refresh);

    // One loop can connect them all because these signals share a type: they carry no value, and
    // refresh reads the model itself. Something new that refresh reads needs its signal added
    // here, or the controls would go stale.
    for (auto signal : {&StripOverlayModel::searchingChanged, &StripOverlayModel::modeChanged,
                        &StripOverlayModel::showsModeSwitchChanged, &StripOverlayModel::offersTextTabChanged,
                        &StripOverlayModel::matchCountChanged, &StripOverlayModel::clipMatchCountChanged,
                        &StripOverlayModel::tagFilterChanged, &StripOverlayModel::clipKindFilterChanged,
                        &StripOverlayModel::includeBasketChanged, &StripOverlayModel::clipboardPausedChanged,
                        &StripOverlayModel::clipCountChanged, &StripOverlayModel::skippedSecretsChanged,
                        &StripOverlayModel::offersStripsChanged, &StripOverlayModel::stripChoicesChanged})
        connect(&model_, signal, this, &StripControlsView::refresh);
    connect(&model_, &StripOverlayModel::queryChanged, this, &StripControlsView::queryChanged);
    connect(&model_, &StripOverlayModel::focusRequestChanged, this, &StripControlsView::focusField);
    // The hub reads a filter change after the field is written; both chips rows report through here.
    for (auto signal : {&StripOverlayModel::tagFilterChanged, &StripOverlayModel::includeBasketChanged,
                        &StripOverlayModel::clipKindFilterChanged})
        connect(&model_, signal, this, [this] { model_.onFilterChange(); });
    refresh();
}

QWidget* StripControlsView::makeSearchBar() {
    auto* bar = new QWidget;
    auto* layout = row(bar, 10);
    layout->setContentsMargins(14, 0, 14, 0);
    layout->addWidget(symbol(15, 0.8));
    field_ = new QLineEdit;
    field_->setFrame(false);
    field_->setStyleSheet(QStringLiteral("QLineEdit{color:%1;background:transparent;border:none;font-size:17px;"
                                         "font-weight:500;}")
                              .arg(whiteStyle(1)));
    // The filter sees the field's key presses before the field does, which is how eventFilter can
    // claim Escape.
    field_->installEventFilter(this);
    // textEdited comes from the user's edits and not from setText, so the text that queryChanged
    // writes into the field does not come back here as another edit.
    connect(field_, &QLineEdit::textEdited, this, &StripControlsView::queryEdited);
    connect(field_, &QLineEdit::returnPressed, this, &StripControlsView::submit);
    layout->addWidget(field_, 1);
    matchCount_ = controlLabel({}, 12, 400, 0.6);
    layout->addWidget(matchCount_);
    // The key's name as the shortcuts of this language name it.
    QPushButton* esc = plainButton(bar, QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText),
                                   {11, 600, 1, 0.14, 6, 7, 3});
    // The button closes the search at once, even with words in the field; the Escape key goes
    // through escape, which clears them first.
    connect(esc, &QPushButton::clicked, this, [this] { model_.onCloseSearch(); });
    layout->addWidget(esc);
    auto* glass = onGlass(bar, 19, 0);
    // The radius of 19 is half of the height of 38, which makes the ends fully round. The width
    // equals that of the answer card, so the two line up.
    glass->setFixedSize(440, 38);
    searchBar_ = glass;
    return glass;
}

QWidget* StripControlsView::makeTabsRow() {
    tabsRow_ = new QWidget;
    auto* layout = row(tabsRow_, 10);

    auto* search = new QPushButton;
    search->setFlat(true);
    search->setFocusPolicy(Qt::NoFocus);
    search->setIcon(QIcon(Symbols::tinted("magnifyingglass", 15, QColor::fromRgbF(0.96f, 0.96f, 0.96f, 0.85f), 2)));
    search->setFixedSize(32, 26);
    search->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    search->setToolTip(controlsText("Search in Images…"));
    search->setAccessibleName(controlsText("Search in Images…"));
    connect(search, &QPushButton::clicked, this, [this] { model_.onBeginSearch(); });
    // With 3 of padding on each side the 32 by 26 button makes a plate of 38 by 32, as high as the
    // pause button's plate, which has a fixed height of 32 and no padding.
    searchButton_ = onGlass(search, 10, 3);
    layout->addWidget(searchButton_);

    picker_ = new StripPicker(model_);
    layout->addWidget(picker_);

    auto* tabs = new QWidget;
    auto* tabsLayout = row(tabs, 0);
    // Both tabs start without a title, since refresh writes the title together with the count and
    // the style of the chosen tab.
    imagesTab_ = plainButton(tabs, {}, {13, 400, 0.7, 0, 7, 14, 5});
    textTab_ = plainButton(tabs, {}, {13, 400, 0.7, 0, 7, 14, 5});
    // The click asks for the mode and leaves the model's value alone here; the tab looks chosen
    // once the model reports its new mode.
    connect(imagesTab_, &QPushButton::clicked, this, [this] { model_.onModeChange(StripMode::images); });
    connect(textTab_, &QPushButton::clicked, this, [this] { model_.onModeChange(StripMode::clipboard); });
    tabsLayout->addWidget(imagesTab_);
    tabsLayout->addWidget(textTab_);
    tabGroup_ = onGlass(tabs, 10, 3);
    layout->addWidget(tabGroup_);

    pause_ = plainButton(nullptr, {}, {13, 500, 1, 0, 10, 14, 0});
    pause_->setFixedHeight(32);
    connect(pause_, &QPushButton::clicked, this, [this] { model_.onPauseClipboard(); });
    pauseButton_ = onGlass(pause_, 10, 0);
    layout->addWidget(pauseButton_);
    return tabsRow_;
}

// The row must already have its layout, because the chip's plate is added to it. The chip keeps no
// state: act writes to the model, and the next refresh asks selected whether to light it. Title
// and action are fixed here, for refresh changes just the style and the accessible description.
QPushButton* StripControlsView::addChip(QWidget* chips, const QString& title, std::function<bool()> selected,
                                        std::function<void()> act) {
    QPushButton* chip = plainButton(nullptr, title, {12, 400, 0.8, 0, 12, 10, 0});
    chip->setFixedHeight(24);
    connect(chip, &QPushButton::clicked, this, std::move(act));
    chips->layout()->addWidget(onGlass(chip, 12, 0));
    chips_.emplace_back(chip, std::move(selected));
    return chip;
}

QWidget* StripControlsView::makeImageChips() {
    imageChips_ = new QWidget;
    row(imageChips_, 6);
    // The lambdas capture m by reference, which binds them to the model and not to this local
    // name, so they stay valid after the method returns for as long as the model lives.
    StripOverlayModel& m = model_;
    addChip(imageChips_, controlsText("All"), [&m] { return !m.tagFilter() && !m.includeBasket(); },
            [&m] {
                m.setTagFilter(std::nullopt);
                m.setIncludeBasket(false);
            });
    // Photos have no chip: they are what the strip mostly holds.
    const std::pair<const char*, ContentTag> tags[] = {
        {QT_TRANSLATE_NOOP("orvane::StripControlsView", "Code"), ContentTag::code},
        {QT_TRANSLATE_NOOP("orvane::StripControlsView", "Chats"), ContentTag::chat},
        {QT_TRANSLATE_NOOP("orvane::StripControlsView", "Charts"), ContentTag::chart},
        {QT_TRANSLATE_NOOP("orvane::StripControlsView", "Documents"), ContentTag::document}};
    // The table just marks the titles for translation; the lookup happens here, once per chip. The
    // tag is captured by value because the loop variable is gone by the time of a click. Clicking
    // a lit tag again changes nothing, and All is the chip that removes it.
    for (const auto& [title, tag] : tags)
        addChip(imageChips_, controlsText(title), [&m, tag] { return m.tagFilter() == tag; }, [&m, tag] { m.setTagFilter(tag); });
    // The basket is independent of the tag, so this chip can be lit together with Code, for
    // instance, and a second click turns it off again.
    addChip(imageChips_, controlsText("Include basket"), [&m] { return m.includeBasket(); },
            [&m] { m.setIncludeBasket(!m.includeBasket()); });
    return imageChips_;
}

QWidget* StripControlsView::makeClipChips() {
    clipChips_ = new QWidget;
    row(clipChips_, 6);
    StripOverlayModel& m = model_;
    addChip(clipChips_, controlsText("All"), [&m] { return !m.clipKindFilter(); }, [&m] { m.setClipKindFilter(std::nullopt); });
    const std::pair<const char*, ClipTextKind> kinds[] = {
        {QT_TRANSLATE_NOOP("orvane::StripControlsView", "Links"), ClipTextKind::link},
        {QT_TRANSLATE_NOOP("orvane::StripControlsView", "Colors"), ClipTextKind::color},
        {QT_TRANSLATE_NOOP("orvane::StripControlsView", "Plain text"), ClipTextKind::text}};
    // One kind holds at a time, as choosing Colors replaces Links in the same filter. These chips
    // land in chips_ after the image chips and are restyled with them, even while their row is
    // hidden.
    for (const auto& [title, kind] : kinds)
        addChip(clipChips_, controlsText(title), [&m, kind] { return m.clipKindFilter() == kind; },
                [&m, kind] { m.setClipKindFilter(kind); });
    return clipChips_;
}

QWidget* StripControlsView::makeClipMessage() {
    clipMessage_ = new QWidget;
    auto* layout = new QVBoxLayout(clipMessage_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    message_ = controlLabel({}, 13, 600, 1);
    message_->setContentsMargins(16, 8, 16, 8);
    messageGlass_ = onGlass(message_, 10, 0);
    layout->addWidget(messageGlass_, 0, Qt::AlignHCenter);
    footer_ = controlLabel({}, 11.5, 400, 0.6);
    layout->addWidget(footer_, 0, Qt::AlignHCenter);
    return clipMessage_;
}

// An open search with no words and no filter has nothing to count, so the tabs then keep their
// plain titles. Any one of the query, the clip kind or the tag is enough.
bool StripControlsView::countsVisible() const {
    return model_.isSearching() && (!model_.query().empty() || model_.clipKindFilter() || model_.tagFilter());
}

bool StripControlsView::showsNothing() const {
    return !model_.isSearching() && model_.mode() != StripMode::clipboard && !model_.showsModeSwitch();
}

void StripControlsView::refresh() {
    const bool searching = model_.isSearching();
    const bool clipboard = model_.mode() == StripMode::clipboard;
    // The small row for a closed search on the images side. With the search open or the text side
    // chosen, the conditions below decide without it.
    const bool closedImages = !searching && !clipboard && model_.showsModeSwitch();

    searchBar_->setVisible(searching);
    field_->setPlaceholderText(model_.offersTextTab() ? controlsText("Search images and copied text")
                                                      : controlsText("Search text in images"));
    // The field is as wide as the strip's bar, and a language that says more sees its hint
    // elided: the hint stays whole under the pointer.
    field_->setToolTip(field_->placeholderText());
    // With a Text tab on offer the counts stand on the two tabs instead, so the field's own count
    // would say the same thing twice.
    matchCount_->setVisible(!model_.query().empty() && !model_.offersTextTab());
    matchCount_->setText(controlsText("%Ln matches", nullptr, model_.matchCount()));

    const bool tabs = model_.offersTextTab() || clipboard;
    // An open search needs this row just for its tabs, while a closed one also uses it for the
    // search button, the picker and the pause button. The parts are switched one by one below,
    // since the row may show with some of them hidden.
    tabsRow_->setVisible(searching ? tabs : (clipboard || closedImages));
    searchButton_->setVisible(!searching);
    picker_->setVisible(closedImages && model_.offersStrips());
    tabGroup_->setVisible(searching || clipboard || model_.offersTextTab());
    pauseButton_->setVisible(clipboard);
    const bool counts = searching && countsVisible();
    // With counts on, 12 matches turn Images into "Images  12". The accessible name stays the bare
    // title and the count moves to the description, so a screen reader hears a full phrase and not
    // a loose number.
    const auto tab = [counts](QPushButton* button, const QString& title, bool selected, int count) {
        button->setText(counts ? QStringLiteral("%1  %2").arg(title, QLocale().toString(count)) : title);
        button->setStyleSheet(buttonStyle({13, selected ? 600 : 400, selected ? 1.0 : 0.7, selected ? 0.18 : 0, 7, 14, 5}));
        button->setAccessibleName(title);
        button->setAccessibleDescription(counts ? controlsText("%Ln matches", nullptr, count) : QString());
    };
    tab(imagesTab_, controlsText("Images"), !clipboard, model_.matchCount());
    tab(textTab_, controlsText("Text"), clipboard, model_.clipMatchCount());
    pause_->setText(ClipboardTab::pauseTitle(model_.clipboardPaused()));
    pause_->setAccessibleName(pause_->text());

    imageChips_->setVisible(searching && !clipboard);
    const auto& card = model_.askCard();
    answerCard_->setVisible(searching && card);
    // The card gets its content even while the search is closed and it stays hidden.
    if (card) answerCard_->setCard(*card);
    clipChips_->setVisible(searching && clipboard);
    clipMessage_->setVisible(clipboard);
    const auto message = ClipboardTab::message(model_.clipCount(), searching, model_.query());
    // Without a message the plate goes too, or an empty padded box would remain above the footer.
    messageGlass_->setVisible(message.has_value());
    message_->setText(message.value_or(QString()));
    footer_->setText(ClipboardTab::footer(model_.skippedSecrets()));
    // The footer grows with the count of skipped items: the controls grow with it, never cut it.
    footer_->setMinimumWidth(footer_->fontMetrics().horizontalAdvance(footer_->text()) + 8);

    // The tests run again on each refresh because one change can alter several chips: setting a
    // tag lights its own chip and puts out All.
    for (const auto& [chip, selected] : chips_) {
        const bool on = selected();
        chip->setStyleSheet(buttonStyle({12, on ? 600 : 400, on ? 1.0 : 0.8, on ? 0.22 : 0, 12, 10, 0}));
        chip->setAccessibleDescription(on ? controlsText("selected") : QString());
    }
    // This has to come last, because the texts, weights and visibility set above all change the
    // sizes it measures.
    settleSize();
}

void StripControlsView::settleSize() {
    // The rows shown, retitled or restyled above have only asked for a new layout so far. Their
    // sizes are settled from the innermost out before the controls take theirs: the hub sizes the
    // controls by it at once, and a row measured before its buttons grew would be squeezed later.
    const QList<QWidget*> parts = findChildren<QWidget*>();
    // findChildren lists a parent before its children, so walking the list backwards reaches the
    // inner layouts first.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        if (QLayout* layout = (*part)->layout()) layout->activate();
    if (layout()) layout()->activate();
    adjustSize();
}

void StripControlsView::queryEdited(const QString& text) { model_.setQuery(text.toStdString()); }

void StripControlsView::queryChanged() {
    const QString text = QString::fromStdString(model_.query());
    // Text the user has just typed is already equal and is left alone, since setText would move
    // the cursor to the end in the middle of an edit.
    if (field_->text() != text) field_->setText(text);
    refresh();
    // The hub empties the query as it ends a search; that is no edit to report.
    if (model_.isSearching()) model_.onQueryChange(model_.query());
}

void StripControlsView::submit() {
    model_.setQuery(field_->text().toStdString());
    // After typing, the model usually holds this text already and setQuery stays silent, so the
    // query is reported here directly, before the submit that follows it.
    model_.onQueryChange(model_.query());
    model_.onSubmitQuery(model_.query());
}

void StripControlsView::escape() {
    // The first Escape takes the words back, the second closes the search.
    if (!model_.query().empty()) model_.setQuery("");
    else model_.onCloseSearch();
}

// A request can come while the controls are still hidden, so showEvent calls this again. With the
// search closed the field is hidden and gets no focus.
void StripControlsView::focusField() {
    if (model_.isSearching()) field_->setFocus(Qt::OtherFocusReason);
}

void StripControlsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    focusField();
}

bool StripControlsView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        escape();
        // Returning true ends the key press here, so neither the field nor its parents act on it
        // as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orvane
