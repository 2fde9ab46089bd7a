#include "player/control_ui.h"

#include <algorithm>
#include <cmath>

#include "frame/game.h"
#include "frame/text.h"
#include "player/interactables.h"
#include "player/walk_grid.h"

namespace lira {

namespace {

// The cursor is drawn over everything, fades included; the verb button over the room but under
// the fades.
constexpr double kCursorDepth = -2000000;
constexpr double kVerbButtonDepth = -900000;
constexpr double kVerbButtonScale = 0.6;

struct HandPicture {
  const char* key;
  const char* sprite;
};
constexpr HandPicture kHandPictures[] = {
    {"dinero", "spr_dinero"},
    {"llaves", "spr_llaves"},
    {"foto_hijo", "spr_foto_hijo"},
    {"formulario_de_denuncia", "spr_formulario"},
    {"Formulario rellenado", "spr_formulario_2"},
    {"botella", "spr_botella"},
    {"tabaco", "spr_tabaco"},
    {"gas", "spr_bote_gas"},
    {"cuchillo", "spr_cuchillo"},
    {"revolver", "spr_pistola"},
};

void place_verb_button(obj_accion_activa& b) {
  const rt::View& v = b.world().view();
  b.x = v.x + v.w - 18;
  b.y = v.y + v.h - 12;
  b.image_xscale = b.image_yscale = kVerbButtonScale;
}

}  // namespace

std::string siguiente_verbo(const std::string& verbo) {
  if (verbo == "mirar") return "hablar";
  if (verbo == "hablar") return "coger";
  if (verbo == "coger") return "mirar";
  return verbo;
}

void avanzar_verbo(rt::World& w) {
  GameState& st = game(w).st;
  st.actividad = siguiente_verbo(st.actividad);
}

std::string cursor_de_verbo(const std::string& verbo) {
  if (verbo == "mirar") return "spr_raton_mirar";
  if (verbo == "hablar") return "spr_raton_hablar";
  if (verbo == "coger") return "spr_raton_coger";
  return "spr_raton_base";
}

void poner_cursor(rt::World& w, const std::string& sprite_name) {
  for (obj_control_ui* c : w.all<obj_control_ui>())
    if (const rt::Sprite* s = w.assets().find_sprite(sprite_name)) c->sprite_index = s;
}

bool cursor_es_base(rt::World& w) {
  obj_control_ui* c = w.first<obj_control_ui>();
  return !c || !c->sprite_index || c->sprite_index->name == "spr_raton_base";
}

void soltar_hover(rt::World& w) {
  game(w).st.seleccionado = 0;
  poner_cursor(w, "spr_raton_base");
}

bool hay_opciones(rt::World& w) { return w.exists("obj_dialogo_opciones_base"); }

bool panel_abierto(rt::World& w) {
  const auto areas = w.all<obj_del_interfaz>();
  return std::any_of(areas.begin(), areas.end(), [](const obj_del_interfaz* a) { return a->panel_abierto(); });
}

void cerrar_paneles(rt::World& w) {
  for (obj_del_interfaz* a : w.all<obj_del_interfaz>())
    if (a->alive() && a->panel_abierto()) a->cerrar_panel();
}

std::string dibujo_en_mano(const std::string& hand_key) {
  for (const HandPicture& h : kHandPictures)
    if (hand_key == h.key) return h.sprite;
  return {};
}

// The offsets of the hover table were made for other pictures: over a door whose foot stands
// near the bottom of the view, or a thing at its edge, the name would fall off the screen.
// It is kept whole inside the view, a pixel in from the edges for the outline.
rt::Point lugar_de_etiqueta(rt::World& w, const Interactable& e, int modificador_x, int modificador_y,
                            const rt::Font& f, rt::Box* caja) {
  const rt::View& v = w.view();
  const double h = e.sprite_index ? e.sprite_index->height * std::fabs(e.image_yscale) : 0;
  double lx = e.x + modificador_x;
  double ly = e.y - h + modificador_y;
  constexpr double margen = kOutlineRadius;
  const std::string nombre = e.nombre_visible();
  const double ancho = rt::text_width(f, nombre, kHoverLabel.sep, kHoverLabel.width) * kTextScale;
  const double alto = rt::text_height(f, nombre, kHoverLabel.sep, kHoverLabel.width) * kTextScale;
  const double izq = v.x + margen + ancho / 2, der = v.x + v.w - margen - ancho / 2;
  lx = izq <= der ? std::clamp(lx, izq, der) : v.x + v.w / 2.0;
  const double arriba = v.y + margen, abajo = v.y + v.h - margen - alto;
  ly = arriba <= abajo ? std::clamp(ly, arriba, abajo) : arriba;
  if (caja) *caja = {lx - ancho / 2, ly, lx + ancho / 2, ly + alto};
  return {lx, ly};
}

void dibujar_etiqueta(rt::World& w, const rt::Font& f, double x, double y, const std::string& texto) {
  rt::Draw& d = w.draw();
  const rt::Font* old_font = d.font();
  const rt::HAlign old_h = d.halign();
  const rt::VAlign old_v = d.valign();
  const rt::Color old_c = d.color();
  const double old_a = d.alpha();
  d.set_font(const_cast<rt::Font*>(&f));
  d.set_halign(rt::HAlign::centre);
  d.set_valign(rt::VAlign::top);
  d.set_color(kTextColor);
  d.set_alpha(1);
  draw_text_outline(d, x, y, texto, kOutlineRadius, kOutlineColor, kOutlineCount, kHoverLabel.sep,
                    kHoverLabel.width, kTextScale, kTextScale, 0);
  d.set_font(const_cast<rt::Font*>(old_font));
  d.set_halign(old_h);
  d.set_valign(old_v);
  d.set_color(old_c);
  d.set_alpha(old_a);
}

// --- verb button ---

void obj_accion_activa::on_create() {
  sprite_index = world().assets().find_sprite("spr_accion_activa");
  image_speed = 0;
  depth = kVerbButtonDepth;
  place_verb_button(*this);
}

void obj_accion_activa::on_step() {
  const std::string& verbo = gs(*this).actividad;
  image_index = verbo == "hablar" ? 1 : verbo == "coger" ? 2 : 0;
  place_verb_button(*this);
}

void obj_accion_activa::on_left_released() {
  if (!hay_opciones(world())) avanzar_verbo(world());
}

void obj_accion_activa::on_draw() {
  // The view may have followed the camera since the step.
  place_verb_button(*this);
  if (!hay_opciones(world()) && sprite_index) draw_self();
}

// --- pointer controller ---

void obj_control_ui::on_create() {
  GameState& st = gs(*this);
  st.conversacion = 0;
  st.seleccionado = 0;
  st.actividad_2 = "nada";
  st.actividad = "mirar";
  world().create<obj_accion_activa>(x, y);
  sprite_index = world().assets().find_sprite("spr_raton_base");
  image_speed = 0.2;
  depth = kCursorDepth;
  construir_grid(world());
}

void obj_control_ui::on_global_right_released() {
  rt::World& w = world();
  // A right click closes an open panel, and does only that.
  if (panel_abierto(w)) {
    cerrar_paneles(w);
    return;
  }
  const double mx = w.mouse_x(), my = w.mouse_y();
  // Over an interactable its own handler advances the verb (and shows it on the cursor).
  if (w.entity_at(mx, my, obj_npc_base::kind_info()) || w.entity_at(mx, my, obj_puerta_base::kind_info()) ||
      w.entity_at(mx, my, obj_objeto_base::kind_info()))
    return;
  avanzar_verbo(w);
}

void obj_control_ui::on_global_left_released() {
  GameState& st = gs(*this);
  if (st.actividad_2 != "nada") {
    st.actividad_2 = "nada";
    st.accion = 1;
  }
}

// After the step, where lines and remarks close: an entity the pointer rests on is selected in
// the frame the input becomes free.
void obj_control_ui::on_end_step() { refrescar_hover(world()); }

void obj_control_ui::on_draw() {
  rt::World& w = world();
  GameState& st = gs(*this);
  rt::Draw& d = w.draw();

  // 1. The cursor at the pointer.
  x = w.mouse_x();
  y = w.mouse_y();
  if (sprite_index) d.sprite(*sprite_index, image_index, x, y, 1, 1, 0, rt::c_white, image_alpha);

  // 2. The name of the hovered interactable over its head.
  if (st.seleccionado == 1 && st.conversacion == 0 && st.accion == 1) {
    auto* target = dynamic_cast<Interactable*>(w.get(st.nombre_cabeza));
    if (target && !target->nombre.empty()) {
      if (const rt::Font* f = w.assets().find_font(kFont)) {
        const rt::Point p = lugar_de_etiqueta(w, *target, st.modificador_x, st.modificador_y, *f);
        dibujar_etiqueta(w, *f, p.x, p.y, target->nombre_visible());
      }
    }
  }

  // 3. The item in hand replaces the cursor (from the next frame on).
  const std::string pic = dibujo_en_mano(st.actividad_2);
  if (!pic.empty()) {
    if (const rt::Sprite* s = w.assets().find_sprite(pic)) d.sprite(*s, 0, x, y);
    image_alpha = 0;
  } else {
    if (st.actividad_2 != "nada") st.actividad_2 = "nada";
    image_alpha = 1;
  }
}

}  // namespace lira
