#pragma once
#include "OrvaneCore/Analysis/LanternAnalysis.h"
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneSystem/Vision/VisionAnalyzer.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What the application and its screenshot reader (a process of its own, so that the text and code
// engines' libraries and what they leave in the heap go with it) say to each other over the reader's
// standard input and output: messages of a 4-byte little-endian length and that many bytes.
namespace orvane::ReaderMessages {

// A message longer than this is not one of ours: a reader saying it is garbage.
inline constexpr std::uint32_t longestMessage = 64u << 20;

struct Request {
    std::filesystem::path file;
    LanternID lanternID;
    int maxPixelSize = 4096;
    int textEngines = 1;

    friend bool operator==(const Request&, const Request&) = default;
};

// An analysis, or why there is none.
struct Answer {
    std::optional<LanternAnalysis> analysis;
    VisionAnalyzerErrorKind errorKind = VisionAnalyzerErrorKind::textRecognitionFailed;
    std::string errorMessage;
};

std::string encode(const Request& request);
std::optional<Request> decodeRequest(std::string_view message);

std::string encodeAnalysis(const LanternAnalysis& analysis);
std::string encodeFailure(VisionAnalyzerErrorKind kind, std::string_view message);
std::optional<Answer> decodeAnswer(std::string_view message);

// The 4 bytes that go before a message of `size` bytes, and the size they announce.
std::string lengthPrefix(std::size_t size);
std::uint32_t announcedLength(const unsigned char* prefix);

// Blocking, for the reader's side: a whole message or none (at the end of the input, or a broken one).
std::optional<std::string> readMessage(int fd);
bool writeMessage(int fd, std::string_view message);

} // namespace orvane::ReaderMessages
