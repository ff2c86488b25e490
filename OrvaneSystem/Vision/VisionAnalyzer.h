#pragma once
#include "OrvaneCore/Analysis/LanternAnalysis.h"
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Support/Rect.h"
#include "OrvaneSystem/Vision/ImageBox.h"

#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {

struct ImageLabel;

enum class VisionAnalyzerErrorKind {
    fileReadCorruptFile,   // the file is not an image that can be decoded
    textRecognitionFailed, // the text engine could not start or read the image
};

class VisionAnalyzerError : public std::runtime_error {
public:
    // `detail` (the decoder's or engine's own words) follows the case's text when given.
    explicit VisionAnalyzerError(VisionAnalyzerErrorKind kind, const std::string& detail = {});
    VisionAnalyzerErrorKind kind() const { return kind_; }

private:
    VisionAnalyzerErrorKind kind_;
};

// Turns an image file into its analysis: the text lines in reading order, the codes, and the
// content tags; and finds faces. Boxes are normalised to the image as shown, origin at the
// lower-left. Synchronous: call it off the GUI thread, from any thread. The faces are looked for
// on a second core meanwhile. The engines stay warm for the next image, on any thread, until
// releaseEngines().
struct VisionAnalyzer {
    int maxPixelSize = 4096;
    // Text engines alive at most, this analysis's and others': with engines to spare, a page is
    // read in halves on two of them.
    int textEngines = 2;

    // Throws VisionAnalyzerError.
    LanternAnalysis analyze(const std::filesystem::path& file, LanternID lanternID) const;
    // Never throws: empty when the file cannot be read or nothing is found.
    std::vector<Rect> faceRects(const std::filesystem::path& file) const;

    // The preferred languages ("vi-VN", "en-US") the recognizer supports, in that order;
    // "en-US" is assumed supported when the recognizer cannot say.
    static std::vector<std::string> recognitionLanguages(const std::optional<std::vector<std::string>>& supported);
    // Rows top to bottom, left to right within a row (centres within 0.01). Stable.
    static void sortIntoReadingOrder(std::vector<TextLine>& lines);
    // The identifiers of labels more than 0.3 sure.
    static std::set<std::string> acceptedLabels(const std::vector<ImageLabel>& labels);
    // A code's area grown by 3 % of its size on every side, in top-left pixels.
    static PixelBox maskArea(const Rect& codeBox, int imageWidth, int imageHeight);
    // Ends the engines (text, faces) that no analysis uses now, and gives their memory back.
    static void releaseEngines();
    // For a process that reads one page at a time, before it starts any thread: the allocator keeps
    // to two arenas (every thread that allocates would have one of its own, which keeps what was
    // freed in it) and gives a page's large buffers back as they are freed, Qt's image
    // conversions keep to one pooled thread, and the face search lets its cascade go once a page's
    // faces are found.
    static void readOnFewThreads();
};

} // namespace orvane
