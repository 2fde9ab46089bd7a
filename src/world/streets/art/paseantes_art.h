// Pictures of the seven passers-by, in every pose the game shows them in: the clown, Gaspar, the
// businessman, the student, the preacher, Santa Claus and the old woman.
#pragma once
#include <string>
#include <vector>

#include "assets/paint/sprite.h"

namespace lira::assets {

std::vector<Sprite> paint_passerby_pictures();
std::vector<std::string> passerby_sprite_names();

}  // namespace lira::assets
