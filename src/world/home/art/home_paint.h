// Small helpers shared by the home's painting code.
#pragma once
#include <cstdint>
#include <string>

#include "assets/paint/canvas.h"
#include "assets/paint/sprite.h"
#include "assets/paint/texture.h"

namespace lira::assets::home_paint {

using assets::banded;
using assets::noise;
using assets::single;

// The stop sign on its pole, foot at (x, y): the street paints it and so does its sprite.
void paint_bus_sign(Canvas& c, int x, int y);

}  // namespace lira::assets::home_paint
