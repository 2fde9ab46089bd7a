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
    // Her poses and the interface are in every room; the title pictures only in the logo room.
    write_set(out_dir, "protagonista", paint_protagonist(), manifest);
    write_set(out_dir, "interfaz", paint_interface(), manifest);
    write_set(out_dir, "nivel_logo", paint_title(), manifest);
}

}  // namespace lira::assets
