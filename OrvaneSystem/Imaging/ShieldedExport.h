#pragma once
#include "OrvaneCore/Clipboard/ExportPlan.h"
#include "OrvaneCore/Privacy/RedactorStyle.h"
#include "OrvaneCore/Support/Rect.h"

#include <QByteArray>

#include <filesystem>
#include <optional>
#include <vector>

// Copies of an image with regions covered, for other apps. Stateless; any thread.
namespace orvane::ShieldedExport {

// Writes the source by the plan with the plan's redactions (normalised, origin bottom-left, on the
// upright image) covered in the style. The covered copy is upright and so carries no orientation,
// and never the source's embedded preview, which still shows what was covered. Without redactions
// it is the plain export of the plan. Throws ImageExportError; a file already at the
// destination is gone by the time writing is tried.
void write(const std::filesystem::path& source, const ExportPlan& plan, Redactor::Style style,
           const std::filesystem::path& destination);

// PNG of the upright source with the regions covered, carrying nothing of the source's metadata.
// None for anything that fails.
std::optional<QByteArray> pngData(const std::filesystem::path& source, const std::vector<Rect>& regions,
                                  Redactor::Style style);

} // namespace orvane::ShieldedExport
