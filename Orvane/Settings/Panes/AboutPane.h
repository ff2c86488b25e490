#pragma once
#include <QWidget>

namespace orvane {

class AppController;

// The settings window's About page: the name, version and tagline, the privacy statement, the
// way to report a problem, and the acknowledgements of what Orvane is built on.
class AboutPane : public QWidget {
    Q_OBJECT

public:
    // The problem report's settings line comes from the controller; none leaves it out.
    explicit AboutPane(AppController* controller = nullptr, QWidget* parent = nullptr);

    // "<version> (<build>)" as the build named them; a part the build left out reads "0".
    static QString versionText();
};

} // namespace orvane
