// The street sign of the ordinary streets and the décor layers of every street.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "conversation/dialogo.h"
#include "conversation/opciones.h"
#include "conversation/remarks.h"
#include "frame/game.h"
#include "frame/sound.h"
#include "frame/target_street.h"
#include "frame/text.h"
#include "inventory/inventario.h"
#include "player/player.h"
#include "world/streets/streets.h"

namespace lira {

namespace {

constexpr rt::Color kNeonDeep{200, 63, 77};
constexpr rt::Color kNeon{255, 77, 96};
constexpr rt::Color kNeonGlow{255, 161, 177};
// In front of the room and its boxes; under the verb button, the cursor and the fades.
constexpr double kSignDepth = -1100;
constexpr double kSignY = 20;

// Shows one still layer. Larger depths lie further back, so 160 puts a layer behind the
// characters; without `behind` the kind keeps the depth it had.
void decor(rt::Entity& e, const std::string& sprite, bool behind = false) {
  set_pose(e, sprite, 0);
  e.image_speed = 0;
  if (behind) e.depth = 160;  // behind every character and thing
}

}  // namespace

// Gives 0 for a room that has no row in the table of streets.
int decor_set_of(const std::string& room) {
  const TargetStreetRow* row = street_row(room);
  return row ? row->decor_set : 0;
}

// Sets no picture: the street's sign gives it one, according to the decor set.
void obj_calle_1_luces_2::on_create() {
  image_speed = 0;
  depth = 160;
}

// These five layers name their pictures outright, unlike the obj_calle_1 ones, which wait for the
// sign.
void obj_calle_comisaria_luces::on_create() { decor(*this, "spr_calle_comisaria_luces"); }
void obj_calle_comisaria_luces_2::on_create() { decor(*this, "spr_calle_comisaria_luces_2", true); }
void obj_calle_comisaria_farolas::on_create() { decor(*this, "spr_calle_comisaria_farolas"); }
void obj_calle_hospital_luces::on_create() { decor(*this, "spr_calle_hospital_luces"); }
void obj_calle_hospital_farolas::on_create() { decor(*this, "spr_calle_hospital_farolas"); }

// --- the sign ---------------------------------------------------------------------------------

void obj_calle_1_senales::on_create() {
  rt::World& w = world();
  image_alpha = 0;
  // The sign's life runs through `mostrar`: 0 waiting, 1 fading in, 2 fully shown, 3 fading out, 4
  // finished. Timer 0 leads from 0 to 1 and timer 1 from 2 to 3; on_step makes the other changes.
  mostrar = 0;
  altura = kSignY;
  depth = kSignDepth;
  arm(*this, 0, 180);
  // Walking on from one street to the next leaves the music playing instead of starting it over.
  // This comes before the row is looked up, so a street without one gets the music too.
  if (!sonando(w, bso_calles_1)) {
    stop_todos(w);
    bso(w, bso_calles_1);
  }
  const std::string room = w.room_name();
  const TargetStreetRow* row = street_row(room);
  if (!row) return;  // not an ordinary street: no name and no décor to give
  nombre = street_sign_name(*row);
  // A decor set of 2 gives spr_calle_2_luces and its companions. Only layers that already exist
  // are found, so they must be created before the sign.
  const std::string k = "spr_calle_" + std::to_string(row->decor_set);
  for (rt::Entity* e : w.all<obj_calle_1_luces>()) set_pose(*e, k + "_luces", 0);
  for (rt::Entity* e : w.all<obj_calle_1_luces_2>()) set_pose(*e, k + "_luces_2", 0);
  for (rt::Entity* e : w.all<obj_calle_1_farolas>()) set_pose(*e, k + "_farolas", 0);
}

void obj_calle_1_senales::on_alarm(int index) {
  if (index == 0) {
    mostrar = 1;
  } else if (index == 1) {
    mostrar = 3;
  }
}

void obj_calle_1_senales::on_step() {
  const GameState& st = gs(*this);
  // A covered sign stands still in its cycle: a fade keeps its present alpha, and the player loses
  // none of the time to read the name.
  if (mostrar >= 1 && mostrar <= 3 && tapado()) {
    // Gives back the frame the timer counts down, so with 90 left it still has 90 when the box
    // goes. A timer at 0 or below is left alone, or this would start it again.
    if (mostrar == 2 && alarm[1] > 0) ++alarm[1];
    return;
  }
  if (mostrar == 1) {
    image_alpha += 0.05 * st.vel_obj;
    // A threshold, since repeated steps of 0.05 need not land exactly on 1. At a vel_obj of 1 the
    // fade takes about twenty steps.
    if (image_alpha > 0.95) {
      mostrar = 2;
      arm(*this, 1, 150);
    }
  } else if (mostrar == 3) {
    image_alpha -= 0.05 * st.vel_obj;
    if (image_alpha < 0.05) {
      // Set to exactly 0 so that on_draw stops at its first test.
      image_alpha = 0;
      mostrar = 4;
    }
  }
}

// Both tapado and on_draw take the text from here, so the height measured is that of the text
// drawn.
std::string obj_calle_1_senales::letrero() const { return texto_interfaz(world(), "letrero_calle", {nombre}); }

bool obj_calle_1_senales::tapado() const {
  rt::World& w = world();
  const rt::View& v = w.view();
  const rt::Font* sign_font = w.assets().find_font(kStreetFont);
  if (!sign_font) return false;
  // The sign's half height, its one-pixel offsets and a pixel of air.
  const double half = rt::text_height(*sign_font, letrero()) * kStreetTextScale / 2 + 2;

  // Vertical spans the boxes on screen cover.
  std::vector<std::pair<double, double>> taken;
  // The band's height is its picture's height times its scale; without the picture the scale alone
  // counts as the height.
  for (obj_dialogo_base* l : w.all<obj_dialogo_base>()) {
    const rt::Sprite* band = w.assets().find_sprite(kBandaDialogo);
    taken.emplace_back(l->banda_y, l->banda_y + l->banda_yscale * (band ? band->height : 1));
  }
  for (obj_dialogo_opciones_base* o : w.all<obj_dialogo_opciones_base>())
    if (o->sprite_index) taken.emplace_back(o->bbox_top(), o->bbox_bottom());
  // The open inventory panel, centred on the view.
  for (obj_inventario* inv : w.all<obj_inventario>())
    if (const rt::Sprite* panel = w.assets().find_sprite(kSprInventarioGeneral); panel && inv->activado == 1)
      taken.emplace_back(v.y + v.h / 2.0 - panel->height / 2.0, v.y + v.h / 2.0 + panel->height / 2.0);
  const rt::Font* remark_font = w.assets().find_font(kFont);
  obj_player* p = the_player(w);
  for (obj_comentario_base* r : w.all<obj_comentario_base>()) {
    if (!remark_font || r->blabla.find_first_not_of(' ') == std::string::npos) continue;  // blank replies
    double cy = v.y + v.h / 2.0;
    // A remark is centred above her head, or on the view when there is no player. With her y at
    // 130, a sprite 48 high at scale 1 and an altura of 10, the centre is at 72.
    if (p) cy = p->y - (p->sprite_index ? p->sprite_index->height * std::abs(p->image_yscale) : 0) - r->altura();
    const double h = rt::text_height(*remark_font, r->blabla, kRemark.sep, kRemark.width) * kTextScale / 2 + 1;
    taken.emplace_back(cy - h, cy + h);
  }
  // Only heights are compared, so a box far to one side still hides the sign. Touching edges do
  // not count: a sign from 10 to 30 is clear of a box starting at 30 but not of one starting at
  // 29.
  for (const auto& [top, bottom] : taken)
    if (altura - half < bottom && altura + half > top) return true;
  return false;
}

void obj_calle_1_senales::on_draw() {
  rt::World& w = world();
  if (image_alpha <= 0 || nombre.empty() || !w.assets().find_font(kStreetFont)) return;
  rt::Draw& d = w.draw();
  const rt::View& v = w.view();
  // Hidden at once, without a fade; since on_step holds the alpha meanwhile, it returns as strong
  // as it was.
  if (tapado()) return;
  const std::string texto = letrero();
  const double cx = v.x + v.w / 2.0, cy = altura;
  d.set_font(kStreetFont);
  d.set_halign(rt::HAlign::centre);
  d.set_valign(rt::VAlign::middle);
  d.set_alpha(image_alpha);
  // The neon as one block: the deep shadow below, the glow around, the light itself on top.
  d.text_copies(cx, cy, texto, -1, -1, kStreetTextScale, kStreetTextScale,
                {{0, 1, kNeonDeep}, {-1, 0, kNeon}, {1, 0, kNeon}, {0, -1, kNeon}, {0, 0, kNeonGlow}});
  // Alpha, colour and alignment are put back so that whatever is drawn next does not inherit the
  // sign's.
  d.set_alpha(1);
  d.set_color(rt::c_white);
  d.set_halign(rt::HAlign::left);
  d.set_valign(rt::VAlign::top);
}

}  // namespace lira
