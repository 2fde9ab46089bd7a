#include "world/bus/art/bus_art.h"

namespace lira::assets {

std::vector<Sprite> paint_bus_exterior();  // bus_exterior.cpp
std::vector<Sprite> paint_bus_interior();  // bus_interior.cpp
std::vector<Sprite> paint_bus_people();    // bus_people.cpp

std::vector<Sprite> paint_bus_pictures() {
    std::vector<Sprite> all = paint_bus_exterior();
    // The loop keeps the returned temporary alive, so moving each sprite out spares copying its
    // canvases.
    for (auto& s : paint_bus_interior()) all.push_back(std::move(s));
    for (auto& s : paint_bus_people()) all.push_back(std::move(s));
    return all;
}

// Written by hand, not derived from the painted sprites: a picture added or renamed there must be
// changed here too.
std::vector<std::string> bus_sprite_names() {
    return {"spr_cartel_bus", "spr_bus_run", "spr_bus_quieto", "lv_autobus_paisaje", "lv_autobus",
            "spr_conductor_quieto", "spr_conductor_hablar", "spr_teodor_vivo_quieto", "spr_teodor_vivo_hablando",
            "spr_teodor_vivo_pajaro", "spr_teodor_mata_pajaro", "spr_teodor_muerto_quieto",
            "spr_teodor_muerto_hablando", "spr_teodor_muerto_pajaro"};
}

void paint_bus(const std::filesystem::path& out_dir, Manifest& manifest) {
    for (const Sprite& s : paint_bus_pictures()) write_sprite(out_dir, s, manifest);
    // The stop's sign stands in the streets with a stop; the bus itself comes to them and
    // leaves any street she gets off in; the ride is a room of its own.
    manifest.add_set("obj_cartel_bus", {"spr_cartel_bus"});
    manifest.add_set("obj_buss_entrar", {"spr_bus_run", "spr_bus_quieto"});
    manifest.add_set("obj_buss_salir", {"spr_bus_run", "spr_bus_quieto"});
    manifest.add_set("lv_autobus", {"lv_autobus_paisaje", "lv_autobus", "spr_conductor_quieto", "spr_conductor_hablar",
                                    "spr_teodor_vivo_quieto", "spr_teodor_vivo_hablando", "spr_teodor_vivo_pajaro",
                                    "spr_teodor_mata_pajaro", "spr_teodor_muerto_quieto",
                                    "spr_teodor_muerto_hablando", "spr_teodor_muerto_pajaro"});
}

}  // namespace lira::assets
