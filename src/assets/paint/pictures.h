#pragma once
// Every picture the generator paints, grouped as the contact sheets show them.
#include <filesystem>
#include <string_view>
#include <vector>

#include "assets/common/manifest.h"
#include "assets/paint/rig.h"
#include "assets/paint/sprite.h"

namespace lira::assets {

// The protagonist's look, shared by every pose of hers (and by anyone drawing her elsewhere).
Look lira_look(bool with_bag);

std::vector<Sprite> paint_protagonist();
std::vector<Sprite> paint_interface();
std::vector<Sprite> paint_title();
// The 64 x 64 desktop icon.
Canvas paint_icon();

std::vector<Sprite> paint_all_pictures();
// Paints everything and writes the strips and their manifest lines into `out_dir`.
void write_pictures(const std::filesystem::path& out_dir, Manifest& manifest);

}  // namespace lira::assets
