// Contact sheets of the generated pictures: one PNG per group (Lira, interface, title, ...),
// each picture's name and every frame at 4x, with its origin marked.
//   gallery [ASSET_DIR] [OUT_DIR]   (defaults: the build tree's assets and gallery folders)
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "assets/common/png.h"
#include "assets/paint/canvas.h"
#include "assets/paint/pixel_font.h"
#include "assets/paint/required.h"

namespace fs = std::filesystem;
using namespace lira::assets;

namespace {

// One sprite row of the manifest, filled in the order the row gives it. w and h are the size of a
// single frame, not of the strip, and xo, yo is the origin inside a frame, all before zoom.
struct Entry {
    std::string name, file;
    int frames = 0, w = 0, h = 0, xo = 0, yo = 0;
};

// kMaxWidth decides where a row wraps; a single picture wider than that still gets a row to itself
// and widens the sheet.
constexpr int kZoom = 4, kPad = 8, kMaxWidth = 2400, kPageHeight = 1200;

// The squares are 8 sheet pixels wide, so at 4x each spans two picture pixels.
Canvas checker(int w, int h) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) c.set(x, y, ((x / 8 + y / 8) % 2) ? rgb(44, 40, 70) : rgb(56, 52, 84));
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path assets = argc > 1 ? fs::path(argv[1]) : fs::path(LIRA_ASSET_BUILD_DIR);
    const fs::path out = argc > 2 ? fs::path(argv[2]) : fs::path(LIRA_BINARY_DIR) / "gallery";
    std::ifstream in(assets / "manifest.txt");
    if (!in) {
        std::cerr << "gallery: no manifest in " << assets << '\n';
        return 1;
    }
    std::map<std::string, std::vector<Entry>> groups;
    for (std::string line; std::getline(in, line);) {
        std::istringstream ls(line);
        std::string kind;
        Entry e;
        // Blank lines and rows of other kinds are skipped.
        if (!(ls >> kind) || kind != "sprite") continue;
        ls >> e.name >> e.file >> e.frames >> e.w >> e.h >> e.xo >> e.yo;
        std::string group(picture_group(e.name));
        if (group == "otros") {  // characters of the places: grouped by their second word
            // For example "spr_calle_3" has a = 3 and b = 9, which gives "calle". Without a second
            // underscore the rest of the name is taken, and without any the whole name, since npos
            // + 1 wraps to 0.
            const auto a = e.name.find('_'), b = e.name.find('_', a + 1);
            group = e.name.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
        }
        groups[group].push_back(e);
    }
    fs::create_directories(out);
    for (auto& [group, entries] : groups) {
        // Lay the pictures out in rows: label above, frames side by side.
        struct Placed { const Entry* e; RgbaImage img; int x, y; };
        // Placed points into entries, and the pages below point into placed, so neither vector may
        // grow once those pointers are taken.
        std::vector<Placed> placed;
        int x = kPad, y = kPad, row_h = 0, sheet_w = 0;
        for (const Entry& e : entries) {
            auto img = read_png(assets / e.file);
            if (!img) {
                std::cerr << "gallery: cannot read " << e.file << '\n';
                return 1;
            }
            // The same zoom rule is applied again for the page bottoms and the drawing; all three
            // must agree or pictures would overlap or be cut off.
            const int zoom = e.h > 120 ? 2 : kZoom;
            const std::string label = e.name + " (" + std::to_string(e.frames) + ")";
            // Three frames 16 wide at 4x take 3 * (64 + 4) = 204, plus 8 of padding, unless the
            // label is wider.
            const int w = std::max(e.frames * (e.w * zoom + 4), pixel_text_width(label, 2)) + kPad;
            const int h = e.h * zoom + 22;
            // The x > kPad test keeps an overwide picture from leaving an empty row before it.
            if (x + w > kMaxWidth && x > kPad) { x = kPad; y += row_h + kPad; row_h = 0; }
            placed.push_back({&e, std::move(*img), x, y});
            x += w;
            row_h = std::max(row_h, h);
            sheet_w = std::max(sheet_w, x);
        }
        // Pages of at most kPageHeight pixels, so each sheet can be looked at whole.
        std::map<int, std::vector<Placed*>> pages;
        std::map<int, int> page_top, page_bottom;
        for (auto& p : placed) {
            // The page follows from a row's top edge, and pictures in a row share y, so a row is
            // never split: one starting at 1100 stays whole on page 0.
            const int page = p.y / kPageHeight;
            pages[page].push_back(&p);
            // Pictures were placed from top to bottom, so the first one seen gives the page's top.
            page_top.try_emplace(page, p.y);
            const int zoom = p.e->h > 120 ? 2 : kZoom;
            page_bottom[page] = std::max(page_bottom[page], p.y + p.e->h * zoom + 22);
        }
        (void)row_h;
        for (auto& [page, items] : pages) {
        const int top = page_top[page] - kPad;
        Canvas sheet(sheet_w + kPad, page_bottom[page] - top + kPad, rgb(20, 18, 34));
        for (Placed* pp : items) {
            Placed& p = *pp;
            // From sheet to page coordinates: with a first row at 1300, top is 1292 and the row
            // lands at 8. Each picture is on one page only, so it is shifted once.
            p.y -= top;
            const Entry& e = *p.e;
            const int zoom = e.h > 120 ? 2 : kZoom;
            draw_pixel_text(sheet, p.x, p.y, e.name + " (" + std::to_string(e.frames) + ")", rgb(230, 230, 240), 2);
            for (int f = 0; f < e.frames; ++f) {
                const int fx = p.x + f * (e.w * zoom + 4), fy = p.y + 18;
                Canvas cell = checker(e.w * zoom, e.h * zoom);
                for (int yy = 0; yy < e.h; ++yy)
                    for (int xx = 0; xx < e.w; ++xx) {
                        // Frames lie side by side in the strip, so frame f starts f * e.w pixels
                        // into each row.
                        const std::uint8_t* s = &p.img.rgba[(std::size_t(yy) * p.img.width + f * e.w + xx) * 4];
                        cell.fill_rect(xx * zoom, yy * zoom, zoom, zoom, rgb(s[0], s[1], s[2], s[3]));
                    }
                // Origin: a small yellow cross.
                for (int k = -3; k <= 3; ++k) {
                    // Half a zoom step puts the cross on the middle of the enlarged origin pixel:
                    // origin 8 at 4x gives 34, with arms from 31 to 37.
                    cell.set(e.xo * zoom + zoom / 2 + k, e.yo * zoom + zoom / 2, rgb(255, 230, 0));
                    cell.set(e.xo * zoom + zoom / 2, e.yo * zoom + zoom / 2 + k, rgb(255, 230, 0));
                }
                sheet.blit(cell, fx, fy);
            }
        }
        RgbaImage img{sheet.width(), sheet.height(), {}};
        for (const Rgba& c : sheet.pixels()) img.rgba.insert(img.rgba.end(), {c.r, c.g, c.b, 255});
        // Page 0 has no suffix and page 1 gets "_2".
        const fs::path file = out / ("gallery_" + group + (page ? "_" + std::to_string(page + 1) : "") + ".png");
        write_png(file, img);
        std::cout << file.string() << ": " << items.size() << " pictures\n";
        }
    }
    return 0;
}
