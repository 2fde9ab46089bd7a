/*
 * Trims a sprite's frames to their visible pixels and saves them as one PNG strip with a manifest
 * entry. One box over all the frames drives both the crop and the recorded bounds, so the frames
 * keep a common size and origin. Cropping changes the sprite in place, so it has to come before
 * writing, which records size, origin and box as they then stand.
 */
#include "assets/paint/sprite.h"

#include <algorithm>
#include <stdexcept>

#include "assets/common/png.h"

namespace lira::assets {

Box opaque_box(const Sprite& s) {
    // Starts inside out, so the first visible pixel sets all four sides; right still at -1 means
    // none was found.
    Box b{s.width(), s.height(), -1, -1};
    for (const auto& f : s.frames)
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                if (f.at(x, y).a) {
                    b.left = std::min(b.left, x);
                    b.top = std::min(b.top, y);
                    b.right = std::max(b.right, x);
                    b.bottom = std::max(b.bottom, y);
                }
    if (b.right < 0) return Box{};
    return b;
}

void crop_to_content(Sprite& s, int margin) {
    Box b = opaque_box(s);
    if (b.empty()) return;
    // The wider side sets both halves: origin 10, pixels 4..13 and margin 1 give max(6, 3) + 1 =
    // 7, so the width is 15 and the origin moves to column 7.
    const int half = std::max(s.xorig - b.left, b.right - s.xorig) + margin;
    const int left = s.xorig - half, top = std::min(b.top - margin, s.yorig);
    const int bottom = std::max(b.bottom + margin, s.yorig), w = 2 * half + 1, h = bottom - top + 1;
    for (auto& f : s.frames) {
        Canvas c(w, h);
        c.blit(f, -left, -top);
        f = std::move(c);
    }
    s.xorig -= left;
    s.yorig -= top;
}

void write_sprite(const std::filesystem::path& dir, const Sprite& s, Manifest& manifest) {
    if (s.frames.empty()) throw std::invalid_argument(s.name + ": no frames");
    const int w = s.width(), h = s.height(), n = int(s.frames.size());
    RgbaImage strip{w * n, h, std::vector<std::uint8_t>(std::size_t(w) * n * h * 4)};
    for (int i = 0; i < n; ++i) {
        const Canvas& f = s.frames[i];
        // Thrown before the PNG or the manifest is touched.
        if (f.width() != w || f.height() != h) throw std::invalid_argument(s.name + ": frames differ in size");
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Rgba c = f.at(x, y);
                // Strip rows are w * n pixels long: with w 4 and n 3, frame 1's pixel (2, 1)
                // starts at byte (12 + 4 + 2) * 4 = 72.
                std::uint8_t* d = &strip.rgba[(std::size_t(y) * w * n + i * w + x) * 4];
                // Fully clear pixels are stored as 0,0,0,0 so invisible colour never changes the bytes.
                if (c.a == 0) { d[0] = d[1] = d[2] = d[3] = 0; continue; }
                d[0] = c.r; d[1] = c.g; d[2] = c.b; d[3] = c.a;
            }
    }
    const std::string file = s.name + ".png";
    write_png(dir / file, strip);
    Box b = opaque_box(s);
    // Sides are inclusive, so a fully clear sprite is recorded with a one-pixel box at the top
    // left.
    if (b.empty()) b = Box{0, 0, 0, 0};
    manifest.add_sprite(s.name, file, n, w, h, s.xorig, s.yorig, b.left, b.top, b.right, b.bottom, s.precise);
}

void write_set(const std::filesystem::path& dir, const std::string& set, const std::vector<Sprite>& sprites,
               Manifest& manifest) {
    for (const Sprite& s : sprites) write_sprite(dir, s, manifest);
    // Added last, so the set names only sprites already in the manifest.
    manifest.add_set(set, names_of(sprites));
}

std::vector<std::string> names_of(const std::vector<Sprite>& sprites) {
    std::vector<std::string> out;
    for (const Sprite& s : sprites) out.push_back(s.name);
    return out;
}

}  // namespace lira::assets
