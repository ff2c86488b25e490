#include "OrvaneSystem/Media/StreamCopyTrim.h"

#include "OrvaneSystem/Media/FFmpegMedia.h"

extern "C" {
#include <libavutil/mathematics.h>
}

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <cerrno>
#include <cstring>
#include <vector>

namespace orvane::StreamCopyTrim {

namespace {

struct OutputCloser {
    void operator()(AVFormatContext* c) const {
        if (c->pb) avio_closep(&c->pb);
        avformat_free_context(c);
    }
};
using Output = std::unique_ptr<AVFormatContext, OutputCloser>;

std::string describe(int status) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(status, text, sizeof text);
    return text;
}

// Big-endian fields, as every MPEG-4 box holds them.
std::uint64_t readField(const unsigned char* at, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | at[i];
    return value;
}

void writeField(unsigned char* at, int bytes, std::uint64_t value) {
    for (int i = bytes - 1; i >= 0; --i, value >>= 8) at[i] = static_cast<unsigned char>(value & 0xff);
}

struct Box {
    std::size_t body, end; // offsets in the buffer: after the header, after the box
    std::string type;
};

// The boxes from `from` to `to` of a buffer; none past a size that does not fit.
std::vector<Box> boxesIn(const std::vector<unsigned char>& data, std::size_t from, std::size_t to) {
    std::vector<Box> boxes;
    while (from + 8 <= to) {
        std::uint64_t size = readField(&data[from], 4);
        std::size_t header = 8;
        if (size == 1 && from + 16 <= to) {
            size = readField(&data[from + 8], 8);
            header = 16;
        } else if (size == 0) {
            size = to - from;
        }
        if (size < header || size > to - from) break;
        boxes.push_back({from + header, from + std::size_t(size), std::string(reinterpret_cast<const char*>(&data[from + 4]), 4)});
        from += std::size_t(size);
    }
    return boxes;
}

const Box* child(const std::vector<Box>& boxes, const char* type) {
    for (const Box& box : boxes)
        if (box.type == type) return &box;
    return nullptr;
}

// The writer ends each track's edit list at its last picture as shown, and a picture decoded before
// the end but shown after it (H.264's B-frames reorder them) lengthens it past the end chosen. The
// edit lists, the tracks' and the movie's lengths are cut to `seconds` in place: players then stop
// at the end as they start at the start. Nothing is changed in a file these boxes do not fit.
void endEditListsAt(const std::filesystem::path& file, double seconds) {
    std::FILE* stream = std::fopen(file.c_str(), "r+b");
    if (!stream) return;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(stream, &std::fclose);
    // The movie box, which this writer puts after the pictures.
    std::uint64_t at = 0;
    std::vector<unsigned char> movie;
    for (;;) {
        unsigned char header[16];
        if (fseeko(stream, off_t(at), SEEK_SET) != 0 || std::fread(header, 1, 8, stream) != 8) return;
        std::uint64_t size = readField(header, 4);
        if (size == 1) {
            if (std::fread(header + 8, 1, 8, stream) != 8) return;
            size = readField(header + 8, 8);
        }
        if (size < 8) return;
        if (std::string(reinterpret_cast<char*>(header + 4), 4) == "moov") {
            if (size > (64u << 20)) return;
            movie.resize(std::size_t(size));
            if (fseeko(stream, off_t(at), SEEK_SET) != 0 || std::fread(movie.data(), 1, movie.size(), stream) != movie.size()) return;
            break;
        }
        at += size;
    }
    const auto top = boxesIn(movie, 0, movie.size());
    if (top.size() != 1) return;
    const auto inMovie = boxesIn(movie, top[0].body, top[0].end);
    const Box* header = child(inMovie, "mvhd");
    if (!header || header->end - header->body < 32) return;
    const bool longHeader = movie[header->body] == 1;
    const std::size_t scaleAt = header->body + (longHeader ? 20 : 12);
    const std::uint64_t timescale = readField(&movie[scaleAt], 4);
    if (timescale == 0) return;
    const auto wanted = static_cast<std::uint64_t>(std::llround(seconds * double(timescale)));
    std::uint64_t longest = 0;
    bool changed = false;
    for (const Box& track : inMovie) {
        if (track.type != "trak") continue;
        const auto inTrack = boxesIn(movie, track.body, track.end);
        const Box* trackHeader = child(inTrack, "tkhd");
        const Box* edits = child(inTrack, "edts");
        const auto inEdits = edits ? boxesIn(movie, edits->body, edits->end) : std::vector<Box>();
        const Box* list = child(inEdits, "elst");
        if (!trackHeader || !list || list->end - list->body < 8) continue;
        const bool longList = movie[list->body] == 1;
        const std::size_t entrySize = longList ? 20 : 12, width = longList ? 8 : 4;
        const std::uint64_t count = readField(&movie[list->body + 4], 4);
        if (count == 0 || list->body + 8 + count * entrySize > list->end) continue;
        std::uint64_t total = 0;
        for (std::uint64_t i = 0; i < count; ++i) {
            unsigned char* entry = &movie[list->body + 8 + i * entrySize];
            const std::uint64_t length = readField(entry, int(width));
            // Only the last entry is cut; one that would start past the end keeps nothing.
            const std::uint64_t kept = i + 1 == count && total + length > wanted ? (wanted > total ? wanted - total : 0) : length;
            if (kept != length) {
                writeField(entry, int(width), kept);
                changed = true;
            }
            total += kept;
        }
        const bool longTrack = movie[trackHeader->body] == 1;
        const std::size_t lengthAt = trackHeader->body + (longTrack ? 28 : 20);
        if (lengthAt + (longTrack ? 8 : 4) > trackHeader->end) continue;
        writeField(&movie[lengthAt], longTrack ? 8 : 4, total);
        longest = std::max(longest, total);
    }
    if (!changed) return;
    writeField(&movie[scaleAt + 4], longHeader ? 8 : 4, longest);
    if (fseeko(stream, off_t(at), SEEK_SET) == 0) std::fwrite(movie.data(), 1, movie.size(), stream);
}

void copy(const std::filesystem::path& source, const std::filesystem::path& destination, double start, double end,
          Container container, const std::atomic<bool>* cancelled) {
    ffmpeg::Input input = ffmpeg::openInput(source);
    if (!input) throw StreamCopyError("The recording cannot be read");
    AVFormatContext* raw = nullptr;
    std::string extension = destination.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    const char* format = container == Container::mpeg4     ? "mp4"
                         : container == Container::matroska ? (extension == ".webm" ? "webm" : "matroska")
                                                            : "mov";
    if (avformat_alloc_output_context2(&raw, nullptr, format, nullptr) < 0 || !raw)
        throw StreamCopyError("No writer for the copy");
    Output output(raw);

    // Only pictures and sound are copied: timecode and other data tracks need not survive a cut.
    std::vector<int> mapped(input->nb_streams, -1);
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream* in = input->streams[i];
        const AVMediaType type = in->codecpar->codec_type;
        if (type != AVMEDIA_TYPE_VIDEO && type != AVMEDIA_TYPE_AUDIO) continue;
        AVStream* out = avformat_new_stream(output.get(), nullptr);
        if (!out || avcodec_parameters_copy(out->codecpar, in->codecpar) < 0) throw StreamCopyError("A track cannot be copied");
        // The tag of the source's container may mean nothing in the other one; the writer picks its own.
        out->codecpar->codec_tag = 0;
        out->time_base = in->time_base;
        mapped[i] = out->index;
    }
    if (output->nb_streams == 0) throw StreamCopyError("The recording has no picture or sound");

