#pragma once
// The pictures the game asks for, with the frames it reads. The game checks the asset
// manifest against this list at start-up; the asset tests check the generator against it.
#include <span>
#include <string_view>

namespace lira::assets {

struct RequiredPicture {
    std::string_view name;
    int min_frames;        // the game reads frames 0 .. min_frames - 1
    std::string_view group;  // contact sheet it belongs to
};

std::span<const RequiredPicture> required_pictures();
// The group of a picture name, "otros" when it is not in the list.
std::string_view picture_group(std::string_view name);

}  // namespace lira::assets
