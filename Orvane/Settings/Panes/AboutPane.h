#pragma once
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace orvane {

// The settings window's About page: the name, version and tagline, the privacy statement, the
// way to report a problem, and the acknowledgements of what Orvane is built on.
class AboutPane : public QWidget {
    Q_OBJECT

public:
    // What the problem report says of the settings, read as the report is made; none leaves it out.
    using SettingsSummary = std::function<std::vector<std::string>()>;
    explicit AboutPane(SettingsSummary settingsSummary = {}, QWidget* parent = nullptr);

    // "<version> (<build>)" as the build named them; a part the build left out reads "0".
    static QString versionText();
};

} // namespace orvane
