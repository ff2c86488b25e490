#pragma once
#include "OrvaneSystem/Vision/ImageBox.h"

#include <QImage>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {

// One character the engine read, and which of its line's words it belongs to.
struct RecognizedGlyph {
    std::string text;
    PixelBox box;
    std::size_t word = 0;
};

// A line, and the box of each of its words in the order the text has them; `glyphs` are its
// characters and `baseline` the height its letters stand on, where the engine gave them.
struct RecognizedLine {
    std::string text;
    PixelBox box;
    std::vector<PixelBox> words = {};
    std::vector<RecognizedGlyph> glyphs = {};
    double baseline = 0;
};

// The text engine (Tesseract) failed to start or to read an image.
class TextRecognitionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the lines of text in an image with Tesseract. Engines are kept between images and leased
// by whichever thread reads next (EnginePool), since starting an engine costs more than reading a
// screenshot's worth of text with a warm one; releaseEngines() gives their memory back. A page
// that has a gap between lines near its middle is read in two halves at once, by two engines on
// two cores, when the engines in use leave room for the second.
namespace TextRecognizer {

// The recognition languages ("en-US", "vi-VN") whose models are installed; none when the
// model folder cannot be listed.
std::optional<std::vector<std::string>> supportedLanguages();

// The recognised lines in the engine's order, with their pixel boxes; languages in order of
// preference. At most `engineLimit` engines are alive in the process, this reading's and others':
// a reading waits for one to come back, and a second engine reads half of the page only while
// fewer are alive or one is free. Throws TextRecognitionError.
std::vector<RecognizedLine> recognize(const QImage& image, const std::vector<std::string>& languages,
                                      int engineLimit = 2);

// The lines of text set in a fixed-pitch font (a terminal, a code editor), read as code needs them:
// the page enlarged `scale` times first, since the engine misreads the small print of a screen
// (a zero as a nine, a semicolon dropped), then every character of a line that keeps the font's
// pitch placed in its column, so the blanks between words and before them are those of the screen,
// and an underscore the engine read as a blank is put back. Boxes are on the image as given.
std::vector<RecognizedLine> recognizeFixedPitch(const QImage& image, const std::vector<std::string>& languages,
                                                double scale, int engineLimit = 2);

// Ends the engines no reading uses now, and once none is in use, the models they shared.
void releaseEngines();
// Engines alive, reading or kept for the next image.
int engineCount();
// The most engines alive at once since the engines were last released.
int mostEngines();

} // namespace TextRecognizer

} // namespace orvane
