/*
 * Reads packets from a media file, decodes those of its best audio stream and resamples each frame
 * to mono 16-bit before handing it to the caller's callback. Once the packets run out, the decoder
 * is flushed first and the resampler after it, since the decoder's last frames still pass through
 * the resampler. A false from the callback ends all of this early.
 */
#include "OrvaneSystem/Media/AudioDecoding.h"

#include "OrvaneSystem/Media/FFmpegMedia.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <vector>

namespace orvane {

namespace {

struct ResamplerFreer {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
using Resampler = std::unique_ptr<SwrContext, ResamplerFreer>;

// Sets up one conversion of channel layout, sample format and rate together; null when FFmpeg
// refuses the combination.
Resampler makeResampler(AVCodecContext* decoder, int rate) {
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* raw = nullptr;
    if (swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_S16, rate, &decoder->ch_layout, decoder->sample_fmt,
                            decoder->sample_rate, 0, nullptr) < 0)
        return nullptr;
    Resampler resampler(raw);
    if (swr_init(raw) < 0) return nullptr;
    return resampler;
}

// Converts one decoded frame (or, without one, what the resampler still holds) and hands it on.
bool resampleFrame(SwrContext* resampler, const AVFrame* frame, const AudioChunk& chunk) {
    const int in = frame ? frame->nb_samples : 0;
    // An upper bound that counts samples the resampler already holds; the number really made comes
    // from swr_convert().
    const int room = swr_get_out_samples(resampler, in);
    if (room <= 0) return true;
    std::vector<std::int16_t> out(static_cast<std::size_t>(room));
    uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(out.data())};
    const int made = swr_convert(resampler, planes, room, frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, in);
    if (made < 0) return false;
    // The callback is not called with zero samples: a frame may yield none while the resampler
    // fills up, and decoding then goes on.
    return made == 0 || chunk(out.data(), static_cast<std::size_t>(made));
}

} // namespace

std::optional<int> decodeMonoAudio(const std::filesystem::path& file, std::optional<int> sampleRate,
                                   const AudioChunk& chunk) {
    ffmpeg::Input input = ffmpeg::openInput(file);
    if (!input) return std::nullopt;
    const int streamIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (streamIndex < 0) return std::nullopt;
    ffmpeg::Codec decoder = ffmpeg::openDecoder(input->streams[streamIndex]);
    if (!decoder || decoder->sample_rate <= 0) return std::nullopt;
    const int rate = sampleRate.value_or(decoder->sample_rate);
    Resampler resampler = makeResampler(decoder.get(), rate);
    ffmpeg::Frame frame(av_frame_alloc());
    ffmpeg::Packet packet(av_packet_alloc());
    if (!resampler || !frame || !packet) return std::nullopt;
    bool going = true;
    auto drain = [&] {
        while (going && avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            going = resampleFrame(resampler.get(), frame.get(), chunk);
            av_frame_unref(frame.get());
        }
    };
    while (going && av_read_frame(input.get(), packet.get()) >= 0) {
        // Packets of other streams are dropped, and one the decoder rejects is skipped without
        // ending the decoding.
        if (packet->stream_index == streamIndex && avcodec_send_packet(decoder.get(), packet.get()) >= 0) drain();
        av_packet_unref(packet.get());
    }
    if (going) {
        // A null packet tells the decoder that no more input comes, which releases the frames it
        // held back.
        avcodec_send_packet(decoder.get(), nullptr);
        drain();
    }
    if (going) resampleFrame(resampler.get(), nullptr, chunk);
    // The rate is returned even when the callback stopped the decoding or a conversion failed, so
    // a caller that stops early must remember that itself.
    return rate;
}

} // namespace orvane