    int status = avio_open(&output->pb, destination.c_str(), AVIO_FLAG_WRITE);
    if (status < 0) throw StreamCopyError("The copy cannot be written: " + describe(status));
    // Packets before the start (back to its keyframe, which a recorder may write only every few seconds) keep
    // negative times: the writer then gives each track an edit list that starts it at the chosen moment, so
    // players decode from the keyframe but show the first picture at the start, and the file lasts end − start.
    // Matroska holds no edit list: its copy is moved to begin at the keyframe.
    if (container == Container::matroska) output->avoid_negative_ts = AVFMT_AVOID_NEG_TS_MAKE_ZERO;
    status = avformat_write_header(output.get(), nullptr);
    if (status < 0) throw StreamCopyError("The copy cannot be written: " + describe(status));

    const auto startTime = static_cast<std::int64_t>(start * AV_TIME_BASE);
    if (start > 0 && avformat_seek_file(input.get(), -1, INT64_MIN, startTime, startTime, 0) < 0)
        throw StreamCopyError("The recording cannot be read from the start of the stretch");

    ffmpeg::Packet packet(av_packet_alloc());
    std::vector<bool> ended(input->nb_streams, false);
    std::size_t running = output->nb_streams;
    while (running > 0) {
        if (cancelled && cancelled->load()) throw StreamCopyError("The copy was cancelled");
        status = av_read_frame(input.get(), packet.get());
        if (status == AVERROR_EOF) break;
        if (status < 0) throw StreamCopyError("The recording cannot be read: " + describe(status));
        const unsigned index = static_cast<unsigned>(packet->stream_index);
        if (index >= mapped.size() || mapped[index] < 0 || ended[index]) {
            av_packet_unref(packet.get());
            continue;
        }
        const AVStream* in = input->streams[index];
        AVStream* out = output->streams[mapped[index]];
        // Decoding order decides the end: a picture shown after the end but needed before it stays.
        const std::int64_t when = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
        if (when != AV_NOPTS_VALUE && when * av_q2d(in->time_base) >= end) {
            ended[index] = true;
            --running;
            av_packet_unref(packet.get());
            continue;
        }
        const std::int64_t shift = av_rescale_q(startTime, AVRational{1, AV_TIME_BASE}, in->time_base);
        if (packet->pts != AV_NOPTS_VALUE) packet->pts -= shift;
        if (packet->dts != AV_NOPTS_VALUE) packet->dts -= shift;
        av_packet_rescale_ts(packet.get(), in->time_base, out->time_base);
        packet->stream_index = out->index;
        packet->pos = -1;
        status = av_interleaved_write_frame(output.get(), packet.get());
        if (status < 0) throw StreamCopyError("The copy cannot be written: " + describe(status));
    }
    status = av_write_trailer(output.get());
    if (status < 0) throw StreamCopyError("The copy cannot be finished: " + describe(status));
    status = avio_closep(&output->pb);
    if (status < 0) throw StreamCopyError("The copy cannot be finished: " + describe(status));
    if (container != Container::matroska) endEditListsAt(destination, end - start);
}

} // namespace

