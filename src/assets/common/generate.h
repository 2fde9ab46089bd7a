#pragma once
// The whole asset set: pictures, sounds, fonts, the desktop icon and entry, and the manifest.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lira::assets {

class Manifest;

// A location's own pictures (src/world/<place>/art/), painted with the same tools.
using PlacePainter = std::function<void(const std::filesystem::path& out_dir, Manifest& manifest)>;

struct GenerateOptions {
    std::filesystem::path out_dir;
    std::filesystem::path font_1;       // regular face for all game text
    std::filesystem::path font_calles;  // bold face for the street signs
    bool sounds = true;
    std::vector<PlacePainter> places;
};

// Writes everything into out_dir (created if missing). Throws on any failure, with the reason.
void generate(const GenerateOptions& options);

// Code points of the TrueType font's character map (format 4 and 12 subtables).
std::vector<char32_t> missing_code_points(const std::filesystem::path& ttf, const std::u32string& wanted);

// Every letter and sign the Spanish texts use.
const std::u32string& spanish_characters();

}  // namespace lira::assets
