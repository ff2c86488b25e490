/*
 * Shows a privacy report, requested anew each time the section is shown. Until the first one
 * arrives a busy bar stands in its place; present then keeps the report, reveals the copy button
 * and fills a new body with its rows and a footnote. build numbers its requests through building_,
 * so only the answer to the latest is presented. A later report replaces the body, and the old one
 * stays until then.
 */
#include "Orvane/Settings/Panes/PrivacyReportSection.h"

#include "Orvane/Settings/Rows/SettingsRow.h"
#include "Orvane/Settings/Rows/SettingsSection.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Settings/SettingsHub.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "OrvaneSystem/Assistant/OpenAICompatibleLanguageModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

namespace {

QLabel* trailingText(const QString& text) {
    return SettingsStyle::label(text, SettingsStyle::font(12), SettingsStyle::secondaryText(), nullptr);
}

QWidget* rowsSection(const QString& title, const std::vector<PrivacyReport::Row>& rows) {
    std::vector<QWidget*> widgets;
    // The flag passed to the row is true for every row but the last: for three rows true, true,
    // false.
    for (std::size_t i = 0; i < rows.size(); ++i)
        widgets.push_back(
            new SettingsRow(rows[i].title, std::nullopt, i + 1 < rows.size(), trailingText(rows[i].value)));
    return new SettingsSection(title, widgets);
}

QWidget* networkSection(const std::vector<NetworkLog::Entry>& entries) {
    std::vector<QWidget*> widgets;
    // An empty log still gets one row, so the section says that there were no connections.
    if (entries.empty())
        widgets.push_back(new SettingsRow(PrivacyReport::noConnectionsText(), std::nullopt, false, nullptr));
    const Calendar calendar = Calendar::current();
    for (std::size_t i = 0; i < entries.size(); ++i)
        widgets.push_back(new SettingsRow(PrivacyReport::purposeLabel(entries[i].purpose),
                                          QString::fromStdString(entries[i].host), i + 1 < entries.size(),
                                          trailingText(PrivacyReport::dateText(entries[i].date, calendar))));
    return new SettingsSection(PrivacyReport::connectionsTitle(), widgets);
}

} // namespace

PrivacyReportSection::PrivacyReportSection(PrivacyControls& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), column_(new QVBoxLayout(this)) {
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(8);
    auto* header = new QHBoxLayout;
    //: Settings section
    auto* title = SettingsStyle::label(tr("Report"), SettingsStyle::font(13, QFont::DemiBold),
                                       SettingsStyle::primaryText(), this);
    title->setContentsMargins(6, 0, 0, 0);
    header->addWidget(title, 0, Qt::AlignVCenter);
    header->addStretch(1);
    copyButton_ = new QPushButton(tr("Copy Report"), this);
    copyButton_->setFont(SettingsStyle::font(11));
    // Hidden until present has a report to copy.
    copyButton_->hide();
    connect(copyButton_, &QPushButton::clicked, this, [this] {
        // Copies the report that present last kept, with the time of the click passed along.
        if (report_) PrivacyReport::copy(*report_, controller_.now());
    });
    header->addWidget(copyButton_, 0, Qt::AlignVCenter);
    column_->addLayout(header);
    progress_ = new QProgressBar(this);
    // A minimum and maximum of 0 turn the bar into a busy indicator, as no progress is reported.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedSize(60, 6);
    auto* waiting = new QHBoxLayout;
    waiting->setContentsMargins(6, 0, 0, 0);
    waiting->addWidget(progress_);
    waiting->addStretch(1);
    column_->addLayout(waiting);
}

void PrivacyReportSection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    build();
}

void PrivacyReportSection::build() {
    // Shown, hidden and shown again before a report is ready, the section has requests 1 and 2
    // under way; report 1 then finds building_ at 2 and is dropped.
    const int building = ++building_;
    controller_.makePrivacyReport(this, [this, building](PrivacyReport report) {
        if (building == building_) present(std::move(report));
    });
}

void PrivacyReportSection::present(PrivacyReport report) {
    // Kept first, since the rows below are read from it and the copy button needs it after this
    // call.
    report_ = std::move(report);
    progress_->hide();
    copyButton_->show();
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(rowsSection(PrivacyReport::keptTitle(), report_->stored));
    column->addWidget(rowsSection(PrivacyReport::spaceTitle(), report_->disk));
    column->addWidget(rowsSection(PrivacyReport::turnedOnTitle(), report_->features));
    column->addWidget(networkSection(report_->network));
    // The host comes from the address stored at this moment, not from the report.
    auto* footnote = SettingsStyle::label(
        PrivacyReport::footnote(remoteModelHost(controller_.settings().languageModelAddress())),
        SettingsStyle::font(11), SettingsStyle::secondaryText(), body);
    footnote->setWordWrap(true);
    footnote->setContentsMargins(6, 0, 0, 0);
    column->addWidget(footnote);
    // Swapped only once the new body is complete; on the first report there is none to remove.
    if (body_) {
        column_->removeWidget(body_);
        body_->deleteLater();
    }
    body_ = body;
    column_->addWidget(body_);
}

} // namespace orvane
