/*
 * Turns requests and answers into byte strings and back, and moves them over a file descriptor as
 * length-prefixed messages. A request is three 4-byte numbers, the id's text and then the path; an
 * answer is a one-byte tag followed by JSON, or by an error kind and its words. The encoders give
 * the body only: writeMessage puts the length before it, or a caller does so with lengthPrefix.
 * The decoders eat their view from the front, so fields must be taken in the order they were
 * appended.
 */
#include "OrvaneSystem/Vision/ReaderMessages.h"

#include <unistd.h>

#include <cerrno>

namespace orvane::ReaderMessages {

namespace {

constexpr char analysisTag = 'A';
constexpr char failureTag = 'E';

// Lowest byte first, whatever the machine's own order: 300 (0x12c) goes out as 2c 01 00 00.
void appendNumber(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Moves the caller's view past the number; with fewer than 4 bytes left the view stays as it was.
std::optional<std::uint32_t> takeNumber(std::string_view& in) {
    if (in.size() < 4) return std::nullopt;
    const auto value = announcedLength(reinterpret_cast<const unsigned char*>(in.data()));
    in.remove_prefix(4);
    return value;
}

// One read may bring less than was asked, so it goes on until `size` bytes are in. An end of input
// on the way counts as failure; a size of 0 succeeds without reading.
bool readAll(int fd, char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t got = ::read(fd, data, size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

std::string lengthPrefix(std::size_t size) {
    std::string prefix;
    appendNumber(prefix, static_cast<std::uint32_t>(size));
    return prefix;
}

std::uint32_t announcedLength(const unsigned char* prefix) {
    return std::uint32_t(prefix[0]) | std::uint32_t(prefix[1]) << 8 | std::uint32_t(prefix[2]) << 16 |
           std::uint32_t(prefix[3]) << 24;
}

std::string encode(const Request& request) {
    std::string out;
    appendNumber(out, static_cast<std::uint32_t>(request.maxPixelSize));
    appendNumber(out, static_cast<std::uint32_t>(request.textEngines));
    const std::string id = request.lanternID.description();
    appendNumber(out, static_cast<std::uint32_t>(id.size()));
    out += id;
    // The path's bytes as they stand, whatever they hold: the rest of the message.
    out += request.file.native();
    return out;
}

std::optional<Request> decodeRequest(std::string_view message) {
    const auto pixels = takeNumber(message);
    const auto engines = takeNumber(message);
    const auto idSize = takeNumber(message);
    // The id's size is held against what is left after the three numbers, which keeps the cut
    // below inside the message.
    if (!pixels || !engines || !idSize || *idSize > message.size()) return std::nullopt;
    const auto uuid = Uuid::parse(message.substr(0, *idSize));
    message.remove_prefix(*idSize);
    // These bounds also make the casts to int fit. A negative int was encoded as a huge number, -1
    // as 4294967295, and is refused here.
    if (!uuid || message.empty() || *pixels == 0 || *pixels > 1u << 16 || *engines == 0 || *engines > 64)
        return std::nullopt;
    return Request{std::filesystem::path(std::string(message)), LanternID{*uuid}, static_cast<int>(*pixels),
                   static_cast<int>(*engines)};
}

std::string encodeAnalysis(const LanternAnalysis& analysis) { return analysisTag + toJson(analysis); }

std::string encodeFailure(VisionAnalyzerErrorKind kind, std::string_view message) {
    std::string out(1, failureTag);
    out.push_back(static_cast<char>(kind));
    out += message;
    return out;
}

std::optional<Answer> decodeAnswer(std::string_view message) {
    if (message.empty()) return std::nullopt;
    const char tag = message.front();
    message.remove_prefix(1);
    if (tag == analysisTag) {
        auto analysis = lanternAnalysisFromJson(message);
        if (!analysis) return std::nullopt;
        return Answer{std::move(analysis), {}, {}};
    }
    if (tag != failureTag || message.empty()) return std::nullopt;
    const auto kind = static_cast<VisionAnalyzerErrorKind>(message.front());
    // The cast takes any byte, so only the kinds named here get through.
    if (kind != VisionAnalyzerErrorKind::fileReadCorruptFile && kind != VisionAnalyzerErrorKind::textRecognitionFailed)
        return std::nullopt;
    message.remove_prefix(1);
    return Answer{std::nullopt, kind, std::string(message)};
}

std::optional<std::string> readMessage(int fd) {
    unsigned char prefix[4];
    if (!readAll(fd, reinterpret_cast<char*>(prefix), sizeof prefix)) return std::nullopt;
    const std::uint32_t size = announcedLength(prefix);
    // Checked before the string is made: a prefix of ff ff ff ff would otherwise ask for nearly 4
    // GiB.
    if (size > longestMessage) return std::nullopt;
    std::string message(size, '\0');
    if (!readAll(fd, message.data(), size)) return std::nullopt;
    return message;
}

bool writeMessage(int fd, std::string_view message) {
    const std::string whole = lengthPrefix(message.size()) + std::string(message);
    std::string_view rest = whole;
    while (!rest.empty()) {
        const ssize_t put = ::write(fd, rest.data(), rest.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        rest.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

} // namespace orvane::ReaderMessages
