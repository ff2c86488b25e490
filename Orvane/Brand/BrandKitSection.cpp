/*
 * Keeps a column of settings rows and one look's editor in step with the stored brand kit, and
 * carries clicks back to it. Clicks that alter looks go through change(), which edits a fresh copy
 * of the stored looks, saves it and reads the result back; choosing a look writes just the
 * selected id to the settings. Both then reach refresh(), which rebuilds the rows when their
 * summary text differs and lets showEditor() match the editor to editing_. Rows and editor are
 * drawn from presets_, so that copy must be renewed before refresh() runs.
 */
#include "Orvane/Brand/BrandKitSection.h"

#include "Orvane/Brand/BrandKitFeature.h"
#include "Orvane/Brand/BrandPresetEditor.h"
#include "Orvane/Brand/BrandTitles.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneCore/Brand/BrandPresets.h"
#include "OrvaneSystem/Imaging/BeautifyRenderer.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

namespace {

// Unsigned like the vector sizes and positions it is compared with; it is cast back to int where a
// count goes into translated text or a lookup.
constexpr std::size_t presetLimit = BrandKitFeature::limit;

} // namespace

BrandKitSection::BrandKitSection(BrandKitFeature& kit, QWidget* parent)
    : QWidget(parent), kit_(kit) {
    setObjectName("BrandKitSection");
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(14);
    // These two settings decide which row is marked and what the built-in row is called, and both
    // can change outside this section.
    connect(&kit.settings(), &AppSettings::selectedBrandPresetChanged, this,
            &BrandKitSection::refresh);
    connect(&kit.settings(), &AppSettings::beautifyPresetChanged, this, &BrandKitSection::refresh);
    reload();
}

QMessageBox* BrandKitSection::confirmation() const { return confirmation_.data(); }

// No signal connected here tells of looks saved elsewhere, so the kit is read again at each
// showing, before the base class handles the event.
void BrandKitSection::showEvent(QShowEvent* event) {
    reload();
    QWidget::showEvent(event);
}

void BrandKitSection::reload() {
    BrandKitFeature& kit = kit_;
    kit.normalize();
    presets_ = kit.presets();
    // An editor already picked stays across reloads. Otherwise the chosen preset opens, or the
    // first one when the selected id matches none: with A and B stored and B selected, B opens.
    // Closing the editor clears editing_, so the next reload picks again.
    if (!editing_) {
        const std::string& selected = kit_.settings().selectedBrandPreset();
        const auto chosen =
            std::ranges::find_if(presets_, [&](const BrandPreset& p) { return p.id.text() == selected; });
        if (chosen != presets_.end())
            editing_ = chosen->id;
        else if (!presets_.empty())
            editing_ = presets_.front().id;
    }
    refresh();
}

// The edit works on a copy, and an edit that leaves it alone changes nothing in the store. Reading
// the kit back after the save matters because looks are sanitized there and a kit that cannot be
// written is not stored, so the rows show what was really kept.
void BrandKitSection::change(const std::function<void(std::vector<BrandPreset>&)>& edit) {
    BrandKitFeature& kit = kit_;
    std::vector<BrandPreset> stored = kit.presets();
    edit(stored);
    kit.save(stored);
    presets_ = kit.presets();
    refresh();
}

void BrandKitSection::refresh() {
    const std::string& selected = kit_.settings().selectedBrandPreset();
    // The text holds what the rows draw: the built-in look, the selected id, the edited id, then
    // id, name, background kind and aspect per preset. Moving a shadow slider leaves it equal,
    // while renaming a look changes it. Whatever else a row comes to show must be added here, or
    // that row goes stale.
    std::string rows = kit_.settings().beautifyPreset() + "|" + selected + "|" +
                       (editing_ ? editing_->text() : std::string()) + "|";
    for (const BrandPreset& p : presets_)
        rows +=
            p.id.text() + p.name + std::string(toRaw(p.background.kind)) + std::string(toRaw(p.aspect)) + "|";
    if (rows != shownRows_ || !section_) {
        shownRows_ = rows;
        std::vector<QWidget*> widgets{builtInRow()};
        for (std::size_t at = 0; at < presets_.size(); ++at)
            widgets.push_back(presetRow(presets_[at], at));
        widgets.push_back(countRow());
        auto* section = new SettingsSection(tr("Brand kit"), widgets, this);
        // The new section takes the old one's place, above the editor. The old one is deleted
        // later because this call may come from a click on one of its own buttons, whose handler
        // is still running.
        if (section_) {
            column_->replaceWidget(section_, section);
            section_->deleteLater();
        } else {
            column_->insertWidget(0, section);
        }
        section_ = section;
    }
    showEditor();
}

