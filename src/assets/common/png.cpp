/*
 * Turns RGBA pixels into PNG bytes and back, and holds the whole-file reads and writes that the
 * font copying uses too. Encoding frames three chunks through put_chunk: the header, one deflated
 * block of unfiltered rows, and the end mark. Decoding walks the chunks, joins the compressed
 * data, inflates it and undoes the row filters one row at a time, because a row may depend on the
 * one above. Malformed or unsupported images give nullopt, while file errors throw.
 */
#include "assets/common/png.h"

#include <zlib.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace lira::assets {
namespace {

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

std::uint32_t get_u32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// The length field counts the data alone, but the checksum covers the type and the data, which is
// why `start` is taken after the length is written. A 13-byte IHDR takes 4 + 4 + 13 + 4 = 25
// bytes.
void put_chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    put_u32(out, static_cast<std::uint32_t>(crc));
}

constexpr std::array<std::uint8_t, 8> kSignature = {137, 80, 78, 71, 13, 10, 26, 10};

// Picks the neighbour closest to a + b - c; ties go to a, then b, an order the PNG format fixes.
// For a = 10, b = 20, c = 10 the estimate is 20, so b is returned.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

}  // namespace

std::vector<std::uint8_t> encode_png(const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != std::size_t(image.width) * image.height * 4)
        throw std::invalid_argument("encode_png: bad image size");
    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> ihdr;
    put_u32(ihdr, static_cast<std::uint32_t>(image.width));
    put_u32(ihdr, static_cast<std::uint32_t>(image.height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no filter set, no interlace
    put_chunk(out, "IHDR", ihdr);

    // Filter 0 on every row: small sprites compress well enough and the bytes stay trivially stable.
    const std::size_t stride = std::size_t(image.width) * 4;
    std::vector<std::uint8_t> raw;
    // Each row carries one filter byte ahead of its pixels: a 2x3 image has a stride of 8 and
    // needs 27 bytes.
    raw.reserve((stride + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), image.rgba.begin() + y * stride, image.rgba.begin() + (y + 1) * stride);
    }
    // `size` goes in as the worst-case capacity and comes out as the length used, so the buffer is
    // trimmed afterwards. Level 6 is part of keeping the bytes the same.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        throw std::runtime_error("encode_png: deflate failed");
    packed.resize(size);
    put_chunk(out, "IDAT", packed);
    put_chunk(out, "IEND", {});
    return out;
}

std::optional<RgbaImage> decode_png(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature.data(), 8) != 0) return std::nullopt;
    std::size_t pos = 8;
    int width = 0, height = 0, channels = 0;
    std::vector<std::uint8_t> packed;
    // A chunk takes at least 12 bytes: length, type and checksum. Types that are not handled below
    // are stepped over.
    while (pos + 12 <= bytes.size()) {
        const std::uint32_t len = get_u32(&bytes[pos]);
        if (pos + 12 + len > bytes.size()) return std::nullopt;
        const char* type = reinterpret_cast<const char*>(&bytes[pos + 4]);
        const std::uint8_t* data = &bytes[pos + 8];
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (len < 13) return std::nullopt;
            width = static_cast<int>(get_u32(data));
            height = static_cast<int>(get_u32(data + 4));
            if (data[8] != 8 || data[12] != 0) return std::nullopt;
            if (data[9] == 6) channels = 4;
            else if (data[9] == 2) channels = 3;
            else return std::nullopt;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // One compressed stream may be split over several IDAT chunks, so the pieces are
            // joined before inflating.
            packed.insert(packed.end(), data, data + len);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        pos += 12 + len;
    }
    // Also catches a file with no IHDR, and dimensions too large for int, which turned negative in
    // the cast.
    if (width <= 0 || height <= 0 || channels == 0) return std::nullopt;
    const std::size_t stride = std::size_t(width) * channels;
    std::vector<std::uint8_t> raw((stride + 1) * height);
    uLongf raw_size = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &raw_size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        raw_size != raw.size())
        return std::nullopt;

    RgbaImage image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    // The row above the first one counts as all zeros.
    std::vector<std::uint8_t> prev(stride, 0), cur(stride);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t filter = raw[y * (stride + 1)];
        const std::uint8_t* src = &raw[y * (stride + 1) + 1];
        for (std::size_t i = 0; i < stride; ++i) {
            // a, b and c are the same channel of the pixels to the left, above and above left,
            // taken from rebuilt bytes; to the left of the first pixel they are 0.
            const int a = i >= std::size_t(channels) ? cur[i - channels] : 0;
            const int b = prev[i];
            const int c = i >= std::size_t(channels) ? prev[i - channels] : 0;
            int v = src[i];
            switch (filter) {
                case 0: break;
                case 1: v += a; break;
                case 2: v += b; break;
                case 3: v += (a + b) / 2; break;
                case 4: v += paeth(a, b, c); break;
                default: return std::nullopt;
            }
            // Filter sums are modulo 256: 250 + 10 is stored as 4.
            cur[i] = static_cast<std::uint8_t>(v);
        }
        for (int x = 0; x < width; ++x) {
            std::uint8_t* dst = &image.rgba[(std::size_t(y) * width + x) * 4];
            dst[0] = cur[x * channels];
            dst[1] = cur[x * channels + 1];
            dst[2] = cur[x * channels + 2];
            dst[3] = channels == 4 ? cur[x * channels + 3] : 255;
        }
        // The finished row becomes the row above; the old one is fully overwritten in the next
        // pass.
        std::swap(prev, cur);
    }
    return image;
}

std::vector<std::uint8_t> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void write_png(const std::filesystem::path& path, const RgbaImage& image) { write_file(path, encode_png(image)); }

// Throws when the file cannot be read, but returns nullopt when its bytes cannot be decoded.
std::optional<RgbaImage> read_png(const std::filesystem::path& path) { return decode_png(read_file(path)); }

}  // namespace lira::assets
