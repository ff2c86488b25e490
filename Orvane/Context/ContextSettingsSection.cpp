/*
 * Builds the settings block for capture context and, on request, a dialog with the answer kept for
 * each browser. The constructor ties the switch to its setting and the button to
 * showBrowserList(), which asks for the reader at each press, so the section can be built before a
 * reader exists. A ticked or cleared box goes to the reader at once, with no confirming step.
 */
#include "Orvane/Context/ContextSettingsSection.h"

#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/Rows/ToggleRow.h"
#include "OrvaneSystem/Desktop/BrowserContextReader.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

ContextSettingsSection::ContextSettingsSection(Context context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    AppSettings* settings = context_.settings;
    auto* toggle = new ToggleRow(
        tr("Remember where captures were taken"),
        tr("The page open in your browser, or the window and document of the app in front. “Return to Where It Was "
           "Taken” goes back there, and search finds captures by page, site or file."),
        bindSetting(*settings, Setting::captureContextEnabled),
        true);
    toggle_ = toggle->toggle();
    privacy_ = new QPushButton(tr("Privacy Settings…"));
    connect(privacy_, &QPushButton::clicked, this, &ContextSettingsSection::showBrowserList);
    auto* permissions = new SettingsRow(
        tr("Permissions"),
        tr("The first capture in each browser makes Orvane ask whether it may read its current page; if you say no, "
           "only the app is kept. Window titles and documents of other apps are read only once you allow auto-paste, "
           "which Orvane never asks for here."),
        false, privacy_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SettingsSection(tr("Where captures were taken"), {toggle, permissions}, this));
}

void ContextSettingsSection::showBrowserList() {
    const auto reader = context_.browsers ? context_.browsers() : nullptr;
    if (!reader) return;
    // Closing also deletes the old dialog, so one list is open at a time. `list_` is a QPointer
    // and turns null once its dialog is deleted, which keeps this test valid.
    if (list_) list_->close();
    list_ = new QDialog(window());
    list_->setAttribute(Qt::WA_DeleteOnClose);
    list_->setWindowTitle(tr("Browsers"));
    auto* column = new QVBoxLayout(list_);
    column->addWidget(new QLabel(tr("Orvane reads the current page only of the browsers you allowed.")));
    std::set<std::string> browsers = reader->allowed();
    // A browser present in both sets is listed once. The set orders the rows by id, not by the
    // name shown.
    browsers.merge(reader->denied());
    if (browsers.empty()) column->addWidget(new QLabel(tr("No browser has been asked yet.")));
    for (const std::string& browser : browsers) {
        auto* allowed = new QCheckBox(QString::fromStdString(context_.applicationName ? context_.applicationName(browser) : browser));
        allowed->setChecked(reader->permission(browser) == BrowserContextReader::Permission::granted);
        // Connected after setChecked, so filling in the box does not write the answer back. The
        // captured reader stays alive as long as the connection does.
        connect(allowed, &QCheckBox::toggled, list_, [reader, browser](bool on) { reader->setPermission(browser, on); });
        column->addWidget(allowed);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button has the reject role, so it arrives as `rejected`.
    connect(buttons, &QDialogButtonBox::rejected, list_, &QDialog::close);
    column->addWidget(buttons);
    list_->show();
}

} // namespace orvane
