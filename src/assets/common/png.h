#pragma once
// PNG strips: RGBA, 8 bits per channel, fixed compression, no ancillary chunks, so the same
// pixels always give the same bytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace lira::assets {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, rows top to bottom
};

std::vector<std::uint8_t> encode_png(const RgbaImage& image);
void write_png(const std::filesystem::path& path, const RgbaImage& image);

// Reads back what encode_png writes (8-bit RGBA or RGB, non-interlaced); nullopt otherwise.
std::optional<RgbaImage> decode_png(const std::vector<std::uint8_t>& bytes);
std::optional<RgbaImage> read_png(const std::filesystem::path& path);

std::vector<std::uint8_t> read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace lira::assets
