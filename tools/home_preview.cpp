// A look at the home's pictures: a contact sheet of every figure and thing at 4x, and each room
// with its lamp layers and a few people composited where the game puts them.
//   home_preview [OUT_DIR]   (default: the build tree's home_preview folder)
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "assets/common/png.h"
#include "assets/paint/pictures.h"
#include "assets/paint/pixel_font.h"
#include "world/home/art/home_art.h"

namespace fs = std::filesystem;
using namespace lira::assets;
namespace L = lira::assets::home_layout;

namespace {

// Integer division picks the source pixel, so at zoom 4 output columns 4 to 7 all read source
// column 1. Alpha is written as 255, so a transparent canvas pixel comes out opaque in whatever
// colour it holds.
RgbaImage to_image(const Canvas& c, int zoom) {
    RgbaImage img{c.width() * zoom, c.height() * zoom, {}};
    img.rgba.resize(std::size_t(img.width) * img.height * 4);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgba p = c.at(x / zoom, y / zoom);
            std::uint8_t* d = &img.rgba[(std::size_t(y) * img.width + x) * 4];
            d[0] = p.r; d[1] = p.g; d[2] = p.b; d[3] = 255;
        }
    return img;
}

// Draws frame `f` of a sprite with its origin at (x, y), mirrored as the game mirrors.
void put(Canvas& c, const Sprite& s, int f, int x, int y, bool mirror = false) {
    // The index wraps, so frame 8 of a six-frame sprite draws frame 2. The sprite must have at
    // least one frame.
    const Canvas& fr = s.frames[std::size_t(f) % s.frames.size()];
    // Mirroring moves the origin to the other side of the picture. A 20-wide sprite with xorig 5
    // drawn at x = 100 starts at 95 plain and at 85 mirrored.
    const int left = mirror ? x - (s.width() - s.xorig) : x - s.xorig;
    c.blit(fr, left, y - s.yorig, mirror);
}

