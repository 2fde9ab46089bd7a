// The building blocks every street is painted from: sky, façades with their windows, doors and
// shop fronts, street furniture, pavement, lamp posts and their light. A street is a plan of
// these pieces with its own parameters and seeds (plans.cpp).
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "assets/paint/canvas.h"

namespace lira::assets::street_kit {

inline constexpr Rgba kOut = rgb(18, 12, 28);

// Repeatable noise in [0, 1).
double noise(int x, int y, int seed);
// A repeatable integer in [lo, hi].
int pick(int lo, int hi, int a, int b);

void box(Canvas& c, int x, int y, int w, int h, Rgba fill, Rgba edge);
// A 3 x 5 capital font for shop signs and plates; accented capitals get their mark above.
int tiny_text(Canvas& c, int x, int y, std::string_view text, Rgba col);
int tiny_text_width(std::string_view text);

// ---- sky ----------------------------------------------------------------------------------

struct Sky {
  Rgba top, bottom;
  int seed;
  int moon_x = -1, moon_y = 0;  // -1: no moon
  double moon_phase = 0.6;      // 0 new, 1 full (a crescent in between)
  int clouds = 0;               // faint cloud bands
  int skyline = 1;              // 0 none, 1 far roofs, 2 far towers
};
void paint_sky(Canvas& c, int width, int height, const Sky& s);

// ---- façades -------------------------------------------------------------------------------

enum class Wall { plaster, brick, stone, tiles, panels, wood };
enum class Win { plain, tall, arched, small, wide, modern };
enum class Roof { cornice, tiles, mansard, parapet, flat };

struct Building {
  int x0, x1, top;     // the façade spans x0..x1-1 from top down to the pavement
  Rgba wall;
  Wall mat = Wall::plaster;
  Win win = Win::plain;
  Roof roof = Roof::cornice;
  int seed = 0;
  int floors = 2;       // rows of upper windows
  int win_w = 10, win_h = 14, step = 24;  // window size and spacing
  int lit = 35;         // percent of windows lit
  int shutters = 20;    // percent of windows with their blind down
  int balconies = 0;    // 0 none, 1 iron per window, 2 one long iron, 3 stone
  bool ground_band = true;  // a darker plinth band along the ground floor
  int first_y = 0;      // top of the first row of windows (0: just under the roof)
  bool cold = false;    // offices and wards: white strip lights, no homes behind the glass
};
// Wall, trim, roof and the rows of upper windows with their balconies and blinds.
void paint_building(Canvas& c, const Building& b);

enum class WinState { dark, lit, figure, tv, blind, half_blind, curtain, plant, cold };
void window(Canvas& c, int x, int y, int w, int h, Win style, WinState state, Rgba frame, int seed);
WinState window_state(const Building& b, int x, int y);

enum class DoorStyle { panels, glazed, arched, double_leaf, metal, plank };
// A house door with its surround and step; bottom is the threshold row.
void house_door(Canvas& c, int cx, int bottom, int w, int h, DoorStyle style, Rgba wood, int seed);
// The house number plate over a door.
void number_plate(Canvas& c, int cx, int y, int number, Rgba plate);

enum class Goods { none, bread, shoes, books, clocks, flowers, bottles, fruit, clothes, tools, tv };
struct Shop {
  int x0, x1;            // the front, sign included
  std::string_view name; // painted on the sign board (capitals)
  Rgba sign, letters, frame;
  Goods goods = Goods::none;
  bool lit = false;       // window lit (an all-night shop)
  int awning = 0;         // 0 none, 1 striped, 2 plain rolled
  Rgba awning_a = rgb(150, 40, 50), awning_b = rgb(220, 210, 190);
  int shutter = 0;        // 0 up, 1 half down, 2 fully down
  int seed = 0;
};
void shop_front(Canvas& c, const Shop& s, int bottom);
// A rolled-down metal shutter over x..x+w-1, y..bottom-1, tagged by graffiti when asked.
void metal_shutter(Canvas& c, int x, int y, int w, int bottom, Rgba col, int tags, int seed);
// A closed café: stacked chairs in the dark window, a rolled awning, its unlit sign.
inline constexpr Rgba kCafeLetters = rgb(120, 100, 90);
void closed_cafe(Canvas& c, int x0, int x1, int bottom, std::string_view name, Rgba awning, int seed);
void graffiti(Canvas& c, int x, int y, int w, int h, int seed);
void posters(Canvas& c, int x, int y, int w, int seed);
void drainpipe(Canvas& c, int x, int top, int bottom, Rgba col);
void air_conditioner(Canvas& c, int x, int y);
void wall_lantern(Canvas& c, int x, int y, bool lit);

// ---- the street ----------------------------------------------------------------------------

enum class Paving { slabs, tiles, cobbles, hexes, asphalt, bricks };
struct Pavement {
  Paving paving = Paving::slabs;
  Rgba base = rgb(76, 72, 96);
  int seed = 0;
  bool zebra = false;   // a crossing on the road
  int zebra_x = 0;
};
// Pavement from the house fronts to the kerb, the kerb, the gutter and the road.
void paint_pavement(Canvas& c, int width, const Pavement& p);

// A side street seen through the gap x0..x1: the way on at a street's end.
void side_street(Canvas& c, int x0, int x1, int top, int seed, Rgba far_wall);
// Things against the house fronts, standing on the back of the pavement (foot at y 124).
void tree(Canvas& c, int cx, int foot, int height, int seed);
void bin(Canvas& c, int x, int foot, int kind);  // 0 green wheelie, 1 blue paper, 2 bags, 3 glass igloo
void bench(Canvas& c, int x, int foot, Rgba wood);
void kiosk(Canvas& c, int cx, int foot, int seed);
void post_box(Canvas& c, int x, int foot);
void planter(Canvas& c, int x, int foot, int w, int seed);
void bollard_row(Canvas& c, int x0, int x1, int foot, int step);
void scooter(Canvas& c, int x, int foot, Rgba body);
void car(Canvas& c, int x, int foot, Rgba body, bool facing_right);
void manhole(Canvas& c, int cx, int cy);

// ---- lamps and light -----------------------------------------------------------------------

enum class Lamp { lantern, globe, cobra, double_arm, bracket, broken };
struct LampPost {
  int x;
  Lamp style = Lamp::lantern;
  int foot = 156;   // at the kerb
  int top = 42;     // the lantern's top
};
// The posts (the farolas layer, drawn in front of her).
void paint_lamps(Canvas& c, const std::vector<LampPost>& lamps, Rgba iron);
// Haloes and cones over her (luces) and the glow on the walls and pools on the pavement behind
// her (luces_2). A broken lamp casts nothing.
void paint_halo_layer(Canvas& c, const std::vector<LampPost>& lamps, Rgba light);
void paint_pool_layer(Canvas& c, const std::vector<LampPost>& lamps, Rgba light);
// A dithered translucent light: alpha falls from `peak` at the centre to 0 at the rim.
void pool(Canvas& c, double cx, double cy, double rx, double ry, Rgba col, int peak, int ymax = 1000);

}  // namespace lira::assets::street_kit
