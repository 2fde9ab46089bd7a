// Pictures of the seven passers-by, in every pose the game shows them in: the clown, Gaspar, the
// businessman, the student, the preacher, Santa Claus and the old woman.
#pragma once
#include <string>
#include <vector>

#include <filesystem>

#include "assets/common/manifest.h"
#include "assets/paint/sprite.h"

namespace lira::assets {

std::vector<Sprite> paint_passerby_pictures();
std::vector<std::string> passerby_sprite_names();
// Writes each passer-by's pictures as a set named after its kind: a room decodes the sets of the
// kinds its spawners may bring.
void write_passersby(const std::filesystem::path& out_dir, Manifest& manifest);

}  // namespace lira::assets
