/*
 * Turns 16-bit samples into AAC packets inside an MPEG-4 file. Samples are scaled to floats and
 * collect in `pending` until they fill an encoder frame; each frame goes to the encoder, and the
 * packets that come out are written to the muxer at once. Finishing sends the short remainder,
 * flushes the encoder, writes the trailer and closes the file, in that order. FFmpeg status codes
 * pass through one check that turns a negative one into an exception.
 */
#include "OrvaneSystem/Media/AacFileWriter.h"

#include "OrvaneSystem/Media/FFmpegMedia.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
}

#include <string>
#include <vector>

namespace orvane {

namespace {

std::string describe(int status) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(status, text, sizeof text);
    return text;
}

void check(int status, const char* what) {
    if (status < 0) throw AacFileWriterError(std::string(what) + ": " + describe(status));
}

} // namespace

struct AacFileWriter::Encoding {
    struct OutputCloser {
        void operator()(AVFormatContext* c) const {
            // Still open only when finishing did not get as far as closing the file; avio_closep()
            // leaves a null pointer behind, so nothing is closed twice.
            if (c->pb) avio_closep(&c->pb);
            avformat_free_context(c);
        }
    };

    std::unique_ptr<AVFormatContext, OutputCloser> output;
    ffmpeg::Codec encoder;
    AVStream* stream = nullptr;
    ffmpeg::Frame frame{av_frame_alloc()};
    ffmpeg::Packet packet{av_packet_alloc()};
    std::vector<float> pending; // samples waiting for a whole encoder frame
    std::int64_t written = 0;   // samples handed to the encoder
    bool finished = false;

    void open(const std::filesystem::path& file);
    void encodeWholeFrames();
    void sendFrame(const float* samples, int count);
    void drain();
};

void AacFileWriter::Encoding::open(const std::filesystem::path& file) {
    // The explicit protocol keeps a path containing a colon from being read as some other
    // protocol's URL.
    const std::string url = "file:" + file.string();
    AVFormatContext* raw = nullptr;
    check(avformat_alloc_output_context2(&raw, nullptr, "ipod", url.c_str()), "No MPEG-4 audio muxer");
    // Owned from here on, so that a later throw frees the context and closes the file.
    output.reset(raw);
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) throw AacFileWriterError("No AAC encoder");
    encoder.reset(avcodec_alloc_context3(codec));
    stream = avformat_new_stream(raw, nullptr);
    if (!encoder || !stream || !frame || !packet) throw AacFileWriterError("Out of memory");
    encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    encoder->sample_rate = sampleRate;
    encoder->bit_rate = bitRate;
    encoder->time_base = AVRational{1, sampleRate};
    av_channel_layout_default(&encoder->ch_layout, channels);
    // Must be set before the encoder opens: such a container keeps the codec's setup data in its
    // header, not in the packets.
    if (raw->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(encoder.get(), codec, nullptr), "The AAC encoder did not open");
    // Copied after opening, since the encoder fills in its setup data and frame size only then.
    check(avcodec_parameters_from_context(stream->codecpar, encoder.get()), "The AAC encoder did not open");
    stream->time_base = encoder->time_base;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int opened = avio_open2(&raw->pb, url.c_str(), AVIO_FLAG_WRITE, nullptr, &options);
    // Freed before the status is checked, because the check may throw.
    av_dict_free(&options);
    check(opened, "The file could not be created");
    check(avformat_write_header(raw, nullptr), "The file could not be written");
}

void AacFileWriter::Encoding::sendFrame(const float* samples, int count) {
    frame->nb_samples = count;
    frame->format = encoder->sample_fmt;
    frame->sample_rate = sampleRate;
    check(av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout), "Out of memory");
    check(av_frame_get_buffer(frame.get(), 0), "Out of memory");
    std::copy(samples, samples + count, reinterpret_cast<float*>(frame->data[0]));
    // The time base is one sample, so the timestamp is the count of samples sent before: frames of
    // 1,024 samples get 0, 1024, 2048.
    frame->pts = written;
    written += count;
    const int sent = avcodec_send_frame(encoder.get(), frame.get());
    // Releases the buffer before the check can throw, leaving the frame empty for its next use.
    av_frame_unref(frame.get());
    check(sent, "The AAC encoder failed");
    drain();
}

void AacFileWriter::Encoding::drain() {
    int status = 0;
    while ((status = avcodec_receive_packet(encoder.get(), packet.get())) == 0) {
        // Writing the header may have changed the stream's time base, so timestamps are converted
        // from the encoder's.
        av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
        packet->stream_index = stream->index;
        check(av_interleaved_write_frame(output.get(), packet.get()), "The file could not be written");
    }
    // EAGAIN means the encoder wants more samples, EOF that it is flushed; both are normal ends of
    // the loop.
    if (status != AVERROR(EAGAIN) && status != AVERROR_EOF) check(status, "The AAC encoder failed");
}

// Sends as many full frames as `pending` holds and keeps the rest for the next write. With a frame
// size of 1,024 and 2,500 samples pending, two frames go out and 452 samples stay.
void AacFileWriter::Encoding::encodeWholeFrames() {
    const std::size_t frameSize = std::size_t(encoder->frame_size);
    std::size_t used = 0;
    while (pending.size() - used >= frameSize) {
        sendFrame(pending.data() + used, int(frameSize));
        used += frameSize;
    }
    // Erased once after the loop, so the remaining samples are moved only once.
    pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(used));
}

AacFileWriter::AacFileWriter(const std::filesystem::path& file) : encoding_(std::make_unique<Encoding>()) {
    encoding_->open(file);
}

AacFileWriter::~AacFileWriter() {
    try {
        finish();
    } catch (const AacFileWriterError&) {
        // Nothing more can be saved of the file.
    }
}

void AacFileWriter::write(const std::int16_t* samples, std::size_t count) {
    if (encoding_->finished) return;
    // Maps -32768 to -1.0 and 32767 to just under 1.0.
    for (std::size_t i = 0; i < count; ++i) encoding_->pending.push_back(samples[i] / 32768.0f);
    encoding_->encodeWholeFrames();
}

void AacFileWriter::finish() {
    Encoding& e = *encoding_;
    if (e.finished) return;
    // Set before the work starts, so a failure here is not tried again by the destructor.
    e.finished = true;
    // The encoder takes a shorter last frame.
    if (!e.pending.empty()) e.sendFrame(e.pending.data(), int(e.pending.size()));
    e.pending.clear();
    // A null frame starts the flush; the packets the encoder held back must be drained before the
    // trailer is written.
    check(avcodec_send_frame(e.encoder.get(), nullptr), "The AAC encoder failed");
    e.drain();
    check(av_write_trailer(e.output.get()), "The file could not be written");
    // Closing flushes buffered bytes, so a write error may show up only here.
    check(avio_closep(&e.output->pb), "The file could not be written");
}

} // namespace orvane
