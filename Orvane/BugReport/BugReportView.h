#pragma once
#include "Orvane/BugReport/BugReportExporter.h"

#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace orvane {

class BugReportModel;
class BugReportStep;
class GrowingTextEdit;

// The bug report window's content: the title, the steps with their pictures and captions, what
// was expected and what happened, the environment, and the four exports in a footer that stays at
// the bottom. It edits the model in place and starts no work of its own. Everything shown from
// other applications' screens is plain text. Main thread only.
class BugReportView final : public QWidget {
    Q_OBJECT

public:
    // The window does not own the model; the model should outlive it or share its parent.
    BugReportView(BugReportModel& model, BugReportExporter::Hooks hooks, QWidget* parent = nullptr);

    QLineEdit* titleField() const { return title_; }
    QPushButton* button(const QString& title) const;

    static constexpr int defaultWidth = 760, defaultHeight = 720, minimumWidth = 640, minimumHeight = 560;

private:
    QWidget* makeForm();
    QWidget* makeFooter();
    QWidget* section(const QString& title, QWidget* content);
    void updateEnvironment();
    void updateFooter();

    BugReportModel& model_;
    BugReportExporter::Hooks hooks_;
    QLineEdit* title_ = nullptr;
    QCheckBox* includeEnvironment_ = nullptr;
    QWidget* environmentGrid_ = nullptr;
    QGridLayout* environmentLines_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QWidget* footer_ = nullptr;
    std::vector<QPushButton*> buttons_;
};

// A step's picture scaled into its frame, with the boxes of what changed drawn over it.
class BugStepThumbnail final : public QWidget {
    Q_OBJECT

public:
    explicit BugStepThumbnail(QWidget* parent = nullptr);
    void show(const std::optional<QImage>& image, const std::vector<Rect>& boxes);
    // 180 × 112 without a picture; else 180 wide and at most 130 high, or 130 high and narrower.
    static QSize pictureSize(const std::optional<QImage>& image);
    QSize sizeHint() const override { return pictureSize(image_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QImage> image_;
    std::vector<Rect> boxes_;
};

// One step of the report: its picture, its header, its caption, the switch for its change marks
// and its voice note.
class BugStepRow final : public QWidget {
    Q_OBJECT

public:
    BugStepRow(BugReportStep& step, int number, QWidget* parent = nullptr);
    // "Step 2 · 9:05:07 AM · Files · example.org"
    static QString header(const BugReportStep& step, int number);

private:
    void updatePicture();
    void updateCaption();
    void updateNote();

    BugReportStep& step_;
    BugStepThumbnail* picture_ = nullptr;
    GrowingTextEdit* caption_ = nullptr;
    QCheckBox* marks_ = nullptr;
    QWidget* note_ = nullptr;
    QLabel* noteText_ = nullptr;
    bool settingCaption_ = false;
};

} // namespace orvane
