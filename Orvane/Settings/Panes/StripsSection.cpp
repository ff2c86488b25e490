/*
 * Lists the main strip and the user's strips as rows with their counts, assigned apps and buttons,
 * and edits which apps belong to which strip. The local list strips_ is a copy that only reload
 * replaces; edits change a copy of one strip, save it through the hub and have the hub reload. The
 * hub's signals then lead back to reload or rebuild. Each rebuild makes the whole section anew, so
 * pointers to rows or buttons do not outlast it.
 */
#include "Orvane/Settings/Panes/StripsSection.h"

#include "Orvane/Settings/SettingsHub.h"
#include "Orvane/Strip/StripChoice.h"
#include "Orvane/Settings/ApplicationNames.h"
#include "Orvane/Settings/Panes/FlowLayout.h"
#include "Orvane/Settings/Rows/ElidedLabel.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Strip/StripOverlayModel.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneCore/Model/Strip.h"
#include "OrvaneSystem/HotKeys/KeyComboQt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

namespace {

// Stands in for the main strip, which gets its row apart from strips_, so that makeRow can draw
// both kinds. For this id makeRow supplies the title itself and makeAppsLine returns before it
// looks at any app rules.
const Strip mainStrip{StripID::main(), "", -1, {}, std::nullopt};

QLabel* sectionLabel(const QString& text, int points, QFont::Weight weight, const QColor& colour, QWidget* parent) {
    return SettingsStyle::label(text, SettingsStyle::font(points, weight), colour, parent);
}

// An application on a strip: its name and a small cross that takes it off, on a faint capsule.
class AppChip final : public QWidget {
public:
    // Takes over `remove` and runs it on a click of the cross. The class has no Q_OBJECT of its
    // own, so the text is translated in QObject's context.
    AppChip(const QString& name, std::function<void()> remove, QWidget* parent) : QWidget(parent) {
        setFixedHeight(22);
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(8, 0, 8, 0);
        line->setSpacing(4);
        line->addWidget(sectionLabel(name, 12, QFont::Normal, SettingsStyle::primaryText(), this));
        auto* cross = new QToolButton(this);
        cross->setIcon(Symbols::tinted("xmark", 8, SettingsStyle::secondaryText(), devicePixelRatioF()));
        cross->setIconSize(QSize(8, 8));
        cross->setAutoRaise(true);
        cross->setAccessibleName(QObject::tr("Remove %1").arg(name));
        cross->setObjectName("RemoveApp");
        QObject::connect(cross, &QToolButton::clicked, this, std::move(remove));
        line->addWidget(cross);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath capsule;
        // Half the height as radius makes the ends full half circles: 11 for a chip 22 high.
        capsule.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        QColor fill = SettingsStyle::primaryText();
        fill.setAlphaF(0.1);
        painter.fillPath(capsule, fill);
    }
};

} // namespace

StripsSection::StripsSection(StripControls& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), layout_(new QVBoxLayout(this)) {
    setObjectName("StripsSection");
    layout_->setContentsMargins(0, 0, 0, 0);
    // Only this signal fetches the list of strips again; the two below redraw from the copy
    // already held.
    connect(&controller_, &StripControls::stripsDidChange, this, &StripsSection::reload);
    // Counts and the strip on screen change with the hub's updates.
    connect(&controller_.stripOverlay(), &StripOverlayModel::stripChoicesChanged, this, &StripsSection::rebuild);
    connect(&controller_, &StripControls::updateApplied, this, &StripsSection::rebuild);
    reload();
}

// The one place that assigns strips_. Any reference or iterator into the old list is invalid
// afterwards.
void StripsSection::reload() {
    strips_ = controller_.strips();
    rebuild();
}

