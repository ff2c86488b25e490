/*
 * Asks the recognizer for all tables in a picture and lets DocumentTable choose one, turning each
 * standard exception on the way into no table.
 */
#include "OrvaneSystem/Vision/DocumentTableReader.h"

#include <exception>

namespace orvane {

DocumentTableReader::DocumentTableReader(std::shared_ptr<DocumentRecognizer> recognizer)
    : recognizer_(std::move(recognizer)) {}

std::optional<TextTable> DocumentTableReader::table(const std::filesystem::path& image) const {
    if (!recognizer_->isAvailable()) return std::nullopt;
    try {
        // Unset means recognition failed, so there is nothing to choose from.
        const auto tables = recognizer_->tables(image);
        if (!tables) return std::nullopt;
        return DocumentTable::largestPlausible(*tables);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace orvane
