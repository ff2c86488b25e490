#pragma once
#include "OrvaneSystem/Clipboard/RichText.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace orvane {

// A text file handed to Orvane by the file manager, as the copied-text history keeps it.
struct OpenedText {
    std::string text;
    std::optional<RichText::Bytes> rich;

    friend bool operator==(const OpenedText&, const OpenedText&) = default;
};

// Larger text files are not read: the history holds what a person copies, not documents.
inline constexpr std::uintmax_t finderTextFileMaxBytes = 1'048'576;

// Whether the file's extension makes it plain text or RTF (source code, CSV and the like are plain
// text too). Only the name is looked at: the file need not exist.
bool isOpenedTextFile(const std::filesystem::path& file);

// The file's text, and for RTF its rich flavour; none when it is larger than the limit, cannot be
// read, or does not decode. Reads the disk: never on the main thread.
std::optional<OpenedText> readOpenedTextFile(const std::filesystem::path& file);

} // namespace orvane