// Makes the main strip's row, one row for each strip in strips_ and the row for a new strip, then
// puts the new section where the old one was.
void StripsSection::rebuild() {
    std::vector<QWidget*> rows;
    rows.push_back(makeRow(mainStrip));
    for (const Strip& strip : strips_) rows.push_back(makeRow(strip));
    auto* create = new QPushButton(tr("New Strip…"));
    create->setObjectName("NewStrip");
    connect(create, &QPushButton::clicked, &controller_, [this] { controller_.promptNewStrip(); });
    rows.push_back(new SettingsRow(tr("Captures taken in an assigned app go to its strip. Switch with %1.").arg(nativeText(KeyCombo::nextStrip)),
                                   std::nullopt, false, create));
    auto* section = new SettingsSection(tr("Strips"), rows, this);
    if (section_) {
        layout_->replaceWidget(section_, section);
        // Deleted later and not at once, because a rebuild can start from a click on a button or
        // cross inside this very section.
        section_->deleteLater();
    } else {
        layout_->addWidget(section);
    }
    section_ = section;
}

QWidget* StripsSection::makeRow(const Strip& strip) {
    auto* row = new QWidget;
    // The name is how button() finds the row again, so the prefix and the raw id must match there.
    row->setObjectName(QString::fromStdString("StripRow:" + strip.id.rawValue));
    auto* outer = new QVBoxLayout(row);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* body = new QWidget(row);
    body->setMinimumHeight(36);
    auto* line = new QHBoxLayout(body);
    line->setContentsMargins(12, 8, 12, 8);
    line->setSpacing(12);

    const bool isMain = strip.id == StripID::main();
    const QString name = isMain ? tr("Main Strip") : QString::fromStdString(strip.name);
    // Stays empty when the overlay lists no choice with this id. The row then has no number, and
    // its accessible name says 0 images.
    std::optional<int> count;
    for (const StripChoice& choice : controller_.stripOverlay().stripChoices())
        if (choice.id == strip.id) count = choice.count;

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    auto* nameLine = new QHBoxLayout;
    nameLine->setSpacing(6);
    // A long name gives way to the buttons beside it.
    auto* nameLabel = new ElidedLabel(name, body);
    nameLabel->setFont(SettingsStyle::font(13, QFont::Normal));
    QPalette namePalette = nameLabel->palette();
    namePalette.setColor(QPalette::WindowText, SettingsStyle::primaryText());
    nameLabel->setPalette(namePalette);
    nameLabel->setObjectName("StripName");
    nameLine->addWidget(nameLabel);
    if (count)
        nameLine->addWidget(sectionLabel(QLocale().toString(*count), 11, QFont::Medium, SettingsStyle::secondaryText(), body));
    nameLine->addStretch(1);
    // tr fills in the number and leaves %1 for arg, so a strip's name goes in last and is not
    // itself searched for the count's marker.
    body->setAccessibleName(tr("%1, %Ln images", nullptr, count.value_or(0)).arg(name));
    column->addLayout(nameLine);
    column->addWidget(makeAppsLine(strip, body));
    line->addLayout(column, 1);

    // The visible text doubles as the object name that button() searches for, so a lookup must use
    // the translated text.
    auto addButton = [&](const QString& text, std::function<void()> action) {
        auto* button = new QPushButton(text, body);
        button->setObjectName(text);
        connect(button, &QPushButton::clicked, this, std::move(action));
        line->addWidget(button);
    };
    // The strip on screen gets a label in place of the button, so looking up "Show" on its row
    // finds nothing.
    if (controller_.currentStrip() == strip.id) {
        line->addWidget(sectionLabel(tr("Shown"), 11, QFont::Medium, SettingsStyle::secondaryText(), body));
    } else {
        // Copied for the handler, as `strip` may refer into strips_, which a reload replaces while
        // the button still exists.
        const StripID id = strip.id;
        addButton(tr("Show"), [this, id] { controller_.switchStripTapped(id); });
    }
    if (!isMain) {
        const StripID id = strip.id;
        // If no application is chosen, nothing is added or saved.
        addButton(tr("Add App…"), [this, id] {
            if (const auto app = chooseApplication(this)) addApp(id, *app);
        });
        addButton(tr("Rename…"), [this, id] { controller_.renameStrip(id); });
        addButton(tr("Delete Strip…"), [this, id] { controller_.confirmDeleteStrip(id); });
    }
    outer->addWidget(body);

    auto* inset = new QHBoxLayout;
    inset->setContentsMargins(12, 0, 0, 0);
    auto* divider = new QWidget(row);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    QPalette palette = divider->palette();
    palette.setColor(QPalette::Window, SettingsStyle::divider());
    divider->setPalette(palette);
    inset->addWidget(divider);
    outer->addLayout(inset);
    return row;
}

