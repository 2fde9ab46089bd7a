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
    // The shop's own pictures; the black-market seller and the vagabond are brought by the
    // spawners (and the vagabond into an unlocked home): sets named after their kinds.
    std::vector<Sprite> tienda = paint_tienda_sala();
    for (Sprite& s : paint_tendero()) tienda.push_back(std::move(s));
    write_set(out_dir, "tienda", tienda, manifest);
    write_set(out_dir, "obj_mercadonegro", paint_mercadonegro(), manifest);
    write_set(out_dir, "obj_vagabundo", paint_vagabundo(), manifest);
}

}  // namespace lira::assets
