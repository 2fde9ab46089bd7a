#include "world/bar/art/bar_art.h"

namespace lira::assets {

std::vector<Sprite> paint_bar_room() { return {}; }

}  // namespace lira::assets
