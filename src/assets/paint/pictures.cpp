/*
 * Runs the three painters in a fixed order, moves their sprites into one list and writes them out
 * one by one with the manifest.
 */
#include "assets/paint/pictures.h"

namespace lira::assets {

std::vector<Sprite> paint_all_pictures() {
    std::vector<Sprite> all;
    for (auto part : {paint_protagonist, paint_interface, paint_title}) {
        auto sprites = part();
        for (auto& s : sprites) all.push_back(std::move(s));
    }
    return all;
}

void write_pictures(const std::filesystem::path& out_dir, Manifest& manifest) {
    for (const Sprite& s : paint_all_pictures()) write_sprite(out_dir, s, manifest);
}

}  // namespace lira::assets
