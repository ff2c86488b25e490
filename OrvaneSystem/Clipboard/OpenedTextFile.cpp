/*
 * Tells from a file's extension whether it counts as text, and loads such a file whole into memory
 * as plain text, with a rich flavour for RTF. Reading does not repeat that check: whatever is not
 * RTF by name goes to the plain decoder, so a caller wanting only text files must ask first.
 */
#include "OrvaneSystem/Clipboard/OpenedTextFile.h"

#include "OrvaneCore/Support/DetectedText.h"

#include <QMimeDatabase>
#include <QString>

#include <fstream>
#include <iterator>

namespace orvane {

namespace {

// By the name's extension alone, as whole names ("README", "Makefile") say nothing of the content.
QMimeType typeByName(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    // The extension keeps its dot: "notes." gives "." and is refused, while "a.c" gives ".c" and
    // passes.
    if (extension.size() < 2) return {};
    return QMimeDatabase().mimeTypeForFile("file" + QString::fromStdString(extension), QMimeDatabase::MatchExtension);
}

bool isRTF(const QMimeType& type) { return type.inherits("application/rtf") || type.inherits("text/rtf"); }

// At most one byte past the limit, so a file that grew after its size was read is still refused.
std::optional<std::string> contents(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > finderTextFileMaxBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(finderTextFileMaxBytes + 1, '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    // A file shorter than the buffer sets the end and fail flags, not bad; an empty one yields an
    // empty string, not none.
    if (in.bad()) return std::nullopt;
    bytes.resize(std::size_t(in.gcount()));
    if (bytes.size() > finderTextFileMaxBytes) return std::nullopt;
    return bytes;
}

} // namespace

bool isOpenedTextFile(const std::filesystem::path& file) {
    const QMimeType type = typeByName(file);
    return type.isValid() && (type.inherits("text/plain") || isRTF(type));
}

std::optional<OpenedText> readOpenedTextFile(const std::filesystem::path& file) {
    const auto bytes = contents(file);
    if (!bytes) return std::nullopt;
    // Tested before plain decoding, which would return the RTF markup itself as the text.
    if (isRTF(typeByName(file))) {
        const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
        const auto styled = RichText::fromRTF(data);
        if (!styled) return std::nullopt;
        return OpenedText{styled->plainText(), RichText::richRTFFromRTF(data)};
    }
    auto text = decodedText(*bytes);
    if (!text) return std::nullopt;
    return OpenedText{std::move(*text), std::nullopt};
}

} // namespace orvane
