#include "OrvaneSystem/Media/FFmpegMedia.h"

#include <string>

namespace orvane::ffmpeg {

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

Codec openDecoder(const AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return nullptr;
    Codec decoder(avcodec_alloc_context3(codec));
    if (!decoder) return nullptr;
    if (avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0) return nullptr;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return nullptr;
    return decoder;
}

} // namespace orvane::ffmpeg
