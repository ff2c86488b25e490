#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Voice notes into text on this machine, with PocketSphinx and Debian's US English model; no
// sound leaves the machine. Other languages are not available.
namespace orvane::NoteTranscriber {

// Whether notes in the language (a locale identifier such as "en-US" or "vi-VN") can be
// transcribed here: English, when the model is installed.
bool isAvailable(std::string_view locale);

// The note's words joined by single spaces; none when the language is not available, the file
// holds no readable audio, nothing was recognised, or recognition ran past `limit`. Runs off the
// main thread; never throws.
std::optional<std::string> transcribe(const std::filesystem::path& file, std::string_view locale,
                                      std::chrono::steady_clock::duration limit = std::chrono::seconds(120));

} // namespace orvane::NoteTranscriber
