/*
 * Joins the sprites of three painters into one list, writes each to disk, then groups their names
 * into one manifest set per room. The name list and the sets are typed by hand, not derived from
 * the painted sprites, so a renamed or added sprite must be changed here too.
 */
#include "world/hospital/art/hospital_art.h"

namespace lira::assets {

std::vector<Sprite> paint_hospital_rooms();      // hospital_rooms.cpp
std::vector<Sprite> paint_hospital_people();     // hospital_people.cpp
std::vector<Sprite> paint_hospital_operation();  // hospital_operacion.cpp

std::vector<Sprite> paint_hospital_pictures() {
    std::vector<Sprite> all = paint_hospital_rooms();
    // The loop keeps the returned temporary vector alive until it ends, so its sprites can be
    // moved out instead of copied.
    for (auto& s : paint_hospital_people()) all.push_back(std::move(s));
    for (auto& s : paint_hospital_operation()) all.push_back(std::move(s));
    return all;
}

std::vector<std::string> hospital_sprite_names() {
    return {"hospital", "spr_hospital_mostrador", "consulta", "trepanaciones",
            "spr_recepcionista_moco", "spr_recepcionista_hablar", "spr_recepcionista_disculpa",
            "spr_poli_quieto", "spr_poli_andar", "spr_poli_hablar", "spr_poli_parar",
            "spr_doctor_quieto", "spr_doctor_caminar", "spr_doctor_hablar", "spr_doctor_sentado",
            "spr_doctor_sentado_hablar", "spr_lobotomia_0", "spr_lobotomia_1"};
}

void paint_hospital(const std::filesystem::path& out_dir, Manifest& manifest) {
    // The pictures are painted afresh on each call and written in list order: rooms, people,
    // operation.
    for (const Sprite& s : paint_hospital_pictures()) write_sprite(out_dir, s, manifest);
    // The doctor walks in the hospital, sits in the consulting room and operates.
    manifest.add_set("hospital", {"hospital", "spr_hospital_mostrador", "spr_recepcionista_moco",
                                  "spr_recepcionista_hablar", "spr_recepcionista_disculpa", "spr_poli_quieto",
                                  "spr_poli_andar", "spr_poli_hablar", "spr_poli_parar", "spr_doctor_quieto",
                                  "spr_doctor_caminar", "spr_doctor_hablar"});
    manifest.add_set("consulta", {"consulta", "spr_doctor_sentado", "spr_doctor_sentado_hablar"});
    // The standing and talking doctor also belong to the hospital set, so the sets hold 12 + 3 + 5
    // = 20 entries for 18 distinct names.
    manifest.add_set("trepanaciones", {"trepanaciones", "spr_doctor_quieto", "spr_doctor_hablar", "spr_lobotomia_0",
                                       "spr_lobotomia_1"});
}

}  // namespace lira::assets
