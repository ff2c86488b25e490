#pragma once
#include <optional>
#include <string>

namespace orvane {

// The kind of an image file by its MIME type. The three the application writes itself have their
// preferred extensions in a table of our own ("jpeg", not the "jpg" the MIME database prefers);
// every other type asks the MIME database.
struct ImageFileType {
    std::string mimeType;

    static ImageFileType png() { return {"image/png"}; }
    static ImageFileType jpeg() { return {"image/jpeg"}; }
    static ImageFileType heic() { return {"image/heic"}; }
    static ImageFileType gif() { return {"image/gif"}; }

    std::string preferredExtension() const;
    // Whether the format throws detail away, so a compression quality applies.
    bool isLossy() const;

    friend bool operator==(const ImageFileType&, const ImageFileType&) = default;
};

} // namespace orvane