// The icon and its colour are fixed when the button is made; another choice shows through the
// rebuild of the rows that follows a change of the selected id.
QWidget* BrandKitSection::choiceButton(bool chosen, bool enabled, std::function<void()> choose) {
    auto* button = new QToolButton;
    button->setObjectName("BrandChoice");
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setChecked(chosen);
    button->setEnabled(enabled);
    button->setIconSize({15, 15});
    button->setIcon(QIcon(Symbols::tinted(chosen ? "checkmark.circle.fill" : "circle", 15,
                                          chosen ? SettingsStyle::accent() : SettingsStyle::secondaryText(),
                                          devicePixelRatioF())));
    const QString help = tr("Use for Shift-drag and “Beautify & Copy”");
    button->setToolTip(help);
    button->setAccessibleName(help);
    // A click on the chosen look keeps it chosen.
    connect(button, &QToolButton::clicked, button, [button, choose = std::move(choose)] {
        // Being checkable, the button has already flipped its state by the time this handler runs,
        // so it is set back before the choice is passed on.
        button->setChecked(true);
        choose();
    });
    return button;
}

QWidget* BrandKitSection::builtInRow() {
    // A stored name that matches no built-in look is shown as the gradient.
    const auto look =
        fromRaw<BeautifyPreset>(kit_.settings().beautifyPreset()).value_or(BeautifyPreset::gradient);
    // This row is marked when the lookup, given the limit, finds no preset for the selected id, so
    // an id that has left the kit marks the built-in look again.
    const bool chosen =
        !BrandPresets::preset(kit_.settings().selectedBrandPreset(), presets_, int(presetLimit))
             .has_value();
    auto* row = new SettingsRow(tr("Built-in: %1").arg(BeautifyRenderer::title(look)),
                                tr("Chosen in Settings › Tools."), true,
                                choiceButton(chosen, true, [this] { choose(std::nullopt); }));
    row->setObjectName("BrandBuiltInRow");
    return row;
}

QWidget* BrandKitSection::presetRow(const BrandPreset& preset, std::size_t position) {
    // Positions count from zero: 0 to 5 are used, and the look at 6 gets the "Kept" subtitle and a
    // disabled choice button.
    const bool used = position < presetLimit;
    const QString subtitle =
        used ? BrandTitles::title(preset.background.kind) + QStringLiteral(" · ") +
                   BrandTitles::title(preset.aspect)
             : tr("Kept, not used: only the first %n presets are used.", nullptr, int(presetLimit));
    auto* buttons = new QWidget;
    auto* line = new QHBoxLayout(buttons);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    // The handlers capture the id by value because the preset reference points into presets_,
    // which is replaced at every change. Each handler then finds its look anew.
    const Uuid id = preset.id;
    const bool edited = editing_ == id;
    auto* edit = new QPushButton(edited ? tr("Close") : tr("Edit"), buttons);
    auto* copy = new QPushButton(tr("Duplicate"), buttons);
    copy->setEnabled(presets_.size() < presetLimit);
    auto* remove = new QPushButton(tr("Delete…"), buttons);
    connect(edit, &QPushButton::clicked, this, [this, id] { toggleEditing(id); });
    connect(copy, &QPushButton::clicked, this, [this, id] { duplicate(id); });
    connect(remove, &QPushButton::clicked, this, [this, id] { confirmDelete(id); });
    for (QWidget* button :
         {static_cast<QWidget*>(edit), static_cast<QWidget*>(copy), static_cast<QWidget*>(remove)})
        line->addWidget(button, 0, Qt::AlignVCenter);
    const bool chosen = used && kit_.settings().selectedBrandPreset() == id.text();
    line->addWidget(choiceButton(chosen, used, [this, id] { choose(id); }), 0, Qt::AlignVCenter);
    auto* row = new SettingsRow(BrandKitFeature::title(preset), subtitle, true, buttons);
    row->setObjectName("BrandPresetRow");
    return row;
}

QWidget* BrandKitSection::countRow() {
    auto* add = new QPushButton(tr("New Preset"));
    add->setEnabled(presets_.size() < presetLimit);
    connect(add, &QPushButton::clicked, this, &BrandKitSection::newPreset);
    auto* row = new SettingsRow(
        tr("%n of %1 presets", nullptr, int(presets_.size())).arg(presetLimit),
        tr("Shift-drag a lantern, or choose “Beautify & Copy”, to use the chosen preset."), false, add);
    row->setObjectName("BrandCountRow");
    return row;
}

