#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvane {

// One copied lantern: the image file whose bytes go out as a picture, and the file handed out.
struct PasteboardItem {
    std::optional<std::filesystem::path> imageFile;
    std::optional<std::filesystem::path> fileURL;
    friend bool operator==(const PasteboardItem&, const PasteboardItem&) = default;
};

// What one of Orvane's own copies puts on the clipboard: lanterns, or a text.
struct PasteboardContent {
    std::vector<PasteboardItem> items;
    std::optional<std::string> text;
    // Other forms of the same content by MIME type (a table's tab-separated text and HTML), offered
    // before the text, in this order.
    std::vector<std::pair<std::string, std::string>> typed;
    // A secret such as a one-time code: clipboard managers are asked not to keep it.
    bool concealed = false;
    friend bool operator==(const PasteboardContent&, const PasteboardContent&) = default;
};

} // namespace orvane