std::optional<double> duration(const std::filesystem::path& file) {
    const ffmpeg::Input input = ffmpeg::openInput(file);
    if (!input || input->duration == AV_NOPTS_VALUE || input->duration <= 0) return std::nullopt;
    return static_cast<double>(input->duration) / AV_TIME_BASE;
}

std::string copyExtension(const std::filesystem::path& source) {
    const std::string own = source.extension().string();
    std::string lower = own;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    if (lower != ".webm" && lower != ".mkv") return own;
    const ffmpeg::Input input = ffmpeg::openInput(source);
    const AVOutputFormat* mpeg4 = av_guess_format("mp4", nullptr, nullptr);
    if (!input || !mpeg4) return own;
    bool any = false;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVCodecParameters* track = input->streams[i]->codecpar;
        if (track->codec_type != AVMEDIA_TYPE_VIDEO && track->codec_type != AVMEDIA_TYPE_AUDIO) continue;
        if (avformat_query_codec(mpeg4, track->codec_id, FF_COMPLIANCE_NORMAL) != 1) return own;
        any = true;
    }
    return any ? ".mp4" : own;
}

void write(const std::filesystem::path& source, const std::filesystem::path& destination, double start, double end,
           Container container, const std::atomic<bool>* cancelled) {
    // Taken exclusively: a file that appeared under the free name since it was chosen is never overwritten.
    const int made = ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (made < 0) throw StreamCopyError("The copy cannot be made: " + std::string(std::strerror(errno)));
    ::close(made);
    try {
        copy(source, destination, std::max(0.0, start), end, container, cancelled);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(destination, ignored);
        throw;
    }
}

} // namespace orvane::StreamCopyTrim