// With no edited id, or one that is gone from the kit, the editor is removed. An editor already on
// the right preset is left alone, because its own writes come back here through change() and
// replacing it would interrupt typing or a drag.
void BrandKitSection::showEditor() {
    const auto shown = editing_ ? std::ranges::find(presets_, *editing_, &BrandPreset::id) : presets_.end();
    if (shown == presets_.end()) {
        if (editor_) editor_->deleteLater();
        editor_ = nullptr;
        return;
    }
    // Another preset gets a fresh editor, with its own sample and preview.
    if (editor_ && editor_->presetID() == shown->id) return;
    if (editor_) editor_->deleteLater();
    // The editor is a child of this section and is deleted with it at the latest, so its write
    // callback may hold a plain this.
    editor_ = new BrandPresetEditor(
        kit_, *shown, [this](const BrandPreset& p) { writeFromEditor(p); }, this);
    column_->addWidget(editor_);
}

// The editor hands over its complete look, so the stored one with that id is replaced as a whole
// while the other presets stay as stored.
void BrandKitSection::writeFromEditor(const BrandPreset& preset) {
    change([&](std::vector<BrandPreset>& stored) {
        // A preset deleted meanwhile takes no more writes.
        const auto found = std::ranges::find(stored, preset.id, &BrandPreset::id);
        if (found != stored.end()) *found = preset;
    });
}

void BrandKitSection::newPreset() {
    std::optional<Uuid> made;
    change([&](std::vector<BrandPreset>& stored) {
        // The limit is checked again on the stored kit, since the button was enabled from
        // presets_, which may be older.
        if (stored.size() >= presetLimit) return;
        std::vector<std::string> names;
        for (const BrandPreset& p : stored)
            names.push_back(p.name);
        BrandPreset preset =
            BrandPreset::named(BrandPresets::uniqueName(tr("My Preset").toStdString(), names));
        made = preset.id;
        stored.push_back(std::move(preset));
    });
    if (!made) return;
    // change() has already refreshed with the old editing_, so the second refresh below is what
    // opens the new preset's editor.
    editing_ = made;
    // The first preset made becomes the chosen look; a chosen one or the studio's stays.
    AppSettings& settings = kit_.settings();
    if (settings.selectedBrandPreset().empty()) settings.setSelectedBrandPreset(made->text());
    refresh();
}

void BrandKitSection::duplicate(const Uuid& id) {
    std::optional<Uuid> copy;
    change([&](std::vector<BrandPreset>& stored) {
        if (stored.size() >= presetLimit) return;
        stored = BrandPresets::duplicate(id, stored, [](const std::string& name) {
            return tr("%1 Copy").arg(QString::fromStdString(name)).toStdString();
        });
        // Relies on the copy being placed directly after its source: duplicating A in A, B is
        // expected to give A, its copy, B, and the copy opens. A source that is missing or last
        // yields no id, and the editor stays where it was.
        const auto source = std::ranges::find(stored, id, &BrandPreset::id);
        if (source != stored.end() && std::next(source) != stored.end()) copy = std::next(source)->id;
    });
    if (!copy) return;
    editing_ = copy;
    refresh();
}

// The same id closes the editor and a different one moves it: with A open, A gives none and B
// gives B.
void BrandKitSection::toggleEditing(const Uuid& id) {
    editing_ = editing_ == id ? std::nullopt : std::optional(id);
    refresh();
}

void BrandKitSection::confirmDelete(const Uuid& id) {
    const auto found = std::ranges::find(presets_, id, &BrandPreset::id);
    if (found == presets_.end()) return;
    // One question is open at a time, so a newer request replaces the older box. The guarded
    // pointer turns null by itself once a box is deleted.
    if (confirmation_) confirmation_->deleteLater();
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Delete Preset"),
                                tr("Delete the preset “%1”?").arg(QString::fromStdString(found->name)),
                                QMessageBox::Cancel, this);
    box->setObjectName("BrandDeleteConfirmation");
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* confirm = box->addButton(tr("Delete Preset"), QMessageBox::DestructiveRole);
    connect(confirm, &QPushButton::clicked, this, [this, id] { deletePreset(id); });
    confirmation_ = box;
    // open() returns at once, so the answer arrives through the destructive button's click, with
    // the id captured above; cancelling just closes and deletes the box.
    box->open();
}

void BrandKitSection::deletePreset(const Uuid& id) {
    change([&](std::vector<BrandPreset>& stored) {
        std::erase_if(stored, [&](const BrandPreset& p) { return p.id == id; });
    });
    AppSettings& settings = kit_.settings();
    if (settings.selectedBrandPreset() == id.text()) settings.setSelectedBrandPreset("");
    // presets_ was read back by change(), so its front is a remaining look: deleting A from A, B,
    // C while A is edited opens B, and deleting the last one closes the editor.
    if (editing_ == id) editing_ = presets_.empty() ? std::nullopt : std::optional(presets_.front().id);
    // Against the kit as stored now, so a look saved elsewhere keeps its pictures.
    kit_.prune(presets_);
    refresh();
}

void BrandKitSection::choose(const std::optional<Uuid>& preset) {
    kit_.settings().setSelectedBrandPreset(preset ? preset->text() : std::string());
    refresh();
}

} // namespace orvane
