#pragma once
#include "OrvaneSystem/Vision/ImageBox.h"

#include <QImage>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {

struct RecognizedLine {
    std::string text;
    PixelBox box;
};

// The text engine (Tesseract) failed to start or to read an image.
class TextRecognitionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the lines of text in an image with Tesseract. Each thread keeps one engine, made on
// its first use and reused for every later image with the same languages, since starting an
// engine costs more than reading a screenshot's worth of text with a warm one. The engine ends
// with its thread, and its memory goes back to the system.
namespace TextRecognizer {

// The recognition languages ("en-US", "vi-VN") whose models are installed; none when the
// model folder cannot be listed.
std::optional<std::vector<std::string>> supportedLanguages();

// The recognised lines in the engine's order, with their pixel boxes; languages in order of
// preference. Throws TextRecognitionError.
std::vector<RecognizedLine> recognize(const QImage& image, const std::vector<std::string>& languages);

} // namespace TextRecognizer

} // namespace orvane
