// The fifteen ordinary streets, each its own night street: its houses, shop fronts, furniture,
// lamps and sky, painted from the kit with its own parameters and seeds. Every church door of
// the street table stands on one of the street's house doors.
#include <array>
#include <cmath>
#include <functional>

#include "frame/target_street.h"
#include "world/streets/art/kit.h"
#include "world/streets/art/streets_art.h"
#include "world/streets/street_layout.h"

namespace lira::assets {

using namespace street_kit;
namespace S = lira::streets;

namespace {

// Wall colours of the night city.
constexpr Rgba kOchre = rgb(114, 88, 78), kPeach = rgb(122, 88, 96), kRose = rgb(104, 72, 92),
               kViolet = rgb(74, 62, 102), kBlueGrey = rgb(62, 70, 102), kTeal = rgb(52, 78, 92),
               kSage = rgb(68, 84, 86), kBrickRed = rgb(106, 58, 62), kBrickBrown = rgb(90, 64, 60),
               kStone = rgb(98, 94, 112), kCream = rgb(128, 116, 118), kDusk = rgb(56, 50, 76),
               kSlate = rgb(70, 76, 90), kMauve = rgb(94, 70, 104), kPlum = rgb(80, 52, 78);

// Door woods.
constexpr Rgba kOak = rgb(94, 62, 48), kWalnut = rgb(72, 50, 50), kGreenDoor = rgb(46, 72, 62),
               kBlueDoor = rgb(48, 60, 96), kRedDoor = rgb(112, 50, 52), kGreyDoor = rgb(86, 88, 100),
               kBrownDoor = rgb(84, 58, 46);

// Fills in a house for paint_building from its bounds, wall, windows, roof and seed, then gives
// the windows the measurements of their kind. A kind with no line below, such as Win::plain, keeps
// Building's own defaults. Callers may still change the result before painting it: calle_13 sets
// first_y and win_h again, and calle_14 turns ground_band off.
Building bld(int x0, int x1, int top, Rgba wall, Wall mat, Win win, Roof roof, int seed, int floors = 3,
             int balconies = 0, int lit = 35, int shutters = 20) {
  // Set by position, so x0, x1, top and wall have to stay the first four members of Building, in
  // this order.
  Building b{x0, x1, top, wall};
  b.mat = mat;
  b.win = win;
  b.roof = roof;
  b.seed = seed;
  b.floors = floors;
  b.balconies = balconies;
  b.lit = lit;
  b.shutters = shutters;
  // Tall and arched windows change only their height and so keep Building's own width and step.
  if (win == Win::tall) b.win_h = 18;
  // The commas join the three assignments into one statement under the if. Split with semicolons
  // and no braces, the last two would apply to every kind of window.
  if (win == Win::small) b.win_w = 8, b.win_h = 8, b.step = 18;
  if (win == Win::wide) b.win_w = 16, b.step = 28;
  if (win == Win::modern) b.win_w = 14, b.win_h = 10, b.step = 20;
  if (win == Win::arched) b.win_h = 16;
  return b;
}

// Paints the side streets that close the picture at either end, each 36 wide. The rows of houses
// therefore start at 36 and, where a street opens on the right too, end at 924 in a picture 960
// wide. The right one takes seed + 1, so opening(s, 11) uses 11 and 12. calle_15 leaves out the
// right one because its wall stands there.
void opening(Scene& s, int seed, bool left = true, bool right = true) {
  if (left) side_street(s.bg(), 0, 36, 40, seed, kDusk);
  if (right) side_street(s.bg(), s.width - 36, s.width, 36, seed + 1, kDusk);
}

// Paints the houses in list order, so where two of them touch the same pixels the later one shows.
// The lists run from left to right, and anything drawn on a front has to come after this call.
void build(Scene& s, std::initializer_list<Building> bs) {
  for (const Building& b : bs) paint_building(s.bg(), b);
}

// ---- calle_1: the old quarter -----------------------------------------------------------------

void calle_1(Scene& s) {
  // The streets are painted from back to front: sky, side streets, houses, pavement, then doors,
  // shops and furniture, with the lamps near the end. Each step paints over what is already there,
  // so moving one up the list can hide it.
  paint_sky(s.bg(), s.width, 100, {rgb(12, 10, 34), rgb(70, 44, 96), 101, 760, 16, 0.35, 1, 1});
  opening(s, 11);
  // Each house starts at the x where the one before it ends (170, 300, 400 and so on), so no strip
  // of sky is left between them. When one edge moves, its neighbour's has to move with it.
  build(s, {bld(36, 170, 30, kOchre, Wall::plaster, Win::tall, Roof::tiles, 11, 3, 1),
            bld(170, 300, 20, kRose, Wall::plaster, Win::plain, Roof::cornice, 12, 3, 2, 40),
            bld(300, 400, 38, kBrickBrown, Wall::brick, Win::plain, Roof::tiles, 13, 2),
            bld(400, 520, 24, kCream, Wall::plaster, Win::tall, Roof::mansard, 14, 3, 1, 30),
            bld(520, 650, 32, kViolet, Wall::plaster, Win::plain, Roof::cornice, 15, 2, 0, 35, 45),
            bld(650, 790, 18, kPeach, Wall::plaster, Win::arched, Roof::cornice, 16, 3, 3),
            bld(790, 924, 34, kBrickRed, Wall::brick, Win::plain, Roof::tiles, 17, 2, 1)});
  // Laid before the furniture, which is placed at y 125 or so, below the foot of the walls at 122,
  // and would be covered by paving laid later.
  paint_pavement(s.bg(), s.width, {Paving::hexes, rgb(84, 78, 98), 1});
  // A door's x is not free to change by itself: the church doors of the street table have to find
  // a house door at their place, so a move here needs a look at that table too.
  s.door(100, DoorStyle::panels, kOak);
  s.door(236, DoorStyle::glazed, kGreenDoor);
  s.door(360, DoorStyle::double_leaf, kWalnut, 24, 36);
  s.door(452, DoorStyle::panels, kBrownDoor);
  s.door(600, DoorStyle::arched, kOak);
  s.door(720, DoorStyle::glazed, kRedDoor);
  s.door(860, DoorStyle::panels, kWalnut);
  Canvas& c = s.bg();
  // The first two numbers are the shop's left and right edges, and the 122 after the braces is the
  // foot of the house fronts. Shutters and the fronts drawn by hand in other streets come down to
  // the same line, their last row being 121.
  s.shop({116, 206, "PANADERÍA", rgb(150, 110, 60), rgb(250, 230, 190), rgb(120, 84, 60), Goods::bread, false, 1,
          rgb(150, 50, 40), rgb(230, 210, 180), 1, 3},
         122);
  s.shop({616, 702, "MERCERÍA", rgb(70, 90, 120), rgb(220, 220, 230), rgb(80, 70, 90), Goods::clothes, false, 0,
          {}, {}, 2, 4},
         122);
  posters(c, 256, 92, 30, 7);
  // Both pipes run two pixels left of a joint between houses, at 300 and at 650. This one has no
  // shop under it and goes all the way down to 122.
  drainpipe(c, 298, 24, 122, rgb(50, 46, 64));
  drainpipe(c, 648, 30, 84, rgb(50, 46, 64));  // down to the haberdashery's sign, not over it
  s.bench(520, 126, rgb(110, 80, 60));
  s.post_box(384, 125);  // beside the lamp post, not behind it
  s.planter(760, 125, 18, 3);
  // Between the shops, clear of their signs.
  s.lamps({{212}, {410}, {570}, {900}});
}

// ---- calle_2: the little square ----------------------------------------------------------------

void calle_2(Scene& s) {
  paint_sky(s.bg(), s.width, 100, {rgb(10, 12, 38), rgb(56, 46, 100), 202, 300, 20, 1.0, 2, 1});
  opening(s, 21);
  build(s, {bld(36, 190, 26, kBlueGrey, Wall::stone, Win::plain, Roof::mansard, 21, 3, 1),
            bld(190, 330, 18, kTeal, Wall::plaster, Win::tall, Roof::cornice, 22, 3, 2),
            bld(330, 470, 34, kCream, Wall::stone, Win::arched, Roof::cornice, 23, 2, 3, 25),
            bld(470, 600, 22, kSlate, Wall::plaster, Win::plain, Roof::parapet, 24, 3, 0, 45, 30),
            bld(600, 760, 30, kStone, Wall::stone, Win::tall, Roof::mansard, 25, 2, 1),
            bld(760, 924, 20, kTeal, Wall::tiles, Win::plain, Roof::cornice, 26, 3, 1, 30)});
  paint_pavement(s.bg(), s.width, {Paving::slabs, rgb(82, 80, 102), 2});
  s.door(130, DoorStyle::double_leaf, kBlueDoor, 24, 36);
  s.door(270, DoorStyle::panels, kOak);
  s.door(420, DoorStyle::arched, kWalnut);
  s.door(560, DoorStyle::glazed, kGreyDoor);
  s.door(700, DoorStyle::panels, kGreenDoor);
  s.door(830, DoorStyle::glazed, kBrownDoor);
  Canvas& c = s.bg();
  s.cafe(446, 544, 122, "CAFÉ CENTRAL", rgb(120, 40, 50), 5);
  posters(c, 600, 94, 24, 8);
  s.tree(200, 125, 56, 1);
  s.tree(350, 125, 50, 2);
  s.tree(770, 125, 58, 3);
  s.kiosk(624, 126, 4);
  s.bin(880, 125, 1);
  s.bollards(44, 110, 153, 16);
  s.lamps({{330, Lamp::globe}, {650, Lamp::globe}, {900, Lamp::globe}}, rgb(40, 44, 60));
}

// ---- calle_3: the tower blocks and the bus stop -----------------------------------------------

void calle_3(Scene& s) {
  paint_sky(s.bg(), s.width, 100, {rgb(14, 10, 30), rgb(60, 40, 84), 303, -1, 0, 0, 1, 2});
  opening(s, 31);
  // The houses skip the letter c because that name belongs to the canvas declared below in the
  // same scope.
  Building a = bld(36, 200, 6, kSlate, Wall::panels, Win::modern, Roof::parapet, 31, 4, 0, 40, 25);
  Building b = bld(200, 350, 16, kBrickRed, Wall::brick, Win::plain, Roof::flat, 32, 3, 1, 35, 30);
  Building d = bld(350, 520, 2, rgb(110, 100, 96), Wall::panels, Win::wide, Roof::parapet, 33, 4, 0, 45, 20);
  Building e = bld(520, 700, 20, kTeal, Wall::plaster, Win::plain, Roof::cornice, 34, 3, 1, 30, 40);
  Building f = bld(700, 924, 10, kDusk, Wall::panels, Win::modern, Roof::parapet, 35, 4, 0, 50, 10);
  build(s, {a, b, d, e, f});
  Canvas& c = s.bg();
  // Each pair is spelt out as a std::array so that the list has a single element type and can be
  // unpacked into x and y. The six places fall on the three houses with panel walls: two on a, two
  // on d and two on f. A change to those houses' edges has to keep them there.
  for (auto [x, y] : {std::array{60, 40}, std::array{150, 64}, std::array{380, 30}, std::array{470, 56}, std::array{760, 46},
                      std::array{860, 70}})
    air_conditioner(c, x, y);
  paint_pavement(c, s.width, {Paving::tiles, rgb(78, 76, 98), 3, true, 560});
  s.door(110, DoorStyle::metal, kGreyDoor, 24, 36);
  s.door(228, DoorStyle::glazed, kOak);
  s.door(330, DoorStyle::panels, kRedDoor);
  s.door(600, DoorStyle::glazed, kBlueDoor);
  s.door(830, DoorStyle::metal, kGreyDoor, 24, 36);
  // The chemist's keeps its green cross lit all night.
  s.shop({350, 436, "FARMACIA", rgb(40, 110, 80), rgb(230, 250, 230), rgb(70, 90, 90), Goods::bottles, true},
         122);
  // Two bars, 11 by 3 and 3 by 11, crossing at (345, 63). The cross sits over the joint between
  // two houses at x 350, so both must be painted by now.
  c.fill_rect(340, 62, 11, 3, rgb(80, 240, 120)), c.fill_rect(344, 58, 3, 11, rgb(80, 240, 120));
  // The outline runs from 339 to 351 and from 57 to 69, one pixel outside the cross, so the tips
  // of the arms just touch it.
  c.rect(339, 57, 13, 13, rgb(30, 60, 40));
  s.shop({484, 584, "CALZADOS", rgb(110, 60, 70), rgb(240, 220, 200), rgb(90, 70, 80), Goods::shoes, false, 2,
          rgb(110, 60, 70), {}, 2, 6},
         122);
  metal_shutter(c, 716, 90, 92, 122, rgb(96, 100, 116), 3, 9);
  s.bin(650, 125, 0), s.bin(662, 125, 1);
  s.scooter(262, 125, rgb(180, 60, 60));
  s.lamps({{160, Lamp::cobra}, {500, Lamp::cobra}, {760, Lamp::cobra}}, rgb(56, 60, 74), rgb(240, 236, 220));
}

// ---- calle_4: warehouses and tags -------------------------------------------------------------

void calle_4(Scene& s) {
  paint_sky(s.bg(), s.width, 100, {rgb(20, 10, 30), rgb(96, 48, 70), 404, -1, 0, 0, 2, 1});
  opening(s, 41);
  Building w1 = bld(36, 230, 44, kBrickBrown, Wall::brick, Win::small, Roof::parapet, 41, 2, 0, 10, 0);
  Building w2 = bld(230, 360, 26, kSage, Wall::plaster, Win::plain, Roof::flat, 42, 3, 0, 25, 60);
  Building w3 = bld(360, 560, 36, kBrickRed, Wall::brick, Win::small, Roof::parapet, 43, 2, 0, 5, 0);
  Building w4 = bld(560, 700, 22, kDusk, Wall::plaster, Win::plain, Roof::flat, 44, 3, 1, 30, 50);
  Building w5 = bld(700, 924, 30, kBrickBrown, Wall::brick, Win::plain, Roof::parapet, 45, 3, 0, 20, 40);
  build(s, {w1, w2, w3, w4, w5});
  Canvas& c = s.bg();
  // Has to come before the cracks, which are drawn on the paving from row 126 down.
  paint_pavement(c, s.width, {Paving::asphalt, rgb(70, 66, 88), 4});
  // Cracks in the pavement, patched here and there.
  for (int x = 60; x < s.width; x += 97) c.line(x, 126, x + 9, 140 + x % 9, rgb(46, 42, 62));
  s.door(140, DoorStyle::metal, kGreyDoor, 24, 36);
  s.door(300, DoorStyle::plank, kBrownDoor);
  s.door(640, DoorStyle::panels, kRedDoor);
  s.door(760, DoorStyle::glazed, kWalnut);
  s.door(860, DoorStyle::plank, kGreenDoor);
  // The arguments after the canvas are left edge, top, width and bottom: this shutter covers x 372
  // to 455, and the next one starts at 470. Both belong to the warehouse between 360 and 560.
  metal_shutter(c, 372, 80, 84, 122, rgb(100, 96, 110), 4, 41);
  metal_shutter(c, 470, 80, 80, 122, rgb(110, 100, 90), 3, 42);
  metal_shutter(c, 170, 92, 44, 122, rgb(92, 98, 110), 2, 43);
  graffiti(c, 580, 92, 40, 14, 44);
  graffiti(c, 680, 60, 16, 10, 45);
  graffiti(c, 240, 96, 26, 12, 46);
  box(c, 790, 60, 22, 16, rgb(80, 60, 40), kOut);  // a boarded window
  // Four planks, starting at rows 62, 66, 70 and 74, each dropping two rows from left to right so
  // that they look nailed on askew.
  for (int y = 62; y < 76; y += 4) c.line(791, y, 810, y + 2, rgb(120, 90, 60));
  s.bin(200, 125, 0), s.bin(470, 125, 2), s.bin(690, 125, 1), s.bin(820, 125, 2);
  s.lamps({{220}, {440, Lamp::broken}, {690}, {900}});
}

// ---- calle_5: the avenue of mansions ---------------------------------------------------------

void calle_5(Scene& s) {
  paint_sky(s.bg(), s.width, 100, {rgb(10, 10, 36), rgb(64, 50, 110), 505, 520, 14, 0.25, 0, 1});
  opening(s, 51);
  build(s, {bld(36, 270, 20, kStone, Wall::stone, Win::tall, Roof::mansard, 51, 3, 1, 40, 10),
            bld(270, 410, 14, kCream, Wall::stone, Win::arched, Roof::mansard, 52, 3, 3, 30),
            bld(410, 540, 22, kMauve, Wall::plaster, Win::tall, Roof::cornice, 53, 3, 2, 45),
            bld(540, 800, 18, kStone, Wall::stone, Win::tall, Roof::mansard, 54, 3, 1, 35, 15),
            bld(800, 924, 24, kCream, Wall::stone, Win::arched, Roof::cornice, 55, 3, 3)});
  Canvas& c = s.bg();
  paint_pavement(c, s.width, {Paving::bricks, rgb(96, 74, 86), 5});
  // This street's doors are 38 high, and 26 or 22 wide. The other streets, where they give a size
  // at all, use 24 by 36.
  s.door(200, DoorStyle::double_leaf, kWalnut, 26, 38);
  s.door(330, DoorStyle::arched, kOak, 22, 38);
  s.door(470, DoorStyle::double_leaf, kBlueDoor, 26, 38);
  s.door(600, DoorStyle::arched, kWalnut, 22, 38);
  s.door(740, DoorStyle::double_leaf, kGreenDoor, 26, 38);
  s.door(860, DoorStyle::arched, kOak, 22, 38);
  s.shop({220, 314, "RELOJERÍA", rgb(50, 40, 60), rgb(230, 200, 120), rgb(100, 80, 60), Goods::clocks, false, 2,
          rgb(60, 40, 70), {}, 1, 7},
         122);
  s.shop({490, 584, "LIBROS", rgb(90, 40, 40), rgb(230, 210, 170), rgb(90, 70, 60), Goods::books, false, 0, {}, {},
          0, 8},
         122);
  s.shop({626, 718, "FLORES", rgb(60, 90, 70), rgb(230, 240, 220), rgb(70, 80, 70), Goods::flowers, false, 1,
          rgb(60, 100, 70), rgb(220, 220, 200), 0, 9},
         122);
  // x serves twice: x - 8 with a width of 16 centres the planter on it, and x itself is the last
  // argument, so each planter gets a different number. They stand ten pixels to the right of the
  // lamps at 140, 400 and 620, so lamps and planters should move together.
  for (int x : {150, 410, 630}) s.planter(x - 8, 125, 16, x);
  s.lamps({{140, Lamp::double_arm}, {400, Lamp::double_arm}, {620, Lamp::double_arm}, {900, Lamp::double_arm}},
          rgb(30, 30, 44));
}

// ---- calle_6: the market street and its bus stop ----------------------------------------------

void calle_6(Scene& s) {
  paint_sky(s.bg(), s.width, 100, {rgb(18, 16, 40), rgb(70, 56, 96), 606, -1, 0, 0, 4, 1});
  opening(s, 61);
  // The fifth house, from 680 to 780, is the covered market: one floor, nothing lit and no
  // shutters, since its gate and sign are drawn by hand further down.
  build(s, {bld(36, 200, 28, kTeal, Wall::tiles, Win::plain, Roof::tiles, 61, 3, 1, 30, 35),
            bld(200, 360, 20, rgb(60, 80, 120), Wall::tiles, Win::tall, Roof::cornice, 62, 3, 2),
            bld(360, 540, 30, kOchre, Wall::plaster, Win::plain, Roof::tiles, 63, 2, 1, 35, 30),
            bld(540, 680, 24, kSage, Wall::plaster, Win::plain, Roof::cornice, 64, 3, 0, 30, 50),
            bld(680, 780, 40, kCream, Wall::stone, Win::arched, Roof::flat, 65, 1, 0, 0, 0),
            bld(780, 924, 22, kRose, Wall::tiles, Win::plain, Roof::tiles, 66, 3, 1)});
  Canvas& c = s.bg();
  paint_pavement(c, s.width, {Paving::slabs, rgb(90, 84, 96), 6});
  s.door(120, DoorStyle::panels, kBlueDoor);
  s.door(250, DoorStyle::glazed, kOak);
  s.door(370, DoorStyle::plank, kGreenDoor);
  s.door(500, DoorStyle::panels, kWalnut);
  s.door(580, DoorStyle::glazed, kRedDoor);
  s.door(790, DoorStyle::double_leaf, kBrownDoor, 24, 36);
  s.door(880, DoorStyle::panels, kGreyDoor);
  s.shop({266, 356, "FRUTAS", rgb(60, 100, 50), rgb(240, 240, 200), rgb(90, 80, 60), Goods::fruit, false, 1,
          rgb(50, 110, 60), rgb(230, 230, 200), 1, 10},
         122);
  s.shop({390, 486, "PESCADERÍA", rgb(50, 80, 120), rgb(220, 230, 250), rgb(80, 80, 100), Goods::none, false, 1,
          rgb(40, 70, 130), rgb(220, 230, 240), 2, 11},
         122);
  // The covered market: an iron gate shut under its arch.
  {
    // The gate's left, right and top. The rest of the block is measured from these three, so the
    // whole front can be moved by changing them, as long as it stays within the house from 680 to
    // 780.
    const int l = 694, r = 766, t = 88;
    // A pale frame two pixels wider than the opening on the left, right and top. It reaches no
    // lower than row 121, because 122 - t + 2 counts down from the raised top. The dark fill that
    // follows leaves only its border showing.
    c.fill_rect(l - 2, t - 2, r - l + 4, 122 - t + 2, rgb(120, 112, 120));
    c.fill_rect(l, t, r - l, 122 - t, rgb(20, 20, 38));
    // Bars from 696 to 764, four pixels apart, drawn over the dark fill so that the hall seems to
    // lie behind them.
    for (int x = l + 2; x < r; x += 4) c.line(x, t, x, 121, rgb(60, 64, 80));
    c.line(l, t + 6, r - 1, t + 6, rgb(60, 64, 80));
    box(c, l + 8, t - 12, r - l - 16, 8, rgb(160, 150, 120), kOut);
    // Centred by halving what the text leaves free: the board starts at l + 8 = 702 and is r - l -
    // 16 = 56 wide. The signs drawn by hand in other streets use the same sum, so changing a word
    // needs no new x, only a board wide enough for it.
    s.label(l + 8 + (r - l - 16 - tiny_text_width("MERCADO")) / 2, t - 10, "MERCADO", rgb(60, 40, 40));
  }
  // Empty crates stacked by the fruit shop.
  for (int i = 0; i < 3; ++i) box(c, 226 + (i % 2) * 4, 116 - i * 5, 12, 5, rgb(150, 110, 70), kOut);
  s.scooter(812, 125, rgb(60, 120, 160));
  s.bin(540, 125, 3);
  s.lamps({{180}, {524}, {684}, {940}}, rgb(40, 36, 56));
}

// ---- calle_7: the closed cinema ---------------------------------------------------------------

void calle_7(Scene& s) {
  paint_sky(s.bg(), s.width, 100, {rgb(8, 8, 28), rgb(50, 36, 88), 707, -1, 0, 0, 0, 2});
  opening(s, 71);
  // The third house, 450 to 560, asks for no floors: it is the cinema, and its front is painted by
  // hand below.
  build(s, {bld(36, 240, 24, kViolet, Wall::plaster, Win::plain, Roof::parapet, 71, 3, 0, 40, 25),
            bld(240, 450, 30, rgb(96, 52, 58), Wall::brick, Win::plain, Roof::cornice, 72, 3, 1, 35, 20),
            bld(450, 560, 40, kStone, Wall::stone, Win::small, Roof::flat, 73, 0),
            bld(560, 700, 14, kTeal, Wall::plaster, Win::plain, Roof::parapet, 74, 4, 1, 55, 10),
            bld(700, 924, 28, kMauve, Wall::plaster, Win::wide, Roof::cornice, 75, 3, 0, 35, 30)});
  Canvas& c = s.bg();
  paint_pavement(c, s.width, {Paving::tiles, rgb(74, 70, 96), 7});
  s.door(180, DoorStyle::glazed, kBlueDoor);
  s.door(300, DoorStyle::panels, kOak);
  s.door(430, DoorStyle::double_leaf, kWalnut, 24, 36);
  s.door(570, DoorStyle::glazed, kGreyDoor);
  s.door(700, DoorStyle::panels, kRedDoor);
  s.door(840, DoorStyle::metal, kGreyDoor, 24, 36);
  // The cinema: its marquee dark, posters of old films, the glass doors chained.
  {
    // One or two pixels inside the cinema's own walls at 450 and 560. The marquee, posters, doors
    // and chain are all placed from l or r.
    const int l = 452, r = 558;
    box(c, l, 70, r - l, 14, rgb(40, 30, 40), kOut);
    // Two rows of bulbs, each two pixels in from the marquee's edge: the box covers rows 70 to 83,
    // so they fall on 72 and 81.
    for (int x = l + 2; x < r - 2; x += 3) c.set(x, 72, rgb(120, 100, 80)), c.set(x, 81, rgb(120, 100, 80));  // dead bulbs
    s.label(l + (r - l - tiny_text_width("CINE ORFEO")) / 2, 75, "CINE ORFEO", rgb(170, 150, 120));
    // The two poster cases are 76 apart, at 458 and 534, each 18 wide. That leaves six pixels to
    // the marquee's end on both sides.
    for (int i = 0; i < 2; ++i) {
      box(c, l + 6 + i * 76, 90, 18, 24, rgb(60, 50, 60), rgb(150, 120, 80));
      c.fill_rect(l + 8 + i * 76, 92, 14, 20, i ? rgb(120, 50, 60) : rgb(50, 70, 110));
      c.fill_ellipse(l + 15 + i * 76, 99, 3, 3, rgb(220, 190, 160));
    }
    for (int x = l + 30; x < l + 76; x += 15) {
      box(c, x, 92, 14, 30, rgb(24, 24, 44), rgb(150, 120, 80));
      c.line(x + 7, 92, x + 7, 121, rgb(150, 120, 80));
    }
    // Drawn after the doors so that it crosses them, dropping two pixels along its length. The
    // small block hanging from it at l + 50 is its lock.
    c.line(l + 30, 106, l + 74, 108, rgb(180, 180, 190));  // the chain
    c.fill_rect(l + 50, 106, 3, 4, rgb(180, 180, 190));
  }
  // The hostel's sign, the one light on this side: cold blue.
  box(c, 620, 40, 10, 34, rgb(20, 30, 60), rgb(120, 180, 255));
  // The word is written downwards, one letter every five rows from 43 to 68, inside the sign's
  // box, which covers rows 40 to 73.
  for (int i = 0; i < 6; ++i) {
    // label is given text, not a single character, so each letter gets an array of its own with
    // the closing zero that ends a C string.
    const char letter[2] = {"HOSTAL"[i], 0};
    s.label(624 - 1, 43 + i * 5, letter, rgb(150, 210, 255));
  }
  // The two brackets holding the sign, from x 614 to 619, ending just where its box begins at 620.
  c.fill_rect(614, 44, 6, 1, rgb(30, 28, 40)), c.fill_rect(614, 70, 6, 1, rgb(30, 28, 40));
  s.shop({716, 804, "VÍDEO CLUB", rgb(40, 40, 80), rgb(250, 120, 200), rgb(70, 70, 90), Goods::tv, false, 0, {},
          {}, 2, 12},
         122);
  posters(c, 92, 92, 60, 13);
  s.bin(640, 125, 0);
  s.lamps({{240, Lamp::cobra}, {640, Lamp::cobra}, {900, Lamp::cobra}}, rgb(50, 54, 70), rgb(230, 230, 220));
  // Centred on the sign, whose box spans 620 to 629 and 40 to 73. It goes on the luces_2 picture
  // instead of the background, so the glow stays apart from the painted wall.
  pool(s.out.luces_2, 625, 57, 30, 26, rgb(120, 180, 255), 44, 121);  // the hostel's sign on its wall
}

// ---- calle_8: the bar street ------------------------------------------------------------------

void calle_8(Scene& s) {
  paint_sky(s.bg(), s.width, 100, {rgb(16, 8, 30), rgb(84, 40, 84), 808, 120, 22, 0.55, 1, 1});
  opening(s, 81);
  // The third house, 400 to 560, has a single floor and holds the bar, whose front is painted
  // later from 420 to 540, 20 pixels in from each wall.
  build(s, {bld(36, 200, 26, kBrickBrown, Wall::brick, Win::plain, Roof::tiles, 81, 3, 1, 30, 30),
            bld(200, 400, 20, kOchre, Wall::plaster, Win::plain, Roof::cornice, 82, 3, 2, 40),
            bld(400, 560, 30, rgb(70, 40, 56), Wall::brick, Win::plain, Roof::flat, 83, 1, 0, 50, 20),
            bld(560, 790, 16, kPlum, Wall::plaster, Win::tall, Roof::cornice, 84, 3, 1, 35, 25),
            bld(790, 924, 28, kBrickRed, Wall::brick, Win::plain, Roof::tiles, 85, 3)});
  Canvas& c = s.bg();
  paint_pavement(c, s.width, {Paving::cobbles, rgb(80, 70, 90), 8});
  s.door(120, DoorStyle::plank, kOak);
  s.door(240, DoorStyle::panels, kGreenDoor);
  s.door(380, DoorStyle::glazed, kWalnut);
  s.door(600, DoorStyle::panels, kBlueDoor);
  s.door(740, DoorStyle::glazed, kBrownDoor);
  s.door(860, DoorStyle::plank, kRedDoor);
  // The launderette never closes: white light and its machines.
  s.shop({262, 368, "LAVANDERÍA", rgb(60, 120, 160), rgb(240, 250, 255), rgb(120, 130, 140), Goods::none, true},
         122);
  // Five machines, from x 268 to 332, each 13 wide on a step of 16, so the last ends at 344,
  // inside the shop's 262 to 368. The shop is given Goods::none, and these are painted after it so
  // that its window does not cover them.
  for (int x = 268; x < 340; x += 16) {
    box(c, x, 100, 13, 14, rgb(220, 226, 230), rgb(120, 130, 140));
    c.fill_ellipse(x + 6.5, 107.5, 4, 4, rgb(90, 110, 140));
    c.fill_ellipse(x + 6.5, 107.5, 2, 2, rgb(150, 180, 210));
  }
  s.shop({614, 726, "ZAPATERÍA", rgb(90, 60, 50), rgb(230, 210, 180), rgb(90, 70, 60), Goods::shoes, false, 0, {},
          {}, 2, 13},
         122);
  paint_bar_front(s, 420, 540);
  s.bin(560, 125, 2), s.bin(572, 125, 0);
  s.lamps({{180}, {400}, {700}, {900}});
}

// ---- calle_9: the library and the bus stop ----------------------------------------------------

void calle_9(Scene& s) {
  paint_sky(s.bg(), s.width, 100, {rgb(10, 14, 36), rgb(58, 56, 104), 909, 944, 16, 0.45, 1, 1});
  opening(s, 91);
  // The library is the third house, 470 to 580: lit and shutters are both 0, so no window of it is
  // asked to shine at night or to be shuttered.
  build(s, {bld(36, 260, 22, kSage, Wall::plaster, Win::plain, Roof::cornice, 91, 3, 1, 35, 30),
            bld(260, 470, 28, kBlueGrey, Wall::stone, Win::tall, Roof::mansard, 92, 2, 1, 30, 20),
            bld(470, 580, 36, rgb(130, 124, 132), Wall::stone, Win::arched, Roof::flat, 93, 2, 0, 0, 0),
            bld(580, 660, 30, kCream, Wall::plaster, Win::plain, Roof::cornice, 94, 2, 0, 40, 10),
            bld(660, 924, 18, kTeal, Wall::stone, Win::plain, Roof::mansard, 95, 3, 2, 35, 25)});
  Canvas& c = s.bg();
  paint_pavement(c, s.width, {Paving::slabs, rgb(86, 86, 104), 9});
  s.door(120, DoorStyle::glazed, kGreenDoor);
  s.door(210, DoorStyle::panels, kOak);
  s.door(330, DoorStyle::arched, kWalnut);
  s.door(440, DoorStyle::glazed, kBlueDoor);
  s.door(700, DoorStyle::panels, kBrownDoor);
  s.door(780, DoorStyle::double_leaf, kGreyDoor, 24, 36);
  s.door(870, DoorStyle::glazed, kRedDoor);
  // The library: columns, steps, its bronze doors shut.
  {
    const int l = 472, r = 578;
    box(c, l + 6, 62, r - l - 12, 8, rgb(150, 144, 150), kOut);
    s.label(l + (r - l - tiny_text_width("BIBLIOTECA")) / 2, 64, "BIBLIOTECA", rgb(60, 50, 60));
    // Columns at 480, 498 and so on to 552. Each shaft is six wide, with its two left columns
    // lighter as if lit from that side, and its capital stands out one pixel either way. The
    // capitals fill rows 70 and 71, right under the name board, which ends at row 69.
    for (int x = l + 8; x < r - 8; x += 18) {
      c.fill_rect(x, 72, 6, 46, rgb(170, 164, 170));
      c.fill_rect(x, 72, 2, 46, rgb(196, 190, 196));
      c.fill_rect(x - 1, 70, 8, 2, rgb(190, 184, 190));
    }
    box(c, 514, 88, 22, 30, rgb(90, 70, 40), kOut);
    c.line(525, 88, 525, 117, rgb(60, 46, 30));
    // Each step is one row high and reaches two pixels further out on both sides than the one
    // above. The lowest, at row 120, starts at 470 and is 110 wide, exactly the width of the
    // house.
    for (int i = 0; i < 3; ++i) c.fill_rect(l + 2 - i * 2, 118 + i, r - l - 4 + i * 4, 1, rgb(160, 154, 160));
  }
  s.tree(280, 125, 54, 11);
  s.tree(640, 125, 50, 12);
  s.bench(380, 126, rgb(90, 70, 60));
  s.lamps({{160, Lamp::globe}, {390, Lamp::globe}, {650, Lamp::globe}, {900, Lamp::globe}}, rgb(36, 40, 58));
}

// ---- calle_10: the arcades of the old lane ----------------------------------------------------

void calle_10(Scene& s) {
  paint_sky(s.bg(), s.width, 100, {rgb(12, 10, 30), rgb(66, 50, 90), 1010, 140, 22, 1.0, 1, 0});
  opening(s, 101);
  build(s, {bld(36, 300, 34, kOchre, Wall::stone, Win::plain, Roof::tiles, 101, 2, 1, 30, 35),
            bld(300, 460, 26, kPeach, Wall::plaster, Win::plain, Roof::tiles, 102, 3, 1, 35),
            bld(460, 660, 30, kStone, Wall::stone, Win::arched, Roof::tiles, 103, 2, 3, 25),
            bld(660, 924, 22, kOchre, Wall::plaster, Win::small, Roof::tiles, 104, 3, 0, 40, 30)});
  Canvas& c = s.bg();
  paint_pavement(c, s.width, {Paving::cobbles, rgb(90, 80, 92), 10});
  // Arcades along the ground floor: deep arches, their pillars.
  for (int x = 380; x < 460; x += 26) {
    // Each arch is 24 wide on a step of 26, so the pillars are simply the two columns of house
    // wall left unpainted between one arch and the next.
    c.fill_rect(x, 90, 24, 32, rgb(30, 24, 40));
    // The same dark colour as the opening, so the two shapes merge. The upper half of the ellipse
    // rounds the top of the arch up to about row 82, and the lower half disappears into the
    // rectangle.
    c.fill_ellipse(x + 12, 90, 12, 8, rgb(30, 24, 40));
  }
  s.door(160, DoorStyle::arched, kOak);
  s.door(300, DoorStyle::plank, kWalnut);
  s.door(520, DoorStyle::arched, kBrownDoor);
  s.door(640, DoorStyle::plank, kGreenDoor);
  s.door(760, DoorStyle::arched, kRedDoor);
  s.door(880, DoorStyle::plank, kOak);
  s.shop({180, 284, "COLMADO", rgb(110, 80, 50), rgb(240, 220, 170), rgb(100, 70, 50), Goods::bottles, false, 1,
          rgb(120, 90, 50), rgb(220, 200, 160), 2, 14},
         122);
  s.shop({540, 624, "ANTIGÜEDADES", rgb(60, 50, 70), rgb(220, 200, 150), rgb(90, 70, 60), Goods::clocks, false, 0,
          {}, {}, 0, 15},
         122);
  graffiti(c, 676, 96, 30, 12, 101);
  s.planter(340, 125, 14, 5);
  s.lamps({{230, Lamp::bracket, 0, 60}, {470, Lamp::bracket, 0, 58}, {700, Lamp::bracket, 0, 60},
           {820, Lamp::bracket, 0, 56}},
          rgb(30, 26, 40));
}

// An office tower's curtain wall at night: floor slabs, mullions and dark glass that holds the
// sky, with here and there an office still lit (its ceiling strip, desks and screens against
// it) in runs along a floor, as a building's lights stay on, not as stray squares.
void office_tower(Canvas& c, int x0, int x1, int top, int bottom, int seed) {
  // A floor is ten rows: two of slab, then eight of glass. A bay is eleven columns: one of
  // mullion, then ten of glass. The tower's width should be a multiple of kBay, as 558 - 382 = 176
  // = 16 * 11 is, because columns left over on the right get no glass.
  constexpr int kFloor = 10, kBay = 11;
  const Rgba slab = rgb(26, 30, 46), slab_edge = rgb(64, 72, 98), mullion = rgb(20, 24, 38);
  // The roof: a parapet, its plant room and the red light on its corner.
  c.fill_rect(x0 - 2, top - 2, x1 - x0 + 4, 3, rgb(50, 56, 78));
  c.fill_rect(x0 - 2, top - 2, x1 - x0 + 4, 1, rgb(84, 92, 118));
  c.fill_rect(x1 - 3, top - 4, 2, 2, rgb(255, 60, 60));
  // Whole floors and bays only. For calle_11 that is 84 / 10 = 8 floors and 176 / 11 = 16 bays;
  // the rows that remain below the last floor are filled with slab at the end.
  const int floors = (bottom - top) / kFloor, bays = (x1 - x0) / kBay;
  for (int f = 0; f < floors; ++f) {
    const int fy = top + 1 + f * kFloor;
    // Which bays of this floor are lit: a run or two, longer low down where the cleaners are.
    auto lit = [&](int b) {
      // One floor, the fourth from the bottom, has a fixed run: with 16 bays, 16 * 3 / 5 gives 9,
      // so bays 0 to 8 are lit whatever the seed.
      if (f == floors - 4) return b < bays * 3 / 5;
      // Both numbers are worked out afresh for each bay, so pick has to return the same result for
      // the same arguments or the run would fall apart. The seed changes with the floor, and the
      // last argument, 11 or 12, keeps start and length from being the same draw. The range for
      // start needs at least two bays.
      const int start = pick(0, bays - 2, seed + f, 11), len = pick(0, 5, seed + f, 12);
      // A length under two leaves the whole floor dark, so a lone lit window can only appear where
      // a run is cut off. A run may pass the last bay: start 13 and length 4 would cover 13 to 16,
      // but with 16 bays only 13, 14 and 15 exist.
      return len >= 2 && b >= start && b < start + len;
    };
    for (int b = 0; b < bays; ++b) {
      const int bx = x0 + b * kBay;
      const bool on = lit(b);
      for (int y = fy + 2; y < fy + kFloor; ++y)
        for (int x = bx + 1; x < bx + kBay; ++x) {
          // How far down the pane this row is: 0 at its first row, fy + 2, and 1 at its last, fy +
          // 9, since kFloor - 3 is 7.
          const double t = double(y - fy - 2) / (kFloor - 3);
          Rgba p;
          if (on) {
            // The top row of a lit pane is the ceiling strip, in a single bright colour; below it
            // the room darkens steadily towards the floor.
            p = y == fy + 2 ? rgb(248, 250, 232) : mix(rgb(196, 212, 200), rgb(132, 150, 150), t);
          } else {
            // The sky in the glass: lighter in broad diagonal sweeps, darker low in each pane.
            const double sweep = 0.5 + 0.5 * std::sin((x * 0.6 + y) * 0.045 + seed);
            // The sweep depends on the pixel's place in the whole picture and not in its pane, so
            // the diagonal bands run on unbroken across mullions and floors. They go at most 0.8
            // of the way to the lighter blue, and each pane then sinks up to halfway towards the
            // dark at its foot.
            p = mix(mix(rgb(22, 30, 58), rgb(48, 66, 108), sweep * 0.8), rgb(16, 20, 40), t * 0.5);
            // The noise is taken from the bay and floor, not from the pixel, so a blind darkens
            // its whole pane evenly.
            if (noise(b, f, seed) < 0.25) p = shade(p, 0.8);  // a blind down
          }
          c.set(x, y, p);
        }
      if (on) {
        // Desks and screens against the light, now and then someone still at work.
        const int dy = fy + kFloor - 3;
        // dy is fy + 7, so the desk covers the seventh and eighth rows and leaves one row of light
        // beneath it. The screen stands on it, two rows high, with a single bright pixel.
        c.fill_rect(bx + 2, dy, 7, 2, rgb(70, 80, 86));
        c.fill_rect(bx + 3, dy - 2, 3, 2, rgb(50, 58, 70));
        c.set(bx + 4, dy - 2, rgb(140, 210, 240));
        // Uses seed + 1 so that the people do not depend on the same draw as the blinds. The
        // figure is three rows high and ends just above the desk.
        if (noise(b, f, seed + 1) < 0.2) c.fill_rect(bx + 7, dy - 3, 2, 3, rgb(40, 40, 52));
      }
      // Fills the first column of the bay, which the glass loop skips by starting at bx + 1.
      c.fill_rect(bx, fy + 2, 1, kFloor - 2, mullion);
    }
    // Closes the right side. With whole bays this column is the last one of glass, so it has to be
    // painted after the panes.
    c.fill_rect(x1 - 1, fy + 2, 1, kFloor - 2, mullion);
    // The slab over the floor, its edge catching the light of the offices under it.
    c.fill_rect(x0, fy, x1 - x0, 2, slab);
    // The slab's lower row brightens over each lit bay of this floor and keeps the slab colour
    // over dark ones. It goes on top of the plain slab, and the pale edge in the next line is
    // confined to the row above it.
    for (int b = 0; b < bays; ++b) c.fill_rect(x0 + b * kBay, fy + 1, kBay, 1, lit(b) ? rgb(110, 120, 128) : slab);
    c.fill_rect(x0, fy, x1 - x0, 1, slab_edge);
  }
  // The rows below the last whole floor. In calle_11 these are 83 to 85, three rows that join the
  // tower to its lobby at 86.
  c.fill_rect(x0, top + 1 + floors * kFloor, x1 - x0, bottom - top - 1 - floors * kFloor, slab);
}

// ---- calle_11: glass, scaffolding and the car park ---------------------------------------------

void calle_11(Scene& s) {
  paint_sky(s.bg(), s.width, 100, {rgb(10, 10, 30), rgb(54, 44, 92), 1111, -1, 0, 0, 2, 2});
  opening(s, 111);
  // The fourth house, 380 to 560, has top 0 and no floors: it is only the backing for the office
  // tower, which is drawn over it two pixels in from each side.
  build(s, {bld(36, 160, 26, kSlate, Wall::panels, Win::modern, Roof::parapet, 111, 3, 0, 30, 20),
            bld(160, 300, 20, kBrickRed, Wall::brick, Win::plain, Roof::flat, 112, 3, 0, 15, 50),
            bld(300, 380, 30, kDusk, Wall::panels, Win::plain, Roof::parapet, 113, 3, 0, 35, 30),
            bld(380, 560, 0, rgb(40, 56, 86), Wall::panels, Win::modern, Roof::flat, 114, 0),
            bld(560, 924, 24, kSlate, Wall::panels, Win::wide, Roof::parapet, 115, 3, 0, 40, 25)});
  Canvas& c = s.bg();
  // Has to follow build, which would otherwise paint the backing over it. It stops at 86, where
  // the lobby begins.
  office_tower(c, 382, 558, 2, 86, 114);
  paint_pavement(c, s.width, {Paving::asphalt, rgb(76, 76, 92), 11});
  s.door(140, DoorStyle::metal, kGreyDoor);
  s.door(330, DoorStyle::glazed, kBlueDoor);
  s.door(640, DoorStyle::metal, kGreyDoor, 24, 36);
  s.door(860, DoorStyle::glazed, kOak);
  // Its lobby, lit low for the night: the desk, a plant, the revolving door.
  c.fill_rect(382, 86, 176, 36, rgb(34, 40, 58));
  // The lobby is built up in layers: this back wall, the lamp's glow, the window bars, then the
  // desk, plant and door in front. The order of these lines is what gives it depth.
  c.vgradient(386, 92, 168, 30, rgb(62, 68, 82), rgb(40, 44, 58), 4);
  c.fill_rect(386, 92, 168, 1, rgb(150, 150, 140));  // the ceiling's light strip
  // Painted straight onto the background, unlike the hostel sign's glow in calle_7, so that the
  // bars and the desk drawn next can cover it.
  pool(c, 420, 108, 22, 10, rgb(240, 210, 150), 70);  // the desk lamp's light
  // The lobby's 168 pixels make eight panes of 21. The bound of 556 lets in one last bar, at 554,
  // to close the right side.
  for (int x = 386; x < 556; x += 21) c.fill_rect(x, 92, 1, 30, rgb(40, 46, 62));  // the glass panes
  box(c, 412, 110, 30, 11, rgb(70, 60, 58), kOut);  // the desk, and its lamp
  // The lamp's shade takes rows 106 and 107 and its stem 108 and 109, which brings it down to the
  // desk's top at 110.
  c.fill_rect(417, 106, 5, 2, rgb(240, 220, 160)), c.fill_rect(419, 108, 1, 2, rgb(40, 40, 50));
  c.fill_ellipse(528, 113, 5, 6, rgb(40, 80, 60)), c.fill_rect(525, 117, 6, 5, rgb(90, 64, 50));
  c.fill_ellipse(476, 106, 12, 15, rgb(56, 64, 84));
  c.fill_ellipse(476, 106, 10, 13, rgb(64, 72, 88));
  // The wings of the revolving door, crossing at its centre (476, 106). They come after the two
  // ellipses, the smaller of which leaves a rim two pixels wide around the glass.
  c.line(466, 106, 486, 106, rgb(120, 130, 150)), c.line(476, 94, 476, 121, rgb(120, 130, 150));
  c.fill_rect(382, 86, 176, 2, rgb(24, 28, 42));  // the canopy over it
  // The car park's ramp down, its barrier.
  {
    const int l = 690, r = 790;
    c.fill_rect(l, 92, r - l, 30, rgb(16, 14, 26));
    // A wedge of lighter floor on the dark opening, rising from the left foot at row 121 to row
    // 108 on the right, which makes the flat hole read as a slope.
    c.fill_polygon({{l + 0.0, 121.0}, {r + 0.0, 121.0}, {r + 0.0, 108.0}}, rgb(50, 46, 60));
    box(c, l + 20, 80, 60, 9, rgb(40, 70, 150), kOut);
    s.label(l + 20 + (60 - tiny_text_width("APARCAMIENTO")) / 2, 82, "APARCAMIENTO", rgb(240, 240, 250));
    c.fill_rect(l + 4, 108, 4, 14, rgb(200, 190, 60));
    // The arm starts right beside its post, which ends at 697. Dividing x by 4 gives stripes four
    // pixels long, red when the quotient is even: 698 and 699 are red, 700 to 703 white, 704 to
    // 707 red.
    for (int x = l + 8; x < l + 50; ++x) c.set(x, 110, (x / 4) % 2 ? rgb(230, 230, 230) : rgb(200, 40, 40));
  }
  // Scaffolding over the old brick house: poles, planks and a green net.
  for (int x = 164; x < 300; x += 22) c.fill_rect(x, 14, 2, 70, rgb(150, 150, 160));
  for (int y = 24; y < 84; y += 20) c.fill_rect(162, y, 140, 2, rgb(130, 100, 70));
  // The net is dithered: pixels where bayer4 is 0.6 or more are left alone, so brick, poles and
  // planks show through it. It must come after them. On the pixels it does paint, one diagonal in
  // three is the darker green.
  for (int y = 16; y < 64; ++y)
    for (int x = 186; x < 252; ++x)
      if (bayer4(x, y) < 0.6) c.set(x, y, (x + y) % 3 ? rgb(40, 90, 70) : rgb(30, 70, 56));
  // A drinks machine glowing by the wall, the fence of the works.
  box(c, 574, 98, 14, 24, rgb(180, 40, 50), kOut);
  c.fill_rect(576, 100, 10, 12, rgb(230, 236, 240));
  for (int y = 101; y < 111; y += 3) c.fill_rect(577, y, 8, 1, rgb(120, 130, 200));
  s.bin(600, 125, 1), s.bin(880, 125, 0);
  // The works' hoarding along the old house, pasted over with bills.
  for (int x = 172; x < 296; x += 8) box(c, x, 92, 8, 30, x % 16 ? rgb(150, 120, 80) : rgb(136, 108, 72), rgb(90, 70, 50));
  posters(c, 184, 98, 60, 111);
  box(c, 256, 100, 30, 9, rgb(220, 200, 60), kOut);
  s.label(256 + (30 - tiny_text_width("OBRAS")) / 2, 102, "OBRAS", rgb(40, 30, 20));
  s.lamps({{240, Lamp::cobra}, {540, Lamp::cobra}, {676, Lamp::cobra}}, rgb(60, 64, 80), rgb(236, 240, 236));
}

// ---- calle_12: the corner shop ----------------------------------------------------------------

void calle_12(Scene& s) {
  paint_sky(s.bg(), s.width, 100, {rgb(12, 12, 34), rgb(74, 52, 100), 1212, 620, 18, 0.55, 2, 1});
  opening(s, 121);
  // The third house, 400 to 560, holds the corner shop, which paint_corner_shop sets between 420
  // and 540 further down; the two have to move together.
  build(s, {bld(36, 170, 30, kPeach, Wall::plaster, Win::plain, Roof::tiles, 121, 3, 1, 35, 30),
            bld(170, 400, 22, kCream, Wall::plaster, Win::tall, Roof::cornice, 122, 3, 2, 35),
            bld(400, 560, 28, kRose, Wall::plaster, Win::plain, Roof::tiles, 123, 2, 1, 45, 20),
            bld(560, 720, 18, kSage, Wall::tiles, Win::plain, Roof::cornice, 124, 3, 1, 30, 30),
            bld(720, 924, 26, kPeach, Wall::brick, Win::arched, Roof::tiles, 125, 3, 3)});
  Canvas& c = s.bg();
  paint_pavement(c, s.width, {Paving::tiles, rgb(88, 80, 100), 12});
  s.door(100, DoorStyle::glazed, kOak);
  s.door(200, DoorStyle::panels, kBlueDoor);
  s.door(340, DoorStyle::glazed, kRedDoor);
  s.door(640, DoorStyle::panels, kWalnut);
  s.door(790, DoorStyle::arched, kGreenDoor);
  s.door(880, DoorStyle::glazed, kBrownDoor);
  s.shop({226, 318, "PELUQUERÍA", rgb(160, 120, 150), rgb(60, 30, 60), rgb(120, 100, 120), Goods::none, false, 2,
          rgb(160, 110, 150), {}, 0, 16},
         122);
  // The barber's pole, still.
  c.fill_rect(321, 92, 3, 14, rgb(230, 230, 230));
  for (int y = 92; y < 106; y += 3) c.set(321 + y % 3, y, rgb(200, 40, 50)), c.set(322 + y % 2, y + 1, rgb(40, 60, 160));
  paint_corner_shop(s, 420, 540);
  s.tree(380, 125, 52, 21);
  s.tree(712, 125, 56, 22);
  s.scooter(592, 125, rgb(200, 180, 70));
  s.lamps({{150, Lamp::double_arm}, {396, Lamp::double_arm}, {572, Lamp::double_arm}, {840, Lamp::double_arm}},
          rgb(36, 32, 50));
}

// ---- calle_13: low houses and the bus stop ----------------------------------------------------

void calle_13(Scene& s) {
  paint_sky(s.bg(), s.width, 100, {rgb(8, 10, 32), rgb(62, 54, 108), 1313, 410, 26, 0.8, 1, 1});
  opening(s, 131);
  Canvas& c = s.bg();
  // Gardens behind the houses: the dark crowns of their trees over the roofs.
  for (int x = 40; x < 920; x += 9) {
    // One draw decides both whether a tree stands here and how large it is, so the bigger crowns
    // also stand higher. With n at 0.5 the radius is 10 and the centre at row 51. The houses come
    // later and hide all but what rises over their roofs.
    const double n = noise(x, 1, 1313);
    // Leaves gaps in the row of crowns; it also means the smallest radius drawn is 6 + 0.45 * 8 =
    // 9.6.
    if (n < 0.45) continue;
    const double r = 6 + n * 8;
    c.fill_ellipse(x, 56 - n * 10, r, r * 0.8, mix(rgb(18, 26, 40), rgb(28, 40, 52), noise(x, 2, 1313)));
  }
  // Two-storey houses, each with its own roof, colour and chimney.
  const Rgba walls[] = {kCream, kPeach, kSage, kOchre, kRose, kCream, kTeal, kPeach};
  // Nine edges for eight houses: house i runs from xs[i] to xs[i + 1]. A new house needs one more
  // entry here, one more in walls and a higher bound in the loop.
  const int xs[] = {36, 170, 290, 380, 470, 570, 700, 820, 924};
  for (int i = 0; i < 8; ++i) {
    // Heights repeat every three houses: 52, 56, 60, then 52 again.
    const int top = 52 + (i % 3) * 4;
    Building b = bld(xs[i], xs[i + 1], top, walls[i], i % 3 == 1 ? Wall::brick : Wall::plaster, Win::plain,
                     Roof::tiles, 131 + i, 1, i % 2, 40, 30);
    // These replace what bld and Building chose, so they have to stand between bld and
    // paint_building. first_y follows top, which differs from house to house.
    b.first_y = top + 6;
    b.win_h = 12;
    paint_building(c, b);
    // Keeps the six-pixel chimney at least 14 from either side of its house: the noise is spread
    // over the width less 34, which is 14 at each end plus the chimney. For the house from 290 to
    // 380 it starts between 304 and 360.
    const int cx = xs[i] + 14 + int(noise(i, 3, 1313) * (xs[i + 1] - xs[i] - 34));
    box(c, cx, top - 16, 6, 10, shade(walls[i], 0.8), kOut);
    c.fill_rect(cx - 1, top - 17, 8, 2, rgb(60, 52, 60));
    if (i % 3 == 0) {  // a thread of smoke: someone is up
      // The puffs start two rows above the chimney's cap and climb two rows at a time, swaying by
      // at most two pixels. The dither drops some of them and the rest are blended at partial
      // opacity, so the thread looks thin and broken.
      for (int k = 0; k < 10; ++k)
        if (bayer4(cx + k, top - 20 - k) < 0.5) c.blend(cx + 3 + int(std::sin(k * 0.8) * 2), top - 19 - k * 2, rgb(150, 140, 170, 90));
    }
    // Independent of the smoke: house 3 passes both tests and has an aerial rising from a smoking
    // chimney.
    if (i % 2) {  // an aerial
      c.line(cx + 3, top - 17, cx + 3, top - 28, rgb(30, 28, 48));
      c.line(cx - 1, top - 25, cx + 7, top - 25, rgb(30, 28, 48));
      c.line(cx, top - 22, cx + 6, top - 22, rgb(30, 28, 48));
    }
  }
  // A cat on the sill of the green house.
  c.fill_ellipse(316, 106, 3, 2, rgb(30, 26, 34));
  c.fill_rect(313, 103, 2, 2, rgb(30, 26, 34)), c.set(313, 102, rgb(30, 26, 34)), c.set(315, 102, rgb(30, 26, 34));
  c.set(319, 104, rgb(30, 26, 34)), c.set(320, 103, rgb(30, 26, 34));
  paint_pavement(c, s.width, {Paving::slabs, rgb(84, 82, 100), 13});
  s.door(120, DoorStyle::panels, kGreenDoor);
  s.door(230, DoorStyle::glazed, kOak);
  s.door(330, DoorStyle::panels, kBlueDoor);
  s.door(420, DoorStyle::plank, kWalnut);
  s.door(520, DoorStyle::glazed, kRedDoor);
  s.door(680, DoorStyle::panels, kBrownDoor);
  s.door(760, DoorStyle::glazed, kGreenDoor);
  s.door(860, DoorStyle::panels, kOak);
  // Flower boxes under the ground-floor windows, a garage door.
  for (int x : {150, 266, 360, 460, 720, 796, 900}) {
    // The house built here is never painted. It only hands window_state the defaults of bld and a
    // seed of 130 + x, so that each of these windows gets a state of its own although it belongs
    // to no row of a house.
    window(c, x - 6, 92, 12, 12, Win::plain, window_state(bld(0, 0, 0, kCream, Wall::plaster, Win::plain, Roof::flat, 130 + x), x, 92),
           rgb(170, 160, 160), x);
    // The window fills rows 92 to 103 and this box 105 to 107, which leaves row 104 between them
    // for the flowers.
    c.fill_rect(x - 7, 105, 14, 3, rgb(120, 70, 56));
    // Pink and green alternate because k moves by two and the test is on its remainder by four.
    // This needs an even x, as all of those listed are; with an odd one k would never divide by
    // four and the flowers would all be pink.
    for (int k = x - 6; k < x + 7; k += 2) c.set(k, 104, k % 4 ? rgb(220, 90, 120) : rgb(70, 120, 70));
  }
  metal_shutter(c, 552, 96, 24, 122, rgb(130, 120, 110), 0, 13);
  s.bin(640, 125, 0);
  s.lamps({{170, Lamp::globe}, {470, Lamp::globe}, {820, Lamp::globe}}, rgb(40, 40, 56));
}

// ---- calle_14: under the railway ---------------------------------------------------------------

void calle_14(Scene& s) {
  paint_sky(s.bg(), s.width, 100, {rgb(14, 12, 34), rgb(70, 48, 92), 1414, -1, 0, 0, 2, 1});
  opening(s, 141);
  // The houses leave 580 to 760 empty on purpose: the viaduct fills that gap in the next block.
  build(s, {bld(36, 200, 24, kBrickBrown, Wall::brick, Win::plain, Roof::cornice, 141, 3, 1, 30, 35),
            bld(200, 360, 30, kSlate, Wall::plaster, Win::plain, Roof::parapet, 142, 3, 0, 40, 30),
            bld(360, 580, 18, kMauve, Wall::plaster, Win::tall, Roof::cornice, 143, 3, 2, 35, 20),
            bld(760, 924, 28, kBrickRed, Wall::brick, Win::plain, Roof::tiles, 144, 3, 1)});
  Canvas& c = s.bg();
  // The viaduct: brick arches carrying the line, a train passing along the top.
  {
    // The viaduct's two ends have to match the neighbouring houses at 580 and 760. deck is the top
    // of its brickwork, and the railing and the train are measured up from it.
    const int l = 580, r = 760, deck = 52;
    Building v = bld(l, r, deck, rgb(96, 56, 52), Wall::brick, Win::plain, Roof::flat, 145, 0);
    v.ground_band = false;
    paint_building(c, v);
    // Two arches fit, at 588 and 674. The step of 86 leaves a pier of ten pixels between them, and
    // the test on x + 76 refuses an arch that would reach the viaduct's right end.
    for (int x = l + 8; x + 76 < r; x += 86) {
      c.fill_rect(x, 76, 76, 46, rgb(22, 18, 34));
      // Rounds the opening up to about row 58, still below the deck at 52. It has the opening's
      // colour, so its lower half does not show.
      c.fill_ellipse(x + 38, 76, 38, 18, rgb(22, 18, 34));
    }
    c.fill_rect(l - 2, deck - 4, r - l + 4, 4, rgb(70, 66, 80));  // the deck and its railing
    for (int x = l; x < r; x += 4) c.fill_rect(x, deck - 9, 1, 5, rgb(50, 48, 62));
    c.fill_rect(l, deck - 9, r - l, 1, rgb(50, 48, 62));
    // Three carriages, at 584, 642 and 700, 54 long with gaps of four. Their boxes cover rows 28
    // to 42 and the railing's top bar is row 43, so the train can be drawn after the railing
    // without hiding it.
    for (int x = l + 4; x < r - 4; x += 58) {
      box(c, x, deck - 24, 54, 15, rgb(150, 40, 40), kOut);
      for (int wx = x + 4; wx < x + 50; wx += 8) c.fill_rect(wx, deck - 21, 6, 5, rgb(250, 230, 170));
    }
  }
  paint_pavement(c, s.width, {Paving::bricks, rgb(84, 70, 80), 14});
  s.door(110, DoorStyle::panels, kOak);
  s.door(190, DoorStyle::glazed, kRedDoor);
  s.door(300, DoorStyle::metal, kGreyDoor, 24, 36);
  s.door(420, DoorStyle::panels, kGreenDoor);
  s.door(510, DoorStyle::glazed, kWalnut);
  s.door(790, DoorStyle::panels, kBlueDoor);
  s.door(860, DoorStyle::glazed, kBrownDoor);
  // Workshops in the arches.
  metal_shutter(c, 594, 92, 66, 122, rgb(120, 100, 80), 3, 141);
  // The sign hangs inside the first arch, which begins at 588, and ends at row 87, clear of the
  // shutter under it, which starts at 92.
  box(c, 604, 80, 46, 8, rgb(200, 180, 60), kOut);
  s.label(604 + (46 - tiny_text_width("TALLER")) / 2, 81, "TALLER", rgb(40, 30, 20));
  metal_shutter(c, 680, 92, 66, 122, rgb(90, 100, 110), 2, 142);
  // A billboard on the blind wall.
  box(c, 220, 34, 60, 30, rgb(40, 40, 50), kOut);
  c.fill_rect(222, 36, 56, 26, rgb(120, 160, 200));
  c.fill_ellipse(240, 50, 10, 8, rgb(240, 200, 170));
  c.fill_rect(254, 44, 20, 3, rgb(240, 240, 250)), c.fill_rect(254, 50, 16, 2, rgb(240, 240, 250));
  s.bin(460, 125, 0), s.bin(470, 125, 2);
  s.lamps({{250}, {460}, {680}, {900}}, rgb(34, 30, 50));
}

// ---- calle_15: the end of the city -------------------------------------------------------------

void calle_15(Scene& s) {
  paint_sky(s.bg(), s.width, 122, {rgb(14, 12, 30), rgb(84, 64, 100), 1515, 846, 26, 1.0, 5, 1});
  // No side street on the right: the wall painted below takes the picture's last 80 pixels.
  opening(s, 151, true, false);
  // The houses stop at 740, where the vacant lot begins; the lot, the hoarding and the wall are
  // painted by hand after them.
  build(s, {bld(36, 300, 26, kDusk, Wall::plaster, Win::plain, Roof::flat, 151, 3, 0, 15, 55),
            bld(300, 420, 36, kBrickBrown, Wall::brick, Win::small, Roof::parapet, 152, 3, 0, 10, 30),
            bld(420, 560, 22, kSlate, Wall::plaster, Win::plain, Roof::cornice, 153, 3, 1, 20, 45),
            bld(560, 740, 30, kPlum, Wall::plaster, Win::plain, Roof::flat, 154, 3, 0, 15, 60)});
  Canvas& c = s.bg();
  // A vacant lot behind a fence, weeds and a torn hoarding; then the wall where the city ends.
  {
    const int l = 740, r = 880;
    c.vgradient(l, 100, r - l, 22, rgb(34, 30, 44), rgb(44, 40, 50), 3);  // bare ground
    // Weeds thicken towards the ground: the threshold is 0.2 at row 90 and about 0.72 at row 121.
    // The rows above 100 stand clear of the bare earth. A second noise, with another seed, chooses
    // between the two greens.
    for (int y = 90; y < 122; ++y)
      for (int x = l; x < r; ++x)
        if (noise(x, y, 155) < 0.2 + (y - 90) / 60.0) c.set(x, y, noise(x, y, 156) < 0.5 ? rgb(40, 54, 44) : rgb(30, 40, 36));
    for (int x = l; x < r; x += 3) c.line(x, 96, x + 3, 99, rgb(90, 90, 100)), c.line(x + 3, 96, x, 99, rgb(90, 90, 100));
    for (int x = l; x < r; x += 24) c.fill_rect(x, 90, 2, 32, rgb(70, 70, 84));
    // Dots three apart in both directions, each row moved on by one pixel in turn: rows 96, 99 and
    // 102 shift by 2, 0 and 1. The dots thus line up on slants like wire mesh.
    for (int y = 96; y < 122; y += 3)
      for (int x = l; x < r; x += 3) c.set(x + (y / 3) % 3, y, rgb(80, 80, 94));  // the wire mesh
    box(c, 764, 58, 60, 30, rgb(150, 140, 120), kOut);
    // The torn corner: a triangle of dark colour laid over the board's upper right, so it has to
    // follow the board.
    c.fill_polygon({{800.0, 58.0}, {824.0, 58.0}, {824.0, 80.0}}, rgb(40, 36, 60));
    c.fill_rect(770, 64, 26, 4, rgb(90, 60, 60));
    // Painted after the fence so that it trims it: the fence's last cross starts at 878 and runs
    // to 881, past the edge of the lot at 880.
    c.fill_rect(880, 30, 80, 92, rgb(70, 66, 78));  // the wall
    // Brick courses six rows high with bricks twelve wide. Courses where y / 6 is odd start six
    // pixels further in, so row 30 is shifted, row 36 is not, and the joints never line up from
    // one course to the next.
    for (int y = 30; y < 122; y += 6)
      for (int x = 880 + (y / 6 % 2) * 6; x < 960; x += 12) c.rect(x, y, 12, 6, rgb(56, 52, 66));
    for (int x = 880; x < 960; x += 4) c.line(x, 26, x + 2, 29, rgb(120, 120, 130));  // its wire
    c.line(880, 28, 960, 28, rgb(120, 120, 130));
    graffiti(c, 900, 70, 40, 14, 157);
  }
  paint_pavement(c, s.width, {Paving::asphalt, rgb(72, 70, 86), 15});
  s.door(120, DoorStyle::plank, kWalnut);
  s.door(220, DoorStyle::panels, kGreyDoor);
  s.door(350, DoorStyle::metal, kGreyDoor, 24, 36);
  s.door(470, DoorStyle::glazed, kBlueDoor);
  s.door(580, DoorStyle::plank, kBrownDoor);
  s.door(700, DoorStyle::panels, kRedDoor);
  box(c, 150, 60, 22, 16, rgb(80, 60, 40), kOut);  // boarded windows
  box(c, 630, 40, 22, 16, rgb(80, 60, 40), kOut);
  for (int y = 62; y < 76; y += 4) c.line(151, y, 170, y + 2, rgb(120, 90, 60));
  for (int y = 42; y < 56; y += 4) c.line(631, y, 650, y + 2, rgb(120, 90, 60));
  metal_shutter(c, 380, 92, 60, 122, rgb(90, 90, 100), 2, 158);
  s.bin(760, 125, 2), s.bin(300, 125, 2);
  s.lamps({{160}, {400, Lamp::broken}, {640}, {820}}, rgb(30, 28, 44), rgb(250, 200, 120));
  // Mist lying over the waste ground and along the wall, thickest where the city stops.
  for (int y = 96; y < 150; ++y)
    for (int x = 600; x < s.width; ++x) {
      // t grows from 0 at x 600 to nearly 1 at the right edge, and d is 1 at row 120 and falls to
      // 0 thirty rows above or below. Together they make the mist densest low down by the wall.
      const double t = (x - 600) / 360.0, d = 1 - std::abs(y - 120) / 30.0;
      // At most about half of the pixels are taken: at x 780 and row 120 the threshold is 0.5 * 1
      // * 0.5 = 0.25. The noise is read in blocks of six by three, which tears holes in the mist
      // instead of speckling it. It is blended into luces_2, so the painted street underneath is
      // left as it is.
      if (d > 0 && bayer4(x, y) < t * d * 0.5 && noise(x / 6, y / 3, 1516) < 0.7) s.out.luces_2.blend(x, y, rgb(150, 140, 170, 60));
    }
}

// Ties a room's name to the function that paints it. The name is only a view, so it has to point
// at text that outlives the table, as the literals below do.
struct Plan {
  std::string_view room;
  std::function<void(Scene&)> paint;
};
// A street's function does nothing until it has a row here, and the name has to match Scene's room
// letter for letter.
const Plan kPlans[] = {
    {"calle_1", calle_1},   {"calle_2", calle_2},   {"calle_3", calle_3},   {"calle_4", calle_4},
    {"calle_5", calle_5},   {"calle_6", calle_6},   {"calle_7", calle_7},   {"calle_8", calle_8},
    {"calle_9", calle_9},   {"calle_10", calle_10}, {"calle_11", calle_11}, {"calle_12", calle_12},
    {"calle_13", calle_13}, {"calle_14", calle_14}, {"calle_15", calle_15},
};

}  // namespace

// Looks the scene's room up in the table, runs the painter of the first row that matches and
// returns true. For a room not listed it returns false without having touched the scene, so the
// caller can tell that nothing was painted. The scene needs its room and width set beforehand,
// since the painters measure the sky, the paving and the right-hand side street by that width.
bool paint_ordinary_street(Scene& s) {
  for (const Plan& p : kPlans)
    if (p.room == s.room) {
      p.paint(s);
      return true;
    }
  return false;
}

}  // namespace lira::assets
