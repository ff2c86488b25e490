/*
 * Both functions have Redactor cover the regions on upright pixels and encode only the covered
 * result. One follows an export plan and writes a file through ImageExporter; the other returns
 * PNG bytes and reports failure as none instead of throwing.
 */
#include "OrvaneSystem/Imaging/ShieldedExport.h"

#include "OrvaneSystem/Imaging/ImageExportError.h"
#include "OrvaneSystem/Imaging/ImageExporter.h"
#include "OrvaneSystem/Imaging/Redactor.h"
#include "OrvaneSystem/Imaging/BandedPng.h"

#include <QBuffer>
#include <QImageWriter>

namespace orvane::ShieldedExport {

namespace fs = std::filesystem;

void write(const fs::path& source, const ExportPlan& plan, Redactor::Style style, const fs::path& destination) {
    if (plan.redactions.empty()) return ImageExporter::exportImage(source, plan, destination);
    const auto image = ImageExporter::uprightImage(source, plan);
    if (!image) throw ImageExportError(ImageExportError::Kind::unreadable);
    const auto covered = Redactor::redact(*image, plan.redactions, style);
    // A failed cover ends the export here; falling back to the uncovered image would put the
    // hidden regions into the destination.
    if (!covered) throw ImageExportError(ImageExportError::Kind::unreadable);
    ImageExporter::write(*covered, plan, source, destination);
}

std::optional<QByteArray> pngData(const fs::path& source, const std::vector<Rect>& regions, Redactor::Style style) {
    // Upright, as the regions were found: a sideways photo decoded as stored would be covered
    // beside its secrets.
    const auto covered = Redactor::redact(source, regions, style);
    if (!covered) return std::nullopt;
    // The covered image passes through bare before encoding.
    return BandedPng::pngOf(ImageExporter::bare(*covered));
}

} // namespace orvane::ShieldedExport
