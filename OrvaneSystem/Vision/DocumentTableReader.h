#pragma once
#include "OrvaneCore/Analysis/DocumentTable.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace orvane {

// An engine that finds tables in a picture of a document: for each table its cells with their
// row and column ranges and their text, in the document's order. Its languages are Vietnamese
// and US English, in that order; it looks for no codes.
class DocumentRecognizer {
public:
    virtual ~DocumentRecognizer() = default;
    virtual bool isAvailable() const = 0;
    // None when the file cannot be read or recognition fails.
    virtual std::optional<std::vector<DocumentTable::Recognized>> tables(const std::filesystem::path& image) = 0;
};

// No document-structure engine exists on this system, so by default no table is read: tables
// rebuilt from recognised lines are the text analysis's own and do not come from here.
class UnavailableDocumentRecognizer final : public DocumentRecognizer {
public:
    bool isAvailable() const override { return false; }
    std::optional<std::vector<DocumentTable::Recognized>> tables(const std::filesystem::path&) override {
        return std::nullopt;
    }
};

// The largest plausible table in a picture of a document, read by a document recognizer.
class DocumentTableReader {
public:
    explicit DocumentTableReader(std::shared_ptr<DocumentRecognizer> recognizer =
                                     std::make_shared<UnavailableDocumentRecognizer>());

    bool isAvailable() const { return recognizer_->isAvailable(); }
    // None when the recognizer is unavailable, fails, or finds no table that looks like one.
    // Any thread; it never throws.
    std::optional<TextTable> table(const std::filesystem::path& image) const;

private:
    std::shared_ptr<DocumentRecognizer> recognizer_;
};

} // namespace orvane
