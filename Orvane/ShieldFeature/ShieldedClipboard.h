#pragma once
#include "OrvaneCore/Privacy/RedactorStyle.h"
#include "OrvaneCore/Support/Rect.h"

#include <QMimeData>

#include <filesystem>
#include <optional>
#include <vector>

namespace orvane {

// One covered copy promised on the clipboard: a PNG of the image with the secrets covered, and
// Orvane's marker, nothing else. It is rendered in the background right after the copy; a paste
// that comes first renders it on the spot. Each copy is its own item holding its own job, so the
// end of an earlier copy can never take the data of a later one. Main thread only.
class ShieldedCopy final : public QMimeData {
public:
    struct Job {
        std::filesystem::path url;
        std::vector<Rect> regions;
        Redactor::Style style = Redactor::Style::blur;
    };

    explicit ShieldedCopy(Job job);
    const Job& job() const { return job_; }
    // The background render's result; a failed one (none) is tried again at the next request.
    void setRendered(std::optional<QByteArray> png);
    bool isRendered() const { return png_.has_value(); }

    QStringList formats() const override;
    bool hasFormat(const QString& type) const override;

protected:
    QVariant retrieveData(const QString& type, QMetaType kind) const override;

private:
    Job job_;
    mutable std::optional<QByteArray> png_;
};

// Puts covered copies on the desktop's clipboard.
struct ShieldedClipboard {
    // Replaces the clipboard's contents with a covered copy and starts its render; the copy.
    static ShieldedCopy* put(const std::filesystem::path& url, const std::vector<Rect>& regions, Redactor::Style style);
    // The same with its picture already rendered: nothing is left to render.
    static ShieldedCopy* put(const std::filesystem::path& url, const std::vector<Rect>& regions, Redactor::Style style,
                             QByteArray png);
};

} // namespace orvane
