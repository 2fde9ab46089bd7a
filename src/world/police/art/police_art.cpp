/*
 * Gathers the police pictures from two painters, writes each one out and then names in the
 * manifest the set that belongs to each room. The painting is kept apart from the writing, so the
 * pictures can also be had without touching the disk.
 */
#include "world/police/art/police_art.h"

namespace lira::assets {

std::vector<Sprite> paint_police_rooms();   // police_rooms.cpp
std::vector<Sprite> paint_police_people();  // police_people.cpp

std::vector<Sprite> paint_police_pictures() {
    std::vector<Sprite> all = paint_police_rooms();
    // The loop keeps the returned vector alive until it ends, and nobody else holds it, so its
    // sprites can be moved out instead of copied.
    for (auto& s : paint_police_people()) all.push_back(std::move(s));
    return all;
}

void paint_police(const std::filesystem::path& out_dir, Manifest& manifest) {
    for (const Sprite& s : paint_police_pictures()) write_sprite(out_dir, s, manifest);
    // The chief walks from the station into the interrogation room.
    manifest.add_set("comisaria", {"comisaria", "spr_comisaria_mostrador", "spr_comisaria_oficina",
                                   "spr_policia_quieta", "spr_policia_hablando", "spr_policia_documentos",
                                   "spr_policia_buscando", "spr_grandote_quieto", "spr_grandote_escribir",
                                   "spr_grandote_quieto_sin", "spr_grandote_escribir_sin", "spr_grandote_enfadado",
                                   "spr_grandote_muy_enfadado", "spr_grandote_golpe", "spr_grandote_volver",
                                   "spr_grandote_sangre", "spr_comisario_andar", "spr_comisario_hablar"});
    // The two walking and talking pictures of the chief are named here as well as in the station's
    // set, so each room's set is complete by itself.
    manifest.add_set("sala_interrogatorios", {"sala_interrogatorios", "spr_comisario_andar", "spr_comisario_hablar",
                                              "spr_comisario_pared_1", "spr_comisario_pared_2",
                                              "spr_comisario_mesa_1", "spr_comisario_mesa_2"});
    manifest.add_set("celda", {"celda", "spr_celda_reja", "spr_celda_puerta", "spr_celda_luz", "spr_celda_entrada",
                               "spr_celda_salida", "spr_celda_hablar", "spr_celda_escuchar"});
}

}  // namespace lira::assets
