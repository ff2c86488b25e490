/*
 * Turns a file or a text into the flavours offered on the clipboard and a short line to show for
 * it. A file is checked for existence first, then an image adds its bytes ahead of the address
 * that ends every list. A text goes in whole, while its line is cut by user-perceived characters.
 */
#include "Orvane/PasteQueue/PastePayload.h"

#include "OrvaneSystem/Imaging/ImageExporter.h"

#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QUrl>

namespace orvane {

namespace {

constexpr int detailLength = 40;
const char* const pngType = "image/png";
const char* const fileURLType = "text/uri-list";

// The first `count` user-perceived characters, or none when the text is not longer.
std::optional<QString> firstCharacters(const QString& text, int count) {
    // Counting graphemes keeps an emoji or an accented letter built from several code units in one
    // piece.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    while (graphemes.toNextBoundary() != -1) {
        if (++seen == count) {
            const int end = graphemes.position();
            // Ending exactly at the limit is not a cut: with a count of 40, 40 letters give none
            // and 41 give the first 40.
            if (end >= text.size()) return std::nullopt;
            return text.left(end);
        }
    }
    return std::nullopt;
}

QString trimmedBlanks(const QString& line) {
    qsizetype first = 0, last = line.size();
    while (first < last && (line[first] == ' ' || line[first] == '\t')) ++first;
    while (last > first && (line[last - 1] == ' ' || line[last - 1] == '\t')) --last;
    return line.mid(first, last - first);
}

} // namespace

std::optional<std::vector<PastePayload::Entry>> pasteEntries(const std::filesystem::path& file, LanternKind kind) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    const QString path = QString::fromStdString(file.string());
    std::vector<PastePayload::Entry> entries;
    if (kind == LanternKind::image) {
        QFile in(path);
        // The type comes from the file's extension alone. An unknown extension yields the default
        // type, and the image then offers only its address.
        const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
        if (in.open(QIODevice::ReadOnly) && type.isValid() && !type.isDefault()) {
            const QByteArray bytes = in.readAll();
            entries.push_back({type.name().toStdString(), bytes});
            if (type.name() != pngType)
                if (auto png = ImageExporter::pngData(file)) entries.push_back({pngType, *png});
        }
    }
    // Each line of a text/uri-list ends in CR LF, even a single one.
    entries.push_back({fileURLType, QUrl::fromLocalFile(path).toEncoded() + "\r\n"});
    return entries;
}

std::string pasteDetail(const std::string& text) {
    const QString whole = QString::fromStdString(text);
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\n\v\f\r\u0085\u2028\u2029]"));
    // Stays the whole text when every part is empty, as with an empty text.
    QString line = whole;
    for (const QString& part : whole.split(breaks))
        if (!part.isEmpty()) {
            line = part;
            break;
        }
    line = trimmedBlanks(line);
    // Blanks are trimmed before counting, so indentation uses up none of the 40 characters.
    if (const auto cut = firstCharacters(line, detailLength)) return (*cut + QChar(0x2026)).toStdString();
    return (QChar(0x201C) + line + QChar(0x201D)).toStdString();
}

PastePayload textPayload(const std::string& text) {
    return {{{"text/plain", QByteArray::fromStdString(text)}}, pasteDetail(text), std::nullopt};
}

} // namespace orvane
