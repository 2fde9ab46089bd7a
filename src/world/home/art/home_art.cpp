/*
 * Gathers the home's pictures from the two painters, writes them out and groups them in the
 * manifest into one set for the flat and one for the street.
 */
#include "world/home/art/home_art.h"

namespace lira::assets {

std::vector<Sprite> paint_home_rooms();   // home_rooms.cpp
std::vector<Sprite> paint_home_things();  // home_things.cpp

std::vector<Sprite> paint_home_pictures() {
    std::vector<Sprite> all = paint_home_rooms();
    // The loop keeps the temporary vector alive, so its sprites can be moved out instead of
    // copied.
    for (auto& s : paint_home_things()) all.push_back(std::move(s));
    return all;
}

// Kept by hand: a new picture needs its name here and in one of the sets below, which split these
// 15 names into 6 and 9.
std::vector<std::string> home_sprite_names() {
    return {"casa_lira", "calle_lira", "spr_calle_lira_luces", "spr_calle_lira_luces_2",
            "spr_calle_lira_farolas", "spr_bebe", "spr_nevera", "spr_bolso", "spr_llaves_casa",
            "spr_foto_hijo_marco", "spr_mendigo_bebiendo", "spr_mendigo_hablando", "spr_cabina",
            "spr_calle_lira_telefono", "spr_parada_bus"};
}

void paint_home(const std::filesystem::path& out_dir, Manifest& manifest) {
    for (const Sprite& s : paint_home_pictures()) write_sprite(out_dir, s, manifest);
    manifest.add_set("casa_lira", {"casa_lira", "spr_bebe", "spr_nevera", "spr_bolso", "spr_llaves_casa",
                                   "spr_foto_hijo_marco"});
    manifest.add_set("calle_lira", {"calle_lira", "spr_calle_lira_luces", "spr_calle_lira_luces_2",
                                    "spr_calle_lira_farolas", "spr_mendigo_bebiendo", "spr_mendigo_hablando",
                                    "spr_cabina", "spr_calle_lira_telefono", "spr_parada_bus"});
}

}  // namespace lira::assets