QWidget* StripsSection::makeAppsLine(const Strip& strip, QWidget* parent) {
    // The main strip is tested first, so it shows its own note and not the one about missing apps.
    if (strip.id == StripID::main())
        return sectionLabel(tr("Lanterns from a deleted strip move here."), 11, QFont::Normal, SettingsStyle::secondaryText(), parent);
    if (strip.appRules.empty())
        return sectionLabel(tr("No apps assigned"), 11, QFont::Normal, SettingsStyle::secondaryText(), parent);
    auto* chips = new QWidget(parent);
    auto* flow = new FlowLayout(6, chips);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const std::string& app : strip.appRules) {
        const StripID id = strip.id;
        // The id and the app are captured by value; the loop's reference would not survive the
        // next reload.
        flow->addWidget(new AppChip(QString::fromStdString(appDisplayName(app)),
                                    [this, id, app] { removeApp(id, app); }, chips));
    }
    return chips;
}

// Finds a button of the current section by its translated text. The button for a new strip belongs
// to no row, so `strip` is ignored for it. The result is null when the strip has no row or its row
// has no such button, as with "Rename…" on the main strip.
QPushButton* StripsSection::button(const StripID& strip, const QString& text) const {
    if (text == tr("New Strip…")) return section_->findChild<QPushButton*>("NewStrip");
    const auto* row = section_->findChild<QWidget*>(QString::fromStdString("StripRow:" + strip.rawValue));
    return row ? row->findChild<QPushButton*>(text) : nullptr;
}

void StripsSection::addApp(const StripID& id, const std::string& app) {
    const auto target = std::find_if(strips_.begin(), strips_.end(), [&](const Strip& s) { return s.id == id; });
    // An unknown strip, or one that already has the app, is left alone: nothing is saved and no
    // other strip loses the app.
    if (target == strips_.end() || std::ranges::count(target->appRules, app) > 0) return;
    // Copied before the loop, whose reloads would leave `target` dangling. The loop skips this
    // strip, so the copy stays current.
    Strip strip = *target;
    // An application's captures go to one strip only. Each reload replaces the list walked here.
    const std::vector<Strip> others = strips_;
    // Takes the app away elsewhere before it is added here. Moving an app from strip A to strip B
    // saves A without it, then B with it, so the two do not claim it together in between.
    for (const Strip& other : others) {
        if (other.id == id || std::ranges::count(other.appRules, app) == 0) continue;
        Strip freed = other;
        std::erase(freed.appRules, app);
        save(freed);
        reloadHub();
    }
    strip.appRules.push_back(app);
    save(strip);
    reloadHub();
}

// Saves the strip without the app, dropping every occurrence of it; an id that is no longer in the
// list is ignored.
void StripsSection::removeApp(const StripID& id, const std::string& app) {
    const auto target = std::find_if(strips_.begin(), strips_.end(), [&](const Strip& s) { return s.id == id; });
    if (target == strips_.end()) return;
    Strip strip = *target;
    std::erase(strip.appRules, app);
    save(strip);
    reloadHub();
}

// Only hands the strip to the hub. The copy in strips_ still has the old rules until a reload, so
// each save is followed by reloadHub.
void StripsSection::save(const Strip& strip) { controller_.saveStrip(strip); }

// The strips are loaded first and the overlay's choices, which give the rows their counts, are
// refreshed after them.
void StripsSection::reloadHub() {
    controller_.reloadStrips();
    controller_.refreshStripChoices();
}

} // namespace orvane
