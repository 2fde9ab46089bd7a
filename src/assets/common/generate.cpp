/*
 * Builds the asset folder: generate makes the pictures, sounds, fonts, icon and desktop entry in
 * turn, passing one Manifest through the steps that list files in it. Before a font is copied,
 * copy_font has missing_code_points search its character map through cmap_has, with be16 and be32
 * reading big-endian numbers at absolute byte offsets. Failures travel as exceptions, so the first
 * one ends the run.
 */
#include "assets/common/generate.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "assets/common/manifest.h"
#include "assets/common/png.h"
#include "assets/paint/pictures.h"

#if __has_include("assets/sound/sounds.h")
#include "assets/sound/sounds.h"
// Defined only when the sounds header exists at build time; otherwise o.sounds has no effect.
#define LIRA_HAVE_SOUNDS 1
#endif

namespace lira::assets {
namespace {

// The bounds check here and in be16 turns a bad offset from the font into an exception. Each byte
// is widened before its shift, since a byte of 0x80 or more shifted by 24 would overflow an int.
std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t i) {
    if (i + 4 > b.size()) throw std::runtime_error("truncated font");
    return (std::uint32_t(b[i]) << 24) | (std::uint32_t(b[i + 1]) << 16) | (std::uint32_t(b[i + 2]) << 8) | b[i + 3];
}
std::uint16_t be16(const std::vector<std::uint8_t>& b, std::size_t i) {
    if (i + 2 > b.size()) throw std::runtime_error("truncated font");
    return std::uint16_t((b[i] << 8) | b[i + 1]);
}

// sub is the subtable's offset from the start of the file. Formats other than 4 and 12 count as
// not having the character.
bool cmap_has(const std::vector<std::uint8_t>& f, std::size_t sub, char32_t cp) {
    const std::uint16_t format = be16(f, sub);
    if (format == 4) {
        const std::size_t segs = be16(f, sub + 6) / 2;
        // Four parallel arrays of 16-bit entries, with two spare bytes after the first. With sub
        // 100 and 3 segments they start at 114, 122, 128 and 134.
        const std::size_t ends = sub + 14, starts = ends + segs * 2 + 2, deltas = starts + segs * 2, ranges = deltas + segs * 2;
        for (std::size_t i = 0; i < segs; ++i) {
            const std::uint16_t end = be16(f, ends + i * 2), start = be16(f, starts + i * 2);
            if (cp < start || cp > end) continue;
            const std::uint16_t delta = be16(f, deltas + i * 2), range = be16(f, ranges + i * 2);
            std::uint16_t glyph;
            // The sum wraps at 65536: code point 65 with delta 65500 gives glyph 29.
            if (range == 0) glyph = std::uint16_t(cp + delta);
            else {
                // A nonzero range is a byte distance counted from its own entry in the array,
                // hence ranges + i * 2 in the sum. A 0 found there means no glyph, so delta must
                // not be added to it.
                const std::uint16_t g = be16(f, ranges + i * 2 + range + (cp - start) * 2);
                glyph = g ? std::uint16_t(g + delta) : 0;
            }
            // Lying inside a segment is not enough: glyph 0 is the font's missing-character glyph.
            return glyph != 0;
        }
        return false;
    }
    if (format == 12) {
        const std::uint32_t groups = be32(f, sub + 12);
        for (std::uint32_t i = 0; i < groups; ++i) {
            const std::size_t g = sub + 16 + std::size_t(i) * 12;
            // A group holds first code point, last code point and first glyph: for 65, 90 and 36,
            // code point 67 is glyph 38.
            if (cp >= be32(f, g) && cp <= be32(f, g + 4)) return be32(f, g + 8) + (cp - be32(f, g)) != 0;
        }
    }
    return false;
}

// Checks the characters before writing, so a font that lacks some is never copied.
void copy_font(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (from.empty() || !std::filesystem::exists(from)) throw std::runtime_error("font not found: " + from.string());
    const auto missing = missing_code_points(from, spanish_characters());
    if (!missing.empty()) {
        std::string list;
        for (char32_t c : missing) list += " U+" + std::to_string(std::uint32_t(c));
        throw std::runtime_error(from.string() + " lacks Spanish characters:" + list);
    }
    write_file(to, read_file(from));
}

}  // namespace

