#pragma once
// Every music track and sound effect of the game, rendered by our synthesizer into Ogg Vorbis
// (music) and WAV (effects) files.
#include <filesystem>
#include <string>
#include <vector>

#include "assets/sound/wav.h"

namespace lira::assets {

class Manifest;

struct SoundInfo {
    std::string name;
    bool music;      // stereo, played under the effects
    bool loops;      // its last sample flows into its first
    double min_seconds, max_seconds;
};

// The file a sound is written to: NAME.ogg for music (streamed by the game), NAME.wav for an
// effect (loaded whole, played at once).
std::string sound_file(const SoundInfo& info);

// Every sound the game asks for, in a fixed order.
std::vector<SoundInfo> sound_catalogue();
std::vector<std::string> sound_names();

// Renders one sound (levelled and limited, ready to write); throws on an unknown name.
Pcm render_sound(const std::string& name);

// Writes every sound's file into `out_dir` and a `sound` line for each into the manifest.
void write_sounds(const std::filesystem::path& out_dir, Manifest& manifest);

}  // namespace lira::assets
