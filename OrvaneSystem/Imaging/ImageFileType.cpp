/*
 * Derives a file extension and lossiness from the MIME type's exact text.
 */
#include "OrvaneSystem/Imaging/ImageFileType.h"

#include <QMimeDatabase>

namespace orvane {

std::string ImageFileType::preferredExtension() const {
    if (*this == png()) return "png";
    if (*this == jpeg()) return "jpeg";
    if (*this == heic()) return "heic";
    // A type the database does not know gives an empty extension.
    return QMimeDatabase().mimeTypeForName(QString::fromStdString(mimeType)).preferredSuffix().toStdString();
}

bool ImageFileType::isLossy() const { return *this == jpeg() || *this == heic() || mimeType == "image/webp"; }

} // namespace orvane
