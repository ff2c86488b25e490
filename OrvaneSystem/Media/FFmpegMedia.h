#pragma once
// Owning handles over FFmpeg's objects and the opening steps every reader of media files shares.
// Pulls in FFmpeg's headers: include it only from .cpp files.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <filesystem>
#include <memory>

namespace orvane::ffmpeg {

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
using Input = std::unique_ptr<AVFormatContext, InputCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

// The file opened from disk only, its streams probed; null when it is no media file.
Input openInput(const std::filesystem::path& file);

// A decoder for the stream, opened; null when FFmpeg has none for its codec.
Codec openDecoder(const AVStream* stream);

} // namespace orvane::ffmpeg
