#pragma once
#include <QWidget>

namespace orvane {

// The Strip page of the settings window as this build has it: the place of the strip preview at
// its top, then the note that the strip's settings are not available yet.
class StripPane : public QWidget {
    Q_OBJECT

public:
    explicit StripPane(QWidget* parent = nullptr);

    // The frame the preview will be drawn in (named "StripPreview"): 120 points high and as wide as
    // the pane. It stays empty until the preview can draw with the strip's own cards.
    QWidget* previewFrame() const { return preview_; }

private:
    QWidget* preview_;
};

} // namespace orvane