const std::u32string& spanish_characters() {
    static const std::u32string kChars =
        U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
        U"áéíóúüñÁÉÍÓÚÜÑ¿¡?!.,;:()\"'-«»…—–%/+*=";
    return kChars;
}

std::vector<char32_t> missing_code_points(const std::filesystem::path& ttf, const std::u32string& wanted) {
    const auto f = read_file(ttf);
    const std::uint16_t tables = be16(f, 4);
    std::size_t cmap = 0;
    for (std::uint16_t i = 0; i < tables; ++i) {
        const std::size_t rec = 12 + std::size_t(i) * 16;
        if (be32(f, rec) == 0x636d6170u) cmap = be32(f, rec + 8);  // 'cmap'
    }
    if (!cmap) throw std::runtime_error(ttf.string() + ": no character map");
    std::vector<std::size_t> subs;
    const std::uint16_t n = be16(f, cmap + 2);
    for (std::uint16_t i = 0; i < n; ++i) {
        const std::size_t rec = cmap + 4 + std::size_t(i) * 8;
        const std::uint16_t platform = be16(f, rec), encoding = be16(f, rec + 2);
        // Keeps the Unicode subtables only, as the code points are looked up unconverted. Their
        // offsets count from the start of the map, so cmap is added.
        if (platform == 3 && (encoding == 1 || encoding == 10)) subs.push_back(cmap + be32(f, rec + 4));
        if (platform == 0) subs.push_back(cmap + be32(f, rec + 4));
    }
    // One subtable with the character is enough. If none was kept, every wanted character is
    // reported missing.
    std::vector<char32_t> missing;
    for (char32_t c : wanted)
        if (std::none_of(subs.begin(), subs.end(), [&](std::size_t s) { return cmap_has(f, s, c); })) missing.push_back(c);
    return missing;
}

void generate(const GenerateOptions& o) {
    std::filesystem::create_directories(o.out_dir);
    Manifest manifest;
    write_pictures(o.out_dir, manifest);
    for (const auto& paint_place : o.places) paint_place(o.out_dir, manifest);
#ifdef LIRA_HAVE_SOUNDS
    if (o.sounds) write_sounds(o.out_dir, manifest);
#endif
    // fuente_1 at 40 px is 8 view pixels at the game's 0.2; the sign face at 40 px is 10 at 0.25.
    copy_font(o.font_1, o.out_dir / "fuente_1.ttf");
    manifest.add_font("fuente_1", "fuente_1.ttf", 40);
    copy_font(o.font_calles, o.out_dir / "fuente_calles.ttf");
    manifest.add_font("fuente_calles", "fuente_calles.ttf", 40);

    const Canvas icon = paint_icon();
    RgbaImage img{icon.width(), icon.height(), {}};
    for (const Rgba& p : icon.pixels()) {
        // Fully transparent pixels all become kClear, so a colour hidden under zero alpha does not
        // reach the PNG.
        const Rgba q = p.a ? p : kClear;
        img.rgba.insert(img.rgba.end(), {q.r, q.g, q.b, q.a});
    }
    write_png(o.out_dir / "lira.png", img);
    {
        std::ofstream d(o.out_dir / "lira.desktop", std::ios::binary);
        d << "[Desktop Entry]\nType=Application\nName=Lira\n"
             "Comment=Aventura gráfica: una madre busca a su hijo en la ciudad de noche\n"
             "Comment[en]=A point-and-click adventure: a mother searches the night city for her son\n"
             "Exec=lira\nIcon=lira\nTerminal=false\nCategories=Game;AdventureGame;\n";
        if (!d) throw std::runtime_error("cannot write lira.desktop");
    }
    // Comes last because asset_dir recognises an asset folder by this file: a step that throws
    // earlier leaves it unwritten in this run.
    manifest.write(o.out_dir / "manifest.txt");
}

}  // namespace lira::assets
