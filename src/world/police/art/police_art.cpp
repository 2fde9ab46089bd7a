/*
 * Gathers the room pictures, then the people, into one list and writes it out sprite by sprite.
 */
#include "world/police/art/police_art.h"

namespace lira::assets {

std::vector<Sprite> paint_police_rooms();   // police_rooms.cpp
std::vector<Sprite> paint_police_people();  // police_people.cpp

std::vector<Sprite> paint_police_pictures() {
    std::vector<Sprite> all = paint_police_rooms();
    // The loop keeps the returned vector alive, so its sprites can be moved out.
    for (auto& s : paint_police_people()) all.push_back(std::move(s));
    return all;
}

void paint_police(const std::filesystem::path& out_dir, Manifest& manifest) {
    for (const Sprite& s : paint_police_pictures()) write_sprite(out_dir, s, manifest);
}

}  // namespace lira::assets