// Blitting at (-x, -y) lands source pixel (x, y) in the corner of the new w by h canvas.
Canvas crop(const Canvas& c, int x, int y, int w, int h) {
    Canvas out(w, h);
    out.blit(c, -x, -y);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out = argc > 1 ? fs::path(argv[1]) : fs::path(LIRA_BINARY_DIR) / "home_preview";
    // Makes the output folder and its assets folder in one call, before paint_home writes there.
    // Folders that already exist are fine.
    fs::create_directories(out / "assets");
    Manifest manifest;
    paint_home(out / "assets", manifest);
    manifest.write(out / "assets" / "manifest.txt");

    std::map<std::string, Sprite> all;
    // std::move is only a cast and the real move happens inside the assignment, so s.name is still
    // whole when it is read as the key.
    for (auto& s : paint_home_pictures()) all[s.name] = std::move(s);
    // A protagonist sprite whose name is already in the map replaces the home's.
    for (auto& s : paint_protagonist()) all[s.name] = std::move(s);
    // at() throws on an unknown name, where [] would quietly add a sprite with no frames for put
    // to index into.
    auto S = [&](const std::string& n) -> const Sprite& { return all.at(n); };

    // Contact sheet: the figures and things, every frame, origin marked.
    {
        constexpr int kZoom = 4;
        std::vector<std::string> names;
        // Wide pictures, such as the room backdrops, would swamp the sheet. Each listed name must
        // be in the map, since at() throws otherwise.
        for (const auto& n : home_sprite_names())
            if (all.at(n).width() < 200) names.push_back(n);
        int sheet_w = 0, sheet_h = 4;
        for (const auto& n : names) {
            // The width each strip needs on one row: six frames 20 wide take 4 + 6 * 22 = 136.
            sheet_w = std::max(sheet_w, 4 + int(S(n).frames.size()) * (S(n).width() + 2));
            sheet_h += S(n).height() + 12;
        }
        // Strips past 560 pixels wrap onto more rows, which sheet_h did not count, so the height
        // is tripled and the spare is cropped off below.
        Canvas sheet(std::min(sheet_w, 560), sheet_h * 3, rgb(44, 40, 70));
        int y = 4;
        for (const auto& n : names) {
            const Sprite& s = S(n);
            draw_pixel_text(sheet, 4, y, n + " (" + std::to_string(s.frames.size()) + ")", rgb(230, 230, 240));
            y += 9;
            int x = 4, row_h = s.height();
            for (std::size_t i = 0; i < s.frames.size(); ++i) {
                // At width 560, 40-wide frames start at 4, 46 and so on up to 508. The fourteenth
                // would end at 590, so it wraps.
                if (x + s.width() > sheet.width()) { x = 4; y += row_h + 2; }
                sheet.fill_rect(x, y, s.width(), s.height(), rgb(64, 58, 96));
                sheet.blit(s.frames[i], x, y);
                // Set after the blit, or the frame would cover the mark.
                sheet.set(x + s.xorig, y + s.yorig, rgb(0, 255, 0));
                x += s.width() + 2;
            }
            y += row_h + 3;
        }
        Canvas trimmed = crop(sheet, 0, 0, sheet.width(), y + 2);
        write_png(out / "sheet.png", to_image(trimmed, kZoom));
    }

    // The home: the baby in his cot, the fridge, the things she takes, Lira at her spots.
    {
        // A copy, so the stored backdrop stays empty for the second scene below.
        Canvas room = S("casa_lira").frames[0];
        put(room, S("spr_nevera"), 0, L::kNeveraX, L::kNeveraY);
        put(room, S("spr_bebe"), 0, L::kBebeX, L::kBebeY, true);
        put(room, S("spr_bolso"), 0, L::kBolsoX, L::kBolsoY);
        put(room, S("spr_foto_hijo_marco"), 0, L::kFotoX, L::kFotoY);
        put(room, S("spr_llaves_casa"), 0, L::kLlavesX, L::kLlavesY);
        put(room, S("spr_mujer_quieta_normal"), 0, 275, 135);
        put(room, S("spr_mujer_quieta_bolso"), 0, 539, 114);
        write_png(out / "casa_lira.png", to_image(room, 2));
        Canvas fridge = S("casa_lira").frames[0];
        put(fridge, S("spr_nevera"), 1, L::kNeveraX, L::kNeveraY);
        put(fridge, S("spr_abrir_nevera"), 8, 131, 118);
        put(fridge, S("spr_bebe"), 5, L::kBebeX, L::kBebeY, true);
        put(fridge, S("spr_mujer_andar_normal"), 2, 380, 135);
        write_png(out / "casa_lira_nevera.png", to_image(crop(fridge, 60, 0, 340, 160), 4));
        // Cut from the first scene, not the fridge one. The woman at x = 539 lands at 223 in the
        // crop.
        write_png(out / "casa_lira_puerta.png", to_image(crop(room, 316, 0, 284, 160), 4));
    }

    // The street: lamp pools behind, people and things, lamp haloes and posts in front.
    {
        Canvas st = S("calle_lira").frames[0];
        st.blit(S("spr_calle_lira_luces_2").frames[0], 0, 0);
        put(st, S("spr_cabina"), 0, L::kCabinaX, L::kCabinaY);
        put(st, S("spr_calle_lira_telefono"), 0, L::kTelefonoX, L::kTelefonoY);
        put(st, S("spr_mujer_quieta_bolso"), 0, 38, 144, true);
        put(st, S("spr_mujer_andar_bolso"), 3, 192, 144);
        put(st, S("spr_mendigo_bebiendo"), 0, L::kMendigoX, L::kMendigoY, true);
        // Tied to the beggar's position, so she moves along if he is placed elsewhere.
        put(st, S("spr_mujer_hablar_bolso"), 2, L::kMendigoX - 30, 144);
        put(st, S("spr_mujer_quieta_bolso"), 0, 680, 144, true);
        st.blit(S("spr_calle_lira_luces").frames[0], 0, 0);
        st.blit(S("spr_calle_lira_farolas").frames[0], 0, 0);
        write_png(out / "calle_lira.png", to_image(st, 2));
        write_png(out / "calle_lira_cabina.png", to_image(crop(st, 0, 0, 284, 160), 4));
        write_png(out / "calle_lira_mendigo.png", to_image(crop(st, 260, 0, 284, 160), 4));
        write_png(out / "calle_lira_parada.png", to_image(crop(st, 600, 0, 284, 160), 4));
        // Starts from a fresh backdrop, because st already has a standing woman at (38, 144), the
        // spot the caller takes here.
        Canvas call = S("calle_lira").frames[0];
        call.blit(S("spr_calle_lira_luces_2").frames[0], 0, 0);
        put(call, S("spr_cabina"), 0, L::kCabinaX, L::kCabinaY);
        put(call, S("spr_mujer_hablar_cabina"), 6, 38, 144, true);
        call.blit(S("spr_calle_lira_luces").frames[0], 0, 0);
        call.blit(S("spr_calle_lira_farolas").frames[0], 0, 0);
        write_png(out / "calle_lira_llamada.png", to_image(crop(call, 0, 60, 100, 100), 6));
    }
    // Counts the pictures paint_home entered in the manifest. The sheet and the room views are not
    // among them.
    std::cout << "home_preview: " << manifest.lines().size() << " pictures into " << out << '\n';
    for (const auto& l : manifest.lines()) std::cout << "  " << l << '\n';
    return 0;
}
