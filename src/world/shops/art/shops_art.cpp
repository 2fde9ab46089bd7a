/*
 * Runs the four painters in turn and gathers their sprites in one list, which paint_shops() then
 * writes out in that same order.
 */
#include "world/shops/art/shops_art.h"

namespace lira::assets {

std::vector<Sprite> paint_tienda_sala();    // tienda_sala.cpp
std::vector<Sprite> paint_tendero();        // tendero.cpp
std::vector<Sprite> paint_mercadonegro();   // mercadonegro.cpp
std::vector<Sprite> paint_vagabundo();      // vagabundo.cpp

std::vector<Sprite> paint_shops_pictures() {
    std::vector<Sprite> all;
    // The painters share one signature, so another can join by being declared above and listed
    // here.
    for (auto* paint : {paint_tienda_sala, paint_tendero, paint_mercadonegro, paint_vagabundo})
        for (Sprite& s : paint()) all.push_back(std::move(s));
    return all;
}

void paint_shops(const std::filesystem::path& out_dir, Manifest& manifest) {
    for (const Sprite& s : paint_shops_pictures()) write_sprite(out_dir, s, manifest);
}

}  // namespace lira::assets
