#pragma once
#include "Orvane/PasteQueue/PastePayload.h"

#include <QMimeData>

#include <functional>

namespace orvane {

// One paste-queue item on the clipboard. Its data was made before it was written and is handed
// over only when an application asks for one of its types; every such request is reported as a
// read with the uptime it arrived at, whichever type was asked for. It also offers Orvane's own
// marker and the transient and concealed markers, empty, so the clipboard watcher and history
// tools leave it alone. The clipboard owns it and deletes it when something else is copied.
class PasteQueueProvider final : public QMimeData {
public:
    static constexpr const char* transientType = "org.nspasteboard.TransientType";
    static constexpr const char* concealedType = "org.nspasteboard.ConcealedType";

    // `withheld` is asked at each request: while it answers true nothing is handed over (the
    // request is still reported). `clock` tells the time of a request (the system uptime by default).
    PasteQueueProvider(PastePayload payload, std::function<void(double)> onRead, std::function<bool()> withheld = {},
                       std::function<double()> clock = {});

    const PastePayload& payload() const { return payload_; }
    QStringList formats() const override;
    bool hasFormat(const QString& type) const override;

protected:
    QVariant retrieveData(const QString& type, QMetaType kind) const override;

private:
    PastePayload payload_;
    std::function<void(double)> onRead_;
    std::function<bool()> withheld_;
    std::function<double()> clock_;
};

// Seconds of a clock that only goes forward: the system uptime.
double systemUptime();

} // namespace orvane
