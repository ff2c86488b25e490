/*
 * Chooses the type, name and folder of an edited image and writes it. save() puts it beside the
 * source or on the desktop, while writeShared() replaces the contents of a scratch folder; both
 * take their name from editedFileName(), whose extension follows the type.
 */
#include "Orvane/Editor/EditorOutput.h"
#include "OrvaneCore/Support/OwnerOnly.h"

#include "OrvaneSystem/Imaging/ImageFiles.h"

#include <QCoreApplication>
#include <QMimeDatabase>

#include <system_error>
#include <unistd.h>

namespace orvane::EditorOutput {

namespace fs = std::filesystem;

ImageFileType outputType(bool hasLook, const fs::path& source) {
    if (hasLook) return ImageFileType::png();
    // Matching by extension looks at the name only, so the source need not exist or be readable.
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(QString::fromStdString(source.filename().string()), QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) return ImageFileType::png();
    // The MIME database calls HEIC files HEIF; we write them with the HEIC encoder.
    if (type.name() == "image/heif" || type.name() == "image/heic") return ImageFileType::heic();
    return ImageFileType{type.name().toStdString()};
}

std::string editedFileName(const fs::path& source, const ImageFileType& type) {
    const std::string suffix = QCoreApplication::translate("EditorOutput", "(edited)", "Edited file suffix").toStdString();
    std::string extension = type.preferredExtension();
    if (extension.empty()) extension = "png";
    return source.stem().string() + " " + suffix + "." + extension;
}

fs::path saveFolder(const fs::path& source, const fs::path& desktop) {
    const fs::path folder = source.parent_path();
    // A folder that no longer exists fails this test too, as does the empty parent of a bare file
    // name, and both lead to the desktop.
    return ::access(folder.c_str(), W_OK) == 0 ? folder : desktop;
}

fs::path save(const QImage& image, const fs::path& source, const ImageFileType& type, const fs::path& desktop) {
    return writeImageUnder(image, editedFileName(source, type), saveFolder(source, desktop), type);
}

fs::path writeShared(const QImage& image, const fs::path& source, const ImageFileType& type, const fs::path& directory) {
    std::error_code ignored;
    // Everything in the directory is deleted, so it must hold nothing else of value. An error here
    // does not stop the share.
    fs::remove_all(directory, ignored);
    const fs::path file = directory / editedFileName(source, type);
    if (!OwnerOnly::makeFolders(directory)) throw ImageWriteError(file);
    writeImage(image, file, type);
    return file;
}

} // namespace orvane::EditorOutput
