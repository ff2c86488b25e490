#pragma once
#include "Orvane/Automation/OrvaneIntents.h"

#include <QDBusContext>
#include <QObject>
#include <QStringList>

namespace orvane {

// The intents on the session bus: one method per intent on the interface "app.orvane.Orvane.Intents"
// of the object "/app/orvane/Orvane" under the name "app.orvane.Orvane". A failing intent answers a
// D-Bus error whose message is the intent's own ("There is no capture on the strip.").
class IntentsService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.orvane.Orvane.Intents")

public:
    static constexpr const char* busName = "app.orvane.Orvane";
    static constexpr const char* objectPath = "/app/orvane/Orvane";

    explicit IntentsService(OrvaneIntents intents, QObject* parent = nullptr);
    bool registerOnSessionBus();

public slots:
    // "Show or Hide the Strip"
    void ToggleStrip();
    // "Get Latest Capture"
    QString GetLatestCapture();
    // "Pin Latest Capture"
    void PinLatestCapture();
    // "Get Text from Latest Capture"
    QString GetTextFromLatestCapture();
    // "Find Captures with Text"
    QStringList FindCapturesWithText(const QString& text);
    // "Combine Latest Captures" ("Number of images", 2 to 20)
    QString CombineLatestCaptures(int count);
    // The Focus filter ("Strip stays up", "Pause clipboard history"): answers what it does now,
    // as the desktop shows a configured filter.
    QString SetFocusFilter(bool quietStrip, bool pauseClipboard);

private:
    template <class Body> auto answer(Body body) -> decltype(body());

    OrvaneIntents intents_;
};

} // namespace orvane
