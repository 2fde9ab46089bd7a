#include "world/bar/art/bar_art.h"

namespace lira::assets {

// These three are not in bar_art.h, so a changed signature must be changed here too.
std::vector<Sprite> paint_bar_room();    // bar_room.cpp
std::vector<Sprite> paint_bar_people();  // bar_people.cpp
std::vector<Sprite> paint_bar_things();  // bar_things.cpp

std::vector<Sprite> paint_bar_pictures() {
    std::vector<Sprite> all = paint_bar_room();
    // The list part() returns lives until the inner loop ends, so its sprites can be moved out.
    for (auto* part : {paint_bar_people, paint_bar_things})
        for (auto& s : part()) all.push_back(std::move(s));
    return all;
}

void paint_bar(const std::filesystem::path& out_dir, Manifest& manifest) {
    // Everything here is seen in the bar alone.
    write_set(out_dir, "bar", paint_bar_pictures(), manifest);
}

}  // namespace lira::assets
