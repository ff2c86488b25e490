#pragma once
#include <QWidget>

namespace orvane {

class StripPreview;

// The Strip page of the settings window as this build has it: the strip preview at its top, then
// the note that the strip's settings are not available yet.
class StripPane : public QWidget {
    Q_OBJECT

public:
    explicit StripPane(QWidget* parent = nullptr);

    StripPreview* preview() const { return preview_; }

private:
    StripPreview* preview_;
};

} // namespace orvane
