/*
 * Paints each street into a background and separate lamp layers, then names the layers as sprites
 * and writes them with their manifest sets. Scene is the drawing surface: its methods paint into
 * the background and at the same time record in the PaintedStreet where doors, lettering and
 * pavement objects ended up. paint_street picks the painter for a room and hands back the finished
 * record. The layer names are built in street_layer_names and again in paint_street_pictures, so a
 * change to the layers of a street has to be made in both.
 */
#include "world/streets/art/streets_art.h"

#include <stdexcept>

#include "frame/target_street.h"
#include "world/streets/art/paseantes_art.h"
#include "world/streets/street_layout.h"

namespace lira::assets {

using namespace street_kit;
namespace S = lira::streets;

// Returns false when it has no plan for the room, which paint_street turns into an exception.
bool paint_ordinary_street(Scene& s);  // plans.cpp

namespace street_kit {

// The four canvases share one size, so an x or y means the same place in each and a layer can be
// laid over the background at 0, 0.
Scene::Scene(std::string_view r, int w) : room(r), width(w) {
  out.room = room;
  out.background = Canvas(w, S::kHeight);
  out.luces = Canvas(w, S::kHeight);
  out.luces_2 = Canvas(w, S::kHeight);
  out.farolas = Canvas(w, S::kHeight);
}

void Scene::door(int x, DoorStyle style, Rgba wood, int w, int h) {
  house_door(bg(), x, 121, w, h, style, wood, int(x) * 13 + int(room.size()));
  // Odd numbers on this side of the street, counted from its start.
  if (noise(x, 7, int(room.size())) < 0.7) number_plate(bg(), x, 121 - h - 14, next_number, rgb(214, 210, 196));
  // The number moves on even when no plate was drawn: if the second of three doors goes without,
  // the others read 1 and 5. Doors therefore have to be added in numbering order.
  next_number += 2;
  out.house_doors.push_back(x);
}

void Scene::lamps(std::vector<LampPost> posts, Rgba iron, Rgba light) {
  paint_lamps(out.farolas, posts, iron);
  paint_halo_layer(out.luces, posts, light);
  paint_pool_layer(out.luces_2, posts, light);
  // Appended rather than assigned, so a street may set its lamps in several calls.
  out.lamps.insert(out.lamps.end(), posts.begin(), posts.end());
}

void Scene::lettering(int x0, int y0, int x1, int y1, std::string_view text, Rgba col, int pixels) {
  out.lettering.push_back({x0, y0, x1, y1, std::string(text), col, pixels});
}
void Scene::label(int x, int y, std::string_view text, Rgba col) {
  tiny_text(bg(), x, y, text, col);
  // The letters alone, counted on a clear canvas: what must still show on the front.
  Canvas alone(tiny_text_width(text) + 1, 7);
  // Drawn one row down so that accents land in row 0 instead of being cut off and missed by the
  // count.
  tiny_text(alone, 0, 1, text, col);
  int pixels = 0;
  for (int yy = 0; yy < alone.height(); ++yy)
    for (int xx = 0; xx < alone.width(); ++xx) pixels += alone.at(xx, yy).a > 0;
  lettering(x, y - 1, x + tiny_text_width(text), y + 5, text, col, pixels);  // the accents stand a row above
}
void Scene::shop(const Shop& shop, int bottom) {
  shop_front(bg(), shop, bottom);
  // Centres the name: a front from 100 to 160 with a name 30 wide starts it at 115. This must
  // match where shop_front puts its own sign, or the letters would show twice.
  const int x = shop.x0 + (shop.x1 - shop.x0 - tiny_text_width(shop.name)) / 2;
  label(x, bottom - 36, shop.name, shop.letters);  // over its own letters: the same pixels
}
void Scene::cafe(int x0, int x1, int bottom, std::string_view name, Rgba awning, int seed) {
  closed_cafe(bg(), x0, x1, bottom, name, awning, seed);
  label(x0 + (x1 - x0 - tiny_text_width(name)) / 2, bottom - 36, name, kCafeLetters);
}

void Scene::tree(int cx, int foot, int height, int seed) {
  // The qualifier is needed: a plain tree would find this method, not the free function.
  street_kit::tree(bg(), cx, foot, height, seed);
  // The span is fixed whatever the height: a tree at 200 takes 186 to 214.
  out.furniture.emplace_back(cx - 14, cx + 14);
}
void Scene::bin(int x, int foot, int kind) {
  street_kit::bin(bg(), x, foot, kind);
  out.furniture.emplace_back(x - 1, x + 18);
}
void Scene::bench(int x, int foot, Rgba wood) {
  street_kit::bench(bg(), x, foot, wood);
  out.furniture.emplace_back(x - 1, x + 23);
}
void Scene::kiosk(int cx, int foot, int seed) {
  street_kit::kiosk(bg(), cx, foot, seed);
  out.furniture.emplace_back(cx - 20, cx + 20);
}
void Scene::post_box(int x, int foot) {
  street_kit::post_box(bg(), x, foot);
  out.furniture.emplace_back(x - 1, x + 11);
}
void Scene::planter(int x, int foot, int w, int seed) {
  street_kit::planter(bg(), x, foot, w, seed);
  out.furniture.emplace_back(x - 1, x + w + 1);
}
void Scene::scooter(int x, int foot, Rgba body) {
  street_kit::scooter(bg(), x, foot, body);
  out.furniture.emplace_back(x - 1, x + 22);
}
void Scene::bollards(int x0, int x1, int foot, int step) {
  street_kit::bollard_row(bg(), x0, x1, foot, step);
  // One span covers the whole row, so the gaps between bollards count as taken too.
  out.furniture.emplace_back(x0, x1 + 3);
}

}  // namespace street_kit

std::vector<std::string_view> painted_street_rooms() {
  std::vector<std::string_view> rooms;
  for (const S::StreetPlan& p : S::kStreets)
    if (p.room != "calle_lira") rooms.push_back(p.room);
  return rooms;
}

PaintedStreet paint_street(std::string_view room) {
  const S::StreetPlan* plan = S::street_plan(room);
  if (!plan || room == "calle_lira") throw std::invalid_argument("not a street painted here: " + std::string(room));
  Scene s(room, plan->width);
  if (room == "calle_comisaria") {
    paint_police_station(s);
  } else if (room == "calle_hospital") {
    paint_hospital_front(s);
    // The hospital street has no second light layer: what lies behind her is in the picture.
    s.bg().blit(s.out.luces_2, 0, 0);
    s.out.luces_2 = Canvas();
  } else if (!paint_ordinary_street(s)) {
    throw std::invalid_argument("no plan for " + std::string(room));
  }
  // A member is not moved implicitly on return; without std::move the canvases would be copied.
  return std::move(s.out);
}

namespace {

Sprite picture(const std::string& name, Canvas c) {
  Sprite s;
  s.name = name;
  s.frames.push_back(std::move(c));
  return s;
}

// The names of a street's layers: its own for the police and hospital streets, its décor set's
// for an ordinary street.
std::string layer_prefix(std::string_view room) {
  // Decor set 3 gives spr_calle_3; a room without a row keeps its own name, as in
  // spr_calle_hospital.
  if (const TargetStreetRow* row = street_row(room)) return "spr_calle_" + std::to_string(row->decor_set);
  return "spr_" + std::string(room);
}

// A street's background and light layers.
std::vector<std::string> street_layer_names(std::string_view room) {
  const std::string p = layer_prefix(room);
  std::vector<std::string> names{std::string(room), p + "_luces"};
  if (room != "calle_hospital") names.push_back(p + "_luces_2");
  names.push_back(p + "_farolas");
  return names;
}

}  // namespace

std::vector<std::string> street_sprite_names() {
  std::vector<std::string> names;
  for (std::string_view room : painted_street_rooms())
    for (auto& n : street_layer_names(room)) names.push_back(std::move(n));
  return names;
}

std::vector<Sprite> paint_street_pictures() {
  std::vector<Sprite> out;
  for (std::string_view room : painted_street_rooms()) {
    PaintedStreet p = paint_street(room);
    const std::string prefix = layer_prefix(room);
    // Each canvas is moved out once, so p must not be read for its pictures afterwards.
    out.push_back(picture(std::string(room), std::move(p.background)));
    out.push_back(picture(prefix + "_luces", std::move(p.luces)));
    if (room != "calle_hospital") out.push_back(picture(prefix + "_luces_2", std::move(p.luces_2)));
    out.push_back(picture(prefix + "_farolas", std::move(p.farolas)));
  }
  return out;
}

void paint_streets(const std::filesystem::path& out_dir, Manifest& manifest) {
  for (const Sprite& s : paint_street_pictures()) write_sprite(out_dir, s, manifest);
  // A street's background and light layers are its own set.
  for (std::string_view room : painted_street_rooms()) manifest.add_set(std::string(room), street_layer_names(room));
  // The people of the streets come with them.
  write_passersby(out_dir, manifest);
}

}  // namespace lira::assets
