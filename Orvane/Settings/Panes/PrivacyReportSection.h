#pragma once
#include "Orvane/Privacy/PrivacyReport.h"

#include <QWidget>

#include <optional>

class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace orvane {

class PrivacyControls;

// The privacy report at the foot of the privacy settings: built afresh each time the section is
// shown (a small progress indicator until then), its four groups and footnote, and "Copy Report",
// offered once there is a report to copy.
class PrivacyReportSection : public QWidget {
    Q_OBJECT

  public:
    explicit PrivacyReportSection(PrivacyControls& controller, QWidget* parent = nullptr);

    const std::optional<PrivacyReport>& report() const { return report_; }
    QPushButton* copyButton() const { return copyButton_; }
    // The report's groups and footnote once built; none before.
    QWidget* body() const { return body_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void build();
    void present(PrivacyReport report);

    PrivacyControls& controller_;
    QVBoxLayout* column_;
    QPushButton* copyButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QWidget* body_ = nullptr;
    std::optional<PrivacyReport> report_;
    // Which build is the latest: one that ends after a later one began is dropped.
    int building_ = 0;
};

} // namespace orvane
