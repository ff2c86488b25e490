/*
 * Builds the row of strip tabs from the overlay model and keeps it in step: new choices reshape
 * the row, a change of the drag state repaints it. Tabs report a hovering drag through setTargeted
 * and read it back through target() as they paint, so the one target_ here decides which tab is
 * highlighted. What the user does leaves through the model's callbacks, and the row follows only
 * when the model signals new choices.
 */
#include "Orvane/Strip/StripPicker.h"

#include "Orvane/Layers/GlassBackground.h"
#include "Orvane/Strip/StripOverlayModel.h"
#include "Orvane/Strip/StripTab.h"
#include "Orvane/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace orvane {

namespace {

constexpr double glassCorner = 10;
constexpr int pickerMargin = 3;

} // namespace

StripPicker::StripPicker(StripOverlayModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("stripPicker"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(pickerMargin, pickerMargin, pickerMargin, pickerMargin);
    // Holds the picker at its layout's size hint, so it grows and shrinks with its tabs.
    row->setSizeConstraint(QLayout::SetFixedSize);
    auto* plus = new QToolButton(this);
    plus->setObjectName(QStringLiteral("newStrip"));
    plus->setAutoRaise(true);
    plus->setFixedSize(28, 26);
    plus->setIcon(QIcon(Symbols::tinted("plus", 12, QColor::fromRgbF(1, 1, 1, 0.75f), devicePixelRatioF())));
    plus->setToolTip(tr("New Strip…"));
    plus->setAccessibleName(tr("New Strip…"));
    connect(plus, &QToolButton::clicked, this, [this] { model_.onNewStrip(); });
    plus_ = plus;
    row->addWidget(plus);
    connect(&model_, &StripOverlayModel::stripChoicesChanged, this, &StripPicker::rebuild);
    connect(&model_, &StripOverlayModel::draggingLanternsChanged, this, [this] {
        // The end of the drag drops the target, whichever tab held it, before the repaint reads
        // it.
        if (!model_.isDraggingLanterns()) target_.reset();
        refreshTabs();
    });
    // The signal tells only of later changes; choices already in the model need this first build.
    rebuild();
}

// Child order is creation order. It matches the row because rebuild adds and removes tabs only at
// the end; the plus button is no StripTab and is not in the list.
QList<StripTab*> StripPicker::tabs() const { return findChildren<StripTab*>(Qt::FindDirectChildrenOnly); }

void StripPicker::rebuild() {
    auto* row = static_cast<QHBoxLayout*>(layout());
    const std::vector<StripChoice>& choices = model_.stripChoices();
    QList<StripTab*> existing = tabs();
    // Tabs follow the choices by position; extra ones go, missing ones are made.
    while (existing.size() > qsizetype(choices.size())) delete existing.takeLast();
    // With two tabs and four choices, tabs 0 and 1 take their new choice and new tabs go in at 2
    // and 3, which pushes the plus button to the end.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i < std::size_t(existing.size())) {
            existing[qsizetype(i)]->setChoice(choices[i]);
            continue;
        }
        auto* tab = new StripTab(*this, choices[i]);
        row->insertWidget(int(i), tab);
    }
    // A strip that has gone can no longer be the target.
    if (target_ && std::none_of(choices.begin(), choices.end(), [&](const auto& c) { return c.id == *target_; }))
        target_.reset();
    adjustSize();
}

void StripPicker::refreshTabs() {
    for (StripTab* tab : tabs()) tab->update();
}

void StripPicker::setTargeted(const StripID& id, bool targeted) {
    if (targeted && model_.isDraggingLanterns()) {
        // Without a lantern drag even a true lands in the branch below and clears this tab's
        // target. If the next tab's enter comes before this one's leave, target_ already names the
        // next tab and the late leave changes nothing.
        target_ = id;
    } else if (target_ == id) {
        target_.reset();
    }
    refreshTabs();
}

// The caller owns the menu. The actions keep their own copy of the id, so they name the same strip
// even if the choices change while the menu is open.
std::unique_ptr<QMenu> StripPicker::menuFor(const StripID& id) {
    if (id == StripID::main()) return nullptr;
    const auto& choices = model_.stripChoices();
    const auto choice = std::find_if(choices.begin(), choices.end(), [&](const auto& c) { return c.id == id; });
    // A strip no longer among the choices counts as not shared.
    const bool shared = choice != choices.end() && choice->isShared;
    auto menu = std::make_unique<QMenu>();
    //: Context menu of a strip tab
    menu->addAction(tr("Rename…"), this, [this, id] { model_.onRenameStrip(id); });
    //: Context menu of a strip tab
    menu->addAction(tr("Delete Strip…"), this, [this, id] { model_.onDeleteStrip(id); });
    if (model_.canShareStrips())
        //: Context menu of a strip tab: share it, or manage how it is shared
        menu->addAction(shared ? tr("Sharing…") : tr("Share Strip…"), this, [this, id] { model_.onShareStrip(id); });
    return menu;
}

void StripPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The attribute may be set on the window instead of on this child, so both are asked.
    GlassBackground::paint(painter, QRectF(rect()), glassCorner, testAttribute(Qt::WA_TranslucentBackground) ||
                                                                     window()->testAttribute(Qt::WA_TranslucentBackground));
}

} // namespace orvane
