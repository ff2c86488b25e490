#include "OrvaneSystem/Media/VideoFrames.h"

#include "OrvaneSystem/Imaging/ImageDecoding.h"

#include <QTransform>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <memory>

namespace orvane {

namespace {

struct InputCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScalerFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
using Input = std::unique_ptr<AVFormatContext, InputCloser>;
using Decoder = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

Input openInput(const std::filesystem::path& file) {
    AVDictionary* options = nullptr;
    // A capture is read from disk only: a playlist or reference inside it may not reach the
    // network or other protocols.
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* raw = nullptr;
    std::string url = "file:" + file.string();
    int status = avformat_open_input(&raw, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (status < 0) return nullptr;
    Input input(raw);
    if (avformat_find_stream_info(raw, nullptr) < 0) return nullptr;
    return input;
}

// Clockwise quarter turns that make the stream's frames upright.
int uprightQuarterTurns(const AVStream* stream) {
    size_t size = 0;
    const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (!matrix || size < 9 * sizeof(int32_t)) return 0;
    double degrees = -av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    if (std::isnan(degrees)) return 0;
    long turns = std::lround(degrees / 90.0);
    return int(((turns % 4) + 4) % 4);
}

Decoder openDecoder(const AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return nullptr;
    Decoder decoder(avcodec_alloc_context3(codec));
    if (!decoder) return nullptr;
    if (avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0) return nullptr;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return nullptr;
    return decoder;
}

// Decodes until the frame on screen at `target` (stream time base) is known: the last frame
// that starts at or before it, or the first frame when none does.
Frame decodeFrameAt(AVFormatContext* input, AVCodecContext* decoder, int streamIndex, int64_t target) {
    Frame shown;
    Frame frame(av_frame_alloc());
    Packet packet(av_packet_alloc());
    if (!frame || !packet) return nullptr;
    bool done = false;
    auto drain = [&]() {
        while (!done && avcodec_receive_frame(decoder, frame.get()) == 0) {
            int64_t pts = frame->best_effort_timestamp;
            if (shown && pts != AV_NOPTS_VALUE && pts > target) {
                done = true;
                break;
            }
            shown.reset(av_frame_clone(frame.get()));
            if (pts != AV_NOPTS_VALUE && pts >= target) done = true;
            av_frame_unref(frame.get());
        }
    };
    while (!done && av_read_frame(input, packet.get()) >= 0) {
        if (packet->stream_index == streamIndex && avcodec_send_packet(decoder, packet.get()) >= 0) drain();
        av_packet_unref(packet.get());
    }
    if (!done) {
        avcodec_send_packet(decoder, nullptr);
        drain();
    }
    return shown;
}

std::optional<QImage> toImage(const AVFrame* frame, int quarterTurns, int maxPixelSize) {
    if (frame->width <= 0 || frame->height <= 0) return std::nullopt;
    double scale = fittingScale(QSize(frame->width, frame->height), maxPixelSize);
    int width = std::max(1, int(std::lround(frame->width * scale)));
    int height = std::max(1, int(std::lround(frame->height * scale)));
    std::unique_ptr<SwsContext, ScalerFreer> scaler(
        sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), width, height, AV_PIX_FMT_RGBA,
                       SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler) return std::nullopt;
    QImage image(width, height, QImage::Format_RGBA8888);
    if (image.isNull()) return std::nullopt;
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    if (sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides) != height)
        return std::nullopt;
    if (quarterTurns != 0) image = image.transformed(QTransform().rotate(90.0 * quarterTurns));
    return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

} // namespace

std::optional<VideoFrame> readVideoFrame(const std::filesystem::path& file, double seconds, int maxPixelSize) {
    if (maxPixelSize <= 0) return std::nullopt;
    Input input = openInput(file);
    if (!input) return std::nullopt;
    int streamIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (streamIndex < 0) return std::nullopt;
    AVStream* stream = input->streams[streamIndex];
    Decoder decoder = openDecoder(stream);
    if (!decoder) return std::nullopt;

    int64_t target = av_rescale_q(int64_t(std::llround(seconds * 1000000.0)), AVRational{1, 1000000}, stream->time_base);
    if (stream->start_time != AV_NOPTS_VALUE) target += stream->start_time;
    av_seek_frame(input.get(), streamIndex, target, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(decoder.get());
    Frame frame = decodeFrameAt(input.get(), decoder.get(), streamIndex, target);
    if (!frame) return std::nullopt;
    auto image = toImage(frame.get(), uprightQuarterTurns(stream), maxPixelSize);
    if (!image) return std::nullopt;

    VideoFrame result{*image, std::nullopt, std::nullopt};
    if (input->duration != AV_NOPTS_VALUE && input->duration >= 0)
        result.duration = double(input->duration) / double(AV_TIME_BASE);
    if (stream->codecpar->width > 0 && stream->codecpar->height > 0)
        result.naturalSize = QSize(stream->codecpar->width, stream->codecpar->height);
    return result;
}

} // namespace orvane
