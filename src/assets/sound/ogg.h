#pragma once
// Music tracks as Ogg Vorbis (Debian's libvorbis): a tenth of the size of the WAV, streamed by
// the game instead of decoded whole.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/sound/wav.h"

namespace lira::assets {

// Encodes at a variable bit rate of the given quality (-0.1 to 1; 0.4 is about 128 kbit/s for
// stereo). The same samples and serial number give the same bytes.
//
// A loop (its last sample flows into its first) is written with kLoopLead frames of its end
// before it and as many of its start after it, and LOOPSTART / LOOPEND comments around the loop
// itself, which the player repeats. A lossy coder is least exact at the very ends of a stream,
// where it has nothing to hear on one side: the loop's seam lies well inside the stream, so
// the decoded loop joins as cleanly as the samples it was made from. Played from its first
// frame the file just begins kLoopLead frames early in the circle.
inline constexpr std::size_t kLoopLead = 4096;
std::vector<std::uint8_t> ogg_vorbis_bytes(const Pcm& pcm, bool loops, float quality, int serial);
void write_ogg(const std::filesystem::path& path, const Pcm& pcm, bool loops, float quality, int serial);

struct OggTrack {
    Pcm pcm;                                   // every decoded frame of the file
    std::size_t loop_start = 0, loop_end = 0;  // frames; equal when the file has no loop
    Pcm loop() const;                          // the frames the player repeats
};
// Decodes a whole file (for the checks of the encoded tracks); throws when it cannot be read.
OggTrack read_ogg(const std::filesystem::path& path);

}  // namespace lira::assets
