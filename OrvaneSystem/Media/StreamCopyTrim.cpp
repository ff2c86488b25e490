#include "OrvaneSystem/Media/StreamCopyTrim.h"

#include "OrvaneSystem/Media/FFmpegMedia.h"

extern "C" {
#include <libavutil/mathematics.h>
}

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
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

void copy(const std::filesystem::path& source, const std::filesystem::path& destination, double start, double end,
          Container container, const std::atomic<bool>* cancelled) {
    ffmpeg::Input input = ffmpeg::openInput(source);
    if (!input) throw StreamCopyError("The recording cannot be read");
    AVFormatContext* raw = nullptr;
    const char* format = container == Container::mpeg4 ? "mp4" : "mov";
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
}

} // namespace

std::optional<double> duration(const std::filesystem::path& file) {
    const ffmpeg::Input input = ffmpeg::openInput(file);
    if (!input || input->duration == AV_NOPTS_VALUE || input->duration <= 0) return std::nullopt;
    return static_cast<double>(input->duration) / AV_TIME_BASE;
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
