/*
 * Pulls one still picture out of a recording: it seeks back from the wanted time, decodes forward
 * until the frame on screen then is known, scales it, turns it upright and adds the file's facts.
 * The steps share one input and one decoder, so the seek has to come before decoding. Without a
 * usable picture the result is empty, while a missing duration or size leaves only that field
 * empty.
 */
#include "OrvaneSystem/Media/VideoFrames.h"

#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "OrvaneSystem/Media/FFmpegMedia.h"

#include <QTransform>

extern "C" {
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <memory>

namespace orvane {

namespace {

struct ScalerFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
using ffmpeg::Frame;
using ffmpeg::Packet;

// Clockwise quarter turns that make the stream's frames upright.
int uprightQuarterTurns(const AVStream* stream) {
    size_t size = 0;
    const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (!matrix || size < 9 * sizeof(int32_t)) return 0;
    // FFmpeg gives the angle counterclockwise, so the sign is flipped; a matrix it cannot read as
    // a rotation comes back as NaN.
    double degrees = -av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    if (std::isnan(degrees)) return 0;
    long turns = std::lround(degrees / 90.0);
    // The remainder in C++ keeps the sign, so it is lifted into 0 … 3: -90 degrees is -1 turn and
    // becomes 3.
    return int(((turns % 4) + 4) % 4);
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
            // With frames at 0, 40 and 80 and a target of 50, 80 ends the search and 40 stays. The
            // first frame is kept even when it starts late, because `shown` is still empty.
            if (shown && pts != AV_NOPTS_VALUE && pts > target) {
                done = true;
                break;
            }
            // The clone holds its own reference to the picture, since `frame` is reused for the
            // next one.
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
        // A null packet makes the decoder hand out the frames it held back for reordering; without
        // it a target near the end would miss the last ones.
        avcodec_send_packet(decoder, nullptr);
        drain();
    }
    return shown;
}

std::optional<QImage> toImage(const AVFrame* frame, int quarterTurns, int maxPixelSize) {
    if (frame->width <= 0 || frame->height <= 0) return std::nullopt;
    double scale = fittingScale(QSize(frame->width, frame->height), maxPixelSize);
    // A very thin frame could round to 0 pixels on its short side, which no scaler or image
    // accepts.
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
    // Turning after scaling is enough: quarter turns swap the sides but keep the longer one's
    // length.
    if (quarterTurns != 0) image = image.transformed(QTransform().rotate(90.0 * quarterTurns));
    return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

} // namespace

std::optional<VideoFrame> readVideoFrame(const std::filesystem::path& file, double seconds, int maxPixelSize) {
    if (maxPixelSize <= 0) return std::nullopt;
    ffmpeg::Input input = ffmpeg::openInput(file);
    if (!input) return std::nullopt;
    int streamIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (streamIndex < 0) return std::nullopt;
    AVStream* stream = input->streams[streamIndex];
    ffmpeg::Codec decoder = ffmpeg::openDecoder(stream);
    if (!decoder) return std::nullopt;

    // At a time base of 1/90000, 2.5 seconds become 225000. The stream's own start is added next,
    // as its timestamps need not begin at 0.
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
