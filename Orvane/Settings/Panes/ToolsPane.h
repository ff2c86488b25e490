#pragma once
#include <QWidget>

#include <vector>

namespace orvane {

// The settings of the optional tools in one place: each tool brings its own section, stacked here
// in a fixed order. A tool this build does not have yet keeps its place with its title and a note
// that it is not available.
class ToolsPane : public QWidget {
    Q_OBJECT

public:
    // The sections are the tools' own, made where the tools are (Orvane/Hub/SettingsHub.h).
    explicit ToolsPane(std::vector<QWidget*> sections, QWidget* parent = nullptr);

    // The sections, top to bottom.
    const std::vector<QWidget*>& sections() const { return sections_; }

private:
    std::vector<QWidget*> sections_;
};

} // namespace orvane
