#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

// Whether a photo shows a document, from the image classifier's labels (identifier to
// confidence, 0 to 1) and the photo's recognised text lines.
struct DocumentPhotoPolicy {
    using Labels = std::unordered_map<std::string, float>;

    static const std::unordered_set<std::string>& documentLabels();
    static const std::unordered_set<std::string>& peopleLabels();

    static bool isDocumentByLabels(const Labels& labels);
    static bool isDocument(const Labels& labels, const std::vector<std::string>& lines);
};

} // namespace orvane
