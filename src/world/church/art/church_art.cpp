/*
 * Paints the church pictures and writes them out with a manifest grouped by room. The three
 * painters declared below each return a batch of sprites, which are joined into one list, rooms
 * first. Writing paints that list afresh on each call, then records three sets that refer to
 * sprites by name only.
 */
#include "world/church/art/church_art.h"

namespace lira::assets {

std::vector<Sprite> paint_church_rooms();   // church_rooms.cpp
std::vector<Sprite> paint_church_people();  // church_people.cpp
std::vector<Sprite> paint_church_things();  // church_things.cpp

std::vector<Sprite> paint_church_pictures() {
    std::vector<Sprite> all = paint_church_rooms();
    // The vector returned by part() lives until the inner loop ends, so its sprites can be moved
    // out instead of copied.
    for (auto part : {paint_church_people, paint_church_things})
        for (Sprite& s : part()) all.push_back(std::move(s));
    return all;
}

// Kept by hand, not derived from the painters: a new or renamed sprite has to be changed here and
// in its set below. The 19 names split into sets of 6, 3 and 10, with none shared.
std::vector<std::string> church_sprite_names() {
    return {"iglesia", "confesionario", "despacho", "spr_iglesia_luces", "spr_confesionario_luces",
            "spr_cura_quieto", "spr_cura_santiguar", "spr_cura_hablar", "spr_cura_hablar_2",
            "spr_malo_quieto", "spr_malo_hablar", "spr_malo_hablar_tel", "spr_malo_colgar",
            "spr_celador_1_quieto", "spr_celador_1_andar", "spr_celador_2_quieto", "spr_celador_2_andar",
            "spr_confesionario", "spr_despacho_puerta"};
}

void paint_church(const std::filesystem::path& out_dir, Manifest& manifest) {
    for (const Sprite& s : paint_church_pictures()) write_sprite(out_dir, s, manifest);
    manifest.add_set("iglesia", {"iglesia", "spr_iglesia_luces", "spr_cura_quieto", "spr_cura_santiguar",
                                 "spr_cura_hablar", "spr_cura_hablar_2"});
    manifest.add_set("confesionario", {"confesionario", "spr_confesionario_luces", "spr_confesionario"});
    manifest.add_set("despacho", {"despacho", "spr_malo_quieto", "spr_malo_hablar", "spr_malo_hablar_tel",
                                  "spr_malo_colgar", "spr_celador_1_quieto", "spr_celador_1_andar",
                                  "spr_celador_2_quieto", "spr_celador_2_andar", "spr_despacho_puerta"});
}

}  // namespace lira::assets
