// Pictures of the seventeen streets beyond the home street: their backgrounds, the three lamp
// layers of every décor set (spr_calle_K_luces, _luces_2, _farolas) and the own layers of the
// police and hospital streets.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/common/manifest.h"
#include "assets/paint/sprite.h"
#include "world/streets/art/kit.h"

namespace lira::assets {

// One street as painted, with what its painting put where.
struct PaintedStreet {
  std::string room;
  Canvas background;
  Canvas luces, luces_2, farolas;  // luces_2 is empty in the hospital street (baked in)
  std::vector<int> house_doors;    // centre x of every house door on its façades
  std::vector<int> place_doors;    // centre x of the doors the other places stand hotspots in
  // Spans of x taken on the pavement by what stands on it (trees, bins, benches...).
  std::vector<std::pair<int, int>> furniture;
  std::vector<street_kit::LampPost> lamps;
  // Where words are painted on the fronts (shop signs, name plates), as x0, y0, x1, y1, and,
  // for those in the small capitals, their colour and how many pixels their letters take.
  struct Lettering {
    int x0, y0, x1, y1;
    std::string text;
    Rgba col{};
    int pixels = 0;
  };
  std::vector<Lettering> lettering;
};

// The seventeen rooms painted here, in chain order.
std::vector<std::string_view> painted_street_rooms();
PaintedStreet paint_street(std::string_view room);

// Sprite names of the layers a street's pictures are written under.
std::vector<std::string> street_sprite_names();
std::vector<Sprite> paint_street_pictures();
void paint_streets(const std::filesystem::path& out_dir, Manifest& manifest);

// Scene: the canvas set of one street while it is being painted, and the pieces that record
// what they put where. Used by the street plans and the special fronts.
namespace street_kit {
struct Scene {
  explicit Scene(std::string_view room, int width);
  std::string room;
  int width;
  PaintedStreet out;
  Canvas& bg() { return out.background; }
  // A house door; recorded among the street's house doors.
  void door(int x, DoorStyle style, Rgba wood, int w = 22, int h = 36);
  void lamps(std::vector<LampPost> posts, Rgba iron = rgb(34, 36, 54), Rgba light = rgb(255, 196, 92));
  // What stands on the pavement, painted and recorded.
  void tree(int cx, int foot, int height, int seed);
  void bin(int x, int foot, int kind);
  void bench(int x, int foot, Rgba wood);
  void kiosk(int cx, int foot, int seed);
  void post_box(int x, int foot);
  void planter(int x, int foot, int w, int seed);
  void scooter(int x, int foot, Rgba body);
  void bollards(int x0, int x1, int foot, int step);
  // Words on the fronts, painted and recorded: a shop's front with its sign, a closed café, a
  // name in the small capitals with its top-left at (x, y), or a span painted some other way.
  void shop(const Shop& shop, int bottom);
  void cafe(int x0, int x1, int bottom, std::string_view name, Rgba awning, int seed);
  void label(int x, int y, std::string_view text, Rgba col);
  void lettering(int x0, int y0, int x1, int y1, std::string_view text, Rgba col = {}, int pixels = 0);
  int next_number = 1;
};
}  // namespace street_kit

// The four fronts the other places stand their doors in (fronts.cpp).
void paint_police_station(street_kit::Scene& s);
void paint_hospital_front(street_kit::Scene& s);
void paint_bar_front(street_kit::Scene& s, int x0, int x1);
void paint_corner_shop(street_kit::Scene& s, int x0, int x1);

}  // namespace lira::assets
