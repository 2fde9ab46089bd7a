/*
 * Turns 16-bit PCM into an in-memory Ogg Vorbis stream, saves it, and decodes such files back.
 * Encoding runs in a fixed order: build the padded samples, write the three header packets, feed
 * the audio in chunks, then signal the end and flush. A loop's bounds travel as comment tags
 * counted in frames, which the reader picks up so that the loop can be cut out of the decoded
 * samples again.
 */
#include "assets/sound/ogg.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include "assets/sound/synth.h"

namespace lira::assets {

std::vector<std::uint8_t> ogg_vorbis_bytes(const Pcm& source, bool loops, float quality, int serial) {
    const std::size_t n = source.frames(), ch = static_cast<std::size_t>(source.channels);
    // An empty source gets no lead, so the modulo by `n` below is never reached with zero.
    const std::size_t lead = loops && n > 0 ? kLoopLead : 0;
    Pcm pcm;
    pcm.channels = source.channels;
    pcm.samples.reserve((n + 2 * lead) * ch);
    for (std::size_t i = 0; i < n + 2 * lead; ++i) {
        // Adding a multiple of `n` larger than `lead` keeps the unsigned subtraction from
        // wrapping, even when the loop is shorter than the lead. With n = 1000 and lead = 4096 the
        // offset is 5000 - 4096 = 904, so i = 0 takes frame 904 and i = 4096 takes frame 0.
        const std::size_t f = (i + n * (lead / n + 1) - lead) % n;  // the circle, from `lead` before its start
        for (std::size_t c = 0; c < ch; ++c) pcm.samples.push_back(source.samples[f * ch + c]);
    }
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, pcm.channels, synth::kRate, quality) != 0) {
        // Only `vi` has been set up at this point, so it is all there is to release before
        // throwing.
        vorbis_info_clear(&vi);
        throw std::runtime_error("vorbis: cannot set up the encoder");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    if (lead) {
        vorbis_comment_add_tag(&vc, "LOOPSTART", std::to_string(lead).c_str());
        // LOOPEND is exclusive: it is the first frame after the loop, where the repeated start
        // begins.
        vorbis_comment_add_tag(&vc, "LOOPEND", std::to_string(lead + n).c_str());
    }
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    std::vector<std::uint8_t> out;
    ogg_page og;
    auto put = [&](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    // Vorbis requires these three packets first and in this order; a decoder cannot start without
    // them.
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    while (ogg_stream_flush(&os, &og)) put(og);  // the audio starts on a page of its own

    // Must run after each `vorbis_analysis_wrote`: it takes every block the encoder can complete
    // so far and passes its packets on. `ogg_stream_pageout` yields a page only once enough data
    // has gathered, so a remainder may stay in `os`.
    auto drain = [&] {
        ogg_packet op;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) put(og);
            }
        }
    };
    const std::size_t frames = pcm.frames();
    constexpr std::size_t kChunk = 4096;
    for (std::size_t at = 0; at < frames; at += kChunk) {
        const std::size_t n = std::min(kChunk, frames - at);
        float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t c = 0; c < ch; ++c) buf[c][i] = pcm.samples[(at + i) * ch + c] / 32768.0f;
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    // A count of zero marks the end of the input, which lets the encoder release its last blocks
    // and flag the final packet. The flush after it writes out the partly filled page.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &og)) put(og);

    ogg_stream_clear(&os);
    // The block and the encoder state go before `vi`, which they were built on.
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

void write_ogg(const std::filesystem::path& path, const Pcm& pcm, bool loops, float quality, int serial) {
    const auto bytes = ogg_vorbis_bytes(pcm, loops, quality, serial);
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

OggTrack read_ogg(const std::filesystem::path& path) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) throw std::runtime_error("cannot read " + path.string());
    OggTrack t;
    t.pcm.channels = ov_info(&vf, -1)->channels;
    if (vorbis_comment* vc = ov_comment(&vf, -1)) {
        if (const char* v = vorbis_comment_query(vc, "LOOPSTART", 0)) t.loop_start = std::stoul(v);
        if (const char* v = vorbis_comment_query(vc, "LOOPEND", 0)) t.loop_end = std::stoul(v);
    }
    char buf[8192];
    int section = 0;
    // Asks for little-endian, 2-byte, signed samples. The result is a byte count that may be less
    // than the buffer, 0 at the end and negative on an error.
    for (long got; (got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) != 0;) {
        if (got < 0) {
            ov_clear(&vf);
            throw std::runtime_error("damaged " + path.string());
        }
        const auto* s = reinterpret_cast<const std::int16_t*>(buf);
        // `got / 2` counts samples across all channels, not frames.
        t.pcm.samples.insert(t.pcm.samples.end(), s, s + got / 2);
    }
    ov_clear(&vf);
    return t;
}

Pcm OggTrack::loop() const {
    Pcm p;
    p.channels = pcm.channels;
    const std::size_t ch = static_cast<std::size_t>(pcm.channels);
    // Clamped so that a LOOPEND past the decoded audio cannot read beyond the samples. Without
    // tags both bounds are 0 and the result has no samples.
    const std::size_t end = std::min(loop_end, pcm.frames());
    if (loop_start < end) p.samples.assign(pcm.samples.begin() + loop_start * ch, pcm.samples.begin() + end * ch);
    return p;
}

}  // namespace lira::assets
