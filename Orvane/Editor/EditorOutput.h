#pragma once
#include "OrvaneSystem/Imaging/ImageFileType.h"

#include <QImage>

#include <filesystem>
#include <string>

// Where and as what an edited image leaves the editor: the new file of a save (never over another
// file, the original included) and the one file of a share. Pure but for the files they write; the
// writers run on any thread.
namespace orvane::EditorOutput {

// PNG when a look is set (it has transparency and a look is made for the screen); otherwise the
// source's own type by its extension, and PNG when the extension names none.
ImageFileType outputType(bool hasLook, const std::filesystem::path& source);

// "<name without its last extension> (edited).<the type's extension>".
std::string editedFileName(const std::filesystem::path& source, const ImageFileType& type);

// The source's folder when this process may write there, else the desktop.
std::filesystem::path saveFolder(const std::filesystem::path& source, const std::filesystem::path& desktop);

// The edited image written beside the source (or on the desktop) under the first free name. Throws
// ImageWriteError, leaving nothing behind.
std::filesystem::path save(const QImage& image, const std::filesystem::path& source, const ImageFileType& type,
                           const std::filesystem::path& desktop);

// The scratch folder emptied and the image written there as the only file to share. Throws
// ImageWriteError (also when the folder cannot be made).
std::filesystem::path writeShared(const QImage& image, const std::filesystem::path& source, const ImageFileType& type,
                                  const std::filesystem::path& directory);

} // namespace orvane::EditorOutput
