/*
 * Encodes interleaved float PCM into an in-memory Ogg Vorbis stream. The three Vorbis headers are
 * flushed onto their own pages first, then audio goes in chunks of 1024 frames; each chunk is
 * analysed into blocks, blocks into packets, and packets into pages appended to the output. A
 * zero-frame write marks the end of the stream. An encoder setup failure returns an empty vector.
 */
#include "tools/datagen/sound_encode.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace {

// An Ogg page is written as its header bytes followed directly by its body bytes.
void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> encodeOggVorbis(const std::vector<float>& samples, int channels, int rate,
                                     float quality, int serial) {
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) appendPage(out, page);

    // Samples that do not fill a whole frame are dropped: 7 samples in 2 channels give 3 frames.
    const size_t frames = samples.size() / size_t(channels);
    const size_t chunk = 1024;
    for (size_t at = 0;; at += chunk) {
        // n becomes 0 once `at` passes the last frame, so even empty input signals end of stream
        // on the first pass.
        const size_t n = at < frames ? std::min(chunk, frames - at) : 0;
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
        } else {
            // The analysis buffer holds one array per channel, so frame i of channel c is read
            // from samples[(at + i) * channels + c].
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(at + i) * size_t(channels) + size_t(c)];
            vorbis_analysis_wrote(&dsp, int(n));
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) appendPage(out, page);
            }
        }
        // Flushing forces out the final partial page, which pageout would otherwise hold back.
        if (n == 0) {
            while (ogg_stream_flush(&stream, &page)) appendPage(out, page);
            break;
        }
    }

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
